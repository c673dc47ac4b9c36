// The roster as the save loads it, and the values a record derives from its skills and clothes.
#include "game/data/proto_buf_extension.h"
#include "game/liveops/daily_bless_data.h"
#include "game/managers/simulation_timer.h"
#include "tests/game/staff/staff_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// The ids of the sample roster in table order, "YG000" left out.
const std::vector<std::string> kRoster = {"YG101", "YG201", "YG202", "YG203", "YG301", "YG302",
                                          "YG303", "YG401", "YG402", "YG403", "YG501"};

// Goes through the same serializer that the saves use, so the texts fed to the loader have the
// real format.
std::string Encode(const std::vector<pb::EmployeeData>& records) {
    pb::EmployeeList list;
    // add_items appends an empty entry and returns a pointer to it, which is then filled with a
    // copy.
    for (const auto& r : records) *list.add_items() = r;
    return ProtoBufExtension::PB_SerializeToString(list);
}

// Fills in a plain record and lets ToProto write it. No clothes are added here, so a loader given
// this text has to supply them from the table.
pb::EmployeeData Saved(const std::string& id, bool hired, int star = 0, int small = 0) {
    EmployeeData e;
    e.id = id;
    e.unlocked = hired;
    e.level = star;
    e.smallLevel = small;
    return e.ToProto();
}

// Keeps the order of the list instead of sorting, so a comparison with kRoster checks the order
// too.
std::vector<std::string> Ids() {
    std::vector<std::string> out;
    for (const auto& e : EmployeeManager::employees()) out.push_back(e->id);
    return out;
}

// Also keeps list order, so expected names must be written in table order.
std::vector<std::string> Hired() {
    std::vector<std::string> out;
    for (const auto& e : EmployeeManager::employees())
        if (e->hired()) out.push_back(e->id);
    return out;
}

class EmployeeRoster : public StaffTest {};

// The order comes from the table and not from the save: the good case stores YG301, YG101, YG501
// and must come out as YG101, YG301, YG501.
TEST_F(EmployeeRoster, TheLoadBuildsOneRecordPerRowInTableOrder) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> hired;
        // True for a text that cannot be read: it must then be stored under the side key and an
        // error logged. For the other texts neither may happen.
        bool keptAside;
    };
    const std::string unknown = Encode({Saved("YG999", true), Saved("YG401", true, 2, 3), Saved("YG000", true)});
    // The undecodable case has to stay last. The side key is not cleared between cases, so a later
    // one that expects no kept text would still find it, and the check after the loop reads it as
    // well.
    const Case cases[] = {
        {"empty: a new save", "", {"YG101"}, false},
        {"good", Encode({Saved("YG301", true, 1, 2), Saved("YG101", true), Saved("YG501", true)}),
         {"YG101", "YG301", "YG501"}, false},
        {"the owner chef saved as not hired", Encode({Saved("YG101", false)}), {"YG101"}, false},
        {"unknown ids are dropped, the placeholder never listed", unknown, {"YG101", "YG401"}, false},
        {"undecodable", "not*base64!", {"YG101"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An unreadable text leaves the present staff in place, so without this the last case
        // would show the employees hired in the case before it.
        PlayerData::data().Live<EmployeeDatas>()->clear();
        logs.clear();
        EmployeeManager::DeSerializeCloudData(c.text);
        EXPECT_EQ(Ids(), kRoster);
        EXPECT_EQ(Hired(), c.hired);
        EXPECT_EQ(PlayerData::GetString(PlayerData::SideKey("PB_Employees")).has_value(), c.keptAside);
        EXPECT_EQ(Logged(engine::LogType::Error, "DeSerializeCloudData 反序列化错误"), c.keptAside);
    }
    // The text is kept exactly as it came, not cut or repaired.
    EXPECT_EQ(PlayerData::GetString(PlayerData::SideKey("PB_Employees")).value_or(""), "not*base64!");
    // The good case kept its levels.
    EmployeeManager::DeSerializeCloudData(unknown);
    EXPECT_EQ(Employee("YG401").level, 2);
    EXPECT_EQ(Employee("YG401").smallLevel, 3);
}

TEST_F(EmployeeRoster, AnUnreadableTextKeepsTheStaffTheDeviceHad) {
    // The device's roster: two hired employees with progress.
    EmployeeManager::DeSerializeCloudData(Encode({Saved("YG202", true, 3, 1), Saved("YG401", true, 1, 0)}));
    ASSERT_EQ(Hired(), (std::vector<std::string>{"YG101", "YG202", "YG401"}));
    // This time the list is not cleared first, so the loader has staff to fall back on.
    EmployeeManager::DeSerializeCloudData("AAAA####");
    EXPECT_EQ(Ids(), kRoster);
    EXPECT_EQ(Hired(), (std::vector<std::string>{"YG101", "YG202", "YG401"})) << "the next save must not lose them";
    EXPECT_EQ(Employee("YG202").level, 3);
    // Writes the kept staff out and reads them back, which shows that they reach the save itself
    // and not just the list in memory.
    EmployeeManager::Serialize();
    EmployeeManager::DeSerializeCloudData(PlayerData::data().PB_Employees);
    EXPECT_EQ(Hired(), (std::vector<std::string>{"YG101", "YG202", "YG401"}));
}

TEST_F(EmployeeRoster, ANewRecordOwnsAndWearsItsFirstClothesWithEveryEntryRead) {
    for (const auto& e : EmployeeManager::employees()) {
        SCOPED_TRACE(e->id);
        EXPECT_EQ(e->level, 0);
        EXPECT_EQ(e->smallLevel, 0);
        ASSERT_FALSE(e->skins.empty());
        EXPECT_EQ(e->skinId, e->cfg->clothes.front());
        ASSERT_NE(e->curSkin(), nullptr);
        EXPECT_TRUE(e->curSkin()->unlock);
        // Covers clothes that are not owned yet too, so a new game starts with nothing marked as
        // unseen.
        for (const auto& s : e->skins) EXPECT_TRUE(s.hasRead);
        EXPECT_EQ(e->skins.size(), e->cfg->clothes.size());
        EXPECT_EQ(static_cast<int>(e->type), e->cfg->type);
        ASSERT_NE(e->skill1, nullptr);
        ASSERT_NE(e->skill2, nullptr);
        ASSERT_NE(e->skill3, nullptr);
        EXPECT_EQ(e->skill1->type(), 1);
    }
}

TEST_F(EmployeeRoster, AClothesIdAddedLaterStaysUnreadUntilSeen) {
    // A saved hero that only knew its first outfit, read marker already set.
    EmployeeData saved;
    saved.id = "YG101";
    saved.skins.push_back(EmployeeSkinData::Create("YG101_C1"));
    saved.skins.back().unlock = true;
    saved.skins.back().hasRead = true;
    saved.skinId = "YG101_C1";
    // With this marker set, clothes that the load adds stay unread. A new record is different: all
    // its entries start as read.
    saved.resetSkinRead = true;
    EmployeeManager::DeSerializeCloudData(Encode({saved.ToProto()}));
    EmployeeData& hero = Employee("YG101");
    // The save held one entry; the second was added from the table, locked and at level 1.
    ASSERT_EQ(hero.skins.size(), 2u);
    EXPECT_EQ(hero.skins[1].id, "YG101_C2");
    EXPECT_FALSE(hero.skins[1].unlock);
    EXPECT_FALSE(hero.skins[1].hasRead);
    EXPECT_EQ(hero.skins[1].level, 1);
}

TEST_F(EmployeeRoster, TheSavedFormRoundTripsEveryField) {
    EmployeeData& waiter = Employee("YG401");
    waiter.unlocked = true;
    waiter.level = 4;
    waiter.smallLevel = 2;
    waiter.skins[1].unlock = true;
    // The owned level and the worn level differ on purpose, so a mix-up of the two fields in the
    // saved form would show.
    waiter.skins[1].level = 3;
    waiter.skins[1].wearLevel = 2;
    waiter.skinId = waiter.skins[1].id;
    EmployeeManager::Serialize();
    EmployeeManager::DeSerializeCloudData(PlayerData::data().PB_Employees);
    // Looked up again after the load, so the checks read what the list holds now and not the
    // reference taken before.
    EmployeeData& back = Employee("YG401");
    EXPECT_TRUE(back.hired());
    EXPECT_EQ(back.level, 4);
    EXPECT_EQ(back.smallLevel, 2);
    EXPECT_EQ(back.skinId, "YG401_C2");
    EXPECT_EQ(back.skins[1].level, 3);
    EXPECT_EQ(back.skins[1].wearLevel, 2);
    EXPECT_TRUE(back.skins[1].unlock);
    EXPECT_TRUE(back.resetSkinRead);
    // The clothes rows follow the saved levels.
    ASSERT_NE(back.skins[1].cfg, nullptr);
    EXPECT_EQ(back.skins[1].cfg->level, 3);
    EXPECT_EQ(back.skins[1].wearCfg->level, 2);
    // Level 3 is the highest, so there is no row to go on to.
    EXPECT_EQ(back.skins[1].nextCfg, nullptr);
    // Star 4 rows for every skill.
    EXPECT_EQ(back.cfgScore->lv, 4);
    EXPECT_EQ(back.cfgSkill->lv, 4);
}

TEST_F(EmployeeRoster, TheOlderDeviceKeysAreReadOnlyByTheLocalLoader) {
    EmployeeData local;
    local.id = "YG203";
    local.unlocked = true;
    local.level = 2;
    PlayerData::SetString(EmployeeData::GetKey("YG203"), ProtoBufExtension::PB_SerializeToString(local.ToProto()));
    // One broken key must cost only its own employee: YG302 stays in the roster unhired, and YG203
    // still loads.
    PlayerData::SetString(EmployeeData::GetKey("YG302"), "garbage");
    PlayerData::data().Live<EmployeeDatas>()->clear();
    EmployeeManager::DeSerializeLocalData();
    EXPECT_EQ(Ids(), kRoster);
    EXPECT_EQ(Hired(), (std::vector<std::string>{"YG101", "YG203"}));
    EXPECT_EQ(Employee("YG203").level, 2);
    EXPECT_TRUE(Logged(engine::LogType::Error, "DeSerializeLocalData 解析失败 YG302无效"));
}

class EmployeeValues : public StaffTest {};

// The parts are simply added. With 10 from the skill, 5 and 3 from two owned clothes and a buff of
// 20, walking would come to 38 and cooking, which has only the buff, to 20.
TEST_F(EmployeeValues, SpeedsCountSkillsEveryOwnedClothesAndTheDailyBuff) {
    EmployeeData& waiter = Employee("YG401");  // attribute skill: walking; clothes: walking
    const float skill = waiter.skill2->impactData.moveSpeed;
    EXPECT_EQ(skill, waiter.cfgAttribute->num[0]);
    const float c1 = waiter.skins[0].SpeedUp, c2 = waiter.skins[1].SpeedUp;
    // Both parts must be above zero, or a sum that left one out would still match.
    ASSERT_GT(c1, 0);
    ASSERT_GT(c2, 0);
    EXPECT_FLOAT_EQ(waiter.moveSpeed(), skill + c1) << "only owned clothes count";
    waiter.skins[1].unlock = true;
    EXPECT_FLOAT_EQ(waiter.moveSpeed(), skill + c1 + c2) << "owned, not worn, counts as well";
    EXPECT_FLOAT_EQ(waiter.cookSpeed(), 0);

    const int param = Configs::Get_DailyBless("1001")->param;
    // Put in already active and with its end a minute ahead, so the speeds can be read without
    // starting the buff first.
    DailyBlessData::Current().buffs.push_back({"1001", SimulationTimer::RealTimeStamp() + 60'000, true});
    EXPECT_FLOAT_EQ(waiter.moveSpeed(), skill + c1 + c2 + static_cast<float>(param));
    EXPECT_FLOAT_EQ(waiter.cookSpeed(), static_cast<float>(param));
    // The active flag stays true and no frame runs, so the speeds must look at the end time
    // themselves.
    DailyBlessData::Current().buffs.back().endTime = SimulationTimer::RealTimeStamp() - 1;
    EXPECT_FLOAT_EQ(waiter.cookSpeed(), 0) << "an ended buff adds nothing";
}

TEST_F(EmployeeValues, ClothesLevelsBonusesAndWearing) {
    EmployeeData& hero = Employee("YG101");
    FakeBody* body = BodyFor(hero);
    // A reference into the record's list of clothes; it holds only as long as nothing is added to
    // that list.
    EmployeeSkinData& suit = hero.skins[1];
    const float l1 = suit.CookUp;
    suit.LevelUp();
    EXPECT_EQ(suit.level, 2);
    EXPECT_GT(suit.CookUp, l1);
    suit.LevelUp();
    // The level goes 1, 2, 3 and stays there: this third call must change nothing.
    suit.LevelUp();
    EXPECT_EQ(suit.level, 3) << "three levels at most";
    EXPECT_EQ(suit.nextCfg, nullptr);
    // Wears the look of level 2 although the suit is at level 3. This hands the body a skin name,
    // while ChangeSkin below hands it a whole body template.
    suit.Wear(2);
    EXPECT_EQ(body->skins, (std::vector<std::string>{suit.wearCfg->skin}));
    hero.ChangeSkin(suit);
    EXPECT_EQ(hero.skinId, "YG101_C2");
    EXPECT_EQ(hero.curSkin(), &suit);
    EXPECT_EQ(body->bodies, (std::vector<std::string>{suit.wearCfg->template_}));
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
