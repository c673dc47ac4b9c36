// Counted items, their refresh events and saves, the hand-over of uncounted items, and the item
// list in the save document.
#include "items_test_support.h"

#include "game/data/proto_buf_extension.h"
#include "game/decoration/decoration_manager.h"
#include "game/merge/merge_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "game/staff/employee_manager.h"

namespace {

using namespace Tolmek_HotFix;
using items_test::EventLog;
using items_test::ItemsTest;

// 30 minus 50 would be -20; Add stores and returns 0 and keeps the 30 in oldValue.
TEST_F(ItemsTest, SpendingPastZeroStopsAtZeroAndKeepsTheOldValue) {
    GameItemBase& gold = Item("1001");
    items().AddGold(eGoldSource::Business, 30);
    // Created after the gold was added, so it hears only the spending.
    EventLog events;
    EXPECT_EQ(gold.Add(-50), 0);
    EXPECT_EQ(gold.count.Get(), 0);
    EXPECT_EQ(gold.oldValue, 30);
    EXPECT_EQ(events.names, (std::vector<std::string>{"Gold"}));
    EXPECT_GE(SavesSinceSetUp(), 1);
    EXPECT_FALSE(gold.CanAfford(1));
    EXPECT_TRUE(gold.CanAfford(0));
}

// A zero change is not a shortcut: it takes the same path as a real one, with one event and
// exactly one whole save once the pending saves have run.
TEST_F(ItemsTest, AddingZeroStillAnnouncesAndSaves) {
    EventLog events;
    EXPECT_EQ(Item("1002").Add(0), 0);
    EXPECT_EQ(events.names, (std::vector<std::string>{"Diamond"}));
    EXPECT_EQ(SavesSinceSetUp(), 1);
}

TEST_F(ItemsTest, CountsAreSixtyFourBitAndSaturateInsteadOfWrapping) {
    GameItemBase& gold = Item("1001");
    // 5,000,000,000 does not fit in 32 bits, so a narrower count or parameter anywhere on the way
    // would show here.
    EXPECT_EQ(gold.Add(int64_t{5'000'000'000}), 5'000'000'000);
    // The count is already 5,000,000,000, so a plain addition would overflow. It stops at
    // INT64_MAX, and taking the same amount away then lands exactly on 0.
    EXPECT_EQ(gold.Add(INT64_MAX), INT64_MAX);
    EXPECT_EQ(gold.Add(-INT64_MAX), 0);
}

TEST_F(ItemsTest, EachIdAnnouncesItsOwnRefreshBeforeTheSave) {
    struct Case {
        const char* id;
        std::string event;
        int redDot;
    };
    // An id without an event of its own falls back to GameItemChange with the id attached, and
    // some events serve several ids, such as Strength for 1003 and DM1002. A redDot of 0 means
    // that no key may be refreshed; the fixture's keys start at 1.
    const Case cases[] = {
        {"1001", "Gold", 0},
        {"1002", "Diamond", 0},
        {"1003", "Strength", 0},
        {"DM1002", "Strength", 0},
        {"1004", "GameItemChange:1004", 0},
        {"1005", "Spireme", 0},
        {"3001", "Heart", 0},
        {"3002", "MaxHeart", 0},
        {"5001", "EmployeeUpgrade", 0},
        {"5002", "EmployeeAdvanced", 0},
        {"7001", "ScratchShovel", static_cast<int>(eRedDotDefine::ScratchRoot)},
        {"7002", "ScratchStamp", 0},
        {"16001", "GameItemChange:16001", 0},
        {"18001", "LingQi", 0},
        {"18010", "GameItemChange:18010", 0},
        {"18011", "GameItemChange:18011", 0},
        {"20001", "GameItemChange:20001", 0},
        {"DM1001", "ActivityCoin", 0},
        {"MA10301", "ActivityCoin", 0},
        {"MA10101", "GameItemChange:MA10101", 0},
        {"MA10102", "ActivityStuff", static_cast<int>(eRedDotDefine::MergeActivity_Merge)},
        {"MA10302", "GameItemChange:MA10302", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The log subscribes lambdas that hold its address and never removes them. It lives for
        // one pass only, which is why the pass ends by resetting the event manager.
        EventLog events;
        redDots.clear();
        // The listener sees the new count already: the event comes after the change.
        int64_t seen = -1;
        // Kept in a variable because the removal below needs the same listener again.
        auto probe = EventManager::Listener<EventGameItemChange>([&](EventGameItemChange& e) { seen = e.data->count; });
        EventManager::AddListener<EventGameItemChange>(probe);
        items().AddItem(eOtherSource::Task, c.id, 4);
        EventManager::RemoveListener<EventGameItemChange>(probe);
        // Compares the full list, so an id with its own event must not send the general one as
        // well.
        EXPECT_EQ(events.names, (std::vector<std::string>{c.event}));
        // True when the name starts with GameItemChange. For the other ids the probe is never
        // called and seen stays at -1.
        if (c.event.rfind("GameItemChange", 0) == 0) {
            EXPECT_EQ(seen, 4);
        }
        // Exactly one refresh of the expected key, or none; a second refresh of the same key would
        // fail too.
        EXPECT_EQ(redDots, c.redDot ? std::vector<int>{c.redDot} : std::vector<int>{});
        EXPECT_EQ(Item(c.id).count.Get(), 4);
        EventManager::ResetForTests();
    }
}

TEST_F(ItemsTest, FixedCurrencyOperationsReportTheirSource) {
    items().AddDiamond(eDiamondSource::BuyMoney, 7);
    EXPECT_EQ(items().lastReport().change_reason, "BuyMoney");
    ASSERT_EQ(items().lastReport().resource_info.size(), 1u);
    // The count starts at 0, so change_num and after_num are both 7. The text is compared as a
    // whole, including the order of its fields and the quotes around item_type.
    EXPECT_EQ(items().lastReport().resource_info[0],
              R"({"item_id":"1002","item_type":"1","change_num":7,"after_num":7})");
    items().AddItem(eOtherSource::DailyTaskReset, "16001", 2);
    EXPECT_EQ(items().lastReport().change_detail, "DailyTaskReset");
    // These names are the texts that go into the reports, so changing one changes the reported
    // data.
    EXPECT_EQ(ToString(eOtherSource::DailyBless), "DailyBless");
    EXPECT_EQ(ToString(eStrengthSource::HeTao), "HeTao");
}

TEST_F(ItemsTest, UncountedItemsGoToTheirFeaturesAndAreNotCounted) {
    // The decoration D101's group is open; the store level allows it.
    DecorationManager::areaData()->Unlock("A1");
    // Lets the saves caused by the unlock finish, so that they are not counted as saves made by
    // the items below.
    Run(0.3);
    const int64_t savesBefore = PlayerData::wholeSaveCount;
    MergeData& board = *MergeManager::mergeData();
    const size_t piecesBefore = board.mergeItemDatas.size();

    struct Case {
        const char* id;
        int64_t value;
    };
    // The table's Type column separates these ids from the counted ones, which all have type 1.
    // For them the value is an amount to hand over: Add returns 0 and the record's own count never
    // moves.
    const Case cases[] = {{"2001", 3}, {"2006", 2}, {"2801", 5}, {"D101", 1}, {"G1", 1}, {"R000", 1}, {"C101", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EventLog events;
        GameItemBase& record = Item(c.id);
        EXPECT_EQ(record.Add(c.value), 0);
        EXPECT_EQ(record.count.Get(), 0);
        // No name may start with GameItemChange; events sent by the features themselves are
        // allowed.
        for (const auto& name : events.names) EXPECT_EQ(name.rfind("GameItemChange", 0), std::string::npos);
        // Drops the listeners of this pass's log before the log is destroyed.
        EventManager::ResetForTests();
    }
    // Board pieces: three new pieces after the first "2001".
    EXPECT_EQ(board.mergeItemDatas.size(), piecesBefore + 3);
    for (size_t i = piecesBefore; i < board.mergeItemDatas.size(); ++i)
        EXPECT_EQ(board.mergeItemDatas[i]->mergeID, "2001");
    // Top pieces: 2 of "2006" and exactly one piece from the box, whatever its value was.
    EXPECT_EQ(board.maxMergeItemDatas["2006"].Get() + board.maxMergeItemDatas["2106"].Get(), 3);
    // The box holds 2006 and 2106 and gives either one, so the pair ends as 3 and 0 or as 2 and 1.
    // Only the sum and this lower bound are fixed.
    EXPECT_GE(board.maxMergeItemDatas["2006"].Get(), 2);
    // The decoration is owned and placed; one recipe and the clothes are unlocked.
    DecorationItemData* sofa = DecorationManager::GetDecorationItemData("D101");
    ASSERT_NE(sofa, nullptr);
    EXPECT_TRUE(sofa->isUnlock);
    EXPECT_TRUE(sofa->isUsing);
    // 10 is the decPoint of D101 in the fixture's table.
    EXPECT_EQ(doc().envScore(), 10);
    int owned = 0;
    // Either recipe may be the one that is unlocked, so the test counts the unlocked ones and does
    // not name one.
    for (const auto& r : RecipeManager::recipeData()->recipeItemDatas) owned += r->isUnlock ? 1 : 0;
    EXPECT_EQ(owned, 1);
    EmployeeData* hero = EmployeeManager::GetEmployeeData("YG101");
    ASSERT_NE(hero, nullptr);
    // The employee table gives YG101 two sets of clothes. C101 maps to YG101_c2, the second, hence
    // index 1 below.
    ASSERT_EQ(hero->skins.size(), 2u);
    EXPECT_TRUE(hero->skins[1].unlock);
    EXPECT_FALSE(hero->skins[1].hasRead);
    // The features saved their own records; the item records asked for nothing themselves.
    EXPECT_GT(SavesSinceSetUp(), 0);
    EXPECT_GT(PlayerData::wholeSaveCount, savesBefore);
}

TEST_F(ItemsTest, AddItemsAndMissesAreLoggedAndSkipped) {
    // The unknown id stands between two known ones, so the diamonds arrive only if the loop goes
    // on after the miss.
    RewardList list{GameItemBase::CreateNew("1001", 10), GameItemBase::CreateNew("9999", 1),
                    GameItemBase::CreateNew("1002", 2)};
    items().AddItems(list);
    EXPECT_EQ(Item("1001").count.Get(), 10);
    EXPECT_EQ(Item("1002").count.Get(), 2);
    EXPECT_TRUE(log->Contains("道具不存在9999"));

    // The miss above left the same text in the log, which would spoil the check for silence below.
    log->lines.clear();
    // With false as the second argument a miss returns null without a log line.
    EXPECT_EQ(items().GetItemData("9999", false), nullptr);
    EXPECT_FALSE(log->Contains("道具不存在"));
    items().AddItem(eOtherSource::Task, "9999", 3);
    EXPECT_TRUE(log->Contains("【ItemManager】:道具不存在9999"));
}

TEST_F(ItemsTest, TheItemListLoadsOneRecordPerRowAndSavesOnlyOwnedItems) {
    const auto& rows = Configs::instance().GameItem();
    ASSERT_EQ(doc().gameItems.size(), rows.size());
    // For a new player the records follow the order of the table rows.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(doc().gameItems[i]->id, rows.at(i).first);

    ItemManager::Serialize();
    EXPECT_EQ(doc().PB_GameItems, "");

    items().AddGold(eGoldSource::Business, 5);
    ItemManager::Serialize();
    auto list = ProtoBufExtension::PB_DeserializeFromString<pb::GameItemList>(doc().PB_GameItems);
    // Only gold has a count, so only gold is written; records at zero are left out and come back
    // from the table on loading.
    ASSERT_EQ(list.items_size(), 1);
    EXPECT_EQ(list.items(0).id(), "1001");
    EXPECT_EQ(list.items(0).count().value(), 5);

    // A saved text with an unknown id and a few counts, in another order.
    pb::GameItemList saved;
    auto* a = saved.add_items();
    a->set_id("1002");
    a->mutable_count()->set_value(9);
    auto* b = saved.add_items();
    b->set_id("OLD1");
    b->mutable_count()->set_value(4);
    ItemManager::DeSerializeCloudData(ProtoBufExtension::PB_SerializeToString(saved));
    // The saved records come first, in their saved order, and the rows they lack are added. 1002
    // matches a row and OLD1 does not, which gives one record more than there are rows.
    EXPECT_EQ(doc().gameItems.size(), rows.size() + 1);
    EXPECT_EQ(doc().gameItems[0]->id, "1002");
    EXPECT_EQ(doc().gameItems[1]->id, "OLD1");
    EXPECT_EQ(doc().gameItems[1]->cfg, nullptr);
    EXPECT_EQ(Item("1002").count.Get(), 9);
    // Loading replaces the list and does not merge it: the 5 gold from before are gone because the
    // saved text has no entry for 1001.
    EXPECT_EQ(Item("1001").count.Get(), 0);
    // The cached gold record follows the new list.
    EXPECT_EQ(items().goldItem(), &Item("1001"));
    // A record without a row is counted like any other.
    EXPECT_EQ(Item("OLD1").Add(1), 5);
}

TEST_F(ItemsTest, AnUndecodableItemListIsLoggedAndEveryItemStartsAtZero) {
    items().AddGold(eGoldSource::Business, 5);
    auto* before = &Item("1001");
    // The percent sign is not in the base64 alphabet, so decoding fails before there is a list to
    // read.
    ItemManager::DeSerializeCloudData("%%not base64%%");
    EXPECT_TRUE(log->Contains("DeSerializeCloudData 反序列化错误"));
    // The list stays as it was; the rows are all present.
    EXPECT_EQ(&Item("1001"), before);
    EXPECT_EQ(doc().gameItems.size(), Configs::instance().GameItem().size());
}

TEST_F(ItemsTest, AWholeSaveRoundTripKeepsItemsAndFeatureRecords) {
    items().AddGold(eGoldSource::Business, 120);
    items().AddItem(eOtherSource::Task, "2006", 2);
    items().AddItem(eOtherSource::Task, "R000", 1);
    // Serialize writes the live records into the document's text fields, which ToJson then puts
    // out. Without it the JSON would miss the changes made above.
    doc().Serialize();
    std::string json = doc().ToJson();

    auto copy = CloudPlayerData::Parse(json);
    PlayerData::SetNewLocalData(*copy);
    EXPECT_EQ(Item("1001").count.Get(), 120);
    EXPECT_EQ(MergeManager::mergeData()->maxMergeItemDatas["2006"].Get(), 2);
    int owned = 0;
    for (const auto& r : RecipeManager::recipeData()->recipeItemDatas) owned += r->isUnlock ? 1 : 0;
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(MergeManager::mergeData()->mergeSlotDatas.size(), 42u);
    // The 2006 pieces went to the top pieces, not to the board, so the board still holds only the
    // piece it started with.
    EXPECT_EQ(MergeManager::mergeData()->mergeItemDatas.size(), 1u);
}

TEST_F(ItemsTest, OlderPerItemDeviceKeys) {
    pb::GameItemBase m;
    m.set_id("1001");
    m.mutable_count()->set_value(77);
    PlayerData::SetString(GameItemBase::GetKey("1001"), ProtoBufExtension::PB_SerializeToString(m));
    // Text that cannot be decoded, as opposed to a key that was never written, as for 1003 below.
    // Both give null.
    PlayerData::SetString(GameItemBase::GetKey("1002"), "@@@");
    auto gold = GameItemBase::DeSerializeLocalData("1001");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->count.Get(), 77);
    EXPECT_EQ(GameItemBase::DeSerializeLocalData("1002"), nullptr);
    EXPECT_TRUE(log->Contains("DeSerializeLocalData 解析失败 1002无效"));
    EXPECT_EQ(GameItemBase::DeSerializeLocalData("1003"), nullptr);
}

// Each currency count of the document reads its own stack: every stack gets a different count.
TEST_F(ItemsTest, TheDocumentsCurrencyCountsReadTheirOwnStacks) {
    using Getter = int64_t (CloudPlayerData::*)() const;
    struct Case {
        const char* id;
        Getter get;
    } cases[] = {
        {"1001", &CloudPlayerData::GetGold},
        {"1002", &CloudPlayerData::GetDiamond},
        {"1003", &CloudPlayerData::GetStrength},
        {"1005", &CloudPlayerData::GetSpireme},
        {"3001", &CloudPlayerData::GetHeart},
        {"3002", &CloudPlayerData::GetMaxHeart},
        {"5001", &CloudPlayerData::GetEmployeeUpgrade},
        {"5002", &CloudPlayerData::GetEmployeeAdvanced},
        {"7001", &CloudPlayerData::GetScratchShovel},
        {"7002", &CloudPlayerData::GetScratchStamp},
        {"18001", &CloudPlayerData::GetLingqi},
        {"18010", &CloudPlayerData::GetRebuildFruit},
        {"18011", &CloudPlayerData::GetRebuildSkill},
        {"MA10302", &CloudPlayerData::GetActivityStrength},
        {"DM1002", &CloudPlayerData::GetDecStrength},
    };
    // The counts are read first, so the check does not depend on what a new player starts with.
    std::vector<int64_t> before;
    for (const Case& c : cases) before.push_back((doc().*c.get)());
    int64_t step = 0;
    // Each stack grows by a different amount: 7 above five billion for the first, 14 for the
    // second, 105 for the fifteenth. A getter that reads a neighbour's stack would be off by a
    // multiple of 7, and one that cuts to 32 bits would lose the large part. All additions come
    // before the first check.
    for (const Case& c : cases) Item(c.id).Add(int64_t{5'000'000'000} + 7 * ++step);
    // Starts again so that each getter is compared with the amount its own stack received.
    step = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].id);
        EXPECT_EQ((doc().*cases[i].get)(), before[i] + int64_t{5'000'000'000} + 7 * ++step);
        EXPECT_EQ((doc().*cases[i].get)(), Item(cases[i].id).count.Get());
    }
}

}  // namespace
