#include "host/sqlite_save_store.h"

#include "host/sqlite_preferences.h"
#include "support/disk_faults.h"
#include "support/temp_folder.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

struct SaveStoreTest : testing::Test {
    SqliteSaveStore Open()
    {
        return {folder.Path(), [this](const std::string& message) { told.push_back(message); }};
    }

    /// The last good copy holds 10 gold, and the save 20.
    void PlayOnce()
    {
        auto saves = Open();
        saves.Write("gold", "10");
        saves.Commit();
        saves.KeepAsLastGood();
        saves.Write("gold", "20");
        saves.Commit();
    }

    std::string Bytes(const std::string& file) const
    {
        std::ifstream stream(folder.Path() + "/" + file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    TempFolder folder;
    std::vector<std::string> told;
};

} // namespace

TEST_F(SaveStoreTest, AKillKeepsWhatWasCommittedAndNothingElse)
{
    const auto playAndDie = [this] {
        auto saves = Open();
        saves.Write("gold", "20");
        saves.Commit();
        saves.Write("gold", "0");
        if (saves.Read("gold") == "0")
            std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Open().Read("gold"), "20");
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(SaveStoreTest, ADamagedSaveIsSetAsideAndTheCopyTakesItsPlace)
{
    PlayOnce();
    const std::string good = Bytes("save.db");
    const auto changed = [&](size_t at) { return std::string(good).replace(at, 1, "#"); };
    const std::string damages[] = {"",         good.substr(0, 50),         good.substr(0, 5000),
                                   changed(0), changed(good.find("gold")), changed(good.find("value"))};
    for (int number = 1; const std::string& damaged : damages) {
        SCOPED_TRACE(number);
        told.clear();
        folder.Write("save.db", damaged);
        const std::string aside = "save.unreadable-" + std::to_string(number++) + ".db";
        EXPECT_EQ(Open().Read("gold"), "10");
        EXPECT_THAT(told, ElementsAre(HasSubstr(aside)));
        EXPECT_TRUE(Bytes(aside) == damaged);
    }
}

TEST_F(SaveStoreTest, WhenTheCopyIsUnreadableTooANewGameBegins)
{
    PlayOnce();
    auto saves = Open();
    saves.Write("gold", "30");
    saves.Commit();
    saves.SetAsideAsUnreadable("gold is not a record");
    EXPECT_EQ(saves.Read("gold"), "10");
    saves.SetAsideAsUnreadable("gold is not a record");
    EXPECT_EQ(saves.Read("gold"), std::nullopt);
    EXPECT_THAT(told, ElementsAre(HasSubstr("gold is not a record"), HasSubstr("a new game")));
    EXPECT_EQ(Database(folder.Path() + "/save.unreadable-1.db").ReadAll()["gold"], "30");
}

TEST_F(SaveStoreTest, AReadOnlySaveIsRefusedAndLeftAlone)
{
    PlayOnce();
    const std::string file = folder.Path() + "/save.db";
    const std::string before = Bytes("save.db");
    for (const std::string& readOnly : {folder.Path(), file}) {
        fs::permissions(folder.Path(), fs::perms::all);
        fs::permissions(file, fs::perms::all);
        fs::permissions(readOnly, fs::perms{0555});
        const OrdinaryUser user;
        EXPECT_THAT([&] { Open(); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(readOnly + " is read-only")));
    }
    EXPECT_TRUE(Bytes("save.db") == before);
}

TEST_F(SaveStoreTest, ASecondGameIsRefusedUntilTheFirstEnds)
{
    {
        const auto first = Open();
        EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(Open());
}

TEST_F(SaveStoreTest, AFailedWriteKeepsAllOrNothingAndIsShownOnceAndRetried)
{
    PlayOnce();
    const std::string item(20'000, 'x');
    for (rlim_t room = 0; room < item.size(); room += 4000) {
        told.clear();
        auto saves = Open();
        const auto before = saves.Committed();
        const auto onDisk = [&] { return Database(saves.Location()).ReadAll(); };
        const auto playAWhile = [&] {
            for (int frame = 0; frame < 100; ++frame)
                saves.Commit();
        };
        const std::string price = std::to_string(room);
        saves.Write("gold", price);
        saves.Write("item" + price, item);
        {
            const FullDisk disk(room);
            playAWhile();
        }
        EXPECT_THAT(told, ElementsAre(HasSubstr("could not be saved")));
        EXPECT_TRUE(onDisk() == before);
        EXPECT_EQ(saves.Read("gold"), price);

        playAWhile();
        EXPECT_EQ(onDisk()["gold"], price);
        EXPECT_TRUE(onDisk()["item" + price] == item);
    }
}

TEST(PreferencesTest, LastAcrossLaunchesAndStartAfreshWhenDamaged)
{
    const TempFolder folder;
    folder.Write("preferences.db", "This is not a database at all.");
    SqlitePreferences preferences(folder.Path());
    EXPECT_EQ(preferences.Get("BgMusic", 1), 1);
    preferences.Set("BgMusic", 0.25);
    EXPECT_EQ(SqlitePreferences(folder.Path()).Get("BgMusic", 1), 0.25);
}
