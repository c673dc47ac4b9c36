/*
 * Runs the chapter task screen: it slides the body in and out, draws chapter progress and the
 * current task rows, and grants task and chapter rewards. Show brings stored progress up to date
 * before drawing, and later changes arrive through RefreshTaskItem, either from an event or after
 * a grant. Both claim paths ask ItemManager for the reward first and mark it received only if no
 * exception came back. Callbacks hold an engine::Ref to the screen and check it again when they
 * run, and guides start only after ClosePanel has finished.
 */
#include "game/liveops/ui/task_ui.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/tween/tween_ui.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "game/data/game_item_base.h"
#include "game/events/red_dot_manager.h"
#include "game/liveops/task_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/item_sources.h"
#include "game/restaurant/recipe_manager.h"
#include "game/sdk/event_name.h"
#include "game/sdk/sdk_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/approach/approach_manager.h"
#include "game/ui/rows/reward_item.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

// Level from which a recipe or an employee counts as having nothing left to upgrade.
constexpr int32_t kTopLevel = 10;

void Shown(engine::GameObject* g, bool on) {
    // SetActive is called only on a real change, so repeated redraws don't toggle objects
    // needlessly.
    if (g && g->activeSelf() != on) g->SetActive(on);
}
void Shown(engine::Component* c, bool on) {
    if (c) Shown(c->gameObject(), on);
}

std::string Replace(std::string s, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that itself contains the
    // placeholder can't loop forever. The placeholder must not be empty, since an empty one
    // matches at every position.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

// The count of a reward string "id:count"; 0 when it does not read as a number.
int32_t CountOf(const std::string& reward) {
    const size_t colon = reward.find(':');
    return colon == std::string::npos ? 0 : TaskPair(reward.substr(colon + 1)).first;
}

bool AllRecipesTopped() {
    // Null entries are skipped, and an empty list counts as topped.
    for (const auto& r : RecipeManager::recipeData()->recipeItemDatas)
        if (r && r->level < kTopLevel) return false;
    return true;
}

bool AllStaffTopped() {
    for (const auto& e : EmployeeManager::employees())
        if (e && e->hired() && e->level < kTopLevel) return false;
    return true;
}

// The analytics record of one granted item.
struct TaskReportData {
    std::string item_id;
    int32_t item_num = 0;
    std::string ToJson() const { return nlohmann::ordered_json{{"item_id", item_id}, {"item_num", item_num}}.dump(); }
};

}  // namespace

std::string TaskDescText(const Configs::TaskItem& row) {
    std::string text = Configs::TranslateLanguage(row.desc);
    // What row.num means depends on the type: for decorations and scene levels it is a config key
    // to be turned into a name, for RecipeOwnedByStar a pair of numbers, and otherwise text that
    // goes in as it is.
    switch (static_cast<eTaskType>(row.type)) {
        case eTaskType::UnlockDecorationGroup: {
            const Configs::DecorationAreaItem* area = Configs::instance().DecorationArea().Find(row.num);
            // An unknown key is shown raw instead of leaving the placeholder in the text.
            return Replace(text, "{num}", area ? Configs::TranslateLanguage(area->name) : row.num);
        }
        case eTaskType::UnlockDecoration: {
            const Configs::DecorationItemDataItem* item = Configs::instance().DecorationItemData().Find(row.num);
            return Replace(text, "{num}", item ? Configs::TranslateLanguage(item->name) : row.num);
        }
        case eTaskType::SceneLevel: {
            const Configs::SceneLevelItem* level = Configs::instance().SceneLevel().Find(row.num);
            return Replace(text, "{num}", level ? Configs::TranslateLanguage(level->name) : "下一级");
        }
        case eTaskType::RecipeOwnedByStar: {
            // A pair of 5 and 3 puts 5 in {num1} and 3 in {num2}.
            auto [a, b] = TaskPair(row.num);
            return Replace(Replace(text, "{num1}", std::to_string(a)), "{num2}", std::to_string(b));
        }
        default: return Replace(text, "{num}", row.num);
    }
}

// ---- a row ----

void TaskItem::AddListners() {
    MainMonoBase::AddListners();
    OnClick(this, Btn_Goto.get(), &TaskItem::OnGotoClicked);
    OnClick(this, Btn_Receive.get(), &TaskItem::OnReceiveClicked);
}

// The record is looked up by ID on each call, so the row keeps no pointer into the manager's data
// between events.
TaskItemData* TaskItem::taskItemData() const { return TaskManager::instance()->GetTaskItemData(taskID); }

void TaskItem::SetData(const TaskItemData& data) {
    taskID = data.taskID;
    cfg = data.cfg();
    // With no config the old texts stay, but cfg is now null, and UpdateContent and both button
    // handlers return early on that.
    if (!cfg) return;
    if (TextExt* t = Txt_TaskDesc.get()) t->text(TaskDescText(*cfg));
    const size_t colon = cfg->reward.find(':');
    // Without a colon, substr takes the whole string as the ID and CountOf gives 0.
    rewardID = cfg->reward.substr(0, colon);
    rewardCount = CountOf(cfg->reward);
    if (engine::Image* icon = Img_Icon.get()) {
        const Configs::GameItemItem* item = Configs::instance().GameItem().Find(rewardID);
        // Items with an atlas load their small icon from it; the rest go through SetSpriteIcon,
        // with an empty name if the item is unknown.
        if (item && !item->atlas.empty()) Loader().GetSpriteAtlas(icon, item->atlas, item->iconSmall);
        else Loader().SetSpriteIcon(icon, item ? item->iconSmall : std::string(), nullptr, true);
    }
    UpdateContent();
}

void TaskItem::UpdateContent() {
    const TaskItemData* data = taskItemData();
    if (!cfg || !data) return;
    const int32_t progress = data->progress;
    const int32_t target = TaskTarget(cfg->type, cfg->num);
    // Meets decides completion; target only feeds the texts and the bar.
    fullfilled = data->Meets(cfg->type, cfg->num);
    const bool decoration = cfg->type == static_cast<int32_t>(eTaskType::UnlockDecorationGroup) ||
                            cfg->type == static_cast<int32_t>(eTaskType::UnlockDecoration);
    // A decoration's num is an ID, so its goal reads "1", as in "0 / 1". RecipeOwnedByStar holds a
    // pair, so its computed target is shown; other types show num unchanged.
    const std::string goal = decoration ? "1" : cfg->type == static_cast<int32_t>(eTaskType::RecipeOwnedByStar)
                                                    ? std::to_string(target)
                                                    : cfg->num;
    if (TextExt* t = Txt_Progress.get()) t->text(std::to_string(progress) + " / " + goal);
    // A target of 0 would divide by zero, so the bar is then simply full or empty according to
    // fullfilled. Progress 3 of 4 fills 0.75.
    if (engine::Image* bar = Img_Progress.get())
        bar->SetFillAmount(target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : (fullfilled ? 1.0f : 0.0f));
    if (TextExt* t = Txt_RewardCount.get()) t->text("X" + std::to_string(rewardCount));
    // Goto and Receive are never shown together: the row either leads to the task or grants its
    // reward.
    Shown(Btn_Goto.get(), !fullfilled);
    Shown(Btn_Receive.get(), fullfilled);
    Shown(Img_Light.get(), fullfilled);
}

void TaskItem::OnGotoClicked() {
    if (!cfg) return;
    ApproachManager* a = ApproachManager::instance();
    // Decoration tasks jump by the ID in num, all others by jumpID.
    if (cfg->type == static_cast<int32_t>(eTaskType::UnlockDecoration)) a->JumpToDecoration(cfg->num);
    else if (cfg->type == static_cast<int32_t>(eTaskType::UnlockDecorationGroup)) a->JumpToDecorationGroup(cfg->num);
    else a->JumpToSystem(cfg->jumpID);
    if (UIManager::GetShowInstance(eUIType::TaskUI)) UIManager::Close(eUIType::TaskUI);
}

void TaskItem::OnReceiveClicked() {
    TaskItemData* data = taskItemData();
    // fullfilled dates from the last UpdateContent, but isReceive is read from the live record, so
    // a second press after a successful claim grants nothing.
    if (!fullfilled || !cfg || !data || data->isReceive) return;
    // Copied before the grant, because a refresh can call SetData on this row and replace both
    // with those of the next task.
    const std::string id = taskID, name = Txt_TaskDesc ? Txt_TaskDesc->text() : std::string();
    engine::Ref<TaskUI> screen = owner;
    // The reward first: a reward that cannot be granted leaves the task to be received later.
    try {
        ItemManager::instance()->GetRewards(eOtherSource::Task, rewardID, rewardCount, true, [screen] {
            TaskUI* s = screen.get();
            // The screen may be gone by the time the callback runs.
            if (!s || s->Destroyed) return;
            s->RefreshTaskItem();
            ApproachManager* a = ApproachManager::instance();
            // The merge guide is tested first, so at most one guide starts, and it starts only
            // once the panel has closed. If neither condition holds, the screen stays open.
            if (TaskManager::instance()->CalcTargetTaskOrder(TaskManager::kMergeGuideTask) == 0 &&
                a->IsOpen(TaskManager::kMergeSystem, false))
                s->ClosePanel([] { TaskHooks::mergeGuideTry(); });
            else if (a->IsOpen(TaskManager::kRecipeSystem, false) && !TaskHooks::recipeGuideFinished())
                s->ClosePanel([] { TaskHooks::recipeGuideTry(); });
        });
    } catch (const std::exception& e) {
        LogError(std::string("任务奖励发放失败 : ") + e.what());
        return;
    }
    // Reached only when the grant didn't throw. Marking earlier would lose the reward on a
    // failure.
    TaskManager::instance()->SetTaskReceiveStatus(id);
    SDKManager::instance()->Report(eEventName::task_complete, nlohmann::json{{"task_type", "主线任务"},
                                                                             {"task_id", id},
                                                                             {"task_name", name},
                                                                             {"get_item_info_item_id", rewardID},
                                                                             {"get_item_info_item_num", rewardCount}});
    // Updated last, so the dot is worked out after the task's status has changed.
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Task_Item);
}

// ---- the screen ----

void TaskUI::AddListners() {
    UIBase::AddListners();
    events.Listen(this, &TaskUI::OnRefreshTask);
    if (ButtonExt* b = Btn_Close.get()) {
        engine::Ref<TaskUI> self(this);
        b->AddClickListner([self] {
            if (TaskUI* s = self.get()) s->ClosePanel();
        });
    }
    OnClick(this, Btn_Rewawrd.get(), &TaskUI::OnReceviceClicked);
}

void TaskUI::Show() {
    UIBase::Show();
    // ClosePanel does nothing while this is true, so a screen shown again after a close has to
    // clear it to be closable.
    closingPanel_ = false;
    for (auto& row : _taskItems)
        if (TaskItem* r = row.get()) r->owner = this;
    if (engine::RectTransform* body = Trans_Content.get()) {
        const float rest = Trans_MoveTarget ? Trans_MoveTarget->anchoredPosition().y : 0.0f;
        // Two running slides would fight over the same position.
        if (slide_.IsActive()) slide_.Kill();
        // The body starts one full height down and rises to rest: a body 1200 high begins at y
        // -1200 and takes kSlideSeconds to reach the target's y, or 0 without a target.
        body->SetAnchoredPosition({body->anchoredPosition().x, -body->sizeDelta().y});
        slide_ = engine::UITweens::AnchorPosY(body, rest, kSlideSeconds);
    }
    ShowRewardTip(false);
    TaskManager* m = TaskManager::instance();
    // These updates come before drawing because the render methods read the stored progress.
    m->UpdateEmployeeTask();
    m->UpdateRecipeStarTask();
    m->UpdateEmployeeScoreTask();
    RenderTotalProgress(false);
    RenderTaskItem();
}

void TaskUI::Update() {
    // Work is done only on the frame the button is released while the tip is open.
    if (!Trans_RewardTip || !Trans_RewardTip->activeSelf() || !engine::Input::GetMouseButtonUp(0)) return;
    std::vector<engine::RaycastResult> hits;
    if (engine::EventSystem* system = engine::EventSystem::current()) {
        engine::Vector3 at = engine::Input::mousePosition();
        system->RaycastAll({at.x, at.y}, hits);
    }
    // A release on the tip or on the reward button keeps the tip open. Objects are matched by
    // name, so renaming either one in the template breaks this. Without an event system hits stays
    // empty and the tip closes.
    for (const auto& h : hits)
        if (h.gameObject && (h.gameObject->name == "Trans_RewardTip" || h.gameObject->name == "Btn_ChapterReward")) return;
    ShowRewardTip(false);
}

void TaskUI::ShowRewardTip(bool on) {
    Shown(Trans_RewardTip.get(), on);
    Shown(Img_Angel.get(), on);
}

void TaskUI::RenderTotalProgress(bool isAnim) {
    const TaskData* d = TaskManager::taskData();
    const int32_t chapter = d->curChapter;
    if (TextExt* t = Txt_ChapterDesc.get()) t->text(Configs::TranslateLanguage("chapter_" + std::to_string(chapter)));
    int32_t received = 0, total = 0;
    // The total comes from the config table and the received count from the player's records, so a
    // task without a record yet still counts as outstanding.
    for (const auto& [id, row] : Configs::instance().Task())
        if (row.chapter == chapter) ++total;
    for (const TaskItemData& t : d->taskItemDatas)
        if (const Configs::TaskItem* row = t.cfg(); row && row->chapter == chapter && t.isReceive) ++received;
    // A chapter without tasks counts as fully done, which also keeps the division away from zero;
    // fullfilled agrees, as 0 >= 0.
    const float share = total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 1.0f;
    // The percentage is rounded down: 2 of 7 gives 28.57 and shows "28%". The small addition keeps
    // a whole percentage that floats store slightly low from dropping by one.
    if (TextExt* t = Txt_ProgressText.get()) t->text(std::to_string(static_cast<int>(std::floor(share * 100.0f + 1e-4f))) + "%");
    if (engine::Image* bar = Img_ProgressBar.get()) {
        // A running animation would overwrite the value set here.
        if (bar_.IsActive()) bar_.Kill();
        if (isAnim) bar_ = engine::UITweens::FillAmount(bar, share, kBarSeconds);
        else bar->SetFillAmount(share);
    }
    fullfilled = received >= total;
    Shown(Txt_Complete.get(), fullfilled);
    Shown(Img_Light.get(), fullfilled);
}

void TaskUI::RenderTaskItem() {
    std::vector<TaskItemData*> current = TaskManager::instance()->GerCurTaskItemDatas();
    bool completed = false;
    for (size_t i = 0; i < _taskItems.size(); ++i) {
        TaskItem* row = _taskItems[i].get();
        if (!row) continue;
        // Spare rows are hidden: with three rows and two current tasks, the third goes.
        if (i >= current.size()) {
            Shown(row, false);
            continue;
        }
        TaskItemData& t = *current[i];
        const Configs::TaskItem* cfg = t.cfg();
        // When every recipe or hired employee is at the top level, an upgrade task has nothing
        // left to advance it, so its progress is set to the target.
        if (cfg && ((t.type == static_cast<int32_t>(eTaskType::RecipeImprove) && AllRecipesTopped()) ||
                    (t.type == static_cast<int32_t>(eTaskType::EmployeeUpgrade) && AllStaffTopped()))) {
            t.progress = TaskTarget(cfg->type, cfg->num);
            completed = true;
        }
        Shown(row, true);
        // t is the live record, so the progress set above is already in place when the row reads
        // it.
        row->SetData(t);
    }
    // Saved once after the loop, however many tasks were filled in.
    if (completed) TaskManager::instance()->Save();
}

void TaskUI::RefreshTaskItem() {
    TaskManager::instance()->UpdateEmployeeTask();
    // Unlike on opening, the bar animates here, so the player sees the gain.
    RenderTotalProgress(true);
    RenderTaskItem();
}

void TaskUI::RenderRewardItem(const std::vector<std::string>& rewardLists) {
    engine::RectTransform* cells = Trans_RewardItems.get();
    if (!cells) return;
    // Cells are added without removing earlier ones, so the caller must not repeat the call for
    // the same list; isRender guards that.
    for (const std::string& reward : rewardLists) {
        engine::GameObject* go = engine::Templates::Instantiate("RewardItem", cells->transform());
        if (!go) continue;
        go->SetActive(true);
        const std::string id = reward.substr(0, reward.find(':'));
        if (auto* cell = go->GetComponent<RewardItem>())
            cell->SetData(std::shared_ptr<GameItemBase>(GameItemBase::CreateNew(id, CountOf(reward))));
    }
    // Lays the new cells out at once instead of waiting for the next layout pass.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(cells);
}

void TaskUI::OnReceviceClicked() {
    TaskManager* m = TaskManager::instance();
    const std::optional<std::vector<std::string>> rewards = m->GetChapterReward();
    // Until every task is received, the button only previews the reward. isRender is set only when
    // there is a list to draw, so a press without one leaves the next press free to try again.
    if (!fullfilled) {
        ShowRewardTip(true);
        if (!isRender && rewards) {
            isRender = true;
            RenderRewardItem(*rewards);
        }
        return;
    }
    // The last chapter stays complete once its reward is taken: the reward is granted once.
    if (!m->CanReceiveChapterReward()) {
        UIManager::ShowMessage(kChapterRewarded);
        return;
    }
    // A missing reward becomes an empty list, and the steps below still run.
    const std::vector<std::string> list = rewards.value_or(std::vector<std::string>{});
    // Checked before granting, so a full board leaves the chapter reward unclaimed and the player
    // can come back for it.
    if (TaskHooks::checkIsSlotFull(list)) {
        UIManager::ShowMessage(kBoardFull);
        return;
    }
    engine::Ref<TaskUI> self(this);
    try {
        ItemManager::instance()->GetRewards(eOtherSource::TaskChapter, list, true, [self] {
            TaskUI* s = self.get();
            if (!s || s->Destroyed) return;
            // The chapter is read when the callback runs, not when the button was pressed.
            // Chapters 2 to 4 each close the screen and start a guide; any other leaves it open.
            switch (static_cast<int32_t>(TaskManager::taskData()->curChapter)) {
                case 2: s->ClosePanel([] { TaskHooks::employeeGuideTry(); }); break;
                case 3: s->ClosePanel([] { TaskHooks::evaluateGuideTry(); }); break;
                case 4: s->ClosePanel([] { TaskHooks::floor2GuideTry(); }); break;
                default: break;
            }
        });
    } catch (const std::exception& e) {
        LogError(std::string("章节奖励发放失败 : ") + e.what());
        return;
    }
    // Comes after the grant, so a failure above leaves the reward claimable, and before the
    // refresh, so the redraw uses the updated record.
    m->MarkChapterRewarded();
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Task_Item);
    RefreshTaskItem();
    nlohmann::json items = nlohmann::json::array();
    // Each element is a JSON string, not a nested object: "5:20" becomes the text
    // {"item_id":"5","item_num":20}.
    for (const std::string& r : list) items.push_back(TaskReportData{r.substr(0, r.find(':')), CountOf(r)}.ToJson());
    SDKManager::instance()->Report(eEventName::chapter_complete,
                                   nlohmann::json{{"chapter_id", static_cast<int32_t>(TaskManager::taskData()->curChapter)},
                                                  {"get_item_info", items}});
}

void TaskUI::ClosePanel(std::function<void()> then) {
    // Further calls during the slide are dropped together with their `then`, so only the first
    // caller's continuation runs.
    if (closingPanel_) return;
    closingPanel_ = true;
    engine::Ref<TaskUI> self(this);
    auto finish = [self, then] {
        // The screen is closed only if it still exists and isn't closing already, but `then` runs
        // either way.
        if (TaskUI* s = self.get(); s && !s->isClosing()) s->Close();
        if (then) then();
    };
    engine::RectTransform* body = Trans_Content.get();
    // With no body to animate, the close and `then` happen immediately.
    if (!body) return finish();
    // Closing during the opening slide takes over from wherever the body is now.
    if (slide_.IsActive()) slide_.Kill();
    slide_ = engine::UITweens::AnchorPosY(body, -body->sizeDelta().y, kSlideSeconds).OnComplete(finish);
}

}  // namespace Tolmek_HotFix
