#include "host/database.h"

#include "engine/core/log.h"
#include "host/file_kind.h"
#include "host/write_ahead_log.h"

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {
/// Enough for another program's glance at the file, too short to spoil a frame.
constexpr int kBusyMilliseconds = 10;

/// A disk that is nearly full fails in many ways that SQLite reports as a mere I/O error.
bool IsOutOfRoom(const std::string& file)
{
    constexpr uint64_t kRoomNeeded = 1 << 20;
    struct statvfs disk {};
    const fs::path folder = fs::path(file).parent_path();
    if (statvfs(folder.empty() ? "." : folder.c_str(), &disk) == 0 &&
        uint64_t{disk.f_bavail} * disk.f_frsize < kRoomNeeded)
        return true;
    // A limit on the size of files, which is the same to the player.
    rlimit limit{};
    return getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

} // namespace

Database::Database(const std::string& file, bool keepsFoldNote)
    : file(file), keepsFoldNote(keepsFoldNote), connection(nullptr, sqlite3_close)
{
    // A limit on the size of files would end the game at the first write past it. Without the signal, the
    // write fails, and the game tells the player the disk is full.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const auto notAFile = NotAFileAmongItsOwn(file))
        throw DatabaseError(fmt::format("{} is not a file but {}", notAFile->first, notAFile->second), false);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    if (result != SQLITE_OK)
        Throw();
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    // Before the first read: only then does SQLite keep the write-ahead log's index on the heap, and not in
    // shared memory, where a full disk ends the program with SIGBUS. One game opens a folder at a time.
    Run("PRAGMA locking_mode=EXCLUSIVE");

    LeaveUntouched();
    if (const Row verdict = Run("PRAGMA integrity_check(1)").at(0); verdict[0] != "ok")
        throw DatabaseError("the file is damaged", true);
    // SQLite opens a file it may not write for reading alone; a writable one it still will not write has a
    // damaged header.
    if (sqlite3_db_readonly(opened, "main") == 1 && access(file.c_str(), W_OK) == 0)
        throw DatabaseError("its header is damaged", true);
    Run("PRAGMA synchronous=FULL");
    // Every fold is ours, so that its note follows it.
    Run("PRAGMA wal_autocheckpoint=0");
    // SQLite keeps no checksums. The index behind UNIQUE holds a second copy of each record, which the check
    // above compares with the first: so a flipped bit shows even where it leaves a valid number.
    if (Run("SELECT name FROM sqlite_schema").empty())
        Run("CREATE TABLE records(key TEXT PRIMARY KEY, value TEXT, UNIQUE(key, value))");
    Run("SELECT key, value FROM records LIMIT 0");
    Run("PRAGMA journal_mode=WAL");
    LeaveUntouched(false);
}

Database::Records Database::ReadAll()
{
    Records records;
    for (Row& row : Run("SELECT key, value FROM records"))
        records[row[0]] = std::move(row[1]);
    return records;
}

void Database::Write(const Records& records, bool mayWait)
{
    const int32_t stamp = WriteAheadLog::NextStamp(std::stoi(Run("PRAGMA user_version").at(0).at(0)));
    // With a write-ahead log, the normal level syncs at folds alone: each fold syncs the log first.
    Run(mayWait ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
    try {
        Run("BEGIN IMMEDIATE");
        Run(fmt::format("PRAGMA user_version={}", stamp).c_str());
        for (const auto& [key, value] : records)
            Run("INSERT OR REPLACE INTO records(key, value) VALUES(?, ?)", {key, value});
        Run("COMMIT");
    } catch (const DatabaseError&) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (!mayWait)
        Fold();
}

void Database::Fold()
{
    const int32_t stamp = std::stoi(Run("PRAGMA user_version").at(0).at(0));
    // So that the file alone holds the save whenever possible: a backup put back by hand has no log to be
    // judged by. What this fails to fold in stays in the log, whose stamps tell the file it belongs to.
    if (keepsFoldNote &&
        sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr) ==
            SQLITE_OK &&
        !WriteAheadLog::NoteFold(file, stamp) && !std::exchange(isFoldNoteRefused, true))
        Log::Error(fmt::format("{} is not an ordinary file: the save is kept without its note of folds",
                               WriteAheadLog::FoldNoteOf(file)));
    sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void Database::CopyTo(const std::string& target)
{
    const std::string draft = target + ".new";
    std::error_code error;
    for (const std::string& leftover : {draft, draft + "-journal", draft + "-wal"})
        fs::remove(leftover, error);
    // Not VACUUM INTO, which does not wait for the disk.
    Database(draft).Write(ReadAll());
    if (fs::exists(draft + "-wal", error))
        throw DatabaseError("the copy is incomplete", false);
    fs::rename(draft, target, error);
    if (error)
        throw DatabaseError(error.message(), false);
}

std::optional<std::pair<std::string, std::string>> Database::NotAFileAmongItsOwn(const std::string& file)
{
    for (const char* suffix : {"", "-wal", "-journal"})
        if (auto what = WhatIsNotAFile(file + suffix))
            return std::pair(file + suffix, std::move(*what));
    return std::nullopt;
}

size_t Database::LongestPath()
{
    constexpr int kLogSuffix = 8; // "-journal"
    return static_cast<size_t>(sqlite3_vfs_find(nullptr)->mxPathname - kLogSuffix);
}

void Database::LeaveUntouched(bool untouched)
{
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int{untouched}, nullptr);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<std::string_view> parameters)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        Throw();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    for (int index = 0; const std::string_view text : parameters)
        sqlite3_bind_text(statement, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);

    std::vector<Row> rows;
    for (int result; (result = sqlite3_step(statement)) != SQLITE_DONE;) {
        if (result != SQLITE_ROW)
            Throw();
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
        }
    }
    return rows;
}

void Database::Throw() const
{
    // Our statements are sound, so a plain error means that the table is not what it was.
    const int code = sqlite3_errcode(connection.get());
    if (code == SQLITE_FULL || (code == SQLITE_IOERR && IsOutOfRoom(file)))
        throw DatabaseError("the disk is full", false);
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        throw DatabaseError("another program has it open", false, true);
    throw DatabaseError(sqlite3_errmsg(connection.get()),
                        code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
}
