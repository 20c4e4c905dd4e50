#include "data/localization/language_table.h"

#include "engine/core/json_value.h"

#include <md5.h>
#include <utility>

namespace {

constexpr int32_t kVersion = 4;
constexpr int32_t kRowTag = 0xA0000;
constexpr int32_t kFirstFieldTag = 0x60000;

using Row = languageDefine;

constexpr std::string Row::*kFieldsByTag[] = {
    &Row::ID,           &Row::c_english,    &Row::c_chs,     &Row::c_cht,     &Row::c_japanese,
    &Row::c_korean,     &Row::c_portuguese, &Row::c_russian, &Row::c_spanish, &Row::c_thai,
    &Row::c_vietnamese, &Row::c_indonesia,  &Row::c_french,  &Row::c_german,
};

constexpr std::string Row::*kFieldsByLanguage[] = {
    &Row::c_english, &Row::c_chs,        &Row::c_cht,       &Row::c_japanese, &Row::c_korean,
    &Row::c_thai,    &Row::c_vietnamese, &Row::c_indonesia, &Row::c_spanish,  &Row::c_portuguese,
    &Row::c_french,  &Row::c_russian,    &Row::c_german,
};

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
        if (file.String() != "TT" || file.Int() != kVersion || file.String() != Table::GetBuildID())
            return false;
        const std::string_view digest = file.String();
        return digest == Digest(file.Rest());
    } catch (const ContentError&) {
        return false;
    }
}

Row ReadRow(ByteReader fields)
{
    Row row;
    while (fields.HasInt()) {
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
