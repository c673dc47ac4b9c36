// Loading every table text: completion once, in any order of arrival, and never with a table missing.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "config_test_support.h"
#include "engine/assets/addressables.h"
#include "engine/core/runtime.h"
#include "game/configs/config_manager.h"

namespace {

using configs_test::LogCapture;
using Tolmek_HotFix::ConfigManager;
using Tolmek_HotFix::Configs;

// Holds every request until the test answers it.
struct HeldLoader {
    // Each entry pairs the address asked for with its completion callback. The callback is moved
    // in and stays in the vector, so a test can answer late, out of order or more than once.
    std::vector<std::pair<std::string, ConfigManager::TextDone>> requests;
    ConfigManager::TextLoader Get() {
        // The returned function captures this, so the HeldLoader must outlive any load started
        // through it. The tests declare it before they call LoadAllConfigs.
        return [this](const std::string& address, ConfigManager::TextDone done) {
            requests.emplace_back(address, std::move(done));
        };
    }
    // The smallest usable table: a single id column and one row whose key comes from the name, so
    // "Activity" gives the key "Activity_row".
    static std::string TextOf(const std::string& name) {
        return "##Header##|id\r\n##Type##|string\r\n" + name + "_row\r\n";
    }
};

class ConfigLoading : public kitchen_test::Test {};

TEST_F(ConfigLoading, CallbackRunsOnceAfterTheLastTextWhateverTheOrder) {
    HeldLoader held;
    ConfigManager::SetTextLoader(held.Get());
    int calls = 0;
    // The cache is checked from inside the callback, so the last text has to be stored before
    // completion is reported, not after it.
    ConfigManager::LoadAllConfigs([&] {
        ++calls;
        EXPECT_EQ(Configs::ConfigCache().size(), 69u);
    });
    ASSERT_EQ(held.requests.size(), 69u);  // all at once, none waiting for another
    EXPECT_EQ(held.requests.front().first, "Activity");
    // The condition compares before it decrements, so with 69 requests the body sees 68 down to 1.
    // Request 0 stays open, which leaves 68 texts stored and no completion yet.
    for (size_t i = held.requests.size(); i-- > 1;) held.requests[i].second(HeldLoader::TextOf(held.requests[i].first));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Configs::ConfigCache().size(), 68u);
    held.requests[0].second(HeldLoader::TextOf("Activity"));
    EXPECT_EQ(calls, 1);
    held.requests[0].second(HeldLoader::TextOf("Activity"));  // a repeated answer changes nothing
    EXPECT_EQ(calls, 1);
    EXPECT_NE(Configs::Get_Activity("Activity_row"), nullptr);
    // The text has one data row and was delivered twice, so a size of 1 shows that the repeated
    // answer was not appended to the first.
    EXPECT_EQ(Configs::ConfigCache().at("Activity").CacheBody.size(), 1u);
}

TEST_F(ConfigLoading, AMissingTableIsNamedAndCompletionIsNotReported) {
    HeldLoader held;
    ConfigManager::SetTextLoader(held.Get());
    LogCapture log;
    bool completed = false;
    std::vector<std::string> missing;
    ConfigManager::LoadAllConfigs([&] { completed = true; }, [&](const std::vector<std::string>& m) { missing = m; });
    for (auto& [name, done] : held.requests) {
        // An empty optional is how a loader reports a table it could not get. The remaining 67
        // tables still get their text, so the load runs to its end with two failures.
        if (name == "Task" || name == "Merge")
            done(std::nullopt);
        else
            done(HeldLoader::TextOf(name));
    }
    EXPECT_FALSE(completed);
    // The names arrive together in one vector, and each has a log line of its own. Both lists are
    // compared whole, so an extra, repeated or reordered name fails the test.
    EXPECT_EQ(missing, (std::vector<std::string>{"Merge", "Task"}));
    EXPECT_EQ(log.errors, (std::vector<std::string>{"配置表加载失败:Merge", "配置表加载失败:Task"}));
}

TEST_F(ConfigLoading, WithoutCallbackTheTextsAreJustStored) {
    HeldLoader held;
    ConfigManager::SetTextLoader(held.Get());
    // Both callbacks are left out, so the last answer has to get by without calling either.
    ConfigManager::LoadAllConfigs();
    for (auto& [name, done] : held.requests) done(HeldLoader::TextOf(name));
    EXPECT_EQ(Configs::ConfigCache().size(), 69u);
}

TEST_F(ConfigLoading, FileLoaderReadsTheContentFolderAndDropsAByteOrderMark) {
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    const std::string dir = (std::filesystem::temp_directory_path() / ("configs_test_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    {
        // Binary mode writes the mark and the \r\n line ends unchanged. The inner block closes the
        // stream, so the text is on disk before the loader opens it.
        std::ofstream f(dir + "/Language.txt", std::ios::binary);
        f << "\xEF\xBB\xBF##Header##|id|Chinese\r\n##Type##|string|string\r\nhello|你好\r\n";
    }
    // Each variable starts with the opposite of what is expected, so a callback that never ran
    // would fail the checks below. They follow at once because the file loader answers before it
    // returns.
    std::optional<std::string> got, absent = std::string("x");
    auto loader = ConfigManager::FileTextLoader(dir);
    loader("Language", [&](std::optional<std::string> t) { got = std::move(t); });
    loader("NoSuchTable", [&](std::optional<std::string> t) { absent = std::move(t); });
    ASSERT_TRUE(got.has_value());
    // Searching backwards from position 0 can only match at the very start, so this holds only if
    // the three bytes of the mark are gone.
    EXPECT_EQ(got->rfind("##Header##", 0), 0u);
    EXPECT_FALSE(absent.has_value());
    std::filesystem::remove_all(dir);
}

TEST_F(ConfigLoading, TablesAreTextAssetsLoadedByTheirNameAndHeldForTheRun) {
    engine::Addressables::Configure(engine::ContentSettings{"", std::string(KITCHEN_SOURCE_DIR) + "/content",
                                                            std::filesystem::temp_directory_path().string()});
    engine::Runtime runtime;
    engine::Addressables::InitializeAsync();  // reads the packed catalogue that maps the names
    LogCapture log;
    int calls = 0;
    std::vector<std::string> missing;
    // No text loader is set in this test. The handler records and the load count checked below
    // show that the texts came through the asset system.
    ConfigManager::LoadAllConfigs([&] { ++calls; }, [&](const std::vector<std::string>& m) { missing = m; });
    EXPECT_EQ(calls, 0);  // texts arrive on later frames
    runtime.RunFrames(3, 0.02f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(Configs::ConfigCache().size(), 69u);
    EXPECT_NE(Configs::Get_GameItem("1001"), nullptr);
    // One record per table under its bare name, each still holding its asset.
    const auto& records = ConfigManager::Loader().Handlers();
    ASSERT_EQ(records.size(), 69u);
    EXPECT_EQ(records.front()->key, Configs::ConfigFiles().front());
    for (const auto& r : records) EXPECT_TRUE(r->obj.asset) << r->key;
    EXPECT_EQ(engine::Addressables::Instance().LoadCount("GameItem"), 1);

    // A table the asset system cannot find is a failure naming it.
    Configs::ResetForTests();
    // The prefix goes in front of the table names, so no address matches an asset. The log line
    // checked below still carries the bare name "Activity".
    ConfigManager::SetTextLoader(ConfigManager::AddressableTextLoader("Nowhere/"));
    calls = 0;
    ConfigManager::LoadAllConfigs([&] { ++calls; }, [&](const std::vector<std::string>& m) { missing = m; });
    runtime.RunFrames(3, 0.02f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(missing.size(), 69u);
    EXPECT_EQ(log.Count("配置表加载失败:Activity"), 1);
    // The asset system is shared by the whole process, so it is shut down here rather than left
    // configured for the next test.
    engine::Addressables::Shutdown();
}

}  // namespace
