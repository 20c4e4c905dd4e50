#pragma once

#include "engine/platform/platform.h"
#include "host/database.h"
#include "host/folder_lock.h"

#include <functional>

/// The player's progress, in a folder:
///
///     save.db                the save
///     save.last-good.db      as it was at the last start that went well
///     save.unreadable-N.db   saves that were set aside; never touched again
///     save.db-folded           the stamp that the save bore after its log was last folded in
///     save.stray-log-N.db-wal  logs of writes made over another file than the save beside them
class SqliteSaveStore final : public SaveStore {
public:
    using TellPlayer = std::function<void(const std::string&)>;

    /// Throws std::runtime_error, with a message for the player, when the folder is read-only or in use.
    SqliteSaveStore(const std::string& folder, TellPlayer tellPlayer);
    ~SqliteSaveStore() override;

    std::optional<std::string> Read(const std::string& key) override;
    void Write(const std::string& key, std::string json) override;
    /// Writes that fail stay pending and are tried again, about once a second.
    void Commit() override;
    void Flush() override;
    void Rollback() override { pending.clear(); }
    std::string Location() const override { return file; }
    void SetAsideAsUnreadable(const std::string& reason) override;
    bool HasLastGood() const override;
    void Tell(const std::string& message) override { tellPlayer(message); }

    const Database::Records& Committed() const { return committed; }
    /// Call it once the game has read every record without complaint.
    void KeepAsLastGood();

private:
    void Open();
    /// Throws DatabaseError.
    void WritePending(bool mayWait);
    void SetLogAside();
    std::string CopyAside() const;

    std::string folder, file, lastGoodFile;
    TellPlayer tellPlayer;
    FolderLock lock;
    std::optional<Database> database;
    Database::Records committed, pending;
    bool hasTriedLastGood = false;
    int failedCommits = 0;
    /// Whether a write that is not frequent is pending.
    bool isUrgent = false;
    /// Commits of frequent writes alone since the log was last on the disk.
    int waitingCommits = 0;
};
