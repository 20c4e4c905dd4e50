#include "engine/core/random.h"
#include "playtest/playtest.h"
#include "support/disk_faults.h"
#include "support/temp_folder.h"
#include "torture/ordeal.h"

#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using namespace testing;

namespace {

/// A player who bought a box since the last start.
struct SaveOrdeal : Test {
    void SetUp() override
    {
        PutSave(game, Wealth::Rich);
        game.Boot();
        lastGood = CommittedRecords(game);
        game.Tap("BuyBoxBtn");
        latest = CommittedRecords(game);
        game.Quit();
        saveBytes = Bytes("save.db");
        lastGoodBytes = Bytes("save.last-good.db");
    }

    std::string Bytes(const std::string& file) const
    {
        std::ifstream stream(folder.Path() + "/" + file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    void ReplaceSave(const std::string& bytes)
    {
        game.Quit();
        fs::remove_all(folder.Path());
        folder.Write("save.db", bytes);
        folder.Write("save.last-good.db", lastGoodBytes);
    }

    /// Either the damage missed everything that matters, or the player is told and has the copy.
    void ExpectSurvives(const std::string& damaged)
    {
        ReplaceSave(damaged);
        game.Boot();
        const auto told = game.Stats().errors;
        EXPECT_EQ(CommittedRecords(game), told.empty() ? latest : lastGood);
        if (!told.empty()) {
            EXPECT_THAT(told, ElementsAre(HasSubstr("the copy from the last good start")));
            EXPECT_TRUE(Bytes("save.unreadable-1.db") == damaged);
        }
        game.Tap("BuyBoxBtn");
        EXPECT_EQ(game.Stats().errors, told) << "saving works again";
    }

    std::string Flipped(size_t at, int bit) const
    {
        std::string bytes = saveBytes;
        bytes.at(at) ^= static_cast<char>(1 << bit);
        return bytes;
    }

    void ExpectRelaunchFinds(const Records& records)
    {
        game.Quit();
        game.Boot();
        EXPECT_EQ(CommittedRecords(game), records);
        EXPECT_THAT(game.Stats().errors, IsEmpty());
    }

    TempFolder folder;
    Playtest game{{.dataFolder = folder.Path()}};
    Records lastGood, latest;
    std::string saveBytes, lastGoodBytes;
    Random random{static_cast<uint64_t>(BaseSeed())};
    const long rounds = Amount("TORTURE_DAMAGES", 8);
};

TEST_F(SaveOrdeal, AFlippedBitThatLeavesValidJsonIsStillNoticed)
{
    const std::string& level = latest.at("levelDataCommon");
    for (const std::string_view text : {"\"gold\":4", "\"lv\":1", "\"levelI"}) {
        SCOPED_TRACE(text);
        ASSERT_THAT(level, HasSubstr(text));
        ExpectSurvives(Flipped(saveBytes.find(level) + level.find(text) + text.size() - 1, 0));
    }
}

TEST_F(SaveOrdeal, AnyBitMayFlip)
{
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        // Most of the file is padding, and the headers of the file and its pages are small.
        constexpr int kPage = 4096, kHeader = 128;
        const int size = static_cast<int>(saveBytes.size());
        const size_t at = round % 2 ? saveBytes.find_first_not_of('\0', random.Int(0, size - kHeader))
                                    : random.Int(0, size / kPage) * kPage + random.Int(0, kHeader);
        const int bit = random.Int(0, 8);
        SCOPED_TRACE(fmt::format("byte {}, bit {}", at, bit));
        ExpectSurvives(Flipped(std::min(at, saveBytes.size() - 1), bit));
    }
    fmt::print("tally {} flipped bits\n", rounds);
}

TEST_F(SaveOrdeal, TheFileMayEndAnywhere)
{
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        const int size = random.Int(0, static_cast<int>(saveBytes.size()));
        SCOPED_TRACE(fmt::format("{} bytes", size));
        ExpectSurvives(saveBytes.substr(0, size));
    }
    fmt::print("tally {} cut-off saves\n", rounds);
}

TEST_F(SaveOrdeal, AnyNumberMayBeWrong)
{
    constexpr int kWrongs[] = {
        -1, 0, 1, 9999, 20'000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        auto key = latest.begin();
        std::advance(key, random.Int(0, static_cast<int>(latest.size())));
        nlohmann::json record = nlohmann::json::parse(key->second);
        std::vector<nlohmann::json*> numbers;
        const auto collect = [&](auto& self, nlohmann::json& json) -> void {
            if (json.is_number_integer())
                numbers.push_back(&json);
            if (json.is_structured())
                for (nlohmann::json& child : json)
                    self(self, child);
        };
        collect(collect, record);
        if (numbers.empty())
            continue;
        const int wrong = kWrongs[random.Int(0, std::size(kWrongs))];
        *numbers[random.Int(0, static_cast<int>(numbers.size()))] = wrong;
        SCOPED_TRACE(fmt::format("{} = {}", key->first, record.dump()));

        // Either the value is one the game can use, or the copy or the nearest usable value takes its place.
        ReplaceSave(saveBytes);
        game.Put(key->first, record.dump());
        EXPECT_NO_THROW(game.Boot());
        EXPECT_THAT(game.Stats().errors, Each(StartsWith("Your save ")));
        game.Tap("BuyBoxBtn");
        ExpectRelaunchFinds(CommittedRecords(game));
    }
    fmt::print("tally {} wrong numbers\n", rounds);
}

TEST_F(SaveOrdeal, PlayGoesOnWhileTheDiskIsFullAndIsSavedOnceThereIsRoom)
{
    game.Boot();
    {
        const FullDisk disk(0);
        for (const char* button : {"BuyBoxBtn", "ShopTab", "Summon/TenBtn"})
            game.Tap(button);
        EXPECT_THAT(game.Stats().errors, ElementsAre(HasSubstr("could not be saved")));
        EXPECT_EQ(CommittedRecords(game), latest);
    }
    game.Step(120);
    const Records caughtUp = CommittedRecords(game);
    for (const char* key : {"levelDataCommon", "tokenData", "equipData"})
        EXPECT_NE(caughtUp.at(key), latest.at(key)) << key;
    ExpectRelaunchFinds(caughtUp);
}

TEST_F(SaveOrdeal, AWholeSittingOnAFullDiskLosesNothingOlder)
{
    // The log is folded into the file after each commit, so that 32 KiB hold the whole sitting.
    for (const rlim_t room : {0, 4096, 20'000, 32'768}) {
        SCOPED_TRACE(room);
        ReplaceSave(saveBytes);
        Records kept = latest;
        {
            const FullDisk disk(room);
            try {
                game.Boot();
                for (const char* button : {"ShopTab", "Summon/TenBtn"})
                    game.Tap(button);
                for (int more = 0; more < 5; ++more)
                    game.Tap("Panel_SummonReward/TenBtn");
                kept = CommittedRecords(game);
                if (room < 32'768)
                    EXPECT_THAT(game.Stats().errors, Contains(HasSubstr("could not be saved")));
                else
                    EXPECT_THAT(game.Stats().errors, IsEmpty());
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), HasSubstr("save.db cannot be opened"));
            }
            game.Quit();
        }
        ExpectRelaunchFinds(kept);
    }
}

TEST_F(SaveOrdeal, ADamagedSaveOnAFullDiskWaitsForRoom)
{
    const std::string damaged = Flipped(0, 0);
    ReplaceSave(damaged);
    {
        const FullDisk disk(1000);
        EXPECT_THAT([&] { game.Boot(); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("cannot be set aside")));
    }
    game.Boot();
    EXPECT_EQ(CommittedRecords(game), lastGood);
    EXPECT_TRUE(Bytes("save.unreadable-1.db") == damaged);
}

TEST_F(SaveOrdeal, ARefusedLaunchDisturbsNothing)
{
    {
        fs::permissions(folder.Path(), fs::perms{0555});
        const OrdinaryUser user;
        EXPECT_THAT([&] { game.Boot(); }, ThrowsMessage<std::runtime_error>(HasSubstr("is read-only")));
    }
    fs::permissions(folder.Path(), fs::perms::owner_all);
    ExpectRelaunchFinds(latest);

    EXPECT_THAT([&] { Playtest(game.options).Boot(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    game.Tap("BuyBoxBtn");
    const Records bought = CommittedRecords(game);
    EXPECT_NE(bought, latest);
    ExpectRelaunchFinds(bought);
}

} // namespace
