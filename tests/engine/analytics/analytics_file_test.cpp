// The analytics event file and the kept events stay bounded however long the game runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "../services/temp_dir.h"
#include "engine/analytics/analytics.h"
#include "support/test_base.h"

namespace {

class AnalyticsFile : public kitchen_test::Test {
protected:
    // Analytics is used through static calls, so each test initialises it again.
    void SetUp() override { engine::Analytics::Init("test", ""); }
    // A missing file counts as 0 bytes. The error_code overload reports the problem without
    // throwing.
    static uint64_t Size(const std::string& path) {
        std::error_code ec;
        auto n = std::filesystem::file_size(path, ec);
        return ec ? 0 : n;
    }
    // The parse throws on a torn or partial line, so merely reading a file here checks that each
    // of its lines is whole JSON.
    static std::vector<nlohmann::json> Lines(const std::string& path) {
        std::vector<nlohmann::json> out;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    kitchen_test::TempDir dir;
};

TEST_F(AnalyticsFile, TheFileIsRotatedAtItsCapAndTheTwoFilesHoldTheNewestWholeLines) {
    const std::string file = dir / "analytics.jsonl";
    // Each event carries 40 bytes of padding, so 400 events come to more than 16000 bytes, several
    // times the cap. The file has to rotate more than once, and the oldest events are lost.
    constexpr uint64_t cap = 4096;
    engine::Analytics::SetEventFile(file, cap);
    for (int i = 0; i < 400; ++i) engine::Analytics::Track("event", {{"n", i}, {"pad", std::string(40, 'x')}});
    EXPECT_LE(Size(file), cap);
    EXPECT_LE(Size(file + ".1"), cap);
    EXPECT_GT(Size(file + ".1"), cap / 2) << "the old file was full when it was rotated";
    // Every line is whole, the newest is last, and the rotated file ends where the live one starts.
    auto old = Lines(file + ".1");
    auto live = Lines(file);
    ASSERT_FALSE(old.empty());
    ASSERT_FALSE(live.empty());
    EXPECT_EQ(live.back()["properties"]["n"], 399);
    // Consecutive numbers on both sides of the seam show that rotation neither drops nor repeats
    // an event.
    EXPECT_EQ(old.back()["properties"]["n"].get<int>() + 1, live.front()["properties"]["n"].get<int>());

    // A new run on the same file counts what is already there.
    engine::Analytics::SetEventFile(file, cap);
    // The live file only shrinks when it is rotated, so the loop runs until the size falls below
    // the last one seen. The padding alone of 200 events is 8000 bytes, well over the cap, so
    // reaching that limit means no rotation came.
    uint64_t before = Size(file);
    int n = 0;
    while (Size(file) >= before) {
        before = Size(file);
        engine::Analytics::Track("again", {{"pad", std::string(40, 'y')}});
        ASSERT_LT(++n, 200);
    }
    // Had the second SetEventFile counted from zero, the bytes already in the file would have
    // pushed the rotated file past the cap.
    EXPECT_LE(Size(file + ".1"), cap);
}

TEST_F(AnalyticsFile, TheKeptEventsAreBoundedAndTheNewestStay) {
    // The numbers run from 0 to twice the limit plus 4, so the list must be trimmed on the way.
    for (size_t i = 0; i < engine::Analytics::kMaxKeptEvents * 2 + 5; ++i) engine::Analytics::Track("e", {{"i", i}});
    const auto& kept = engine::Analytics::Events();
    EXPECT_LE(kept.size(), engine::Analytics::kMaxKeptEvents);
    // Trimming may drop a batch at a time, but must leave at least half of the limit.
    EXPECT_GE(kept.size(), engine::Analytics::kMaxKeptEvents / 2);
    EXPECT_EQ(kept.back().properties["i"], engine::Analytics::kMaxKeptEvents * 2 + 4);
}

}  // namespace
