#pragma once

#include "engine/engine.h"

class SqliteSaveStore;

/// The running game, as the window, the play-test tool and the scenario tests all start it.
class App {
public:
    /// `saves` is the platform's store. Throws when the first scene is missing or malformed.
    App(const Platform& platform, SqliteSaveStore& saves, const Engine::Options& options);

    void Frame(float seconds);
    void Draw(DrawList& list) { engine.Draw(list); }

    /// Start-up has run to its end, and the loading screen is gone.
    bool IsLoaded() const { return isLoaded; }

private:
    Engine engine;
    SqliteSaveStore& saves;
    bool isLoaded = false;
};
