#pragma once

#include <cstdint>
#include <string>

/// A write-ahead log holds pages but not the name of the file it was written over, and SQLite replays it over
/// whatever file lies beside it, such as a backup put back by hand. So each of our writes stamps the file's
/// header (its user version, bytes 60 to 63) with the next number of a count that starts anywhere, and a file
/// that keeps a fold note records there the stamp it bore after its last fold. A log then belongs to the file
/// beside it when the file bears the stamp before the log's first write or one of the log's own (a fold, even
/// in part, copies the latest of each page), and one of those at or after a fold that the note has seen end.
namespace WriteAheadLog {

/// The stamp of the write that follows one stamped `stamp`; 0 is a file never stamped.
int32_t NextStamp(int32_t stamp);

std::string FoldNoteOf(const std::string& file);
/// Once the log is folded into `file`, before it is emptied. The log stays whole if a kill comes between.
/// False when a folder, a pipe or a device holds the note's place: it is left as it is, and no note kept.
bool NoteFold(const std::string& file, int32_t stamp);

/// False when the log beside `file` holds writes that were made over another file. A file that bears no
/// stamp, or a log whose first write carries none, may belong: they were written before stamps were.
bool BelongsTo(const std::string& file);

} // namespace WriteAheadLog
