/*
 * Runs the main screen: it opens the other screens from its buttons and decides which buttons and
 * red dots are visible. Creation publishes the static Instance, binds buttons and events, and
 * builds the red dot nodes; Show then runs the refreshes, which read the current data anew. Events
 * for day and night or the store level repeat the refreshes they affect. Some red dot handlers
 * also draw their button, so updating a node can change the layout. Static calls such as
 * ShowMainUI and HideSides reach the live screen through Instance and do nothing to the display
 * without one.
 */
#include "game/ui/main/main_ui.h"

#include <algorithm>
#include <charconv>

#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/builder.h"
#include "game/audio/audio_manager.h"
#include "game/configs/configs.h"
#include "game/consts/const.h"
#include "game/core/delay_calls.h"
#include "game/data/player_data.h"
#include "game/decoration/decoration_ui.h"
#include "game/entry/loading_manager.h"
#include "game/guide/guide_steps.h"
#include "game/managers/game_date_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/tools/utils.h"
#include "game/ui/approach/approach_hooks.h"
#include "game/ui/approach/approach_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/counters/currency_items.h"
#include "game/ui/dialogs/dialogs.h"
#include "game/ui/fly/fly_layer.h"
#include "game/ui/main_ui_hooks.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"
#include "game/ui/widgets/red_dot_item.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using engine::Color;
using H = MainUIHooks;

namespace {

constexpr const char* kBulletinKey = "Bulletin";
constexpr const char* kCheckEvaluateTask = "CheckEvaluateTask";
constexpr const char* kLevelTwoTip = "需要进阶至街旁红店后解锁";
constexpr float kSideTween = 0.5f;

int StoreLevel() { return PlayerData::data().sceneLevel(); }

ApproachManager& Approach() { return *ApproachManager::instance(); }

void Open(const char* name, std::function<void(UIBase*)> then = nullptr) { UIManager::Show(name, std::move(then)); }

void Toast(const std::string& key) { UIManager::ShowMessage(Configs::TranslateLanguage(key)); }

void SetShown(ButtonExt* b, bool on) {
    if (b) b->SetActive(on);
}
// SetActive is called only when the state really changes, so the refreshes can repeat this freely.
void SetShown(engine::GameObject* g, bool on) {
    if (g && g->activeSelf() != on) g->SetActive(on);
}

bool ParseTime(const std::string& text, engine::DateTime& out) {
    return engine::DateTime::TryParseExact(text, "yyyy-MM-dd-HH:mm:ss", out);
}

// Reads the leading digits and ignores the rest: "12:3" gives 12. Text without a leading number,
// or a number too large for 64 bits, gives 0, because from_chars then leaves the value untouched.
int64_t ParseInt(std::string_view s) {
    int64_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// An item the player has no record of counts as 0.
int64_t Held(const std::string& id) {
    GameItemBase* item = ItemManager::instance()->GetItemData(id, false);
    return item ? item->count.Get() : 0;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text
// isn't replaced again. The searched text must not be empty, or the loop would not end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Puts an icon upright at normal size after an animation may have left it tilted or scaled. The z
// scale is kept.
void ResetPose(engine::Transform* t) {
    if (!t) return;
    t->localScale = {1, 1, t->localScale.z};
    t->localEulerAngles = {0, 0, 0};
}

}  // namespace

// Picks the tasks of the lowest chapter number, sorts them by their order and returns at most
// three, with no progress and neither met nor received. With rows of chapters 2, 1, 1 and 3 the
// result holds the two of chapter 1.
std::vector<MainTask> FirstChapterTasks() {
    std::vector<const Configs::TaskItem*> rows;
    for (const auto& [id, row] : Configs::instance().Task()) rows.push_back(&row);
    // Needed before the search for the minimum, whose result is dereferenced and would be the end
    // iterator for an empty list.
    if (rows.empty()) return {};
    int first = (*std::min_element(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->chapter < b->chapter; }))
                    ->chapter;
    std::erase_if(rows, [first](auto* r) { return r->chapter != first; });
    // The sort is stable, so rows with the same order keep the sequence they had in the table.
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->order < b->order; });
    std::vector<MainTask> out;
    for (size_t i = 0; i < rows.size() && i < 3; ++i)
        out.push_back({rows[i]->missionID, rows[i]->text, rows[i]->type, rows[i]->num, 0, false, false});
    return out;
}

// Returns the id of the first pass of this type, in table order, that is running now. Both limits
// are exclusive, a row whose times can't be parsed is passed over, and no match gives an empty
// string.
std::string CurrentPassOfType(int type) {
    engine::DateTime now = SimulationTimer::RealNow();
    for (const auto& [id, row] : Configs::instance().GamePass()) {
        if (row.type != type) continue;
        engine::DateTime start, close;
        if (ParseTime(row.startTime, start) && ParseTime(row.closeTime, close) && start < now && now < close)
            return row.id;
    }
    return {};
}

// ---- creation and teardown ----

void MainUI::OnCreate() {
    // Set before the base call, so that code reached from there already finds the screen through
    // Instance.
    Instance = this;
    UIBase::OnCreate();  // subscribes the buttons and the events
    RegisterRedDots();
    if (UIManager* m = UIManager::Instance())
        if (engine::RectTransform* effects = m->effectRoot.get()) {
            flyLayer_ = EnsureFlyLayer(effects->transform());
            EnsureClickUI(effects->transform());
        }
    // Applies a ShowMainUI call made before the screen existed: ShowMainUI(false) leaves needHide
    // true, and the new screen then starts out hidden.
    _ShowMainUI(!needHide);
}

void MainUI::OnTeardown() {
    events.Clear();
    // Some handlers in these nodes capture this screen, so the nodes must leave the red dot tree
    // before the screen goes.
    if (RedDotManager::HasInstance()) RedDotManager::instance()->RemoveRedDotTree(nodes_);
    nodes_.clear();
    // Cleared only if it still points here, so a newer main screen that has already registered
    // itself stays reachable.
    if (Instance == this) Instance = nullptr;
    UIBase::OnTeardown();
}

void MainUI::AddListners() {
    UIBase::AddListners();
    BindButtons();
    events.Listen(this, &MainUI::OnDayNight);
    events.Listen(this, &MainUI::OnStoreLevel);
    events.Listen(this, &MainUI::OnStoreLight);
    events.Listen(this, &MainUI::OnActivity);
    events.Listen(this, &MainUI::OnSpecialGift);
    events.Listen(this, &MainUI::OnShopGift);
    events.Listen(this, &MainUI::OnServeTable);
    events.Listen(this, &MainUI::OnRefreshTask);
}

// The subscriptions end with the screen: a screen gone must not be called.
void MainUI::RemoveListners() { events.Clear(); }

void MainUI::BindButtons() {
    // A button the layout doesn't have is skipped, so the list below needs no checks of its own.
    auto bind = [](engine::Ref<ButtonExt>& b, std::function<void()> action) {
        if (ButtonExt* button = b.get()) button->AddClickListner(std::move(action), 0.2f);
    };
    // Makes an action that opens the screen only if the system is open. The question is put at the
    // click, not at binding, so a system that opens later needs no new binding. Both pointers are
    // kept as they are and must stay valid as long as the binding.
    auto gated = [](const char* system, const char* screen) {
        return [system, screen] {
            if (Approach().IsOpen(system, true)) Open(screen);
        };
    };
    bind(Btn_Merge, gated("19", eUIType::MergeUI));
    bind(Btn_Recipe, [] { Open(eUIType::RecipeUI); });
    bind(Btn_RecipeDev, gated("20", eUIType::RecipeDevUI));
    bind(Btn_Store, [] { Open(eUIType::StoreUI); });
    bind(Btn_Employee, [] { Open(eUIType::EmployeeUI); });
    bind(Btn_Decoration, [] { Open(eUIType::DecorationUI); });
    bind(Btn_Evaluate, gated("24", eUIType::EvaluateUI));
    bind(Btn_Shop, gated("22", eUIType::ShopUI));
    bind(Btn_Task, [] { Open(eUIType::TaskUI); });
    bind(Btn_Setting, [] { Open(eUIType::SettingUI); });
    bind(Btn_SevenSign, [] { Open(eUIType::SevenSignUI); });
    bind(Btn_Bulletin, [this] { OnBulletin(); });
    bind(Btn_Scratch, gated("30", eUIType::ScratchUI));
    bind(Btn_MergeActivity, [this] { OnMergeActivity(); });
    bind(Btn_GardenActivity, [this] { OnGardenActivity(); });
    // The pass id is fetched at the click, so the button follows a change of the current pass.
    bind(Btn_GamePass, [this] { OnGamePass(H::commonGamePassId(), eUIType::GamePassUI); });
    bind(Btn_GamePassSkin, [this] { OnGamePass(H::skinGamePassId(), eUIType::GamePassSkinUI); });
    bind(Btn_ShopGiftSp, [] { H::tryShowSSP1001(); });
    bind(Btn_ShopGiftClothes, [] { H::tryShowSGC1001(); });
    bind(Btn_Bless, [this] { OnBless(); });
    // The tab is chosen in the callback, once the shop screen is there; a null screen is left
    // alone.
    bind(Btn_GrowFund, [] { Open(eUIType::ShopUI, [](UIBase* ui) { if (ui) H::shopGrowFundTab(ui); }); });
    bind(Btn_AddDesktop, [] { Open(eUIType::AddMiniProgramUI); });
    bind(Btn_Floor2, [] { ApproachHooks::loadFloor2(nullptr); });
    bind(Btn_ReturnMain, [] { H::exitFloor2(); });
    bind(Btn_House, [] { Open(eUIType::ElfHouseUI); });
    bind(Btn_Order, [] { Open(eUIType::ElfOrderListUI); });
    bind(Btn_Exchange, [] { Open(eUIType::ElfShopUI); });
    bind(Btn_Floor2Shop, gated("22", eUIType::ShopUI));
    bind(Btn_DecMerge, gated("42", eUIType::DecorationMergeUI));
    bind(Btn_DailyBless, gated("45", eUIType::DailyBlessUI));
}

// ---- showing ----

void MainUI::ShowMainUI(bool active) {
    // Remembered even without a live screen, so that OnCreate can apply it.
    needHide = !active;
    if (Instance) Instance->_ShowMainUI(active);
}

void MainUI::_ShowMainUI(bool active) {
    // The screen is hidden through its alpha and takes no input, but its object isn't deactivated
    // here, and the refreshes can go on while it is invisible.
    if (engine::CanvasGroup* g = canvasGroup.get()) {
        g->interactable = active;
        g->alpha = active ? 1.0f : 0.0f;
    }
    SetShown(Btn_GameClub.get(), false);
}

void MainUI::Show() {
    transform()->SetAsFirstSibling();
    UIBase::Show();
    RefreshStoreIcon();
    // The call below runs a second later, when the screen may be gone; then neither the offline
    // popup nor the order query is made.
    engine::Ref<MainUI> self(this);
    Tools::DelayCallOnce::Do(1.0f, [self] {
        if (!self.get()) return;
        if (engine::Application::isPlaying()) H::offlineTryPopUp();
        H::queryOrderByLogin();
    });
    RefreshStoreLight();
    // A key never stored reads as true, so the button shows until the player opens the notice for
    // the first time; OnBulletin then stores false.
    SetShown(Btn_Bulletin.get(), PlayerData::GetBool(kBulletinKey, true));
    LoadingManager::UnloadLoadingUI();
    RefreshCalendarPointer();
    RefreshActivityButtons();
    RefreshSignGiftEntries();
    RefreshBlessButton();
    RefreshGrowFundAndDecMerge();
    SetShown(Btn_AddDesktop.get(), false);
    SetShown(Btn_GameClub.get(), false);
    // Showing the screen brings back the first floor layout, whichever floor was displayed before.
    ShowFloor1UI();
    H::floor2CheckRedPoint();
    RefreshElfHouseRed();
    // Comes last because the handlers for the task and seven-day sign buttons set those buttons'
    // visibility themselves and must have the final word over the steps above.
    RefreshRedDots();
}

void MainUI::ShowFloor1UI() {
    SetShown(Btn_Floor2.get(), true);
    SetShown(Btn_Task.get(), true);
    SetShown(BottomMain.get(), true);
    SetShown(GoldGo.get(), true);
    SetShown(BottomFloor2.get(), false);
    SetShown(LingQiGo.get(), false);
    SetShown(Btn_Basket.get(), false);
    // The task button shows again, but a finished last chapter hides it.
    if (RedDotManager::HasInstance()) RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::TaskRoot);
}

// The mirror image of ShowFloor1UI. An object switched here must be switched there too, or it
// would stay in the wrong state after a change of floor.
void MainUI::ShowFloor2UI() {
    SetShown(Btn_Floor2.get(), false);
    SetShown(Btn_Task.get(), false);
    SetShown(BottomMain.get(), false);
    SetShown(GoldGo.get(), false);
    SetShown(BottomFloor2.get(), true);
    SetShown(LingQiGo.get(), true);
    SetShown(Btn_Basket.get(), true);
}

void MainUI::ShowFloor2Red(bool active) { SetShown(Floor2RedPoint.get(), active); }

void MainUI::RefreshElfHouseRed() { SetShown(ElfHouseRedPoint.get(), H::elfHasUnread()); }

namespace {
// The three edge groups to these world places, then the game-club button stays hidden.
void MoveSides(float leftX, float rightX, float downY) {
    // Works on the live screen and does nothing without one. A group missing from the layout is
    // skipped, and the others still move.
    MainUI* m = MainUI::Instance;
    if (!m) return;
    if (m->left) engine::Tweens::MoveX(m->left->transform(), leftX, kSideTween);
    if (m->right) engine::Tweens::MoveX(m->right->transform(), rightX, kSideTween);
    if (m->down) engine::Tweens::MoveY(m->down->transform(), downY, kSideTween);
    SetShown(m->Btn_GameClub.get(), false);
}
}  // namespace

// Pushes the groups 500 beyond their edges. On a screen 1080 wide, left goes to -500, right to
// 1580 and down to -500.
void MainUI::HideSides() { MoveSides(-500, static_cast<float>(engine::Screen::width) + 500, -500); }

// The right group rests at the screen width, so for a width of 1080 the targets are 0, 1080 and 0.
void MainUI::ShowSides() { MoveSides(0, static_cast<float>(engine::Screen::width), 0); }

void MainUI::PlayBGM() {
    AudioManager::PlayBgm(GameDateManager::instance()->IsDayTime ? AudioNames::bgm_day : AudioNames::bgm_night);
}

void MainUI::RefreshAddDesktopButton() {
    if (Instance) SetShown(Instance->Btn_AddDesktop.get(), false);
}

void MainUI::RefreshGameClubButton() {
    if (Instance) SetShown(Instance->Btn_GameClub.get(), false);
}

// ---- refreshes ----

void MainUI::RefreshStoreIcon() {
    const int level = StoreLevel();
    if (ButtonExt* store = Btn_Store.get()) {
        // The row may be missing. The icon then stays as it is and the label shows just the
        // number, such as "Lv.7", without a name.
        const Configs::SceneLevelItem* row = Configs::Get_SceneLevel(std::to_string(level));
        if (engine::Transform* icon = store->transform()->Find("Img_Icon"))
            if (auto* img = icon->gameObject()->GetComponent<engine::Image>(); img && row)
                Loader().SetSpriteIcon(img, row->icon, nullptr, true);
        if (engine::Transform* label = store->transform()->Find("Txt_Level"))
            if (auto* t = label->gameObject()->GetComponent<TextExt>())
                t->text("Lv." + std::to_string(level) + (row ? " " + Configs::TranslateLanguage(row->name) : std::string()));
    }
    // Repeated here because a change of store level reaches this method but not the whole of Show.
    RefreshGrowFundAndDecMerge();
    // The left side stays hidden at level 1 and appears from level 2 on.
    if (engine::RectTransform* side = Trans_LeftSide.get()) SetShown(side->gameObject(), level > 1);
}

// Lights the effect when the store meets the marks of the next level. That level must be open, and
// all three scores must reach their marks; being equal is enough.
void MainUI::RefreshStoreLight() {
    const Configs::SceneLevelItem* next = Configs::Get_SceneLevel(std::to_string(StoreLevel() + 1));
    if (!next) return;  // the top level keeps what it shows
    engine::SkeletonAnimation* light = Skeleton_Light.get();
    if (!light) return;
    bool on = false;
    if (next->isOpen) {
        // The marks are environment, recipe and employee, in that order, and a missing one reads
        // as 0. With marks 100, 50 and 30, scores of 100, 60 and 29 leave the light off because
        // the employee score is one short.
        auto mark = [&](size_t i) { return i < next->mark.size() ? static_cast<int64_t>(next->mark[i]) : 0; };
        on = H::employeeScore() >= mark(2) && H::recipeScore() >= mark(1) && H::environmentScore() >= mark(0);
    }
    SetShown(light->gameObject(), on);
}

void MainUI::RefreshCalendarPointer() {
    const bool day = GameDateManager::instance()->IsDayTime;
    if (engine::SkeletonAnimation* pointer = Skeleton_CalenderPointer.get()) {
        // Only the animation depends on a valid skeleton; the label below is set either way.
        if (pointer->valid()) pointer->state.SetAnimation(0, day ? "idle_sun" : "idle_moon", true);
        if (engine::Transform* label = pointer->transform()->Find("Txt_DayNight"))
            if (auto* t = label->gameObject()->GetComponent<TextExt>()) t->text(day ? "白天" : "夜晚");
    }
}

void MainUI::RefreshActivityButtons() {
    SetShown(Btn_GardenActivity.get(), Approach().IsOpen("44", false));
    // Stays false if there is no activity id or no row for it, so the button is then hidden.
    bool merge = false;
    if (std::string id = Const::activityId(); !id.empty())
        if (const Configs::ActivityItem* act = Configs::Get_Activity(id)) {
            engine::DateTime start = Utils::ConvertExcelTime(act->startTime), end = Utils::ConvertExcelTime(act->endTime);
            engine::DateTime now = SimulationTimer::RealNow();
            // Here the first and last moments count as running, while the passes below exclude
            // both of theirs.
            merge = start <= now && now <= end;
        }
    SetShown(Btn_MergeActivity.get(), merge);
    // Shows a pass button while its pass runs and makes sure the pass data exists.
    auto pass = [](ButtonExt* button, const std::string& id) {
        const Configs::GamePassItem* row = id.empty() ? nullptr : Configs::Get_GamePass(id);
        if (!row) return SetShown(button, false);  // no pass to open
        engine::DateTime start = Utils::ConvertExcelTime(row->startTime), close = Utils::ConvertExcelTime(row->closeTime);
        engine::DateTime now = SimulationTimer::RealNow();
        bool shown = start < now && now < close;
        SetShown(button, shown);
        // Created as soon as the button appears, because OnGamePass answers with the not-open
        // message while the pass doesn't exist.
        if (shown && !ApproachHooks::hasGamePass(id)) H::createGamePass(id);
    };
    pass(Btn_GamePass.get(), H::commonGamePassId());
    pass(Btn_GamePassSkin.get(), H::skinGamePassId());
    RefreshSpecialGiftButtons();
}

void MainUI::RefreshSpecialGiftButtons() {
    SetShown(Btn_ShopGiftSp.get(), H::trySSP1001());
    SetShown(Btn_ShopGiftClothes.get(), H::trySGC1001());
}

// Brings the entries in line with the current packs: updates the loaded ones, loads the new ones
// and releases those no longer listed. An id missing from the map has no entry, an id mapped to
// null has none yet, and any other has a live one.
void MainUI::RefreshSignGiftEntries() {
    engine::Transform* side = Trans_LeftSide ? Trans_LeftSide->transform() : transform();
    std::vector<std::string> packs = H::signGiftPacks();
    for (const std::string& id : packs) {
        if (auto it = shopGiftEnters.find(id); it != shopGiftEnters.end()) {
            // An entry still loading is skipped here; its callback sets the data.
            if (engine::GameObject* entry = it->second.get()) H::shopGiftEnterSetData(entry, id);
            continue;
        }
        // Stored before the load starts, so another refresh in the meantime doesn't load a second
        // entry, and the callback finds the id even if it runs at once.
        shopGiftEnters[id] = nullptr;  // loading
        engine::Ref<MainUI> self(this);
        Utils::Loader().LoadSceneObject("ShopGiftEnter", side, [self, id](engine::GameObject* entry) {
            MainUI* m = self.get();
            if (!entry) return;  // the id stays mapped to nothing until its pack leaves the list
            // The id is looked up again because the map may have changed during the load. Without
            // a screen the iterator is only a blank one, which is why the next condition tests the
            // screen first.
            auto it = m ? m->shopGiftEnters.find(id) : decltype(m->shopGiftEnters)::iterator{};
            if (!m || it == m->shopGiftEnters.end()) {
                // The pack left the list while its entry loaded.
                Utils::Loader().Release(entry);
                return;
            }
            H::shopGiftEnterSetData(entry, id);
            it->second = entry;
            // The dot is updated again because this entry wasn't there at the earlier refreshes.
            if (RedDotManager::HasInstance()) RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::ShopSignGift);
        });
    }
    for (auto it = shopGiftEnters.begin(); it != shopGiftEnters.end();) {
        if (std::find(packs.begin(), packs.end(), it->first) != packs.end()) {
            ++it;
            continue;
        }
        // A null entry is still loading and has nothing to release; its callback finds the id gone
        // and releases the object itself.
        if (engine::GameObject* entry = it->second.get()) Utils::Loader().Release(entry);
        // erase returns the next element; the old iterator is no longer valid.
        it = shopGiftEnters.erase(it);
    }
}

// Shows the button while a free prayer can be had. With a freeCost of 30 and freeTimes of 2, it
// shows at a serverTable of 30 with one prayer used, and hides after the second. No state or no
// level row also hides it.
void MainUI::RefreshBlessButton() {
    bool shown = false;
    if (std::optional<BlessState> bless = H::blessState())
        if (const Configs::BlessLevelItem* row = Configs::Get_BlessLevel(bless->level))
            shown = bless->serverTable >= row->freeCost && bless->freePrayTimes < row->freeTimes;
    SetShown(Btn_Bless.get(), shown);
}

void MainUI::RefreshGrowFundAndDecMerge() {
    SetShown(Btn_GrowFund.get(), Approach().IsOpen("34", false) && !H::growFundFinished());
    SetShown(Btn_DecMerge.get(), Approach().IsOpen("42", false));
}

// ---- button actions ----

void MainUI::OnBulletin() {
    // Stored so that the next Show keeps the button hidden; the line below hides it at once.
    PlayerData::SetBool(kBulletinKey, false);
    SetShown(Btn_Bulletin.get(), false);
    Open(eUIType::BulletinUI);
}

void MainUI::OnMergeActivity() {
    std::string id = Const::activityId();
    if (StoreLevel() > 1 || id.empty()) return Open(eUIType::ActivityMergeMainUI);
    // Reached at level 1 with a current activity: its tip appears in place of the screen.
    if (const Configs::ActivityItem* act = Configs::Get_Activity(id)) Toast(act->levelTips);
}

void MainUI::OnGardenActivity() {
    std::optional<std::string> id = H::gardenActivity();
    // The id is optional and its row may be missing; both cases end as null here.
    const Configs::ActivityItem* act = id ? Configs::Get_Activity(*id) : nullptr;
    if (StoreLevel() < 2) {
        // Without a current garden activity there is no tip of its own to show.
        if (act) return Toast(act->levelTips);
        return UIManager::ShowMessage(ApproachManager::kNotOpen);
    }
    Open("GardenUI");
}

// Checks before opening, in this order: a known pass whose data exists, its row, then the store
// level. If the row asks for level 3, a level 2 store gets the row's tip.
void MainUI::OnGamePass(const std::string& passId, const char* screen) {
    if (passId.empty() || !ApproachHooks::hasGamePass(passId)) return UIManager::ShowMessage(ApproachManager::kNotOpen);
    const Configs::GamePassItem* row = Configs::Get_GamePass(passId);
    if (!row) return UIManager::ShowMessage(ApproachManager::kNotOpen);
    if (StoreLevel() < row->level) return Toast(row->levelTips);
    // The id is copied into the callback, which may run after this call has returned and the
    // caller's string is gone.
    Open(screen, [passId](UIBase* ui) {
        if (ui) ApproachHooks::gamePassSetData(ui, passId);
    });
}

void MainUI::OnBless() {
    if (StoreLevel() < 2) return UIManager::ShowMessage(kLevelTwoTip);
    ApproachHooks::cameraFocus({-111.38f, 98.4f, 0}, 0.9f);
    Open(eUIType::BlessUI);
}

// ---- events ----

void MainUI::OnDayNight(EventDayNightChanged&) {
    // Both calls read the time of day from GameDateManager, not from the event, so the manager
    // must have changed before the event is sent.
    PlayBGM();
    RefreshCalendarPointer();
}

void MainUI::OnStoreLevel(EventStoreLevelChanged&) {
    RefreshStoreIcon();
    // Several handlers compare the store level, such as those for evaluation and seven-day sign,
    // so their dots and buttons can change with it.
    RefreshRedDots();
}

// ---- red dots ----

void MainUI::RegisterRedDots() {
    using K = eRedDotDefine;
    // Collects the nodes with their parents; the whole list goes to the manager in one call at the
    // end. A node may have no handler.
    auto node = [this](K key, K parent, std::function<void(RedDotTreeNode&)> handler) {
        nodes_.push_back(std::make_shared<RedDotTreeNode>(key, parent, std::move(handler)));
    };
    node(K::EvaluateRoot, K::None, [](RedDotTreeNode& n) {
        // From store level 3 on, the dot shows for a waiting reward or as long as the stored check
        // flag is unset.
        n.redDotActive = StoreLevel() > 2 &&
                         (H::evaluateHasReward() || !PlayerData::GetBool(kCheckEvaluateTask, false));
    });
    node(K::TaskRoot, K::None, [this](RedDotTreeNode& n) { TaskButtonLogic(n); });
    // This handler sets no dot. It sends the task refresh event, so updating the node has an
    // effect beyond the tree.
    node(K::Task_Item, K::TaskRoot, [](RedDotTreeNode&) { EventManager::Dispatch(EventRefreshTask()); });
    node(K::RecipeRoot, K::None, [](RedDotTreeNode& n) { n.redDotActive = H::newRecipeCount() > 0; });
    node(K::Recipe_Item, K::RecipeRoot, nullptr);
    node(K::ShopRoot, K::None, [](RedDotTreeNode& n) {
        // A closed shop shows no dot, even if something in it could be collected.
        n.redDotActive = Approach().IsOpen("22", false) && (H::shopHasFree() || H::growFundReceivable());
    });
    node(K::SevenSignRoot, K::None, [this](RedDotTreeNode& n) { SevenSignLogic(n); });
    node(K::ScratchRoot, K::None, [](RedDotTreeNode& n) { n.redDotActive = Held("7001") > 0; });
    node(K::GamePass, K::None,
         [](RedDotTreeNode& n) { n.redDotActive = H::passHasReward(H::commonGamePassId()); });
    node(K::SkinGamePass, K::None,
         [](RedDotTreeNode& n) { n.redDotActive = H::passHasReward(H::skinGamePassId()); });
    node(K::MergeActivityRoot, K::None, [](RedDotTreeNode& n) { n.redDotActive = MergeActivityRed(); });
    node(K::ShopSignGift, K::None, nullptr);
    node(K::GrowFundRoot, K::ShopRoot, [](RedDotTreeNode& n) { n.redDotActive = H::growFundReceivable(); });
    node(K::Employee, K::None, [](RedDotTreeNode& n) { n.redDotActive = H::employeeHasNewSkin(); });
    node(K::EmployeeSkin, K::Employee, [](RedDotTreeNode& n) { n.redDotActive = H::employeeHasNewSkin(); });
    // Lights at 20 held items: 19 leave it dark.
    node(K::DecMerge, K::None, [](RedDotTreeNode& n) { n.redDotActive = Held("DM1002") >= 20; });
    node(K::DailyBless, K::None, [](RedDotTreeNode& n) { n.redDotActive = H::dailyBlessCanFetch(); });
    RedDotManager::instance()->InitRedDotTree(nodes_);
}

void MainUI::RefreshRedDots() {
    if (!RedDotManager::HasInstance()) return;
    // Task_Item is left out because its handler would send a task refresh event with each general
    // refresh.
    for (const auto& n : nodes_)
        if (n && n->node != eRedDotDefine::Task_Item) RedDotManager::instance()->UpdateRedDotState(n->node);
}

// True for a task reward to collect, for at least one MA10102 held, or for enough strength,
// counting what has built up since the stored end time.
bool MainUI::MergeActivityRed() {
    if (H::mergeActivityTaskReceivable()) return true;
    if (Held("MA10102") >= 1) return true;
    int64_t strength = Held("MA10302");
    int64_t end = H::mergeActivityEndGameTime();
    int64_t elapsed = 0;
    // An end time of 0 means nothing is added for elapsed time.
    if (end != 0) {
        // Brought from milliseconds to seconds to match the end time.
        int64_t now = SimulationTimer::RealNow().ToUnixMillisecondsOfTicks() / 1000;
        elapsed = std::max<int64_t>(0, now - end);
    }
    // Each full 480 seconds adds one. With 40 held, 4800 seconds add 10 and reach 50; 4799 seconds
    // add 9 and fall short at 49.
    return strength + elapsed / 480 >= 50;
}

void MainUI::SevenSignLogic(RedDotTreeNode& n) {
    auto& sensitive = *PlayerData::data().sensitiveData;
    // Set before the button is looked up, so the dot is right even without one. With day 3 and 2
    // received it lights; after the next reward, at 3 of 3, it goes out.
    n.redDotActive = sensitive.SevenSignReceive < sensitive.SevenSignDay;
    ButtonExt* b = Btn_SevenSign.get();
    if (!b) return;
    // The button is hidden at level 1 and again once the seventh reward has been received.
    b->SetActive(StoreLevel() > 1 && sensitive.SevenSignReceive != 7);
    if (auto* anim = b->GetComponentInChildren<engine::Animator>(true)) {
        // Switching an animator off can leave the icon in mid-motion, so the pose is reset each
        // time.
        ResetPose(anim->transform());
        anim->SetEnabled(n.redDotActive);
    }
}

// Draws the task button in one of four states: hidden after the last chapter, chapter complete, a
// reward waiting, or the first task with its progress.
void MainUI::TaskButtonLogic(RedDotTreeNode& n) {
    ButtonExt* b = Btn_Task.get();
    std::vector<MainTask> tasks = H::curTasks();
    if (tasks.empty() && H::isMaxChapter()) {
        if (b) b->SetActive(false);
        return;
    }
    if (!b) return;
    engine::Transform* t = b->transform();
    // This helper and the next give null for a missing child, so the uses below test for it and a
    // reduced layout still works.
    auto text = [t](const char* path) -> TextExt* {
        engine::Transform* c = t->Find(path);
        return c ? c->gameObject()->GetComponent<TextExt>() : nullptr;
    };
    auto object = [t](const char* path) -> engine::GameObject* {
        engine::Transform* c = t->Find(path);
        return c ? c->gameObject() : nullptr;
    };
    TextExt* desc = text("Txt_TaskDesc");
    TextExt* complete = text("Txt_TaskComplete");
    engine::GameObject* progress = object("Trans_Progress");
    TextExt* progressText = text("Trans_Progress/Txt_Progress");
    engine::GameObject* bar = object("Trans_Progress/Img_ProgressBar");
    engine::GameObject* iconGo = object("Img_Icon");
    engine::Animator* iconAnim = iconGo ? iconGo->GetComponent<engine::Animator>() : nullptr;

    if (tasks.empty()) {  // chapter done, more chapters to come
        SetShown(complete ? complete->gameObject() : nullptr, true);
        if (iconAnim) iconAnim->SetEnabled(true);
        SetShown(desc ? desc->gameObject() : nullptr, false);
        SetShown(progress, false);
        n.redDotActive = true;
        return;
    }
    // Points into the local task list and marks the first task that is met but not yet received.
    // One such task is enough for the complete state, wherever it stands in the list.
    const MainTask* finished = nullptr;
    for (const MainTask& task : tasks)
        if (!task.isReceive && task.isMeets) {
            finished = &task;
            break;
        }
    if (!finished) {
        const MainTask& task = tasks.front();
        // The raw text of the task's num is the fallback: for types 1 and 2 it stays if the row
        // isn't found, while type 23 then uses a fixed wording.
        std::string value = task.num;
        if (task.type == 23) {
            const Configs::SceneLevelItem* row = Configs::Get_SceneLevel(task.num);
            value = row ? Configs::TranslateLanguage(row->name) : "下一级";
        } else if (task.type == 2) {
            if (const Configs::DecorationItemDataItem* row = Configs::Get_DecorationItemData(task.num))
                value = Configs::TranslateLanguage(row->name);
        } else if (task.type == 1) {
            if (const Configs::DecorationAreaItem* row = Configs::Get_DecorationArea(task.num))
                value = Configs::TranslateLanguage(row->name);
        }
        if (desc) desc->text(ReplaceAll(Configs::TranslateLanguage(task.text), "{num}", value));
        float fill = 0;
        std::string shown;
        // For these types num is the id of a row, not an amount, so the goal is one: the text
        // reads "0/1" or "1/1".
        if (task.type == 1 || task.type == 2) {
            shown = std::to_string(task.progress) + "/1";
            fill = static_cast<float>(task.progress);
        } else {
            std::string target = task.num;
            // Only the part before the colon is the goal: "3:5" with a progress of 2 shows "2/3".
            // Without a colon the whole text is kept.
            if (task.type == 27) target = target.substr(0, target.find(':'));
            int64_t goal = ParseInt(target);
            shown = std::to_string(task.progress) + "/" + target;
            // A goal of 0, also the result of unreadable text, gives an empty bar and avoids a
            // division by zero.
            fill = goal != 0 ? static_cast<float>(task.progress) / static_cast<float>(goal) : 0.0f;
        }
        if (progressText) progressText->text(shown);
        // Progress may pass the goal: 7 of 5 gives 1.4 and is cut to a full bar, while the text
        // still says "7/5".
        if (bar)
            if (auto* img = bar->GetComponent<engine::Image>()) img->fillAmount = std::clamp(fill, 0.0f, 1.0f);
    }
    const bool done = finished != nullptr;
    SetShown(complete ? complete->gameObject() : nullptr, done);
    if (iconAnim) {
        iconAnim->SetEnabled(done);
        // Done in both cases, so the animation starts from an upright icon and leaves one behind
        // when it stops.
        ResetPose(iconAnim->transform());
    }
    SetShown(desc ? desc->gameObject() : nullptr, !done);
    SetShown(progress, !done);
    n.redDotActive = done;
}

namespace {
// These statics outlive a single screen, so they join the reset of the Game floor. A needHide left
// at true would hide the next main screen as it is created.
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, [] {
    MainUI::Instance = nullptr;
    MainUI::needHide = false;
});
// The decoration screen hides and brings back the main screen's sides.
[[maybe_unused]] const bool kInstalled =
    (DecorationUI::hideSides.Install(&MainUI::HideSides), DecorationUI::showSides.Install(&MainUI::ShowSides), true);
// The guide's switch step shows or hides this screen.
[[maybe_unused]] const bool kGuideSwitch = (GuideParamSetStep::showMainUI.Install([](bool on) { MainUI::ShowMainUI(on); }), true);
}  // namespace

}  // namespace Tolmek_HotFix
