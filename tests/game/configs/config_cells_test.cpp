// How every column type converts its cells, and what a bad cell logs.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <cmath>
#include <limits>

#include "config_test_support.h"

// Names ProbeItem with its namespace because it stands at file scope, outside the unnamed
// namespace below. The line tests build ProbeItem rows too, without repeating this.
KITCHEN_CONFIG_FIELDS(configs_test::ProbeItem, CONFIGS_TEST_COLUMNS_Probe)

namespace {

using configs_test::BuildProbe;
using configs_test::kProbeHeader;
using configs_test::LogCapture;
using Tolmek_HotFix::Configs;
using Tolmek_HotFix::ConfigString;

// Feeds one cell at a time through the normal text path. Each Row() call uses a new table name,
// since a second text under a known name adds its rows to the first and the key "k" would then
// repeat.
class ConfigCells : public kitchen_test::Test {
protected:
    // One row "k" with `cell` in the column at `index` (1..7); returns the built row.
    configs_test::ProbeItem Row(int index, const std::string& cell) {
        // The other columns get fillers that convert silently: 0 for n and f, false for b, empty
        // for the rest. Row(2, "2.5") writes "k|0|2.5|false||||". Empty fillers in n, f or b would
        // log failures of their own and upset the counts.
        std::string line = "k";
        for (int i = 1; i <= 7; ++i) line += "|" + (i == index ? cell : std::string(i == 1 || i == 2 ? "0" : i == 3 ? "false" : ""));
        auto dic = BuildProbe("Probe" + std::to_string(++counter_), kProbeHeader + line + "\r\n");
        EXPECT_EQ(dic.size(), 1u);
        // If the build did not give exactly one row, the EXPECT has already failed and a default
        // row is returned, so front() is not called on an empty map.
        return dic.size() == 1 ? dic.front().second : configs_test::ProbeItem{};
    }
    // The message expected for the table that Row() built last, so call it after Row(). It quotes
    // the whole cell unchanged, surrounding blanks included.
    std::string Failed(const char* column, const std::string& cell) const {
        return "配置表Probe" + std::to_string(counter_) + "字段" + column + "类型转换失败" + cell;
    }
    int counter_ = 0;
};

// Spaces, tabs and CR around a number are dropped, but the ideographic space is not. One past
// either end of the int32 range fails and leaves 0; it neither wraps nor clamps.
TEST_F(ConfigCells, IntCells) {
    struct Case {
        std::string cell;
        int32_t value;
        bool converts;
    } cases[] = {
        {"12", 12, true},          {" 12 ", 12, true},       {"\t-7\r", -7, true},
        {"+5", 5, true},           {"007", 7, true},         {"-2147483648", INT32_MIN, true},
        {"2147483647", INT32_MAX, true}, {"2147483648", 0, false}, {"-2147483649", 0, false},
        {"1.5", 0, false},         {"", 0, false},           {"1,000", 0, false},
        {"- 5", 0, false},         {"5x", 0, false},         {"+", 0, false},
        {"1 2", 0, false},         {"\xe3\x80\x80" "1", 0, false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto row = Row(1, c.cell);
        EXPECT_EQ(row.n, c.value) << "cell [" << c.cell << "]";
        EXPECT_EQ(log.Count(Failed("n", c.cell)), c.converts ? 0 : 1) << "cell [" << c.cell << "]";
        // Also shows that the fillers stayed silent and that a failure is logged once.
        EXPECT_EQ(log.errors.size(), c.converts ? 0u : 1u) << "cell [" << c.cell << "]";
    }
}

// Commas are skipped once a digit has come and before the decimal point, so "1,2,3" is 123 while
// ",5" and "1.5,0" fail. Too small a value such as 1e-50 converts to 0, but 1e39 is too large and
// fails. A 0 alone therefore does not tell failure from success; the log does.
TEST_F(ConfigCells, FloatCells) {
    struct Case {
        std::string cell;
        float value;
        bool converts;
    } cases[] = {
        {"2.5", 2.5f, true},       {"1,000.5", 1000.5f, true}, {"1,2,3", 123.0f, true},
        {".5", 0.5f, true},        {"5.", 5.0f, true},         {" -1.5E-1 ", -0.15f, true},
        {"1e3", 1000.0f, true},    {"+3", 3.0f, true},         {"1e-50", 0.0f, true},
        {"0.1", 0.1f, true},       {"3.4028235e38", std::numeric_limits<float>::max(), true},
        {".", 0, false},           {"", 0, false},             {",5", 0, false},
        {"1.5,0", 0, false},       {"1.2.3", 0, false},        {"1e", 0, false},
        {"1e+", 0, false},         {"nan", 0, false},          {"Infinity", 0, false},
        {"1e39", 0, false},        {"0x10", 0, false},         {"1 000", 0, false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto row = Row(2, c.cell);
        EXPECT_EQ(row.f, c.value) << "cell [" << c.cell << "]";
        EXPECT_EQ(log.Count(Failed("f", c.cell)), c.converts ? 0 : 1) << "cell [" << c.cell << "]";
    }
}

// Letter case and outer spaces do not matter, but only the two words convert: "1" and an empty
// cell are failures that leave false.
TEST_F(ConfigCells, BoolCells) {
    struct Case {
        std::string cell;
        bool value;
        bool converts;
    } cases[] = {
        {"true", true, true}, {"TRUE", true, true},   {" False ", false, true}, {"tRuE", true, true},
        {"1", false, false},  {"yes", false, false},  {"", false, false},       {"true!", false, false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto row = Row(3, c.cell);
        EXPECT_EQ(row.b, c.value) << "cell [" << c.cell << "]";
        EXPECT_EQ(log.Count(Failed("b", c.cell)), c.converts ? 0 : 1) << "cell [" << c.cell << "]";
    }
}

// No trimming takes place, and '^' is ordinary text here because the column is not an array.
TEST_F(ConfigCells, StringCellsAreKeptAsWritten) {
    for (std::string cell : {"", "  a b ", "中文 文本", "x\ry", "a\nb", "x^y"}) {
        LogCapture log;
        EXPECT_EQ(Row(4, cell).s, cell);
        EXPECT_TRUE(log.errors.empty());
    }
}

TEST_F(ConfigCells, ArrayCells) {
    {
        LogCapture log;
        // A piece that fails keeps its place as 0, so the later positions do not shift. The
        // message names the whole cell, not the piece.
        EXPECT_EQ(Row(5, "1^2^x").ns, (std::vector<int32_t>{1, 2, 0}));
        EXPECT_EQ(log.Count(Failed("ns", "1^2^x")), 1);
        EXPECT_EQ(log.errors.size(), 1u);
    }
    {
        LogCapture log;
        EXPECT_EQ(Row(5, "3^").ns, (std::vector<int32_t>{3, 0}));
        EXPECT_EQ(log.Count(Failed("ns", "3^")), 1);
    }
    {
        LogCapture log;
        // An empty cell is an array with no elements and logs nothing, unlike an empty int cell. A
        // trailing '^' in "3^" does make a second, empty piece, and that one fails.
        EXPECT_TRUE(Row(5, "").ns.empty());
        EXPECT_EQ(Row(5, " 4 ^-5").ns, (std::vector<int32_t>{4, -5}));
        EXPECT_TRUE(Row(6, "").fs.empty());
        EXPECT_EQ(Row(6, "1.5^2^1,000").fs, (std::vector<float>{1.5f, 2.0f, 1000.0f}));
        EXPECT_TRUE(Row(7, "").ss.empty());
        EXPECT_EQ(Row(7, "a^^b").ss, (std::vector<ConfigString>{"a", "", "b"}));
        // String pieces keep their blanks, whereas number pieces are trimmed as in " 4 ^-5".
        EXPECT_EQ(Row(7, " a ^b ").ss, (std::vector<ConfigString>{" a ", "b "}));
        EXPECT_EQ(Row(7, "^").ss, (std::vector<ConfigString>{"", ""}));
        EXPECT_TRUE(log.errors.empty());
    }
    {
        LogCapture log;  // every piece that fails is reported
        EXPECT_EQ(Row(6, "^x").fs, (std::vector<float>{0, 0}));
        EXPECT_EQ(log.Count(Failed("fs", "^x")), 2);
    }
}

TEST_F(ConfigCells, TypePrefixAndUnsupportedTypes) {
    EXPECT_EQ((Tolmek_HotFix::ConfigHeader{false, "a", "mul_int"}.CorrectType()), "int");
    EXPECT_EQ((Tolmek_HotFix::ConfigHeader{false, "a", "mul_mul_string[]"}.CorrectType()), "string[]");
    EXPECT_EQ((Tolmek_HotFix::ConfigHeader{false, "a", "int_mul_"}.CorrectType()), "int_mul_");
    // With a leading "mul_" the later one goes too, leaving "int_"; the line above shows that
    // without a leading one nothing is removed.
    EXPECT_EQ((Tolmek_HotFix::ConfigHeader{false, "a", "mul_int_mul_"}.CorrectType()), "int_");

    LogCapture log;
    auto dic = BuildProbe("Typed",
                          "##Header##|id|n|f|b\r\n##Type##|string|mul_int|long|Bool\r\nk1|12|3|true\r\nk2|13|4|false\r\n");
    ASSERT_EQ(dic.size(), 2u);
    EXPECT_EQ(dic.Find("k1")->n, 12);
    EXPECT_EQ(dic.Find("k1")->f, 0.0f);
    EXPECT_FALSE(dic.Find("k1")->b);
    // Logged per row and not per column, hence 2 for two rows. Type names are case-sensitive, so
    // "Bool" is unsupported although the cell "TRUE" would convert.
    EXPECT_EQ(log.Count("配置表Typed字段f类型不支持long"), 2);
    EXPECT_EQ(log.Count("配置表Typed字段b类型不支持Bool"), 2);
}

// "abc" is a valid string and "5" a valid int, so the cells are not at fault: each column's type
// differs from its field's. The row is still built, with one message per column.
TEST_F(ConfigCells, ColumnTypeThatDisagreesWithTheFieldLeavesTheDefault) {
    LogCapture log;
    auto dic = BuildProbe("Mixed", "##Header##|id|n|s\r\n##Type##|string|string|int\r\nk|abc|5\r\n");
    ASSERT_EQ(dic.size(), 1u);
    EXPECT_EQ(dic.front().second.n, 0);
    EXPECT_EQ(dic.front().second.s, "");
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_TRUE(log.Contains("配置表Mixed字段n类型不匹配"));
}

}  // namespace
