/*
 * Runs the store-level screens: browsing levels in a three-page carousel, raising the player's
 * level once the scores reach the next row's marks, and the popup and hint screen opened from
 * there. curSceneLevel is the level being viewed, while PlayerData holds the level owned;
 * comparing the two decides which marks, bonuses, tiles and buttons show. A move changes
 * curSceneLevel and curIndex in opposite directions, refills the pages, places them, then slides
 * their root. An upgrade stores the new level first, tells the other systems, and reuses the move
 * to the right. The popup runs AfterUpgradeClosed when it closes, which may close the store and
 * start a guide.
 */
#include "game/decoration/store_ui.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/tween/tween_ui.h"
#include "engine/ui/builder.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_names.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/data/player_data_uploader_manager.h"
#include "game/events/event_manager.h"
#include "game/events/red_dot_manager.h"
#include "game/guide/guide_manager.h"
#include "game/liveops/event_run_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "game/sdk/sdk_manager.h"
#include "game/staff/employee_manager.h"
#include "game/tools/utils.h"
#include "game/ui/approach/approach_manager.h"
#include "game/decoration/decoration_ui_kit.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

// constinit makes the compiler set these hooks up as constants, so they exist before any dynamic
// initializer in another source file could touch them.
constinit engine::Hook<void()> StoreUI::updateSceneLevelTask{"TaskManager.UpdateSceneLevelTask"};
constinit engine::Hook<void()> StoreUI::setPropRefreshTime{"ShopManager.SetPropRefreshTime"};
constinit engine::Hook<void()> StoreUI::randomEventType{"EventRunManager.RandomEventType"};
constinit engine::Hook<void()> StoreUI::randomScratchReward{"ScratchManager.RandomScratchReward"};
constinit engine::Hook<void()> StoreUI::resetEvaluateDailyTask{"EvaluateManager.ResetDailyTask"};
// Without the second floor's guide line there is nothing to start: it counts as finished.
constinit engine::Hook<bool()> StoreUI::floor2GuideFinished{"Floor2GuideManager.GuideFinished", [] { return true; }};
constinit engine::Hook<void()> StoreUI::floor2TryGuide{"Floor2GuideManager.TryGuide"};

namespace {

namespace ui = engine::ui;
using engine::Color;

const Color kBar = Color::FromBytes(120, 72, 40, 240);

using decoration_ui::Btn;
using decoration_ui::kInk;
using decoration_ui::kPaper;
using decoration_ui::SetShown;
using decoration_ui::Text;
// Tolerates an unset label, so the render methods can write texts without testing each Ref.
void SetText(const engine::Ref<TextExt>& t, const std::string& s) {
    if (t) t->text(s);
}

// The table is keyed by the level written as a decimal string, so level 3 is looked up as "3". A
// null result means there is no such level; callers test for it, and that is how the step past the
// last level is noticed.
const Configs::SceneLevelItem* Row(int32_t level) {
    const auto& table = Configs::instance().SceneLevel();
    return table.Find(std::to_string(level));
}

// Marks are stored by position: 0 environment, 1 recipe, 2 employee. A row with a shorter list
// gives 0 for the rest, which a score of 0 already meets.
int32_t Mark(const Configs::SceneLevelItem& row, size_t i) { return i < row.mark.size() ? row.mark[i] : 0; }

// Wraps the score in a rich-text colour tag. Reaching the mark exactly counts as met, as in
// CanUpgradeStore: with a mark of 100, a score of 99 gets the first colour and 100 the second.
std::string Colored(int32_t score, int32_t mark) {
    return std::string(score < mark ? "<color=#AF410A>" : "<color=#5E920B>") + std::to_string(score) + "</color>";
}

}  // namespace

// Gathers the scores from their three owners at the moment of the call. The result is a snapshot,
// so take a new one after anything that may change a score.
StoreScores StoreScores::Current() {
    return {PlayerData::data().envScore(), RecipeManager::instance()->GetRecipeScore(),
            EmployeeManager::instance()->GetEmployeeTotalScore()};
}

// The marks come from the row after the player's, not from the viewed one. With player level 2 and
// marks 100, 50, 30 in row 3, scores of 100 environment, 50 recipe and 29 employee fail, while 30
// employee passes. A missing next row ends the test before any mark is read.
bool CanUpgradeStore(int32_t viewed, int32_t player, const StoreScores& s) {
    if (viewed != player) return false;
    const Configs::SceneLevelItem* next = Row(player + 1);
    return next && next->isOpen && s.employee >= Mark(*next, 2) && s.recipe >= Mark(*next, 1) &&
           s.environment >= Mark(*next, 0);
}

// ---- pages and tiles ----

void StoreContent::SetData(int32_t level) {
    // A level below the player's gets neither badge nor mask, the player's own gets the badge, and
    // a higher one gets the mask together with the locked icon. Pages are refilled as the carousel
    // moves, so both flags are written on each call instead of relying on the earlier state.
    int32_t player = PlayerData::data().sceneLevel();
    SetShown(Img_Current, level == player);
    SetShown(Img_LockMask, player < level);
    const Configs::SceneLevelItem* row = Row(level);
    if (Txt_Level) Txt_Level->text(std::to_string(level) + "级" + (row ? " " + Configs::TranslateLanguage(row->name) : ""));
    if (row && Img_Icon) Loader().SetSpriteIcon(Img_Icon.get(), player < level ? row->iconLock : row->icon, nullptr, false);
}

void NewPlayItem::SetData(const std::string& key) {
    // An unknown key leaves the tile as the template built it, with an empty name and no icon.
    const Configs::SceneNewPlayItem* row = Configs::Get_SceneNewPlay(key);
    if (!row) return;
    if (Txt_Name) Txt_Name->text(Configs::TranslateLanguage(row->name));
    if (Img_Icon) Loader().GetSpriteAtlas(Img_Icon.get(), row->atlas, row->pic);
}

// ---- the store screen ----

void StoreUI::AddListners() {
    UIBase::AddListners();
    // The listeners below capture this Ref instead of a raw pointer and test it on click, so
    // nothing is called once it no longer yields a screen.
    engine::Ref<StoreUI> self(this);
    OnClick(this, Btn_Back.get(), &StoreUI::Close);
    if (ButtonExt* b = Btn_Suits.get()) b->AddClickListner([] { UIManager::Show(eUIType::ThemeSuitUI); });
    OnClick(this, Btn_Left.get(), &StoreUI::LeftButtonClicked);
    OnClick(this, Btn_Right.get(), &StoreUI::RightButtonClicked);
    OnClick(this, Btn_Upgrade.get(), &StoreUI::OnUpgradeClicked);
    if (ButtonExt* b = Btn_DecorationImprove.get())
        b->AddClickListner([self] {
            if (StoreUI* s = self.get()) s->OpenImprove("提升环境评分", "可以通过以下方式来提升环境评分哦！", eImproveType::Decoration);
        });
    if (ButtonExt* b = Btn_RecipeImprove.get())
        b->AddClickListner([self] {
            if (StoreUI* s = self.get()) s->OpenImprove("提升菜谱评分", "可以通过以下方式来提升菜谱评分哦！", eImproveType::Recipe);
        });
    if (ButtonExt* b = Btn_EmployeeImprove.get())
        b->AddClickListner([self] {
            if (StoreUI* s = self.get()) s->OpenImprove("提升员工评分", "可以通过以下方式来提升员工评分哦！", eImproveType::Employee);
        });
}

// The texts and the kind are captured by value, so the callback that fills the hint screen does
// not depend on this function's arguments still being alive.
void StoreUI::OpenImprove(const std::string& title, const std::string& desc, eImproveType kind) {
    UIManager::Show<ImproveGuideUI>(eUIType::ImproveGuideUI, [title, desc, kind](ImproveGuideUI* ui) {
        if (ui) ui->SetData(title, desc, kind);
    });
}

void StoreUI::Show() {
    UIBase::Show();
    // The pages are collected once and kept for later shows. They are found by their StoreContent
    // component, not by node name, so other children of the root are skipped.
    if (contents.empty() && Trans_SlideRoot)
        for (const auto& child : Trans_SlideRoot->transform()->Children())
            if (auto* c = child->GetComponent<StoreContent>()) contents.emplace_back(c);
    // Opening the screen returns to the player's own level, but curIndex is left alone: it
    // describes where the root stands after earlier slides, and ResetPosition places the pages
    // around that spot. Resetting only curIndex would put them out of the window.
    curSceneLevel = PlayerData::data().sceneLevel();
    Log("店铺等级 " + std::to_string(curSceneLevel));
    RenderCenterContent();
    ResetPosition();
    const std::optional<std::string>& name = PlayerData::data().userName;
    SetText(Txt_UserName, name ? *name : "");
}

// Maps an offset from the middle page onto the ring of pages: 0 is the middle, -1 the left and 1
// the right neighbour. With three pages these are three different objects. Returns null before
// Show has collected them.
StoreContent* StoreUI::Page(int32_t offset) const {
    if (contents.empty()) return nullptr;
    int32_t n = static_cast<int32_t>(contents.size());
    // curIndex grows without limit to the left and goes negative to the right, and % keeps the
    // sign in C++, hence the added n. For curIndex -1, offset -1 and three pages: -2 % 3 is -2,
    // plus 3 is 1, so page 1.
    int32_t i = ((curIndex + offset) % n + n) % n;
    return contents[static_cast<size_t>(i)].get();
}

// Refreshes everything that depends on the viewed level. Call it after curSceneLevel, curIndex or
// the stored player level changes; it moves no page, which is left to ResetPosition.
void StoreUI::RenderCenterContent() {
    ActiveLeftRightContent();
    if (StoreContent* page = Page(0)) {
        page->gameObject()->SetActive(true);
        page->SetData(curSceneLevel);
    }
    const Configs::SceneLevelItem* row = Row(curSceneLevel);
    SetText(Txt_SceneName, row ? Configs::TranslateLanguage(row->name) : "");
    RenderBaseMsg();
}

// Fills the two neighbour pages and sets which buttons and score columns show. It takes the row
// count as the highest level, so rows have to be numbered from 1 without gaps.
void StoreUI::ActiveLeftRightContent() {
    int32_t v = curSceneLevel, p = PlayerData::data().sceneLevel();
    int32_t n = static_cast<int32_t>(Configs::instance().SceneLevel().size());
    if (StoreContent* left = Page(-1)) {
        left->gameObject()->SetActive(v - 1 > 0);
        if (v - 1 > 0) left->SetData(v - 1);
    }
    if (StoreContent* right = Page(1)) {
        // The page only needs a row to exist, while the right button further down also needs that
        // row to be open. With 5 rows, row 5 not open and level 4 viewed, page 5 is filled but the
        // button to reach it is hidden.
        right->gameObject()->SetActive(n >= v + 1);
        if (n >= v + 1) right->SetData(v + 1);
    }
    SetShown(Btn_Left.get(), v >= 2);
    const Configs::SceneLevelItem* next = Row(v + 1);
    // top means the player stands at the highest level that can be reached now: the viewed level
    // is the own one and the next row is missing or not open. Viewing another level leaves it
    // false even if nothing follows.
    bool top = false, nextOpen = false;
    if (!next || !next->isOpen)
        top = p == v;
    else
        nextOpen = true;
    // These two groups are alternatives. At the top there is no mark to aim for, so the bare
    // scores and the announcement replace the score/mark pairs and the improve buttons.
    for (engine::Component* c : std::initializer_list<engine::Component*>{
             Trans_Announce.get(), Txt_LastDecorationScore.get(), Txt_LastRecipeScore.get(), Txt_LastEmployeeScore.get()})
        SetShown(c, top);
    for (engine::Component* c : std::initializer_list<engine::Component*>{
             Trans_DecorationNum.get(), Trans_RecipeNum.get(), Trans_EmployeeNum.get(), Btn_DecorationImprove.get(),
             Btn_RecipeImprove.get(), Btn_EmployeeImprove.get()})
        SetShown(c, !top);
    SetShown(Btn_Right.get(), n >= v + 1 && nextOpen);
}

// Fills the lower half of the screen: bonuses, scores against marks, the new-feature tiles and the
// upgrade button. On the own level it looks ahead to the next one; on any other level it describes
// that level itself.
void StoreUI::RenderBaseMsg() {
    int32_t v = curSceneLevel, p = PlayerData::data().sceneLevel();
    // Tiles are added under the row, not replaced, so the old ones must go first or those of the
    // previous level would stay beside the new ones.
    Clear();
    SetText(Txt_UnlockTip, v == p ? "下级解锁" : "本级解锁");
    // Takes the higher of the two levels. With player level 3, viewing level 1 still shows the
    // bonuses of row 3, which the player already has, while viewing level 4 previews row 4.
    if (const Configs::SceneLevelItem* bonus = Row(p >= v ? p : v)) {
        std::string speed = std::to_string(bonus->bornTimeBonus) + "%";
        std::string cash = std::to_string(bonus->offlineCashBonus) + "%";
        SetText(Txt_CustomerSpeed, speed);
        SetText(Txt_CurCustomerSpeed, speed);
        SetText(Txt_OfflineCash, cash);
        SetText(Txt_CurOfflineCash, cash);
    }
    // Both label pairs got the same text above, and only one pair shows: the preview with its
    // arrow for a level ahead, the current label otherwise. The arrow and the current label share
    // a position in the template, so they must not show together.
    for (engine::Component* c : std::initializer_list<engine::Component*>{Txt_CustomerSpeed.get(), Txt_OfflineCash.get()})
        SetShown(c, p < v);
    SetShown(Img_CustomerSpeedAngel, p < v);
    SetShown(Img_OfflineCashAngel, p < v);
    SetShown(Txt_CurCustomerSpeed.get(), p >= v);
    SetShown(Txt_CurOfflineCash.get(), p >= v);

    StoreScores s = StoreScores::Current();
    // Writes one row's marks and colours the scores against them. It may run twice in a render,
    // the second time overwriting the viewed row's marks with those of the next level.
    auto showMarks = [this, &s](const Configs::SceneLevelItem& row) {
        SetText(Txt_RecipeScore, Colored(s.recipe, Mark(row, 1)));
        SetText(Txt_EmployeeScore, Colored(s.employee, Mark(row, 2)));
        SetText(Txt_DecorationScore, Colored(s.environment, Mark(row, 0)));
        SetText(Txt_DecorationScoreLimit, std::to_string(Mark(row, 0)));
        SetText(Txt_RecipeScoreLimit, std::to_string(Mark(row, 1)));
        SetText(Txt_EmployeeScoreLimit, std::to_string(Mark(row, 2)));
    };
    const Configs::SceneLevelItem* viewed = Row(v);
    // This first pass stands for other levels. On the own level it remains only when no next row
    // exists, and then ActiveLeftRightContent has hidden the columns.
    if (viewed) showMarks(*viewed);
    bool canUpgrade = false, released = false;
    if (v == p) {
        // On the own level the goal is the next row, so its marks and its tiles are shown. They
        // are filled in even if that row is not open; the upgrade button then stays hidden.
        if (const Configs::SceneLevelItem* next = Row(v + 1)) {
            Clear();
            showMarks(*next);
            for (const std::string key : next->newPlay) CreateNewPlayItem(key);
            canUpgrade = CanUpgradeStore(v, p, s);
            released = next->isOpen;
        }
    } else if (viewed) {
        for (const std::string key : viewed->newPlay) CreateNewPlayItem(key);
    }
    SetText(Txt_LastDecorationScore, "<color=#825841>" + std::to_string(s.environment) + "</color>");
    SetText(Txt_LastEmployeeScore, "<color=#825841>" + std::to_string(s.employee) + "</color>");
    SetText(Txt_LastRecipeScore, "<color=#825841>" + std::to_string(s.recipe) + "</color>");
    SetShown(Btn_Upgrade.get(), released && canUpgrade && v == p);
}

// Places the pages in the root's own coordinates so that the middle one is centred once the root
// reaches its target in Slide. The root goes to +965 * (curIndex - 1) and the middle page sits at
// the negative of that, so the sum is 0. For curIndex 2 the page is at -965 and the root ends at
// +965.
void StoreUI::ResetPosition() {
    auto place = [](StoreContent* page, float x) {
        if (!page) return;
        if (auto* r = page->GetComponent<engine::RectTransform>()) r->SetAnchoredPositionX(x);
    };
    float x = -kPageWidth * static_cast<float>(curIndex - 1);
    place(Page(0), x);
    place(Page(-1), x - kPageWidth);
    place(Page(1), x + kPageWidth);
}

// Moving to a lower level raises curIndex, which shifts the root to the right and brings the left
// neighbour in. Clicks during a slide are dropped, so index and level step together once per
// slide.
void StoreUI::LeftButtonClicked() {
    if (sliding) return;
    sliding = true;
    ++curIndex;
    --curSceneLevel;
    Slide();
}

// The mirror of the left move. OnUpgradeClicked calls it too, to bring the newly reached level
// into the middle.
void StoreUI::RightButtonClicked() {
    if (sliding) return;
    sliding = true;
    --curIndex;
    ++curSceneLevel;
    Slide();
}

// Pages are refilled and placed before the root moves, and that keeps the view continuous. Going
// left from level 3 with curIndex 1, a page showing level 3 lands at x 0, where the old middle
// page was, and level 2 sits at -965; the root then slides from 0 to 965.
void StoreUI::Slide() {
    RenderCenterContent();
    ResetPosition();
    engine::RectTransform* root = Trans_SlideRoot.get();
    if (!root) {
        // No tween will run, so no completion callback will clear the flag. Without this the arrow
        // buttons would stay dead.
        sliding = false;
        return;
    }
    if (slide_.IsActive()) slide_.Kill();
    engine::Ref<StoreUI> self(this);
    slide_ = engine::UITweens::AnchorPosX(root, kPageWidth * static_cast<float>(curIndex - 1), kSlideSeconds)
                 .OnComplete([self] {
                     // Only completion releases the arrow buttons. The Ref is tested because the
                     // tween's callback holds no other guarantee that the screen is still there.
                     if (StoreUI* s = self.get()) s->sliding = false;
                 });
}

void StoreUI::OnUpgradeClicked() {
    int32_t p = PlayerData::data().sceneLevel();
    int32_t n = static_cast<int32_t>(Configs::instance().SceneLevel().size());
    // The row count is the highest level. This test precedes the popup and the store of the new
    // level, so at the maximum only a message appears.
    if (p >= n) {
        UIManager::ShowMessage(kMaxLevel);
        return;
    }
    int32_t v = curSceneLevel;
    // Capped at the last row so that the popup has a row to show. The popup receives the level by
    // value and does not read the stored level.
    int32_t shown = std::min(v + 1, n);
    UIManager::Show<StoreUpgradeUI>(eUIType::StoreUpgradeUI, [shown](StoreUpgradeUI* ui) {
        if (ui) ui->SetData(shown, &StoreUI::AfterUpgradeClosed);
    });
    int32_t level = v + 1;
    Log("店铺升至" + std::to_string(level) + "级");
    // The level has to be stored before the event, the hooks and the move below.
    // RightButtonClicked renders at once and compares the viewed level with the stored one; with
    // the old value the new level would be drawn as locked.
    PlayerData::instance().SetSceneLevel(level);
    EventManager::Dispatch(EventStoreLevelChanged());
    updateSceneLevelTask();
    RightButtonClicked();
    // Reaching level 2 or 3 sets off that level's own refreshes; going from 3 to 4 and beyond
    // starts the event manager instead.
    if (level == 2) {
        setPropRefreshTime();
        randomEventType();
        EventManager::Dispatch(EventActivityUpdate());
    } else if (level == 3) {
        randomScratchReward();
        resetEvaluateDailyTask();
    } else {
        EventRunManager::instance()->Start();
    }
    EventManager::Dispatch(EventRefreshStoreLight());
    // Comes after the level is stored and the level's hooks have run, so the upload follows the
    // changes made above.
    PlayerDataUploaderManager::instance()->SilenceUploadData();
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Shop_GrowFund);
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::SevenSignRoot);
    // The scores are thresholds, not a price: nothing in this method deducts them, and the report
    // carries what the player holds after the upgrade.
    StoreScores s = StoreScores::Current();
    SDKManager::instance()->Report(eEventName::Scenelevelup_complete,
                                   nlohmann::json{{"scene_id", level},
                                                  {"left_decorationscore", s.environment},
                                                  {"left_recipescore", s.recipe},
                                                  {"left_empscore", s.employee}});
}

// The order of the branches is the priority, and at most one guide starts per closed popup. The
// store screen is closed before the guide begins. It is static and looks everything up through
// managers, so the popup can call it without holding a StoreUI.
void StoreUI::AfterUpgradeClosed() {
    ApproachManager* a = ApproachManager::instance();
    if (a->IsOpen("24", false) && !EvaluateGuideManager::instance()->GuideFinished()) {
        UIManager::Close(eUIType::StoreUI);
        EvaluateGuideManager::instance()->TryGuide();
    } else if (a->IsOpen("20", false) && !RecipeGuideManager::instance()->GuideFinished()) {
        UIManager::Close(eUIType::StoreUI);
        RecipeGuideManager::instance()->TryGuide();
    } else if (a->IsOpen("38", false) && !floor2GuideFinished()) {
        UIManager::Close(eUIType::StoreUI);
        floor2TryGuide();
    }
}

void StoreUI::Clear() {
    engine::RectTransform* content = Trans_NewPlayContent.get();
    if (!content) return;
    engine::Transform* t = content->transform();
    // Walks from the last child to the first, so an index still to come remains valid if Release
    // takes the child out of its parent. Three children are released as 2, 1, 0; an empty row does
    // nothing.
    for (int i = t->childCount(); i-- > 0;) Utils::Loader().Release(t->GetChild(i)->gameObject());
}

void StoreUI::CreateNewPlayItem(const std::string& key) {
    engine::RectTransform* content = Trans_NewPlayContent.get();
    if (!content) return;
    // The key is copied into the callback, so the tile can be filled without the caller's string.
    Utils::Loader().LoadSceneObject<NewPlayItem>(NewPlayItem::kTemplate, content->transform(), [key](NewPlayItem* item) {
        if (item) item->SetData(key);
    });
}

// ---- the level-up popup ----

void StoreUpgradeUI::AddListners() {
    UIBase::AddListners();
    OnClick(this, Btn_Close.get(), &StoreUpgradeUI::ClosePanel);
}

void StoreUpgradeUI::OnTeardown() {
    // Drops the pending unlock call before the base class takes the screen down.
    unlock_.Clear();
    UIBase::OnTeardown();
}

// Fills the popup, starts the lock on its close button and keeps the action for ClosePanel. A
// missing row still gives the level number, without name, icon or tiles.
void StoreUpgradeUI::SetData(int32_t level, std::function<void()> action) {
    AudioManager::PlaySound(AudioNames::audio_store_LvUp);
    const Configs::SceneLevelItem* row = Row(level);
    if (Txt_Level) Txt_Level->text("店铺升至" + std::to_string(level) + "级" + (row ? "：" + Configs::TranslateLanguage(row->name) : ""));
    if (row && Img_Icon) Loader().SetSpriteIcon(Img_Icon.get(), row->icon, nullptr, false);
    if (row && Trans_NewPlayContent)
        for (const std::string key : row->newPlay)
            Loader().LoadSceneObject<NewPlayItem>(NewPlayItem::kTemplate, Trans_NewPlayContent->transform(),
                                                  [key](NewPlayItem* item) {
                                                      if (item) item->SetData(key);
                                                  });
    engine::Ref<StoreUpgradeUI> self(this);
    // canClick starts false, so a close click in the first 1.5 seconds is ignored and a tap meant
    // for the upgrade button cannot dismiss the popup at once.
    unlock_.DoDelayCall(kLockSeconds, [self] {
        if (StoreUpgradeUI* s = self.get()) s->canClick = true;
    });
    action_ = std::move(action);
}

// The action is moved into a local first because after Close the popup's members should no longer
// be relied on. Clearing the field keeps a second call from running it again. It runs last, so a
// guide it starts finds the popup already closed.
void StoreUpgradeUI::ClosePanel() {
    if (!canClick) return;
    auto action = std::move(action_);
    action_ = nullptr;
    Close();
    if (action) action();
}

// ---- the hint screen ----

void ImproveGuideUI::SetData(const std::string& title, const std::string& description, eImproveType kind) {
    SetText(Txt_Title, title);
    SetText(Txt_Description, description);
    // The three blocks are built at the same position in the panel, so exactly the one matching
    // the kind may be shown.
    SetShown(Trans_EnvScoreItems.get(), kind == eImproveType::Decoration);
    SetShown(Trans_RecipeItem.get(), kind == eImproveType::Recipe);
    SetShown(Trans_EmployeeItem.get(), kind == eImproveType::Employee);
}

void ImproveGuideUI::AddListners() {
    UIBase::AddListners();
    // Wires one jump button. An empty system id means the target has no unlock condition. Both
    // names are copied into strings, and the listener captures nothing of this screen.
    auto jump = [](ButtonExt* b, const char* system, const char* screen) {
        if (!b) return;
        std::string sys = system, name = screen;
        b->AddClickListner([sys, name] {
            // The check comes before anything is closed, so a refused jump leaves the current
            // screens standing. The target is shown after CloseExcept, since the other order could
            // close it again.
            if (!sys.empty() && !ApproachManager::instance()->IsOpen(sys, true)) return;
            UIManager::CloseExcept();
            UIManager::Show(name);
        });
    };
    jump(Btn_EnvScoreImprove.get(), "", eUIType::DecorationUI);
    jump(Btn_RecipeImprove01.get(), "20", eUIType::RecipeDevUI);
    jump(Btn_RecipeImprove02.get(), "28", eUIType::RecipeUI);
    jump(Btn_EmployeeImprove01.get(), "", eUIType::EmployeeUI);
    jump(Btn_EmployeeImprove02.get(), "", eUIType::EmployeeUI);
    OnClick(this, Btn_Close.get(), &ImproveGuideUI::Close);
}

// ---- templates ----

namespace {

// Builds one carousel page and links its widgets to the StoreContent. The page is 720 wide in a
// 965 window: a neighbour centred 965 away begins at 605, beyond the window's half width of 482.5,
// so at rest only the middle page is seen.
void BuildPage(ui::W& slide, int i) {
    ui::W page = slide.Node("Content_" + std::to_string(i)).Anchor(ui::Center).Size(720, 380);
    page.Panel("Frame", Color::FromBytes(236, 214, 176)).Stretch();
    auto* c = page.Add<StoreContent>();
    c->Img_Icon = page.Image("Img_Icon", "").Anchor(ui::Top).Pos(0, -30).Size(240, 240).Get<engine::Image>();
    c->Txt_Level = Text(page, "Txt_Level", "", 40, 0, -290, 700, 70).Get<TextExt>();
    c->Img_LockMask = page.Panel("Img_LockMask", Color{0, 0, 0, 0.45f}).Stretch().go();
    ui::W current = page.Panel("Img_Current", Color::FromBytes(240, 150, 40)).Anchor(ui::TopRight).Pos(-10, -10).Size(120, 50);
    AddText(current, "Txt", "当前", 28).Stretch();
    c->Img_Current = current.go();
}

}  // namespace

// Builds the store screen and sets the widget fields that the render methods use. It also
// registers the NewPlayItem tile, which the level-up popup loads as well, so this has to run
// before either screen creates tiles.
void StoreUI::RegisterTemplate() {
    RegisterScreen<StoreUI>(
        eUIType::StoreUI,
        [](ui::W& root, StoreUI& s) {
            root.Panel("Bg", kPaper).Stretch();
            root.Panel("TitleBar", kBar).Anchor(ui::StretchTop).Size(0, 160);
            s.Btn_Back = Btn(root, "Btn_Back", "返回", -420, -35).Get<ButtonExt>();
            s.Txt_UserName = Text(root, "Txt_UserName", "", 40, 0, -45, 600).Get<TextExt>();
            s.Btn_Suits = Btn(root, "Btn_Suits", "主题套装", 390, -35, 240).Get<ButtonExt>();
            s.Txt_UserName->color = kPaper;
            // The clipping window is as wide as kPageWidth, so one slide step moves exactly one
            // page through it. Change the two together.
            ui::W carousel = root.Node("Carousel").Anchor(ui::Top).Pos(0, -200).Size(965, 400).Clip();
            ui::W slide = carousel.Node("Trans_SlideRoot").Anchor(ui::Center).Size(965, 400);
            s.Trans_SlideRoot = slide.rect();
            // Three pages are the least that give the middle, left and right slots separate
            // objects in Page.
            for (int i = 0; i < 3; ++i) BuildPage(slide, i);
            s.Btn_Left = Btn(root, "Btn_Left", "<", -470, -350, 90, 120).Get<ButtonExt>();
            s.Btn_Right = Btn(root, "Btn_Right", ">", 470, -350, 90, 120).Get<ButtonExt>();
            s.Txt_SceneName = Text(root, "Txt_SceneName", "", 48, 0, -620, 800).Get<TextExt>();

            const char* labels[] = {"环境评分", "菜谱评分", "员工评分"};
            // One pass per score, in the order of the marks: environment, recipe, employee. The
            // rows lie at y -730, -840 and -950. The score/mark pair and the bare score take the
            // same place, since ActiveLeftRightContent shows only one of them.
            for (int i = 0; i < 3; ++i) {
                float y = -730.0f - 110.0f * static_cast<float>(i);
                Text(root, (std::string("Lbl_Score") + std::to_string(i)).c_str(), labels[i], 36, -300, y);
                ui::W num = root.Node(i == 0 ? "Trans_DecorationNum" : i == 1 ? "Trans_RecipeNum" : "Trans_EmployeeNum")
                                .Anchor(ui::Top).Pos(60, y).Size(360, 70);
                ui::W score = AddText(num, "Score", "", 36).Anchor(ui::Left).Pos(0, 0).Size(170, 70);
                score.Align(engine::TextAnchor::MiddleRight);
                AddText(num, "Slash", "/", 36).Anchor(ui::Center).Size(20, 70).Get<TextExt>()->color = kInk;
                ui::W limit = AddText(num, "Limit", "", 36).Anchor(ui::Right).Pos(0, 0).Size(170, 70);
                limit.Align(engine::TextAnchor::MiddleLeft).Get<TextExt>()->color = kInk;
                ui::W last = Text(root, i == 0 ? "Txt_LastDecorationScore" : i == 1 ? "Txt_LastRecipeScore" : "Txt_LastEmployeeScore",
                                  "", 36, 60, y);
                ui::W improve = Btn(root, i == 0 ? "Btn_DecorationImprove" : i == 1 ? "Btn_RecipeImprove" : "Btn_EmployeeImprove",
                                    "提升", 360, y + 10, 150, 76);
                (i == 0 ? s.Trans_DecorationNum : i == 1 ? s.Trans_RecipeNum : s.Trans_EmployeeNum) = num.rect();
                (i == 0 ? s.Txt_DecorationScore : i == 1 ? s.Txt_RecipeScore : s.Txt_EmployeeScore) = score.Get<TextExt>();
                (i == 0 ? s.Txt_DecorationScoreLimit : i == 1 ? s.Txt_RecipeScoreLimit : s.Txt_EmployeeScoreLimit) =
                    limit.Get<TextExt>();
                (i == 0 ? s.Txt_LastDecorationScore : i == 1 ? s.Txt_LastRecipeScore : s.Txt_LastEmployeeScore) =
                    last.Get<TextExt>();
                (i == 0 ? s.Btn_DecorationImprove : i == 1 ? s.Btn_RecipeImprove : s.Btn_EmployeeImprove) =
                    improve.Get<ButtonExt>();
            }
            ui::W announce = root.Node("Trans_Announce").Anchor(ui::Top).Pos(0, -1060).Size(800, 70);
            s.Trans_Announce = announce.rect();
            AddText(announce, "Txt", "更高等级敬请期待", 34).Stretch().Get<TextExt>()->color = kInk;

            Text(root, "Lbl_CustomerSpeed", "客流速度", 34, -300, -1150);
            s.Txt_CurCustomerSpeed = Text(root, "Txt_CurCustomerSpeed", "", 34, 60, -1150).Get<TextExt>();
            s.Img_CustomerSpeedAngel = Text(root, "Img_CustomerSpeedAngel", "→", 34, 60, -1150, 60).go();
            s.Txt_CustomerSpeed = Text(root, "Txt_CustomerSpeed", "", 34, 200, -1150).Get<TextExt>();
            Text(root, "Lbl_OfflineCash", "离线收益", 34, -300, -1230);
            s.Txt_CurOfflineCash = Text(root, "Txt_CurOfflineCash", "", 34, 60, -1230).Get<TextExt>();
            s.Img_OfflineCashAngel = Text(root, "Img_OfflineCashAngel", "→", 34, 60, -1230, 60).go();
            s.Txt_OfflineCash = Text(root, "Txt_OfflineCash", "", 34, 200, -1230).Get<TextExt>();

            s.Txt_UnlockTip = Text(root, "Txt_UnlockTip", "", 36, 0, -1330, 600).Get<TextExt>();
            ui::W tiles = root.Row("Trans_NewPlayContent", 30).Anchor(ui::Top).Pos(0, -1420).Size(900, 200);
            tiles.ChildAlign(engine::TextAnchor::MiddleCenter);
            s.Trans_NewPlayContent = tiles.rect();
            s.Btn_Upgrade = Btn(root, "Btn_Upgrade", "升级", 0, -1680, 360, 120).Get<ButtonExt>();
        },
        ScreenLook{true, false});

    engine::Templates::Register(NewPlayItem::kTemplate, [](engine::Transform* parent) {
        return BuildInactive(NewPlayItem::kTemplate, parent, [](ui::W& root) {
            // The layout size gives the tile its 200 by 200 place in the horizontal rows of both
            // the store and the popup.
            root.Size(200, 200).LayoutSize(200, 200);
            root.Panel("Bg", Color::FromBytes(236, 214, 176)).Stretch();
            auto* item = root.Add<NewPlayItem>();
            item->Img_Icon = root.Image("Img_Icon", "").Anchor(ui::Top).Pos(0, -16).Size(120, 120).Get<engine::Image>();
            item->Txt_Name = Text(root, "Txt_Name", "", 28, 0, -140, 200, 50).Get<TextExt>();
        });
    });
}

// Builds the popup. Its tile row is filled from the NewPlayItem template registered by
// StoreUI::RegisterTemplate.
void StoreUpgradeUI::RegisterTemplate() {
    RegisterScreen<StoreUpgradeUI>(
        eUIType::StoreUpgradeUI,
        [](ui::W& root, StoreUpgradeUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(860, 900);
            s.Txt_Level = Text(panel, "Txt_Level", "", 46, 0, -60, 800, 80).Get<TextExt>();
            s.Img_Icon = panel.Image("Img_Icon", "").Anchor(ui::Top).Pos(0, -170).Size(260, 260).Get<engine::Image>();
            Text(panel, "Txt_New", "新玩法", 36, 0, -460, 400);
            ui::W tiles = panel.Row("Trans_NewPlayContent", 30).Anchor(ui::Top).Pos(0, -540).Size(800, 200);
            tiles.ChildAlign(engine::TextAnchor::MiddleCenter);
            s.Trans_NewPlayContent = tiles.rect();
            s.Btn_Close = Btn(panel, "Btn_Close", "好的", 0, -770, 300, 100).Get<ButtonExt>();
        },
        ScreenLook{true, true});
}

void ImproveGuideUI::RegisterTemplate() {
    RegisterScreen<ImproveGuideUI>(
        eUIType::ImproveGuideUI,
        [](ui::W& root, ImproveGuideUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(860, 760);
            s.Txt_Title = Text(panel, "Txt_Title", "", 46, 0, -50, 800, 80).Get<TextExt>();
            s.Txt_Description = Text(panel, "Txt_Description", "", 32, 0, -140, 800, 60).Get<TextExt>();
            // Builds one block of label and button rows and returns its rectangle with the buttons
            // in row order. Rows step down by 120, so two rows lie at 0 and -120.
            auto block = [&](const char* name, const std::vector<std::pair<const char*, const char*>>& rows) {
                ui::W b = panel.Node(name).Anchor(ui::Top).Pos(0, -230).Size(800, 400);
                std::vector<ButtonExt*> out;
                float y = 0;
                for (const auto& [btn, label] : rows) {
                    Text(b, (std::string("Lbl_") + btn).c_str(), label, 34, -140, y, 460);
                    out.push_back(Btn(b, btn, "前往", 260, y, 180, 80).Get<ButtonExt>());
                    y -= 120;
                }
                return std::make_pair(b.rect(), out);
            };
            auto env = block("Trans_EnvScoreItems", {{"Btn_EnvScoreImprove", "购买装饰"}});
            auto recipe = block("Trans_RecipeItem", {{"Btn_RecipeImprove01", "研发新菜谱"}, {"Btn_RecipeImprove02", "升级菜谱"}});
            auto emp = block("Trans_EmployeeItem", {{"Btn_EmployeeImprove01", "招聘员工"}, {"Btn_EmployeeImprove02", "培养员工"}});
            // The buttons are picked by their position in the lists above, so reordering rows
            // there changes which screen a label leads to, and an index must not exceed its list.
            s.Trans_EnvScoreItems = env.first;
            s.Btn_EnvScoreImprove = env.second[0];
            s.Trans_RecipeItem = recipe.first;
            s.Btn_RecipeImprove01 = recipe.second[0];
            s.Btn_RecipeImprove02 = recipe.second[1];
            s.Trans_EmployeeItem = emp.first;
            s.Btn_EmployeeImprove01 = emp.second[0];
            s.Btn_EmployeeImprove02 = emp.second[1];
            s.Btn_Close = Btn(panel, "Btn_Close", "关闭", 0, -640, 260, 90).Get<ButtonExt>();
        },
        ScreenLook{true, true});
}

}  // namespace Tolmek_HotFix
