#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, bool isDamage, bool isBusy = false)
        : runtime_error(message), isDamage(isDamage), isBusy(isBusy)
    {
    }

    /// The file's content is at fault, not the disk or the permissions.
    bool isDamage;
    /// Another program holds the file.
    bool isBusy;
};

/// A SQLite file of texts under keys: the table `records`. Every failure throws DatabaseError.
class Database {
public:
    using Records = std::map<std::string, std::string>;

    /// Checks a file that exists, and makes one that does not. One that keeps a fold note tells its log from
    /// another's (`WriteAheadLog`).
    explicit Database(const std::string& file, bool keepsFoldNote = false);

    Records ReadAll();
    /// All of them, or none. On the disk when it returns, unless `mayWait`: then in the log alone, which a
    /// kill keeps and a power cut may lose, until a write that does not wait or a Fold.
    void Write(const Records& records, bool mayWait = false);
    /// Puts the log on the disk and folds it into the file.
    void Fold();
    /// Replaces `target` in one step.
    void CopyTo(const std::string& target);
    /// Closing will not fold the write-ahead log into the file.
    void LeaveUntouched(bool untouched = true);

    /// The first of `file`, its log and its journal that is there and no ordinary file, and what it is.
    /// SQLite reads a log or a journal that it finds beside the file, and would wait for ever on a pipe.
    static std::optional<std::pair<std::string, std::string>> NotAFileAmongItsOwn(const std::string& file);

    /// The longest path of a file that SQLite opens, which keeps room for the names of its logs.
    static size_t LongestPath();

private:
    using Row = std::vector<std::string>;

    std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> parameters = {});
    [[noreturn]] void Throw() const;

    std::string file;
    bool keepsFoldNote;
    bool isFoldNoteRefused = false;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
