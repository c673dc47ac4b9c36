// The spirit-stone basket: its capacity by what was bought, the automatic collection of finished
// stones, the offline fill in turns, the fill after a purchase, and a fetch while the basket fills.
#include <gtest/gtest.h>

#include "game/floor2/ui/elf_luokuang_ui.h"
#include "game/managers/item_manager.h"
#include "game/ui/ui_type.h"
#include "tests/game/floor2/floor2_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Follows stones into the floor record's basket list and out again. A finished stone enters by
// itself when its slot ripens, in bulk through the offline fill, or through the fill that follows
// a purchase; the basket screen then moves the list into the item counts. What was bought reaches
// the manager only through two static hooks, which decide capacity and automatic collection, so
// the tests set them with Bought before they ripen, fill or open the screen. How full the basket
// is gets set by writing the list directly.
class Basket : public Floor2Test {
protected:
    void SetUp() override {
        Floor2Test::SetUp();
        BasketManager::instance();  // listens from its first use
    }
    // The shop's record: the premium basket and the normal basket's end.
    void Bought(bool premium, int64_t normalEndFromNow) {
        // Both values are captured by copy, because the hooks are called long after Bought has
        // returned.
        BasketManager::premiumBought = [premium] { return premium; };
        // The end is fixed at the moment of the call, so time that passes later uses up the
        // basket. An offset of 0 stays a plain 0, meaning never bought, instead of becoming Now();
        // an offset of -1 gives an end one millisecond in the past, an expired basket.
        const int64_t end = normalEndFromNow == 0 ? 0 : Now() + normalEndFromNow;
        BasketManager::normalBasketEnd = [end] { return end; };
    }
    // Three house elves (the tree grown for them).
    void ThreeElves() {
        for (const char* s : {"1401", "1402", "1403"}) HouseElf(s);
    }
    // Returns the record's own list by reference, so a test can overwrite it as well as read it.
    static std::vector<std::string>& Stones() { return Data().stonesInBasket; }
    static int64_t Owned(const std::string& id) { return ItemManager::instance()->GetItemData(id)->count.Get(); }
};

TEST_F(Basket, CapacityFollowsWhatWasBought) {
    struct Case {
        bool premium;
        int64_t normalEnd;  // from now; 0 = never bought
        int32_t capacity;
        bool autoCollect;
    };
    BasketManager* b = BasketManager::instance();
    // The expected capacities come from the manager's own fields, so the two literals after the
    // loop pin their values. With both baskets bought the premium capacity replaces the normal
    // one: 60, not 80.
    for (const Case& c : {Case{false, 0, 0, false}, Case{false, 3'600'000, b->normalCapacity, true},
                          Case{false, -1, 0, false}, Case{true, 0, b->premiumCapacity, true},
                          Case{true, 3'600'000, b->premiumCapacity, true}}) {
        Bought(c.premium, c.normalEnd);
        EXPECT_EQ(b->GetMaxCapcity(), c.capacity) << c.premium << " " << c.normalEnd;
        EXPECT_EQ(BasketManager::CanAutoCollect(), c.autoCollect) << c.premium << " " << c.normalEnd;
    }
    EXPECT_EQ(b->normalCapacity, 20);
    EXPECT_EQ(b->premiumCapacity, 60);
}

TEST_F(Basket, AFinishedStoneGoesInWhileThereIsRoom) {
    Bought(false, 0);
    Elf* e = HouseElf("1401");
    Slot(0).RipeNow();
    EXPECT_TRUE(Stones().empty()) << "no basket: the stone waits in its slot";
    EXPECT_TRUE(Slot(0).HasFinished());

    Bought(false, 24 * 3'600'000LL);
    // The slot still holds the stone that was refused above. Ripening it again hands over that one
    // stone, so the list ends with one entry and not two.
    Slot(0).RipeNow();
    EXPECT_EQ(Stones(), std::vector<std::string>{e->StoneId});
    EXPECT_FALSE(Slot(0).HasFinished()) << "the next stone has started";
    EXPECT_EQ(Slot(0).willFinishAt - Slot(0).startAt, BornMs(*e));

    // A full basket ignores finished stones; they stay collectable and light the point.
    Stones().assign(static_cast<size_t>(BasketManager::instance()->GetMaxCapcity()), "18012");
    Slot(0).RipeNow();
    EXPECT_EQ(Stones().size(), 20u);
    EXPECT_TRUE(Slot(0).HasFinished());
    // Emptying and restarting the slot removes the waiting stone as a cause of the red point, so
    // only the full basket can light it.
    Slot(0).PickUpLingShi();
    Slot(0).StartProduceLingShi();
    EXPECT_TRUE(Floor2Manager::instance()->HasRed()) << "a full basket with collection on";
    Bought(false, -1);
    EXPECT_FALSE(Floor2Manager::instance()->HasRed()) << "an expired basket does not";
}

TEST_F(Basket, TheOfflineFillTakesStonesInTurnsUntilFull) {
    ThreeElves();
    Bought(false, 30 * 24 * 3'600'000LL);
    const int32_t room = 5;
    // Fills 15 of the 20 places with another stone, which leaves exactly the room of 5.
    Stones().assign(static_cast<size_t>(BasketManager::instance()->GetMaxCapcity() - room), "18020");
    Away(10 * 24 * 3'600'000LL);
    // Read after the time away and before the fill, because the fill itself moves these times on.
    const int64_t before1 = Slot(0).willFinishAt, before2 = Slot(1).willFinishAt, before3 = Slot(2).willFinishAt;
    EXPECT_EQ(BasketManager::instance()->CaculateOfflineLingShi(), room);
    const size_t n = Stones().size();
    const std::vector<std::string> added(Stones().end() - room, Stones().end());
    EXPECT_EQ(n, 20u);
    // Slots 1, 2, 3 in the first pass, slots 1 and 2 in the second.
    const std::string s1 = Slot(0).elf->StoneId, s2 = Slot(1).elf->StoneId, s3 = Slot(2).elf->StoneId;
    EXPECT_EQ(added, (std::vector<std::string>{s1, s2, s3, s1, s2}));
    // Each stone taken moves the finish time on by one birth time from its old value, not from
    // now. Slots 1 and 2 gave two stones and slot 3 gave one, so time already spent beyond the
    // stones taken is kept.
    EXPECT_EQ(Slot(0).willFinishAt, before1 + 2 * BornMs(*Slot(0).elf));
    EXPECT_EQ(Slot(1).willFinishAt, before2 + 2 * BornMs(*Slot(1).elf));
    EXPECT_EQ(Slot(2).willFinishAt, before3 + BornMs(*Slot(2).elf));
    EXPECT_EQ(BasketManager::instance()->CaculateOfflineLingShi(), 0) << "full";
}

TEST_F(Basket, ABasketBoughtTakesEveryFinishedStoneBeyondItsRoom) {
    ThreeElves();
    Seconds(0.5);
    Away(24 * 3'600'000LL);  // all three finished while no basket was there
    // Bought after the time away, so the basket's 24 hours count from the return and it is still
    // valid for the fill.
    Bought(false, 24 * 3'600'000LL);
    // One place is free and three stones wait, so the purchase fill ends at 19 + 3 = 22, above the
    // capacity of 20.
    Stones().assign(19, "18020");
    BasketManager::instance()->UnlockBasket();
    EXPECT_EQ(Stones().size(), 22u) << "no room check after a purchase";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Slot(i).HasFinished());
}

TEST_F(Basket, AFetchGrantsExactlyTheStonesItRemovesEvenIfTheBasketFilledMeanwhile) {
    Bought(true, 0);
    Elf* e = HouseElf("1401");
    Stones() = {"18012", "18014", "18012"};
    auto* screen = Open<ElfLuoKuangUI>(eUIType::ElfLuoKuangUI);
    ASSERT_NE(screen, nullptr);
    // Three stones of two kinds make two entries on the screen.
    ASSERT_EQ(screen->counts.size(), 2u);
    EXPECT_EQ(screen->Txt_Progress->text(), "3/60");
    EXPECT_TRUE(screen->ButtonFetch->gameObject()->activeSelf());
    // While the screen is open, a stone arrives.
    Slot(0).RipeNow();
    ASSERT_EQ(Stones().size(), 4u);
    // The arriving stone is of a kind the screen did not list when it opened. A fetch that paid
    // from those earlier counts would clear the list without granting it.
    ASSERT_EQ(e->StoneId, "18013");
    const int64_t had12 = Owned("18012"), had13 = Owned("18013"), had14 = Owned("18014");
    screen->Fetch();
    Frames(3);
    EXPECT_TRUE(Stones().empty());
    EXPECT_EQ(Owned("18012") - had12, 2);
    EXPECT_EQ(Owned("18014") - had14, 1);
    EXPECT_EQ(Owned("18013") - had13, 1) << "the stone that came while the screen was open";
}

TEST_F(Basket, TheScreenTellsTimeLeftAndAnEmptyBasket) {
    EXPECT_EQ(ElfLuoKuangUI::RemainText((3 * 24 + 5) * 3'600'000LL + 59'000), "3天5时");
    // The spare 30 seconds keep the time left above 77 hours while the screen opens; just below
    // that it would read 4 hours instead of 5.
    Bought(false, (3 * 24 + 5) * 3'600'000LL + 30'000);
    auto* screen = Open<ElfLuoKuangUI>(eUIType::ElfLuoKuangUI);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Txt_Time->text(), "3天5时");
    EXPECT_EQ(screen->Txt_Progress->text(), "0/20");
    EXPECT_FALSE(screen->ButtonFetch->gameObject()->activeSelf());
    EXPECT_TRUE(screen->ButtonCantFetch->gameObject()->activeSelf());
    screen->Close();
    Frames(30);
    Bought(true, 0);
    screen = Open<ElfLuoKuangUI>(eUIType::ElfLuoKuangUI);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Txt_Time->text(), "永久");
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
