#pragma once
// The sample tables and a screen manager, a new save's chapter tasks, and what the hub hands on
// recorded (the passes, the activity, the purple tasks, the garden and the blessing counter are
// other features). A test may swap in its own Task table.
#include <string>
#include <vector>

#include "game/configs/config_manager.h"
#include "game/configs/configs.h"
#include "game/liveops/task_manager.h"
#include "tests/game/ui/ui_test_support.h"

namespace Tolmek_HotFix::testing {

class TaskTest : public UITest {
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
        auto record = [this](const char* who) {
            return [this, who](int32_t type, int32_t value) {
                handedOn.push_back(std::string(who) + " " + std::to_string(type) + " " + std::to_string(value));
            };
        };
        TaskHooks::gamePassProgress = record("pass");
        TaskHooks::activityProgress = record("activity");
        TaskHooks::purpleTaskProgress = record("purple");
        TaskHooks::gardenProgress = record("garden");
        TaskHooks::blessServerProgress = [this] { handedOn.push_back("bless"); };
        TaskData::DeSerialize("", false);
    }
    void TearDown() override {
        UITest::TearDown();
        Configs::ResetForTests();
        ConfigManager::ResetForTests();
    }

    // Replaces the Task table by `rows` (the header is added) and rebuilds the views.
    static void UseTaskTable(const std::string& rows) {
        Configs::ConfigCache().erase("Task");
        Configs::InjectCacheData("Task",
                                 "##Header##|missionID|order|type|num|reward|mode|text|desc|chapter|chapterName|chapterReward|jumpID\r\n"
                                 "##Type##|string|int|int|string|string|int|string|string|int|string|string[]|string\r\n" +
                                     rows);
        Configs::Set(std::make_unique<Configs>());
    }
    static TaskManager* Tasks() { return TaskManager::instance(); }
    static TaskItemData& Task(const std::string& id) {
        TaskItemData* t = TaskManager::instance()->GetTaskItemData(id);
        EXPECT_NE(t, nullptr) << id;
        static TaskItemData none;
        return t ? *t : none;
    }
    static std::vector<std::string> CurrentIds() {
        std::vector<std::string> out;
        for (TaskItemData* t : TaskManager::instance()->GerCurTaskItemDatas()) out.push_back(t->taskID);
        return out;
    }
    static void Report(eTaskType type, int32_t value) {
        TaskManager::instance()->UpdateTaskProgress(static_cast<int32_t>(type), value);
    }

    std::vector<std::string> handedOn;
};

}  // namespace Tolmek_HotFix::testing
