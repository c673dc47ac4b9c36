// The store of top merge pieces: a new board starts with the pieces of Global G070 (a bad cell is
// reported and skipped), spending lowers a counter and tells the screens, an unknown id is kept.
#include <gtest/gtest.h>

#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/data/save_test_support.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/merge/merge_manager.h"

namespace {

using namespace Tolmek_HotFix;

const char* kMerge =
    "##Header##|id|show|type\r\n##Type##|string|bool|int\r\n2001|true|0\r\n2006|false|0\r\n2206|false|2\r\n";

class MergeStoreTest : public save_test::SaveTest {
protected:
    void NewBoard(const char* startingCells) {
        Configs::ResetForTests();  // the views are built once per injection
        Configs::InjectCacheData("Merge", kMerge);
        std::string global = std::string("##Header##|id|const1|param2\r\n##Type##|string|int|string[]\r\nG005|5|\r\n") +
                             (startingCells ? std::string("G070|0|") + startingCells + "\r\n" : std::string());
        Configs::InjectCacheData("Global", global.c_str());
        MergeData::DeSerialize("", false);
    }
    static int32_t Stored(const char* id) { return MergeManager::instance()->GetMaxMergeItemCount(id); }
};

TEST_F(MergeStoreTest, ANewBoardStartsWithTheConfiguredTopPieces) {
    struct Case {
        const char* what;
        const char* cells;
        int32_t main, starter;
        bool complains;
    } cases[] = {
        {"no starting row", nullptr, 0, 0, false},
        {"one main dish, two starters", "2206:1^2006:2", 1, 2, false},
        {"a count left out means one", "2206", 1, 0, false},
        {"an id the table does not know is skipped", "9999:3^2006:1", 0, 1, true},
        {"a count below one is skipped", "2206:0^2006:-2", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log->lines.clear();
        NewBoard(c.cells);
        EXPECT_EQ(Stored("2206"), c.main);
        EXPECT_EQ(Stored("2006"), c.starter);
        EXPECT_FALSE(MergeManager::instance()->HasMaxMergeItem("9999"));
        EXPECT_EQ(log->Contains("初始灵感配置错误"), c.complains);
    }
}

TEST_F(MergeStoreTest, SpendingLowersTheCounterAndTellsTheScreens) {
    NewBoard("2206:2");
    int refreshed = 0;
    EventSubscriptions events;
    events.Listen<EventRefreshMaxMerge>([&](EventRefreshMaxMerge&) { ++refreshed; });
    MergeManager::instance()->AddMaxMergeItem("2206", -1);
    EXPECT_EQ(Stored("2206"), 1);
    EXPECT_EQ(refreshed, 1);
    // An id without a counter gets one, quietly.
    MergeManager::instance()->AddMaxMergeItem("7777", 2);
    EXPECT_EQ(Stored("7777"), 2);
    EXPECT_EQ(refreshed, 1);
    // The counters travel with the record.
    auto copy = MergeData::FromProto(MergeManager::mergeData()->ToProto());
    EXPECT_EQ(copy->maxMergeItemDatas.at("2206").Get(), 1);
}

}  // namespace
