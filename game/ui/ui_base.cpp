/*
 * Runs a screen's life from its first initialisation to its removal. Initialize wires the backdrop
 * and reports the panel, Show plays the opening and cancels a pending close wait, and Close marks
 * the screen as closing before its animation, release and shop check. With an animator the end is
 * awaited by a coroutine on the shared host; without one it is reached inside Close itself. Both
 * ways lead to OnCloseAnimationFinished, which takes the screen out of the manager's registry.
 */
#include "game/ui/ui_base.h"

#include <unordered_set>

#include "engine/core/log.h"
#include "game/core/coroutine_mgr.h"
#include "game/ui/button_ext.h"
#include "engine/analytics/analytics.h"
#include "game/audio/audio_manager.h"
#include "game/ui/ui_manager.h"
#include "game/audio/audio_names.h"

namespace Tolmek_HotFix {

// constinit has the hook ready before dynamic initialisation starts, so code in another source
// file can install into it from a static initialiser.
constinit engine::Hook<void(int, int, std::function<void(bool)>)> UIBase::refreshShopGiftPack{
    "ShopManager.RefreshShopGiftPack"};

namespace {

// Waits for the close animation on the shared host. The screen's object may be destroyed before the
// animation ends (its release is not held back for it): then the wait ends without touching it, and
// the registry forgets the destroyed screen on its own.
engine::Routine CloseWait(engine::Ref<UIBase> screen, engine::Ref<engine::Animator> animator) {
    // Runs one check per frame. The animator is fetched again on each pass because it may be
    // destroyed while the coroutine is suspended. A disabled animator counts as finished, since
    // its state would never move on to "Finished".
    while (true) {
        engine::Animator* a = animator.get();
        if (!a) co_return;
        if (!a->enabled() || a->GetCurrentAnimatorStateInfo(0).IsName("Finished")) break;
        co_await engine::NextFrame{};
    }
    if (UIBase* s = screen.get()) s->OnCloseAnimationFinished();
}

}  // namespace

// Names match exactly, including case, and a screen missing from the set opens without a report.
bool UIBase::ReportsPanelEnter(const std::string& name) {
    static const std::unordered_set<std::string> names{
        "GardenShopUI",        "RecipeDevUI",          "ShopWealthPanel",   "EvaluateUI",
        "ShopGiftPaclPanel",   "ShopDailyGiftSpPopUI", "ElfOrderPuzzleUI",  "ShopDailyGiftPaclPanel",
        "ShopGiftClothesPopUI", "GamePassSkinUI",      "ShopLimitPackPanel", "StoreUI",
        "GamePassUI",          "ActivityMergeMainUI",  "ShopGiftPopUI",     "DecorationUI",
        "SettingUI",           "ScratchUI",            "TaskUI",            "GardenUI",
        "SevenSignUI",         "ShopUI",               "EmployeeUI",        "GrowFundPanel",
        "ShopSignGiftPopUI",   "ElfFruitUI",           "DecorationMergeUI", "MergeUI",
        "CrossLoadingUI",      "ShopPropPanel",        "BlessUI",           "RecipeUI"};
    return names.count(name) != 0;
}

void UIBase::Initialize() {
    if (engine::GameObject* bg = closeBg.get()) {
        // The handler holds a Ref and not a bare this, so a tap that arrives after the screen's
        // destruction does nothing.
        engine::Ref<UIBase> self(this);
        bg->GetOrAddComponent<ButtonExt>()->AddClickListner(
            [self] {
                if (UIBase* s = self.get()) s->OnMaskClicked();
            },
            0.2f);
    }
    if (ReportsPanelEnter(UIName)) engine::Analytics::Track("panel_enter", nlohmann::json{{"panel_name", UIName}});
}

void UIBase::Show() {
    PlayOpenCloseAudio();
    _isClosing = false;
    // A close wait still running would end this shown screen; the handle stays.
    if (closeCo) CoroutineMgr::Instance()->DoStopCoroutine(closeCo);
    PlayAnim(UIAnimHash::PopUpIn);
}

void UIBase::PlayOpenCloseAudio() { AudioManager::PlaySound(AudioNames::audio_common_pop_open, false); }

void UIBase::Close() {
    PlayOpenCloseAudio();
    // A repeated Close stops here: it has played the sound again but starts no second wait,
    // release or shop check.
    if (_isClosing) return;
    _isClosing = true;
    if (!animator)
        OnCloseAnimationFinished();
    else
        CloseWithAnimation();
    // Must follow the animation branch, which takes its Refs from a screen that is still alive.
    // Without a manager there is no loader to release through, so the screen destroys its own
    // object.
    if (UIManager* mgr = UIManager::Instance())
        mgr->Release(this);
    else
        DestroySelf();
    refreshShopGiftPack(1, 0, nullptr);
}

void UIBase::CloseWithAnimation() {
    PlayAnim(UIAnimHash::PopUpOut);
    closeCo = CoroutineMgr::Instance()->DoCoroutine(CloseWait(engine::Ref<UIBase>(this), animator));
}

// Relies on destruction being deferred: OnScreenClosed still reads this screen's UIName after
// DestroySelf.
void UIBase::OnCloseAnimationFinished() {
    DestroySelf();
    UIManager::OnScreenClosed(this);
}

// The checks make repeated calls harmless, for example when a close path reaches an object that is
// already gone.
void UIBase::DestroySelf() {
    if (IsAlive() && gameObject() && gameObject()->IsAlive()) engine::Object::Destroy(gameObject());
}

void UIBase::PlayClickSound() { AudioManager::PlaySound(AudioNames::audio_common_click, false); }

void UIBase::PlayAnim(int stateHash) {
    if (engine::Animator* a = animator.get()) a->Play(stateHash, 0, 0.0f);
}

engine::Transform* UIBase::FindChild(const std::string& name) {
    engine::Transform* child = transform()->Find(name);
    if (!child) LogError(gameObject()->name + "没有找到节点 " + name);
    return child;
}

}  // namespace Tolmek_HotFix
