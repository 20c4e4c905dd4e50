// The log is read as SQLite reads it when it recovers one: a header of 32 bytes, then frames of a 24-byte
// header and a page each. A frame counts while its salts are the header's and the running checksum holds;
// the writes that count end with the last frame that closes a transaction.

#include "host/write_ahead_log.h"

#include "host/file_kind.h"

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kMagic = 0x377f0682; ///< The lowest bit says that the checksum reads big-endian words.
constexpr uint32_t kVersion = 3007000;
constexpr size_t kLogHeader = 32, kFrameHeader = 24;
constexpr size_t kStampAt = 60;
constexpr int32_t kMostStamp = std::numeric_limits<int32_t>::max();

uint32_t BigEndian(const uint8_t* bytes)
{
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

struct Checksum {
    bool isBigEndian;
    uint32_t first = 0, second = 0;

    void Add(const uint8_t* bytes, size_t size)
    {
        for (size_t at = 0; at + 8 <= size; at += 8) {
            first += Word(bytes + at) + second;
            second += Word(bytes + at + 4) + first;
        }
    }

    bool Matches(const uint8_t* stored) const
    {
        return BigEndian(stored) == first && BigEndian(stored + 4) == second;
    }

    uint32_t Word(const uint8_t* bytes) const
    {
        return isBigEndian
                   ? BigEndian(bytes)
                   : uint32_t{bytes[3]} << 24 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[1]} << 8 | bytes[0];
    }
};

/// For each transaction that the log would replay, the stamp on its copy of page 1, which holds the header.
std::vector<std::optional<int32_t>> StampsInLog(const std::string& log)
{
    std::error_code error;
    // A pipe would block the read.
    if (!fs::is_regular_file(log, error))
        return {};
    std::ifstream stream(log, std::ios::binary);
    std::array<uint8_t, kLogHeader> header{};
    if (!stream.read(reinterpret_cast<char*>(header.data()), header.size()))
        return {};
    const uint32_t magic = BigEndian(&header[0]), pageSize = BigEndian(&header[8]);
    Checksum checksum{.isBigEndian = (magic & 1) != 0};
    checksum.Add(header.data(), 24);
    if ((magic & ~1u) != kMagic || BigEndian(&header[4]) != kVersion || pageSize < 512 || pageSize > 65536 ||
        (pageSize & (pageSize - 1)) != 0 || !checksum.Matches(&header[24]))
        return {};

    std::vector<std::optional<int32_t>> stamps;
    std::optional<int32_t> stamp;
    std::vector<uint8_t> frame(kFrameHeader + pageSize);
    while (stream.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()))) {
        const uint32_t page = BigEndian(&frame[0]);
        checksum.Add(frame.data(), 8);
        checksum.Add(&frame[kFrameHeader], pageSize);
        if (page == 0 || !std::equal(&frame[8], &frame[16], &header[16]) || !checksum.Matches(&frame[16]))
            break;
        if (page == 1)
            stamp = static_cast<int32_t>(BigEndian(&frame[kFrameHeader + kStampAt]));
        // The size of the file after a transaction marks its last frame.
        if (BigEndian(&frame[4]) != 0)
            stamps.push_back(std::exchange(stamp, std::nullopt));
    }
    return stamps;
}

std::optional<int32_t> StampOfFile(const std::string& file)
{
    static constexpr std::string_view kFormat{"SQLite format 3\0", 16};
    std::ifstream stream(file, std::ios::binary);
    std::array<char, kStampAt + 4> header{};
    if (!stream.read(header.data(), header.size()) || std::string_view(header.data(), 16) != kFormat)
        return std::nullopt;
    return static_cast<int32_t>(BigEndian(reinterpret_cast<const uint8_t*>(&header[kStampAt])));
}

std::optional<int32_t> NotedFold(const std::string& file)
{
    std::error_code error;
    if (!fs::is_regular_file(WriteAheadLog::FoldNoteOf(file), error))
        return std::nullopt;
    std::ifstream stream(WriteAheadLog::FoldNoteOf(file));
    int32_t stamp = 0;
    return stream >> stamp ? std::optional(stamp) : std::nullopt;
}

} // namespace

int32_t WriteAheadLog::NextStamp(int32_t stamp)
{
    if (stamp > 0 && stamp < kMostStamp)
        return stamp + 1;
    // Anywhere in the lower half, so that saves that were never one seldom share a number.
    std::random_device device;
    return std::uniform_int_distribution<int32_t>(1, kMostStamp / 2)(device);
}

std::string WriteAheadLog::FoldNoteOf(const std::string& file)
{
    return file + "-folded";
}

bool WriteAheadLog::NoteFold(const std::string& file, int32_t stamp)
{
    if (WhatIsNotAFile(FoldNoteOf(file)))
        return false;
    // One short write in place, so that a kill leaves the old note or the new one. A power cut may lose it,
    // which only lets a copy of the very file the log began on take the log.
    const int note = open(FoldNoteOf(file).c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (note < 0)
        return true;
    const std::string text = fmt::format("{:010}\n", stamp);
    std::ignore = pwrite(note, text.data(), text.size(), 0);
    close(note);
    return true;
}

bool WriteAheadLog::BelongsTo(const std::string& file)
{
    const std::vector<std::optional<int32_t>> stamps = StampsInLog(file + "-wal");
    const std::optional<int32_t> stamp = StampOfFile(file);
    if (stamps.empty() || !stamps.front() || !stamp || *stamp == 0)
        return true;
    const auto bearsStampFrom = [&](auto first) {
        return std::find(first, stamps.end(), stamp) != stamps.end();
    };
    if (const std::optional<int32_t> folded = NotedFold(file); folded && *folded != 0) {
        if (const auto fold = std::ranges::find(stamps, folded); fold != stamps.end())
            return bearsStampFrom(fold);
    }
    return (*stamp < kMostStamp && *stamp + 1 == *stamps.front()) || bearsStampFrom(stamps.begin());
}
