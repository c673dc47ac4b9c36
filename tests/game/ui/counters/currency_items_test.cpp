// The holdings counters: their number forms, the roll-up on the refresh event, the plus buttons, and
// the price label with its payment.
#include "game/ui/counters/currency_items.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/builder.h"
#include "game/tools/utils.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/ui_type.h"
#include "tests/game/ui/hud_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Counters and price labels are built on sleeping objects, given their fields and then woken,
// after which the tests change held amounts and step frames. A counter shows its amount on waking
// and rolls towards a new one when its refresh event arrives, so tests read the text either
// part-way or after enough frames to finish. ConsumeTest works on the price label instead:
// SetData() sets the price that CanAfford() and Consume() then weigh against the held amount.
class CounterTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Both features stay closed until level 5, which the plus-button test uses to see them
        // locked and then open.
        Configs::InjectCacheData("SystemOpen", "26|gold|1:5|1|tip_lv5\r\n27|diamond|1:5|1|tip_lv5\r\n");
        RegisterStubs({"ShopUI"});
    }

    // A counter of class T on a chip with its number, icon and plus button, created as a template
    // creates it (fields set before it wakes).
    template <typename T>
    T* Make(const std::string& itemId = "") {
        engine::ui::W chip = engine::ui::Wrap(Manager()->contentRoot->gameObject()).Node("Chip").Size(200, 80);
        // With the chip inactive, adding the component does not wake it, so it cannot run before
        // its text, icon and button are assigned.
        chip.Active(false);
        engine::ui::W num = AddText(chip, "num", "", 30);
        engine::ui::W icon = chip.Node("icon").Pos(-60, 0).Size(40, 40);
        engine::ui::W add = AddButton(chip, "Add", "+", 30);
        engine::ui::W mark = chip.Node("Img_Add");
        T* c = chip.Add<T>();
        // The diamond counter has its own field names, so it is wired separately, and tests read
        // its text directly instead of through Num().
        if constexpr (std::is_same_v<T, DiamondItem>) {
            c->txt_num = num.Get<TextExt>();
            c->img_icon = icon.Get<engine::RectTransform>();
            c->btn_add = add.Get<ButtonExt>();
            c->Img_Add = mark.go();
        } else {
            // Only types built on the generic counter take an id. An empty one leaves the type's
            // own id in place, which the RebuildFruitItem check depends on.
            if constexpr (std::is_base_of_v<CommonGameItem, T>)
                if (!itemId.empty()) c->itemId = itemId;
            c->num = num.Get<TextExt>();
            c->icon = icon.Get<engine::RectTransform>();
            c->Add = add.Get<ButtonExt>();
        }
        chip.Active(true);
        return c;
    }
    static std::string Num(CounterItem* c) { return TextOf(c->num.get()); }
    // Parsing stops at the first character that is not part of a number, so "12.3K" would read as
    // 12. Use it only for amounts small enough to be shown in full.
    static int64_t Number(const std::string& s) { return std::stoll(s); }
};

TEST_F(CounterTest, ACounterShowsItsAmountInItsNumberFormAtCreation) {
    struct Case {
        const char* id;
        int64_t amount;
        const char* shown;
    };
    // Short forms are cut, not rounded: 12399 is 12.399 thousand and reads 12.3K, and 45678 reads
    // 45.6K. Item 1005 shows no decimals.
    const Case cases[] = {{"1001", 9999, "9999"}, {"1001", 12345, "12.3K"}, {"1001", 12399, "12.3K"},
                          {"1005", 12345, "12K"},  {"3001", 150, "150"},    {"18001", 45678, "45.6K"}};
    for (const Case& c : cases) {
        // The amount is set before the counter exists, so the text checked below comes from its
        // creation and not from a roll-up.
        SetAmount(c.id, c.amount);
        CounterItem* counter = nullptr;
        std::string id = c.id;
        if (id == "1001") counter = Make<GoldItem>();
        if (id == "1005") counter = Make<SpiremeItem>();
        if (id == "3001") counter = Make<HeartItem>();
        if (id == "18001") counter = Make<LingQiGameItem>();
        // Catches an id added to the table without a matching branch above.
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(Num(counter), c.shown) << c.id << " " << c.amount;
        // The counter keeps the full amount even when its text is shortened.
        EXPECT_EQ(counter->shown(), c.amount);
        engine::Object::Destroy(counter->gameObject());
        // The frame lets the destruction take effect, so the old counter is gone before the next
        // case changes an amount.
        Frames(1);
    }
}

TEST_F(CounterTest, ASecondRefreshWithinTheRollUpStartsFromTheFirstRefreshsAmount) {
    SetAmount("1001", 100);
    GoldItem* gold = Make<GoldItem>();
    EXPECT_EQ(Num(gold), "100");
    SetAmount("1001", 1000);
    // The stored amount jumps to the target while the text is still climbing from 100. That is why
    // the next roll-up starts at 1000.
    EXPECT_EQ(gold->preGold, 1000) << "the amount last shown is stored at once";
    Frames(15);  // a quarter of a second into the roll-up
    int64_t midway = Number(Num(gold));
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 1000);
    SetAmount("1001", 2000);
    // Every number from now on belongs to the second roll-up: from 1000, not from the number on screen.
    std::vector<int64_t> seen;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        seen.push_back(Number(Num(gold)));
    }
    // Starting from the number on screen would give a first value below 1000.
    EXPECT_GE(seen.front(), 1000);
    EXPECT_LT(seen.front(), 1300);
    // If the first roll-up were still writing, its lower numbers would mix with the second's and
    // break the order.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "the first roll-up was stopped";
    EXPECT_EQ(Num(gold), "2000");
}

TEST_F(CounterTest, TheDiamondRollUpsOverlapAndTheLaterOneEndsLast) {
    SetAmount("1002", 10);
    DiamondItem* diamond = Make<DiamondItem>();
    EXPECT_EQ(TextOf(diamond->txt_num.get()), "10");
    SetAmount("1002", 20010);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
    Frames(15);
    SetAmount("1002", 30010);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 2) << "the first roll-up keeps running";
    Frames(20);
    // Twenty frames into the second roll-up the text is still short of its target, and twenty more
    // finish it. The first started 15 frames earlier and ends earlier, so the last number written
    // is the second's.
    EXPECT_LT(std::stoll(TextOf(diamond->txt_num.get())), 30010);
    Frames(20);
    EXPECT_EQ(TextOf(diamond->txt_num.get()), "30010") << "a plain integer, no thousands form";
}

TEST_F(CounterTest, TheRollUpShowsAtMostTheLargest32BitCount) {
    GoldItem* gold = Make<GoldItem>();
    SetAmount("1001", 5'000'000'000);
    Frames(40);
    // 5,000,000,000 does not fit in 32 bits, so the roll-up stops at 2,147,483,647. The expected
    // text comes from the same formatter, because the float argument cannot hold that number
    // exactly.
    EXPECT_EQ(Num(gold), Utils::ConvertToThousand(static_cast<float>(INT32_MAX), 1, true));
}

TEST_F(CounterTest, AGenericCounterFollowsOnlyTheChangesOfItsOwnId) {
    CommonGameItem* fruit = Make<CommonGameItem>("18010");
    CommonGameItem* gold = Make<CommonGameItem>("1001");
    SetAmount("18010", 7);
    // A change of another item must leave the fruit counter at 7.
    SetAmount("1002", 9);
    Frames(40);
    EXPECT_EQ(Num(fruit), "7");
    // Raises the shared change event directly for a third id, so the fruit counter has to filter
    // by id and not merely by event.
    EventManager::EventGameItemChange(&Item("3001"));
    SetAmount("1001", 500);
    Frames(40);
    EXPECT_EQ(Num(fruit), "7");
    EXPECT_EQ(Num(gold), "0") << "an id with its own event never refreshes after its creation";
    RebuildFruitItem* named = Make<RebuildFruitItem>();
    // No id was passed, so the 7 shows that this type brings 18010 itself and reads the amount on
    // creation.
    EXPECT_EQ(Num(named), "7");
}

TEST_F(CounterTest, APlusButtonOfALockedFeatureOpensNothingAndTellsWhy) {
    GoldItem* gold = Make<GoldItem>();
    DiamondItem* diamond = Make<DiamondItem>();
    EXPECT_FALSE(Shown(diamond->Img_Add.get())) << "the plus mark waits for the diamond page";
    Press(gold->Add.get());
    EXPECT_EQ(TakeToasts().size(), 1u) << "the locked feature's own tip";
    EXPECT_TRUE(ShownScreens().empty());
    Frames(15);
    diamond->btn_add->Press();  // its own click event, without the button's debounce
    // Exactly one toast is returned here, so the one from the gold button was already taken by the
    // earlier call.
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"店铺5级开放"}));
    EXPECT_TRUE(ShownScreens().empty());

    Level(5);
    // Sent after the level is set, so a listener that checks the level reads 5.
    EventManager::Dispatch(EventStoreLevelChanged());
    EXPECT_TRUE(Shown(diamond->Img_Add.get()));
    Press(gold->Add.get());
    EXPECT_EQ(ShownScreens(), (std::vector<std::string>{"ShopUI"}));
}

TEST_F(CounterTest, TheSpiremePlusOpensTheItemPopupOnItsItem) {
    SetAmount("1005", 3);
    SpiremeItem* spireme = Make<SpiremeItem>();
    Press(spireme->Add.get());
    Frames(2);
    auto* popup = UIManager::GetShowInstance<PopUpUI>(eUIType::PopUpUI);
    // The pointers are asserted because the checks that follow dereference them.
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->gameItem, nullptr);
    EXPECT_EQ(popup->gameItem->id, "1005");
}

TEST_F(CounterTest, ACounterOfAGoneScreenHearsNothing) {
    GoldItem* gold = Make<GoldItem>();
    // Other objects may listen to the same event, so the test compares the count before and after
    // instead of expecting zero.
    size_t before = EventManager::ListenerCount<EventRefreshGold>();
    engine::Object::Destroy(gold->gameObject());
    Frames(1);
    EXPECT_EQ(EventManager::ListenerCount<EventRefreshGold>(), before - 1);
    SetAmount("1001", 50);  // no call into the gone counter
    // Enough frames for a whole roll-up, so one wrongly started on the destroyed counter would get
    // to run.
    Frames(40);
}

class ConsumeTest : public HudTest {
protected:
    ConsumeItem* Make() {
        engine::ui::W w = engine::ui::Wrap(Manager()->contentRoot->gameObject()).Node("Price");
        // The label also sleeps until its text and icon are assigned.
        w.Active(false);
        auto* c = w.Add<ConsumeItem>();
        c->count = AddText(w, "count", "", 30).Get<TextExt>();
        c->icon = w.Image("icon", "").Get<engine::Image>();
        w.Active(true);
        return c;
    }
    static std::shared_ptr<GameItemBase> Price(const std::string& id, int64_t n) {
        std::shared_ptr<GameItemBase> p = GameItemBase::CreateNew(id, 0);
        // The amount is written straight into the count, so a price such as 3,000,000,000 goes in
        // whole.
        p->count = n;
        return p;
    }
};

TEST_F(ConsumeTest, APriceOfNothingReadsFreeOnlyThroughTheOneArgumentForm) {
    ConsumeItem* c = Make();
    c->SetData(Price("1001", 0));
    EXPECT_EQ(TextOf(c->count.get()), "免费");
    EXPECT_EQ(c->id, "1001");
    c->SetData(Price("1002", 0), 1.5f);
    // The scaled form shows 0 times 1.5 as a plain number, without the word for free.
    EXPECT_EQ(TextOf(c->count.get()), "0");
    EXPECT_EQ(c->id, "1001") << "the scaled form keeps the id";
    c->SetData(Price("1001", 12345));
    // Prices keep two decimals and round, so 12.345 thousand reads 12.35K, where a gold counter
    // would show 12.3K.
    EXPECT_EQ(TextOf(c->count.get()), "12.35K");
}

TEST_F(ConsumeTest, CanAffordComparesTheHeldAmountAndAMissingRecordCannotPay) {
    ConsumeItem* c = Make();
    SetAmount("1001", 5);
    c->SetData(Price("1001", 5));
    // Holding exactly the price is enough: 5 pays for 5 but not for 6.
    EXPECT_TRUE(c->CanAfford());
    c->SetData(Price("1001", 6));
    EXPECT_FALSE(c->CanAfford());
    c->SetData(Price("W3", 1));  // a row without an owned record
    EXPECT_FALSE(c->CanAfford());
}

TEST_F(ConsumeTest, PayingTakesTheWhole64BitPrice) {
    ConsumeItem* c = Make();
    SetAmount("1001", 5'000'000'000);
    // Both the price and the held amount exceed the signed 32-bit range, so a narrowing anywhere
    // in the payment would spoil the remainder of 2,000,000,000.
    c->SetData(Price("1001", 3'000'000'000));
    ASSERT_TRUE(c->CanAfford());
    c->Consume(eOtherSource::None);
    EXPECT_EQ(Item("1001").count.Get(), 2'000'000'000);
    c->SetData(Price("1001", 10));
    // The held amount drops after the price is set, so Consume() has to read it at payment time.
    // It does not refuse a price of 10 against 4 held, but takes what is there and stops at 0.
    SetAmount("1001", 4);
    c->Consume(eOtherSource::None);
    EXPECT_EQ(Item("1001").count.Get(), 0) << "the held amount never goes below 0";
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
