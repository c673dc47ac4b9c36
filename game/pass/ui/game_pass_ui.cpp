/*
 * Shows a pass in a reward tab and a task tab and carries out the claims, level purchases and
 * unlock made there. Widgets keep ids and look the live record up in GamePassContainer, so that
 * record is the state they share. SetData binds a widget to its ids and has to run before Render,
 * which does nothing while the lookup fails. A claimed reward redraws its own cell, while a
 * claimed task or a bought level reports through a callback to the screen, which redraws the bar
 * and the rows. The countdown and the tweens belong to the screen and end in OnTeardown.
 */
#include "game/pass/ui/game_pass_ui.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/builder.h"
#include "game/configs/configs.h"
#include "game/decoration/decoration_manager.h"
#include "game/events/events.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/pass/game_pass.h"
#include "game/tools/utils.h"
#include "game/ui/approach/approach_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/reward/reward_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

constexpr const char* kDiamond = "1002";
constexpr int kDecorationSuitType = 14;

// Tolerates an unset reference and calls SetActive only on a real change, so repeated Render calls
// leave objects alone that are already right. A Ref<GameObject> matches both overloads, and this
// plain one wins over the template.
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get(); g && g->activeSelf() != on) g->SetActive(on);
}
template <typename T>
void SetShown(const engine::Ref<T>& c, bool on) {
    if (T* t = c.get(); t && t->gameObject()->activeSelf() != on) t->gameObject()->SetActive(on);
}
void SetText(const engine::Ref<TextExt>& t, const std::string& s) {
    if (TextExt* x = t.get()) x->text(s);
}

// Looking the id up at each use means a pass that has gone gives null here, where a stored pointer
// would dangle. Callers have to test the result.
GamePass* FindPass(const std::string& id) { return id.empty() ? nullptr : GamePassContainer::Live().Find(id); }

// "id:count"; a count that is not a number is 0.
std::pair<std::string, int32_t> SplitReward(const std::string& cell) {
    // "1002:50" gives {"1002", 50}. Without a colon the whole cell is the id, and an empty cell
    // gives an empty id, both with count 0. from_chars stops at the first character that does not
    // fit, so "1002:3x" counts 3, and a number too large for int32_t leaves 0.
    const size_t colon = cell.find(':');
    std::string id = cell.substr(0, colon);
    int32_t count = 0;
    if (colon != std::string::npos) {
        std::string_view n(cell);
        n.remove_prefix(colon + 1);
        std::from_chars(n.data(), n.data() + n.size(), count);
    }
    return {id, count};
}

std::string Pad2(int v) { return engine::Format("{0:00}", {v}); }
// Pads with a space where Pad2 pads with a zero: 5 becomes " 5" here and "05" there. Longer
// numbers such as 123 pass unchanged.
std::string SpacePad2(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? std::string(2 - s.size(), ' ') + s : s;
}

// Whole values lose their decimals, so 3.0 reads "3", while 2.5 goes through FormatFloat.
std::string ProgressNumber(float v) {
    if (v == std::floor(v)) return std::to_string(static_cast<int64_t>(v));
    return engine::FormatFloat(v);
}

}  // namespace

// ---- reward cells ----

GamePass* GamePassRewardCell::Pass() const { return FindPass(passId); }

GamePassReward* GamePassRewardCell::Reward() const {
    // The result points into the pass's own reward list, so writes through it change the live
    // record. It is null when the pass or the level is not found; use it at once and do not store
    // it.
    GamePass* p = Pass();
    if (!p) return nullptr;
    for (GamePassReward& r : p->gamePassRewards)
        if (r.level == level) return &r;
    return nullptr;
}

void GamePassRewardCell::AddListners() {
    MainMonoBase::AddListners();
    if (ButtonExt* b = ButtonFetch.get()) b->AddClickListner([this] { OnFetch(); });
    if (ButtonExt* b = ButtonSelf.get()) b->AddClickListner([this] { OnSelf(); });
}

void GamePassRewardCell::Bind(GamePass& pass, const GamePassReward& reward, const std::string& rewardCell) {
    // These two ids are what Pass() and Reward() search by, so Bind has to run before a cell is
    // rendered or claimed.
    passId = pass.id;
    level = reward.level;
    auto [itemId, count] = SplitReward(rewardCell);
    rewardItem = GameItemBase::CreateNew(itemId, count);
    SetText(Text_Amount, "X" + std::to_string(count));
    engine::Image* img = icon.get();
    // An item without a config has no icon to load; the amount text is already set by then.
    if (!img || !rewardItem || !rewardItem->cfg) return;
    // An item that names no atlas has its icon loaded as a single sprite; otherwise the icon is
    // looked up inside that atlas.
    if (rewardItem->cfg->atlas.empty()) Loader().SetSpriteIcon(img, rewardItem->Icon());
    else Loader().GetSpriteAtlas(img, rewardItem->cfg->atlas, rewardItem->Icon());
}

void GamePassRewardCell::ShowTaken(bool taken) {
    SetShown(MaskBgGo, taken);
    SetShown(FinishedGo, taken);
    SetShown(NormalGo, !taken);
    // A null material puts the image back to its default look, which matters when a cell is bound
    // again to a reward not yet taken.
    if (engine::Image* img = icon.get()) img->material = taken ? engine::Material::Grey() : nullptr;
}

void GamePassRewardCell::OnSelf() {
    if (rewardItem) ShowItemPopUp(rewardItem);
}

void GamePassNormalRewardItem::SetData(GamePass& pass, const GamePassReward& reward) {
    // A reward without a config yields an empty cell text, hence an empty item id and the amount
    // "X0".
    Bind(pass, reward, reward.cfg ? reward.cfg->basicReward.str() : std::string());
    Render();
}

void GamePassNormalRewardItem::Render() {
    const GamePassReward* r = Reward();
    if (!r) return;
    // The free reward needs the level reached and nothing else; the purchase of the pass plays no
    // part here.
    const bool canFetch = r->fullfilled && !r->normalFetched;
    SetShown(ButtonFetch, canFetch);
    SetShown(LightEffect, canFetch);
    ShowTaken(r->normalFetched);
}

void GamePassNormalRewardItem::OnFetch() {
    GamePassReward* r = Reward();
    // Repeats the test that shows the button, since the record may have changed after the last
    // Render.
    if (!r || r->normalFetched || !r->fullfilled) return;
    // The mark is set and saved before the item is granted, so a second tap stops at the guard
    // above and cannot grant it twice.
    r->SetNormalFetched();
    GamePassContainer::SavePass();
    engine::Debug::Log("通行证免费奖励领取 " + passId + " " + std::to_string(level));
    if (rewardItem) ItemManager::instance()->GetRewards(eOtherSource::GamePass, rewardItem->id, rewardItem->count.Get());
    Render();
}

void GamePassPremiumRewardItem::SetData(GamePass& pass, const GamePassReward& reward) {
    Bind(pass, reward, reward.cfg ? reward.cfg->highReward.str() : std::string());
    Render();
}

void GamePassPremiumRewardItem::Render() {
    const GamePassReward* r = Reward();
    const GamePass* p = Pass();
    if (!r || !p) return;
    SetShown(LockedGo, !p->hasBuy);
    SetShown(ButtonFetch, p->hasBuy && r->fullfilled && !r->premiumFetched);
    // Unlike the fetch button, the glow ignores hasBuy: a reached premium reward shines behind its
    // lock until it is taken.
    SetShown(LightEffect, r->fullfilled && !r->premiumFetched);
    ShowTaken(r->premiumFetched);
}

void GamePassPremiumRewardItem::OnFetch() {
    GamePassReward* r = Reward();
    GamePass* p = Pass();
    if (!r || !p || r->premiumFetched || !r->fullfilled) return;
    // Tested after the level and the fetched mark, so the lock message appears only for a reward
    // that the purchase would make claimable now.
    if (!p->hasBuy) return UIManager::ShowMessage(kLocked);
    r->SetPremiumFetched();
    GamePassContainer::SavePass();
    engine::Debug::Log("通行证高级奖励领取 " + passId + " " + std::to_string(level));
    // A decoration suit the player already owns in full is exchanged for its repeatReward. With
    // five pieces of which four are unlocked, missing is 1 and the suit is granted by the common
    // path below; with five unlocked, missing is 0 and the substitute is paid instead.
    if (rewardItem && rewardItem->Type() == kDecorationSuitType) {
        if (const Configs::DecGroupGiftItem* suit = Configs::instance().DecGroupGift().Find(rewardItem->id)) {
            int missing = 0;
            for (const auto& dec : suit->dec) {
                // A piece without item data counts as not owned, which keeps the suit itself as
                // the reward.
                DecorationItemData* d = DecorationManager::GetDecorationItemData(dec.str());
                if (!d || !d->isUnlock) ++missing;
            }
            if (missing == 0) {
                auto [id, count] = SplitReward(suit->repeatReward.str());
                ItemManager::instance()->AddItem(eOtherSource::None, id, count);
                std::string tip = Configs::TranslateLanguage(suit->repeatTips);
                // Replaces each occurrence and resumes the search behind the inserted text, so a
                // name that itself contains the placeholder cannot make the loop run forever.
                auto replace = [&tip](const std::string& what, const std::string& with) {
                    for (size_t at = tip.find(what); at != std::string::npos; at = tip.find(what, at + with.size()))
                        tip.replace(at, what.size(), with);
                };
                replace("{decGroupName}", Configs::TranslateLanguage(suit->name));
                replace("{itemName}", "钻石");
                std::shared_ptr<GameItemBase> shown = GameItemBase::CreateNew(id, count);
                // The item and the tip are captured by value because the callback may run after
                // this method has returned and its locals are gone.
                UIManager::Show<RewardUI>(eUIType::RewardUI, [shown, tip](RewardUI* ui) {
                    if (!ui) return;
                    ui->SetData(RewardList{shown}, "");
                    ui->ShowTips(tip);
                });
                Render();
                // Leaving here keeps the suit from being granted on top of its substitute.
                return;
            }
        }
    }
    if (rewardItem) ItemManager::instance()->GetRewards(eOtherSource::GamePass, rewardItem->id, rewardItem->count.Get());
    Render();
}

// The item details open in either case; the hint about the premium pass is added while it has not
// been bought.
void GamePassPremiumRewardItem::OnSelf() {
    GamePassRewardCell::OnSelf();
    if (const GamePass* p = Pass(); p && !p->hasBuy) UIManager::ShowMessage(kLocked);
}

// ---- a level row ----

void GamePassItem::AddListners() {
    MainMonoBase::AddListners();
    if (ButtonExt* b = UpgradeButton.get()) b->AddClickListner([this] { OnUpgrade(); });
}

void GamePassItem::SetData(GamePass& pass, const GamePassReward& reward, std::function<void()> onLevelUp) {
    passId = pass.id;
    level = reward.level;
    // The row does not know its screen; this callback is how a bought level reaches the experience
    // bar and the other rows.
    levelUp = std::move(onLevelUp);
    if (auto* c = normalReward.get()) c->SetData(pass, reward);
    if (auto* c = premiumReward.get()) c->SetData(pass, reward);
    Render();
}

void GamePassItem::Render() {
    GamePass* p = FindPass(passId);
    if (!p) return;
    // Both cells are drawn again too, because a level change can make their rewards claimable.
    if (auto* c = normalReward.get()) c->Render();
    if (auto* c = premiumReward.get()) c->Render();
    SetText(Text_UpgradeCost, std::to_string(p->cfg ? p->cfg->buyLvCost : 0));
    // With the pass at level 5, row 5 carries the line and the upgrade button, rows up to 5 show
    // as reached and row 6 does not. At maxLevel the button is gone from the last row as well.
    const bool current = p->level == level;
    SetShown(UpgradeButton, current && p->level < p->maxLevel);
    SetShown(lineGo, current);
    const bool reached = p->level >= level;
    SetShown(LevelNotReachedGo, !reached);
    SetShown(LevelReachedGo, reached);
    SetText(reached ? Text_Level1 : Text_Level2, std::to_string(level));
}

void GamePassItem::OnUpgrade() {
    GamePass* p = FindPass(passId);
    if (!p || !p->cfg) return;
    GameItemBase* diamonds = ItemManager::instance()->GetItemData(kDiamond);
    const int64_t cost = p->cfg->buyLvCost;
    // Holding exactly the cost is enough. Short of that, the player gets the message and the
    // diamond's item pop-up, and nothing is charged.
    if (!diamonds || diamonds->count.Get() < cost) {
        UIManager::ShowMessage(kNoDiamond);
        ShowItemPopUp(GameItemBase::CreateNew(kDiamond, 0));
        return;
    }
    // Has to come before the deduction, so that a pass that has closed while the screen was open
    // takes no diamonds.
    if (!p->IsStillOpen()) return UIManager::ShowMessage(kEnded);
    diamonds->Add(-cost, true);
    p->LevelUp();
    // Called after LevelUp, so the screen redraws from the new level.
    if (levelUp) levelUp();
}

// ---- a task row ----

GamePassTask* GamePassTaskItem::Task() const {
    // Searches by id because RefreshGamePassTaskItems sorts this very list: a stored index or
    // pointer would then lead to another task.
    GamePass* p = FindPass(passId);
    if (!p) return nullptr;
    for (GamePassTask& t : p->dailyTasks)
        if (t.taskId == taskId) return &t;
    return nullptr;
}

void GamePassTaskItem::AddListners() {
    MainMonoBase::AddListners();
    if (ButtonExt* b = ButtonGo.get()) b->AddClickListner([this] { OnGo(); });
    if (ButtonExt* b = ButtonFetch.get()) b->AddClickListner([this] { OnFetch(); });
    events.Listen(this, &GamePassTaskItem::OnProgress);
}

void GamePassTaskItem::OnProgress(EventGamePassTaskProgressChanged& e) {
    const GamePassTask* t = Task();
    // Progress events reach every listening row; this one redraws only when the event's type is
    // the one its task counts.
    if (t && t->cfg && static_cast<int32_t>(e.type) == t->cfg->testType) Render();
}

void GamePassTaskItem::SetData(GamePass& pass, const GamePassTask& task, std::function<void(engine::Vector3)> onFetched) {
    passId = pass.id;
    taskId = task.taskId;
    callback = std::move(onFetched);
    // Type 1 selects the premium look, here and in Render; other types, or a missing config, get
    // the normal one.
    const bool high = task.cfg && task.cfg->type == 1;
    SetShown(normalBg, !high);
    SetShown(premiumBg, high);
    SetText(Text_Count, std::to_string(task.cfg ? task.cfg->exp : 0));
    std::string target = task.cfg ? Configs::TranslateLanguage(task.cfg->propID) : std::string();
    // The translated text carries "{0}" where the goal belongs. Only its first occurrence is
    // filled, and a text without it is shown as it is.
    if (task.cfg)
        if (size_t at = target.find("{0}"); at != std::string::npos) target.replace(at, 3, std::to_string(task.cfg->testNum));
    SetText(Text_Target, target);
}

void GamePassTaskItem::Render() {
    const GamePassTask* t = Task();
    if (!t || !t->cfg) return;
    SetShown(MaskLock, false);
    // A goal of 0 or less counts as complete and avoids the division. Progress 7 of 5 gives 1.4:
    // the slider is capped at 1, while the text still reads "7/5".
    const float ratio = t->cfg->testNum > 0 ? t->progress / static_cast<float>(t->cfg->testNum) : 1.f;
    if (engine::Slider* s = Slider.get()) s->SetValueWithoutNotify(std::min(ratio, 1.f));
    SetText(Text_Progress, ProgressNumber(t->progress) + "/" + std::to_string(t->cfg->testNum));
    const bool high = t->cfg->type == 1;
    SetShown(premiumFetchedGo, high && t->fetched);
    SetShown(freeFetchedGo, !high && t->fetched);
    SetShown(LightEffect, ratio >= 1 && !t->fetched);
    SetShown(ActiveGo, !t->fetched);
    // Before the claim exactly one of the two buttons shows, split at ratio 1; after the claim
    // both are hidden.
    SetShown(ButtonFetch, ratio >= 1 && !t->fetched);
    SetShown(ButtonGo, ratio < 1 && !t->fetched);
}

// OnGo closes the screen by this name, so a row has to answer with the screen it stands in.
const char* GamePassTaskItem::ScreenName() const { return eUIType::GamePassUI; }
const char* GamePassSkinTaskItem::ScreenName() const { return eUIType::GamePassSkinUI; }

void GamePassTaskItem::OnGo() {
    const GamePassTask* t = Task();
    if (!t || !t->cfg) return;
    ApproachManager* approach = ApproachManager::instance();
    // When the feature is not open yet, the pass screen stays and no jump happens.
    if (!approach->IsOpen(t->cfg->jumpID.str(), true)) return;
    approach->JumpToSystem(t->cfg->jumpID.str());
    UIManager::Close(ScreenName());
}

void GamePassTaskItem::OnFetch() {
    GamePassTask* t = Task();
    GamePass* p = FindPass(passId);
    // Uses the same boundary as the button in Render: progress equal to the goal is enough.
    if (!t || !p || !t->cfg || t->fetched || t->progress < static_cast<float>(t->cfg->testNum)) return;
    if (!p->IsInActivityTime()) return UIManager::ShowMessage(GamePass::kEnded);
    // Marked before the experience is added and saved after it, so the stored pass holds both
    // changes together.
    t->fetched = true;
    engine::Debug::Log("通行证任务领取 " + t->taskId);
    p->AddExp(t->cfg->exp);
    GamePassContainer::SavePass();
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::GamePassTask);
    Render();
    // Render has just hidden the button, but its transform still tells where the experience should
    // fly from.
    engine::Vector3 at = ButtonFetch.get() ? ButtonFetch->transform()->position() : engine::Vector3{};
    if (callback) callback(at);
}

// ---- the screens ----

GamePass* GamePassScreen::Pass() const { return FindPass(passId); }

void GamePassScreen::OnCreate() {
    UIBase::OnCreate();
    // Looks through the live passes, not just the one on screen. A reached level lights the dot
    // while its free reward is open, or its premium reward once the pass is bought. With the free
    // one taken and no purchase the dot is off, and buying the pass turns it on again.
    auto rewards = [](RedDotTreeNode& n) {
        n.redDotActive = false;
        for (const auto& p : GamePassContainer::Live().gamePasses)
            for (const GamePassReward& r : p->gamePassRewards)
                if (r.fullfilled && (!r.normalFetched || (p->hasBuy && !r.premiumFetched))) n.redDotActive = true;
    };
    auto tasks = [](RedDotTreeNode& n) {
        n.redDotActive = false;
        for (const auto& p : GamePassContainer::Live().gamePasses)
            for (const GamePassTask& t : p->dailyTasks)
                if (t.Claimable()) n.redDotActive = true;
    };
    // Kept in a member because OnTeardown has to remove these same nodes from the red dot tree.
    redDotTreeNodes = {std::make_shared<RedDotTreeNode>(eRedDotDefine::GamePassReward, eRedDotDefine::GamePass, rewards),
                       std::make_shared<RedDotTreeNode>(eRedDotDefine::GamePassTask, eRedDotDefine::GamePass, tasks)};
    RedDotManager::instance()->InitRedDotTree(redDotTreeNodes);
}

void GamePassScreen::AddListners() {
    UIBase::AddListners();
    if (ButtonExt* b = ButtonReward.get()) b->AddClickListner([this] { RenderRewardPanel(); });
    if (ButtonExt* b = ButtonTask.get()) b->AddClickListner([this] { OnTaskTab(); });
    if (ButtonExt* b = ButtonUnlock.get()) b->AddClickListner([this] { OnUnlock(); });
    if (ButtonExt* b = ButtonFinalReward.get()) b->AddClickListner([this] { SetShown(FinalRewardPanelGo, true); });
    if (ButtonExt* b = CloseFinalRewardButton.get()) b->AddClickListner([this] { SetShown(FinalRewardPanelGo, false); });
    if (ButtonExt* b = ButtonClose.get()) b->AddClickListner([this] { Close(); });
    if (ButtonExt* b = ButtonClose2.get()) b->AddClickListner([this] { Close(); });
    events.Listen(this, &GamePassScreen::OnRefreshGamePass);
}

void GamePassScreen::OnTeardown() {
    // Set first, so that a RefreshPassLevel reached during the steps below leaves the rope alone.
    tearingDown_ = true;
    // The timer, the tweens and the events are stopped before the base class tears down, so none
    // of them calls into a half-dismantled screen.
    loopCall.Clear();
    Tweener.Kill();
    tweener.Kill();
    events.Clear();
    // Asks for the instance first, as the manager may already be gone when the whole game shuts
    // down.
    if (RedDotManager::HasInstance()) RedDotManager::instance()->RemoveRedDotTree(redDotTreeNodes);
    UIBase::OnTeardown();
}

void GamePassScreen::SetData(GamePass& pass) {
    // Has to precede RenderRewardPanel, which finds its pass through this id.
    passId = pass.id;
    RenderRewardPanel();
    SetShown(ButtonUnlock, !pass.hasBuy);
    // Also protects SetPictures, whose overrides use the config without a test of their own.
    if (pass.cfg) {
        SetText(FinalRewardTips, Configs::TranslateLanguage(pass.cfg->mainText));
        SetText(seriesText, Configs::TranslateLanguage(pass.cfg->seriesText));
        SetPictures(pass);
    }
}

void GamePassScreen::RenderRewardPanel() {
    GamePass* p = Pass();
    if (!p) return;
    SetShown(RewardPanelGo, true);
    SetShown(TaskPanelGo, false);
    // The button of the open tab is disabled and the other enabled, so the open tab cannot be
    // chosen again.
    if (ButtonExt* b = ButtonReward.get()) b->SetInteractable(false);
    if (ButtonExt* b = ButtonTask.get()) b->SetInteractable(true);
    // Rows are built on the first opening and kept. Later openings only refresh the level display.
    if (gamePassItems.empty() && ScrollContent.get()) {
        engine::RectTransform* content = ScrollContent.get();
        // Each level takes 233 units of height, the same step the scroll target in
        // RefreshPassLevel uses; ten levels make 2370 with the extra 40.
        content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                           233.f * static_cast<float>(p->gamePassRewards.size()) + 40);
        for (size_t i = 0; i < p->gamePassRewards.size(); ++i) {
            GamePassItem* row = BuildLevelRow(content->transform(), static_cast<int>(i));
            row->SetData(*p, p->gamePassRewards[i], [this] { BuyLevelUp(); });
            gamePassItems.emplace_back(row);
        }
        // RefreshPassLevel measures the content and the scroll view, so after a build it is handed
        // to FrameCallOnce instead of running at once. The reference covers a screen destroyed in
        // the meantime.
        engine::Ref<GamePassScreen> self(this);
        Tools::FrameCallOnce::Do([self] {
            if (GamePassScreen* s = self.get()) s->RefreshPassLevel();
        });
    } else {
        RefreshPassLevel();
    }
    RefreshActivityTime();
}

void GamePassScreen::OnTaskTab() {
    GamePass* p = Pass();
    if (!p) return;
    // Tested before the panels are switched, so after the season the player stays on the reward
    // tab.
    if (!p->IsInActivityTime()) return UIManager::ShowMessage(kSeasonOver);
    SetShown(TaskPanelGo, true);
    SetShown(RewardPanelGo, false);
    if (ButtonExt* b = ButtonTask.get()) b->SetInteractable(false);
    if (ButtonExt* b = ButtonReward.get()) b->SetInteractable(true);
    // One row per task is made on the first visit, still empty; the refresh below binds the tasks
    // to them.
    if (gamePassTaskItems.empty() && TaskScrollContent.get()) {
        for (size_t i = 0; i < p->dailyTasks.size(); ++i) gamePassTaskItems.emplace_back(AddTaskRow(TaskScrollContent->transform()));
    }
    RefreshGamePassTaskItems();
    RefreshTaskTime();
}

void GamePassScreen::RefreshPassLevel() {
    GamePass* p = Pass();
    if (!p) return;
    const int32_t need = p->CurRequirement();
    // An unfinished run is ended first, or two tweens would write the same slider. Tweener drives
    // the bar and tweener the scroll position.
    Tweener.Kill();
    if (engine::Slider* s = Slider_Exp.get()) {
        engine::Ref<engine::Slider> bar(s);
        // 150 of 200 fills 0.75 of the bar. A requirement of 0 shows it full and avoids the
        // division.
        const float to = need > 0 ? std::min(1.f, static_cast<float>(p->exp) / static_cast<float>(need)) : 1.f;
        Tweener = engine::Tweens::Value(s->value(), to, 0.5f, [bar](float v) {
            if (engine::Slider* b = bar.get()) b->SetValueWithoutNotify(v);
        });
    }
    SetText(Text_Exp, std::to_string(p->exp) + "/" + std::to_string(need));
    SetText(Text_Level, std::to_string(p->level));
    tweener.Kill();
    if (engine::ScrollRect* scroll = ScrollView.get(); scroll && ScrollContent.get()) {
        const float range = ScrollContent->size().y - scroll->GetComponent<engine::RectTransform>()->size().y;
        // When the content fits into the view there is nothing to scroll, and the division below
        // would have no valid range.
        if (range > 0) {
            // Position 1 is the top and 0 the bottom. With a range of 1370, level 5 gives 1 - (3 *
            // 233 + 142.5) / 1370, about 0.39. Level 1 comes out above 1 and is clamped to the
            // top.
            const float to = std::clamp(1.f - ((static_cast<float>(p->level) - 2.f) * 233.f + 142.5f) / range, 0.f, 1.f);
            engine::Ref<engine::ScrollRect> view(scroll);
            tweener = engine::Tweens::Value(scroll->verticalNormalizedPosition(), to, 0.1f, [view](float v) {
                if (engine::ScrollRect* s = view.get()) s->SetVerticalNormalizedPosition(v);
            });
        }
    }
    // The rope's length follows the share of reached levels: 4 of 10 on content 2370 high gives
    // 948.
    if (!tearingDown_ && ropeProgress.get() && ScrollContent.get() && !p->gamePassRewards.empty()) {
        size_t done = 0;
        for (const GamePassReward& r : p->gamePassRewards) done += r.fullfilled ? 1 : 0;
        const float part = std::min(1.f, static_cast<float>(done) / static_cast<float>(p->gamePassRewards.size()));
        ropeProgress->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, part * ScrollContent->size().y);
    }
}

void GamePassScreen::RefreshGamePassTaskItems() {
    GamePass* p = Pass();
    if (!p) return;
    // Sorts the pass's own list, open tasks first and then by id, so claimed ones sink to the end.
    // Pointers into dailyTasks held across this call would show other tasks.
    std::stable_sort(p->dailyTasks.begin(), p->dailyTasks.end(), [](const GamePassTask& a, const GamePassTask& b) {
        if (a.fetched != b.fetched) return !a.fetched;
        return a.taskId < b.taskId;
    });
    // Before the task tab's first visit there are no rows, so only the sorting takes effect.
    for (size_t i = 0; i < gamePassTaskItems.size() && i < p->dailyTasks.size(); ++i)
        if (GamePassTaskItem* row = gamePassTaskItems[i].get()) {
            row->SetData(*p, p->dailyTasks[i], [this](engine::Vector3 at) { BuyTaskFetched(at); });
            row->Render();
        }
}

void GamePassScreen::RenderLevelRows() {
    for (auto& r : gamePassItems)
        if (GamePassItem* row = r.get()) row->Render();
}

void GamePassScreen::BuyLevelUp() {
    RefreshPassLevel();
    RenderLevelRows();
}

void GamePassScreen::BuyTaskFetched(engine::Vector3 from) {
    // Experience from a task can raise the level, so the level rows and their cells are redrawn
    // along with the task list.
    RefreshPassLevel();
    RenderLevelRows();
    RefreshGamePassTaskItems();
    if (engine::Slider* s = Slider_Exp.get()) FlyExp(from, s->transform()->position());
}

std::string GamePassScreen::SeasonText(engine::TimeSpan left, bool claiming) {
    // A span that has run out shows as zeros instead of negative numbers. 3 days, 4 hours and 5
    // minutes read " 3天04时05分后结束", or "领奖 3天04时05分" while claiming.
    if (left.ticks < 0) left = engine::TimeSpan();
    if (claiming) return "领奖" + SpacePad2(left.Days()) + "天" + Pad2(left.Hours()) + "时" + Pad2(left.Minutes()) + "分";
    return SpacePad2(left.Days()) + "天" + Pad2(left.Hours()) + "时" + Pad2(left.Minutes()) + "分后结束";
}

std::string GamePassScreen::RefreshText(engine::TimeSpan left) {
    if (left.ticks < 0) left = engine::TimeSpan();
    // This text has no day field, so days are folded into the hours: 1 day and 2 hours give 26.
    const int hours = left.Days() * 24 + left.Hours();
    return Pad2(hours) + "时" + Pad2(left.Minutes()) + "分" + Pad2(left.Seconds()) + "秒后刷新";
}

void GamePassScreen::RefreshActivityTime() {
    // Both tabs write Text_Time through this one loop, so the other tab's countdown has to stop
    // before a new one starts.
    loopCall.Clear();
    engine::Ref<GamePassScreen> self(this);
    auto write = [self] {
        GamePassScreen* s = self.get();
        GamePass* p = s ? s->Pass() : nullptr;
        if (!p) return true;
        const engine::DateTime now = SimulationTimer::RealNow();
        // Counts to endTime while the season runs, and from that very moment on to closeTime, the
        // end of the claiming period.
        const bool claiming = !(now < p->endTime);
        SetText(s->Text_Time, SeasonText((claiming ? p->closeTime : p->endTime) - now, claiming));
        return false;
    };
    // The first call fills the text at once instead of leaving the old one for a second. A result
    // of true means there is nothing left to count.
    if (write()) return;
    loopCall = Tools::SecondsLoopCall::Do(1, write);
}

void GamePassScreen::RefreshTaskTime() {
    loopCall.Clear();
    engine::Ref<GamePassScreen> self(this);
    // The next midnight of the simulation clock: at 22:30:00 the text reads "01时30分00秒后刷新".
    const engine::DateTime target = SimulationTimer::RealNow().Date().AddDays(1);
    auto write = [self, target] {
        GamePassScreen* s = self.get();
        GamePass* p = s ? s->Pass() : nullptr;
        if (!p) return true;
        const engine::DateTime now = SimulationTimer::RealNow();
        // The season can end while the tab is open; the text then changes to its final form and
        // the countdown stops.
        if (!(now < p->endTime)) {
            SetText(s->Text_Time, "已结束");
            return true;
        }
        SetText(s->Text_Time, RefreshText(target - now));
        return false;
    };
    if (write()) return;
    loopCall = Tools::SecondsLoopCall::Do(0.3f, write);
}

void GamePassScreen::OnUnlock() {
    GamePass* p = Pass();
    if (!p || !p->cfg) return;
    if (!p->IsStillOpen()) return UIManager::ShowMessage(kSeasonOver);
    if (p->hasBuy) return UIManager::ShowMessage(kBought);
    p->cfg->PayForProduct(1);
    SetShown(ButtonUnlock, false);
}

void GamePassScreen::OnRefreshGamePass(EventRefreshGamePass&) {
    GamePass* p = Pass();
    if (!p) return;
    // The event may follow a purchase, which changes locks and fetch buttons in the premium cells,
    // so rows are redrawn as well as the unlock button.
    RenderLevelRows();
    RefreshGamePassTaskItems();
    SetShown(ButtonUnlock, !p->hasBuy);
}

void GamePassUI::SetPictures(const GamePass& pass) {
    if (auto* i = titleIcon.get()) Loader().SetSpriteIcon(i, pass.cfg->titleIcon.str());
    if (auto* i = buttonBg.get()) Loader().SetSpriteIcon(i, pass.cfg->buttonBg.str());
    if (auto* i = giftTitleIcon.get()) Loader().SetSpriteIcon(i, pass.cfg->giftTitleIcon.str());
    if (auto* i = mainPic.get()) Loader().SetSpriteIcon(i, pass.cfg->mainPic.str());
}

void GamePassUI::FlyExp(engine::Vector3 from, engine::Vector3 to) { Utils::FlyDecExp(from, to, 10); }

void GamePassSkinUI::SetPictures(const GamePass& pass) {
    const auto& c = *pass.cfg;
    if (auto* i = LeftIcon.get()) Loader().SetSpriteIcon(i, c.mainPic.str());
    if (auto* i = ButtonBg.get()) Loader().SetSpriteIcon(i, c.mainPic.str());
    if (auto* i = giftTitleIcon1.get()) Loader().SetSpriteIcon(i, c.skin_giftTitleIcon.str());
    if (auto* i = giftTitleIcon2.get()) Loader().SetSpriteIcon(i, c.giftTitleIcon.str());
    if (auto* i = previewIcon1.get()) Loader().SetSpriteIcon(i, c.skin_previewIcon1.str());
    if (auto* i = previewIcon2.get()) Loader().SetSpriteIcon(i, c.skin_previewIcon2.str());
    if (auto* i = previewIcon3.get()) Loader().SetSpriteIcon(i, c.mainPic.str());
}

void GamePassSkinUI::FlyExp(engine::Vector3 from, engine::Vector3 to) { Utils::FlyExp(from, to, 10); }

}  // namespace Tolmek_HotFix

namespace Tolmek_HotFix {
// RowCount is evaluated before the new row is built, so the count is the index of the next free
// place in the column.
GamePassTaskItem* GamePassUI::AddTaskRow(engine::Transform* parent) { return BuildTaskRow(parent, false, RowCount(parent)); }
GamePassTaskItem* GamePassSkinUI::AddTaskRow(engine::Transform* parent) { return BuildTaskRow(parent, true, RowCount(parent)); }
}  // namespace Tolmek_HotFix
