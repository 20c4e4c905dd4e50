#include "host/sqlite_save_store.h"

#include "engine/core/log.h"
#include "host/file_kind.h"
#include "host/write_ahead_log.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr int kFramesBetweenRetries = 60;
/// A minute of a run's banking, a few pages each: far below the log that SQLite would fold by itself.
constexpr int kMostWaitingCommits = 60;

void RequireWritable(const std::string& path)
{
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        throw std::runtime_error(fmt::format("Progress cannot be saved, because {} is read-only.", path));
}

void RequireOrdinaryFiles(const std::string& file)
{
    if (const auto notAFile = Database::NotAFileAmongItsOwn(file))
        throw std::runtime_error(fmt::format(
            "Progress cannot be saved, because {} is not a file but {}. Move it away and start again.",
            notAFile->first, notAFile->second));
}

/// `longest` is the longest name of a file that the store opens with SQLite: that of the copy's draft.
void RequireShortEnough(const std::string& longest)
{
    const fs::path path = fs::absolute(longest);
    if (path.native().size() <= Database::LongestPath())
        return;
    const size_t most = Database::LongestPath() - (path.native().size() - path.parent_path().native().size());
    throw std::runtime_error(
        fmt::format("Progress cannot be saved in {}, because the path of that folder is too "
                    "long: {} characters, where {} is the most. Choose a shorter one.",
                    path.parent_path().native(), path.parent_path().native().size(), most));
}

bool SameBytes(const std::string& one, const std::string& other)
{
    std::ifstream a(one, std::ios::binary), b(other, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(a), {}, std::istreambuf_iterator<char>(b), {});
}

void CopyWhole(const std::string& from, const std::string& to)
{
    std::error_code error;
    if (fs::copy_file(from, to, fs::copy_options::overwrite_existing, error))
        return;
    const std::string cause = error.message();
    fs::remove(to, error);
    throw std::runtime_error(
        fmt::format("Your save could not be read, and cannot be set aside, because {} cannot be written: {}.",
                    to, cause));
}

} // namespace

SqliteSaveStore::SqliteSaveStore(const std::string& folder, TellPlayer tellPlayer)
    : folder(folder), file(fs::path(folder) / "save.db"),
      lastGoodFile(fs::path(folder) / "save.last-good.db"), tellPlayer(std::move(tellPlayer)), lock(folder)
{
    RequireShortEnough(lastGoodFile + ".new");
    RequireWritable(folder);
    RequireWritable(file);
    RequireOrdinaryFiles(file);
    // A copy is renamed into place, which a folder alone withstands.
    if (const auto what = WhatIsNotAFile(lastGoodFile))
        this->tellPlayer(fmt::format(
            "{} is not a file but {}, and so no copy of your save to fall back on. {}", lastGoodFile, *what,
            *what == "a folder" ? "Move it away, so that a copy can be kept there."
                                : "A copy takes its place once this start has gone well."));
    // SQLite would take a file that was cut down to a byte or less for a new one.
    if (HasLastGood() && fs::exists(file) && fs::file_size(file) <= 1)
        SetAsideAsUnreadable("the file is empty");
    else
        Open();
}

SqliteSaveStore::~SqliteSaveStore()
{
    failedCommits = 0;
    Flush();
}

void SqliteSaveStore::Open()
{
    if (!WriteAheadLog::BelongsTo(file))
        SetLogAside();
    try {
        committed = database.emplace(file, true).ReadAll();
    } catch (const DatabaseError& error) {
        if (!error.isDamage)
            throw std::runtime_error(
                fmt::format("The save {} cannot be opened: {}.{}", file, error.what(),
                            error.isBusy ? " Close that program, and the game can start." : ""));
        return SetAsideAsUnreadable(error.what());
    }
    // A game writes its records in its first frame, so an empty save beside a copy has lost them.
    if (committed.empty() && HasLastGood())
        SetAsideAsUnreadable("it holds no progress");
}

std::optional<std::string> SqliteSaveStore::Read(const std::string& key)
{
    const Database::Records& records = pending.contains(key) ? pending : committed;
    return records.contains(key) ? std::optional(records.at(key)) : std::nullopt;
}

void SqliteSaveStore::Write(const std::string& key, std::string json)
{
    if (Read(key) == json)
        return;
    pending[key] = std::move(json);
    isUrgent |= !IsFrequent();
}

void SqliteSaveStore::Commit()
{
    if (pending.empty() || !database)
        return;
    if (failedCommits % kFramesBetweenRetries != 0) {
        ++failedCommits;
        return;
    }
    try {
        // Bounded, so that a long run keeps a short log.
        WritePending(!isUrgent && waitingCommits < kMostWaitingCommits);
        failedCommits = 0;
    } catch (const DatabaseError& error) {
        if (failedCommits++ == 0)
            tellPlayer(fmt::format("Your latest progress could not be saved to {}: {}. Earlier progress is "
                                   "safe, and the game keeps trying for as long as it runs.",
                                   file, error.what()));
    }
}

void SqliteSaveStore::WritePending(bool mayWait)
{
    try {
        database->Write(pending, mayWait);
    } catch (const DatabaseError&) {
        // What waits in the log may be what no longer fits on the disk: folded in, it leaves the log empty.
        if (waitingCommits == 0)
            throw;
        database->Fold();
        waitingCommits = 0;
        return WritePending(false);
    }
    pending.merge(committed);
    committed = std::exchange(pending, {});
    isUrgent = false;
    waitingCommits = mayWait ? waitingCommits + 1 : 0;
}

void SqliteSaveStore::Flush()
{
    if (!pending.empty()) {
        isUrgent = true;
        Commit();
    }
    if (waitingCommits == 0 || !database)
        return;
    try {
        database->Fold();
        waitingCommits = 0;
    } catch (const DatabaseError& error) {
        Log::Error(fmt::format("{}: {}", file, error.what()));
    }
}

void SqliteSaveStore::KeepAsLastGood()
{
    // Not what failed to reach the disk, nor nothing.
    if (!database || !pending.empty() || committed.empty())
        return;
    try {
        database->CopyTo(lastGoodFile);
    } catch (const DatabaseError& error) {
        Log::Error(fmt::format("{}: {}", lastGoodFile, error.what()));
    }
}

bool SqliteSaveStore::HasLastGood() const
{
    return !hasTriedLastGood && fs::exists(lastGoodFile) && !WhatIsNotAFile(lastGoodFile);
}

void SqliteSaveStore::SetAsideAsUnreadable(const std::string& reason)
{
    if (database)
        database->LeaveUntouched();
    database.reset();
    pending.clear();
    committed.clear();

    // Copies first and a rename last: a full disk or a kill on the way leaves the save as it was.
    const std::string aside = CopyAside();
    const bool restores = HasLastGood();
    hasTriedLastGood = true;
    const std::string draft = file + ".new";
    // Whatever an earlier start left there, or somebody put there: a pipe or a link would take the copy.
    std::error_code leftover;
    fs::remove(draft, leftover);
    if (restores)
        CopyWhole(lastGoodFile, draft);
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        fs::remove(file + suffix);
    if (restores)
        fs::rename(draft, file);
    else
        fs::remove(file);

    tellPlayer(
        fmt::format("Your save could not be read ({}). It was set aside as {}, and {}.", reason, aside,
                    restores ? "the copy from the last good start takes its place" : "a new game begins"));
    Open();
}

/// Renamed and kept, since it holds what was played last, if over another file.
void SqliteSaveStore::SetLogAside()
{
    const std::string log = file + "-wal";
    for (int number = 1;; ++number) {
        const std::string aside = fs::path(folder) / fmt::format("save.stray-log-{}.db-wal", number);
        if (fs::exists(aside))
            continue;
        std::error_code error;
        fs::rename(log, aside, error);
        if (error)
            throw std::runtime_error(
                fmt::format("The save {} cannot be read, because {} cannot be set aside: {}.", file, log,
                            error.message()));
        return tellPlayer(fmt::format("The writes left in {} were made over another file than {}, as when a "
                                      "backup is put back by hand. "
                                      "They were set aside as {}, and the save is read as it is.",
                                      log, file, aside));
    }
}

std::string SqliteSaveStore::CopyAside() const
{
    // A name that a folder, a pipe or a link holds, even one to nowhere, is passed over.
    const auto isTaken = [](const std::string& path) {
        std::error_code error;
        return fs::exists(fs::symlink_status(path, error));
    };
    for (int number = 1;; ++number) {
        const std::string aside = fs::path(folder) / fmt::format("save.unreadable-{}.db", number);
        // The same damage found again, as when the copy is broken too and a launch fails before it is
        // replaced.
        std::error_code error;
        if (fs::is_regular_file(aside, error) && !fs::exists(file + "-wal") &&
            fs::file_size(aside) == fs::file_size(file) && SameBytes(aside, file))
            return aside;
        if (isTaken(aside) || isTaken(aside + "-wal"))
            continue;
        CopyWhole(file, aside);
        if (fs::exists(file + "-wal"))
            CopyWhole(file + "-wal", aside + "-wal");
        return aside;
    }
}
