// The decoration screen: the buying rules of a tile and of an area (a table of cases each), the
// tile faces, the preview steps (select, breathe, cancel or confirm), purchases in gold and
// diamonds, the mode the screen opens and closes, and the jumps to a decoration of a locked group.
#include <gtest/gtest.h>

#include "game/decoration/decoration_ui.h"
#include "game/ui/counters/currency_items.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/rows/row_templates.h"
#include "game/ui/ui_type.h"
#include "game/ui/widgets/button_select_switch.h"
#include "tests/game/decoration/decoration_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// A diamond table in the hall's table slot, a table not released yet, and a second lamp.
constexpr const char* kMoreDecorations =
    "T3|dec_T3|hallDining|table_slot|S2|true|level|1|1|40|20|2|5|Dec_T3|dec_T3|1001:10|info_T3|locked|tips_T3|tips2_T3\r\n"
    "T4|dec_T4|hallDining|table_slot|S2|false|level|1|0|10|5|0|0|Dec_T4|dec_T4|1001:10|info_T4|locked|tips_T4|tips2_T4\r\n"
    "L2|dec_L2|hall|lamp_slot|S2|true|level|1|0|20|5|2|4|Dec_L2|dec_L2|1001:10|info_L2|locked|tips_L2|tips2_L2\r\n";
// Only some keys have a row here. A key without one is shown as MS plus the key, so hallDining
// reads MShallDining in the checks below, while room1 reads 雅间.
constexpr const char* kTexts =
    "##Header##|id|Chinese\r\n##Type##|string|string\r\n"
    "lv_2|二级店\r\nroom1|雅间\r\nhall|大堂\r\ntips_T2|二级可买\r\ntips_V1|商店有售\r\ntips2_T2|二级可用\r\n"
    "locked|未解锁\r\narea_A2|雅间区\r\n";

// Opens the real screen over a scene whose signs are already loaded, with three more decorations
// and a closed area in the tables. The helpers find tiles, titles, signs and locators by id and
// give null when there is none, so a test asserts before it uses one.
class DecorationUITest : public DecorationTest {
protected:
    void SetUp() override {
        // Before the common rows, under the same headers: the tables are built once, when first read.
        Configs::InjectCacheData("DecorationItemData", Headers(kDecorationItems) + kMoreDecorations);
        // A3 has isOpen false. It gives the tests an area that is not for sale and a group, room3,
        // that is locked without any sign.
        Configs::InjectCacheData("DecorationArea", Headers(kDecorationAreas) + "A3|area_A3|false|1|0|room3||Area_A3\r\n");
        Configs::InjectCacheData("Language", kTexts);
        DecorationTest::SetUp();
        RegisterItemRowTemplates();
        DecorationUI::RegisterTemplate();
        // The hooks for the side panels only count here, so a test can compare openings with
        // closings.
        DecorationUI::hideSides = [this] { ++sidesHidden; };
        DecorationUI::showSides = [this] { ++sidesShown; };
        // The signs have to be in before a test body runs, because OwnHall uses A1's sign without
        // a null check.
        decorations().LoadScene(nullptr);
        Frames(3);
    }
    // The newest toast, once shown (a toast comes up in the next frame).
    std::string LastToast() {
        Frames(1);
        auto t = Toasts();
        return t.empty() ? std::string() : t.back();
    }
    // Cuts a table after its second line break, which keeps the header and type lines. The inner
    // find gives the first break, +2 steps over it, the outer find gives the second, and the last
    // +2 keeps that break so rows can be appended directly.
    static std::string Headers(const char* table) {
        std::string t = table;
        return t.substr(0, t.find("\r\n", t.find("\r\n") + 2) + 2);
    }
    // Returns null if the screen has not come up within three frames.
    DecorationUI* Open() {
        DecorationUI* screen = nullptr;
        UIManager::Show<DecorationUI>(eUIType::DecorationUI, [&](DecorationUI* ui) { screen = ui; });
        Frames(3);
        return screen;
    }
    DecorationAreaAdapter* Sign(const std::string& area) {
        for (auto& s : decorations().lockedAreas)
            if (s && s->cfg && s->cfg->id == area) return s.get();
        return nullptr;
    }
    DecorationGroupLocator* Locator(const std::string& group) {
        for (auto& l : decorations().decorationGroupLocators)
            if (l && l->groupType == group) return l.get();
        return nullptr;
    }
    // The hall bought: its free table T1 placed.
    void OwnHall() {
        // Calls the unlock step itself and not the sign's button, so no level or price is checked.
        // Both groups of A1, hallDining and hall, are open afterwards.
        Sign("A1")->DoUnlock();
        Frames(2);
    }
    // Looks only among the tiles the screen currently lists, so the id must belong to the slot
    // that is open.
    static DecorationItemAdapter* Tile(DecorationUI* s, const std::string& id) {
        for (auto& t : s->decorationItemAdapters)
            if (t && t->decorationData && t->decorationData->id == id) return t.get();
        return nullptr;
    }
    static DecorationGroupTitleItem* Title(DecorationUI* s, const std::string& slot) {
        for (auto& t : s->decorationGroupTitleButtons)
            if (t && t->decType == slot) return t.get();
        return nullptr;
    }
    // Calls the handler directly, which would work on a hidden button too; the second assertion
    // keeps a test from pressing what a player could not see. A failed assertion leaves only this
    // helper, and the calling test goes on.
    static void Click(ButtonExt* b) {
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->gameObject()->activeInHierarchy()) << b->gameObject()->name << " is hidden";
        b->OnClicked();
    }
    // A missing component counts as not shown, and so does an active object under a hidden parent.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); }
    // Gives -1 when no object is placed, to tell that apart from 0, an object that exists but is
    // hidden by its scale.
    static float Scale(DecorationItemData& d) { return d.mapItem ? d.mapItem->transform()->localScale.x : -1; }
    static bool Breathing(MapItem* m) { return m && m->breath && m->breath->isBreathing; }
    int64_t HeldGold() { return ItemManager::instance()->goldItem()->count.Get(); }
    int64_t HeldDiamonds() { return ItemManager::instance()->diamondItem()->count.Get(); }

    int sidesHidden = 0, sidesShown = 0;
};

// One tile and the state it is judged in, followed by the expected verdict. The wallet is compared
// only when the verdict pays or reports a shortage; for other refusals the column is left empty
// and ignored.
struct TileCase {
    const char* what;
    const char* id;
    int level;
    int64_t gold, diamonds;
    bool owned;
    bool pay;
    const char* wallet;
    const char* refusal;
    bool shortage;
};

TEST_F(DecorationUITest, ATileBuysOnlyWhatItsRulesAllow) {
    OwnHall();
    // Each refusal has the other conditions met, so only one rule can cause it. V1 at level 5 with
    // 1000 of both currencies is refused for its shop row alone, and T3 with 1000 gold but 39 of
    // 40 diamonds shows that the wallet follows the cost type.
    const TileCase cases[] = {
        {"gold, exactly the price", "T2", 2, 100, 0, false, true, "1001", "", false},
        {"gold, one short", "T2", 2, 99, 500, false, false, "1001", "钞票不足", true},
        {"below the row's level", "T2", 1, 1000, 0, false, false, "", "二级可买", false},
        {"diamonds, exactly the price", "T3", 1, 0, 40, false, true, "1002", "", false},
        {"diamonds, one short; gold does not count", "T3", 1, 1000, 39, false, false, "1002", "钻石不足", true},
        {"sold in a shop, not here", "V1", 5, 1000, 1000, false, false, "", "商店有售", false},
        {"not released", "T4", 5, 1000, 1000, false, false, "", "即将开放", false},
        {"owned already: never paid twice", "T2", 2, 1000, 0, true, false, "", "", false},
        {"its group still locked", "R1", 2, 1000, 0, false, false, "", "请先解锁雅间", false},
    };
    for (const auto& c : cases) {
        Level(c.level);
        Gold(c.gold);
        Diamonds(c.diamonds);
        // Writes the flag alone: nothing is placed, scored or saved, so the hall keeps T1 through
        // all the cases.
        Record(c.id).isUnlock = c.owned;
        DecorationPurchase::TileVerdict v = DecorationPurchase::CheckTile(Record(c.id));
        EXPECT_EQ(v.pay, c.pay) << c.what;
        EXPECT_EQ(v.refusal, c.refusal) << c.what;
        EXPECT_EQ(v.shortage, c.shortage) << c.what;
        if (c.pay || c.shortage) {
            EXPECT_EQ(v.wallet, c.wallet) << c.what;
        }
        // Clears the flag so that an owned record does not carry over into the cases after it.
        Record(c.id).isUnlock = false;
    }
}

struct AreaCase {
    const char* what;
    const char* area;
    int level;
    int64_t gold;
    bool bought;
    const char* toast;  // "" for none
    int64_t goldAfter;
};

TEST_F(DecorationUITest, AnAreaIsBoughtWithGoldOnceItsLevelIsReached) {
    // The successful purchase comes last, because the earlier cases need A2 still locked.
    const AreaCase cases[] = {
        {"below the area's level", "A2", 1, 1000, false, "需进阶至【二级店】", 1000},
        {"one short of the cost", "A2", 2, 299, false, "钞票不足", 299},
        {"not released", "A3", 9, 1000, false, "即将开放，敬请期待", 1000},
        {"exactly the cost", "A2", 2, 300, true, "", 0},
    };
    for (const auto& c : cases) {
        Level(c.level);
        Gold(c.gold);
        // Toasts from earlier cases stay in the list, so a case is judged by how much the list
        // grows.
        size_t toasts = Toasts().size();
        int ran = 0;
        bool bought = DecorationPurchase::BuyArea(*Configs::Get_DecorationArea(c.area), [&] { ++ran; });
        EXPECT_EQ(bought, c.bought) << c.what;
        // Checked before any frame passes: the callback has to run inside BuyArea, once for a
        // purchase and not at all for a refusal.
        EXPECT_EQ(ran, c.bought ? 1 : 0) << c.what;
        EXPECT_EQ(HeldGold(), c.goldAfter) << c.what;
        Frames(1);
        auto shown = Toasts();
        // Tests the first character, which is the terminating zero when no toast is expected.
        if (*c.toast) {
            EXPECT_EQ(shown.size(), toasts + 1) << c.what;
            if (shown.size() == toasts + 1) {
                EXPECT_EQ(shown.back(), c.toast) << c.what;
            }
        } else {
            EXPECT_EQ(shown.size(), toasts) << c.what;
        }
    }
    // The pop-up comes from the case that was one short of the cost, and opens some frames later.
    Frames(3);
    EXPECT_TRUE(UIManager::IsActive(eUIType::PopUpUI)) << "a shortage offers the gold";
}

TEST_F(DecorationUITest, TheLockedFaceSellsTheSignsAreaWithTheSameRules) {
    OwnHall();
    DecorationUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    DecorationAreaAdapter* room = Sign("A2");
    ASSERT_NE(room, nullptr);
    // With the decoration screen open, the sign's button leads to the locked face and sells
    // nothing yet. In the scene tests, without the screen, the same call buys the area at once.
    room->UnlockButtonClicked();
    EXPECT_TRUE(Shown(screen->lockedGo));
    EXPECT_FALSE(Shown(screen->unlockedGo));
    EXPECT_FALSE(Shown(screen->EntryPanel));
    EXPECT_EQ(screen->Text_title->text(), "雅间区");
    EXPECT_EQ(screen->unlockDesc->text(), "进阶至【二级店】解锁");
    EXPECT_EQ(screen->consumeItem->count->text(), "300");
    Gold(1000);
    Click(screen->UnlockButton.get());
    EXPECT_EQ(LastToast(), "需进阶至【二级店】");
    EXPECT_EQ(HeldGold(), 1000) << "a refusal charges nothing";
    EXPECT_FALSE(DecorationManager::areaData()->IsRegionUnlocked("A2"));
    Level(2);
    // Leaves time between two clicks of the same button, so that its debounce does not swallow the
    // second one.
    Frames(15);
    Click(screen->UnlockButton.get());
    Frames(3);
    EXPECT_TRUE(DecorationManager::areaData()->IsRegionUnlocked("A2"));
    // 1000 less A2's cost of 300; the refused click before it took nothing.
    EXPECT_EQ(HeldGold(), 700);
    EXPECT_TRUE(Shown(screen->EntryPanel)) << "back to the entry panel";
    EXPECT_EQ(Sign("A2"), nullptr);
    EXPECT_TRUE(Locator("room1")->gameObject()->activeSelf()) << "its locator stands while decorating";
    // The face kept for a sign that is gone charges nothing.
    Frames(15);
    // Passes no sign and a callback that fails the test if it runs. The button press after it must
    // neither reach that callback nor take gold.
    screen->FocusDecorationAreaAdapter(nullptr, [] { FAIL() << "nothing to unlock"; });
    screen->UnlockButtonClicked();
    EXPECT_EQ(HeldGold(), 700);
}

TEST_F(DecorationUITest, TheModeOpensAndClosesWithTheLocatorsTheSidesAndTheSuitButton) {
    OwnHall();
    // Levels 1 and 2 lie on one side of the suit button's limit and 3 on the other, since it needs
    // a level above 2.
    for (int level : {1, 2, 3}) {
        Level(level);
        DecorationUI* screen = Open();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(decorations().IsEditorMode);
        EXPECT_TRUE(Shown(screen->EntryPanel));
        EXPECT_FALSE(Shown(screen->DetailsPanel));
        EXPECT_EQ(Shown(screen->ButtonChangeSuit.get()), level > 2) << level;
        EXPECT_TRUE(Locator("hallDining")->gameObject()->activeSelf());
        EXPECT_FALSE(Locator("room1")->gameObject()->activeSelf()) << "a locked group's locator stays away";
        Click(screen->EntryClose.get());
        Frames(3);
        EXPECT_FALSE(decorations().IsEditorMode);
        EXPECT_FALSE(Locator("hallDining")->gameObject()->activeSelf());
        EXPECT_FALSE(UIManager::IsActive(eUIType::DecorationUI));
    }
    // Three rounds, each opening and closing the screen once; a hide without its matching show
    // would make the two counts differ.
    EXPECT_EQ(sidesHidden, 3);
    EXPECT_EQ(sidesShown, 3);
}

TEST_F(DecorationUITest, TheTilesShowWhatTheirRecordAllows) {
    OwnHall();
    Level(2);
    Record("T3").isUnlock = true;  // owned, placeable, not in use
    DecorationUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Selecting a locator through the manager makes the screen show that group's tiles, as a tap
    // on the map does.
    decorations().Selected(Locator("hallDining"));
    ASSERT_TRUE(Shown(screen->unlockedGo));
    EXPECT_EQ(screen->Text_title->text(), "MShallDining");
    // Cost type comes before id in the order, so T4, priced in gold, stands ahead of T3, priced in
    // diamonds.
    ASSERT_EQ(screen->decorationItemAdapters.size(), 4u) << "T1, T2, T4 (gold), then T3 (diamonds)";
    EXPECT_TRUE(Shown(Tile(screen, "T1")->SelectGo)) << "in use";
    EXPECT_TRUE(Shown(Tile(screen, "T2")->UnlockButton.get()));
    EXPECT_EQ(Tile(screen, "T2")->consumeItem->count->text(), "100");
    EXPECT_TRUE(Shown(Tile(screen, "T3")->ChangeButton.get()));
    EXPECT_TRUE(Shown(Tile(screen, "T4")->LockedButton.get()));
    EXPECT_EQ(Tile(screen, "T4")->LockedText->text(), "即将开放");
    // Owned but above the store level: cannot be used, and says why.
    Level(1);
    Record("T2").isUnlock = true;
    // The record and the level were changed behind the screen's back, so the tile is drawn again
    // by hand before its buttons are checked.
    Tile(screen, "T2")->RenderContent();
    EXPECT_TRUE(Shown(Tile(screen, "T2")->UnlockCantUseButton.get()));
    EXPECT_FALSE(Shown(Tile(screen, "T2")->ChangeButton.get()));
    Click(Tile(screen, "T2")->UnlockCantUseButton.get());
    // An owned decoration explains itself with the row's lockTips2. The same tile when not owned,
    // further down, uses lockTips instead.
    EXPECT_EQ(LastToast(), "二级可用");
    // Not owned and above the store level: locked with the row's text.
    Record("T2").isUnlock = false;
    Tile(screen, "T2")->RenderContent();
    EXPECT_EQ(Tile(screen, "T2")->LockedText->text(), "未解锁");
    Click(Tile(screen, "T2")->LockedButton.get());
    EXPECT_EQ(LastToast(), "二级可买");
}

TEST_F(DecorationUITest, APreviewHidesThePlacedOneAndCancellingRestoresIt) {
    OwnHall();
    Level(2);
    DecorationUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    decorations().Selected(Locator("hallDining"));
    DecorationItemData& placed = Record("T1");
    ASSERT_TRUE(placed.mapItem);
    // Compares addresses: the screen works on the record itself, not on a copy.
    EXPECT_EQ(screen->curData, &placed) << "the slot's decoration is selected first";
    EXPECT_TRUE(Breathing(placed.mapItem.get()));
    EXPECT_TRUE(Tile(screen, "T1")->buttonSelectSwitch->selected());

    Click(Tile(screen, "T2")->SelfButton.get());
    // The placed object is only scaled to 0 and stays in its record, so cancelling can show it
    // again without a load. This happens at once, before the preview has arrived.
    EXPECT_EQ(Scale(placed), 0) << "the placed one makes room";
    EXPECT_FALSE(Breathing(placed.mapItem.get()));
    EXPECT_TRUE(Tile(screen, "T2")->buttonSelectSwitch->selected());
    EXPECT_FALSE(Tile(screen, "T1")->buttonSelectSwitch->selected());
    Frames(2);
    // The preview belongs to the screen, not to T2's record, which is neither bought nor in use at
    // this point.
    MapItem* preview = screen->curBreathItem.get();
    ASSERT_NE(preview, nullptr) << "the preview arrived";
    EXPECT_NE(preview, placed.mapItem.get());
    EXPECT_EQ(preview->data, &Record("T2"));
    EXPECT_TRUE(Breathing(preview));
    // The first number is the present score, T1's 10, and the coloured part is what T2 would add,
    // 30. T1 is not subtracted, because owned decorations keep counting once replaced.
    EXPECT_EQ(screen->Text_dec->text(), "环境评分：10+<color=#5E920B>30</color>");
    // T2's row has point type 2 with value 5, which is queue time in percent, so the queue line
    // shows and the offline line stays hidden.
    EXPECT_EQ(screen->Text_Other->text(), "排队时间：0+<color=#5E920B>5%</color>");
    EXPECT_TRUE(Shown(screen->queueTimeGo));
    EXPECT_FALSE(Shown(screen->offlineCashGo));
    EXPECT_EQ(screen->Desc->text(), "MSinfo_T2");

    // A preview that arrives after the selection moved on is given back.
    Click(Tile(screen, "T3")->SelfButton.get());
    // No frame passes between the two clicks, so T3's object is still on its way when T1 is
    // selected again.
    Click(Tile(screen, "T1")->SelfButton.get());
    Frames(3);
    EXPECT_EQ(CountNamed("Dec_T3"), 0);
    EXPECT_EQ(CountNamed("Dec_T2"), 0) << "the earlier preview went when the selection moved";
    EXPECT_EQ(Scale(placed), 1);
    EXPECT_EQ(screen->curBreathItem.get(), placed.mapItem.get());

    Frames(15);
    // Previewing again, then closing: the placed one is back, still, and the preview is gone.
    Click(Tile(screen, "T2")->SelfButton.get());
    Frames(2);
    ASSERT_EQ(CountNamed("Dec_T2"), 1);
    Click(screen->DetailsClose.get());
    Frames(3);
    EXPECT_EQ(Scale(placed), 1);
    EXPECT_FALSE(Breathing(placed.mapItem.get()));
    EXPECT_EQ(CountNamed("Dec_T2"), 0);
    EXPECT_EQ(InUse(), (std::vector<std::string>{"T1"})) << "a preview buys nothing";
}

TEST_F(DecorationUITest, AnotherSlotGivesTheOldSlotItsDecorationBack) {
    OwnHall();
    Gold(1000);
    // Gives the lamp slot an occupant and 20 of offline time, which the later text starts from.
    decorations().UnlockDecorationData("L1");
    Frames(2);
    DecorationUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    decorations().Selected(Locator("hall"));
    // One title for each slot of the group: lamp_slot and hall_dec3.
    ASSERT_EQ(screen->decorationGroupTitleButtons.size(), 2u);
    EXPECT_EQ(screen->curTitleItem->decType, "lamp_slot");
    Click(Tile(screen, "L2")->SelfButton.get());
    Frames(2);
    EXPECT_EQ(Scale(Record("L1")), 0);
    EXPECT_EQ(screen->Text_Other->text(), "排队时间：0+<color=#5E920B>4%</color>");
    // Changing the slot has to end the preview of L2 and bring L1 back, just as a cancel does.
    Click(Title(screen, "hall_dec3")->titleButton.get());
    Frames(2);
    EXPECT_EQ(Scale(Record("L1")), 1);
    EXPECT_EQ(CountNamed("Dec_L2"), 0);
    EXPECT_EQ(screen->curData, &Record("V1"));
    // V1 has point type 1 with value 10, added to the 20 that L1 already gives. L2's preview left
    // nothing behind in these figures.
    EXPECT_EQ(screen->Text_Other->text(), "离线收入时长：20+<color=#5E920B>10</color>");
    EXPECT_TRUE(Shown(screen->offlineCashGo));
}

TEST_F(DecorationUITest, BuyingInGoldReleasesTheSlotsDecorationAndPlacesTheBoughtOne) {
    OwnHall();
    Level(2);
    Gold(150);
    DecorationUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    decorations().Selected(Locator("hallDining"));
    Click(Tile(screen, "T2")->SelfButton.get());
    Frames(2);
    // The two frames before let the preview arrive; these 15 space the next click from the last
    // one.
    Frames(15);
    Click(Tile(screen, "T2")->UnlockButton.get());
    // 150 less T2's price of 100. The gold and the records change within the click itself, while
    // the new object needs further frames.
    EXPECT_EQ(HeldGold(), 50);
    EXPECT_TRUE(Record("T2").isUnlock);
    EXPECT_FALSE(Record("T1").isUsing) << "the old one is released";
    EXPECT_TRUE(Record("T1").isUnlock) << "and still owned";
    // The preview is not reused as the placed object. It goes first, and a fresh one is loaded for
    // the record, so the count drops to 0 and is 1 again three frames later.
    EXPECT_EQ(CountNamed("Dec_T2"), 0) << "the preview went";
    Frames(3);
    ASSERT_TRUE(Record("T2").mapItem) << "the bought one stands";
    EXPECT_EQ(Scale(Record("T2")), 1);
    EXPECT_EQ(CountNamed("Dec_T2"), 1);
    EXPECT_EQ(CountNamed("Dec_T1"), 0);
    EXPECT_TRUE(Shown(Tile(screen, "T2")->SelectGo)) << "the in-use mark moved";
    EXPECT_TRUE(Shown(Tile(screen, "T1")->ChangeButton.get()));
    // T1's 10 plus T2's 30.
    EXPECT_EQ(PlayerData::data().envScore(), 40) << "both owned tables count, placed or not";
    EXPECT_EQ(screen->Text_dec->text(), "环境评分：40");
    auto tips = CornerTips();
    // Searched for and not compared with the whole list, because placing T1 may have left its own
    // tip there.
    EXPECT_NE(std::find(tips.begin(), tips.end(), "环境评分+30"), tips.end()) << "the score tip";
    EXPECT_EQ(CountSounds("audio_deco_use"), 2);

    // Swapping the owned one back in costs nothing.
    Frames(15);
    // Only ownership matters for a swap, so the button for an owned tile goes through no payment.
    Click(Tile(screen, "T1")->ChangeButton.get());
    Frames(3);
    EXPECT_EQ(InUse(), (std::vector<std::string>{"T1"}));
    EXPECT_EQ(HeldGold(), 50);
    EXPECT_EQ(CountNamed("Dec_T2"), 0);
    EXPECT_TRUE(Record("T1").mapItem);

    // Swapping in the one being previewed: one object stands, the placed one.
    Frames(15);
    Click(Tile(screen, "T2")->SelfButton.get());
    Frames(2);
    ASSERT_EQ(CountNamed("Dec_T2"), 1) << "the preview";
    Frames(15);
    // Preview and placed object share the name Dec_T2, so a preview left over would make the count
    // below 2.
    Click(Tile(screen, "T2")->ChangeButton.get());
    Frames(3);
    EXPECT_EQ(InUse(), (std::vector<std::string>{"T2"}));
    EXPECT_EQ(CountNamed("Dec_T2"), 1) << "the preview went, the placed one stands";
    EXPECT_EQ(CountNamed("Dec_T1"), 0);
}

TEST_F(DecorationUITest, BuyingInDiamondsTakesDiamondsAndAShortageOffersThem) {
    OwnHall();
    Gold(1000);
    // One short of T3's price of 40, with plenty of gold beside it to show that gold cannot stand
    // in.
    Diamonds(39);
    DecorationUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    decorations().Selected(Locator("hallDining"));
    Click(Tile(screen, "T3")->UnlockButton.get());
    EXPECT_EQ(LastToast(), "钻石不足");
    EXPECT_EQ(HeldDiamonds(), 39);
    EXPECT_EQ(HeldGold(), 1000);
    EXPECT_FALSE(Record("T3").isUnlock);
    Frames(3);
    auto* popup = UIManager::GetShowInstance<PopUpUI>(eUIType::PopUpUI);
    ASSERT_NE(popup, nullptr);
    // Closes the offer by hand so that the second attempt starts from the decoration screen alone.
    UIManager::Close(eUIType::PopUpUI);
    Frames(15);
    Diamonds(40);
    Click(Tile(screen, "T3")->UnlockButton.get());
    Frames(3);
    EXPECT_EQ(HeldDiamonds(), 0);
    EXPECT_EQ(HeldGold(), 1000) << "gold untouched";
    // T3 shares table_slot with T1, so buying it takes T1 out of use.
    EXPECT_EQ(InUse(), (std::vector<std::string>{"T3"}));
    EXPECT_TRUE(Record("T3").mapItem);
}

TEST_F(DecorationUITest, JumpsOpenADecorationOrTheSignOfItsLockedGroup) {
    OwnHall();
    Level(2);
    DecorationUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The group of R1 is locked, so the jump ends at the sign of the area that holds the group,
    // with a toast naming the group.
    screen->FocusCorrItem("R1");
    EXPECT_EQ(LastToast(), "请先解锁雅间");
    EXPECT_TRUE(Shown(screen->lockedGo));
    EXPECT_EQ(screen->DecAdapter.get(), Sign("A2"));
    EXPECT_EQ(screen->Text_title->text(), "雅间区");

    // T2 is not owned; a jump needs only an open group.
    screen->FocusCorrItem("T2");
    EXPECT_TRUE(Shown(screen->unlockedGo));
    EXPECT_EQ(screen->curGroupType, "hallDining");
    EXPECT_EQ(screen->curData, &Record("T2"));
    // The target is the tile's index over the number of tiles, 1 / 4, and not over the last index,
    // which would give 1 / 3.
    EXPECT_NEAR(screen->scrollTarget, 0.25f, 1e-6) << "the second of four tiles";

    screen->FocusLockedGroup("room1");
    EXPECT_EQ(screen->DecAdapter.get(), Sign("A2"));
    EXPECT_TRUE(Shown(screen->lockedGo));
    // A group no sign holds, still locked: the entry stays, the toast says why.
    screen->ShowEntryPanel();
    // Area A3 holds room3 but is not open, so it has no sign to focus. The group's name has no
    // text either, hence MSroom3 in the toast.
    screen->FocusLockedGroup("room3");
    EXPECT_EQ(LastToast(), "请先解锁MSroom3");
    EXPECT_TRUE(Shown(screen->EntryPanel));

    // An unknown name gives null and logs an error with the name in it, so a misspelt name can be
    // found in the log.
    EXPECT_EQ(screen->GetTransformByName("nothing"), nullptr);
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const struct Logged& l) {
        return l.type == engine::LogType::Error && l.text.find("组件名无效==nothing") != std::string::npos;
    }));
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
