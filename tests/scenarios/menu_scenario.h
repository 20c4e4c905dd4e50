#pragma once

#include "data/tables/table_config_ctr.h"
#include "scenarios/scenario.h"
#include "support/seeded_records.h"
#include "ui/widgets/kq_tool.h"

/// A scenario in the tabs of the main menu.
struct MenuScenario : Scenario {
    static constexpr int kCrowns = 2, kKeys = 3, kGems = 4;

    void OpenTab(const std::string& name) { Tap("Panel_Welcome/" + name + "Tab"); }

    /// Taps where the object is, every second frame, whatever comes to lie there.
    void Hammer(std::string_view selector, int taps)
    {
        const Vector2 point = Get(selector).screen;
        for (int tap = 0; tap < taps; ++tap) {
            Touch(TouchPhase::Began, point);
            Touch(TouchPhase::Ended, point);
        }
        Step(60);
    }

    int SavedTokens(int id) { return Record("tokenData")["dic"][std::to_string(id)].value("num", 0); }
    int SavedItems(int id) { return Record("itemData")["dic"][std::to_string(id)].value("num", 0); }
    int SavedBagSize() { return static_cast<int>(Record("equipData")["equipList"].size()); }
};
