#pragma once
// The screen manager: opens and closes screens by name on their layer containers and keeps the
// class-wide registry of shown, loading and to-be-closed screens. It is itself a component on the
// template "UIManager" (BuildUIManager), which holds the six layer containers and the MessageUI.
//
//   UIManager::Show(eUIType::ShopUI);
//   UIManager::Show<TaskUI>([](TaskUI* ui) { if (ui) ui->SetData(tasks); });
//   UIManager::Close(eUIType::ShopUI);
//   UIManager::ShowMessage("金币不足");
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/tools/ordered_map.h"
#include "framework/tools/type_name.h"
#include "game/core/main_mono_base.h"
#include "game/ui/message/left_top_msg.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class GameItemBase;

class UIManager : public MainMonoBase {
public:
    engine::Ref<engine::RectTransform> contentRoot, windowRoot, messageRoot, effectRoot, guideRoot, maskRoot;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> canvasRect;

    // The manager; null (and an error line) before it has been created.
    static UIManager* Instance();
    // The manager if one exists, quietly.
    static UIManager* Existing() { return instance_.get(); }

    static void Show(const std::string& type, std::function<void(UIBase*)> callback = nullptr,
                     bool closeOthers = false) {
        ShowCore(type, std::move(callback), closeOthers, KindOf<UIBase>());
    }
    template <typename T>
    static void Show(std::function<void(T*)> callback = nullptr, bool closeOthers = false) {
        Show<T>(NorraModules::ShortTypeName<T>(), std::move(callback), closeOthers);
    }
    template <typename T>
    static void Show(const std::string& type, std::function<void(T*)> callback, bool closeOthers = false) {
        std::function<void(UIBase*)> cb;
        if (callback) cb = [callback](UIBase* ui) { callback(static_cast<T*>(ui)); };
        ShowCore(type, std::move(cb), closeOthers, KindOf<T>());
    }

    static void Close(const std::string& type);
    static void CloseExcept(const std::string& key);
    static void CloseExcept();
    static void CloseActivity();
    static void CloseAll();

    static UIBase* GetShowInstance(const std::string& type);
    template <typename T>
    static T* GetShowInstance() {
        return GetShowInstance<T>(NorraModules::ShortTypeName<T>());
    }
    template <typename T>
    static T* GetShowInstance(const std::string& type) {
        UIBase* ui = Registered(type);
        if (!ui) {
            WarnNotInstantiated(type);
            return nullptr;
        }
        return dynamic_cast<T*>(ui);
    }
    static bool IsActive(const std::string& uiType);
    static bool IsOnlyMainUi();
    static void Disable(const std::string& type);
    static void SetAlphaValue(const std::string& ui, float value);
    static void SetRaycasts(const std::string& ui, bool isCan);
    static void ActiveMainUI(bool active);
    static void InjectInstance(const std::string& type, UIBase* ui);
    static void OnScreenClosed(UIBase* screen);

    static void ShowMessage(const std::string& content);
    static void ShowLeftTopMessage(eLeftTopMsg type, const std::string& content);
    static void ShowSkillMessage(const std::string& npcId, const std::string& content);
    static void RewardTips(const std::vector<GameItemBase*>& items);

    // Hands the screen's object back to the manager's loader, which destroys it.
    void Release(UIBase* ui);
    engine::Transform* GetContainerRoot(const std::string& type) const;

    // The class-wide registry (tools and tests read it).
    static const NorraModules::OrderedMap<std::string, engine::Ref<UIBase>>& Showing() { return _uiShowing(); }
    static bool IsLoading(const std::string& type) { return _uiLoading().count(type) != 0; }
    static bool IsMarkedToClose(const std::string& type) { return _uiTbClosed().count(type) != 0; }
    static const std::set<std::string>& ResourcesUI();
    static void ResetForTests();

protected:
    void OnCreate() override;
    void OnTeardown() override;

private:
    // What a typed show asks of a screen: its component T on a loaded object, and whether a
    // registered screen is a T.
    struct Kind {
        UIBase* (*component)(engine::GameObject*);
        bool (*is)(UIBase*);
    };
    template <typename T>
    static Kind KindOf() {
        return {[](engine::GameObject* go) -> UIBase* { return go ? go->GetComponent<T>() : nullptr; },
                [](UIBase* ui) { return dynamic_cast<T*>(ui) != nullptr; }};
    }
    static void ShowCore(const std::string& type, std::function<void(UIBase*)> callback, bool closeOthers, Kind kind);
    static void OnLoaded(const std::string& type, engine::GameObject* go, const std::function<void(UIBase*)>& callback,
                         bool closeOthers, Kind kind);
    // The live registered screen of a name (a destroyed one is dropped from the registry).
    static UIBase* Registered(const std::string& type);
    static void WarnNotInstantiated(const std::string& type);
    static std::vector<engine::Ref<UIBase>> Snapshot();

    static NorraModules::OrderedMap<std::string, engine::Ref<UIBase>>& _uiShowing();
    static std::set<std::string>& _uiLoading();
    static std::set<std::string>& _uiTbClosed();
    static inline engine::Ref<UIManager> instance_;
};

// Builds the manager's tree under `parent` (or as a root): the UI canvas, the six layer containers in
// drawing order and the MessageUI on the message layer. Registered as the template "UIManager".
UIManager* BuildUIManager(engine::Transform* parent = nullptr);
void RegisterUIManagerTemplate();

}  // namespace Tolmek_HotFix
