#pragma once

#include "data/tables/table_error.h"
#include "progression/save/save_records.h"

// Whole records, read from and written to the save store as JSON.

/// A stored text that is not the record it should be.
struct UnreadableRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool HasRecord(const std::string& key);

/// A field that the text lacks keeps its default. Throws UnreadableRecord.
template<class Record>
Record ReadRecord(const std::string& key);

template<class Record>
void WriteRecord(const std::string& key, const Record& record);

template<class Record>
std::string ToJsonText(const Record& record);

/// Runs the step that joins a record with the tables, and names the record if a row is missing.
void JoinWithTables(const std::string& key, auto&& join)
{
    try {
        join();
    } catch (const cfg::KeyNotFoundError& error) {
        throw std::runtime_error("save record \"" + key + "\": " + error.what());
    }
}
