// The remote-resource update on its own: attempts, pauses, silent mode and content already cached.
#include "game/entry/entry_test_support.h"

using namespace Tolmek_HotFix;
using entry_test::EntryTest;

namespace {

// Size and hash are both computed from the given bytes, so the catalogue always describes exactly
// the content passed in. Only the version changes when two catalogues are built over the same
// bytes.
std::string CatalogWithOneFile(const std::string& version, const std::string& bytes) {
    return nlohmann::json{
        {"id", "main"},
        {"version", version},
        {"files", {{"art/a.bin", {{"size", bytes.size()}, {"sha256", engine::Sha256Hex(bytes)}}}}},
        {"entries", {{{"address", "art_a"}, {"kind", "bytes"}, {"file", "art/a.bin"}}}}}
        .dump();
}

}  // namespace

TEST_F(EntryTest, ASecondAttemptThatWorksReportsOnceWithOneAttemptLeft) {
    StartRuntime();
    AddFault("catalog", kitchen_server::FaultType::HttpStatus, 1);
    std::vector<std::pair<bool, double>> results;
    std::vector<double> failedAt;
    RemoteResourcesManager::CheckUpdate([&](bool ok) { results.push_back({ok, runtime->time()}); }, false);
    onFrame = [&] {
        // The logged count is compared with the times already noted, so a failure line is timed
        // once: with one line, 1 > 0 stores the time, and on later frames 1 > 1 does not.
        if (Logged("CheckForCatalogUpdates Failed") > failedAt.size()) failedAt.push_back(runtime->time());
    };
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 10));
    // The condition is never true, so this plays three more seconds in which a second, unwanted
    // report would show up.
    RunUntil([] { return false; }, 3);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].first);
    ASSERT_EQ(failedAt.size(), 1u);
    // The pause is 1 s; the second attempt's own steps take a frame each.
    double gap = results[0].second - failedAt[0];
    // The gap runs from the frame that saw the failure to the callback, so it may fall slightly
    // short of the full second: 0.949 s still passes.
    EXPECT_GE(gap, 1.0 - 0.051);
    EXPECT_LE(gap, 1.3);
    EXPECT_EQ(RemoteResourcesManager::retryTimes, 1);
    EXPECT_TRUE(RemoteResourcesManager::allAssetLoaded);
    EXPECT_FALSE(RemoteResourcesManager::initHandle);  // handles go back after every attempt
}

TEST_F(EntryTest, SilentUpdatesRetryWithoutCountingAndCachedContentIsNotFetchedAgain) {
    StartRuntime();
    const std::string bytes(4096, 'z');
    WriteRemoteCatalog(CatalogWithOneFile("2", bytes), "art/a.bin", bytes);
    // Four failures exceed the 3 that retryTimes still holds at the end, so a silent update that
    // counted its attempts could not leave that value.
    AddFault("catalog", kitchen_server::FaultType::HttpStatus, 4);
    std::vector<bool> results;
    RemoteResourcesManager::CheckUpdate([&](bool ok) { results.push_back(ok); }, true);
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 20));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Logged("下载更新失败"), 4u);
    EXPECT_EQ(RemoteResourcesManager::retryTimes, 3);
    EXPECT_TRUE(log->Contains("size=== 4096"));

    // A new catalogue version over the same, already cached file: nothing left to download.
    WriteRemoteCatalog(CatalogWithOneFile("3", bytes));
    // Without clearing, the first update's result would end the next wait at once.
    results.clear();
    // The log still holds the first update's line, so the check is that this count does not grow,
    // not that it is zero.
    size_t downloadsBefore = Logged("size=== 4096");
    RemoteResourcesManager::CheckUpdate([&](bool ok) { results.push_back(ok); }, true);
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 10));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Logged("size=== 4096"), downloadsBefore);
    EXPECT_TRUE(log->Contains("size=== 0"));
}

TEST_F(EntryTest, ATableShippedByAContentUpdateIsTheOneTheGameReads) {
    // Binary mode keeps the "\r\n" line ends that the row search below depends on.
    std::ifstream in(std::string(KITCHEN_SOURCE_DIR) + "/content/Configs/GameItem.txt", std::ios::binary);
    std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The line break before and the bars around the fields pin the match to the start of one row
    // and to the whole name.
    const std::string shipped = "\r\n1001|item_1001|";
    ASSERT_NE(table.find(shipped), std::string::npos);
    // The edit comes before the catalogue is built, because size and hash must describe the
    // changed table, seven bytes longer than the packed one.
    table.replace(table.find(shipped), shipped.size(), "\r\n1001|item_1001_update|");
    const std::string catalog = nlohmann::json{
        {"id", "main"},
        {"version", "2"},
        {"files", {{"tables/GameItem.txt", {{"size", table.size()}, {"sha256", engine::Sha256Hex(table)}}}}},
        {"entries", {{{"address", "GameItem"}, {"kind", "text"}, {"file", "tables/GameItem.txt"}}}}}
        .dump();
    // The update is in place before the launch, so the start-up itself has to pick it up.
    WriteRemoteCatalog(catalog, "tables/GameItem.txt", table);
    Certify();
    Launch();
    ASSERT_TRUE(RunUntil(MainShown, 60));
    ASSERT_NE(Configs::Get_GameItem("1001"), nullptr);
    EXPECT_EQ(Configs::Get_GameItem("1001")->name, "item_1001_update");
    // Tables the update does not ship still come from the packed content.
    ASSERT_NE(Configs::Get_GameItem("1002"), nullptr);
    EXPECT_EQ(Configs::Get_GameItem("1002")->name, "item_1002");
    EXPECT_EQ(Configs::ConfigCache().size(), 69u);
}
