/*
 * Builds binary tables in memory and loads them, to check which text each language gets and how
 * damaged files are turned down. Int, Str, Cell, Row and File nest from a single number to a whole
 * file, so that a test can break one level and leave the rest intact. Load puts the bytes in place
 * of "Config.bytes" and runs the load routine; after that a test asks LocalizationMgr for texts
 * and Log for errors.
 */
#include "data/localization/excel_data_mgr.h"
#include "data/localization/localization_mgr.h"
#include "data/localization/localization_text.h"
#include "engine/scene/node.h"
#include "engine/tasks/routine.h"
#include "support/test_engine.h"

#include <climits>
#include <gmock/gmock.h>
#include <md5.h>

using namespace testing;

namespace {

// Lowest byte first: 0xA0000 becomes 00 00 0A 00.
std::string Int(int value)
{
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

// The length counts bytes, not characters: "你好" is written with a length of 6 in UTF-8.
std::string Str(std::string_view text)
{
    return Int(static_cast<int>(text.size())).append(text);
}

std::string Cell(int tag, std::string_view text)
{
    return Int(tag) + Str(text);
}

std::string Row(const std::string& fields)
{
    return Int(0xA0000) + Str(fields);
}

// The digest covers the body alone, so a test can spoil one header field while the digest still
// matches.
std::string File(const std::string& body, std::string_view magic = "TT", int version = 4,
                 std::string_view buildId = Table::GetBuildID())
{
    char digest[MD5_DIGEST_STRING_LENGTH];
    MD5Data(reinterpret_cast<const uint8_t*>(body.data()), body.size(), digest);
    return Str(magic) + Int(version) + Str(buildId) + Str(digest) + body;
}

const std::string kHello = Row(Cell(0x60000, "hello") + Cell(0x60001, "Hello {0}") + Cell(0x60002, "你好"));

struct LocalizationTest : Test, TestEngine {
    void LoadTable()
    {
        StartRoutine(nullptr, ExcelDataMgr::Instance().InitData());
        Step(2);
    }

    void Load(const std::string& file)
    {
        AddResource("Config.bytes", file);
        LoadTable();
    }
};

TEST_F(LocalizationTest, EachDeviceLanguageReadsItsOwnColumn)
{
    std::string fields = Cell(0x60000, "column");
    // Each column holds its own number as its text, so the string that comes back tells which
    // column was read.
    for (int column = 1; column <= kLanguageCount; ++column)
        fields += Cell(0x60000 + column, std::to_string(column));
    Load(File(Row(fields)));

    // "he" and "kok" have no column and fall back to the first; "kok" must not be taken for "ko".
    const std::pair<const char*, int> cases[] = {
        {"en", 1},      {"he", 1},  {"kok", 1}, {"zh", 2},    {"zh-Hans-HK", 2}, {"zh-TW", 3},
        {"zh-Hant", 3}, {"ja", 4},  {"ko", 5},  {"pt_BR", 6}, {"ru", 7},         {"es", 8},
        {"th", 9},      {"vi", 10}, {"id", 11}, {"fr", 12},   {"de-AT", 13}};
    for (const auto& [tag, column] : cases) {
        device.language = tag;
        LocalizationMgr::CheckSystemLanguage(false);
        EXPECT_EQ(LocalizationMgr::GetString("column"), std::to_string(column)) << tag;
    }
}

TEST_F(LocalizationTest, SkipsUnknownTagsAndKeepsTheFirstRowOfAKey)
{
    // The stray 7 and the tag one past the last language have no length after them, so reading
    // must go on right behind their four bytes. "xx" and "xxx" are too short to be a tag and end
    // the row and the file.
    Load(File(kHello + Int(7) + Row(Cell(0x60000, "hello") + Cell(0x60001, "again")) +
              Row(Int(0x60001 + kLanguageCount) + Cell(0x60000, "bye") + Cell(0x60001, "Bye") + "xx") +
              "xxx"));
    EXPECT_EQ(LocalizationMgr::Format("hello", 3), "Hello 3");
    EXPECT_EQ(LocalizationMgr::GetString("bye"), "Bye");
    LocalizationMgr::DynamicAddKeyToAllLauguage("hello", "hello you", "you");
    EXPECT_EQ(LocalizationMgr::GetString("hello you"), "Hello you");
    LocalizationMgr::ChangeLanguage(LanguageName::c_thai);
    // The row has no Thai cell, which gives an empty text and logs nothing. A key without a row,
    // as below, is itself used as the pattern and is logged.
    EXPECT_EQ(LocalizationMgr::GetString("hello"), "");

    EXPECT_EQ(LocalizationMgr::Format("Level {0}", 2), "Level 2");
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("Level {0} 当前语言没有配置")));
}

TEST_F(LocalizationTest, ATextThatCannotBeFilledInIsShownAsItIsAndLogged)
{
    LocalizationMgr::ChangeLanguage(LanguageName::c_french);
    for (const char* text : {"Niv.{{0}", "Niv.{0}}", "{0}/s {", "Niv.{0} {}", "Niv.{niveau}"}) {
        SCOPED_TRACE(text);
        Log::ClearErrors();
        LocalizationMgr::AddLanguage("c_french", text, text);
        EXPECT_EQ(LocalizationMgr::Format(text, 2), text);
        EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("cannot be filled in")));
    }
}

TEST_F(LocalizationTest, RefusesAFileWithAWrongHeader)
{
    // In turn: wrong magic, version and build id, a row that the digest does not cover, a file cut
    // short, a first length that is negative or far too large, and no bytes at all.
    for (const std::string& file :
         {File(kHello, "TX"), File(kHello, "TT", 3), File(kHello, "TT", 4, std::string(32, '0')),
          File(kHello) + kHello, File(kHello).substr(0, 30), Int(-1), Int(INT_MAX), std::string()}) {
        logLines.clear();
        Log::ClearErrors();
        Load(file);
        EXPECT_THAT(logLines, Contains(HasSubstr("combine file crack!")));
        EXPECT_EQ(LocalizationMgr::GetString("hello"), "hello");
        // The second error comes from the lookup just above, which finds no row and returns the
        // key.
        EXPECT_THAT(Log::Errors(), ElementsAre(StartsWith("Config.bytes: damaged"), HasSubstr("hello")));
    }
}

TEST_F(LocalizationTest, FailsOnALengthThatLeavesItsRowOrTheFile)
{
    const std::string id = Int(0x60000), row = Int(0xA0000);
    // File takes the digest of the broken body, so the header passes and the failure comes from
    // reading the rows. Int(4) + "abc" promises four bytes in a row that has three left; the row
    // behind it must not lend the fourth.
    for (const std::string& body :
         {Row(id + Int(-1)), Row(id + Int(INT_MAX)), Row(id + Int(4) + "abc") + kHello,
          Row(id + "x") + kHello, row + Int(INT_MIN), row + Int(INT_MAX), row + "x",
          kHello.substr(0, kHello.size() - 1)}) {
        Log::ClearErrors();
        Load(File(kHello + body));
        EXPECT_THAT(Log::Errors(), ElementsAre("Config.bytes: Out of struct bound"));
        // The intact row in front does not make the table count as loaded.
        EXPECT_FALSE(LocalizationMgr::IsInit());
    }
}

TEST_F(LocalizationTest, ReadsWhatTheBakerPacked)
{
    LoadTable();
    EXPECT_EQ(LocalizationMgr::GetString("MachineGun"), "Machine Gun");
}

TEST_F(LocalizationTest, ALabelFollowsTheLoadAndAChangeOfLanguage)
{
    // The label is spawned before there is a table, so the load itself must refresh it. The blanks
    // around the key must not keep it from finding "hello".
    auto* label = Spawn(R"({"components": {"LocalizationText": {"m_KeyString": " hello ", "suffix": "!"}}})")
                      ->Get<LocalizationText>();
    device.language = "zh";
    Load(File(kHello));
    EXPECT_EQ(label->GetText(), "你好!");
    LocalizationMgr::ChangeLanguage(LanguageName::c_english);
    (*LocalizationMgr::OnLocalLize)();
    EXPECT_EQ(label->GetText(), "Hello {0}!");
    EXPECT_THAT(Log::Errors(), IsEmpty());
}

} // namespace
