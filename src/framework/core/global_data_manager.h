#pragma once

#include "engine/core/signal.h"
#include "framework/core/vessa_singleton.h"

/// The player's settings, kept in the preferences.
class GlobalDataManager : public Game::VessaSingleton<GlobalDataManager> {
public:
    /// Its set-up calls this. The save manager lives in a higher layer, so the app hands it in beforehand.
    static inline EngineLocal<Callback<>> startSaveManager;

    bool bgMusic() const;
    bool effectMusic() const;
    bool shake() const;
    int interOpen() const;
    int showBanner() const;

    void SetBgMusic(bool isOn);
    void SetEffectMusic(bool isOn);
    void SetShake(bool isOn);
    void SetInterOpen(int value);
    void SetShowBanner(int value);

protected:
    void OnInit() override { (*startSaveManager)(); }
};
