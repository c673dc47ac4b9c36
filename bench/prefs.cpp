// Preferences: the cost of a whole save (one 200 KB string, set and flushed) and of many small sets.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/services/preferences.h"

namespace {

struct Folder {
    std::string path;
    Folder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kitchen-bench-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void BM_SetAndSave200KString(benchmark::State& state) {
    Folder dir;
    engine::PreferenceStore store(dir.path);
    std::string save(200 * 1024, '{');
    int64_t i = 0;
    for (auto _ : state) {
        save[static_cast<size_t>(i % 1000)] = static_cast<char>('a' + i % 26);
        ++i;
        store.SetString("_data", save);
        store.Save();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(save.size()));
}
BENCHMARK(BM_SetAndSave200KString)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TenThousandSmallSets(benchmark::State& state) {
    Folder dir;
    engine::PreferenceStore store(dir.path);
    double us = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 10000; ++i) store.SetInt("counter" + std::to_string(i % 50), i);
        us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    // Wall microseconds per set, as a plain number (a rate counter would print it as seconds).
    state.counters["per_set_us"] = us / (static_cast<double>(state.iterations()) * 10000);
}
BENCHMARK(BM_TenThousandSmallSets)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
