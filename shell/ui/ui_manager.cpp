/*
 * Opens, finds and closes the shell's screens by name through static calls. ShowBase reuses a
 * registered screen or instantiates its template on the layer its name selects, then has it
 * registered, initialised and shown. The shared map of shown screens is the registry that the
 * lookups and bulk closes read; a screen leaves it through OnScreenClosed when its close is
 * complete.
 */
#include "shell/ui/ui_manager.h"

#include <vector>

#include "engine/assets/addressables.h"
#include "engine/assets/asset_types.h"
#include "engine/core/resets.h"
#include "engine/ui/builder.h"
#include "shell/ui/screen_adoption.h"

namespace Tolmek_Main {

UIManager* UIManager::instance_ = nullptr;

std::map<std::string, engine::Ref<UIBase>>& UIManager::Showing() {
    static std::map<std::string, engine::Ref<UIBase>> m;
    return m;
}
std::set<std::string>& UIManager::Loading() {
    static std::set<std::string> s;
    return s;
}
const std::set<std::string>& UIManager::ResourcesUI() { return PackedScreens(); }

// Empties the registries without destroying the screens or the manager object.
void UIManager::ResetForTests() {
    Showing().clear();
    Loading().clear();
    instance_ = nullptr;
}

void UIManager::Awake() { instance_ = this; }
void UIManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// Builds the manager on demand, so Show works before any set-up has run; a destroyed manager is
// replaced in the same way.
UIManager* UIManager::Instance() {
    if (instance_ && instance_->IsAlive()) return instance_;
    engine::GameObject* root = engine::GameObject::Find("LoadingRoot");
    if (!root) root = engine::GameObject::Create("LoadingRoot");
    return BuildShellUIManager(*root);
}

engine::Transform* UIManager::GetContainerRoot(const std::string& name) const {
    engine::GameObject* g = nullptr;
    switch (ScreenLayerOf(name)) {
        case ScreenLayer::Message: g = messageRoot.get(); break;
        case ScreenLayer::Mask: g = maskRoot.get(); break;
        // The shell opens no dialogues: they stay with everything else on the content layer.
        case ScreenLayer::Guide:
        case ScreenLayer::Content: g = contentRoot.get(); break;
    }
    // If the layer object is missing, the screen goes directly under the manager.
    return g ? g->transform() : transform();
}

void UIManager::ShowBase(const std::string& name, const std::function<void(UIBase*)>& action, bool closeOthers) {
    engine::Debug::Log("Show " + name);
    auto& showing = Showing();
    auto it = showing.find(name);
    // A closing screen is not reused: a new one is made and takes over the map entry while the old
    // one finishes its animation.
    if (it != showing.end() && it->second && !it->second->isClosing()) {
        UIBase* ui = it->second.get();
        try {
            ui->transform()->SetAsLastSibling();
            if (closeOthers) CloseExcept(name);
            // A reused screen gets the action before it is activated and shown, while a new one
            // gets it after Show. If the action throws, the screen is not activated here and the
            // error is logged.
            if (action) action(ui);
            ui->gameObject()->SetActive(true);
            ui->Show();
        } catch (...) {
            engine::Debug::LogCurrentException("Show " + name);
        }
        return;
    }
    auto& loading = Loading();
    // Catches a nested Show of the same name while its template is loading or being instantiated.
    // Once the screen is registered, the branch above handles such a call.
    if (loading.count(name)) {
        engine::Debug::LogError(name + " 加载中");
        return;
    }
    loading.insert(name);
    UIManager* mgr = Instance();
    auto tpl = engine::Resources::Load<engine::TemplateAsset>("UI/" + name);
    if (!tpl) {
        engine::Debug::LogError(name + " 加载失败");
    } else {
        engine::GameObject* go = tpl->Instantiate(mgr->GetContainerRoot(name));
        UIBase* ui = TakeScreen<UIBase>(
            go, name, [](engine::GameObject* g) { return g->GetComponent<UIBase>(); },
            [](engine::GameObject* g) { engine::Object::Destroy(g); });
        if (ui) {
            OpenScreen<UIBase>(name, ui, &UIManager::InjectInstance, action, true);
            // OpenScreen logs exceptions instead of passing them on, so the others are closed even
            // if opening failed part-way.
            if (closeOthers) CloseExcept(name);
        }
    }
    // Runs after a failed load too, so the name can be tried again.
    loading.erase(name);
}

void UIManager::Close(const std::string& name) {
    engine::Debug::Log("Close " + name);
    auto& showing = Showing();
    auto it = showing.find(name);
    if (it != showing.end() && it->second) it->second->Close();
}

void UIManager::CloseAll() {
    // Close can remove the screen from the map before it returns, which would invalidate the
    // loop's iterator, so the loop runs over a copy. Its references are tested again because one
    // close may destroy another screen.
    std::vector<engine::Ref<UIBase>> copy;
    for (auto& [n, ui] : Showing()) copy.push_back(ui);
    for (auto& ui : copy)
        if (ui) ui->Close();
}

void UIManager::CloseExcept(const std::string& keep) {
    std::vector<engine::Ref<UIBase>> copy;
    for (auto& [n, ui] : Showing()) copy.push_back(ui);
    for (auto& ui : copy)
        if (ui && ui->UIName != keep) ui->Close();
}

UIBase* UIManager::GetShowInstance(const std::string& name) {
    auto& showing = Showing();
    auto it = showing.find(name);
    return it == showing.end() ? nullptr : it->second.get();
}

void UIManager::Disable(const std::string& name) {
    if (UIBase* ui = GetShowInstance(name)) ui->gameObject()->SetActive(false);
}

// Tells whether a live screen is registered, not whether it is visible: a screen hidden by Disable
// or playing its closing animation still counts.
bool UIManager::IsActive(const std::string& name) { return GetShowInstance(name) != nullptr; }

void UIManager::InjectInstance(const std::string& name, UIBase* screen) { Showing()[name] = screen; }

void UIManager::OnScreenClosed(UIBase* screen) {
    auto& showing = Showing();
    auto it = showing.find(screen->UIName);
    // The entry may already belong to a newer screen of the same name. Comparing the object keeps
    // the old one's late close from removing it.
    if (it != showing.end() && it->second.raw() == screen) showing.erase(it);
}

UIManager* BuildShellUIManager(engine::GameObject& root) {
    auto canvas = engine::ui::RootCanvas("UIManager", 100, root.transform());
    auto* mgr = canvas.Add<UIManager>();
    mgr->canvas = canvas.go();
    auto layer = [&](const char* n) { return canvas.Node(n).Stretch().go(); };
    // The mask layer holds the full-screen loading screen, so it lies underneath: the real-name form
    // and the alerts the loading sequence opens must show above it.
    mgr->maskRoot = layer("maskRoot");
    mgr->contentRoot = layer("contentRoot");
    // GetContainerRoot picks only the mask, content and message layers; windowRoot, effectRoot and
    // guideRoot receive no screens through it.
    mgr->windowRoot = layer("windowRoot");
    mgr->messageRoot = layer("messageRoot");
    mgr->effectRoot = layer("effectRoot");
    mgr->guideRoot = layer("guideRoot");
    return mgr;
}

namespace {
// The constant exists for its initialiser, which registers the reset at program start.
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Shell, &UIManager::ResetForTests);
}  // namespace

}  // namespace Tolmek_Main
