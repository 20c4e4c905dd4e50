/*
 * Damages copies of the main font and of the shipped sounds at random places and checks that their
 * readers either report the damage or cope with it. Each round writes its copy under a name of its
 * own into a temporary folder and opens it from there. The picks are drawn from a generator seeded
 * with BaseSeed, and the tallies printed at the end tell how many rounds met which damage.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "host/fonts.h"
#include "host/mixer_audio.h"
#include "host/paths.h"
#include "support/temp_folder.h"
#include "torture/ordeal.h"

#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>

using namespace testing;

namespace {

struct DamagedFiles : Test {
    static std::string Bytes(const std::string& file)
    {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    TempFolder folder;
    Random random{static_cast<uint64_t>(BaseSeed())};
    const long rounds = Amount("TORTURE_DAMAGES", 8);
};

TEST_F(DamagedFiles, AMainFontCutAnywhereIsRefusedOrDrawsEveryLetter)
{
    const std::string font = Bytes(SystemFonts::kMainFile);
    const std::u32string letters = U"AZaz09.,:!?%+-/()ÄÖÜßéçñЖяΩα";
    long refused = 0;
    // Stops at the first failed round, so that the trace points to a single cut.
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        // The upper end is left out, as the index drawn from sounds in the next test also needs.
        // The copy is therefore always shorter than the font, and may be empty.
        const int size = random.Int(0, static_cast<int>(font.size()));
        SCOPED_TRACE(fmt::format("{} bytes", size));
        const std::string name = std::to_string(round) + ".ttf";
        folder.Write(name, std::string_view(font).substr(0, static_cast<size_t>(size)));
        try {
            // Either the constructor throws, or the font must draw every letter with some width.
            // An exception of a type other than std::runtime_error is not caught here and fails
            // the test.
            SystemFonts fonts(folder.Path() + "/" + name);
            for (const char32_t letter : letters)
                EXPECT_GT(fonts.Rasterize({&letter, 1}, HanStyle::Simplified, 40).width, 0);
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("Cannot read the font"));
            ++refused;
        }
    }
    fmt::print("tally {} cut fonts\ntally {} refused fonts\n", rounds, refused);
}

/// A sound cut anywhere, or an Ogg file with a flipped bit, is named in the log; any of them plays without
/// harm, also a WAV file with a flipped bit, which has no checksum to give it away.
TEST_F(DamagedFiles, ADamagedSoundIsNamedAndPlaysWithoutHarm)
{
    // The dummy driver needs no sound device, and the override priority puts it above the
    // environment. It has to be chosen before MixerAudio is made.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::vector<std::string> sounds;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(ShippedResourceFolder() + "/Sounds"))
        if (entry.is_regular_file())
            sounds.push_back(entry.path().string());
    // Directories are listed in no fixed order; sorting lets the same seed pick the same sounds.
    std::ranges::sort(sounds);
    long cut = 0, flipped = 0, flippedNamed = 0;
    {
        MixerAudio audio;
        for (int round = 0; round < rounds && !HasFailure(); ++round) {
            const std::string& sound = sounds[static_cast<size_t>(random.Int(0, std::ssize(sounds)))];
            std::string bytes = Bytes(sound);
            // Even rounds cut and odd rounds flip, so 8 rounds make 4 of each.
            const bool isCut = round % 2 == 0;
            const int at = random.Int(0, static_cast<int>(bytes.size()));
            // A cut keeps the first `at` bytes and loses at least one. A flip changes exactly one
            // bit of the byte at `at`, as the shift runs from 0 to 7.
            if (isCut)
                bytes.resize(static_cast<size_t>(at));
            else
                bytes[static_cast<size_t>(at)] ^= static_cast<char>(1 << random.Int(0, 8));
            SCOPED_TRACE(fmt::format("{}, {} at {}", sound, isCut ? "cut" : "a bit flipped", at));
            // The last four characters keep the extension, which the check for .ogg below relies
            // on.
            const std::string name = std::to_string(round) + sound.substr(sound.size() - 4);
            folder.Write(name, bytes);
            const std::string file = folder.Path() + "/" + name;

            // Leaves only this round's errors for the checks below.
            Log::ClearErrors();
            audio.Seconds(file);
            for (const bool loop : {false, true})
                audio.Stop(audio.Play(file, 1, loop));
            if (isCut || file.ends_with(".ogg")) {
                EXPECT_THAT(Log::Errors(), Contains(HasSubstr(file)));
            }
            (isCut ? cut : flipped) += 1;
            // Counts flipped sounds of both kinds that logged an error. For WAV files this is only
            // tallied and not demanded.
            flippedNamed += !isCut && !Log::Errors().empty();
        }
    }
    fmt::print("tally {} cut sounds\ntally {} sounds with a flipped bit\ntally {} of them named\n", cut,
               flipped, flippedNamed);
}

} // namespace
