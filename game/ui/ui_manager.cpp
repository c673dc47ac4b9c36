/*
 * Keeps the registry of screens by name and takes each one from show request to removal. ShowCore
 * reuses a live screen or starts a load; OnLoaded turns the loaded object into a screen, opens it
 * and answers the caller. Three static collections carry the state: screens registered, names
 * loading, and names asked to close while loading. Close either closes the registered screen or
 * leaves a mark for OnLoaded, and a closing screen reports back through OnScreenClosed. The toast
 * and tip calls at the end bypass the registry and go to MessageUI.
 */
#include "game/ui/ui_manager.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/ui/builder.h"
#include "engine/core/text_format.h"
#include "game/data/game_item_base.h"
#include "game/data/player_data.h"
#include "game/ui/message/message_ui.h"
#include "game/ui/ui_assets.h"
#include "game/audio/audio_manager.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/extension_scene_manager.h"
#include "game/audio/audio_names.h"
#include "game/tools/utils.h"
#include "game/ui/ui_type.h"
#include "game/ui/widgets/screen_adapters.h"
#include "shell/ui/screen_adoption.h"

namespace Tolmek_HotFix {

// The Refs do not keep screens alive, so an entry can outlast its screen; readers must test get()
// or go through Registered.
NorraModules::OrderedMap<std::string, engine::Ref<UIBase>>& UIManager::_uiShowing() {
    static NorraModules::OrderedMap<std::string, engine::Ref<UIBase>> m;
    return m;
}
std::set<std::string>& UIManager::_uiLoading() {
    static std::set<std::string> s;
    return s;
}
// Names whose close came before their object did. OnLoaded uses up the mark, so it cannot cancel a
// later load.
std::set<std::string>& UIManager::_uiTbClosed() {
    static std::set<std::string> s;
    return s;
}
const std::set<std::string>& UIManager::ResourcesUI() { return Tolmek_Main::PackedScreens(); }

// This state is static and outlives a manager, so it has to be emptied explicitly. The screens
// themselves are only forgotten, not destroyed.
void UIManager::ResetForTests() {
    _uiShowing().clear();
    _uiLoading().clear();
    _uiTbClosed().clear();
    instance_.reset();
}

UIManager* UIManager::Instance() {
    if (UIManager* m = instance_.get()) return m;
    engine::Debug::LogError("UIManager 尚未创建");
    return nullptr;
}

void UIManager::OnCreate() {
    MainMonoBase::OnCreate();
    // Set before the hooks below are installed. Those capture nothing and call static methods, so
    // they hold no pointer to this manager.
    instance_ = this;
    // The save's notices go through the screens from now on.
    PlayerData::showToast = [](const std::string& text) { ShowMessage(text); };
    PlayerData::closeLoadingMask = [] { Close(eUIType::LoadingMaskUI); };
    if (auto* c = contentRoot.get()) c->gameObject()->GetOrAddComponent<UILiuHaiAdapter>();
    if (auto* c = canvas.get()) canvasRect = c->rectTransform();
}

void UIManager::OnTeardown() {
    // Cleared only if it still points here, so a successor that registered itself in OnCreate
    // keeps its place.
    if (instance_.raw() == this) instance_.reset();
    MainMonoBase::OnTeardown();
}

// The layer follows from the screen's name. A root that was not assigned or is gone gives null.
engine::Transform* UIManager::GetContainerRoot(const std::string& type) const {
    engine::RectTransform* r = nullptr;
    switch (Tolmek_Main::ScreenLayerOf(type)) {
        case Tolmek_Main::ScreenLayer::Message: r = messageRoot.get(); break;
        case Tolmek_Main::ScreenLayer::Mask: r = maskRoot.get(); break;
        case Tolmek_Main::ScreenLayer::Guide: r = guideRoot.get(); break;
        case Tolmek_Main::ScreenLayer::Content: r = contentRoot.get(); break;
    }
    return r ? r->transform() : nullptr;
}

// A lookup can change the registry, because a dead entry is removed on the way. Do not call it
// while iterating _uiShowing; iterate a Snapshot instead.
UIBase* UIManager::Registered(const std::string& type) {
    auto& showing = _uiShowing();
    engine::Ref<UIBase>* entry = showing.Find(type);
    if (!entry) return nullptr;
    if (UIBase* ui = entry->get()) return ui;
    // Destroyed before its close wait could finish it: as good as closed.
    showing.Remove(type);
    return nullptr;
}

void UIManager::WarnNotInstantiated(const std::string& type) { engine::Debug::LogWarning(type + "没有实例化"); }

// Closing a screen without an animator removes its entry at once, which would disturb a loop over
// the registry itself. Refs are copied, not pointers, so a screen destroyed midway through the
// loop reads as null.
std::vector<engine::Ref<UIBase>> UIManager::Snapshot() {
    std::vector<engine::Ref<UIBase>> copy;
    for (auto& [name, ui] : _uiShowing()) copy.push_back(ui);
    return copy;
}

void UIManager::ShowCore(const std::string& type, std::function<void(UIBase*)> callback, bool closeOthers,
                         Kind kind) {
    engine::Debug::Log("Show " + type);
    UIBase* shown = Registered(type);
    // A closing screen is not reused. Showing "TaskUI" during its close animation loads a second
    // instance, which takes over the entry, and OnScreenClosed then leaves that entry alone when
    // the first one finishes.
    if (shown && !shown->isClosing()) {
        try {
            shown->transform()->SetAsLastSibling();
            if (closeOthers) CloseExcept(type);
            // The callback expects a particular class, so a mismatch is thrown to the handler
            // below: it is logged, and neither Show nor the callback runs.
            if (!kind.is(shown)) throw std::logic_error(type + " is shown as another screen class");
            shown->gameObject()->SetActive(true);
            shown->Show();
            if (callback) callback(shown);
        } catch (...) {
            engine::Debug::LogCurrentException("Show " + type);
        }
        return;
    }
    UIManager* mgr = Instance();
    engine::Transform* container = mgr ? mgr->GetContainerRoot(type) : nullptr;
    // A second request during a load is dropped along with its callback; only the first request's
    // callback is answered.
    if (_uiLoading().count(type)) {
        engine::Debug::LogError(type + " 加载中");
        return;
    }
    // Must be set before the load starts, because a packed screen reaches OnLoaded within this
    // very call and a Close during a slower load looks for this name.
    _uiLoading().insert(type);
    if (!mgr) {
        // Goes through the normal failure path, so the loading mark is removed and the caller is
        // answered with null.
        OnLoaded(type, nullptr, callback, closeOthers, kind);
        return;
    }
    if (ResourcesUI().count(type)) {
        OnLoaded(type, UIAssets::LoadPacked(type, container), callback, closeOthers, kind);
        return;
    }
    // Everything is captured by value: the load finishes after ShowCore has returned, when the
    // reference behind type may be gone.
    UIAssets::LoadSceneObject(mgr->Loader(), type, container,
                              [type, callback, closeOthers, kind](engine::GameObject* go) {
                                  OnLoaded(type, go, callback, closeOthers, kind);
                              });
}

// Ends one load in one of four ways: no object, no usable screen, closed in the meantime, or
// opened. The failing paths remove the name from the loading set before answering, so a callback
// that shows the same screen again starts a new load instead of being refused.
void UIManager::OnLoaded(const std::string& type, engine::GameObject* go, const std::function<void(UIBase*)>& callback,
                         bool closeOthers, Kind kind) {
    auto answer = [&](UIBase* ui) {
        if (!callback) return;
        try {
            callback(ui);
        } catch (...) {
            engine::Debug::LogCurrentException("Show " + type);
        }
    };
    // Without a manager there is no loader to hand the object back to, so it is destroyed
    // directly.
    auto release = [](engine::GameObject* obj) {
        if (UIManager* m = instance_.get())
            UIAssets::Release(m->Loader(), obj);
        else if (obj)
            engine::Object::Destroy(obj);
    };
    if (!go) {
        engine::Debug::LogError(type + " 加载失败");
        _uiLoading().erase(type);
        // A close asked for during a load that failed has nothing left to close.
        _uiTbClosed().erase(type);
        answer(nullptr);
        return;
    }
    UIBase* ui = Tolmek_Main::TakeScreen<UIBase>(go, type, kind.component, release);
    if (!ui) {
        // The object is gone already; the caller hears of the failure.
        _uiLoading().erase(type);
        _uiTbClosed().erase(type);
        answer(nullptr);
        return;
    }
    // Checked before OpenScreen, so a screen closed during its load is handed back without being
    // opened, and its caller gets null.
    if (_uiTbClosed().count(type)) {
        engine::Debug::LogWarning("关闭未关闭的UI==" + type);
        _uiTbClosed().erase(type);
        _uiLoading().erase(type);
        release(go);
        answer(nullptr);
        return;
    }
    Tolmek_Main::OpenScreen<UIBase>(type, ui, &UIManager::InjectInstance, callback);
    // Runs after the new screen has opened, and spares it by name.
    if (closeOthers) CloseExcept(type);
    _uiLoading().erase(type);
}

void UIManager::Close(const std::string& type) {
    engine::Debug::Log("Close " + type);
    if (UIBase* ui = Registered(type)) {
        ui->Close();
        return;
    }
    // A loading screen has no object to close yet, so the wish is noted for OnLoaded. A name
    // neither registered nor loading is ignored.
    if (_uiLoading().count(type)) _uiTbClosed().insert(type);
}

// With "MainUI", "TaskUI" and "ShopUI" registered, CloseExcept("ShopUI") closes the first two.
// Screens still loading are not in the registry and so are not cancelled; the same holds for
// CloseActivity and CloseAll.
void UIManager::CloseExcept(const std::string& key) {
    for (auto& ref : Snapshot()) {
        UIBase* ui = ref.get();
        if (ui && ui->UIName != key) Close(ui->UIName);
    }
}

void UIManager::CloseExcept() { CloseExcept(eUIType::MainUI); }

void UIManager::CloseActivity() {
    for (auto& ref : Snapshot()) {
        UIBase* ui = ref.get();
        // A case-sensitive match anywhere in the name: "ActivityMergeMainUI" is closed, "TaskUI"
        // is not.
        if (ui && ui->UIName.find("Activity") != std::string::npos) Close(ui->UIName);
    }
}

void UIManager::CloseAll() {
    for (auto& ref : Snapshot())
        if (UIBase* ui = ref.get()) ui->Close();
}

UIBase* UIManager::GetShowInstance(const std::string& type) { return Registered(type); }

// Tells of registration, not visibility: a screen that is disabled, transparent or playing its
// close animation still counts.
bool UIManager::IsActive(const std::string& uiType) { return Registered(uiType) != nullptr; }

bool UIManager::IsOnlyMainUi() {
    // Destroyed entries do not count.
    std::vector<std::string> dead;
    // Names are gathered first and removed afterwards, since removing inside the loop would
    // disturb the iteration. A closing screen counts until it is removed, so the main screen plus
    // one closing pop-up gives a size of 2 and false.
    for (auto& [name, ui] : _uiShowing())
        if (!ui) dead.push_back(name);
    for (auto& n : dead) _uiShowing().Remove(n);
    auto& showing = _uiShowing();
    return showing.size() == 1 && showing.begin()->first == eUIType::MainUI;
}

// The screen stays registered, so the next Show takes the reuse path and activates it again.
void UIManager::Disable(const std::string& type) {
    if (UIBase* ui = Registered(type)) ui->gameObject()->SetActive(false);
}

void UIManager::SetAlphaValue(const std::string& ui, float value) {
    if (UIBase* s = Registered(ui))
        if (auto* g = s->GetComponent<engine::CanvasGroup>()) g->alpha = value;
}

void UIManager::SetRaycasts(const std::string& ui, bool isCan) {
    if (UIBase* s = Registered(ui))
        if (auto* g = s->GetComponent<engine::CanvasGroup>()) g->blocksRaycasts = isCan;
}

// Hides the main screen through its canvas group alone. The object stays active and registered, so
// IsOnlyMainUi gives the same answer as before; without a CanvasGroup nothing changes.
void UIManager::ActiveMainUI(bool active) {
    SetAlphaValue(eUIType::MainUI, active ? 1.0f : 0.0f);
    SetRaycasts(eUIType::MainUI, active);
}

// Replaces an entry of the same name, which is how a fresh instance takes over from one still
// closing.
void UIManager::InjectInstance(const std::string& type, UIBase* ui) { _uiShowing().Set(type, engine::Ref<UIBase>(ui)); }

void UIManager::OnScreenClosed(UIBase* screen) {
    // A newer screen of the same name, loaded while this one was closing, keeps its entry.
    engine::Ref<UIBase>* entry = _uiShowing().Find(screen->UIName);
    if (entry && (!entry->get() || entry->raw() == screen)) _uiShowing().Remove(screen->UIName);
}

void UIManager::Release(UIBase* ui) {
    if (!ui) return;
    UIAssets::Release(Loader(), ui->gameObject());
}

void UIManager::ShowMessage(const std::string& content) {
    // As the screens' shows are: a played run's log says what each press answered.
    engine::Debug::Log("ShowMessage " + content);
    AudioManager::PlaySound(AudioNames::audio_common_tips, false);
    MessageUI::ShowMessage(content);
}

void UIManager::ShowLeftTopMessage(eLeftTopMsg type, const std::string& content) {
    AudioManager::PlaySound(AudioNames::audio_common_tips, false);
    MessageUI::ShowLeftTopMessage(type, content);
}

void UIManager::ShowSkillMessage(const std::string& npcId, const std::string& content) {
    // Returns before the sound, so on the second floor a skill tip is neither heard nor shown.
    if (ExtensionSceneManager::HasInstance() && ExtensionSceneManager::Instance()->IsFloor2) return;
    AudioManager::PlaySound(AudioNames::audio_common_tips_skill, false);
    MessageUI::ShowSkillMessage(npcId, content);
}

// Shows one toast, with its sound, per non-null item. An item without a config row is initialised
// first, and if there is still none its id stands in for the name: id "X" with count 3 gives
// "获得X*3".
void UIManager::RewardTips(const std::vector<GameItemBase*>& items) {
    for (GameItemBase* item : items) {
        if (!item) continue;
        if (!item->cfg) item->Init();
        // The row's name is a text key: the player reads its translation.
        std::string name = item->cfg ? Configs::TranslateLanguage(item->cfg->name) : item->id;
        ShowMessage(engine::Format("获得{0}*{1}", {name, item->count.Get()}));
    }
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &UIManager::ResetForTests);
// The comma expression yields true whatever Install returns, so the binding runs as part of
// initialising a constant. Both bindings ask Existing() before using the manager and answer false
// or null when there is none.
[[maybe_unused]] const bool kScreensBound = (DaySpanManager::screenShowing.Install([](const std::string& screen) {
    return UIManager::Existing() && UIManager::GetShowInstance(screen) != nullptr;
}), true);
[[maybe_unused]] const bool kCanvasBound = (Utils::canvasRect.Install([]() -> engine::RectTransform* {
    UIManager* m = UIManager::Existing();
    return m ? m->canvasRect.get() : nullptr;
}), true);
}  // namespace

}  // namespace Tolmek_HotFix
