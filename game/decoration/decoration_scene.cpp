/*
 * Puts the decorations into the scene: lock signs on locked areas, one locator per group, and the
 * placed objects. LoadScene gathers the locators, requests the signs, calls back once these are
 * settled and starts a coroutine that loads the decorations in use. A click on a sign leads
 * through a purchase to DoUnlock, which updates the manager's data and then activates the area's
 * locators and free decorations. Signs and locators talk to the decoration screen through hooks,
 * and a sign can sell its area without that screen.
 */
#include "game/decoration/decoration_scene.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/configs/configs.h"
#include "game/core/coroutine_mgr.h"
#include "game/core/delay_calls.h"
#include "game/data/player_data.h"
#include "game/decoration/decoration_manager.h"
#include "game/decoration/decoration_templates.h"
#include "game/decoration/decoration_ui.h"
#include "game/managers/item_manager.h"
#include "game/restaurant/camera_manager.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/scene_button.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

// constinit sets the hooks up before any dynamic initializer runs, so start-up code in other files
// can install into them whatever the order of initialization.
constinit engine::Hook<UIBase*()> DecorationManager::shownDecorationUI{"UIManager.GetShowInstance(DecorationUI)"};
constinit engine::Hook<void(UIBase*, DecorationAreaAdapter*, std::function<void()>)>
    DecorationManager::focusDecorationAreaAdapter{"DecorationUI.FocusDecorationAreaAdapter"};
constinit engine::Hook<void(UIBase*)> DecorationManager::showEntryPanel{"DecorationUI.ShowEntryPanel"};
constinit engine::Hook<void(UIBase*, DecorationGroupLocator*)> DecorationManager::focusLocator{"DecorationUI.FocusLocator"};

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

// Counts as zero when there is no gold item, so a sign with a price then shows no red point.
int64_t Gold() {
    GameItemBase* gold = ItemManager::instance()->goldItem();
    return gold ? gold->count.Get() : 0;
}

}  // namespace

// ---- the manager's scene side ----

float DecorationManager::LockSignWaitSeconds() {
    const Configs::GlobalItem* row = Configs::instance().Global().Find(kLockSignWaitRow);
    // A missing row, or a value of zero or less, falls back to the default of 10 seconds, so
    // start-up does not give up on the signs at once.
    return row && row->const3 > 0 ? row->const3 : kDefaultLockSignWait;
}

void DecorationManager::Load(const std::string& key, std::function<void(engine::GameObject*)> callback) {
    engine::GameObject* root = MapManager::instance()->mapRoot.get();
    Loader().LoadSceneObject(key, root ? root->transform() : nullptr, std::move(callback));
}

void DecorationManager::Release(engine::GameObject* obj) {
    if (obj) Loader().Release(obj);
}

void DecorationManager::LoadScene(std::function<void()> callback) {
    // Must come before the Templates::Has test below, which decides whether missing locators can
    // be made.
    RegisterDecorationSceneTemplates();
    decorationGroupLocators.clear();
    engine::GameObject* map = MapManager::instance()->mapRoot.get();
    engine::Transform* locatorRoot = map ? map->transform()->Find(kLocatorRoot) : nullptr;
    // The locators are the decoration part of the map; a map built without them gets them here.
    if (map && !locatorRoot && engine::Templates::Has(kLocatorRoot))
        if (engine::GameObject* made = engine::Templates::Instantiate(kLocatorRoot, map->transform()))
            locatorRoot = made->transform();
    if (locatorRoot) {
        for (DecorationGroupLocator* l : TransformExtension::mGetComponentsRecursive<DecorationGroupLocator>(locatorRoot))
            decorationGroupLocators.emplace_back(l);
    } else {
        LogError(std::string("地图里没有 ") + kLocatorRoot);
    }

    // Start-up goes on once, when the last sign is in or the wait is over, whichever comes first.
    struct Pending {
        std::vector<std::string> keys;  // area keys still awaited
        std::function<void()> callback;
        Tools::DelayCallOnce timeout;
        // Runs the callback at most once. The timer is cleared first so it cannot fire later. The
        // callback is moved out and set to null before the call, because a moved-from
        // std::function may still hold something and the call may lead back here.
        void Finish() {
            timeout.Clear();
            if (auto cb = std::move(callback)) {
                callback = nullptr;
                cb();
            }
        }
        // Also copes with a sign that arrives after the timeout: its key is no longer listed, and
        // Finish finds no callback left.
        void Strike(const std::string& key) {
            if (auto it = std::find(keys.begin(), keys.end(), key); it != keys.end()) keys.erase(it);
            if (keys.empty()) Finish();
        }
    };
    // Shared by the timer and the load callbacks, which can run after LoadScene has returned.
    auto pending = std::make_shared<Pending>();
    pending->callback = std::move(callback);
    // All keys are listed before the first load starts. If a load called back at once while the
    // list was still growing, the first sign would empty it and start-up would go on too early.
    std::vector<std::pair<std::string, std::string>> signs;  // area key, asset key
    for (const std::string& key : lockedRegion) {
        const Configs::DecorationAreaItem* row = Configs::Get_DecorationArea(key);
        if (!row || row->template_.empty()) continue;  // nothing to wait for
        pending->keys.push_back(key);
        signs.emplace_back(key, row->template_);
    }
    if (pending->keys.empty()) {
        pending->Finish();
    } else {
        float wait = LockSignWaitSeconds();
        // Set before the loads are requested, so that a Finish reached from inside Load has a
        // timer to clear.
        pending->timeout.DoDelayCall(wait, [this, pending, wait] {
            std::string missing;
            for (const auto& k : pending->keys) missing += (missing.empty() ? "" : ", ") + k;
            LogError("锁牌 " + std::to_string(wait) + " 秒内未加载，跳过: " + missing);
            // With the keys gone, signs that come later can no longer hold up or repeat the
            // callback; they are still set up and added to lockedAreas.
            pending->keys.clear();
            pending->Finish();
        });
        for (const auto& [key, asset] : signs) {
            std::string areaKey = key;
            Load(asset, [this, pending, areaKey](engine::GameObject* sign) {
                DecorationAreaAdapter* adapter = sign ? sign->GetComponent<DecorationAreaAdapter>() : nullptr;
                if (!adapter) {
                    LogError("锁牌加载失败，跳过: " + areaKey);
                } else {
                    adapter->SetData(areaKey);
                    lockedAreas.emplace_back(adapter);
                }
                // Struck on failure too, so a broken sign does not make start-up wait for the
                // timeout.
                pending->Strike(areaKey);
            });
        }
    }

    // Marks the locators of unlocked areas. ActiveGroupLocator shows them as well, hence the
    // hiding right after; their unlocked flag remains, and ShowGroupLocators relies on it.
    for (const std::string& region : areaData()->unlockedRegions)
        if (const Configs::DecorationAreaItem* row = Configs::Get_DecorationArea(region))
            for (const std::string g : row->groupType) ActiveGroupLocator(g);
    HideGroupLocators();
    LoadMainDecorations(false);
}

void DecorationManager::ActiveGroupLocator(const std::string& groupType) {
    for (auto& l : decorationGroupLocators)
        if (l && l->groupType == groupType) {
            l->SetUnlocked(true);
            return;
        }
}

void DecorationManager::ShowGroupLocators() {
    for (auto& l : decorationGroupLocators)
        if (l) l->Show();
}

void DecorationManager::HideGroupLocators() {
    for (auto& l : decorationGroupLocators)
        if (l) l->Hide();
}

// Passing null deselects every locator, as DoUnlock does.
void DecorationManager::Selected(DecorationGroupLocator* locator) {
    for (auto& l : decorationGroupLocators)
        if (l) l->Selected(l.get() == locator);
}

void DecorationManager::LoadMainDecorations(bool fastMode, std::function<void()> callback) {
    // An earlier run is stopped first, so two routines do not load the same decorations side by
    // side. The callback of a stopped run is not called.
    StopLoadDecs();
    loadRoutine_ = CoroutineMgr::Instance()->DoCoroutine(DoLoadMainDecs(fastMode, std::move(callback)));
}

void DecorationManager::StopLoadDecs() {
    if (loadRoutine_) CoroutineMgr::Instance()->DoStopCoroutine(loadRoutine_);
    loadRoutine_ = {};
}

engine::Routine DecorationManager::DoLoadMainDecs(bool fastMode, std::function<void()> callback) {
    if (LoadStreet::Instance) LoadStreet::Instance->Load();
    // By id: the list may change while the routine waits.
    std::vector<std::string> ids;
    for (const auto& d : decorationItems())
        if (d && d->isUsing) ids.push_back(d->id);
    for (const std::string& id : ids) {
        // Looked up again on each turn, because during the wait the record may have been removed
        // or taken out of use.
        DecorationItemData* d = GetDecorationItemData(id);
        if (d && d->isUsing) d->Load();
        // The wait also follows the last decoration: four of them take 4 frames in fast mode and
        // 12 otherwise before the callback runs.
        for (int i = 0, n = fastMode ? 1 : 3; i < n; ++i) co_await engine::NextFrame{};
    }
    // Cleared before the callback, so that IsLoadingDecs is already false there and a new load
    // started from it does not try to stop this routine.
    loadRoutine_ = {};
    if (callback) callback();
}

void DecorationManager::ReleaseMainDecraotions() {
    if (LoadStreet::Instance) LoadStreet::Instance->Release();
    // The records must stay in use, because the next LoadMainDecorations picks what to load by
    // isUsing.
    for (auto& d : decorationItems())
        if (d && d->isUsing) d->ReleaseResources();
}

// ---- lock signs ----

void DecorationAreaAdapter::SetData(const std::string& areaKey) {
    cfg = Configs::Get_DecorationArea(areaKey);
    // An unknown area leaves cfg null; the sign then shades nothing, shows no red point and sells
    // nothing.
    if (!cfg) return;
    if (desc) desc->SetText(Configs::TranslateLanguage(cfg->name));
    // With level 5 and cost 300 the text reads "5级解锁 · 300金币"; with cost 0 it reads "5级免费解锁".
    if (costText)
        costText->SetText(cfg->unlockCost > 0 ? std::to_string(cfg->unlockLv) + "级解锁 · " + std::to_string(cfg->unlockCost) + "金币"
                                              : std::to_string(cfg->unlockLv) + "级免费解锁");
    // If OnEnable ran before cfg was set, it had no groups to shade, so an active sign makes up
    // for it here.
    if (gameObject()->activeInHierarchy()) ShadeArea(true);
}

void DecorationAreaAdapter::ShadeArea(bool locked) {
    // Undoes the previous shading first, so a repeated call starts clean and a call with false
    // only restores the colours.
    for (auto& r : shaded_)
        if (r) r->grey = false;
    shaded_.clear();
    engine::GameObject* map = MapManager::instance()->mapRoot.get();
    if (!locked || !cfg || !map) return;
    for (engine::SpriteRenderer* r : map->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        const std::string& name = r->gameObject()->name;
        // Its furniture: the tables with their chairs and the pass; floors and walls keep their colours.
        if (name.find("_table") == std::string::npos && name.find("_pass") == std::string::npos) continue;
        // The group must be the whole part before an underscore: "hall" matches "hall_table1" but
        // not "hall2_table1".
        for (const std::string g : cfg->groupType)
            if (name.size() > g.size() && name.compare(0, g.size(), g) == 0 && name[g.size()] == '_') {
                r->grey = true;
                shaded_.emplace_back(r);
                break;
            }
    }
}

void DecorationAreaAdapter::AddListners() {
    MainMonoBase::AddListners();
    if (SceneButton* b = UnlockButton.get()) b->AddClickListner([this] { UnlockButtonClicked(); });
}

void DecorationAreaAdapter::OnEnable() {
    ShadeArea(true);
    // Sets the red point at once instead of leaving it stale until the first timed update.
    DoSecondUpdate();
    StartSecUpdate();
}

void DecorationAreaAdapter::OnDisable() {
    StopSecUpdate();
    // Gives the furniture its colours back when the sign goes, which is how an unlocked area loses
    // its grey.
    ShadeArea(false);
}

void DecorationAreaAdapter::DoSecondUpdate() {
    // Both conditions must hold: for level 5 and cost 300, a player at level 5 sees the point with
    // 300 gold but not with 299.
    bool on = cfg && PlayerData::data().sceneLevel() >= cfg->unlockLv && Gold() >= cfg->unlockCost;
    SetShown(redPoint, on);
}

void DecorationAreaAdapter::UnlockButtonClicked() {
    CameraManager::instance()->Focus(transform()->position(), kFocusSpeed);
    if (UIBase* screen = DecorationManager::shownDecorationUI()) {
        // The screen may call back after this sign is gone, so the callback holds a Ref and tests
        // it instead of capturing this.
        engine::Ref<DecorationAreaAdapter> self(this);
        DecorationManager::focusDecorationAreaAdapter(screen, this, [self] {
            if (DecorationAreaAdapter* a = self.get()) a->UnlockClicked();
        });
        return;
    }
    // Without the decoration screen the sign sells its area itself, by the screen's rules.
    if (!cfg) return;
    engine::Ref<DecorationAreaAdapter> self(this);
    DecorationPurchase::BuyArea(*cfg, [self] {
        if (DecorationAreaAdapter* a = self.get()) a->UnlockClicked();
        // The locators the unlock showed belong to the decoration screen, which is not open.
        DecorationManager::instance()->HideGroupLocators();
    });
}

void DecorationAreaAdapter::UnlockClicked() {
    DoUnlock();
    if (UIBase* screen = DecorationManager::shownDecorationUI()) DecorationManager::showEntryPanel(screen);
}

void DecorationAreaAdapter::DoUnlock() {
    if (!cfg) return;
    const Configs::DecorationAreaItem* row = cfg;
    DecorationManager* m = DecorationManager::instance();
    // Must come before the sign is released: it records the area as unlocked and also takes this
    // sign out of lockedAreas. The row is kept in a local because cfg belongs to the sign and must
    // not be read after the release.
    m->UnlockRegion(row->id);
    m->Release(gameObject());  // this sign goes; the rest runs on the row
    for (const std::string g : row->groupType) m->ActiveGroupLocator(g);
    for (const std::string id : row->freeDec) m->UnlockDecorationData(id);
    m->Selected(nullptr);
}

// ---- group locators ----

void DecorationGroupLocator::OnCreate() {
    MainMonoBase::OnCreate();
    if (desc) desc->SetText(Configs::TranslateLanguage(groupType));
    // Starts hidden; Show activates it only once its group is unlocked.
    gameObject()->SetActive(false);
}

void DecorationGroupLocator::AddListners() {
    MainMonoBase::AddListners();
    if (SceneButton* b = DecorateButton.get()) b->AddClickListner([this] { DecorateButtonClicked(); });
}

void DecorationGroupLocator::Start() { Selected(false); }

void DecorationGroupLocator::OnEnable() {
    DoSecondUpdate();
    StartSecUpdate();
}

void DecorationGroupLocator::OnDisable() { StopSecUpdate(); }

// Goes through the manager so that the other locators lose their selection.
void DecorationGroupLocator::DecorateButtonClicked() { DecorationManager::instance()->Selected(this); }

void DecorationGroupLocator::Selected(bool selected) {
    SetShown(selectedLook, selected);
    if (!selected) return;
    if (UIBase* screen = DecorationManager::shownDecorationUI()) DecorationManager::focusLocator(screen, this);
}

void DecorationGroupLocator::SetUnlocked(bool on) {
    // Set before Show, which tests the flag.
    unlocked = on;
    if (on)
        Show();
    else
        Hide();
}

void DecorationGroupLocator::Show() {
    // Filled only while empty, and for locked groups too. The pointers are borrowed from the live
    // records, which own the data.
    if (Decorations.empty())
        for (const auto& d : DecorationManager::decorationItems())
            if (d && d->cfg && d->cfg->groupType == groupType &&
                std::find(Decorations.begin(), Decorations.end(), d.get()) == Decorations.end())
                Decorations.push_back(d.get());
    if (unlocked) gameObject()->SetActive(true);
}

void DecorationGroupLocator::Hide() {
    if (unlocked) gameObject()->SetActive(false);
}

void DecorationGroupLocator::DoSecondUpdate() {
    // Lights when the group has at least one decoration that is open, not yet owned and can be
    // unlocked now. Only the "level" and "shop" types count; an empty list leaves the point off.
    bool on = std::any_of(Decorations.begin(), Decorations.end(), [](DecorationItemData* d) {
        return d->cfg && d->cfg->isOpen && !d->isUnlock && d->CanUnlock() &&
               (d->cfg->getType == "level" || d->cfg->getType == "shop");
    });
    SetShown(redPoint, on);
}

// ---- placeholders ----

void DecorationBase::AddListners() {
    MainMonoBase::AddListners();
    events.Listen(this, &DecorationBase::OnDecorationUnlocked);
}

void DecorationBase::RemoveListners() {
    events.Clear();
    MainMonoBase::RemoveListners();
}

// Any decoration of the same slot sets the flag, not one particular id, and nothing here clears it
// again.
void DecorationBase::OnDecorationUnlocked(EventDecorationUnlocked& e) {
    if (e.data && e.data->cfg && e.data->cfg->decType == editorData.decType) Unlock = true;
}

// ---- placed decorations ----

void MapItem::OnCreate() {
    MainMonoBase::OnCreate();
    breath = gameObject()->GetComponent<Breath>();
}

void MapItem::PlayAnim() {
    // Enables only the one animator the search returns; an object without an animator is left
    // alone.
    if (auto* a = TransformExtension::mGetComponentRecursive<engine::Animator>(transform())) a->SetEnabled(true);
}

void MapItem::Show() { transform()->localScale = {1, 1, 1}; }
// Hides by zero scale, not by deactivating, so the object stays active and its components keep
// running. Show sets the scale to one, not to an earlier value.
void MapItem::Hide() { transform()->localScale = {0, 0, 0}; }

void MapItem::InitDefault() {
    // Reuses a focus point that came with the object; otherwise one is made at the object's own
    // origin, so Trans_Focus is set either way.
    if (engine::Transform* t = TransformExtension::mFindChildRecursive(transform(), "Trans_Focus")) {
        Trans_Focus = t->gameObject();
        return;
    }
    engine::GameObject* focus = engine::GameObject::Create("Trans_Focus", transform());
    focus->transform()->localPosition = {0, 0, 0};
    Trans_Focus = focus;
}

void Breath::OnCreate() {
    MainMonoBase::OnCreate();
    spriteRenderers.clear();
    for (engine::SpriteRenderer* r : mGetComponentsRecursive<engine::SpriteRenderer>(gameObject(), true))
        spriteRenderers.emplace_back(r);
}

// Swings between 0.5 and 1: a sine of -1 gives 0.5, 0 gives 0.75 and 1 gives 1. One cycle takes 2
// pi / 3.5, about 1.8, of engine time.
float Breath::alpha() { return 0.5f + 0.5f * (std::sin(3.5f * engine::Time::time()) + 1) / 2; }

void Breath::Show() {
    if (isShowing) return;
    isShowing = true;
    for (auto& r : spriteRenderers)
        if (r) r->gameObject()->SetActive(true);
}

void Breath::Hide() {
    if (!isShowing) return;
    isShowing = false;
    for (auto& r : spriteRenderers)
        if (r) r->gameObject()->SetActive(false);
}

void Breath::DoBreath(bool on) {
    // Repeating the current state does nothing, so the per-frame update is not started or stopped
    // twice.
    if (on == isBreathing) return;
    isBreathing = on;
    if (on) {
        StartUpdate();
        return;
    }
    // Restores full opacity, since breathing can stop at any point of the cycle and would leave
    // the sprites half faded.
    for (auto& r : spriteRenderers)
        if (r) r->color.a = 1;
    StopUpdate();
}

void Breath::DoUpdate() {
    // Read once per update so that all sprites get the same value. It depends on time alone, so
    // separate objects breathe in step.
    float a = alpha();
    for (auto& r : spriteRenderers)
        if (r) r->color.a = a;
}

}  // namespace Tolmek_HotFix
