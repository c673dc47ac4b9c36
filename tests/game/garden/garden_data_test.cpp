// The garden record: map generation (layout, colours, run breaking, events and their limits), the
// save round trip with its completion at load, the daily reset and task progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/data/proto_buf_extension.h"
#include "game/events/red_dot_manager.h"
#include "tests/game/garden/garden_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Two kinds of subject are tested here. Map tests build a GardenData of their own, set what
// generation reads (the random seed, the owned stickers, the G060 setting) and then call
// GenerateMap, since changes made afterwards would not show in the map. Record tests work on the
// shared record behind Garden() and pass it through Reload, DeSerialize or the manager's calls.
// Tables replaced with Retable must be in place before the generation that reads them. The static
// helpers measure colour runs, count events by type and rewrite one setting.
class GardenDataTest : public GardenTest {
protected:
    // Gives 0 for an empty list and at least 1 otherwise, because the run starts at 1 and falls
    // back to 1 at each change of colour. For {0, 0, 1} the run goes 1, 2, 1 and the result is 2.
    static int LongestRun(const std::vector<int32_t>& c) {
        int best = c.empty() ? 0 : 1, run = 1;
        for (size_t i = 1; i < c.size(); ++i) {
            run = c[i] == c[i - 1] ? run + 1 : 1;
            best = std::max(best, run);
        }
        return best;
    }
    // The type is not stored in the map: the first part of an event's text is the row id, and the
    // type comes from that row. A text whose id has no row is left out of the count.
    static int EventsOfType(const GardenData& d, int type) {
        int n = 0;
        for (const auto& [cell, text] : d.map.events)
            if (const auto* row = Configs::Get_CLEvents(SplitGardenText(text).front()); row && row->type == type) ++n;
        return n;
    }
    // Starts from the constant table each time, so calls in a loop do not build on one another.
    // The 14 is the length of "G060|events|12". If the constant stops containing that text, find
    // returns npos and replace throws std::out_of_range.
    static void SetG060(int n) {
        std::string table = kGardenGlobals;
        table.replace(table.find("G060|events|12"), 14, "G060|events|" + std::to_string(n));
        Retable("Global", table);
    }
};

TEST_F(GardenDataTest, AMapHasNineCellsOfEachColourNoRunOfFourAndItsEventsOnFreeCellsWithinLimits) {
    // Several seeds, because one layout could meet the limits by chance. Each is set just before
    // generating, so a failing seed can be run again alone.
    for (uint32_t seed : {1u, 2u, 3u, 7u, 42u, 99u, 1234u, 65535u}) {
        engine::Random::InitState(seed);
        GardenData d;
        // Must be set before GenerateMap, or the check on owned stickers below would have nothing
        // to exclude.
        d.stickers = {"ST101"};
        d.GenerateMap();
        EXPECT_EQ(d.map.type, "ring") << "only the open layout is chosen";
        ASSERT_EQ(d.Length(), 36);
        // Four colours of nine cells make up the 36 cells, so an even share leaves no cell without
        // a colour.
        for (int c = 0; c < 4; ++c) EXPECT_EQ(std::count(d.map.colors.begin(), d.map.colors.end(), c), 9) << seed;
        EXPECT_LT(LongestRun(d.map.colors), 4) << "seed " << seed;
        EXPECT_EQ(d.map.events.size(), 12u) << "G060 events";
        for (const auto& [cell, text] : d.map.events) {
            // Cells count from 0 to 35. Cell 0 is the start and 35 lies just before it on the
            // ring, which leaves 34 cells for events.
            EXPECT_GE(cell, 1);
            EXPECT_LE(cell, 34) << "the start and the cell before it stay free";
            std::vector<std::string> parts = SplitGardenText(text);
            const auto* row = Configs::Get_CLEvents(parts.front());
            ASSERT_NE(row, nullptr) << text;
            if (row->type == 6) {
                EXPECT_NE(parts[1], "ST101") << "an owned sticker is never placed";
            }
            // A reward string has a colon of its own, so a text such as E5:CL1001:20 splits into
            // the id, the item and the amount.
            if (row->type == 5) {
                EXPECT_EQ(parts.size(), 3u) << "a coin event holds a reward string: " << text;
            }
        }
        EXPECT_LE(EventsOfType(d, 6), 2) << "maxEventNum of the sticker row";
        // Relies on row E1 holding type 1, E2 type 2 and so on up to E7. The row is dereferenced
        // without a null check, so the table must keep these seven ids.
        for (int type = 1; type <= 7; ++type) EXPECT_LE(EventsOfType(d, type), Configs::Get_CLEvents("E" + std::to_string(type))->maxEventNum);
        EXPECT_GE(d.map.next, 1);
        EXPECT_LE(d.map.next, 6);
        EXPECT_EQ(d.map.index, 0);
        EXPECT_EQ(d.map.effect.times, 0);
    }
}

TEST_F(GardenDataTest, TheEventCountFollowsTheSettingAndTheStickersLeft) {
    // A stickers value of -1 means that the number of sticker cells is not checked. The last case
    // shows that the rows offer 19 placements, 2 of them stickers. With one sticker left this
    // becomes 17 + 1 = 18, so asking for 18 uses up the whole offer.
    struct Case {
        const char* what;
        int g060;
        std::vector<std::string> owned;
        size_t events;
        int stickers;
    } cases[] = {
        {"no events asked", 0, {}, 0, 0},
        {"fewer than the rows offer", 5, {}, 5, -1},
        {"every sticker owned: none placed, the others fill up", 12, {"ST101", "ST102", "ST103", "ST201", "ST202"}, 12, 0},
        {"one sticker left: one sticker cell", 18, {"ST101", "ST102", "ST103", "ST201"}, 18, 1},
        {"more than the rows offer: all of them", 30, {}, 19, 2},
    };
    for (const auto& c : cases) {
        SetG060(c.g060);
        engine::Random::InitState(5);
        GardenData d;
        d.stickers = c.owned;
        d.GenerateMap();
        EXPECT_EQ(d.map.events.size(), c.events) << c.what;
        if (c.stickers >= 0) {
            EXPECT_EQ(EventsOfType(d, 6), c.stickers) << c.what;
        }
    }
}

TEST_F(GardenDataTest, ASettingAboveTheFreeCellsIsCappedAndLoggedInsteadOfLoopingForEver) {
    // Rows that offer more than 34 placements, and a setting of 40.
    Retable("CLEvents",
                             "##Header##|id|text|type|num|times|maxEventNum|weight|atlas|icon\r\n"
                             "##Type##|string|string|int|string[]|int|int|int|string|string\r\n"
                             "E5|ev_coin|5|CL1001:20|0|50|12|GardenAtlas|gd_coin\r\n");
    SetG060(40);
    GardenData d;
    d.GenerateMap();
    EXPECT_EQ(d.map.events.size(), 34u) << "every cell from 1 to 34, and no more";
    // The log names the 40 that was set, not the 34 that were placed.
    EXPECT_TRUE(Logged(engine::LogType::Error, "走格子||G060超过可放事件的格子数: 40"));
}

TEST_F(GardenDataTest, ARowWithoutPlacementsIsStillDrawnOnceAndThenLeaves) {
    // E0 has a maxEventNum of 0 and a weight of 1000 against 1, so it is nearly sure to be drawn
    // first. The two rows offer 0 + 6 placements, which caps the map at 6 events. When E0 is
    // placed it takes one of these, leaving five for E5.
    Retable("CLEvents",
                             "##Header##|id|text|type|num|times|maxEventNum|weight|atlas|icon\r\n"
                             "##Type##|string|string|int|string[]|int|int|int|string|string\r\n"
                             "E0|ev_zero|7|1003:1|0|0|1000|a|b\r\n"
                             "E5|ev_coin|5|CL1001:20|0|6|1|GardenAtlas|gd_coin\r\n");
    int seenZero = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        GardenData d;
        d.GenerateMap();
        EXPECT_EQ(d.map.events.size(), 6u) << "the zero row adds nothing to the count";
        int zero = 0;
        // rfind with position 0 tests whether the text starts with "E0:", and the bool adds 0 or
        // 1.
        for (const auto& [cell, text] : d.map.events) zero += text.rfind("E0:", 0) == 0;
        EXPECT_LE(zero, 1);
        seenZero += zero;
    }
    EXPECT_GT(seenZero, 10) << "its weight makes it the usual first draw";
}

TEST_F(GardenDataTest, RunBreakingOnlySwapsCells) {
    // In the first long case the third cell of the run, index 2, swaps with index 4, the first
    // other colour after it. In the 14-cell case one pass is not enough: index 2 swaps with 8,
    // which leaves a run from 3 to 8. Then 5 swaps with 9, leaving 6 to 9, and 8 swaps with 10.
    struct Case {
        std::vector<int32_t> in;
        std::vector<int32_t> out;
    } cases[] = {
        {{0}, {0}},
        {{0, 0, 0, 0, 1, 1, 1, 2}, {0, 0, 1, 0, 0, 1, 1, 2}},  // the partner after the run
        {{1, 2, 3, 0, 0, 0, 0}, {1, 0, 3, 0, 0, 2, 0}},        // none after: the lowest from n - p
        {{2, 1, 3, 0, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 3, 0, 0}},  // from n - p = 2, the run's cells skipped
        {{0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 1, 2, 3}, {0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 1, 2, 3}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}},  // nothing to swap with
    };
    for (const auto& c : cases) {
        std::vector<int32_t> out = c.in;
        GardenData::AvoidFourConsecutive(out);
        EXPECT_EQ(out, c.out);
        // Sorting both lists compares them as collections without order. Breaking a run must keep
        // the number of cells of each colour, or a generated map would lose its nine of each.
        std::vector<int32_t> a = c.in, b = out;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b) << "the same colours";
    }
}

TEST_F(GardenDataTest, TheRecordReadsBackWholeIncludingTheFirstColour) {
    GardenData& d = Garden();
    d.map.role = 0;
    d.map.index = 7;
    d.map.effect = {3, "50", 2};
    d.stickers = {"ST101", "ST201"};
    // Only count is set here. The maximum is derived from the sticker table at load, which is why
    // 3 and 2 are expected for the two pages below.
    d.stickerPages[1].count = 1;
    d.recordStickerReward = 2;
    // This field counts the free rolls already used, so 2 leaves FreeCount at 3 - 2 = 1.
    d.freeRandomDice = 2;
    d.dailyAdDice = 1;
    d.dailyDiamondDice = 3;
    d.guideStep = "1105";
    d.track = {1, 2, 3, 4};
    d.tasks[0].progress = 9;
    d.tasks[1].isReceive = true;
    // Copies, not references, so the values from before the reload stay available for comparison.
    const auto colors = d.map.colors;
    const auto events = d.map.events;
    const int32_t next = d.map.next;
    Reload();
    // The record is fetched again after the reload, and the earlier reference is not read any
    // more.
    const GardenData& r = Garden();
    EXPECT_EQ(r.map.role, 0) << "the first colour is kept, not read as none";
    EXPECT_EQ(r.map.index, 7);
    EXPECT_EQ(r.map.colors, colors);
    EXPECT_EQ(r.map.events, events);
    EXPECT_EQ(r.map.next, next);
    EXPECT_EQ(r.map.effect.num, "50");
    EXPECT_EQ(r.map.effect.times, 2);
    EXPECT_EQ(r.stickers, (std::vector<std::string>{"ST101", "ST201"}));
    EXPECT_EQ(r.stickerPages.at(1).count, 1);
    EXPECT_EQ(r.stickerPages.at(1).maxCount, 3) << "set again at load";
    EXPECT_EQ(r.stickerPages.at(2).maxCount, 2);
    EXPECT_EQ(r.recordStickerReward, 2);
    EXPECT_EQ(r.FreeCount(), 1);
    EXPECT_EQ(r.dailyAdDice, 1);
    EXPECT_EQ(r.dailyDiamondDice, 3);
    EXPECT_EQ(r.guideStep, "1105");
    EXPECT_EQ(r.track.roundDice, 4);
    EXPECT_EQ(r.tasks[0].progress, 9);
    EXPECT_TRUE(r.tasks[1].isReceive);

    // No colour chosen reads back as none.
    Garden().map.role = GardenData::kNoRole;
    // Role 0 is a real colour, so "none" needs the separate value kNoRole, and this must survive a
    // save as well.
    Reload();
    EXPECT_FALSE(Garden().IsPlay());
}

TEST_F(GardenDataTest, ARecordSavedOnTheLastCellLoadsAsAFinishedRound) {
    GardenData& d = Garden();
    d.map.role = 2;
    // The indexes end at 35, so 36 equals Length() and marks a round that is over. A next of 0
    // also lies outside the 1 to 6 of a playable map.
    d.map.index = 36;
    d.map.next = 0;
    d.map.events.clear();
    // The counters are not zero, so the roundDice of 0 below shows a reset and not a value that
    // was never set.
    d.track = {3, 80, 1, 9};
    Reload();
    const GardenData& r = Garden();
    EXPECT_FALSE(r.IsPlay()) << "the colour is chosen again";
    EXPECT_EQ(r.map.index, 0);
    EXPECT_FALSE(r.map.events.empty()) << "a new map";
    EXPECT_GE(r.map.next, 1);
    EXPECT_EQ(r.track.roundDice, 0) << "a new round's counters";
}

TEST_F(GardenDataTest, ALoadCompletesTheAlbumTheShopAndTheFirstTasks) {
    EXPECT_EQ(Garden().tasks.size(), 3u);
    // The set drops duplicates, so it would hold fewer than three ids if a task were drawn twice.
    std::set<std::string> ids;
    for (const auto& t : Garden().tasks) ids.insert(t.taskID);
    EXPECT_EQ(ids.size(), 3u) << "three different tasks";
    EXPECT_EQ(Garden().stickerPages.size(), 2u);
    ASSERT_EQ(Garden().shopData.size(), 3u);
    EXPECT_EQ(Garden().shopData[2].id, "403");
    EXPECT_EQ(Garden().shopData[2].buyCount, 0);

    // An owned decoration counts as bought; entries come sorted by id.
    DecorationManager::GetDecorationItemData("D1")->isUnlock = true;
    pb::GardenData m;
    // The ids are added in descending order and 402 is missing, so one load has to both fill the
    // gap and sort.
    for (const char* id : {"403", "401"}) m.add_shopdata()->set_id(id);
    GardenManager::DeSerialize(ProtoBufExtension::PB_SerializeToString(m));
    std::vector<std::string> order;
    for (const auto& s : Garden().shopData) order.push_back(s.id);
    EXPECT_EQ(order, (std::vector<std::string>{"401", "402", "403"}));
    // The message sets no buyCount. The 1 comes from D1 being unlocked, which therefore has to
    // happen before DeSerialize.
    EXPECT_EQ(Garden().shopData[2].buyCount, 1);
}

TEST_F(GardenDataTest, AnUnreadableRecordIsLoggedAndKeptAsideAndTheDefaultsPlay) {
    GardenManager::DeSerialize("not base64 at all ###");
    EXPECT_TRUE(Logged(engine::LogType::Error, "走格子||序列化报错啦||not base64 at all ###"));
    EXPECT_FALSE(Garden().IsPlay());
    EXPECT_EQ(Garden().Length(), 36) << "a new map to play";
    EXPECT_EQ(Garden().tasks.size(), 3u);
}

TEST_F(GardenDataTest, TheDailyResetGivesTheDiceBackAndNewTasks) {
    GardenData& d = Garden();
    d.freeRandomDice = 3;
    d.dailyAdDice = 3;
    d.dailyDiamondDice = 5;
    // Marking the tasks as received first makes the false values after the reset meaningful.
    for (auto& t : d.tasks) t.isReceive = true;
    GardenManager::RefreshData();
    EXPECT_EQ(d.FreeCount(), 3);
    EXPECT_EQ(d.dailyAdDice, 0);
    EXPECT_EQ(d.dailyDiamondDice, 0);
    // An assertion that stops the test, because the loop below would pass without checking
    // anything if the list were empty.
    ASSERT_EQ(d.tasks.size(), 3u);
    for (const auto& t : d.tasks) {
        EXPECT_FALSE(t.isReceive);
        EXPECT_EQ(t.progress, 0);
    }
}

TEST_F(GardenDataTest, TaskProgressCompletesByTheRowsRuleAndAlwaysSaves) {
    struct Case {
        // Reports of a type add up: CT01 is not met at 4000 but is at 4000 + 1000 = 5000. CT03
        // needs a count of 3, so 2 is not enough.
        const char* id;
        int type;
        std::vector<int> reports;
        bool meets;
    } cases[] = {
        {"CT01", 7, {4000}, false},         {"CT01", 7, {4000, 1000}, true},  // a number target
        {"CT02", 2, {1}, true},             {"CT04", 1, {}, false},            // decorations: any progress
        {"CT03", 27, {2}, false},           {"CT03", 27, {3}, true},           // the count before ":"
        {"CT05", 13, {1, 1}, true},
    };
    for (const auto& c : cases) {
        GardenData& d = Garden();
        // The second task is already received and has type 7. In the CT01 cases each report
        // matches both tasks, which shows that only the open one moves.
        d.tasks = {{c.id, c.type, 0, false}, {"CT01", 7, 0, true}};
        for (int amount : c.reports) GardenManager::UpdateTaskProgress(c.type, amount);
        EXPECT_EQ(d.tasks[0].isMeets(), c.meets) << c.id;
        EXPECT_EQ(d.tasks[1].progress, 0) << "a received task counts no more";
        EXPECT_EQ(GardenManager::HasTaskToReceive(), c.meets);
    }
    const int64_t saves = PlayerData::wholeSaveCount;
    GardenManager::UpdateTaskProgress(99, 1);
    // The frames give a deferred save time to run before the counter is read.
    Frames(20);
    EXPECT_GT(PlayerData::wholeSaveCount, saves) << "a report of no current task's type still saves";
}

TEST_F(GardenDataTest, TheGardenRedDotFollowsDiceTasksAndStickers) {
    // The state is updated before it is read, so a change made directly in the record is seen. A
    // key without a node counts as off.
    auto on = [](eRedDotDefine key) {
        RedDotManager::instance()->UpdateRedDotState(key);
        RedDotTreeNode* n = RedDotManager::instance()->Find(key);
        return n && n->redDotActive;
    };
    GardenData& d = Garden();
    EXPECT_TRUE(on(eRedDotDefine::Garden)) << "three free rolls today";
    // Uses up the three free rolls. With no 8001 items either, nothing about dice is left to light
    // the dot.
    d.freeRandomDice = 3;
    EXPECT_FALSE(on(eRedDotDefine::Garden));
    SetCount("8001", 1);
    EXPECT_TRUE(on(eRedDotDefine::Garden));
    SetCount("8001", 0);
    d.stickers = {"ST101"};
    GardenManager::AddSticker(Configs::Get_CLStickers("ST201"));
    EXPECT_TRUE(on(eRedDotDefine::GardenSticker)) << "the first stage (2) is reached";
    // Holds the threshold of the last stage paid, not the number of claims. The 2 marks the first
    // stage as taken.
    d.recordStickerReward = 2;
    EXPECT_FALSE(on(eRedDotDefine::GardenSticker));
    // This makes three stickers, still below the next stage at 4, so only the complete second page
    // can light the dot.
    GardenManager::AddSticker(Configs::Get_CLStickers("ST202"));
    EXPECT_TRUE(on(eRedDotDefine::GardenSticker)) << "the flower page is complete";
    // There are no dice and no free rolls at this point, so the parent dot is lit by the sticker
    // dot below it.
    EXPECT_TRUE(on(eRedDotDefine::Garden));
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
