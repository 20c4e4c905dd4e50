#pragma once

#include "engine/engine.h"
#include "host/fonts.h"
#include "host/hyphenation.h"
#include "host/services/local_services.h"
#include "host/silent_audio.h"
#include "host/sqlite_preferences.h"
#include "host/sqlite_save_store.h"
#include "host/video_module.h"
#include "playtest/play_options.h"
#include "playtest/simulated_device.h"

class Offscreen;

/// The game's real stores and renderer, without a window, a speaker or a wall clock.
class SimulatedHost {
public:
    /// Throws when the save cannot be opened.
    explicit SimulatedHost(const PlayOptions& options);
    ~SimulatedHost();

    Platform GetPlatform()
    {
        return services.AddedTo({&device, &saves, &preferences, &audio, &fonts, &hyphenation, &video});
    }
    Engine::Options EngineOptions() const;

    /// The renderer is made by the first one.
    void SaveShot(const DrawList& picture, const std::string& pngFile);
    /// Of the last shot.
    int Batches() const;

private:
    /// A folder that is removed at the end if it was made for the occasion.
    struct DataFolder {
        explicit DataFolder(const std::string& wanted);
        ~DataFolder();

        std::string path;
        bool isTemporary;
    };

    PlayOptions options;
    DataFolder dataFolder;
    std::unique_ptr<Offscreen> offscreen;

public:
    /// What a message box would have told the player.
    std::vector<std::string> notices;
    SimulatedDevice device;
    SqliteSaveStore saves;
    SqlitePreferences preferences;
    SilentAudio audio;
    SystemFonts fonts;
    SystemHyphenation hyphenation;
    VideoModule video;
    LocalServices services;
};
