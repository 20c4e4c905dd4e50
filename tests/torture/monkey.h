#pragma once

#include "engine/core/random.h"
#include "engine/draw/draw_list.h"
#include "playtest/playtest.h"

#include <deque>
#include <map>

/// Touches a booted game at random. Between its stints it proves that it is not trapped: any run comes to an
/// end, and touches lead from wherever it is back to the preparation screen. The first fault throws.
class Monkey {
public:
    Monkey(Playtest& game, uint64_t seed);
    ~Monkey();

    /// Goes on beyond `leastFrames` to the end of the stint.
    void Play(int64_t leastFrames);

    int64_t frames = 0;
    /// How often each window opened, and each kind of run began.
    std::map<std::string, int> reached;

private:
    void PlayStint();
    void Equip();
    void StartRun();
    void FinishRun();
    void FindWayHome();
    bool IsHome();
    void Relaunch();

    void Act();
    void TapButton(int taps);
    void TapTwoButtons();
    void Drag();
    void Disturb();

    bool TapIfOpen(std::string_view selector);
    void Tap(Vector2 point);
    void Pause(float seconds);
    void Step();
    bool OneIn(int count) { return random.Int(0, count) == 0; }
    bool Shows(std::string_view selector) const;
    void Note(std::string deed);

    void NoteWindows();
    void CheckHealth();
    [[noreturn]] void Fail(const std::string& fault) const;

    Playtest& game;
    Random random;
    DrawList picture;
    std::vector<std::string> shownWindows;
    bool wasRunning = false;
    bool hasOverspent = false;
    std::deque<std::string> lastDeeds;
};
