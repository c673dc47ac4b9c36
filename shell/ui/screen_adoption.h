#pragma once
// What the shell's and the game's screen managers do alike with a screen: which screens come from the
// packed templates, which layer a screen goes on, and the adoption of a screen's object once it has
// been made (named, its screen found, registered, initialised, shown, the caller answered). The two
// managers keep their own screen classes and registries, so the steps take them as parameters.
#include <functional>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace Tolmek_Main {

// The screens made from the packed templates ("UI/<name>"), which need no loader.
const std::set<std::string>& PackedScreens();

enum class ScreenLayer { Content, Message, Mask, Guide };
// The layer a screen of `name` goes on.
ScreenLayer ScreenLayerOf(const std::string& name);

// Names a made screen object and finds its screen with `component`. Without one the error is logged,
// the object goes to `release` and null comes back, so nothing is left half-made.
template <typename Screen, typename Find, typename Release>
Screen* TakeScreen(engine::GameObject* go, const std::string& name, Find&& component, Release&& release) {
    if (go) go->name = name;
    Screen* ui = go ? component(go) : nullptr;
    if (!ui) {
        engine::Debug::LogError(name + " 组件丢失");
        if (go) release(go);
        return nullptr;
    }
    ui->UIName = name;
    return ui;
}

// Registers a taken screen with `inject`, initialises and shows it and answers the caller. A throw
// stops the steps and is logged under "Show <name>"; `traced` logs each step as it starts.
template <typename Screen, typename Register>
void OpenScreen(const std::string& name, Screen* ui, Register&& inject, const std::function<void(Screen*)>& answer,
                bool traced = false) {
    auto step = [&](const char* what) {
        if (traced) engine::Debug::Log("Show" + name + " " + what);
    };
    try {
        step("InjectInstance");
        inject(name, ui);
        step("Initialize");
        ui->Initialize();
        step("Show");
        ui->Show();
        step("Invoke");
        if (answer) answer(ui);
    } catch (...) {
        engine::Debug::LogCurrentException("Show " + name);
    }
}

}  // namespace Tolmek_Main
