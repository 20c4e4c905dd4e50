/*
 * Runs SqliteSaveStore on a real folder and checks what is left after kills, full disks, damage
 * and other programs. The fixture holds the folder and `told`, the messages of the stores that
 * Open makes. PlayOnce leaves 20 gold in the save and 10 in the last good copy, so the value read
 * later tells which of the two was used. Where the game has to die, it does so in a child process
 * under EXPECT_EXIT: the parent then finds its files, but none of its messages. OnDisk and Bytes
 * look at the files without going through the store.
 */
#include "host/sqlite_save_store.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "support/disk_faults.h"
#include "support/temp_folder.h"

#include <csignal>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>
#include <sqlite3.h>

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

struct SaveStoreTest : testing::Test {
    SqliteSaveStore Open()
    {
        // The callback holds `this`, so a store must not outlive the fixture.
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

    /// What a relaunch would find, read from a copy while the game holds the save.
    Database::Records OnDisk() const
    {
        const TempFolder copy;
        // A committed write may be in the log alone, so the log is copied along where there is
        // one.
        for (const char* suffix : {"", "-wal"})
            if (fs::exists(folder.Path() + "/save.db" + suffix))
                fs::copy_file(folder.Path() + "/save.db" + suffix, copy.Path() + "/save.db" + suffix);
        return Database(copy.Path() + "/save.db").ReadAll();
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
        // This write is not committed. Reading it back shows that the store gives its own pending
        // value, and without that the child would not be killed and the test would fail.
        saves.Write("gold", "0");
        // SIGKILL runs no destructors, so the store gets no chance to commit or close.
        if (saves.Read("gold") == "0")
            std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Open().Read("gold"), "20");
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(SaveStoreTest, FrequentWritesWaitInTheLogUntilAnOrdinaryOneAFlushAMinuteOrTheClose)
{
    const auto bank = [](SqliteSaveStore& saves, int gold) {
        // The writes count as frequent for as long as this object lives, so it has to cover the
        // commit too.
        const SaveStore::Frequent often(saves);
        saves.Write("gold", std::to_string(gold));
        saves.Commit();
    };
    /// What the file holds without its log, as after a power cut.
    const auto inFileAlone = [this] {
        // Leaving the log out is the point here: the copy holds just what has been folded into the
        // file.
        const TempFolder copy;
        fs::copy_file(folder.Path() + "/save.db", copy.Path() + "/save.db");
        return Database(copy.Path() + "/save.db").ReadAll().at("gold");
    };
    PlayOnce();
    const auto playAndDie = [&] {
        auto saves = Open();
        bank(saves, 30);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    // The same kill seen twice: the file alone still says 20, while opening it with its log gives
    // 30.
    EXPECT_EQ(inFileAlone(), "20");
    EXPECT_EQ(Open().Read("gold"), "30") << "a kill keeps it";

    const std::pair<const char*, std::function<void(SqliteSaveStore&)>> ends[] = {
        {"an ordinary write",
         [](SqliteSaveStore& saves) {
             saves.Write("gems", "5");
             saves.Commit();
         }},
        {"a flush", [](SqliteSaveStore& saves) { saves.Flush(); }},
        {"a minute of banking",
         [&](SqliteSaveStore& saves) {
             // Nothing sleeps between these commits, so the commits themselves have to end the
             // wait, and not a clock. The last one banks 160.
             for (int second = 1; second <= 60; ++second)
                 bank(saves, 100 + second);
         }},
    };
    for (int gold = 40; const auto& [end, endTheWait] : ends) {
        SCOPED_TRACE(end);
        auto saves = Open();
        // The values are 41, 42 and 43, so a value left by an earlier round cannot pass for this
        // one's.
        bank(saves, ++gold);
        EXPECT_EQ(OnDisk().at("gold"), std::to_string(gold));
        EXPECT_NE(inFileAlone(), std::to_string(gold)) << "it waits";
        endTheWait(saves);
        EXPECT_EQ(inFileAlone(), saves.Read("gold"));
    }
    {
        // The store is closed at the end of this block, which alone has to bring the 50 into the
        // file.
        auto saves = Open();
        bank(saves, 50);
    }
    EXPECT_EQ(inFileAlone(), "50") << "at the close";
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(SaveStoreTest, FrequentWritesNeedNoMoreRoomThanOthers)
{
    PlayOnce();
    auto saves = Open();
    // The file and the log of one write, and not of two.
    constexpr size_t kHeader = 32, kFrame = 24 + 4096;
    // A frame of the log is a header of 24 bytes and a page of 4096. Four of them and the log's
    // own header come to 16,512 bytes beyond the file.
    const FullDisk disk(fs::file_size(folder.Path() + "/save.db") + kHeader + 4 * kFrame);
    // Ten commits would not fit one after another, so the log has to be folded and used again on
    // the way, without a message about a full disk.
    for (int gold = 21; gold <= 30; ++gold) {
        const SaveStore::Frequent often(saves);
        saves.Write("gold", std::to_string(gold));
        saves.Commit();
    }
    EXPECT_EQ(OnDisk().at("gold"), "30");
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(SaveStoreTest, ALimitOnTheSizeOfFilesIsAFullDiskAndEndsNothing)
{
    PlayOnce();
    const auto playWithinALimit = [this] {
        // By default this signal ends a process that writes past the limit. The child sets that
        // default, so the store has to deal with the signal itself.
        std::signal(SIGXFSZ, SIG_DFL);
        // The limit is the present size of the save, which the 10,000 characters cannot fit into.
        // It is set in the child and so does not touch the other tests.
        const rlimit limit{fs::file_size(folder.Path() + "/save.db"), RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        auto saves = Open();
        saves.Write("gold", std::string(10'000, '1'));
        saves.Commit();
        // The parent cannot see the child's `told`, so the verdict travels in the exit code: 0 for
        // exactly one message, naming the full disk.
        std::exit(told.size() == 1 && told[0].find("the disk is full") != std::string::npos ? 0 : 1);
    };
    EXPECT_EXIT(playWithinALimit(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Open().Read("gold"), "20");
}

TEST_F(SaveStoreTest, ADamagedSaveIsSetAsideAndTheCopyTakesItsPlace)
{
    PlayOnce();
    const std::string good = Bytes("save.db");
    const auto changed = [&](size_t at) { return std::string(good).replace(at, 1, "#"); };
    // Byte 18 is the version of the format that writes: one too new leaves a file that reads but never saves.
    const std::string damages[] = {"",         good.substr(0, 50),         good.substr(0, 5000),
                                   changed(0), changed(good.find("gold")), changed(good.find("value")),
                                   changed(18)};
    // The files set aside stay in the folder, so the damage of round n is expected under number n.
    // Using the copy must not use it up, as every round needs its 10 again.
    for (int number = 1; const std::string& damaged : damages) {
        SCOPED_TRACE(number);
        told.clear();
        folder.Write("save.db", damaged);
        const std::string aside = "save.unreadable-" + std::to_string(number++) + ".db";
        EXPECT_EQ(Open().Read("gold"), "10");
        EXPECT_THAT(told, ElementsAre(HasSubstr(aside)));
        // Comparing within EXPECT_TRUE keeps a failure from printing whole binary files.
        EXPECT_TRUE(Bytes(aside) == damaged);
    }
}

TEST_F(SaveStoreTest, WhatLiesWhereADamagedSaveAndItsCopyWouldGoIsPassedOver)
{
    // The name for the damaged save is taken, and the copy's draft is overwritten: an empty folder or a link.
    const std::pair<const char*, const char*> places[] = {{"save.unreadable-1.db", "save.unreadable-2.db"},
                                                          {"save.db.new", "save.unreadable-1.db"}};
    for (const auto& [name, aside] : places)
        for (const auto& [kind, named, make] : kNoFiles) {
            SCOPED_TRACE(fmt::format("{} in the place of {}", kind, name));
            Empty(folder);
            PlayOnce();
            folder.Write("save.db", "This is not a save at all.");
            const std::string path = folder.Path() + "/" + name;
            make(path);
            told.clear();
            WithoutWaitingOn(path, [this] { EXPECT_EQ(Open().Read("gold"), "10"); });
            EXPECT_THAT(told, ElementsAre(HasSubstr(aside)));
        }
}

TEST_F(SaveStoreTest, ASaveWithoutRecordsIsSetAsideAndTheCopyIsKept)
{
    PlayOnce();
    // Makes a save that is a proper SQLite database without records. SQLite finds no damage in
    // such a file, so the lack of records has to give it away.
    const auto emptied = [this](const char* sql) {
        fs::remove(folder.Path() + "/save.db");
        // The temporary creates the file with its table and closes it again, before the other
        // connection opens it.
        Database(folder.Path() + "/save.db");
        // Another program's hand: the game's own connection could not do this.
        sqlite3* connection = nullptr;
        sqlite3_open((folder.Path() + "/save.db").c_str(), &connection);
        sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
        sqlite3_close(connection);
    };
    for (const char* sql : {"DROP TABLE records", "DELETE FROM records", "CREATE TABLE other(x)"}) {
        SCOPED_TRACE(sql);
        told.clear();
        emptied(sql);
        {
            auto saves = Open();
            EXPECT_EQ(saves.Read("gold"), "10");
            EXPECT_THAT(told, ElementsAre(HasSubstr("the copy from the last good start takes its place")));
            // Keeping a good copy right after the recovery must not replace it with an empty one.
            saves.KeepAsLastGood();
        }
        EXPECT_EQ(Database(folder.Path() + "/save.last-good.db").ReadAll()["gold"], "10");
    }
}

TEST_F(SaveStoreTest, TheCopyIsReplacedOnlyByASaveThatReachedTheDisk)
{
    PlayOnce();
    fs::remove(folder.Path() + "/save.db");
    {
        auto saves = Open();
        saves.KeepAsLastGood();
        saves.Write("gold", "30");
        {
            // There is no room at all, so the commit of 30 fails, and KeepAsLastGood has to leave
            // the copy as it is.
            const FullDisk disk(0);
            saves.Commit();
            // The disk has room again before the store closes, since the inner block ends first.
            // Even then the copy has to stay at 10.
            saves.KeepAsLastGood();
        }
    }
    EXPECT_EQ(Database(folder.Path() + "/save.last-good.db").ReadAll()["gold"], "10");
}

TEST_F(SaveStoreTest, TheSameDamageFoundAgainIsNotSetAsideAgain)
{
    // The save and its copy get the same bytes, and get them again at each launch, so one file set
    // aside is enough for six findings.
    const std::string garbage(3000, 'x');
    for (int launch = 0; launch < 3; ++launch) {
        // A launch that fails before the broken copy is replaced leaves both as they were.
        folder.Write("save.db", garbage);
        folder.Write("save.last-good.db", garbage);
        Open();
    }
    EXPECT_TRUE(fs::exists(folder.Path() + "/save.unreadable-1.db"));
    EXPECT_FALSE(fs::exists(folder.Path() + "/save.unreadable-2.db"));
}

TEST_F(SaveStoreTest, WhatIsInThePlaceOfTheSaveIsNamedPlainly)
{
    // SQLite reads the log or a journal that it finds beside the save before anything else.
    for (const char* name : {"save.db", "save.db-wal", "save.db-journal"})
        for (const auto& [kind, named, make] : kNoFiles) {
            SCOPED_TRACE(fmt::format("{} in the place of {}", kind, name));
            Empty(folder);
            // A log or a journal stands beside a save, so one is made first. In the place of the
            // save itself there is nothing to prepare.
            if (name != std::string("save.db"))
                PlayOnce();
            const std::string path = folder.Path() + "/" + name;
            make(path);
            WithoutWaitingOn(path, [&] {
                EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::runtime_error>(HasSubstr(
                                                 fmt::format("{} is not a file but {}", name, named))));
            });
        }
}

TEST_F(SaveStoreTest, ACopyThatIsNoFileIsNamedAndNotUsed)
{
    const std::string copy = folder.Path() + "/save.last-good.db";
    for (const auto& [kind, named, make] : kNoFiles) {
        SCOPED_TRACE(kind);
        Empty(folder);
        make(copy);
        // A new save that stays empty, and then one that is damaged.
        for (const char* save : {"", "", "This is not a save at all."}) {
            told.clear();
            if (*save)
                folder.Write("save.db", save);
            EXPECT_EQ(Open().Read("gold"), std::nullopt);
            EXPECT_THAT(told, testing::Contains(HasSubstr(copy + " is not a file but")));
        }
        // `told` was cleared at the start of each round, so this is about the damaged save. It
        // alone was set aside, as the second file's absence shows.
        EXPECT_THAT(told, testing::Contains(HasSubstr("a new game begins")));
        EXPECT_TRUE(fs::exists(folder.Path() + "/save.unreadable-1.db"));
        EXPECT_FALSE(fs::exists(folder.Path() + "/save.unreadable-2.db"));
    }
}

TEST_F(SaveStoreTest, ANoteOfFoldsThatIsNoFileIsLeftAloneAndTheGamePlaysOn)
{
    const std::string note = folder.Path() + "/save.db-folded";
    for (const auto& [kind, named, make] : kNoFiles) {
        SCOPED_TRACE(kind);
        Empty(folder);
        make(note);
        Log::ClearErrors();
        WithoutWaitingOn(note, [this] {
            PlayOnce();
            EXPECT_EQ(Open().Read("gold"), "20");
        });
        // The trouble goes to the log, once for both launches, and not to the player, whose `told`
        // stays empty.
        EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr(note + " is not an ordinary file")));
        EXPECT_FALSE(fs::is_regular_file(note));
        EXPECT_THAT(told, IsEmpty());
    }
    Log::ClearErrors();
}

TEST_F(SaveStoreTest, TheSaveNeedsNoSharedMemoryAndItsFileStandsAlone)
{
    PlayOnce();
    const std::string backup = Bytes("save.db");
    const auto playAndDie = [this](const std::string& gold) {
        auto saves = Open();
        saves.Write("gold", gold);
        saves.Commit();
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie("30"), testing::KilledBySignal(SIGKILL), "");
    // The file of shared memory that SQLite usually keeps beside a log is absent even after a
    // kill.
    EXPECT_FALSE(fs::exists(folder.Path() + "/save.db-shm"));
    EXPECT_EQ(Open().Read("gold"), "30");

    // A backup put back by hand beside whatever a killed game left.
    EXPECT_EXIT(playAndDie("40"), testing::KilledBySignal(SIGKILL), "");
    // The backup holds 20 and the game that was killed had committed 40. The 20 read next shows
    // that nothing left beside the file was replayed into it.
    folder.Write("save.db", backup);
    EXPECT_EQ(Open().Read("gold"), "20");
    EXPECT_THAT(told, IsEmpty());
}

/// Dies at the first of SQLite's writes or truncations that `isFatal` picks, from when it lives.
struct FatalCall {
    /// Of a truncation, `size` is the length left and `offset` -1.
    static inline std::function<bool(int64_t size, int64_t offset)> isFatal;

    FatalCall()
    {
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        files->xSetSystemCall(files, "ftruncate", reinterpret_cast<sqlite3_syscall_ptr>(&Truncate));
        files->xSetSystemCall(files, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&Write));
    }

    static int Truncate(int file, off_t size)
    {
        // The check comes before the real call, so the fatal write or truncation does not happen
        // itself, while those before it have.
        Check(size, -1);
        return ftruncate(file, size);
    }
    static ssize_t Write(int file, const void* bytes, size_t size, off64_t offset)
    {
        Check(static_cast<int64_t>(size), offset);
        return pwrite64(file, bytes, size, offset);
    }
    static void Check(int64_t size, int64_t offset)
    {
        if (isFatal(size, offset))
            std::raise(SIGKILL);
    }
};

TEST_F(SaveStoreTest, AKillWhileTheLogIsFoldedLosesNothingAndABackupPutBackIsReadAsItIs)
{
    PlayOnce();
    const std::string older = Bytes("save.db");
    // Folding copies pages into the file, then cuts the file to size, then empties the log. Pages go into the
    // log behind headers, and so never on a page boundary.
    constexpr int64_t kPage = 4096;
    const struct {
        const char* moment;
        std::function<bool(int64_t, int64_t)> isFatal;
        /// Until the fold has ended, a copy of the file that the log began on cannot be told from that file.
        bool isFolded;
    } kills[] = {
        {"at the first page copied",
         [](int64_t size, int64_t at) { return size == kPage && at % kPage == 0; }, false},
        {"as the file is cut", [](int64_t size, int64_t at) { return at < 0 && size > 0; }, false},
        {"as the log is emptied", [](int64_t size, int64_t at) { return at < 0 && size == 0; }, true},
    };
    for (const auto& kill : kills) {
        for (const std::string_view backup : {"", "the file the log began on", "an older one"}) {
            SCOPED_TRACE(fmt::format("{}, {}", kill.moment, backup));
            {
                auto saves = Open();
                // There is no commit here: closing the store saves the 25. `base` is then the file
                // that the log of the next game begins on.
                saves.Write("gold", "25");
            }
            const std::string base = Bytes("save.db");
            const auto playAndDie = [&] {
                auto saves = Open();
                const FatalCall fatal;
                // Set after Open, so that the writes and truncations of opening do not count.
                FatalCall::isFatal = kill.isFatal;
                saves.Write("gold", "30");
                saves.Commit();
            };
            told.clear();
            EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
            // The kill has to leave a log behind, or the cases below would test nothing.
            ASSERT_GT(fs::file_size(folder.Path() + "/save.db-wal"), 0u);

            std::string expected = "30";
            if (backup == "an older one") {
                // The log does not belong to this older file. It is set aside with one message,
                // and the backup's 20 stands.
                folder.Write("save.db", older);
                expected = "20";
            } else if (!backup.empty()) {
                folder.Write("save.db", base);
                // Before the fold has ended, the log still belongs to `base` and brings it to 30.
                // Afterwards `base` is a backup like the older one: its 25 stays and the log is
                // set aside.
                expected = kill.isFolded ? "25" : "30";
            }
            EXPECT_EQ(Open().Read("gold"), expected);
            // A log that was replayed is not worth a message, and one that was set aside gets one.
            EXPECT_EQ(told.size(), expected == "30" ? 0u : 1u);
            EXPECT_THAT(told, testing::Each(HasSubstr("save.stray-log-")));
        }
    }
}

TEST_F(SaveStoreTest, ItsOwnLogCutOrFlippedAnywhereIsNeverTakenForAStrangers)
{
    PlayOnce();
    const auto playAndDie = [&] {
        auto saves = Open();
        const FatalCall fatal;
        // Before the first page is folded in.
        FatalCall::isFatal = [](int64_t size, int64_t at) { return size == 4096 && at % 4096 == 0; };
        saves.Write("gold", "30");
        saves.Commit();
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    // The child died before the first page was copied, so the file still has 20 and the 30 is in
    // the log alone.
    const std::string file = Bytes("save.db"), log = Bytes("save.db-wal");
    // Cut at each frame's end and in its middle, whole and with a bit flipped before the cut.
    constexpr size_t kHeader = 32, kFrame = 24 + 4096;
    Random random(1);
    std::vector<std::string> logs;
    // The cuts fall at 0, 32, 2092, 4152 and so on: the log's header first, then half a frame at a
    // time, 4152 being the end of the first frame.
    for (size_t cut = 0; cut <= log.size(); cut += cut < kHeader ? kHeader : kFrame / 2) {
        logs.push_back(log.substr(0, cut));
        // An empty log has no byte to flip.
        if (cut > 0) {
            logs.push_back(logs.back());
            logs.back()[random.Int(0, static_cast<int>(cut))] ^= 0x10;
        }
    }
    for (const std::string& damaged : logs) {
        SCOPED_TRACE(damaged.size());
        folder.Write("save.db", file);
        folder.Write("save.db-wal", damaged);
        // Damage may cost the last commit, which leaves 20, but it must not give a third value or
        // make the store treat the log as a stray one.
        EXPECT_THAT(Open().Read("gold"), testing::AnyOf("20", "30"));
        EXPECT_THAT(told, IsEmpty());
    }
}

TEST_F(SaveStoreTest, ALogLeftByAGameThatStampedNothingIsReplayedAsBefore)
{
    const std::string file = folder.Path() + "/save.db";
    // The temporary creates the save with its table and closes it, so that a plain SQLite
    // connection can add to it.
    Database{file};
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    sqlite3_exec(connection, "PRAGMA journal_mode=WAL; INSERT INTO records VALUES('gold', '40')", nullptr,
                 nullptr, nullptr);
    // SQLite folds and removes the log when the last connection closes. Switching that off leaves
    // the log as a killed game would.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(connection);
    ASSERT_GT(fs::file_size(file + "-wal"), 0u);
    EXPECT_EQ(Open().Read("gold"), "40");
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(SaveStoreTest, WhenTheCopyIsUnreadableTooANewGameBegins)
{
    PlayOnce();
    auto saves = Open();
    saves.Write("gold", "30");
    saves.Commit();
    saves.SetAsideAsUnreadable("gold is not a record");
    EXPECT_EQ(saves.Read("gold"), "10");
    // The first call put the copy in the save's place. When that is refused as well there is
    // nothing to fall back on, and the store starts without records.
    saves.SetAsideAsUnreadable("gold is not a record");
    EXPECT_EQ(saves.Read("gold"), std::nullopt);
    EXPECT_THAT(told, ElementsAre(HasSubstr("gold is not a record"), HasSubstr("a new game")));
    // The file set aside has the 30 committed just before, and not the 20 of the earlier game.
    EXPECT_EQ(Database(folder.Path() + "/save.unreadable-1.db").ReadAll()["gold"], "30");
}

TEST_F(SaveStoreTest, AReadOnlySaveIsRefusedAndLeftAlone)
{
    PlayOnce();
    const std::string file = folder.Path() + "/save.db";
    const std::string before = Bytes("save.db");
    for (const std::string& readOnly : {folder.Path(), file}) {
        // Both permissions are given back first, so that one thing is read-only in each round. The
        // folder's turn comes first, which leaves it writable at the end.
        fs::permissions(folder.Path(), fs::perms::all);
        fs::permissions(file, fs::perms::all);
        fs::permissions(readOnly, fs::perms{0555});
        // Permission bits do not hold back root, so the round runs as an ordinary user.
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

TEST_F(SaveStoreTest, ASaveThatAnotherProgramHoldsIsSaidToBeSo)
{
    PlayOnce();
    // The first leaves a transaction that reads open, the second one that may write. Neither
    // changes a record.
    for (const char* sql : {"BEGIN; SELECT * FROM records", "BEGIN IMMEDIATE"}) {
        SCOPED_TRACE(sql);
        sqlite3* other = nullptr;
        sqlite3_open((folder.Path() + "/save.db").c_str(), &other);
        sqlite3_exec(other, sql, nullptr, nullptr, nullptr);
        EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::runtime_error>(
                                         AllOf(HasSubstr("another program has it open"),
                                               HasSubstr("Close that program, and the game can start"))));
        // Closing the connection gives up its lock, and the same save opens at once with its 20.
        sqlite3_close(other);
        EXPECT_EQ(Open().Read("gold"), "20");
    }
}

TEST(SaveFolderTest, APathTooLongForTheSaveIsSaidToBeSo)
{
    const TempFolder root;
    // SQLite keeps 8 characters for "-journal"; the copy's draft has the longest name.
    const size_t most =
        sqlite3_vfs_find(nullptr)->mxPathname - 8 - std::string("/save.last-good.db.new").size();
    for (const size_t length : {most, most + 1}) {
        SCOPED_TRACE(length);
        std::string folder = root.Path();
        // A single name may not be too long for the file system either, so the path grows by at
        // most 200 characters and a slash. From 20 characters to 482 it goes through 221 and 422,
        // and the last name is cut to fit.
        while (folder.size() < length)
            folder += "/" + std::string(std::min<size_t>(200, length - folder.size() - 1), 'x');
        fs::create_directories(folder);
        ASSERT_EQ(folder.size(), length);
        const auto open = [&] {
            SqliteSaveStore saves(folder, [](const std::string&) {});
            saves.Write("gold", "10");
            saves.Commit();
            // Keeping the copy goes through the draft with the longest name, so the limit is
            // tested to its last character.
            saves.KeepAsLastGood();
        };
        if (length == most) {
            open();
            EXPECT_TRUE(fs::exists(folder + "/save.last-good.db"));
        } else {
            EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr(fmt::format(
                                  "too long: {} characters, where {} is the most", length, most))));
        }
    }
}

TEST_F(SaveStoreTest, AFailedWriteKeepsAllOrNothingAndIsShownOnceAndRetried)
{
    PlayOnce();
    const std::string item(20'000, 'x');
    // The room goes from 0 to 16,000 bytes in steps of 4000, always less than the item, so the
    // commit fails at a different point of its writing in each round.
    for (rlim_t room = 0; room < item.size(); room += 4000) {
        told.clear();
        auto saves = Open();
        const auto before = saves.Committed();
        // The store is asked to commit a hundred times, as a game does frame after frame, and may
        // complain just once.
        const auto playAWhile = [&] {
            for (int frame = 0; frame < 100; ++frame)
                saves.Commit();
        };
        // The price differs from round to round, so neither the gold nor the item's name can be
        // left over from an earlier one.
        const std::string price = std::to_string(room);
        saves.Write("gold", price);
        saves.Write("item" + price, item);
        {
            const FullDisk disk(room);
            playAWhile();
        }
        EXPECT_THAT(told, ElementsAre(AllOf(HasSubstr("could not be saved"), HasSubstr("the disk is full"))));
        // Gold and item were written together: if the disk had the new gold without its item, this
        // would show it. The store itself goes on with the new values.
        EXPECT_TRUE(OnDisk() == before);
        EXPECT_EQ(saves.Read("gold"), price);

        // Nothing is written anew here. The failed records have to be still pending, and go to the
        // disk now that it has room.
        playAWhile();
        EXPECT_EQ(OnDisk()["gold"], price);
        EXPECT_TRUE(OnDisk()["item" + price] == item);
    }
}
