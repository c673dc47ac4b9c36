// The main screen's task row reads the chapter tasks. Bound here, where the main screen and the
// task feature meet (the task feature sits below the main screen).
#include "game/liveops/task_manager.h"
#include "game/ui/main_ui_hooks.h"

namespace Tolmek_HotFix {

namespace {

std::vector<MainTask> CurrentTasks() {
    std::vector<MainTask> out;
    for (const TaskItemData* t : TaskManager::instance()->GerCurTaskItemDatas()) {
        const Configs::TaskItem* row = t->cfg();
        out.push_back({t->taskID, row ? row->text : std::string(), row ? row->type : static_cast<int>(t->type),
                       row ? row->num : std::string(), t->progress, t->isMeets(), t->isReceive});
    }
    return out;
}

[[maybe_unused]] const bool kInstalled = [] {
    MainUIHooks::curTasks.Install(&CurrentTasks);
    MainUIHooks::isMaxChapter.Install([] { return TaskManager::instance()->CheckIsMaxChapter(); });
    return true;
}();

}  // namespace

}  // namespace Tolmek_HotFix
