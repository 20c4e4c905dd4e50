#pragma once

#include "framework/sound/menu_cue.h"
#include "framework/sound/sound_manager.h"
#include "playtest/playtest.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

/// Plays the whole game by touch, with the commands of docs/playtest.md. A command that fails ends the test,
/// and so does any error that the game has logged when it quits.
class Scenario : private TempFolder, public Playtest, public testing::Test {
public:
    Scenario() : Playtest({.dataFolder = Path() + "/data", .resourceFolder = Path() + "/resources"}) {}

    /// `file` has its extension. It hides a baked resource of the same path.
    void AddResource(const std::string& file, std::string_view bytes) { Write("resources/" + file, bytes); }

    /// Quits and boots again over the same save.
    void Relaunch()
    {
        ExpectNoErrors();
        Quit();
        Boot();
    }

    int Count(std::string_view selector) const { return static_cast<int>(Find(selector).size()); }
    bool Shows(std::string_view selector) const { return Count(selector) > 0; }
    std::string Text(std::string_view selector) const { return Get(selector).text.value(); }
    bool IsGray(std::string_view selector) const { return Get(selector).gray.value_or(false); }
    nlohmann::json Record(const std::string& key)
    {
        return nlohmann::json::parse(CommittedRecord(key).value());
    }

    /// Touches the centre of the first match and lifts at once, so that a short sound has not yet ended.
    void Press(std::string_view selector)
    {
        const Vector2 point = Get(selector).screen;
        Touch(TouchPhase::Began, point);
        Touch(TouchPhase::Ended, point);
    }

    static bool IsHeard(std::string_view sound) { return SoundManager::Instance().IsSoundPlaying(sound); }

    void Drag(Vector2 from, Vector2 to, int frames = 10)
    {
        Touch(TouchPhase::Began, from);
        for (int frame = 1; frame <= frames; ++frame)
            Touch(TouchPhase::Moved, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Touch(TouchPhase::Ended, to);
    }

protected:
    void TearDown() override { ExpectNoErrors(); }

private:
    void ExpectNoErrors() const { EXPECT_THAT(Stats().errors, testing::IsEmpty()); }
};
