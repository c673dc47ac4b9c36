// Every built row holds exactly what its text says: each table is read a second, plain way here
// (split, trim, std::from_chars) and compared field by field with what the registry built.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <unordered_set>

#include "config_test_support.h"
#include "game/configs/config_rows.h"

namespace {

using configs_test::LogCapture;
using Tolmek_HotFix::ColumnKind;
using Tolmek_HotFix::ColumnKindOf;
using Tolmek_HotFix::ConfigField;
using Tolmek_HotFix::ConfigFieldTable;
using Tolmek_HotFix::ConfigMap;
using Tolmek_HotFix::Configs;
using Tolmek_HotFix::ConfigString;

// ---- The plain reading -------------------------------------------------------------------------

std::vector<std::string> Cut(const std::string& text, const std::string& sep) {
    // Empty pieces are kept, so "a||b" cut at "|" gives "a", "" and "b". Column positions depend
    // on this.
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t at = text.find(sep); at != std::string::npos; at = text.find(sep, start)) {
        out.push_back(text.substr(start, at - start));
        start = at + sep.size();
    }
    // The rest after the last separator is added even when empty, so n separators give n + 1
    // pieces and an empty text gives one empty piece.
    out.push_back(text.substr(start));
    return out;
}

std::string TrimAscii(const std::string& s) {
    const char* white = " \t\n\v\f\r";
    size_t b = s.find_first_not_of(white);
    // A text of white space alone must return here, because substr throws when its start lies past
    // the end.
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(white) - b + 1);
}

// Sign and white space handled here; std::from_chars reads the rest or the cell does not convert.
template <typename N>
bool PlainNumber(const std::string& cell, N& out) {
    std::string s = TrimAscii(cell);
    bool negative = false;
    // std::from_chars accepts a minus but no plus, so one sign of either kind is removed here and
    // applied to the result at the end.
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.erase(0, 1);
    }
    // A second sign is refused explicitly. Otherwise std::from_chars would take the minus that is
    // left of "+-5" and read a number.
    if (s.empty() || s[0] == '+' || s[0] == '-') return false;
    if constexpr (std::is_floating_point_v<N>) {
        // Group separators: only among the digits before the point.
        size_t point = s.find_first_of(".eE");
        // "1,234.5" splits into "1,234" and ".5" and is joined again as "1234.5". A comma after
        // the point stays in the tail and is refused by the character check below.
        std::string head = s.substr(0, point), tail = point == std::string::npos ? "" : s.substr(point);
        if (!head.empty() && head[0] == ',') return false;
        head.erase(std::remove(head.begin(), head.end(), ','), head.end());
        s = head + tail;
        if (s.empty() || s[0] == 'e' || s[0] == 'E' || s == "." || s.rfind(".e", 0) == 0 || s.rfind(".E", 0) == 0)
            return false;
        // This check also keeps out "inf" and "nan", which std::from_chars would otherwise read as
        // numbers.
        for (char c : s)
            if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
                return false;
        N v{};
        auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
        // The whole cell has to be used up. "1..2" stops at the second point and so does not
        // convert.
        if (r.ptr != s.data() + s.size()) return false;
        // std::from_chars reports the same error for too large and too small and leaves v unset.
        // Reading the text again as a double tells them apart: 1e39 is at least 1 and fails, while
        // 1e-50 is tiny and becomes zero.
        if (r.ec == std::errc::result_out_of_range) {
            double d = std::strtod(s.c_str(), nullptr);
            if (std::fabs(d) >= 1.0) return false;
            v = 0;
        } else if (r.ec != std::errc() || !std::isfinite(v)) {
            return false;
        }
        // The sign is applied last, also to a zero, so "-0.0" gives negative zero. The bytewise
        // comparison of floats tells that from plain zero.
        out = negative ? -v : v;
        return true;
    } else {
        // 64 bits leave room for the digits before the sign is known: 2147483648 does not fit an
        // int32_t, but its negative does.
        int64_t v = 0;
        auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
        if (negative) v = -v;
        // The range is checked after the sign is applied, so "-2147483648" passes while
        // "2147483648" and "12345678901" fail. On failure out is left as it was.
        if (v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<N>(v);
        return true;
    }
}

bool PlainBool(const std::string& cell, bool& out) {
    std::string s = TrimAscii(cell);
    // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
    // char for bytes outside ASCII.
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    // Only the two words count, in any letter case. "yes" and "t" do not convert and leave out
    // untouched.
    if (s == "true" || s == "false") {
        out = s == "true";
        return true;
    }
    return false;
}

template <typename N>
std::vector<N> PlainNumbers(const std::string& cell) {
    std::vector<N> out;
    // Without this an empty cell would be cut into one empty piece and read as an array holding a
    // single zero.
    if (cell.empty()) return out;
    for (const auto& piece : Cut(cell, "^")) {
        N v{};
        // A faulty element becomes zero but keeps its place, so "1^x^3" gives 1, 0, 3 and the
        // later elements do not shift.
        if (!PlainNumber(piece, v)) v = N{};
        out.push_back(v);
    }
    return out;
}

// Whether a text cell is a view into one of the table's kept texts (and so no copy of its own).
struct KeptTexts {
    // These are views that own nothing, so they are good only while the cached texts they were
    // taken from exist.
    std::vector<std::string_view> texts;
    bool Hold(std::string_view cell) const {
        // An empty cell has no characters to share, and its pointer need not lie inside a text.
        if (cell.empty()) return true;
        return std::any_of(texts.begin(), texts.end(), [&](std::string_view t) {
            // The cell and the text may be separate buffers, for which the built-in <= gives no
            // specified order; std::less_equal orders pointers consistently. Both ends are tested,
            // so the cell must lie wholly inside the text.
            return std::less_equal<>{}(t.data(), cell.data()) && std::less_equal<>{}(cell.data() + cell.size(), t.data() + t.size());
        });
    }
};

// One row as the text says it, field by field; a field without a usable cell keeps its default.
void ExpectRowMatches(const void* row, const ConfigFieldTable& fields, const std::vector<std::string>& names,
                      const std::vector<std::string>& types, const std::vector<std::string>& cells, const std::string& where,
                      const KeptTexts& kept) {
    // The walk goes over the fields of the row type, not the columns of the text, so a field whose
    // column is absent is also checked, against its default.
    for (const ConfigField& f : fields.fields()) {
        auto col = std::find(names.begin(), names.end(), std::string(f.name));
        size_t i = static_cast<size_t>(col - names.begin());
        std::string type = i < types.size() ? types[i] : "";
        // Cutting "mul_string" at "mul_" gives "" and "string", and the last piece is the type
        // itself.
        if (type.rfind("mul_", 0) == 0) type = Cut(type, "mul_").back();
        // A cell counts only if its column is named, the row is long enough to reach it and the
        // declared type has the same kind as the field. If one of these fails, the default is
        // expected.
        const bool has = col != names.end() && i < cells.size() && ColumnKindOf(type) == f.kind;
        const std::string cell = has ? cells[i] : "";
        // The cast only satisfies the parameter type of address; the row is read here and not
        // changed.
        const void* at = f.address(const_cast<void*>(row));
        const std::string what = where + "." + std::string(f.name) + " <" + cell + ">";
        switch (f.kind) {
            case ColumnKind::Int: {
                int32_t v = 0;
                // The result of the conversion can be ignored: on failure v is still 0, which is
                // also what a faulty cell should leave in the field.
                if (has) PlainNumber(cell, v);
                EXPECT_EQ(*static_cast<const int32_t*>(at), v) << what;
                break;
            }
            case ColumnKind::Float: {
                float v = 0;
                if (has) PlainNumber(cell, v);
                // Bit for bit: the same float, not a near one.
                float got = *static_cast<const float*>(at);
                EXPECT_EQ(std::memcmp(&got, &v, sizeof v), 0) << what << " got " << got << " want " << v;
                break;
            }
            case ColumnKind::Bool: {
                bool v = false;
                if (has) PlainBool(cell, v);
                EXPECT_EQ(*static_cast<const bool*>(at), v) << what;
                break;
            }
            case ColumnKind::String: {
                const ConfigString& got = *static_cast<const ConfigString*>(at);
                EXPECT_EQ(std::string_view(got), cell) << what;
                // Equal characters are not enough. The built string must also point into a kept
                // text, which would fail for a separate copy.
                EXPECT_TRUE(!has || kept.Hold(got)) << what;
                break;
            }
            case ColumnKind::IntArray:
                EXPECT_EQ(*static_cast<const std::vector<int32_t>*>(at), PlainNumbers<int32_t>(cell)) << what;
                break;
            case ColumnKind::FloatArray: {
                const auto& got = *static_cast<const std::vector<float>*>(at);
                auto want = PlainNumbers<float>(cell);
                // A difference in size leaves the function here, before memcmp could read past the
                // end of the shorter array.
                ASSERT_EQ(got.size(), want.size()) << what;
                // Bytewise, so that a NaN cell reads the same both ways; empty arrays have no bytes to compare.
                if (!want.empty()) {
                    EXPECT_EQ(std::memcmp(got.data(), want.data(), want.size() * sizeof(float)), 0) << what;
                }
                break;
            }
            case ColumnKind::StringArray: {
                const auto& got = *static_cast<const std::vector<ConfigString>*>(at);
                // An empty cell means no elements, while "^" means two empty ones.
                EXPECT_EQ(std::vector<std::string>(got.begin(), got.end()),
                          cell.empty() ? std::vector<std::string>{} : Cut(cell, "^"))
                    << what;
                EXPECT_TRUE(std::all_of(got.begin(), got.end(), [&](std::string_view e) { return kept.Hold(e); })) << what;
                break;
            }
            case ColumnKind::Unsupported:
                break;
        }
    }
}

bool PlainBlank(const std::string& line) {
    // The sample and probe texts use ASCII white space only.
    return TrimAscii(line).empty() && line.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

// The rows a table view should hold, in its order: keys by first appearance, and per key its first
// line (one-row tables) or all its lines in file order.
struct PlainTable {
    // Names and types belong together by position, and so do the cells of each row below.
    std::vector<std::string> names, types;
    std::vector<std::pair<std::string, std::vector<std::string>>> rows;
};

PlainTable ReadPlain(const std::string& text, bool list) {
    PlainTable t;
    std::vector<std::string> keys;
    // The map groups the lines by key but has no order of its own, so keys records the order in
    // which the keys first appear.
    std::unordered_map<std::string, std::vector<std::vector<std::string>>> byKey;
    for (const auto& line : Cut(text, "\r\n")) {
        if (PlainBlank(line)) continue;
        if (line.rfind("##Header##", 0) == 0) {
            // Only the first header line counts. The length skipped includes the "|" after the
            // marker, so the first name lands at index 0.
            if (t.names.empty()) t.names = Cut(line.substr(std::strlen("##Header##|")), "|");
            continue;
        }
        if (line.rfind("##Type##", 0) == 0) {
            if (t.types.empty()) t.types = Cut(line.substr(std::strlen("##Type##|")), "|");
            continue;
        }
        auto cells = Cut(line, "|");
        const std::string& key = cells[0];
        // A line with an empty first cell has no key to be found under and gives no row.
        if (key.empty()) continue;
        auto& lines = byKey[key];
        // The key refers into cells, so it has to be copied before the next line moves the cells
        // away.
        if (lines.empty()) keys.push_back(key);
        // A list table keeps each line of a key. Other tables keep the first, so the second "a"
        // line in the probe text is dropped.
        if (list || lines.empty()) lines.push_back(std::move(cells));
    }
    // Lines of one key come out together: a list file with S1, S2, S1 gives S1, S1, S2.
    for (const auto& k : keys)
        for (auto& cells : byKey[k]) t.rows.emplace_back(k, std::move(cells));
    return t;
}

// ---- The built rows, in view order --------------------------------------------------------------

using BuiltRows = std::vector<std::pair<std::string, const void*>>;

// The addresses point into the view itself, so the view has to stay alive and unchanged while the
// result is used.
template <typename T>
BuiltRows Rows(const ConfigMap<T>& view) {
    BuiltRows out;
    for (const auto& [key, row] : view) out.emplace_back(key, &row);
    return out;
}
// For list tables this more specialised overload is chosen. It repeats the key for each row of its
// list, which matches the flat order that ReadPlain gives.
template <typename T>
BuiltRows Rows(const ConfigMap<std::vector<T>>& view) {
    BuiltRows out;
    for (const auto& [key, rows] : view)
        for (const auto& row : rows) out.emplace_back(key, &row);
    return out;
}

struct TableCase {
    const char* name;
    // A function instead of a ready result, so that a view is built when its test asks for it and
    // not when the array is set up.
    BuiltRows (*rows)();
};

const TableCase kTables[] = {
#define KITCHEN_TEST_TABLE(N, F, B) {#N, [] { return Rows(Configs::instance().N()); }},
    KITCHEN_CONFIG_TABLES(KITCHEN_TEST_TABLE)
#undef KITCHEN_TEST_TABLE
};

std::string ReadSample(const std::string& name) {
    std::ifstream in(std::string(KITCHEN_SOURCE_DIR) + "/content/Configs/" + name + ".txt", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::string text = std::move(s).str();
    // The text goes straight into the cache without passing through the file loader, so the byte
    // order mark has to be removed here.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text;
}

void ExpectViewMatches(const std::string& name, const std::string& text, const BuiltRows& built,
                       const ConfigFieldTable& fields, bool list) {
    PlainTable plain = ReadPlain(text, list);
    KeptTexts kept;
    // The table's text must already be in the cache, as at() throws for an unknown name. The views
    // then refer to the cached text and not to the copy passed in.
    for (const auto& t : Configs::ConfigCache().at(name).texts) kept.texts.emplace_back(*t);
    ASSERT_EQ(built.size(), plain.rows.size()) << name;
    for (size_t r = 0; r < built.size(); ++r) {
        // This checks the order as well as the key. It stops at the first mismatch, since after a
        // shift the following rows would be compared with the wrong text.
        ASSERT_EQ(built[r].first, plain.rows[r].first) << name << " row " << r;
        ExpectRowMatches(built[r].second, fields, plain.names, plain.types, plain.rows[r].second,
                         name + "[" + built[r].first + "]", kept);
    }
}

class TableValues : public kitchen_test::TestWithParam<TableCase> {};

TEST_P(TableValues, EverySampleRowHoldsWhatItsTextSays) {
    const TableCase& c = GetParam();
    const std::string text = ReadSample(c.name);
    ASSERT_FALSE(text.empty()) << c.name;
    LogCapture log;
    // The text has to be stored before rows() is called, because a view is built from what the
    // cache holds at its first use.
    Configs::InjectCacheData(c.name, text);
    const BuiltRows built = c.rows();
    EXPECT_FALSE(built.empty()) << c.name;
    ExpectViewMatches(c.name, text, built, *Configs::FieldsOf(c.name), Configs::IsListTable(c.name));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

INSTANTIATE_TEST_SUITE_P(AllTables, TableValues, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST(TableValuesCases, EveryTableIsCovered) {
    std::unordered_set<std::string> names;
    for (const auto& c : kTables) names.insert(c.name);
    // The set drops repeated names, so a table listed twice cannot make up for one that is absent.
    EXPECT_EQ(names.size(), Configs::ConfigFiles().size());
}

// Cells at the edges of the format, read both ways: white space, signs, group separators, range
// limits, faulty cells and elements, short and long rows, repeated keys, long texts.
class OddCells : public kitchen_test::Test {};

TEST_F(OddCells, ReadTheSameBothWays) {
    const std::string longText(40, 'x');
    // The row "d" has four cells only, so its last four fields must keep their defaults. The blank
    // lines, the second "a" line and the line without a key must give no row.
    const std::string text = std::string(configs_test::kProbeHeader) +
                             "a| 12 |1.5|true|short|1^2^3|0.1^0.25|p^q\r\n"
                             "b|+7|-0.0|FALSE|" + longText + "|-2147483648^2147483647|1,234.5^1e-50^3.4e38|" + longText +
                             "^^" + longText + "\r\n"
                             "c|2147483648|1e39|yes|x|1^x^3|1.^.5^-.25e2|^\r\n"
                             "\r\n"
                             "   \r\n"
                             "d|-|+|  true  \r\n"
                             "a|99|9|false|second a|9|9|9\r\n"
                             "e|0012|000.125|true|s|  4 ^ 5 |1e-3^16777217^0.3|only\r\n"
                             "f|1 2|1..2|t|tail|12345678901|1,|\r\n"
                             "|5|5|true|no key\r\n";
    LogCapture log;
    auto dic = configs_test::BuildProbe("Probe", text);
    // The collected addresses point into dic, which lives to the end of the test. The false says
    // that the probe is a one-row table.
    ExpectViewMatches("Probe", text, Rows(dic), configs_test::ProbeItem::Fields(), false);
    // Eight lines carry data. Without the repeated "a" and the line with no key, the keys a to f
    // remain.
    EXPECT_EQ(dic.size(), 6u);
    // Faulty cells are logged, never silently read.
    EXPECT_TRUE(log.Contains("类型转换失败2147483648"));
    // For an array the message shows the whole cell, not only the element that failed.
    EXPECT_TRUE(log.Contains("类型转换失败1^x^3"));
    EXPECT_TRUE(log.Contains("类型转换失败1e39"));
}

}  // namespace
