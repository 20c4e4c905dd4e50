/*
 * Changes fuzz input as JSON values, not as bytes: the text is parsed, one value picked at random
 * is altered, and the result is written back over the buffer. One call in eight goes to
 * libFuzzer's byte mutator instead, as does text that does not parse or whose new form outgrows
 * the buffer.
 */
#include "fuzz/fuzzer.h"

#include <nlohmann/json.hpp>

#include <random>

extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t capacity);

namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kRoomToGrow = 32;

const Json kOddValues = Json::parse(R"([null, true, false, "", [], {}, 0, 1, -1, 2, 7, 0.5, 1e-30, 1e9, -1e9,
    1e39, 1000000, 2147483647, -2147483648, 2147483648, 18446744073709551615])");

// The pointers lead into the tree itself, root first, and hold only until the tree changes.
void Collect(Json& json, std::vector<Json*>& values)
{
    values.push_back(&json);
    if (json.is_structured())
        for (Json& member : json)
            Collect(member, values);
}

std::string MutateBytes(std::string text)
{
    const size_t size = text.size();
    text.resize(size + kRoomToGrow);
    // The mutator may use the added room and returns the size it used, to which the text is cut.
    text.resize(LLVMFuzzerMutate(text.data(), size, text.size()));
    return text;
}

void MutateValue(Json& root, std::minstd_rand& random)
{
    std::vector<Json*> values;
    Collect(root, values);
    Json& value = *values[random() % values.size()];
    // A copy, since both picks may be the same value or one may contain the other.
    const Json other = *values[random() % values.size()];
    // Guards anyMember, which would otherwise divide by a size of zero.
    const bool hasMembers = value.is_structured() && !value.empty();
    const auto anyMember = [&](auto& json) { return std::next(json.begin(), random() % json.size()); };

    // A throw that does not suit the value falls through to a later branch: a 1 on a number ends
    // at the odd values.
    if (const auto dice = random() % 6; dice == 0)
        value = other;
    else if (dice == 1 && hasMembers)
        value.erase(anyMember(value));
    else if (dice == 2 && other.is_object() && value.is_object())
        value.update(other);
    else if (dice <= 4 && hasMembers && value.is_array())
        value.push_back(Json(*anyMember(value)));
    else if (dice <= 4 && hasMembers)
        value.emplace(MutateBytes(anyMember(value).key()), Json(*anyMember(value)));
    else if (dice <= 4 && value.is_string())
        value = MutateBytes(value);
    else
        value = *anyMember(kOddValues);
}

} // namespace

size_t MutateJson(char* data, size_t size, size_t capacity, unsigned seed)
{
    std::minstd_rand random(seed);
    if (random() % 8 != 0) {
        try {
            Json json = JsonDocument::Parse({data, size}).Root().Raw();
            MutateValue(json, random);
            // Mutated bytes may no longer be UTF-8; dump drops such bytes here, where it would
            // throw by default.
            const std::string text = json.dump(-1, ' ', false, Json::error_handler_t::ignore);
            if (text.size() <= capacity)
                return text.copy(data, capacity);
        } catch (const ContentError&) {
        }
    }
    return LLVMFuzzerMutate(data, size, capacity);
}
