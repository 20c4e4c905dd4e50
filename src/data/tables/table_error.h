#pragma once

#include <stdexcept>
#include <string>

namespace cfg {

/// A fault in a table file. It learns its place as it travels out of the loader.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// Puts a file, a row or a key in front of the place known so far.
    void FoundIn(const std::string& outer) { place = place.empty() ? outer : outer + ", " + place; }

    /// From the file inwards, such as: lb_boxconfig, row 3, key "hp"
    const std::string& Place() const { return place; }
    std::string Fault() const { return *what() ? what() : "missing or of the wrong kind"; }

    /// For example: lb_boxconfig, row 3, key "hp": missing or of the wrong kind
    std::string Report() const { return place + ": " + Fault(); }

private:
    std::string place;
};

struct TableFormatError : TableError {
    explicit TableFormatError(const std::string& message = "") : TableError(message) {}
};

/// An id that names no row of the table that it has to.
struct MissingRowError : TableError {
    MissingRowError(std::string_view type, std::string table, int id)
        : TableError("no " + std::string(type) + " has the id " + std::to_string(id)),
          table(std::move(table)), id(id)
    {
    }

    std::string table; // the file of the table that lacks the row
    int id;
};

struct DuplicateKeyError : TableError {
    explicit DuplicateKeyError(const std::string& key) : TableError("duplicate key " + key) {}
};

/// A row or parameter that has to exist does not.
struct KeyNotFoundError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

inline std::string KeyText(int key)
{
    return std::to_string(key);
}

inline std::string KeyText(std::string_view key)
{
    return '"' + std::string(key) + '"';
}

} // namespace cfg
