#pragma once
// The sample tables, a screen manager with its corner tips, the roster of a new save, task reports
// recorded, and a stand-in body for an employee with the order, table and group it serves.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/configs/config_manager.h"
#include "game/configs/configs.h"
#include "game/extensions/game_random.h"
#include "game/restaurant/customer_group_controller.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/menu.h"
#include "game/restaurant/table.h"
#include "game/staff/employee_body.h"
#include "game/staff/employee_manager.h"
#include "tests/game/ui/ui_test_support.h"

namespace Tolmek_HotFix::testing {

// An order of `dishes` dishes for a group of the restaurant, the first `flashed` of them flashed.
struct FakeOrder {
    explicit FakeOrder(int dishes = 3, int flashed = 0, bool withGroup = true) {
        menu = std::make_shared<Menu>();
        if (withGroup) {
            group = engine::GameObject::Create("group")->AddComponent<CustomerGroupController>();
            menu->customerGroupController = group;
        }
        for (int i = 0; i < dishes; ++i) {
            auto d = std::make_shared<Dishes>();
            d->menu = menu.get();
            d->isFlash = i < flashed;
            menu->dishesGroup.push_back(d);
        }
    }
    Dishes* dish() const { return menu->dishesGroup.empty() ? nullptr : menu->dishesGroup.front().get(); }
    SkillImpactData& marks() const { return group->skillImpactData; }
    int flashed() const {
        return static_cast<int>(std::count_if(menu->dishesGroup.begin(), menu->dishesGroup.end(),
                                              [](const std::shared_ptr<Dishes>& d) { return d->isFlash; }));
    }
    std::shared_ptr<Menu> menu;
    CustomerGroupController* group = nullptr;
};

// What the restaurant's employee controllers will be, reduced to what the staff side asks of them.
class FakeBody : public ControllerBase, public EmployeeBody {
public:
    eEmployeeBodyKind kind = eEmployeeBodyKind::Chef;
    Dishes* dish = nullptr;
    Table* table = nullptr;
    EmployeeData* bound = nullptr;
    const Configs::NPCItem* npc = nullptr;
    int setDataCalls = 0;
    std::vector<float> speeds;  // the record's moveSpeed at each SetSpeed
    std::vector<std::pair<bool, float>> effects;
    std::vector<std::string> skins, bodies;

    eEmployeeBodyKind BodyKind() const override { return kind; }
    void SetEmployeeData(EmployeeData* data) override {
        bound = data;
        if (data) data->controller = this;
    }
    void ChangeSkin(const std::string& skin) override { skins.push_back(skin); }
    void LoadSkinBody(const std::string& key) override { bodies.push_back(key); }
    void ShowSkillEffect(bool on, float hideAfter) override { effects.push_back({on, hideAfter}); }
    Dishes* CurrentDish() override { return dish; }
    Table* CurrentTable() override { return table; }
    void SetSpeed() override { speeds.push_back(bound ? bound->moveSpeed() : -1); }
    void SetData(const Configs::NPCItem* row) override {
        npc = row;
        ++setDataCalls;
    }
};

class StaffTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Tolmek_Main::ShellSettings::Current().deviceStoreKey = "Tolmek.LocalStorage";
        ConfigManager::SetTextLoader(ConfigManager::FileTextLoader(std::string(KITCHEN_SOURCE_DIR) + "/content/Configs"));
        bool loaded = false;
        ConfigManager::LoadAllConfigs([&] { loaded = true; });
        ASSERT_TRUE(loaded);
        Configs::Init();
        Manager();
        RestaurantHooks::updateTaskProgress = [this](int32_t kind, int32_t v) { tasks.push_back({kind, v}); };
        EmployeeManager::DeSerializeCloudData("");
    }
    void TearDown() override {
        GameRandom::scriptedInt = nullptr;
        UITest::TearDown();
    }
    static EmployeeData& Employee(const std::string& id) {
        EmployeeData* e = EmployeeManager::GetEmployeeData(id);
        EXPECT_NE(e, nullptr) << id;
        return *e;
    }
    // A table of the restaurant with `order`'s group sitting at it.
    Table* TableWith(const FakeOrder& order) {
        auto* t = engine::GameObject::Create("table")->AddComponent<Table>();
        if (order.group) t->Sit(order.group);
        return t;
    }
    // A body standing in the scene for a record, bound both ways.
    FakeBody* BodyFor(EmployeeData& e, eEmployeeBodyKind kind = eEmployeeBodyKind::Chef) {
        auto* g = engine::GameObject::Create("body_" + e.id);
        auto* b = g->AddComponent<FakeBody>();
        b->kind = kind;
        b->SetEmployeeData(&e);
        return b;
    }
    // The corner tips on show, oldest first.
    std::vector<std::string> Tips() {
        std::vector<std::string> out;
        for (const auto& t : MessageUI::Instance->curShowingLeft)
            if (t && t->content) out.push_back(t->content->text());
        return out;
    }
    // Every draw of the shared random source answers `value`.
    static void Draws(int32_t value) {
        GameRandom::scriptedInt = [value](int32_t lo, int32_t hi) { return std::clamp(value, lo, hi - 1); };
    }

    std::vector<std::pair<int, int64_t>> tasks;
};

}  // namespace Tolmek_HotFix::testing
