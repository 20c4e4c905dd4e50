/*
 * Decodes the packed language table into rows of texts. Table::Read checks the header and then
 * walks the tagged records. Each row is a block with its own length, parsed by a separate
 * ByteReader, so a bad field cannot run on into the next row. Two arrays of member pointers, both
 * built from FOR_EACH_LANGUAGE, lead from a language or a file column to its field.
 */
#include "data/localization/language_table.h"

#include "engine/core/json_value.h"

#include <algorithm>
#include <array>
#include <md5.h>
#include <utility>

namespace {

constexpr int32_t kVersion = 4;
constexpr int32_t kRowTag = 0xA0000;
constexpr int32_t kFirstFieldTag = 0x60000;

using Row = languageDefine;

#define LANGUAGE_FIELD(folder, ...) &Row::c_##folder,
constexpr std::string Row::*kFieldsByLanguage[] = {FOR_EACH_LANGUAGE(LANGUAGE_FIELD)};
#undef LANGUAGE_FIELD

/// Column 0 is the key's.
constexpr auto kFieldsByTag = [] {
    // Unnamed places start as null, so a column given twice leaves a gap for the count below to
    // find. The throw is then reached in a constant expression, which stops the build.
    std::array<std::string Row::*, kLanguageCount + 1> fields{&Row::ID};
#define LANGUAGE_PLACE(folder, column, ...) fields.at(column) = &Row::c_##folder;
    FOR_EACH_LANGUAGE(LANGUAGE_PLACE)
#undef LANGUAGE_PLACE
    if (std::ranges::count(fields, nullptr) > 0)
        throw "a column has no language, or two have one";
    return fields;
}();

/// Hands out views of its bytes, so no length in the file decides how much is allocated. Reading past their
/// end throws ContentError.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    std::string_view Rest() const { return rest; }
    bool HasInt() const { return rest.size() >= sizeof(int32_t); }

    int32_t Int()
    {
        uint32_t value = 0;
        // The lowest byte comes first: 04 00 00 00 reads as 4.
        for (int shift = 0; const unsigned char byte : Take(sizeof value))
            value |= uint32_t{byte} << std::exchange(shift, shift + 8);
        return static_cast<int32_t>(value);
    }

    /// A byte count and that many bytes.
    std::string_view String() { return Take(Int()); }

private:
    std::string_view Take(int32_t count)
    {
        if (count < 0 || count > std::ssize(rest))
            throw ContentError("Out of struct bound");
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }

    std::string_view rest;
};

std::string Digest(std::string_view bytes)
{
    char hex[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), hex);
}

bool ReadHeader(ByteReader& file)
{
    try {
        // The chain reads the fields in file order and stops at the first mismatch.
        if (file.String() != "TT" || file.Int() != kVersion || file.String() != Table::GetBuildID())
            return false;
        const std::string_view digest = file.String();
        // Rest() is taken once the digest has been read, so the digest covers the body and not the
        // header.
        return digest == Digest(file.Rest());
    } catch (const ContentError&) {
        return false;
    }
}

Row ReadRow(ByteReader fields)
{
    Row row;
    while (fields.HasInt()) {
        // Widened first, since subtracting from a very negative tag would overflow 32 bits. Tag
        // 0x60002 gives index 2, the chs column.
        const int64_t index = int64_t{fields.Int()} - kFirstFieldTag;
        if (index >= 0 && index < std::ssize(kFieldsByTag))
            row.*kFieldsByTag[index] = fields.String();
    }
    return row;
}

} // namespace

const std::string* languageDefine::Column(LanguageName name) const
{
    const auto index = static_cast<size_t>(name);
    return index < std::size(kFieldsByLanguage) ? &(this->*kFieldsByLanguage[index]) : nullptr;
}

std::optional<Table> Table::Read(std::string_view bytes)
{
    ByteReader file(bytes);
    if (!ReadHeader(file))
        return std::nullopt;
    Table table;
    while (file.HasInt())
        if (file.Int() == kRowTag)
            table.language.push_back(ReadRow(ByteReader(file.String())));
    return table;
}
