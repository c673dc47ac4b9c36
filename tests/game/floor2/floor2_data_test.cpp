// The second-floor record: a new player's record, the save round trip through the document, an
// unreadable saved text, and the elf's rolls and rerolls on a scripted random source.
#include <gtest/gtest.h>

#include "game/data/cloud_player_data.h"
#include "game/data/save_records.h"
#include "tests/game/floor2/floor2_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

using Floor2Record = Floor2Test;

// Each case starts from a fresh record that Floor2Test::SetUp loads from an empty text and marks
// as past the tutorial. The cases change that record through Data() or the HouseElf helper, then
// compare its fields, its saved text or its codex state. Random results are pinned through the
// shared source: Script hands out answers in order, so the sequence in which an elf takes its
// draws is part of what is checked. A load can put a new record object in place, so Data() is
// fetched again after one.
TEST_F(Floor2Record, ANewPlayersRecordIsFilledByInit) {
    // SetUp has already moved guideStep past the tutorial, so the empty text is loaded again;
    // without this the check for step "0" at the end would fail.
    Floor2Data::DeSerialize("");
    const Floor2Data& d = Data();
    EXPECT_EQ(d.elfTree.level.Get(), 1);
    EXPECT_EQ(d.elfTree.MaxLevel, 6) << "the last ElfTree row";
    // The sizes are asserted, not just expected, because the loops below index straight into both
    // lists.
    ASSERT_EQ(d.elfHouse.elfHouseSlots.size(), 8u);
    ASSERT_EQ(d.elfFruitSlotDatas.size(), 5u);
    // Stored indexes count from 1 while list positions count from 0: position 7 holds house slot
    // 8.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(d.elfHouse.elfHouseSlots[i]->index, i + 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(d.elfFruitSlotDatas[i]->index, i + 1);
    // Fruit slot n opens at the first tree level whose fruitNum is n; slot 1 no row names: open from the start.
    EXPECT_EQ(d.elfFruitSlotDatas[0]->UnlockLevel, 0);
    // Position 1 is fruit slot 2 and opens at tree level 1; position 4 is slot 5 and opens at
    // level 4.
    EXPECT_EQ(d.elfFruitSlotDatas[1]->UnlockLevel, 1);
    EXPECT_EQ(d.elfFruitSlotDatas[4]->UnlockLevel, 4);
    EXPECT_EQ(d.elvesTuJian.size(), Configs::instance().ElfCodex().size());
    EXPECT_EQ(d.elfOrderData.elfOrderItemDatas.size(), Configs::instance().ElfOrder().size());
    ASSERT_EQ(d.elfOrderData.elfOrderSlot.size(), 3u);
    EXPECT_TRUE(d.elfOrderData.elfOrderSlot[0].isUnlock);
    EXPECT_FALSE(d.elfOrderData.elfOrderSlot[1].isUnlock);
    EXPECT_FALSE(d.elfOrderData.elfOrderSlot[2].isUnlock);
    EXPECT_EQ(d.elfOrderData.ganLuDatas.size(), Configs::instance().ElfShopManna().size());
    EXPECT_EQ(d.elfOrderData.adTime.Get(), Configs::Get_Global("G036")->const1);
    EXPECT_EQ(d.guideStep, "0");
}

TEST_F(Floor2Record, TheWholeSaveWritesAndReadsEveryPart) {
    Floor2Data& d = Data();
    d.elfFruitSlotDatas[0]->PlantingELF(1);
    // The argument is in minutes: 40,000 x 60,000 ms = 2,400,000,000, above the 2,147,483,647 a
    // signed 32-bit field can hold.
    d.elfFruitSlotDatas[0]->SpeedUp(40'000);  // 2.4e9 ms: more than 32 bits hold
    Elf* e = HouseElf("1403");
    // A reroll only fills RebuildSkillId and leaves SkillId at "1403", so the save has to carry
    // both values separately.
    e->RandomSkill();
    e->HasRead = true;
    d.elvesTuJian[1].hasFetched = true;
    // The ids are in descending order on purpose of the comparison: a load that sorted the basket
    // would not match.
    d.stonesInBasket = {"18013", "18012"};
    d.guideStep = "1010";
    d.elfTree.level = 2;
    // Both texts are copied because replacing the live record below destroys the elf that e points
    // to.
    const std::string guid = e->elfGuid, pendingSkill = e->RebuildSkillId;

    PlayerData::data().Serialize();  // the real serialisation order
    const std::string text = PlayerData::data().PB_Floor2Data;
    ASSERT_FALSE(text.empty());
    PlayerData::data().Live<Floor2Data>() = std::make_unique<Floor2Data>();
    // Only the second floor's adoption step is run, so the loading of the player's other parts is
    // not exercised here.
    for (const AdoptStep& step : AdoptionOrder())
        if (std::string(step.call) == "SetFloor2Data") RunAdoptStep(step, PlayerData::instance(), PlayerData::data(), false);

    const Floor2Data& r = Data();
    EXPECT_EQ(r.elfTree.level.Get(), 2);
    ASSERT_EQ(r.elves.size(), 1u);
    EXPECT_EQ(r.elves[0]->elfGuid, guid);
    EXPECT_EQ(r.elves[0]->StoneId, Elf::kFirstStone);
    EXPECT_EQ(r.elves[0]->SkillId, "1403");
    EXPECT_EQ(r.elves[0]->RebuildSkillId, pendingSkill);
    EXPECT_TRUE(r.elves[0]->HasRead);
    // Addresses are compared, so the slot must point at the reloaded elf in the list and not at a
    // second copy of it.
    EXPECT_EQ(r.elfHouse.elfHouseSlots[0]->elf, r.elves[0].get()) << "the slot finds its resident by guid";
    EXPECT_TRUE(r.elves[0]->isKanJia);
    EXPECT_EQ(r.elfFruitSlotDatas[0]->elfId, Elf::kFirstElf);
    EXPECT_EQ(r.elfFruitSlotDatas[0]->speedUpTime, int64_t{40'000} * 60'000) << "a long speed-up keeps its 64 bits";
    EXPECT_TRUE(r.elfFruitSlotDatas[0]->IsRipe());
    EXPECT_TRUE(r.elvesTuJian[1].hasFetched);
    EXPECT_EQ(r.stonesInBasket, (std::vector<std::string>{"18013", "18012"}));
    EXPECT_EQ(r.guideStep, "1010");
    EXPECT_EQ(r.unlockedElves, (std::vector<std::string>{"elf001_1"}));
}

TEST_F(Floor2Record, AnOldSavesThirtyTwoBitSpeedUpReadsBack) {
    // Field 6 of a fruit slot as an older save wrote it: a 32-bit count (varint 1,800,000 ms).
    pb::ElfFruitSlotData old;
    old.set_index(2);
    // 1,800,000 ms is 30 minutes. Protobuf writes int32 and int64 values as the same varint, so a
    // wider field still reads the old bytes; a new field number or a fixed-width type would not.
    old.set_speeduptime(1'800'000);
    const std::string bytes = old.SerializeAsString();
    pb::ElfFruitSlotData read;
    ASSERT_TRUE(read.ParseFromString(bytes));
    EXPECT_EQ(read.speeduptime(), 1'800'000);
}

TEST_F(Floor2Record, AnUnreadableRecordIsKeptAsideAndLogged) {
    const std::string broken = "这不是一个记录!!";
    Floor2Data::DeSerialize(broken);
    // A missing side copy becomes an empty string through value_or, which then fails as an
    // ordinary mismatch.
    EXPECT_EQ(PlayerData::GetString(PlayerData::SideKey("PB_Floor2Data"), std::string()).value_or(""), broken)
        << "the elves of the text can still be recovered";
    EXPECT_TRUE(Logged(engine::LogType::Error, "SetFloor2Data 反序列化错误"));
    // Eight slots show that the fallback record went through its initial filling and is not a bare
    // Floor2Data.
    EXPECT_EQ(Data().elfHouse.elfHouseSlots.size(), 8u) << "the game goes on with a new record";
}

TEST_F(Floor2Record, TheFirstElfIsPlainWhateverItsRowSays) {
    Draws(0);  // every roll would make it strong and shiny
    // The record holds no elf yet, which is what makes this one the first and overrides the
    // favourable rolls.
    auto first = Elf::Create("elf004_2");
    EXPECT_FALSE(first->IsStrong);
    EXPECT_FALSE(first->IsShiny);
    EXPECT_EQ(first->StoneId, "18013");
    EXPECT_EQ(first->SkillId, "1401");
    EXPECT_EQ(first->elfGuid.size(), 36u);
    // A guid text has 32 hex digits and 4 hyphens. Position 14 follows groups of 8 and 4 digits
    // with their hyphens and holds the version, 4 for a random guid.
    EXPECT_EQ(first->elfGuid[14], '4');
}

TEST_F(Floor2Record, LaterElvesRollStrongShinyStoneAndSkill) {
    // One elf must already be in the record, or the elves created below would count as the first
    // and come out plain.
    HouseElf("1401");
    const Configs::ElfItem* row = Configs::Get_Elf("elf003_2");  // strong 30, shiny 15
    ASSERT_NE(row, nullptr);
    struct Case {
        int32_t strongRoll, shinyRoll;
        bool strong, shiny;
    };
    // A roll succeeds only when it is below the row's value: with strong 30, a roll of 29 makes a
    // strong elf and 30 does not. The third case mixes the results to show that the two rolls are
    // independent.
    for (const Case& c : {Case{row->strong - 1, row->shiny - 1, true, true}, Case{row->strong, row->shiny, false, false},
                          Case{0, row->shiny, true, false}}) {
        // Rolls, then r = 1 for both weighted draws: the first row that is not the elf's own.
        Script({c.strongRoll, c.shinyRoll, 1, 1});
        auto e = Elf::Create("elf003_2");
        EXPECT_EQ(e->IsStrong, c.strong) << c.strongRoll;
        EXPECT_EQ(e->IsShiny, c.shiny) << c.shinyRoll;
        EXPECT_EQ(e->StoneId, Configs::instance().ElfStone().begin()->first);
        EXPECT_EQ(e->SkillId, Configs::instance().ElfSkill().begin()->first);
        EXPECT_TRUE(e->IsColorful == row->color);
    }
}

TEST_F(Floor2Record, ARerollOffersNeitherTheCurrentNorThePendingStone) {
    Elf* e = HouseElf("1401");
    const auto& stones = Configs::instance().ElfStone();
    ASSERT_GE(stones.size(), 3u);
    auto it = stones.begin();
    const std::string firstKey = it->first, secondKey = (++it)->first, thirdKey = (++it)->first;
    e->StoneId = firstKey;
    Script({1});  // the first eligible row
    e->RandomStone();
    EXPECT_EQ(e->RebuildStoneId, secondKey);
    Script({1});
    e->RandomStone();
    EXPECT_EQ(e->RebuildStoneId, thirdKey) << "the pending one is skipped too";
    // Applying moves the pending stone into StoneId, clears the pending id and switches
    // elfStoneCfg to the new row.
    e->ApplyRebuildStone();
    EXPECT_EQ(e->StoneId, thirdKey);
    EXPECT_TRUE(e->RebuildStoneId.empty());
    EXPECT_EQ(e->elfStoneCfg->id, thirdKey);
    // Every draw on the largest r: never the current one.
    for (int i = 0; i < 20; ++i) {
        Draws(1'000'000);
        EXPECT_NE(e->RandomStoneId(), e->StoneId);
    }
}

TEST_F(Floor2Record, GoodByeKeepsTheKindInTheCodex) {
    Elf* e = HouseElf("1401");
    // The slot keeps a plain pointer to its resident, so the elf moves out before it is removed
    // from the list; e is not used afterwards.
    Slot(0).MoveOut();
    Data().GoodBye(e);
    EXPECT_TRUE(Data().elves.empty());
    EXPECT_EQ(Data().unlockedElves, (std::vector<std::string>{"elf001_1"}));
}

TEST_F(Floor2Record, ACodexEntryIsCompleteWhenEveryKindOfItsTypeWasObtained) {
    ElfTuJianData& flowers = Data().elvesTuJian[0];  // type 1: elf001_1 and elf001_2
    ASSERT_EQ(flowers.cfg->type, 1);
    EXPECT_FALSE(flowers.Fullfilled());
    EXPECT_FALSE(Data().HasCanFetchTuJian());
    Data().AddUnlocked("elf001_1");
    EXPECT_FALSE(flowers.Fullfilled());
    Data().AddUnlocked("elf001_2");
    EXPECT_TRUE(flowers.Fullfilled());
    EXPECT_TRUE(Data().HasCanFetchTuJian());
    flowers.hasFetched = true;
    // The entry stays complete, but a fetched reward no longer counts as one to collect.
    EXPECT_FALSE(Data().HasCanFetchTuJian()) << "its reward taken";
}

TEST_F(Floor2Record, TheDefaultElfIsDispatchedOnlyToAnEmptyRecord) {
    Data().TryDispatchDefault();
    ASSERT_EQ(Data().elves.size(), 1u);
    EXPECT_EQ(Data().elves[0]->id, "elf001_1");
    EXPECT_EQ(Slot(0).elf, Data().elves[0].get());
    Data().TryDispatchDefault();
    EXPECT_EQ(Data().elves.size(), 1u);
}

TEST_F(Floor2Record, TheTreeStopsAtItsLastLevel) {
    int levelUps = 0;
    EventSubscriptions ev;
    // The subscriptions are declared after the counter they capture, so they are destroyed before
    // it.
    ev.Listen<EventElfTreeLevelUp>([&](EventElfTreeLevelUp&) { ++levelUps; });
    // From level 1 to the top level 6 takes five calls; the other three leave the level alone but
    // still raise the event, which gives 8.
    for (int i = 0; i < 8; ++i) Data().LevelUp();
    EXPECT_EQ(Data().elfTree.level.Get(), Data().elfTree.MaxLevel);
    EXPECT_EQ(levelUps, 8) << "the level-up is still announced at the top";
    EXPECT_EQ(Data().elfTree.cfg->id, std::to_string(Data().elfTree.MaxLevel));
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
