#pragma once

#include "engine/core/engine_local.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

#include <map>

class JsonValue;

/// Red-dot counters by item, without a tree. The menus use RedMgr.
namespace Orsk {

enum class ERedPointItem {
    None,
    VersionUpdate,
    PlayerUpgrade,
    DailyReward,
    Quest,
    Achievement,
    Max,
    DailyCheckin,
    Shop_Skin_BG,
    Shop_Skin_Other
};

void Read(JsonValue json, ERedPointItem& item);

struct RedPointNotify {
    /// Never takes the count below 0.
    static void AddMark(ERedPointItem item, int count);
    static void SetMark(ERedPointItem item, int count);
    static void ClearMark(ERedPointItem item) { SetMark(item, 0); }
    /// Forgets the item.
    static void Init(ERedPointItem item);
    static int GetCount(ERedPointItem item);

    static inline EngineLocal<std::map<ERedPointItem, int>> RedPointCounter;
    static inline EngineLocal<Signal<ERedPointItem>> OnRedPointChange;
};

/// Changes one counter; made to be wired to buttons.
class NotifyTriggerComponent : public Component {
public:
    ERedPointItem ItemType = ERedPointItem::None;

    void _AddOne() { _Add(1); }
    void _SubtractOne() { _Add(-1); }
    void _Add(int count) { RedPointNotify::AddMark(ItemType, count); }
    void _Reset() { RedPointNotify::ClearMark(ItemType); }

    void Describe(Fields& fields) override;
};

} // namespace Orsk
