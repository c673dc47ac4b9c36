#pragma once
// A runtime with the screen manager's template built, sounds and reports recorded, and log lines kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/analytics/analytics.h"
#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "game/core/core.h"
#include "game/core/framework_reset.h"
#include "game/ui/message/message_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_links.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix::testing {

struct Logged {
    engine::LogType type;
    std::string text;
};

class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFrameworkForTests();
        UIManager::ResetForTests();
        MessageUI::ResetForTests();
        UILinks::ResetForTests();
        engine::Analytics::ResetForTests();
        engine::Screen::ResetForTests();
        UILinks::playSound = [this](const std::string& key, bool) { sounds.push_back(key); };
        UILinks::refreshShopGiftPack = [this](int jump, int gift, std::function<void(bool)> cb) {
            giftChecks.push_back({jump, gift, static_cast<bool>(cb)});
        };
        UILinks::guideStep = [this] { return guideStep; };
        UILinks::report = [this](const std::string& event, const nlohmann::json& props) {
            reports.push_back({event, props});
        };
        sink = engine::Debug::AddSink([this](engine::LogType t, std::string_view m) { logs.push_back({t, std::string(m)}); });
        rt.CreateScene("Test");
        engine::GameObject::Create("Core")->AddComponent<Core>();
        RegisterUIManagerTemplate();
    }
    void TearDown() override {
        engine::Debug::RemoveSink(sink);
        engine::Tweens::Clear();
    }

    UIManager* Manager() {
        if (!manager) manager = BuildUIManager();
        return manager;
    }
    void Frames(int n, float dt = 1.0f / 60) { rt.RunFrames(n, dt); }
    bool Logged(engine::LogType t, const std::string& text) const {
        return std::any_of(logs.begin(), logs.end(), [&](const struct Logged& l) { return l.type == t && l.text == text; });
    }
    int CountLogged(const std::string& text) const {
        return static_cast<int>(std::count_if(logs.begin(), logs.end(), [&](const struct Logged& l) { return l.text == text; }));
    }
    int CountSounds(const std::string& key) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), key));
    }
    int CountNamed(const std::string& name) {
        int n = 0;
        rt.ForEachObject([&](engine::GameObject* g) { n += g->name == name; }, true);
        return n;
    }

    struct GiftCheck {
        int jump, gift;
        bool hasCallback;
    };

    engine::Runtime rt;
    UIManager* manager = nullptr;
    std::vector<std::string> sounds;
    std::vector<GiftCheck> giftChecks;
    std::vector<std::pair<std::string, nlohmann::json>> reports;
    std::vector<struct Logged> logs;
    std::string guideStep = "200";
    int sink = 0;
};

}  // namespace Tolmek_HotFix::testing
