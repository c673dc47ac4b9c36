// Table reading and lookups: throughput of the sample tables and of a 10 MB table, each next to a
// plain baseline of the same bytes (read, cut into lines and cells, nothing built), the
// first-lookup build of the largest sample tables, and a keyed lookup. The tables of the last
// iteration are freed outside the timed part.
//
// Compare the pairs with --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "game/configs/config_build.h"
#include "game/configs/configs.h"

namespace {

using Tolmek_HotFix::ConfigMap;
using Tolmek_HotFix::Configs;

std::string ReadTable(const std::string& name) {
    std::ifstream in(std::string(KITCHEN_SOURCE_DIR) + "/content/Configs/" + name + ".txt", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return std::move(s).str();
}

const std::vector<std::pair<std::string, std::string>>& SampleTexts() {
    static const auto texts = [] {
        std::vector<std::pair<std::string, std::string>> v;
        for (const auto& name : Configs::ConfigFiles()) v.emplace_back(name, ReadTable(name));
        return v;
    }();
    return texts;
}

// A recipe-shaped table of about 10 MB.
const std::string& SyntheticTable() {
    static const std::string text = [] {
        std::string t = ReadTable("Recipe");
        std::string rows;
        size_t body = t.find("\r\n", t.find("##Type##")) + 2;
        std::string header = t.substr(0, body);
        std::string sample = t.substr(body);
        for (int i = 0; rows.size() < 10u * 1024 * 1024; ++i) {
            size_t start = 0;
            for (size_t end = sample.find("\r\n"); end != std::string::npos; start = end + 2, end = sample.find("\r\n", start)) {
                rows += 'X';
                rows += std::to_string(i);
                rows += '_';
                rows.append(sample, start, end - start);
                rows += "\r\n";
            }
        }
        return header + rows;
    }();
    return text;
}

// The plain baseline: every line cut at CR LF and every line cut into its cells at "|".
size_t SplitLinesAndCells(std::string_view text, std::vector<std::string_view>& cells) {
    size_t count = 0;
    size_t start = 0;
    for (;;) {
        size_t end = text.find("\r\n", start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        cells.clear();
        size_t from = 0;
        for (size_t bar = line.find('|'); bar != std::string_view::npos; bar = line.find('|', from)) {
            cells.push_back(line.substr(from, bar - from));
            from = bar + 1;
        }
        cells.push_back(line.substr(from));
        count += cells.size();
        if (end == std::string_view::npos) return count;
        start = end + 2;
    }
}

std::string ReadFile(const std::string& path) {
    std::string bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    bytes.resize(static_cast<size_t>(std::filesystem::file_size(path)));
    size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    bytes.resize(got);
    return bytes;
}

// The 10 MB table as a file (in the page cache after the first read).
const std::string& SyntheticFile() {
    static const std::string path = [] {
        std::string p = (std::filesystem::temp_directory_path() / "kitchen-bench-table-10mb.txt").string();
        std::ofstream(p, std::ios::binary) << SyntheticTable();
        return p;
    }();
    return path;
}

size_t SampleBytes() {
    size_t bytes = 0;
    for (const auto& [name, text] : SampleTexts()) bytes += text.size();
    return bytes;
}

void BM_SampleTablesPlainSplit(benchmark::State& state) {
    std::vector<std::string_view> cells;
    for (auto _ : state) {
        size_t n = 0;
        for (const auto& [name, text] : SampleTexts()) n += SplitLinesAndCells(text, cells);
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<int64_t>(SampleBytes() * state.iterations()));
}
BENCHMARK(BM_SampleTablesPlainSplit);

// The raw cache only: lines cut and kept, headers read; no cells, no rows.
void BM_SampleTablesCutLines(benchmark::State& state) {
    engine::Debug::SetStderr(false);
    for (auto _ : state) {
        state.PauseTiming();
        Configs::ResetForTests();
        state.ResumeTiming();
        for (const auto& [name, text] : SampleTexts()) Configs::InjectCacheData(name, text);
        benchmark::DoNotOptimize(Configs::ConfigCache().size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(SampleBytes() * state.iterations()));
}
BENCHMARK(BM_SampleTablesCutLines);

// Every sample table from its text to its typed rows.
void BM_InjectAndBuildSampleTables(benchmark::State& state) {
    engine::Debug::SetStderr(false);
    for (auto _ : state) {
        state.PauseTiming();
        Configs::ResetForTests();
        state.ResumeTiming();
        for (const auto& [name, text] : SampleTexts()) Configs::InjectCacheData(name, text);
        Configs::Init();
    }
    state.SetBytesProcessed(static_cast<int64_t>(SampleBytes() * state.iterations()));
}
BENCHMARK(BM_InjectAndBuildSampleTables);

void BM_Table10MBPlainReadAndSplit(benchmark::State& state) {
    const std::string& path = SyntheticFile();
    std::vector<std::string_view> cells;
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = ReadFile(path);
        bytes = text.size();
        benchmark::DoNotOptimize(SplitLinesAndCells(text, cells));
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes * state.iterations()));
}
BENCHMARK(BM_Table10MBPlainReadAndSplit)->Unit(benchmark::kMillisecond);

// The same file read, cut and built into its typed rows.
void BM_Table10MBReadAndBuild(benchmark::State& state) {
    engine::Debug::SetStderr(false);
    const std::string& path = SyntheticFile();
    size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Configs::ResetForTests();
        auto dic = std::make_unique<ConfigMap<Configs::RecipeItem>>();
        state.ResumeTiming();
        std::string text = ReadFile(path);
        bytes = text.size();
        Configs::InjectOwnedCacheData("Recipe", std::move(text));  // as the table loader hands it over
        Configs::Init<Configs::RecipeItem>(*dic, "Recipe");
        benchmark::DoNotOptimize(dic->size());
        state.PauseTiming();  // freeing the rows and the text is not part of reading them
        dic.reset();
        Configs::ResetForTests();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes * state.iterations()));
}
BENCHMARK(BM_Table10MBReadAndBuild)->Unit(benchmark::kMillisecond);

void BM_InjectSynthetic10MB(benchmark::State& state) {
    engine::Debug::SetStderr(false);
    const std::string& text = SyntheticTable();
    for (auto _ : state) {
        state.PauseTiming();
        Configs::ResetForTests();
        state.ResumeTiming();
        Configs::InjectCacheData("Recipe", text);
        benchmark::DoNotOptimize(Configs::ConfigCache().at("Recipe").CacheBody.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(text.size() * state.iterations()));
}
BENCHMARK(BM_InjectSynthetic10MB)->Unit(benchmark::kMillisecond);

void BM_BuildSynthetic10MB(benchmark::State& state) {
    engine::Debug::SetStderr(false);
    const std::string& text = SyntheticTable();
    Configs::ResetForTests();
    Configs::InjectCacheData("Recipe", text);
    for (auto _ : state) {
        auto dic = std::make_unique<ConfigMap<Configs::RecipeItem>>();
        Configs::Init<Configs::RecipeItem>(*dic, "Recipe");
        benchmark::DoNotOptimize(dic->size());
        state.PauseTiming();  // freeing the rows is not part of building them
        dic.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(text.size() * state.iterations()));
}
BENCHMARK(BM_BuildSynthetic10MB)->Unit(benchmark::kMillisecond);

// The largest sample tables, built by their first lookup.
template <typename Lookup>
void FirstLookup(benchmark::State& state, const char* table, Lookup lookup) {
    engine::Debug::SetStderr(false);
    std::string text = ReadTable(table);
    for (auto _ : state) {
        state.PauseTiming();
        Configs::ResetForTests();
        Configs::InjectCacheData(table, text);
        state.ResumeTiming();
        benchmark::DoNotOptimize(lookup());
    }
}
void BM_FirstLookupLanguage(benchmark::State& state) {
    FirstLookup(state, "Language", [] { return Configs::TranslateLanguage("item_1001"); });
}
BENCHMARK(BM_FirstLookupLanguage)->Unit(benchmark::kMicrosecond);
void BM_FirstLookupEmployeeSkill(benchmark::State& state) {
    FirstLookup(state, "EmployeeSkill", [] { return Configs::Get_EmployeeSkill("YG101_score"); });
}
BENCHMARK(BM_FirstLookupEmployeeSkill)->Unit(benchmark::kMicrosecond);

void BM_KeyedLookup(benchmark::State& state) {
    engine::Debug::SetStderr(false);
    Configs::ResetForTests();
    for (const auto& [name, text] : SampleTexts()) Configs::InjectCacheData(name, text);
    const std::vector<std::string> keys{"1001", "1002", "18013", "MA10301", "2801", "DM1002", "20001", "5001"};
    for (const auto& k : keys) Configs::Get_GameItem(k);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Configs::Get_GameItem(keys[i]));
        i = (i + 1) & 7;
    }
}
BENCHMARK(BM_KeyedLookup);

}  // namespace
