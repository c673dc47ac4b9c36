// The elf screens on the record: prices and refusals of the speed-ups, the tree's upgrade rules, the
// plant button, the harvest reveal and its close refusal, the house's sort and arrange mode, the
// bonus sums, the two-step rerolls across a restart, the good-bye and the codex reward.
#include <gtest/gtest.h>

#include "game/floor2/ui/elf_house_ui.h"
#include "game/floor2/ui/elf_tree_ui.h"
#include "game/sdk/sdk_manager.h"
#include "game/ui/reward/reward_ui.h"
#include "game/ui/ui_type.h"
#include "tests/game/floor2/floor2_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// The tests press buttons by calling the screens' click handlers directly, then compare the slot
// and elf data, the item counts, the widget texts and the exact list of toasts. Floor2Test
// supplies the manual clock and the helpers that open a screen, house an elf and restart from the
// saved record.
class ElfScreensTest : public Floor2Test {
protected:
    // The pointer from GetItemData() is used unchecked, so the id must be an item the manager has
    // data for.
    static int64_t Count(const std::string& id) { return ItemManager::instance()->GetItemData(id)->count.Get(); }
    // Adds to the count and never sets it. A test that needs an exact amount adds the difference,
    // which may be negative.
    static void Give(const std::string& id, int64_t n) { ItemManager::instance()->GetItemData(id)->Add(n); }
    // The same count that Give("1002", n) raises, which is why the tests hand out 1002 and then
    // read Diamonds().
    static int64_t Diamonds() { return ItemManager::instance()->diamondItem()->count.Get(); }
    static std::string Text(const engine::Ref<TextExt>& t) { return t ? t->text() : std::string("<none>"); }
    // Null counts as hidden, so a true result proves both that the widget is bound and that it is
    // active.
    static bool Shown(const engine::Ref<ButtonExt>& b) { return b && b->gameObject()->activeSelf(); }
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
    // An elf of the row that is not housed.
    Elf* FreeElf(const std::string& row, const std::string& stone, int64_t born) {
        // The record owns the elf. The returned pointer is borrowed and ends with the elf's entry,
        // for instance when the elf is sent away.
        Data().elves.push_back(Elf::Create(row));
        Elf* e = Data().elves.back().get();
        // Stone and birth time are in place before Init() runs, so it works on the test's values.
        e->StoneId = stone;
        e->birthTime = born;
        e->Init();
        return e;
    }
};

// ---- stone speed-up ----

TEST_F(ElfScreensTest, StoneDiamondPriceCountsTheScheduledMinutesEvenAfterASpeedUp) {
    Elf* e = HouseElf("1401");
    ElfHouseSlotData& s = *e->elfHouseSlotData;
    struct Case {
        // The price here is in started minutes, not yet diamonds: 90 minutes 30 seconds counts as
        // 91, and a single millisecond counts as 1. The second case takes 30 minutes off and must
        // still give 91.
        int64_t leftMs, speedUpMs, price;
    } cases[] = {{90 * 60'000 + 30'000, 0, 91}, {90 * 60'000 + 30'000, 30 * 60'000, 91}, {60'000, 0, 1}, {1, 0, 1}};
    const int64_t perMinute = ElfScreens::GlobalConst1("G035");
    // With a rate of 0 each expected price would be 0 and the loop would prove nothing.
    ASSERT_GT(perMinute, 0);
    auto* ui = Open<ElfStoneSpeedUpUI>(eUIType::ElfStoneSpeedUpUI);
    ASSERT_NE(ui, nullptr);
    for (const Case& c : cases) {
        // One slot and one screen serve all cases, so every timer field is set again and SetData()
        // is called to price the new state.
        s.startAt = Now();
        s.willFinishAt = Now() + c.leftMs;
        s.speedUpTime = c.speedUpMs;
        ui->SetData(&s);
        EXPECT_EQ(ui->costDiamond, c.price * perMinute) << c.leftMs << " left, " << c.speedUpMs << " taken off";
        EXPECT_EQ(Text(ui->diamondCount), std::to_string(c.price * perMinute));
    }
    // The shown countdown does lose the minutes taken off.
    s.willFinishAt = Now() + 2 * 3'600'000;
    s.speedUpTime = 30 * 60'000;
    ui->SetData(&s);
    // Two hours less thirty minutes. The parts are not padded, hence one 0 for the seconds.
    EXPECT_EQ(Text(ui->ripeLeftTime), "1:30:0");
}

TEST_F(ElfScreensTest, StoneItemAndDiamondButtonsChargeOnlyWhatTheyDo) {
    Elf* e = HouseElf("1401");
    ElfHouseSlotData& s = *e->elfHouseSlotData;
    // Long enough that one speed-up item cannot finish the stone, which the diamond half of the
    // test still needs unfinished.
    s.willFinishAt = Now() + 3 * 3'600'000;
    auto* ui = Open<ElfStoneSpeedUpUI>(eUIType::ElfStoneSpeedUpUI);
    ASSERT_NE(ui, nullptr);
    ui->SetData(&s);
    // TakeToasts() is compared with a complete list, so toasts from opening the screen must be
    // gone before the first click.
    SettleToasts();
    ui->SpeedUp10ButtonClicked();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{ElfScreens::ItemName("18009") + "不足"});
    EXPECT_EQ(s.speedUpTime, 0);
    Give("18009", 2);
    ui->SpeedUp10ButtonClicked();
    // The constant is in minutes and the field in milliseconds. Widening to int64_t comes before
    // the multiplication, so the product cannot overflow 32 bits.
    EXPECT_EQ(s.speedUpTime, int64_t{ElfScreens::GlobalConst1("G034")} * 60'000);
    EXPECT_EQ(Count("18009"), 1);
    // Two items given and one spent: the click itself refreshes the label.
    EXPECT_EQ(Text(ui->count), "1/1");

    // Kept in a local because costDiamond drops to 0 once the stone is finished.
    const int64_t price = ui->costDiamond;
    ASSERT_GT(price, 0);
    // One diamond short. The refusal has to leave these alone, since one more must then make
    // exactly the price and bring the balance to 0.
    Give("1002", price - 1);
    SettleToasts();
    ui->RipeNowButtonClicked();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"钻石不足"});
    EXPECT_FALSE(s.HasFinished());
    Give("1002", 1);
    // Cleared so that the count of one below belongs to the purchase alone.
    finishedSlots.clear();
    ui->RipeNowButtonClicked();
    EXPECT_TRUE(s.HasFinished());
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(finishedSlots.size(), 1u);
    EXPECT_EQ(Text(ui->ripeLeftTime), "已完成");
    EXPECT_EQ(ui->costDiamond, 0);
    // Finished: every button leaves it as it is.
    Give("1002", 50);
    ui->RipeNowButtonClicked();
    ui->SpeedUp10ButtonClicked();
    ui->AdFreeButtonClicked();
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_EQ(Count("18009"), 1);
    // The finished stone's price is 0, so an unchanged balance alone would not show that the click
    // was ignored. A second announcement would.
    EXPECT_EQ(finishedSlots.size(), 1u);
}

TEST_F(ElfScreensTest, FreeRipeNowDuringTheTutorialAnnouncesAStoneOnce) {
    // The hook and the guide step together put the game in the tutorial, where ripening costs
    // nothing: the test gives no diamonds and the click still works.
    Floor2Data::guideAvailable = [] { return true; };
    Data().guideStep = "1010";
    Elf* e = HouseElf("1401");
    ElfHouseSlotData& s = *e->elfHouseSlotData;
    auto* ui = Open<ElfStoneSpeedUpUI>(eUIType::ElfStoneSpeedUpUI);
    ASSERT_NE(ui, nullptr);
    ui->SetData(&s);
    ui->RipeNowButtonClicked();
    // Gives the running finish check time to report as well, so the single announcement expected
    // below covers both the button and the timer.
    Seconds(2);
    ui->RipeNowButtonClicked();  // the tutorial's free button on a stone it already finished
    Seconds(2);
    EXPECT_EQ(finishedSlots.size(), 1u) << "an active basket would take a second stone";
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(ElfScreensTest, OneFreeVideoPerStoneAndPerFruit) {
    SDKManager::adFreeIsValid = [] { return true; };  // a watched video, answered at once
    Elf* e = HouseElf("1401");
    ElfHouseSlotData& s = *e->elfHouseSlotData;
    s.willFinishAt = Now() + 3 * 3'600'000;
    auto* stone = Open<ElfStoneSpeedUpUI>(eUIType::ElfStoneSpeedUpUI);
    ASSERT_NE(stone, nullptr);
    stone->SetData(&s);
    // The label shows the videos left, not the videos used.
    EXPECT_EQ(Text(stone->AdTimes), "免费(1)");
    stone->AdFreeButtonClicked();
    EXPECT_EQ(s.speedUpTime, int64_t{ElfScreens::GlobalConst1("G033")} * 60'000);
    EXPECT_EQ(Text(stone->AdTimes), "免费(0)");
    SettleToasts();
    stone->AdFreeButtonClicked();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"免费次数不足"});
    EXPECT_EQ(s.speedUpTime, int64_t{ElfScreens::GlobalConst1("G033")} * 60'000);
    // Picking up the stone and starting the next one renews the free video. The label follows only
    // after SetData() below.
    s.PickUpLingShi();
    s.StartProduceLingShi();
    stone->SetData(&s);
    EXPECT_EQ(Text(stone->AdTimes), "免费(1)") << "the next stone has its own video";
    UIManager::Close(eUIType::ElfStoneSpeedUpUI);
    // Closing takes some frames, so they are run before the next screen opens.
    Frames(60);

    ElfFruitSlotData& f = *Data().elfFruitSlotDatas[0];
    f.PlantingELF(1);
    // Growth is stretched to three hours so that the free minutes cannot ripen the fruit and the
    // second click still meets a growing one.
    f.willRipeAt = f.startAt + 3 * 3'600'000;
    auto* ui = Open<ElfFruitUI>(eUIType::ElfFruitUI);
    ASSERT_NE(ui, nullptr);
    ui->SetData(&f);
    FruitGrowthingInfoPanel& g = ui->growthingInfoPanel;
    g.AdFreeButtonClicked();
    // Unlike the label on the stone screen, adTime counts upwards: 1 means the free video is used.
    EXPECT_EQ(f.adTime, 1);
    EXPECT_EQ(f.speedUpTime, int64_t{ElfScreens::GlobalConst1("G030")} * 60'000);
    SettleToasts();
    g.AdFreeButtonClicked();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"免费次数不足"});
    EXPECT_EQ(f.adTime, 1);
}

// ---- tree ----

TEST_F(ElfScreensTest, TreeUpgradeTestsItsConditionAndCostBeforeSpending) {
    // Level 1 asks for 2 kinds in the codex and 2000 gold.
    auto* ui = Open<ElfTreeDetailsUI>(eUIType::ElfTreeDetailsUI);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Text(ui->LevelNow), "1级");
    EXPECT_EQ(Text(ui->LevelNext), "2级");
    EXPECT_EQ(Text(ui->Txt_Limit), "图鉴进度[0/2]");
    EXPECT_TRUE(Shown(ui->notFullfilled));
    EXPECT_EQ(Text(ui->MaxFruitItem.Txt_Now), "2");
    EXPECT_EQ(Text(ui->MaxFruitItem.Txt_Next), "3");
    EXPECT_EQ(Text(ui->ElfCapcityItem.Txt_Now), "1");
    EXPECT_EQ(Text(ui->ElfCapcityItem.Txt_Next), "2");
    EXPECT_EQ(Text(ui->MaxOrderItem.Txt_Now), "1");
    EXPECT_EQ(Text(ui->MaxOrderItem.Txt_Next), "2") << "the next level opens a second order slot";
    // One kind of the two required, so the codex toast must still appear, and alone.
    Data().AddUnlocked("elf001_1");
    SettleToasts();
    ui->ButtonUpgradeClicked();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"图鉴进度不满足"});
    Data().AddUnlocked("elf002_1");
    // Brings the gold to exactly 1999 whatever the record started with, one short of the cost.
    Give("1001", 1999 - Count("1001"));
    ui->ButtonUpgradeClicked();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{ElfScreens::ItemName("1001") + "数量不足"});
    EXPECT_EQ(Data().elfTree.level.Get(), 1);
    // The refused upgrade took nothing, so one more coin is enough to reach 2000 and the
    // successful one ends at 0.
    EXPECT_EQ(Count("1001"), 1999);
    Give("1001", 1);
    ui->ButtonUpgradeClicked();
    EXPECT_EQ(Data().elfTree.level.Get(), 2);
    EXPECT_EQ(Count("1001"), 0);
    Frames(60);
    EXPECT_FALSE(UIManager::IsActive(eUIType::ElfTreeDetailsUI)) << "level 3 has another look than level 1";
}

TEST_F(ElfScreensTest, TreeDetailsCloseBeforeAndOnAChangeOfLook) {
    // Skins by level: 1, 1, 2, 2, 3, 3: the row above the new level decides, and skin 3 never closes.
    struct Case {
        // The level before the upgrade. From 2 to 3, for example, the row above is 4: its skin 2
        // differs from the old skin 1, so the screen closes even though levels 3 and 4 look alike.
        // From 5 there is no row above level 6, and the screen stays.
        int from;
        bool closes;
    } cases[] = {{1, true}, {2, true}, {3, true}, {4, true}, {5, false}};
    for (const Case& c : cases) {
        while (Data().elfTree.level.Get() < c.from) Data().elfTree.LevelUp();
        // Codex, scene level, gold and item 18001 are all supplied in each round, so the upgrade
        // goes through and only the look decides whether the screen stays open.
        Data().unlockedElves = {"elf001_1", "elf001_2", "elf002_1", "elf002_2", "elf003_1", "elf003_2", "elf004_1", "elf004_2"};
        PlayerData::instance().SetSceneLevel(20);
        Give("1001", 100000);
        Give("18001", 100000);
        auto* ui = Open<ElfTreeDetailsUI>(eUIType::ElfTreeDetailsUI);
        ASSERT_NE(ui, nullptr);
        ui->ButtonUpgradeClicked();
        EXPECT_EQ(Data().elfTree.level.Get(), c.from + 1);
        Frames(60);
        EXPECT_EQ(UIManager::IsActive(eUIType::ElfTreeDetailsUI), !c.closes) << "upgrade from " << c.from;
        // Needed after the last case, where the upgrade leaves the screen open. The next Open()
        // then starts from a closed one.
        UIManager::Close(eUIType::ElfTreeDetailsUI);
        Frames(60);
    }
    // The loop's last upgrade went from 5 to 6, so the tree is now at its top level and the screen
    // shows its other half.
    auto* ui = Open<ElfTreeDetailsUI>(eUIType::ElfTreeDetailsUI);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(Shown(ui->ButtonMaxLevel));
    EXPECT_FALSE(Shown(ui->LevelNotMax));
    EXPECT_EQ(Text(ui->MaxLevel), "6级");
    SettleToasts();
    ui->ButtonMaxLevelClicked();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"已经满级啦~"});
}

// ---- fruits ----

TEST_F(ElfScreensTest, PlantButtonRefusalsSpendNothing) {
    auto* ui = Open<ElfFruitUI>(eUIType::ElfFruitUI);
    ASSERT_NE(ui, nullptr);
    // Without a slot no position is selected, which curItem shows as -1. Planting must then be
    // refused before anything else happens.
    ui->SetData();
    ASSERT_EQ(ui->lingQiItems.size(), 4u);
    const std::string plant = ui->lingQiItems[1].itemId;
    // This one item has to survive every refusal below. It is spent only by the planting that
    // succeeds.
    Give(plant, 1);
    SettleToasts();
    ui->LingQiClicked(1);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"请先选择一个果实位置"});
    ui->ItemClicked(4);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"4级开放"}) << "the fifth position opens at level 4";
    EXPECT_EQ(ui->curItem, -1);
    ui->ItemClicked(0);
    EXPECT_EQ(ui->curItem, 0);
    EXPECT_TRUE(Shown(ui->PlatesPanel));
    // Fills the record to exactly 100 elves. The refusal at 100 and the success at 99 fix the
    // limit between them.
    for (int i = 0; i < 100; ++i) Data().elves.push_back(Elf::Create("elf001_1"));
    ui->LingQiClicked(1);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"精灵已经超过100个，请先送别一些精灵吧"});
    Data().elves.resize(99);
    // Button 0's item was never given, so with a position chosen and room for elves only the
    // missing item can refuse.
    ui->LingQiClicked(0);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{ElfScreens::ItemName(ui->lingQiItems[0].itemId) + "不足"});
    // A ripening time of 0 marks an empty position.
    EXPECT_EQ(Data().elfFruitSlotDatas[0]->willRipeAt, 0);
    ui->LingQiClicked(1);
    EXPECT_EQ(Count(plant), 0);
    ASSERT_NE(Data().elfFruitSlotDatas[0]->willRipeAt, 0);
    // Buttons count from 0 and elf types from 1, so button 1 plants type 2.
    EXPECT_EQ(Data().elfFruitSlotDatas[0]->cfg->type, 2) << "a fruit of the button's elf type";
    EXPECT_TRUE(Shown(ui->growthingInfoPanel.root));
    // A fresh item makes sure the next refusal comes from the occupied position and not from a
    // shortage.
    Give(plant, 1);
    ui->LingQiClicked(1);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"当前位置已经有果实在生长啦"});
    EXPECT_EQ(Count(plant), 1);
}

TEST_F(ElfScreensTest, GrowthPanelPricesTheFullTimeAndPicksARipeFruit) {
    // With one elf already in the record, the picked fruit shows up as a second one.
    Data().elves.push_back(Elf::Create("elf001_1"));
    ElfFruitSlotData& f = *Data().elfFruitSlotDatas[0];
    f.PlantingELF(1);
    f.willRipeAt = f.startAt + 3 * 3'600'000;  // longer than an item's hour
    auto* ui = Open<ElfFruitUI>(eUIType::ElfFruitUI);
    ASSERT_NE(ui, nullptr);
    ui->SetData(&f);
    FruitGrowthingInfoPanel& g = ui->growthingInfoPanel;
    // Taken before the speed-up item is used, as the price that has to stay.
    const int64_t whole = ElfScreens::MinutesUpTo(f.willRipeAt) * ElfScreens::GlobalConst1("G032");
    EXPECT_EQ(g.costDiamond, whole);
    Give("18008", 1);
    g.SpeedUp10ButtonClicked();
    EXPECT_EQ(f.speedUpTime, int64_t{ElfScreens::GlobalConst1("G031")} * 60'000);
    // Lets the open panel refresh. The time left is then slightly under 180 minutes and still
    // counts as the same number of started minutes.
    Seconds(0.5);
    EXPECT_EQ(g.costDiamond, whole) << "speed-ups do not lower the price";
    SettleToasts();
    g.RipeNowButtonClicked();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"钻石不足"});
    // Time passes beyond the growth: the open panel picks the fruit and the reveal opens.
    Away(f.willRipeAt - Now());
    // The clock stands at the scheduled end, and the item's minutes had made the fruit ripe even
    // earlier. No button is pressed: the panel's own refresh does the pick.
    Seconds(0.5);
    EXPECT_EQ(f.willRipeAt, 0);
    EXPECT_EQ(Data().elves.size(), 2u);
    // The reveal opens a few frames after the pick, not within it.
    Frames(3);
    EXPECT_TRUE(UIManager::IsActive(eUIType::ElfFriutHarvestUI));
    EXPECT_EQ(Diamonds(), 0);
}

// ---- harvest ----

TEST_F(ElfScreensTest, HarvestRevealPacksTheFlagsAndRefusesToCloseUntilItEnds) {
    struct Case {
        bool colourful, strong, shiny;
        // Each entry joins a label and the position it flies to, in the order of the reveal. Flags
        // take the next free Attr position, so shiny lands on the third because colourful holds
        // the second, and the skills come last.
        std::vector<std::string> tags;
        // The length grows with the tags: both rows fit one second plus half a second per tag, 3
        // tags giving 2.5 and 5 tags giving 3.5.
        double seconds;
    } cases[] = {
        {false, false, false, {"Attr_Type@Attr_1_Pos", "Skill_1@Skill1_Pos", "Skill_2@Skill2_Pos"}, 2.5},
        {true, false, true, {"Attr_Type@Attr_1_Pos", "Attr_Color@Attr_2_Pos", "Attr_Shiny@Attr_3_Pos", "Skill_1@Skill1_Pos", "Skill_2@Skill2_Pos"}, 3.5},
    };
    for (const Case& c : cases) {
        Data().elves.push_back(Elf::Create("elf001_1"));
        Elf* e = Data().elves.back().get();
        // Set by hand after Create(), so the tags do not depend on what the new elf was given.
        e->IsColorful = c.colourful, e->IsStrong = c.strong, e->IsShiny = c.shiny;
        // A local slot that only borrows the elf. The screen is given its address, so it has to be
        // closed before the loop round ends.
        ElfFruitSlotData slot;
        slot.elf = e;
        auto* ui = Open<ElfFriutHarvestUI>(eUIType::ElfFriutHarvestUI);
        ASSERT_NE(ui, nullptr);
        ui->SetData(&slot);
        // Stops just short of the end, where closing must still be refused. The frames and the
        // half second below carry the clock past it.
        Seconds(c.seconds - 0.3);
        EXPECT_FALSE(ui->animFinished);
        ui->CloseUI();
        Frames(30);
        EXPECT_TRUE(UIManager::IsActive(eUIType::ElfFriutHarvestUI)) << "closing is refused during the reveal";
        Seconds(0.5);
        EXPECT_TRUE(ui->animFinished);
        EXPECT_EQ(ui->shownTags, c.tags);
        ui->CloseUI();
        Frames(60);
        EXPECT_FALSE(UIManager::IsActive(eUIType::ElfFriutHarvestUI));
    }
}

TEST_F(ElfScreensTest, HarvestCloseWaitsForTheFloorTwoTutorial) {
    Floor2Data::guideAvailable = [] { return true; };
    Data().guideStep = "1010";
    Data().elves.push_back(Elf::Create("elf001_1"));
    ElfFruitSlotData slot;
    slot.elf = Data().elves.back().get();
    auto* ui = Open<ElfFriutHarvestUI>(eUIType::ElfFriutHarvestUI);
    ASSERT_NE(ui, nullptr);
    ui->SetData(&slot);
    // Longer than the longest reveal above, so only the tutorial can be what refuses the close.
    Seconds(4);
    ASSERT_TRUE(ui->animFinished);
    ui->CloseUI();
    Frames(60);
    EXPECT_TRUE(UIManager::IsActive(eUIType::ElfFriutHarvestUI)) << "the tutorial closes it itself";
    // CloseUI() is the player's way out and may refuse. Close() shuts the screen without asking.
    ui->Close();
    Frames(60);
    EXPECT_FALSE(UIManager::IsActive(eUIType::ElfFriutHarvestUI));
}

// ---- house ----

TEST_F(ElfScreensTest, HouseListsHouseKeepersFirstThenByStone) {
    Elf* a = FreeElf("elf001_1", "18014", 3);
    Elf* b = FreeElf("elf001_1", "18012", 2);
    Elf* c = FreeElf("elf001_1", "18013", 1);
    Elf* d = FreeElf("elf001_1", "18015", 4);
    Data().elfTree.LevelUp();  // two house slots
    Slot(0).LiveIn(d);
    Slot(1).LiveIn(a);
    // Housed a and d come first, then free b and c, each pair by rising stone id: 18014, 18015,
    // then 18012, 18013. Birth order would give c, b, a, d and slot order would put d before a, so
    // neither can pass for the stone order.
    EXPECT_EQ(ElfHouseUI::SortedElves(), (std::vector<Elf*>{a, d, b, c}));
    auto* ui = Open<ElfHouseUI>(eUIType::ElfHouseUI);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Text(ui->txtHouseUse), "2/2");
    // Index 2 is the third slot, which opens at tree level 3. The first two are already open.
    EXPECT_EQ(Text(ui->elfInHouseSlotItems[2].LockedText), "精灵椿树\n3级开放");
    EXPECT_EQ(Text(ui->elfInHouseSlotItems[5].LockedText), "精灵椿树\n6级开放");
    EXPECT_EQ(Text(ui->elfInHouseSlotItems[7].LockedText), "") << "no level houses eight elves";
    // The argument is the slot's index, so this sends d out of the house.
    ui->CancelButtonClicked(0);
    EXPECT_EQ(Slot(0).elf, nullptr);
    // Only a is still housed. The free elves follow by stone, and d's 18015 puts it last.
    EXPECT_EQ(ui->showingData, (std::vector<Elf*>{a, b, c, d})) << "the elf that moved out goes behind the house keepers";
    EXPECT_EQ(Text(ui->txtHouseUse), "1/2");
}

TEST_F(ElfScreensTest, ArrangeModePlacesAFreeElfAndRefusesAHousedOne) {
    Elf* housed = FreeElf("elf001_1", "18013", 1);
    Data().elfTree.LevelUp();  // two house slots
    Slot(0).LiveIn(housed);
    auto* ui = Open<ElfHouseUI>(eUIType::ElfHouseUI);
    ASSERT_NE(ui, nullptr);
    SettleToasts();
    // The only elf already lives in slot 0, so there is nobody to place and the mode must not
    // start.
    ui->PlusButtonClicked(1);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"没有可用精灵"});
    EXPECT_FALSE(ElfHouseUI::isArrangingMode);
    Elf* free = FreeElf("elf002_1", "18014", 2);
    // The elf was added behind the screen's back, so the list is rendered again before the button
    // looks for a free one.
    ui->RenderContent();
    ui->PlusButtonClicked(1);
    EXPECT_TRUE(ElfHouseUI::isArrangingMode);
    EXPECT_TRUE(Shown(ui->elfHouseDigHolePanel));
    // A tile built by hand, outside the screen's list. It can still place its elf because the
    // arranging state is static and shared, and slot 1 was chosen by the plus button.
    ElfInHouseItem tile;
    tile.elf = housed;
    tile.ButtonSelfClicked();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"这只精灵已经在看家啦~"});
    // A refused tap keeps the mode on, so the player can tap another elf.
    EXPECT_TRUE(ElfHouseUI::isArrangingMode);
    // Without this the later HasRead check would pass even if the tap did nothing.
    ASSERT_FALSE(free->HasRead);
    tile.elf = free;
    tile.ButtonSelfClicked();
    EXPECT_EQ(Slot(1).elf, free);
    EXPECT_TRUE(free->HasRead) << "a tap reads the new elf";
    EXPECT_FALSE(ElfHouseUI::isArrangingMode);
    EXPECT_EQ(Text(ui->txtHouseUse), "2/2");
}

TEST_F(ElfScreensTest, BonusOverviewSumsHousedSkillsByType) {
    auto* ui = Open<ElfAddtiveUI>(eUIType::ElfAddtiveUI);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->entries.empty());
    EXPECT_TRUE(Shown(ui->NoAddtiveGo));
    UIManager::Close(eUIType::ElfAddtiveUI);
    Frames(60);
    HouseElf("1413");
    HouseElf("1413");
    HouseElf("1401");
    // Has the same skill but no house slot. If it counted, the sum for type 13 would be 30 instead
    // of 20.
    FreeElf("elf001_1", "18013", 1)->SkillId = "1413";
    ui = Open<ElfAddtiveUI>(eUIType::ElfAddtiveUI);
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->entries.size(), 2u);
    // Entries are not ordered by type number: 13 stands before 1.
    EXPECT_EQ(ui->entries[0].type, 13);
    // Two housed elves with skill 1413 at 10 each are merged into one entry.
    EXPECT_EQ(ui->entries[0].value, 20);
    EXPECT_EQ(Configs::TranslateLanguage(ui->entries[0].name), "员工健步") << "the bonus text is a text key";
    EXPECT_EQ(ui->entries[1].type, 1);
    EXPECT_EQ(ui->entries[1].value, 5);
    // One row object per entry, so merged skills do not leave extra rows.
    EXPECT_EQ(ui->content->transform()->childCount(), 2);
}

// ---- details, rerolls, good-bye ----

TEST_F(ElfScreensTest, StoneRerollOfferWaitsAcrossARestart) {
    Elf* e = HouseElf("1401");
    // Copied by value: after the restart the old elf pointer is of no use, and the guid is the way
    // to find the elf again.
    const std::string guid = e->elfGuid, stone = e->StoneId;
    auto* ui = Open<ElfLingShiRebuildUI>(eUIType::ElfLingShiRebuildUI);
    ASSERT_NE(ui, nullptr);
    ui->SetData(e);
    SettleToasts();
    ui->RebuildButtonClicked();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{ElfScreens::ItemName("18010") + "不足"});
    EXPECT_TRUE(e->RebuildStoneId.empty());
    Give("18010", 1);
    ui->RebuildButtonClicked();
    EXPECT_EQ(Count("18010"), 0);
    const std::string offer = e->RebuildStoneId;
    ASSERT_FALSE(offer.empty());
    // A reroll never offers the stone the elf already has.
    EXPECT_NE(offer, stone);
    EXPECT_FALSE(Shown(ui->RebuildButton));
    UIManager::Close(eUIType::ElfLingShiRebuildUI);
    Frames(60);

    Restart();
    // The restart loads new objects, so elf and screen are both fetched again before use.
    Elf* again = Data().FindElf(guid);
    ASSERT_NE(again, nullptr);
    ui = Open<ElfLingShiRebuildUI>(eUIType::ElfLingShiRebuildUI);
    ASSERT_NE(ui, nullptr);
    ui->SetData(again);
    EXPECT_EQ(again->RebuildStoneId, offer);
    EXPECT_TRUE(Shown(ui->KeepButton));
    EXPECT_TRUE(Shown(ui->SelectButton));
    EXPECT_FALSE(Shown(ui->RebuildButton));
    EXPECT_EQ(Text(ui->rightIcon), ElfScreens::ItemName(offer));
    // With an item at hand, the refusal below can only come from the waiting offer. The handler is
    // called directly because the button itself is hidden.
    Give("18010", 1);
    ui->RebuildButtonClicked();
    EXPECT_EQ(Count("18010"), 1) << "no second payment while an offer waits";
    // Taking the offer moves it into StoneId and empties RebuildStoneId, and that is what brings
    // the reroll button back.
    ui->SelectButtonClicked();
    EXPECT_EQ(again->StoneId, offer);
    EXPECT_TRUE(again->RebuildStoneId.empty());
    EXPECT_TRUE(Shown(ui->RebuildButton));
    EXPECT_EQ(Text(ui->leftIcon), ElfScreens::ItemName(offer));
}

TEST_F(ElfScreensTest, SkillRerollKeepDropsTheOfferAndTheItem) {
    Elf* e = HouseElf("1401");
    Give("18011", 1);
    auto* ui = Open<ElfSkillRebuildUI>(eUIType::ElfSkillRebuildUI);
    ASSERT_NE(ui, nullptr);
    ui->SetData(e);
    // Question marks stand for no offer, both before the reroll and after it is declined.
    EXPECT_EQ(Text(ui->rightSkillName), "???");
    ui->RebuildButtonClicked();
    ASSERT_FALSE(e->RebuildSkillId.empty());
    EXPECT_NE(Text(ui->rightSkillName), "???");
    ui->KeepButtonClicked();
    EXPECT_EQ(e->SkillId, "1401");
    EXPECT_TRUE(e->RebuildSkillId.empty());
    // The item is spent on the reroll itself, so keeping the old skill does not return it.
    EXPECT_EQ(Count("18011"), 0);
    EXPECT_EQ(Text(ui->rightSkillName), "???");
}

TEST_F(ElfScreensTest, DetailsSendToTheHouseOrSayFull) {
    // Two housed elves leave no open slot free, which the first arrange click needs.
    HouseElf("1401");
    HouseElf("1401");
    Elf* e = FreeElf("elf002_1", "18013", 5);
    auto* ui = Open<ElfInfoUI>(eUIType::ElfInfoUI);
    ASSERT_NE(ui, nullptr);
    ui->SetData(e);
    EXPECT_TRUE(Shown(ui->ArrangeButton));
    SettleToasts();
    ui->ArrangeButtonClicked();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"看家精灵已满！"});
    EXPECT_FALSE(e->isKanJia);
    // Frees slot 0 while the other elf stays, so the same click now succeeds and has one place to
    // go.
    Slot(0).MoveOut();
    ui->ArrangeButtonClicked();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"安排成功"});
    EXPECT_EQ(Slot(0).elf, e) << "the first free unlocked slot";
    EXPECT_TRUE(Shown(ui->IsKanJiaButton));
    ui->IsKanJiaButtonClicked();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"该精灵正在看家中"});
}

TEST_F(ElfScreensTest, GoodByeMovesOutPaysTheGiftAndKeepsTheCodex) {
    // The gift is shown in RewardUI at the end, and its template has to be registered before that
    // screen can open.
    RewardUI::RegisterTemplate();
    Elf* e = HouseElf("1401", "elf001_2");
    const int64_t before = Count("18001");
    auto* info = Open<ElfInfoUI>(eUIType::ElfInfoUI);
    ASSERT_NE(info, nullptr);
    info->SetData(e);
    info->GoodByeButtonClicked();
    Frames(3);
    // The good-bye button only opens a confirmation. Nothing is paid or removed until its own
    // button is pressed.
    auto* bye = UIManager::GetShowInstance<ElfGoodByeUI>(eUIType::ElfGoodByeUI);
    ASSERT_NE(bye, nullptr);
    EXPECT_EQ(bye->giftId, "18001");
    EXPECT_EQ(bye->giftCount, 40);
    // The record drops the elf here, so e must not be used afterwards. The checks below go through
    // the slot and the record.
    bye->EnsureButtonClicked();
    Frames(60);
    EXPECT_TRUE(Data().elves.empty());
    EXPECT_EQ(Slot(0).elf, nullptr);
    EXPECT_TRUE(Slot(0).elfGuid.empty());
    EXPECT_EQ(Count("18001"), before + 40);
    // The codex keeps its own list of rows, apart from the living elves, so saying good-bye does
    // not undo progress.
    EXPECT_NE(std::find(Data().unlockedElves.begin(), Data().unlockedElves.end(), "elf001_2"), Data().unlockedElves.end());
    EXPECT_FALSE(UIManager::IsActive(eUIType::ElfInfoUI));
    EXPECT_TRUE(UIManager::IsActive(eUIType::RewardUI));
}

// ---- codex ----

TEST_F(ElfScreensTest, CodexRewardOnlyForACompleteTypeAndOnlyOnce) {
    Data().AddUnlocked("elf001_1");
    auto* ui = Open<ElfTuJianUI>(eUIType::ElfTuJianUI);
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->parts.size(), 4u);
    EXPECT_EQ(Text(ui->textProgress), "1/8");
    // A reference into this opening's parts. The screen is opened again later, so the part is
    // fetched anew there.
    ElfTuJianUI::Part& flowers = ui->parts[0];
    EXPECT_EQ(Text(flowers.txtProgress), "1/2");
    EXPECT_FALSE(Shown(flowers.lightGo));
    // The second flower is still locked, and its name stays hidden.
    EXPECT_EQ(Text(flowers.cellNames[1]), "???");
    // Rewards are measured as a difference from this balance.
    const int64_t diamonds = Diamonds();
    SettleToasts();
    flowers.ButtonRewardClicked();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"条件不满足"});
    EXPECT_FALSE(Data().elvesTuJian[0].hasFetched);
    UIManager::Close(eUIType::ElfTuJianUI);
    Frames(60);

    Data().AddUnlocked("elf001_2");
    EXPECT_TRUE(Data().HasCanFetchTuJian());
    ui = Open<ElfTuJianUI>(eUIType::ElfTuJianUI);
    ASSERT_NE(ui, nullptr);
    ElfTuJianUI::Part& done = ui->parts[0];
    EXPECT_TRUE(Shown(done.lightGo));
    done.ButtonRewardClicked();
    // The second click comes straight after the first, before any frame runs, so hasFetched has to
    // be set within the first click.
    done.ButtonRewardClicked();
    Frames(3);
    EXPECT_EQ(Diamonds(), diamonds + 30) << "granted once";
    EXPECT_TRUE(Data().elvesTuJian[0].hasFetched);
    EXPECT_FALSE(Shown(done.lightGo));
    EXPECT_FALSE(Data().HasCanFetchTuJian());
    Restart();
    EXPECT_TRUE(Data().elvesTuJian[0].hasFetched) << "saved with the record";
}

TEST_F(ElfScreensTest, CodexFocusScrollsToTheElfsType) {
    Elf* e = FreeElf("elf002_1", "18013", 1);
    auto* ui = Open<ElfTuJianUI>(eUIType::ElfTuJianUI);
    ASSERT_NE(ui, nullptr);
    ui->Focus(e);
    // Focus() does not scroll at once: -1 means no scroll has happened yet, and the position is
    // set a moment later.
    EXPECT_EQ(ui->focusedAt, -1);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(ui->focusedAt, 0.5f);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
