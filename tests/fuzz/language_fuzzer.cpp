#include "data/localization/language_table.h"
#include "fuzz/fuzzer.h"

#include <md5.h>

namespace {

constexpr size_t kDigestLength = MD5_DIGEST_STRING_LENGTH - 1;
/// The magic, the version and the build id; texts have their length in front, as has the digest.
constexpr size_t kDigestOffset = 4 + 2 + 4 + 4 + Table::GetBuildID().size() + 4;

/// No changed body would be read under its old digest.
std::string WithRightDigest(std::string file)
{
    if (constexpr size_t body = kDigestOffset + kDigestLength; file.size() >= body) {
        char digest[MD5_DIGEST_STRING_LENGTH];
        MD5Data(reinterpret_cast<const uint8_t*>(file.data() + body), file.size() - body, digest);
        file.replace(kDigestOffset, kDigestLength, digest);
    }
    return file;
}

} // namespace

FUZZ(input)
{
    try {
        Table::Read(input);
        Table::Read(WithRightDigest(std::string(input)));
    } catch (const ContentError&) {
    }
}
