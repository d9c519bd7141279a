/*
 * Exercises a key-value record whose cells are all text, kept in PlayerPrefs as one string of
 * "|key:value" pieces. Init loads that string, the typed setters and getters convert to and from
 * the text in memory, and Save writes it back only after a change. The bar and the colon carry the
 * format, so several tests look at where each may appear. The last test covers the replaceable
 * shared instance.
 */
#include "framework/files/DataRecord.h"
#include "framework/files/DataRecord_Default.h"

#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/PackageFixture.h"

namespace VadevFramework {
namespace {

using Engine::LogType;
using Engine::PlayerPrefs;

// The fallback differs from the empty text, so an empty saved record can be told from one that was
// never saved.
std::string Stored() { return PlayerPrefs::GetString("DataRecord", "<absent>"); }

class DataRecordTest : public NimboTest::PackageFixture {};

TEST_F(DataRecordTest, SavesTheCellsInTheOrderKeysWereAdded) {
    DataRecord_Default record;
    record.Init();
    record.SetBool("guide_1", true);
    record.SetInt("guidekey_1", 17);
    // Setting a key again keeps its first place, so guide_1 still comes before guidekey_1 in the
    // saved text.
    record.SetBool("guide_1", true);
    record.Save();
    EXPECT_EQ(Stored(), "|guide_1:1|guidekey_1:17");

    DataRecord_Default loaded;
    loaded.Init();
    EXPECT_TRUE(loaded.GetBool("guide_1", false));
    EXPECT_EQ(loaded.GetInt("guidekey_1", 0), 17);
    EXPECT_EQ(loaded.GetInt("missing", -4), -4);
}

TEST_F(DataRecordTest, EmptyRecordSavesAsTheEmptyText) {
    DataRecord_Default record;
    record.Init();
    record.SetInt("a", 1);
    record.Reset();
    record.Save();
    EXPECT_EQ(Stored(), "");
    record.Init();
    EXPECT_EQ(record.GetString("a", "none"), "none");
}

TEST_F(DataRecordTest, ValuesKeepTheirTextThroughASaveAndALoad) {
    DataRecord_Default record;
    record.Init();
    // Only the first colon of a piece separates key from value, so "time:12:30" loads as the key
    // time with the value 12:30.
    record.SetString("time", "12:30");
    record.SetFloat("ratio", 0.1f);
    record.SetFloat("big", 123456789.0f);
    record.SetString("empty", "");
    record.Save();
    DataRecord_Default loaded;
    loaded.Init();
    EXPECT_EQ(loaded.GetString("time", ""), "12:30");
    EXPECT_EQ(loaded.GetString("ratio", ""), "0.1");
    EXPECT_FLOAT_EQ(loaded.GetFloat("ratio", 0), 0.1f);
    // The text holds seven significant digits, so a large float loses its lower ones: 123456789 is
    // kept as 1.234568e+08.
    EXPECT_EQ(loaded.GetString("big", ""), "1.234568e+08");
    // A key stored with an empty value is present, so it reads as 0 and the default 9 is not used.
    EXPECT_EQ(loaded.GetInt("empty", 9), 0);
    EXPECT_EQ(loaded.GetFloat("empty", 9), 0);
}

TEST_F(DataRecordTest, SavesOnlyWhatChangedSinceTheLastSave) {
    DataRecord_Default record;
    record.Init();
    record.SetInt("n", 1);
    record.Save();
    // Changing the preference behind the record's back shows whether the next Save writes: the
    // foreign text stays until a setter has been called.
    PlayerPrefs::SetString("DataRecord", "written elsewhere");
    record.Save();
    EXPECT_EQ(Stored(), "written elsewhere");
    record.SetInt("n", 1);  // unchanged, still a change
    record.Save();
    EXPECT_EQ(Stored(), "|n:1");
}

TEST_F(DataRecordTest, TypedViewsReadEachOthersText) {
    DataRecord_Default record;
    record.Init();
    record.SetBool("flag", true);
    record.SetInt("two", 2);
    // AddInt counts an absent key as 0, giving 0 + 3 = 3. The next call gives 2 - 5 = -3, which
    // GetBool below reads as false although it is not zero.
    record.AddInt("new", 3);
    record.AddInt("two", -5);
    EXPECT_EQ(record.GetInt("flag", 0), 1);
    EXPECT_FALSE(record.GetBool("two", true));
    EXPECT_EQ(record.GetString("new", ""), "3");
    EXPECT_EQ(record.GetInt("two", 0), -3);
}

TEST_F(DataRecordTest, NonNumericValueReadAsANumberGivesTheDefaultWithALine) {
    DataRecord_Default record;
    record.Init();
    record.SetString("word", "abc");
    NimboTest::LogCapture log;
    EXPECT_EQ(record.GetInt("word", 7), 7);
    EXPECT_EQ(record.GetFloat("word", 2.5f), 2.5f);
    EXPECT_EQ(log.Texts(LogType::Error).size(), 2u);
    EXPECT_TRUE(log.Contains("## Uni Error ## Cls:DataRecord_Default Func:GetInt Key:word Info:Not a number: abc"));
}

TEST_F(DataRecordTest, KeysAndValuesThatWouldBreakTheStoredFormAreRefused) {
    DataRecord_Default record;
    record.Init();
    // A colon is fine in a value but not in a key, and a bar is refused in both. Each of the five
    // refused calls logs one error, and the refused "x|y" leaves the earlier a:b in place.
    record.SetString("keep", "a:b");
    NimboTest::LogCapture log;
    record.SetString("a|b", "1");
    record.SetString("a:b", "1");
    record.SetString("keep", "x|y");
    record.SetInt("bad:key", 1);
    record.AddInt("bad|key", 1);
    EXPECT_EQ(log.Texts(LogType::Error).size(), 5u);
    record.Save();
    EXPECT_EQ(Stored(), "|keep:a:b");
}

TEST_F(DataRecordTest, LoadingSkipsPiecesWithoutAKeyAndKeepsTheLastOfATwiceStoredKey) {
    // The empty pieces between bars are skipped silently, and "stray" has no colon and causes the
    // one warning. The second a replaces 1 with 3 but keeps the first place, ahead of b.
    PlayerPrefs::SetString("DataRecord", "||a:1|stray|b:2|a:3|");
    DataRecord_Default record;
    NimboTest::LogCapture log;
    record.Init();
    EXPECT_EQ(log.Texts(LogType::Warning).size(), 1u);
    EXPECT_EQ(record.GetInt("a", 0), 3);
    EXPECT_EQ(record.GetInt("b", 0), 2);
    EXPECT_EQ(record.GetString("stray", "none"), "none");
    record.SetInt("c", 4);
    record.Save();
    EXPECT_EQ(Stored(), "|a:3|b:2|c:4");
}

TEST_F(DataRecordTest, InstanceCanBeReplacedButNotEmptied) {
    PlayerPrefs::SetString("DataRecord", "|guide_1:1");
    auto replacement = std::make_unique<DataRecord_Default>();
    // The raw pointer is taken before ownership moves into the shared slot; moving a unique_ptr
    // does not move the object, so the address stays comparable.
    IDataRecord* expected = replacement.get();
    DataRecord::SetInstance(std::move(replacement));
    EXPECT_EQ(&DataRecord::Instance(), expected);
    DataRecord::SetInstance(nullptr);
    EXPECT_EQ(&DataRecord::Instance(), expected);
    EXPECT_FALSE(DataRecord::Instance().GetBool("guide_1", false));  // SetInstance does not load
}

}  // namespace
}  // namespace VadevFramework
