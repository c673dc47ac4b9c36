// The bodies of the staff in the restaurant: the 0.2 s spawn queue in roster order, the placeholder
// chefs of rooms in use, the body kind each type asks for and the room chef replacing a placeholder.
#include "game/decoration/decoration_manager.h"
#include "tests/game/staff/staff_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

class EmployeeScene : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        MapManager::instance()->mapRoot = engine::GameObject::Create("mapRoot");
        for (int t = 1; t <= 9; ++t) {
            const auto type = static_cast<eNPCType>(t);
            const std::string asset = EmployeeManager::BodyAsset(type);
            if (!engine::Templates::Has(asset))
                engine::Templates::Register(asset, [asset](engine::Transform* parent) { return engine::GameObject::Create(asset, parent); });
            *EmployeeManager::Factory(type) = [this, type](engine::GameObject* loaded) -> ControllerBase* {
                made.push_back({type, rt.time()});
                return loaded->AddComponent<FakeBody>();
            };
        }
    }
    void Hire(std::initializer_list<const char*> ids) {
        for (const char* id : ids) Employee(id).unlocked = true;
    }
    // A room table decoration of the sample tables, owned and in use or only owned.
    void RoomTable(const std::string& decType, bool inUse) {
        for (const auto& [key, row] : Configs::instance().DecorationItemData()) {
            if (row.decType != decType) continue;
            auto d = DecorationItemData::Create(key);
            d->Init();
            d->isUnlock = true;
            d->isUsing = inUse;
            DecorationManager::decorationItems().push_back(std::move(d));
            return;
        }
        FAIL() << "no decoration of " << decType;
    }
    std::vector<std::string> Bodies() {
        std::vector<std::string> out;
        for (int i = 0; i < MapManager::instance()->mapRoot->transform()->childCount(); ++i)
            if (auto* g = MapManager::instance()->mapRoot->transform()->GetChild(i)->gameObject(); g->IsAlive())
                if (auto* b = g->GetComponent<FakeBody>(); b && b->bound) out.push_back(b->bound->id);
        return out;
    }
    struct Made {
        eNPCType type;
        double at;
    };
    std::vector<Made> made;
};

TEST_F(EmployeeScene, HiredStaffAppearOneEveryFifthOfASecondThenThePlaceholders) {
    Hire({"YG201", "YG401", "YG402", "YG501"});
    RoomTable("room1_table", true);
    RoomTable("room2_table", false);  // owned, not in use: no placeholder
    EmployeeManager& m = *EmployeeManager::instance();
    const double start = rt.time();
    m.CreateEmployees();
    EXPECT_TRUE(m.queueRunning());
    EXPECT_EQ(m.queued(), 6u);
    for (int i = 0; i < 40; ++i) Frames(1, 0.05f);
    ASSERT_EQ(made.size(), 6u);
    const eNPCType order[] = {eNPCType::Hero, eNPCType::QianCaiChef, eNPCType::Waiter,
                              eNPCType::Waiter, eNPCType::Cahser, eNPCType::Room1Chef};
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].type, order[i]) << i;
        EXPECT_NEAR(made[i].at - start, 0.2 * static_cast<double>(i + 1), 0.051) << i;
    }
    EXPECT_FALSE(m.queueRunning()) << "idle once the queue is found empty";
    EXPECT_EQ(Bodies(), (std::vector<std::string>{"YG101", "YG201", "YG401", "YG402", "YG501", "YG000"}));
    EXPECT_EQ(m.waiterController.get(), Employee("YG402").controller.get()) << "the last waiter made";
    ASSERT_TRUE(m.room1ChefController);
    EXPECT_EQ(static_cast<FakeBody*>(m.room1ChefController.get())->npc, Configs::Get_NPC("YG000"));
    EXPECT_EQ(m.room1ChefController->type, eNPCType::Room1Chef);
    EXPECT_FALSE(m.room2ChefController);
    for (const auto& e : EmployeeManager::employees()) EXPECT_NE(e->id, "YG000") << "the placeholder is never listed";

    // Queued after the routine ended: a new routine serves it.
    m.CreateEmploeeInQueue(&Employee("YG203"));
    EXPECT_TRUE(m.queueRunning());
    for (int i = 0; i < 5; ++i) Frames(1, 0.05f);
    EXPECT_EQ(made.back().type, eNPCType::TianDianChef);
}

TEST_F(EmployeeScene, AHiredRoomChefReplacesThePlaceholdersBody) {
    RoomTable("room1_table", true);
    EmployeeManager& m = *EmployeeManager::instance();
    m.CreateEmployees();
    for (int i = 0; i < 10; ++i) Frames(1, 0.05f);
    ASSERT_TRUE(m.room1ChefController);
    engine::Ref<ControllerBase> placeholder = m.room1ChefController;
    EXPECT_EQ(static_cast<FakeBody*>(placeholder.get())->bound->id, "YG000");

    m.CreateNewEmployee("YG301");
    Frames(2);
    EXPECT_FALSE(placeholder) << "the placeholder's body is released";
    ASSERT_TRUE(m.room1ChefController);
    EXPECT_EQ(m.room1ChefController.get(), Employee("YG301").controller.get());
    EXPECT_EQ(Bodies(), (std::vector<std::string>{"YG101", "YG301"}));
}

TEST_F(EmployeeScene, PlaceholdersOnlyForRoomsInUseWithoutAHiredChef) {
    struct Case {
        const char* name;
        bool inUse;
        bool chefHired;
        bool placeholder;
    } cases[] = {{"in use, no chef hired", true, false, true},
                 {"in use, chef hired", true, true, false},
                 {"bought, not in use", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        made.clear();
        DecorationManager::decorationItems().clear();
        RoomTable("room3_table", c.inUse);
        Employee("YG303").unlocked = c.chefHired;
        EmployeeManager::instance()->CreateEmployees();
        for (int i = 0; i < 20; ++i) Frames(1, 0.05f);
        int room3 = 0;
        for (const auto& mk : made) room3 += mk.type == eNPCType::Room3Chef;
        EXPECT_EQ(room3, c.placeholder || c.chefHired ? 1 : 0);
        EXPECT_EQ(EmployeeManager::instance()->fakeChefs.size() > 0, c.placeholder);
        EmployeeManager::instance()->fakeChefs.clear();
    }
    // Only room types make placeholders.
    EmployeeManager::instance()->CreateFakeChef(eNPCType::Waiter);
    EXPECT_EQ(EmployeeManager::instance()->queued(), 0u);
}

// Buying a room's table in play seats its placeholder chef at once, through the staff's own answers.
TEST_F(EmployeeScene, ARoomTableBoughtInPlayGetsOnePlaceholderChef) {
    PlayerData::data().sensitiveData->sceneLevel = 9;
    DecorationManager::instance()->UnlockRegion("102");
    for (const char* id : {"D20101", "D20201"}) {
        auto d = DecorationItemData::Create(id);
        d->Init();
        DecorationManager::decorationItems().push_back(std::move(d));
    }
    EmployeeManager& m = *EmployeeManager::instance();
    DecorationManager::GetDecorationItemData("D20101")->Unlock();
    EXPECT_EQ(m.fakeChefs.size(), 1u);
    EXPECT_TRUE(m.HasRoomChef(eNPCType::Room1Chef)) << "queued counts as there";
    DecorationManager::GetDecorationItemData("D20201")->Unlock();  // not a table: no chef
    for (int i = 0; i < 10; ++i) Frames(1, 0.05f);
    ASSERT_TRUE(m.room1ChefController);
    EXPECT_EQ(static_cast<FakeBody*>(m.room1ChefController.get())->bound->id, "YG000");
    // Bought again after a reload of the record: the room has its chef already.
    DecorationManager::GetDecorationItemData("D20101")->isUnlock = false;
    DecorationManager::GetDecorationItemData("D20101")->Unlock();
    EXPECT_EQ(m.fakeChefs.size(), 1u);
    EXPECT_FALSE(m.HasRoomChef(eNPCType::Room2Chef));
}

TEST_F(EmployeeScene, ABodyThatCannotBeMadeIsToldAndNothingBreaks) {
    EmployeeManager::qianCaiBody = [](engine::GameObject*) -> ControllerBase* { return nullptr; };
    EmployeeData& chef = Employee("YG201");
    logs.clear();
    EmployeeManager::instance()->CreateNewEmployee("YG201");
    Frames(2);
    EXPECT_TRUE(chef.hired());
    EXPECT_FALSE(chef.controller);
    EXPECT_FALSE(EmployeeManager::instance()->qianCaiController);
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const auto& l) {
        return l.type == engine::LogType::Error && l.text.find("no body controller for YG201") != std::string::npos;
    }));
    EXPECT_EQ(Bodies(), std::vector<std::string>{}) << "the loaded asset is handed back";
    // A record of no body kind gets nothing and no message.
    EmployeeData stray;
    stray.id = "YG777";
    logs.clear();
    EmployeeManager::instance()->CreateEmployee(&stray);
    Frames(2);
    EXPECT_TRUE(logs.empty());
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
