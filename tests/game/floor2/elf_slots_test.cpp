// Fruit and house slots on the manual clock: growing, speed-ups, the pick that houses the elf, the
// stone timer and its finish check, across a restart and after time away.
#include <gtest/gtest.h>

#include "tests/game/floor2/floor2_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

using ElfSlots = Floor2Test;

TEST_F(ElfSlots, AFruitRipensIntoTheFirstElfWhoMovesIntoTheHouse) {
    ElfFruitSlotData& fruit = *Data().elfFruitSlotDatas[0];
    fruit.PlantingELF(3);
    EXPECT_EQ(fruit.elfId, "elf001_1") << "the very first fruit, whatever type was planted";
    // The config gives seconds and the slots keep milliseconds. The cast widens the value before
    // it is multiplied.
    const int64_t grow = static_cast<int64_t>(Configs::Get_Elf("elf001_1")->fruitTime) * 1000;
    EXPECT_EQ(fruit.willRipeAt - fruit.startAt, grow);
    // Two seconds before the end, then three more: the pair brackets the ripening moment.
    Seconds(static_cast<double>(grow) / 1000 - 2);
    EXPECT_FALSE(fruit.IsRipe());
    Seconds(3);
    ASSERT_TRUE(fruit.IsRipe());
    EXPECT_TRUE(Floor2Manager::instance()->HasRed()) << "a ripe fruit lights the second-floor point";

    Elf* e = fruit.PickUp();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(fruit.elfId.empty());
    // The pick empties the position: no elf id and a ripening time of 0.
    EXPECT_EQ(fruit.willRipeAt, 0);
    EXPECT_EQ(Slot(0).elf, e);
    EXPECT_TRUE(e->isKanJia);
    // Moving in starts the first stone at once, with the full time for this elf.
    EXPECT_EQ(Slot(0).willFinishAt - Slot(0).startAt, BornMs(*e));
    EXPECT_TRUE(Elf::HasUnread());

    // The finish check tells once, when the stone is done.
    Seconds(static_cast<double>(BornMs(*e)) / 1000 - 1);
    EXPECT_TRUE(finishedSlots.empty());
    Seconds(2);
    ASSERT_EQ(finishedSlots.size(), 1u);
    EXPECT_EQ(finishedSlots[0], &Slot(0));
    Seconds(5);
    EXPECT_EQ(finishedSlots.size(), 1u) << "the check stops after telling";
}

TEST_F(ElfSlots, SpeedUpsAndRipeNow) {
    ElfFruitSlotData& fruit = *Data().elfFruitSlotDatas[0];
    fruit.PlantingELF(1);
    fruit.SpeedUp(5);
    EXPECT_EQ(fruit.speedUpTime, 300'000);
    EXPECT_FALSE(fruit.IsRipe());
    fruit.SpeedUp(5);
    // Two calls add up: 2 × 5 minutes is 600,000 ms, the whole growth.
    EXPECT_TRUE(fruit.IsRipe()) << "ten minutes off a ten-minute fruit";
    // 40,000 minutes is past what 32 bits of milliseconds hold: still ripe, not wrapped to negative.
    ElfFruitSlotData& other = *Data().elfFruitSlotDatas[1];
    other.PlantingELF(1);
    // 40,000 × 60,000 is 2,400,000,000, above the 32-bit limit of 2,147,483,647.
    other.SpeedUp(40'000);
    EXPECT_GT(other.speedUpTime, int64_t{INT32_MAX});
    EXPECT_TRUE(other.IsRipe());
    other.RipeNow();
    // Ripening at once moves the end to now and clears the minutes taken off, so they are not
    // counted twice.
    EXPECT_EQ(other.speedUpTime, 0);
    EXPECT_EQ(other.willRipeAt, Now());
    EXPECT_TRUE(other.IsRipe());

    Elf* e = HouseElf("1401");
    ElfHouseSlotData& slot = *e->elfHouseSlotData;
    slot.SpeedUp(1);
    EXPECT_TRUE(finishedSlots.empty());
    // The division drops a started minute, and the one minute already taken off above makes up for
    // it.
    slot.SpeedUp(static_cast<int32_t>(BornMs(*e) / 60'000));
    ASSERT_EQ(finishedSlots.size(), 1u) << "a speed-up that finishes the stone says so at once";
    slot.RipeNow();
    // The slot tells again even for a finished stone. Telling once is up to the caller, as the
    // speed-up screen does.
    EXPECT_EQ(finishedSlots.size(), 2u);
    slot.PickUpLingShi();
    EXPECT_EQ(slot.willFinishAt, 0);
    // An end time of 0 means no stone, not one finished long ago.
    EXPECT_FALSE(slot.HasFinished());
}

TEST_F(ElfSlots, AStoneInProgressAtLoadIsStillCheckedAndTold) {
    Elf* e = HouseElf("1401");
    const int64_t born = BornMs(*e);
    Seconds(10);
    Restart();
    // Fetched after the restart, because the slots are new objects.
    ElfHouseSlotData& slot = Slot(0);
    ASSERT_NE(slot.elf, nullptr);
    EXPECT_TRUE(slot.Checking()) << "the loaded slot has its finish check";
    // A full stone time on top of the ten seconds already passed, so the clock is surely beyond
    // the end.
    Seconds(static_cast<double>(born) / 1000);
    ASSERT_EQ(finishedSlots.size(), 1u);
    EXPECT_EQ(finishedSlots[0], &slot);
}

TEST_F(ElfSlots, MovingOutLosesTheStoneAndFreesTheSlot) {
    Elf* e = HouseElf("1401");
    Slot(0).RipeNow();
    Slot(0).MoveOut();
    EXPECT_EQ(Slot(0).elf, nullptr);
    EXPECT_TRUE(Slot(0).elfGuid.empty());
    EXPECT_EQ(Slot(0).willFinishAt, 0);
    EXPECT_FALSE(e->isKanJia);
    EXPECT_EQ(e->elfHouseSlotData, nullptr);
    EXPECT_FALSE(Floor2Manager::instance()->HasRed());
    // RipeNow() has already told once, so the list is emptied to catch only a late check.
    finishedSlots.clear();
    Seconds(static_cast<double>(BornMs(*e)) / 1000 + 1);
    EXPECT_TRUE(finishedSlots.empty()) << "no check is left running for the empty slot";
}

TEST_F(ElfSlots, OfflineCyclesStartWhereTheLastEnded) {
    Elf* e = HouseElf("1401");
    ElfHouseSlotData& slot = Slot(0);
    const int64_t born = BornMs(*e), firstEnd = slot.willFinishAt;
    // Now becomes firstEnd + 3.5 × born.
    Away(firstEnd - Now() + 3 * born + born / 2);  // three and a half stones past the first's end
    int cycles = 0;
    while (slot.SimulateOfflimeProfit(Now())) ++cycles;
    // Ends at firstEnd plus 0, 1, 2 and 3 stone times have passed, one per call. The next end, at
    // plus 4, is still half a stone away, so the fifth call returns false.
    EXPECT_EQ(cycles, 4) << "that stone and three whole ones after it";
    EXPECT_EQ(slot.willFinishAt, firstEnd + 4 * born);
    EXPECT_EQ(slot.willFinishAt - Now(), born / 2);
}

TEST_F(ElfSlots, WithoutAFreeUnlockedSlotAPickedElfStaysHomeless) {
    // At tree level 1 the house has one open slot.
    ASSERT_EQ(Data().elfTree.cfg->elfNum, 1);
    // Takes the only open slot, so the picked elf has nowhere to go.
    HouseElf("1401");
    ElfFruitSlotData& fruit = *Data().elfFruitSlotDatas[0];
    fruit.PlantingELF(1);
    fruit.RipeNow();
    Elf* second = fruit.PickUp();
    // The pick still adds the elf to the record. Only the housing is left out.
    EXPECT_EQ(Data().elves.size(), 2u);
    EXPECT_FALSE(second->isKanJia);
    EXPECT_EQ(second->elfHouseSlotData, nullptr);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
