#pragma once

#include "data/tables/table_bean.h"
#include "data/tables/table_enums.h"

#include <optional>
#include <vector>

namespace cfg {

/// A sound and its volume.
struct AudioSet : TableBean {
    std::optional<std::string> Name;
    float Value = 0;

    CFG_BEAN(AudioSet, CFG_KEY(Name, "Name"), CFG_KEY(Value, "Value"));
};

/// A hit.
struct LB_HurtData : TableBean {
    int Damage = 0;
    int ImpactForce = 0;

    CFG_BEAN(LB_HurtData, CFG_AMOUNT(Damage, "damage"), CFG_KEY(ImpactForce, "impactForce"));
};

/// An amount of one kind of thing: a cost, a yield or a reward.
struct LB_ItemType : TableBean {
    cfg::ItemType Type{};
    int Id = 0;
    int Num = 0;

    CFG_BEAN(LB_ItemType, CFG_KEY(Type, "type"), CFG_KEY(Id, "id"), CFG_AMOUNT(Num, "num"));
};

/// The stat that a piece of equipment raises.
struct LB_ProPerty : TableBean {
    PlayerProPerty ProPerty{};
    int Num = 0;

    CFG_BEAN(LB_ProPerty, CFG_KEY(ProPerty, "proPerty"), CFG_AMOUNT(Num, "num"));
};

} // namespace cfg
