#pragma once
// The raw text of one table: its row lines and its columns, before any row is built.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tolmek_HotFix {

// One column of a table.
struct ConfigHeader {
    bool isKey = false;
    std::string Property;
    std::string Type;

    // The type with every "mul_" removed when it begins with "mul_"; otherwise unchanged.
    std::string CorrectType() const;
};

struct ConfigStruct {
    std::string tableName;
    // The row lines, each a view into one of `texts` (copies of the struct share them).
    std::vector<std::string_view> CacheBody;
    std::vector<ConfigHeader> CacheHeaders;
    // Every text read, kept whole: one allocation per table rather than one per line.
    std::vector<std::shared_ptr<const std::string>> texts;

    // Reads one table text. Rows are appended every time; the columns are fixed by the first text
    // that carries both marker lines with equal counts.
    void Inject(std::string_view data);
    // The same, keeping `data` itself rather than a copy.
    void InjectOwned(std::string data);
};

}  // namespace Tolmek_HotFix
