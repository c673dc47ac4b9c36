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
#include "game/restaurant/map_manager.h"
#include "game/staff/employee_body.h"
#include "game/staff/employee_manager.h"
#include "tests/game/ui/ui_test_support.h"

namespace Tolmek_HotFix::testing {

class FakeDish : public SkillDish {
public:
    bool flash = false;
    bool isFlash() const override { return flash; }
    void SetFlash() override { flash = true; }
};

class FakeOrder : public SkillOrder {
public:
    SkillImpactData group;
    bool hasGroup = true;
    std::vector<FakeDish> plates;
    std::vector<SkillBase*> skills;
    SkillImpactData* groupImpact() override { return hasGroup ? &group : nullptr; }
    std::vector<SkillDish*> dishes() override {
        std::vector<SkillDish*> out;
        for (auto& d : plates) out.push_back(&d);
        return out;
    }
    void AddSkill(SkillBase* s) override {
        if (std::find(skills.begin(), skills.end(), s) == skills.end()) skills.push_back(s);
    }
    int flashed() const {
        return static_cast<int>(std::count_if(plates.begin(), plates.end(), [](const FakeDish& d) { return d.flash; }));
    }
};

// What the restaurant's employee controllers will be, reduced to what the staff side asks of them.
class FakeBody : public ControllerBase, public EmployeeBody {
public:
    eEmployeeBodyKind kind = eEmployeeBodyKind::Chef;
    FakeOrder* order = nullptr;
    SkillImpactData* table = nullptr;
    SkillImpactData* groupAtTable = nullptr;
    EmployeeData* bound = nullptr;
    const Configs::NPCItem* npc = nullptr;
    int setDataCalls = 0;
    std::vector<float> speeds;  // the record's moveSpeed at each SetSpeed
    std::vector<std::pair<bool, float>> effects;
    std::vector<std::string> skins, bodies;

    eEmployeeBodyKind BodyKind() const override { return kind; }
    void SetEmployeeData(EmployeeData* data) override {
        bound = data;
        data->controller = this;
    }
    void ChangeSkin(const std::string& skin) override { skins.push_back(skin); }
    void LoadSkinBody(const std::string& key) override { bodies.push_back(key); }
    void ShowSkillEffect(bool on, float hideAfter) override { effects.push_back({on, hideAfter}); }
    SkillOrder* CurrentOrder() override { return order; }
    SkillImpactData* TableImpact() override { return table; }
    SkillImpactData* GroupAtTableImpact() override { return groupAtTable; }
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
        EmployeeManager::updateTaskProgress = [this](eTaskType t, int64_t v) { tasks.push_back({static_cast<int>(t), v}); };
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
