/*
 * Shows the daily tasks and the activity boxes, and handles swapping a task and claiming its
 * reward. Everything reads one PurpleTaskState through State(). A row opens either the story
 * dialogue, which grants the reward when it ends, or the swap payment, and each calls the row back
 * to redraw it. A grant also dispatches EventRefreshDailyTaskPanel, on which the panel and the
 * boxes redraw. A repeating timer on the panel runs the countdown and asks for new tasks when it
 * reaches zero. At program start the panel's builder is handed to EvaluateUI and the two dialogs
 * are registered.
 */
#include "game/liveops/ui/daily_task_ui.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/builder.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/data/game_item_base.h"
#include "game/events/events.h"
#include "game/events/red_dot_manager.h"
#include "game/liveops/purple_task_manager.h"
#include "game/liveops/ui/evaluate_ui.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/sdk/sdk_manager.h"
#include "game/tools/utils.h"
#include "game/ui/approach/approach_manager.h"
#include "game/ui/dialogs/dialogs.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text/text_printer.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

void Shown(engine::Component* c, bool on) {
    if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}

// Turns "id:count" entries into one line, joined by two spaces. "1001:500" becomes the item's name
// followed by "x500"; an id without a config row is shown as the id itself, and an entry without a
// colon is skipped.
std::string RewardText(const std::vector<std::string>& rewards) {
    std::string out;
    for (const std::string& r : rewards) {
        const size_t cut = r.find(':');
        if (cut == std::string::npos) continue;
        const Configs::GameItemItem* item = Configs::Get_GameItem(r.substr(0, cut));
        const std::string name = item ? Configs::TranslateLanguage(item->name) : r.substr(0, cut);
        out += (out.empty() ? "" : "  ") + name + "x" + r.substr(cut + 1);
    }
    return out;
}

// Milliseconds, the same unit as taskRefreshTime, so the two can be compared and subtracted
// directly.
double NowMillis() { return Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow()); }

// Can be null, so each user in this file tests it before reading.
PurpleTaskState* State() { return PurpleTaskHooks::state(); }

}  // namespace

// ---- one task row ----

const TaskItemData* DailyTaskItem::Task() const {
    // The row stands for a slot in the list, not for a fixed task, so after a swap or a reset the
    // same row shows whatever now sits at its index. The pointer leads into the vector and should
    // not be kept across anything that changes the list.
    const PurpleTaskState* s = State();
    if (!s || index < 0 || static_cast<size_t>(index) >= s->dailyTaskData.size()) return nullptr;
    return &s->dailyTaskData[static_cast<size_t>(index)];
}

// Puts the number in place of each capital X: "完成X次" with "5" gives "完成5次". Going byte by byte is
// fine for UTF-8 Chinese, whose bytes are never equal to an ASCII letter. The inserted number is
// not scanned again.
std::string DailyTaskItem::Describe(const std::string& desc, const std::string& num) {
    std::string out;
    for (char c : desc) {
        if (c == 'X') out += num;
        else out += c;
    }
    return out;
}

// For RecipeDevByType the config's num holds a pair, and the amount to reach is its second part;
// other types leave the reading to TaskTarget.
int32_t DailyTaskItem::Target(int32_t type, const std::string& num) {
    if (type == static_cast<int32_t>(eTaskType::RecipeDevByType)) return TaskPair(num).second;
    return TaskTarget(0, num);
}

void DailyTaskItem::AddListners() {
    MainMonoBase::AddListners();
    if (Btn_Go) Btn_Go->AddClickListner([this] {
        const TaskItemData* t = Task();
        const Configs::PurpleTaskItem* row = t ? Configs::Get_PurpleTask(t->taskID) : nullptr;
        if (!row) return;
        // Copied before the close, so that nothing after it needs the row or its task. The
        // evaluation screen is closed first, and the jump then starts without it.
        const std::string jump = row->jumpID;
        UIManager::Close(eUIType::EvaluateUI);
        ApproachManager::instance()->JumpToSystem(jump);
    });
    // Claiming and reviewing open the same dialogue. Finish decides by the task's received flag
    // whether a reward is due.
    OnClick(this, Btn_Receive.get(), &DailyTaskItem::OpenDialogue);
    OnClick(this, Btn_Review.get(), &DailyTaskItem::OpenDialogue);
    OnClick(this, Btn_Refresh.get(), &DailyTaskItem::OpenRefresh);
}

// The slide's callbacks hold the raw transform, so the tween is stopped before the row goes.
void DailyTaskItem::OnTeardown() {
    slide_.Kill();
    MainMonoBase::OnTeardown();
}

// Redraws the whole row from its slot. The row hides itself when the slot is empty or its task has
// no config row, so unused rows need no other handling.
void DailyTaskItem::Render() {
    const TaskItemData* t = Task();
    const Configs::PurpleTaskItem* row = t ? Configs::Get_PurpleTask(t->taskID) : nullptr;
    gameObject()->SetActive(row != nullptr);
    if (!row) return;
    const int32_t target = Target(row->type, row->num);
    const bool complete = PurpleTaskManager::IsComplete(*t);
    const bool received = t->isReceive;
    if (Txt_Title) Txt_Title->text(Configs::TranslateLanguage(row->title));
    if (Txt_Desc) Txt_Desc->text(Describe(Configs::TranslateLanguage(row->desc), row->num));
    if (Txt_Progress) Txt_Progress->text(std::to_string(t->progress.Get()) + " / " + std::to_string(target));
    // Progress beyond the target is cut to a full bar: 3 of 4 gives 0.75, 6 of 4 gives 1. A target
    // of zero or less shows a full bar and avoids the division.
    if (Slider_Progress) Slider_Progress->SetValue(target > 0 ? std::min(1.0f, static_cast<float>(t->progress.Get()) / static_cast<float>(target)) : 1.0f);
    if (Txt_Reward) Txt_Reward->text(RewardText(PurpleTaskManager::Rewards(*row)));
    if (Txt_Stars) {
        std::string stars;
        // Always five marks, filled up to the rarity: 3 gives ★★★☆☆.
        for (int c = 1; c <= 5; ++c) stars += row->rare >= c ? "★" : "☆";
        Txt_Stars->text(stars);
    }
    // These buttons share one place on the row. An unfinished task offers the jump, a finished one
    // the claim, and a received one the review.
    Shown(Btn_Go.get(), !complete);
    Shown(Img_Glow.get(), complete && !received);
    Shown(Btn_Receive.get(), complete && !received);
    Shown(Btn_Review.get(), received);
    Shown(Img_Received.get(), received);
    // Once the reward is taken the task can no longer be swapped, and the received mark appears in
    // this spot.
    Shown(Btn_Refresh.get(), !received);
}

// Checks completion again at the click, then hands over the id instead of the pointer, because the
// task list may change while the dialogue is open.
void DailyTaskItem::OpenDialogue() {
    const TaskItemData* t = Task();
    if (!t || !PurpleTaskManager::IsComplete(*t)) return;
    const std::string id = t->taskID;
    engine::Ref<DailyTaskItem> self(this);
    UIManager::Show<TaskDialogUI>(eUIType::TaskDialogUI, [id, self](TaskDialogUI* ui) {
        // The callback runs after the dialogue has ended, when the row may be gone, so it goes
        // through the Ref.
        if (ui) ui->SetData(id, [self] {
            if (self) self->Render();
        });
    });
}

// Opens the payment choice for this task. Nothing is swapped here; PlaySwap runs once a payment
// has gone through and the new task is in place.
void DailyTaskItem::OpenRefresh() {
    const TaskItemData* t = Task();
    if (!t) return;
    const std::string id = t->taskID;
    engine::Ref<DailyTaskItem> self(this);
    UIManager::Show<RefreshConfirmUI>(eUIType::RefreshConfirmUI, [id, self](RefreshConfirmUI* ui) {
        if (ui) ui->SetData(id, [self] {
            if (self) self->PlaySwap();
        });
    });
}

// Slides the row out to one side and back in from the other. Render comes first, so the new task's
// text is already there during the movement, and it is drawn even when there is no transform to
// animate.
void DailyTaskItem::PlaySwap() {
    auto* rt = gameObject()->GetComponent<engine::RectTransform>();
    Render();
    if (!rt) return;
    const engine::Vector2 home = rt->anchoredPosition();
    // Moves along x and keeps the current y, so one helper serves both halves of the slide.
    auto move = [rt](float x) {
        return engine::Tweens::AnchorPos(
            rt, [rt] { return rt->anchoredPosition(); }, [rt](engine::Vector2 v) { rt->SetAnchoredPosition(v); },
            {x, rt->anchoredPosition().y}, kSlideSeconds);
    };
    // Two tweens on the same position would pull against each other, so a running one is stopped
    // first.
    slide_.Kill();
    engine::Ref<DailyTaskItem> self(this);
    slide_ = move(kSlideX).OnComplete([self, rt, home, move] {
        if (!self) return;
        // The jump to the opposite side happens between the two halves: out to kSlideX, over to
        // -kSlideX, then back to the starting x.
        rt->SetAnchoredPosition({-kSlideX, home.y});
        self->slide_ = move(home.x);
    });
}

// ---- the daily boxes ----

void DailyTaskBox::AddListners() {
    MainMonoBase::AddListners();
    OnClick(this, Btn_Self.get(), &DailyTaskBox::OnClicked);
    events_.Listen<EventRefreshDailyTaskPanel>(EventManager::Listener<EventRefreshDailyTaskPanel>([this](EventRefreshDailyTaskPanel&) { Render(); }));
    events_.Listen<EventCloseDailyBoxTip>(EventManager::Listener<EventCloseDailyBoxTip>([this](EventCloseDailyBoxTip&) { HideTip(); }));
}

// The reward is the first entry of param2 in the box's Global row. A missing row or an empty list
// gives an empty string, for which RewardText shows nothing and OnClicked grants nothing.
std::string DailyTaskBox::Reward() const {
    const Configs::GlobalItem* g = Configs::Get_Global(key);
    return g && !g->param2.empty() ? g->param2[0].str() : std::string();
}

void DailyTaskBox::Render() {
    const PurpleTaskState* s = State();
    bool claimed = false;
    if (s)
        if (auto it = s->dailyBoxReceive.find(key); it != s->dailyBoxReceive.end()) claimed = it->second;
    // Uses the full score, not the one RenderScore limits for the bar.
    const bool full = PurpleTaskManager::PurpleScore() >= threshold;
    Shown(Img_Claimed.get(), claimed);
    Shown(Img_Glow.get(), full && !claimed);
    if (Txt_Reward) Txt_Reward->text(RewardText({Reward()}));
}

// One button with three uses: it closes an open tip, claims a box whose threshold is reached, or
// shows what a box still out of reach contains.
void DailyTaskBox::OnClicked() {
    if (Tip && Tip->activeSelf()) return HideTip();
    const bool full = PurpleTaskManager::PurpleScore() >= threshold;
    const PurpleTaskState* s = State();
    auto it = s ? s->dailyBoxReceive.find(key) : decltype(s->dailyBoxReceive.end()){};
    // With no state, or no entry for this box, it counts as claimed here, so the click grants
    // nothing.
    const bool claimed = !s || it == s->dailyBoxReceive.end() || it->second;
    if (full && !claimed) {
        const std::string reward = Reward();
        // The box is marked before the reward is given, and a refusal ends the click. This order
        // keeps a second click from granting twice.
        if (!PurpleTaskManager::instance()->SetDailyBoxStatus(key)) return;
        // Claiming may have been the reason for the red dot, so it is worked out again after the
        // mark.
        RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Evaluate_Task);
        if (!reward.empty()) ItemManager::instance()->GetRewards(eOtherSource::DailyActivityBox, std::vector<std::string>{reward}, true);
        Render();
        return;
    }
    if (!full && Tip) Tip->SetActive(true);
}

void DailyTaskBox::HideTip() {
    if (Tip) Tip->SetActive(false);
}

// ---- the panel ----

void DailyTaskPanel::AddListners() {
    MainMonoBase::AddListners();
    // Sent after a claimed task among others, so the score, the boxes it fills and the rows are
    // brought up to date together.
    events_.Listen<EventRefreshDailyTaskPanel>(EventManager::Listener<EventRefreshDailyTaskPanel>([this](EventRefreshDailyTaskPanel&) {
        RenderScore();
        RenderRows();
    }));
    if (Btn_Help) Btn_Help->AddClickListner([] {
        UIManager::Show<ExplainUI>(ExplainUI::kName, [](ExplainUI* ui) {
            if (ui)
                ui->SetData("功能介绍", "私信任务",
                            "1、每天会刷新4条私信任务，完成任务可获取奖励；\r\n2、星级越高的私信任务，奖励越丰厚；\r\n"
                            "3、完成私信任务还可以获得活跃积分，收集活跃积分来领取活跃奖励吧");
        });
    });
}

// Ends the countdown before the panel is torn down.
void DailyTaskPanel::OnTeardown() {
    timer_.Clear();
    MainMonoBase::OnTeardown();
}

// Replaces expired tasks before the rows are drawn for the first time, so the player does not see
// yesterday's list for a moment.
void DailyTaskPanel::Start() {
    RenderScore();
    if (const PurpleTaskState* s = State(); s && s->taskRefreshTime <= NowMillis()) PurpleTaskManager::instance()->ResetDailyTask();
    // Called once directly, so the clock shows the right time before the timer's first tick.
    Countdown();
    engine::Ref<DailyTaskPanel> self(this);
    // Returning true ends the timer once the panel is gone; false asks for the next tick.
    timer_.DoDelayCall(kCountdownPeriod, [self] {
        if (!self) return true;
        self->Countdown();
        return false;
    });
    RenderRows();
}

// The label and the bar stop at kBarMax however high the score goes. The boxes are redrawn here as
// well, since their glow depends on the score.
void DailyTaskPanel::RenderScore() {
    const int64_t score = std::min<int64_t>(PurpleTaskManager::PurpleScore(), kBarMax);
    if (Txt_Score) Txt_Score->text("当前:" + std::to_string(score));
    if (Slider_Score) Slider_Score->SetValue(static_cast<float>(score) / kBarMax);
    for (DailyTaskBox* b : boxes) b->Render();
}

// Rows hide themselves when they have no task, so the empty notice is needed just when there is no
// state or no task in the list.
void DailyTaskPanel::RenderRows() {
    for (DailyTaskItem* r : rows) r->Render();
    const PurpleTaskState* s = State();
    Shown(Txt_Empty.get(), !s || s->dailyTaskData.empty());
}

// Formats as hours, minutes and seconds: 3725000 ms is 3725 s and gives "01:02:05". Time already
// past is shown as "00:00:00", and hours are not wrapped at 24.
std::string DailyTaskPanel::CountdownText(double millisLeft) {
    const int64_t secs = std::max<int64_t>(0, static_cast<int64_t>(millisLeft / 1000));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(secs / 3600),
                  static_cast<long long>(secs / 60 % 60), static_cast<long long>(secs % 60));
    return buf;
}

// Runs on each tick. At zero it asks for the new day's tasks and redraws the rows, so an open
// panel changes over without being reopened.
void DailyTaskPanel::Countdown() {
    const PurpleTaskState* s = State();
    if (!s) return;
    const double left = s->taskRefreshTime - NowMillis();
    if (Txt_Countdown) Txt_Countdown->text(CountdownText(left));
    if (left <= 0) {
        PurpleTaskManager::instance()->ResetDailyTask();
        RenderRows();
    }
}

// ---- the swap payment ----

void RefreshConfirmUI::AddListners() {
    UIBase::AddListners();
    OnClick(this, Btn_Video.get(), &RefreshConfirmUI::PayByVideo);
    OnClick(this, Btn_Gold.get(), &RefreshConfirmUI::PayByGold);
    OnClick(this, Btn_Diamond.get(), &RefreshConfirmUI::PayByDiamond);
    OnClick(this, Btn_Close.get(), &RefreshConfirmUI::Close);
}

// Takes the task to swap and what to do afterwards. The callback runs after a paid swap; closing
// the dialog without paying does not call it.
void RefreshConfirmUI::SetData(const std::string& id, std::function<void()> onSwapped) {
    taskID = id;
    action = std::move(onSwapped);
    Render();
}

void RefreshConfirmUI::Render() {
    const PurpleTaskState* s = State();
    if (!s) return;
    // Counts the day's guaranteed first swap: 0/1 while isFirstRefresh is still set, 1/1
    // afterwards.
    if (Txt_Tip) Txt_Tip->text("每日首次刷新必出3星私信(" + std::string(s->isFirstRefresh ? "0" : "1") + "/1)");
    if (Txt_Video) Txt_Video->text("免费(" + std::to_string(s->ADRefreshTime.Get()) + ")");
    // Prices are asked of the manager at each drawing, because the payments below raise the
    // counters of swaps bought.
    if (Txt_Gold) Txt_Gold->text(Utils::ConvertToThousand(static_cast<float>(PurpleTaskManager::instance()->GoldPrice()), 2));
    if (Txt_Diamond) Txt_Diamond->text(Utils::ConvertToThousand(static_cast<float>(PurpleTaskManager::instance()->DiamondPrice()), 2));
}

// Asked by each payment before anything is taken, so the player does not pay when there is no task
// to swap in; a message says so instead.
bool RefreshConfirmUI::CanSwap() {
    if (PurpleTaskManager::instance()->CanRefresh(taskID)) return true;
    UIManager::ShowMessage(kNoReplacement);
    return false;
}

// The shared last step of the three payments, reached after the cost has been dealt with.
void RefreshConfirmUI::Swap() {
    PurpleTaskManager::instance()->RefreshDailyTask(taskID);
    // Copied out before Close, after which this dialog's members should no longer be relied on.
    // The callback comes last, so the row's slide plays with the dialog already closed.
    std::function<void()> done = action;
    Close();
    if (done) done();
}

// The daily allowance and the replacement are both checked before the video starts, so nobody
// watches one for nothing.
void RefreshConfirmUI::PayByVideo() {
    PurpleTaskState* s = State();
    if (!s) return;
    if (s->ADRefreshTime <= 0) return UIManager::ShowMessage("今日广告次数已用完，请明日再来~");
    if (!CanSwap()) return;
    engine::Ref<RefreshConfirmUI> self(this);
    SDKManager::instance()->WatchVideo(eVideoType::EvaluateTask, [self](bool ok) {
        // The state is fetched anew, since the video takes a while and the earlier pointer may be
        // out of date. An unfinished video leaves the allowance as it was.
        PurpleTaskState* st = State();
        if (!ok || !st || !self) return;
        st->ADRefreshTime = st->ADRefreshTime - 1;
        PurpleTaskHooks::save();
        self->Swap();
    }, true);
}

// Checks the funds, then the replacement, and charges last. When money is short, the item's popup
// opens after the message.
void RefreshConfirmUI::PayByGold() {
    PurpleTaskState* s = State();
    if (!s) return;
    // Read once and kept, so the amount checked is the amount charged even though the counter goes
    // up in between.
    const int64_t price = PurpleTaskManager::instance()->GoldPrice();
    if (PlayerData::data().GetGold() < price) {
        UIManager::ShowMessage("钞票不足");
        if (GameItemBase* gold = ItemManager::instance()->goldItem()) ShowItemPopUp(gold->Clone());
        return;
    }
    if (!CanSwap()) return;
    s->goldRefreshTime = s->goldRefreshTime + 1;
    PurpleTaskHooks::save();
    // A negative count takes the money away; with a price of 300 the item changes by -300.
    ItemManager::instance()->AddItem(eOtherSource::DailyTaskRefresh, "1001", -price);
    Swap();
}

// Same order as the gold payment, with its own counter and price.
void RefreshConfirmUI::PayByDiamond() {
    PurpleTaskState* s = State();
    if (!s) return;
    const int64_t price = PurpleTaskManager::instance()->DiamondPrice();
    if (PlayerData::data().GetDiamond() < price) {
        UIManager::ShowMessage("钻石不足");
        if (GameItemBase* diamond = ItemManager::instance()->diamondItem()) ShowItemPopUp(diamond->Clone());
        return;
    }
    if (!CanSwap()) return;
    s->diamondRefreshTime = s->diamondRefreshTime + 1;
    PurpleTaskHooks::save();
    ItemManager::instance()->AddItem(eOtherSource::DailyTaskRefresh, "1002", -price);
    Swap();
}

// ---- the story dialogue ----

void TaskDialogUI::AddListners() {
    UIBase::AddListners();
    OnClick(this, Btn_Next.get(), &TaskDialogUI::OnNext);
    OnClick(this, Btn_Continue.get(), &TaskDialogUI::OnContinue);
}

// Resets the dialogue for a task and starts its first line. An unknown task closes the screen
// without calling done.
void TaskDialogUI::SetData(const std::string& id, std::function<void()> done) {
    taskID = id;
    onDone = std::move(done);
    lines.clear();
    shown = 0;
    const Configs::PurpleTaskItem* row = Configs::Get_PurpleTask(id);
    if (!row) return Close();
    // Copied as strings, so later lines do not depend on the config row.
    for (const ConfigString& l : row->dialog) lines.push_back(l.str());
    auto name = [](const std::string& npc) {
        const Configs::NPCItem* n = Configs::Get_NPC(npc);
        return n ? Configs::TranslateLanguage(n->name) : std::string();
    };
    if (Txt_LeftName) Txt_LeftName->text(name(row->leftRole));
    if (Txt_RightName) Txt_RightName->text(name(row->createRole));
    // A task without a story goes straight to the end, where its reward is still granted.
    if (lines.empty()) return Finish();
    ShowLine();
}

// Adds the next line below the earlier ones and starts typing it. Next shows while it types,
// Continue once it is complete.
void TaskDialogUI::ShowLine() {
    if (shown >= lines.size() || !Trans_Content) return;
    const std::string& line = lines[shown++];
    // A line is "speaker:text", cut at the first colon so the text may contain more of them.
    // Speaker 1 stands on the right; any other speaker, or a line without a colon, on the left.
    const size_t cut = line.find(':');
    const bool right = cut != std::string::npos && line.substr(0, cut) == "1";
    const std::string text = Configs::TranslateLanguage(cut == std::string::npos ? line : line.substr(cut + 1));
    engine::ui::W content(Trans_Content->gameObject());
    // shown has already moved on, hence the minus one. The third line has shown at 3 and lies at
    // -20 - 180 = -200.
    const float y = -20.0f - 90.0f * static_cast<float>(shown - 1);
    engine::ui::W item = content.Panel("DialogueItem" + std::to_string(shown), right ? engine::Color::FromBytes(255, 236, 200)
                                                                                      : engine::Color::FromBytes(255, 250, 236))
                             .Anchor(engine::ui::Top)
                             .Pivot(0.5f, 1)
                             .Pos(right ? 40.0f : -40.0f, y)
                             .Size(560, 80)
                             .RaycastTarget(false);
    engine::ui::W label = InkText(item, "Txt", "", 28, engine::Color::FromBytes(94, 58, 40),
                                  right ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft)
                              .Stretch(16, 0, 16, 0)
                              .RaycastTarget(false);
    current_ = label.Get<TextExt>();
    typing = true;
    Shown(Btn_Next.get(), true);
    Shown(Btn_Continue.get(), false);
    engine::Ref<TaskDialogUI> self(this);
    // The printer finishes later, possibly after the screen has closed, so its callback checks the
    // Ref before touching the buttons.
    TypeTextComponentUtility::Print(current_, text, kPerChar, [self] {
        if (!self) return;
        self->typing = false;
        Shown(self->Btn_Next.get(), false);
        Shown(self->Btn_Continue.get(), true);
    });
}

// Does not skip the line; it lowers the time per character to a sixth, and the printer's own end
// still switches the buttons.
void TaskDialogUI::OnNext() {
    if (!typing || !current_) return;
    if (TextPrinter* p = TypeTextComponentUtility::PrinterOf(current_)) p->SpeedUp(kPerChar / 6);
}

// Ignored during typing, and while the screen is closing, so a quick second press cannot reach
// Finish again.
void TaskDialogUI::OnContinue() {
    if (typing || isClosing()) return;
    if (shown < lines.size()) return ShowLine();
    Finish();
}

// Grants the reward if it is still due, then closes and calls back. A review takes the same path
// and skips the grant.
void TaskDialogUI::Finish() {
    const PurpleTaskState* s = State();
    const Configs::PurpleTaskItem* row = Configs::Get_PurpleTask(taskID);
    // Starts as true, so a task that has left the list while the dialogue was open gives no
    // reward.
    bool received = true;
    if (s)
        for (const TaskItemData& t : s->dailyTaskData)
            if (t.taskID == taskID) received = t.isReceive;
    if (!received && row) {
        // Marked received (and saved) before the grant: a second claim finds it taken.
        PurpleTaskManager::instance()->SetTaskStatus(taskID);
        engine::Debug::Log("私信任务领取 " + taskID);
        RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Evaluate_Task);
        ItemManager::instance()->GetRewards(eOtherSource::DailyTask, PurpleTaskManager::Rewards(*row), true);
        // Sent after the status and the reward, so listeners redraw from the new state.
        EventManager::Dispatch(EventRefreshDailyTaskPanel());
    }
    // Copied before Close for the same reason as in Swap.
    std::function<void()> done = onDone;
    Close();
    if (done) done();
}

// ---- templates ----

namespace {

namespace ui = engine::ui;
using engine::Color;

const Color kPaper = Color::FromBytes(252, 240, 214);
const Color kInk = Color::FromBytes(94, 58, 40);
const Color kRow = Color::FromBytes(255, 248, 232);
const Color kPurple = Color::FromBytes(150, 100, 200);

// Builds one row, 200 below the previous one and 186 high, so 14 stay free between them: the first
// is at -190, the second at -390.
DailyTaskItem* BuildRow(ui::W& parent, int i) {
    ui::W row = parent.Panel("DailyTaskItem" + std::to_string(i + 1), kRow).Anchor(ui::Top).Pivot(0.5f, 1).Pos(0, -190.0f - 200.0f * i).Size(660, 186);
    auto* item = row.Add<DailyTaskItem>();
    // Ties the row to its slot in the task list; Task() reads it at each redraw.
    item->index = i;
    // Built before the other children so that it lies behind the texts and buttons.
    ui::W glow = row.Panel("Img_Glow", Color::FromBytes(255, 226, 120)).Stretch().RaycastTarget(false);
    item->Img_Glow = glow.Get<engine::Image>();
    ui::W head = row.Panel("Img_Head", Color::FromBytes(200, 170, 230)).Anchor(ui::Left).Pivot(0, 0.5f).Pos(14, 16).Size(96, 96).RaycastTarget(false);
    item->Img_Head = head.Get<engine::Image>();
    item->Txt_Stars = InkText(row, "Txt_Stars", "", 20, kPurple).Anchor(ui::Left).Pivot(0, 0.5f).Pos(8, -62).Size(110, 30).RaycastTarget(false).Get<TextExt>();
    item->Txt_Title = InkText(row, "Txt_Title", "", 30, kInk, engine::TextAnchor::MiddleLeft).Anchor(ui::TopLeft).Pivot(0, 1).Pos(124, -10).Size(330, 40).RaycastTarget(false).Get<TextExt>();
    item->Txt_Desc = InkText(row, "Txt_Desc", "", 22, kInk, engine::TextAnchor::MiddleLeft).Anchor(ui::TopLeft).Pivot(0, 1).Pos(124, -50).Size(330, 34).RaycastTarget(false).Get<TextExt>();
    // A bar, not a control: tall enough for the track inside its insets, without the handle.
    ui::W slider = row.Slider("Slider_Progress", 0).Anchor(ui::TopLeft).Pivot(0, 1).Pos(124, -84).Size(240, 40);
    slider.Interactable(false);
    slider.Find("Handle Slide Area").Active(false);
    item->Slider_Progress = slider.Get<engine::Slider>();
    item->Txt_Progress = InkText(row, "Txt_Progress", "", 22, kInk).Anchor(ui::TopLeft).Pivot(0, 1).Pos(370, -88).Size(100, 30).RaycastTarget(false).Get<TextExt>();
    item->Txt_Reward = InkText(row, "Txt_Reward", "", 22, kPurple, engine::TextAnchor::MiddleLeft).Anchor(ui::TopLeft).Pivot(0, 1).Pos(124, -126).Size(360, 34).RaycastTarget(false).Get<TextExt>();
    // Three buttons in one place; Render picks by the task's state.
    item->Btn_Go = TopButton(row, "Btn_Go", "前往", 240, -30, 140, 64, 28).Get<ButtonExt>();
    item->Btn_Receive = TopButton(row, "Btn_Receive", "领取", 240, -30, 140, 64, 28).Get<ButtonExt>();
    item->Btn_Review = TopButton(row, "Btn_Review", "回顾", 240, -30, 140, 64, 28).Get<ButtonExt>();
    item->Btn_Refresh = TopButton(row, "Btn_Refresh", "换一个", 240, -110, 140, 56, 24).Get<ButtonExt>();
    // In the swap button's place, which a received task no longer shows.
    ui::W done = row.Panel("Img_Received", Color::FromBytes(120, 180, 120)).Anchor(ui::Top).Pos(240, -110).Size(140, 56).RaycastTarget(false);
    InkText(done, "Txt", "已领取", 24, Color::white()).Stretch().RaycastTarget(false);
    item->Img_Received = done.Get<engine::Image>();
    // Hidden until Render finds a task for it.
    row.Active(false);
    return item;
}

// The key names both the box's Global row with its reward and its entry in dailyBoxReceive, so the
// two tables have to use the same keys.
DailyTaskBox* BuildBox(ui::W& parent, const char* key, int32_t threshold, float x) {
    ui::W b = parent.Panel(std::string("DailyTaskBox_") + key, Color::FromBytes(230, 200, 150)).Anchor(ui::Top).Pos(x, -70).Size(90, 80);
    auto* box = b.Add<DailyTaskBox>();
    box->key = key;
    box->threshold = threshold;
    box->Btn_Self = b.Add<ButtonExt>();
    ui::W glow = b.Panel("Img_Glow", Color::FromBytes(255, 220, 90)).Stretch(-6, -6, -6, -6).RaycastTarget(false);
    box->Img_Glow = glow.Get<engine::Image>();
    InkText(b, "Txt", "宝箱" + std::to_string(threshold), 22, kInk).Stretch().RaycastTarget(false);
    // Opaque, so the box's own label does not show through the claimed mark.
    ui::W claimed = b.Panel("Img_Claimed", Color::FromBytes(140, 130, 120)).Stretch().RaycastTarget(false);
    InkText(claimed, "Txt", "已领", 22, Color::white()).Stretch().RaycastTarget(false);
    box->Img_Claimed = claimed.Get<engine::Image>();
    // Hangs below the box and ignores touches. Its text is the reward, and it starts closed.
    ui::W tip = b.Panel("Tip", Color::FromBytes(255, 250, 236)).Anchor(ui::Bottom).Pivot(0.5f, 1).Pos(0, -4).Size(240, 56).RaycastTarget(false);
    box->Txt_Reward = InkText(tip, "Txt_Reward", "", 22, kInk).Stretch().RaycastTarget(false).Get<TextExt>();
    tip.Active(false);
    box->Tip = tip.go();
    return box;
}

// Builds the panel under the given parent and fills in its references; the components draw
// themselves later, from Start.
bool BuildPanel(engine::GameObject* parent) {
    ui::W holder(parent);
    ui::W root = holder.Node("DailyTaskPanel").Stretch();
    auto* panel = root.Add<DailyTaskPanel>();
    ui::W top = root.Panel("Score", Color::FromBytes(255, 246, 226)).Anchor(ui::Top).Pos(0, 0).Size(680, 170);
    panel->Txt_Score = TopText(top, "Txt_Score", "当前:0", 28, kPurple, -230, -10, 200, 40).Get<TextExt>();
    ui::W slider = top.Slider("Slider_Score", 0).Anchor(ui::Top).Pos(-40, -130).Size(520, 40);
    slider.Interactable(false);
    slider.Find("Handle Slide Area").Active(false);
    panel->Slider_Score = slider.Get<engine::Slider>();
    // Two boxes, reached at scores of 20 and 40.
    panel->boxes = {BuildBox(top, "G028", 20, 0), BuildBox(top, "G029", 40, 210)};
    TopText(top, "Lbl_Countdown", "刷新", 22, kInk, 110, -10, 80, 40);
    panel->Txt_Countdown = TopText(top, "Txt_Countdown", "00:00:00", 22, kInk, 200, -10, 120, 40).Get<TextExt>();
    panel->Btn_Help = TopButton(top, "Btn_Help", "?", 300, -14, 50, 44, 26).Get<ButtonExt>();
    // One row for each daily task, with the index matching its place in the list.
    for (int i = 0; i < PurpleTaskManager::kDailyTasks; ++i) panel->rows.push_back(BuildRow(root, i));
    panel->Txt_Empty = TopText(root, "Txt_Empty", "暂无私信", 34, kInk, 0, -400, 400, 60).Get<TextExt>();
    return true;
}

void BuildRefreshConfirm(ui::W& root, RefreshConfirmUI& s) {
    ui::W frame = root.Node("Frame").Anchor(ui::Center).Size(720, 1280).Scale(1.5f);
    ui::W panel = frame.Panel("Panel", kPaper).Anchor(ui::Center).Size(600, 520);
    TopText(panel, "Txt_Title", "更换私信", 40, kInk, 0, -30, 400, 60);
    s.Txt_Tip = TopText(panel, "Txt_Tip", "", 26, kPurple, 0, -100, 540, 44).Get<TextExt>();
    // Describes the three ways to pay, so that one loop can build them. The last two members point
    // at the screen's own fields, which the loop fills through them.
    struct Way {
        const char* name;
        const char* label;
        float y;
        engine::Ref<ButtonExt>* button;
        engine::Ref<TextExt>* text;
    } ways[] = {{"Btn_Video", "看视频", -170, &s.Btn_Video, &s.Txt_Video},
                {"Btn_Gold", "金币", -260, &s.Btn_Gold, &s.Txt_Gold},
                {"Btn_Diamond", "钻石", -350, &s.Btn_Diamond, &s.Txt_Diamond}};
    // Each way gets a fixed label on the left and a button whose caption Render later replaces
    // with the price or the videos left.
    for (const Way& w : ways) {
        TopText(panel, std::string("Lbl_") + w.name, w.label, 28, kInk, -150, w.y - 10, 160, 50);
        ui::W b = TopButton(panel, w.name, "", 100, w.y, 260, 70, 28);
        *w.button = b.Get<ButtonExt>();
        *w.text = b.Find("Txt").Get<TextExt>();
    }
    s.Btn_Close = TopButton(panel, "Btn_Close", "关闭", 0, -440, 180, 64, 28).Get<ButtonExt>();
}

// The lines themselves are not built here; ShowLine adds them under Trans_Content as the story
// goes on.
void BuildTaskDialog(ui::W& root, TaskDialogUI& s) {
    ui::W frame = root.Node("Frame").Anchor(ui::Center).Size(720, 1280).Scale(1.5f);
    ui::W panel = frame.Panel("Panel", kPaper).Anchor(ui::Bottom).Pivot(0.5f, 0).Pos(0, 40).Size(680, 620);
    s.Txt_LeftName = TopText(panel, "Txt_LeftName", "", 28, kInk, -220, -20, 200, 44).Get<TextExt>();
    s.Txt_RightName = TopText(panel, "Txt_RightName", "", 28, kInk, 220, -20, 200, 44).Get<TextExt>();
    ui::W content = panel.Node("Trans_Content").Anchor(ui::Top).Pivot(0.5f, 1).Pos(0, -70).Size(640, 440);
    s.Trans_Content = content.rect();
    s.Btn_Next = TopButton(panel, "Btn_Next", "加速", 0, -540, 200, 64, 28).Get<ButtonExt>();
    s.Btn_Continue = TopButton(panel, "Btn_Continue", "继续", 0, -540, 200, 64, 28).Get<ButtonExt>();
    // Shares its place with Btn_Next and takes turns with it, so it starts hidden.
    s.Btn_Continue->gameObject()->SetActive(false);
}

// Runs during static initialisation, before these screens can be asked for. The hook lets
// EvaluateUI build this panel without knowing its class.
[[maybe_unused]] const bool kInstalled = [] {
    EvaluateUI::buildDailyTaskPanel.Install(&BuildPanel);
    RegisterScreen<RefreshConfirmUI>(eUIType::RefreshConfirmUI, BuildRefreshConfirm, ScreenLook{true, true});
    RegisterScreen<TaskDialogUI>(eUIType::TaskDialogUI, BuildTaskDialog, ScreenLook{false, true});
    return true;
}();

}  // namespace

// Gives other code access to the builder, which is private to this file.
void DailyTaskPanel::Build(engine::GameObject* parent) { BuildPanel(parent); }

}  // namespace Tolmek_HotFix
