#pragma once
// The start-up shell's screen manager: opens packed screens ("UI/<name>") on their layer roots and
// keeps the class-wide registry of open and loading screens.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "shell/ui/ui_base.h"

namespace Tolmek_Main {

class UIManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> contentRoot, windowRoot, messageRoot, effectRoot, guideRoot, maskRoot;
    engine::Ref<engine::GameObject> canvas;

    // The live manager; made under "LoadingRoot" when there is none.
    static UIManager* Instance();

    static void Show(const std::string& name, std::function<void(UIBase*)> action = {}, bool closeOthers = false) {
        ShowBase(name, action, closeOthers);
    }
    template <typename T>
    static void Show(const std::string& name, std::function<void(T*)> action, bool closeOthers = false) {
        ShowBase(name, [action](UIBase* b) {
            if (!action) return;
            T* t = dynamic_cast<T*>(b);
            if (!t) throw std::runtime_error("the screen " + b->UIName + " is not of the asked type");
            action(t);
        }, closeOthers);
    }
    static void Close(const std::string& name);
    static void CloseAll();
    static void CloseExcept(const std::string& keep);
    static UIBase* GetShowInstance(const std::string& name);
    template <typename T>
    static T* GetShowInstanceAs(const std::string& name) {
        T* t = dynamic_cast<T*>(GetShowInstance(name));
        if (!t) engine::Debug::LogError(name + "没有实例化");
        return t;
    }
    static void Disable(const std::string& name);
    static bool IsActive(const std::string& name);
    static void InjectInstance(const std::string& name, UIBase* screen);
    static void OnScreenClosed(UIBase* screen);
    engine::Transform* GetContainerRoot(const std::string& name) const;

    static const std::set<std::string>& ResourcesUI();
    static void ResetForTests();

    void Awake() override;
    void OnDestroy() override;

private:
    static void ShowBase(const std::string& name, const std::function<void(UIBase*)>& action, bool closeOthers);
    static std::map<std::string, engine::Ref<UIBase>>& Showing();
    static std::set<std::string>& Loading();
    static UIManager* instance_;
};

// Builds the manager with its six layer roots under `root` (the shell's "LoadingRoot").
UIManager* BuildShellUIManager(engine::GameObject& root);

}  // namespace Tolmek_Main
