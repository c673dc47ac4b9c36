// Line cutting, marker lines, keys and repeated texts.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include "config_test_support.h"

namespace {

using configs_test::BuildProbe;
using configs_test::kProbeHeader;
using configs_test::LogCapture;
using Tolmek_HotFix::ConfigString;
using configs_test::ProbeItem;
using Tolmek_HotFix::ConfigMap;
using Tolmek_HotFix::Configs;

// Adds nothing to the base fixture; it gives these cases their own group name.
class ConfigLines : public kitchen_test::Test {};

// Lines end at CR LF only. Here the entire text is one line that starts with the header marker, so
// no type line is found, the message carries the whole text, and the build then has no key column.
TEST_F(ConfigLines, LfOnlyTextIsOneHeaderLine) {
    LogCapture log;
    const std::string text = "##Header##|id|n\n##Type##|string|int\nA|1\n";
    auto dic = BuildProbe("Lf", text);
    EXPECT_EQ(log.Count("错误!Lf header=" + text + " type="), 1);
    const auto& raw = Configs::ConfigCache().at("Lf");
    EXPECT_TRUE(raw.CacheHeaders.empty());
    EXPECT_TRUE(raw.CacheBody.empty());
    EXPECT_TRUE(dic.empty());
    EXPECT_EQ(log.Count("Lf键值丢失"), 1);
}

TEST_F(ConfigLines, BlankLinesAnywhereAreIgnored) {
    LogCapture log;
    // Blank lines first, last, between the markers, of spaces, tabs and an ideographic space.
    auto dic = BuildProbe("Blank",
                          "\r\n   \r\n##Header##|id|n\r\n\t\r\n##Type##|string|int\r\n\xe3\x80\x80\r\nA|1\r\n \r\nB|2\r\n\r\n");
    EXPECT_TRUE(log.errors.empty());
    ASSERT_EQ(dic.size(), 2u);
    // The cached lines are views without their line ends, and blank or marker lines are not among
    // them.
    EXPECT_EQ(Configs::ConfigCache().at("Blank").CacheBody, (std::vector<std::string_view>{"A|1", "B|2"}));
}

TEST_F(ConfigLines, LoneCrAndLfStayInsideTheLine) {
    LogCapture log;
    // The row stops after the fifth column, which is allowed; the remaining fields keep their
    // defaults.
    auto dic = BuildProbe("Cr", std::string(kProbeHeader) + "A|1|0|true|x\ry\nz\r\n");
    ASSERT_EQ(dic.size(), 1u);
    EXPECT_EQ(dic.Find("A")->s, "x\ry\nz");
}

// Columns are settled after the whole text has been read, so "A|5|x", which stands before both
// markers, is still read as id, n and s. Had the first header counted, zz would have been logged
// as an unknown field.
TEST_F(ConfigLines, MarkersMayStandAnywhereAndTheLastCounts) {
    LogCapture log;
    auto dic = BuildProbe("Order",
                          "A|5|x\r\n##Type##|string|string\r\n##Header##|id|zz\r\n##Header##|id|n|s\r\nB|6|y\r\n"
                          "##Type##|string|int|string\r\n");
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    ASSERT_EQ(dic.size(), 2u);
    EXPECT_EQ(dic.at(0).first, "A");
    EXPECT_EQ(dic.Find("A")->n, 5);
    EXPECT_EQ(dic.Find("B")->s, "y");
}

// Three ways to end up without columns. Each one also logs the missing key when the rows are
// built, because the key is the first column.
TEST_F(ConfigLines, MissingOrUnpairedMarkers) {
    LogCapture log;
    auto none = BuildProbe("None", "A|1\r\nB|2\r\n");
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(log.errors, (std::vector<std::string>{"None键值丢失"}));
    // Data lines are cached even though there are no columns to read them with.
    EXPECT_EQ(Configs::ConfigCache().at("None").CacheBody.size(), 2u);

    log.Clear();
    auto onlyType = BuildProbe("OnlyType", "##Type##|string|int\r\nA|1\r\n");
    EXPECT_TRUE(onlyType.empty());
    EXPECT_EQ(log.errors, (std::vector<std::string>{"错误!OnlyType header= type=##Type##|string|int", "OnlyType键值丢失"}));

    log.Clear();
    // Five names against four types: the columns are refused as a whole and not paired as far as
    // they go.
    auto counts = BuildProbe("Counts", "##Header##|id|n|f|b|s\r\n##Type##|string|int|float|bool\r\nA|1|2|true|x\r\n");
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Counts字段与类型个数不匹配", "Counts键值丢失"}));
}

// Keys are not trimmed or folded: " 7" and "7" are two rows, and "K" does not find "k". The row
// with an empty key is dropped with a message, and the rows after it are still read.
TEST_F(ConfigLines, KeysAreExactAndNeverEmpty) {
    LogCapture log;
    auto dic = BuildProbe("Keys", "##Header##|id|n\r\n##Type##|string|int\r\n 7|1\r\n7|2\r\n|3\r\nk|4\r\n");
    ASSERT_EQ(dic.size(), 3u);
    EXPECT_EQ(dic.Find(" 7")->n, 1);
    EXPECT_EQ(dic.Find("7")->n, 2);
    EXPECT_EQ(dic.Find("K"), nullptr);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Keys keyValue丢失"}));
}

// The destination decides what a repeated key means. A map of single rows keeps the first, so A
// stays 1, and logs the second; a map of vectors collects both without a message.
TEST_F(ConfigLines, RepeatedKeysOneRowAndListForms) {
    const std::string text = "##Header##|id|n\r\n##Type##|string|int\r\nA|1\r\nB|2\r\nA|3\r\n";
    LogCapture log;
    auto one = BuildProbe("Twice", text);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one.Find("A")->n, 1);
    ASSERT_EQ(log.errors.size(), 1u);
    // Checks only the start of the message and the key in it, leaving the text between them open.
    EXPECT_EQ(log.errors[0].rfind("Twice 转化错误", 0), 0u);
    EXPECT_NE(log.errors[0].find("Key: A"), std::string::npos);

    log.Clear();
    ConfigMap<std::vector<ProbeItem>> list;
    // Reads the lines cached by BuildProbe() above again, so building does not use them up.
    Configs::Init<ProbeItem>(list, "Twice");
    EXPECT_TRUE(log.errors.empty());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.at(0).first, "A");
    ASSERT_EQ(list.Find("A")->size(), 2u);
    EXPECT_EQ((*list.Find("A"))[0].n, 1);
    EXPECT_EQ((*list.Find("A"))[1].n, 3);
}

// A column with no matching field is stepped over but still takes its cell, so in "A|1|9|x" the 9
// is skipped and x reaches s. B has no cell there, which is why the message comes twice for three
// rows.
TEST_F(ConfigLines, ShortRowsMissingFieldsAndExtraCells) {
    LogCapture log;
    auto dic = BuildProbe("Cells", "##Header##|id|n|zzz|s\r\n##Type##|string|int|int|string\r\nA|1|9|x\r\nB\r\nC|3|9|z|extra\r\n");
    ASSERT_EQ(dic.size(), 3u);
    EXPECT_EQ(dic.Find("A")->s, "x");
    EXPECT_EQ(dic.Find("B")->n, 0);  // fewer cells: defaults
    EXPECT_EQ(dic.Find("B")->s, "");
    EXPECT_EQ(dic.Find("C")->s, "z");
    // Once for every row that has a cell in the unknown column.
    EXPECT_EQ(log.Count("配置表Cells字段zzz丢失"), 2);
    EXPECT_EQ(log.Count("配置表Cells单元格多于字段C"), 1);
}

TEST_F(ConfigLines, SecondTextAddsRowsAndKeepsTheFirstColumns) {
    LogCapture log;
    Configs::InjectCacheData("Twice", "##Header##|id|n\r\n##Type##|string|int\r\nA|1\r\n");
    // The second header names s, but the columns of the first text stay in force, so "B|2" puts 2
    // into n.
    Configs::InjectCacheData("Twice", "##Header##|id|s\r\n##Type##|string|string\r\nB|2\r\n");
    const auto& raw = Configs::ConfigCache().at("Twice");
    EXPECT_EQ(raw.tableName, "Twice");
    EXPECT_EQ(raw.CacheBody, (std::vector<std::string_view>{"A|1", "B|2"}));
    ASSERT_EQ(raw.CacheHeaders.size(), 2u);
    EXPECT_TRUE(raw.CacheHeaders[0].isKey);
    EXPECT_FALSE(raw.CacheHeaders[1].isKey);
    EXPECT_EQ(raw.CacheHeaders[1].Property, "n");
    ConfigMap<ProbeItem> dic;
    Configs::Init<ProbeItem>(dic, "Twice");
    EXPECT_EQ(dic.Find("B")->n, 2);
    EXPECT_TRUE(log.errors.empty());
}

// The cache keeps its own copy of each text: the caller's text may be gone before the rows are
// built, and a copy of the cache entry reads the same lines after the entry itself is dropped.
TEST_F(ConfigLines, LinesOutliveTheTextTheyCameFrom) {
    LogCapture log;
    {
        std::string text = std::string(kProbeHeader) + "A|1|0.5|true|long text past any inline size|4^5|1.5|p^q\r\n";
        Configs::InjectCacheData("Kept", text);
        std::string more = std::string(kProbeHeader) + "B|2|0|false|y|||\r\n";
        Configs::InjectCacheData("Kept", more);
        // Overwriting the buffers before they go out of scope makes a cache that merely pointed
        // into them show '#' in its lines, and not depend on what freed memory happens to hold.
        std::fill(text.begin(), text.end(), '#');
        std::fill(more.begin(), more.end(), '#');
    }
    Tolmek_HotFix::ConfigStruct copy = Configs::ConfigCache().at("Kept");
    // CacheBody holds string_views, so the copy is good only if it keeps the text they point into
    // alive once the original entry is gone.
    Configs::ConfigCache().erase("Kept");
    EXPECT_EQ(copy.CacheBody, (std::vector<std::string_view>{"A|1|0.5|true|long text past any inline size|4^5|1.5|p^q",
                                                             "B|2|0|false|y|||"}));
    // Init() finds its text by table name, so the copy goes back into the cache under the old
    // name.
    Configs::ConfigCache().emplace("Kept", copy);
    ConfigMap<ProbeItem> dic;
    Configs::Init<ProbeItem>(dic, "Kept");
    EXPECT_TRUE(log.errors.empty());
    ASSERT_EQ(dic.size(), 2u);
    EXPECT_EQ(dic.at(0).first, "A");
    EXPECT_EQ(dic.Find("A")->s, "long text past any inline size");
    EXPECT_EQ(dic.Find("A")->ns, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(dic.Find("A")->ss, (std::vector<ConfigString>{"p", "q"}));
    EXPECT_EQ(dic.Find("B")->s, "y");
}

// "id||n" gives three names, the middle one empty, which keeps names and types in step. Dropping
// the empty piece would leave two names against three types.
TEST_F(ConfigLines, HeaderNamesKeepEmptyPieces) {
    Configs::InjectCacheData("Empty", "##Header##|id||n\r\n##Type##|string|int|int\r\n");
    const auto& h = Configs::ConfigCache().at("Empty").CacheHeaders;
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[1].Property, "");
    EXPECT_EQ(h[1].Type, "int");
}

}  // namespace
