// The game repeats exactly, so one undisturbed shopping trip gives the save after each whole purchase. The
// same trip, killed anywhere, must leave one of those saves: that before the purchase under way, or that
// after it.

#include "engine/core/random.h"
#include "playtest/playtest.h"
#include "support/temp_folder.h"
#include "torture/ordeal.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kTrips = 4;

struct Purchase {
    std::vector<const char*> taps;
    std::vector<std::string> changedRecords;
};

const Purchase kTrip[] = {
    {{"BuyBoxBtn"}, {"levelDataCommon"}},
    {{"WeaponBuy1/Btn"}, {"levelDataCommon"}},
    {{"ShopTab", "Summon/TenBtn"}, {"equipData", "shopData", "tokenData"}},
    {{"Panel_SummonReward/OneBtn", "Panel_SummonReward/Panel"}, {"equipData", "shopData", "tokenData"}},
    {{"GemStore/AD_Btn"}, {"playerData", "tokenData"}},
    {{"EquipTab", "ResolveBtn", "Panel_ResolveConfirm/ConfirmBtn", "Panel_Reward/Panel"},
     {"equipData", "itemData"}},
    {{"GunSlot", "MaxLvBtn", "Panel_EquipUp/Panel"}, {"equipData", "itemData", "tokenData"}},
    {{"WeaponTab", "@WeaponMainItemUI/UpBtn"}, {"itemData", "tokenData", "weaponMainData"}},
};
constexpr int kPurchases = std::size(kTrip);

/// Counts SQLite's writes and truncations while it lives. A commit is over so soon that a timer would seldom
/// hit one.
struct WriteCounter {
    static inline int count = 0;
    /// The process dies half-way through this one, or before a truncation.
    static inline int fatal = 0;

    WriteCounter()
    {
        Replace(reinterpret_cast<sqlite3_syscall_ptr>(&Write),
                reinterpret_cast<sqlite3_syscall_ptr>(&Truncate));
    }
    ~WriteCounter() { Replace(nullptr, nullptr); }

    static void Replace(sqlite3_syscall_ptr write, sqlite3_syscall_ptr truncate)
    {
        count = 0;
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        files->xSetSystemCall(files, "pwrite64", write);
        files->xSetSystemCall(files, "ftruncate", truncate);
    }

    static ssize_t Write(int file, const void* bytes, size_t size, off64_t offset)
    {
        const bool isFatal = ++count == fatal;
        const ssize_t written = pwrite64(file, bytes, isFatal ? size / 2 : size, offset);
        if (isFatal)
            std::raise(SIGKILL);
        return written;
    }

    /// Where a log that has been folded in is emptied, a kill leaves it whole beside the file.
    static int Truncate(int file, off_t size)
    {
        if (++count == fatal)
            std::raise(SIGKILL);
        return ftruncate(file, size);
    }
};

std::vector<std::string> ChangedRecords(const Records& before, const Records& after)
{
    std::vector<std::string> keys;
    for (const auto& [key, json] : after)
        if (before.at(key) != json)
            keys.push_back(key);
    return keys;
}

struct Kills : testing::TestWithParam<int> {
    void SetUp() override
    {
        Playtest game({.dataFolder = original});
        PutSave(game, Wealth::Rich);
        game.Boot();
    }

    PlayOptions Options() const { return {.dataFolder = data, .seed = seed}; }

    void RestoreSave() const
    {
        fs::remove_all(data);
        fs::copy(original, data);
    }

    /// `onWhole` is called after start-up and after each purchase.
    void Shop(const std::function<void(Playtest&)>& onWhole) const
    {
        Playtest game(Options());
        game.Boot();
        onWhole(game);
        for (const Purchase& purchase : kTrip) {
            for (const char* button : purchase.taps)
                game.Tap(button);
            onWhole(game);
        }
    }

    void ShopUndisturbed()
    {
        RestoreSave();
        const WriteCounter counter;
        Shop([this](Playtest& game) {
            wholeSaves.push_back(CommittedRecords(game));
            wholeTimes.push_back(Clock::now());
        });
        writes = WriteCounter::count;
    }

    /// Sends a byte at each whole save. With no fatal write, it waits at the end to be killed.
    [[noreturn]] void ShopUntilKilled(int pipe, int fatalWrite) const noexcept
    {
        const WriteCounter counter;
        WriteCounter::fatal = fatalWrite;
        Shop([pipe](Playtest&) { std::ignore = write(pipe, ".", 1); });
        if (fatalWrite == 0)
            sleep(600);
        _exit(EXIT_FAILURE);
    }

    /// Gives the number of purchases that the victim had finished.
    int KillShopper(bool inAWrite)
    {
        RestoreSave();
        const int fatalWrite = inAWrite ? random.Int(1, writes + 1) : 0;
        int ends[2];
        if (pipe(ends) != 0)
            throw std::system_error(errno, std::generic_category());
        const pid_t victim = fork();
        if (victim < 0)
            throw std::system_error(errno, std::generic_category());
        if (victim == 0)
            ShopUntilKilled(ends[1], fatalWrite);
        close(ends[1]);

        const int target = inAWrite ? -1 : random.Int(0, kPurchases);
        int finished = -1;
        for (char byte; read(ends[0], &byte, 1) == 1;) {
            if (++finished == target) {
                std::this_thread::sleep_for((wholeTimes[target + 1] - wholeTimes[target]) * random.Float());
                kill(victim, SIGKILL);
            }
        }
        close(ends[0]);
        int status = 0;
        waitpid(victim, &status, 0);
        EXPECT_TRUE(testing::KilledBySignal(SIGKILL)(status)) << "status " << status;
        return std::max(finished, 0);
    }

    TempFolder folder;
    const std::string original = folder.Path() + "/original", data = folder.Path() + "/data";
    const uint64_t seed = BaseSeed() + GetParam();
    Random random{seed};
    std::vector<Records> wholeSaves;
    std::vector<Clock::time_point> wholeTimes;
    int writes = 0;
};

TEST_P(Kills, LeaveEachPurchaseWholeOrNotAtAll)
{
    ShopUndisturbed();
    ASSERT_GT(writes, 0);
    for (int i = 0; i < kPurchases; ++i)
        ASSERT_EQ(ChangedRecords(wholeSaves[i], wholeSaves[i + 1]), kTrip[i].changedRecords)
            << kTrip[i].taps[0];

    const long kills = (Amount("TORTURE_KILLS", 16) + kTrips - 1) / kTrips;
    int kept = 0;
    for (int round = 0; round < kills; ++round) {
        const int finished = KillShopper(round % 2 == 0);
        Playtest game(Options());
        game.Boot();
        const Records found = CommittedRecords(game);
        ASSERT_THAT(game.Stats().errors, testing::IsEmpty()) << "kill " << round;
        ASSERT_THAT(found,
                    testing::AnyOf(wholeSaves[finished], wholeSaves[std::min(finished + 1, kPurchases)]))
            << "kill " << round << ", after " << finished << " purchases";
        kept += found != wholeSaves[finished];
    }
    fmt::print("tally {} kills\ntally {} kills that kept the purchase under way\n", kills, kept);
}

INSTANTIATE_TEST_SUITE_P(Shopping, Kills, testing::Range(0, kTrips));

} // namespace
