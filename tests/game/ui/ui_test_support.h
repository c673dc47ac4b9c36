#pragma once
// A runtime with the screen manager's template built, an empty save past the beginner guide, sounds,
// reports and gift-pack checks recorded, and log lines kept.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/analytics/analytics.h"
#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/services/preferences.h"
#include "framework/native/native_api.h"
#include "engine/tween/tweens.h"
#include "game/core/core.h"
#include "game/audio/audio_manager.h"
#include "game/data/player_data.h"
#include "game/ui/message/message_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_base.h"
#include "game/ui/ui_manager.h"
#include "shell/shell_settings.h"
#include "shell/shell_test_support.h"

namespace Tolmek_HotFix::testing {

struct Logged {
    engine::LogType type;
    std::string text;
};

class UITest : public kitchen_test::Test {
protected:
    void SetUp() override {
        dir = shell_test::MakeTempDir();
        ASSERT_FALSE(dir.empty());
        engine::PlayerPrefs::Open(dir);
        Tolmek_Main::ShellSettings::Current().textCipherKey = "Kitchen#Key-2024";
        engine::Analytics::Init("ui-test", "");
        NorraModules::BaseNativeAPI::androidCall = [this](const std::string& method, const std::vector<std::string>&) {
            nativeCalls.push_back(method);
        };
        UIBase::refreshShopGiftPack = [this](int jump, int gift, std::function<void(bool)> cb) {
            giftChecks.push_back({jump, gift, static_cast<bool>(cb)});
        };
        PlayerData::instance()._data = std::make_unique<CloudPlayerData>();
        SetGuideStep("200");
        sink = engine::Debug::AddSink([this](engine::LogType t, std::string_view m) { logs.push_back({t, std::string(m)}); });
        rt.CreateScene("Test");
        engine::GameObject::Create("Core")->AddComponent<Core>();
        RegisterUIManagerTemplate();
    }
    void TearDown() override {
        engine::Debug::RemoveSink(sink);
        engine::Tweens::Clear();
        engine::PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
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
    // Sounds asked of the audio manager since the set-up or the last ForgetSounds.
    int CountSounds(const std::string& key) const {
        auto before = soundsBefore.find(key);
        return AudioManager::playCount(key) - (before == soundsBefore.end() ? 0 : before->second);
    }
    void ForgetSounds() {
        for (const char* key : {"audio_common_click", "audio_common_pop_open", "audio_common_tips_skill"})
            soundsBefore[key] = AudioManager::playCount(key);
    }
    // The analytics events reported since the set-up, with their properties.
    static std::vector<std::pair<std::string, nlohmann::json>> Reports() {
        std::vector<std::pair<std::string, nlohmann::json>> out;
        for (const auto& e : engine::Analytics::Events()) out.push_back({e.name, e.properties});
        return out;
    }
    static void SetGuideStep(const std::string& step) { PlayerData::data().sensitiveData->guideStep = step; }
    int CountNamed(const std::string& name) {
        int n = 0;
        rt.ForEachObject([&](engine::GameObject* g) { n += g->name == name; }, true);
        return n;
    }

    // The texts of the corner tips shown so far.
    static std::vector<std::string> CornerTips() {
        std::vector<std::string> out;
        if (MessageUI* m = MessageUI::Instance.get())
            for (int i = 0; i < m->leftTopTips->transform()->childCount(); ++i) {
                engine::GameObject* g = m->leftTopTips->transform()->GetChild(i)->gameObject();
                if (auto* tip = g->GetComponent<LeftTopMessageItem>(); tip && g->activeSelf()) out.push_back(tip->content->text());
            }
        return out;
    }
    // The toasts shown so far, oldest first.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (auto& [g, text] : ShownToasts()) out.push_back(text);
        return out;
    }
    // The toasts that appeared since the last call, oldest first.
    std::vector<std::string> TakeToasts() {
        Frames(1);  // toasts load in the next frame
        std::vector<std::string> out;
        for (auto& [g, text] : ShownToasts())
            if (seenToasts_.insert(g).second) out.push_back(text);
        return out;
    }
    // Lets the shown toasts run out, so that the next ones are told apart.
    void SettleToasts() {
        Frames(120);
        seenToasts_.clear();
    }
    // Opens the screen T of `name` and lets its load finish; null when it did not open.
    template <typename T>
    T* Open(const char* name) {
        T* screen = nullptr;
        UIManager::Show<T>(name, [&](T* ui) { screen = ui; });
        Frames(3);
        return screen;
    }

    struct GiftCheck {
        int jump, gift;
        bool hasCallback;
    };

    engine::Runtime rt;
    UIManager* manager = nullptr;
    std::string dir;
    std::vector<std::string> nativeCalls;  // calls of the native bridge, by method
    std::map<std::string, int> soundsBefore;
    std::vector<GiftCheck> giftChecks;
    std::vector<struct Logged> logs;
    int sink = 0;

private:
    // The shown toasts' objects and texts, oldest first.
    static std::vector<std::pair<engine::GameObject*, std::string>> ShownToasts() {
        std::vector<std::pair<engine::GameObject*, std::string>> out;
        if (MessageUI* m = MessageUI::Instance.get())
            for (int i = m->root->transform()->childCount() - 1; i >= 0; --i) {
                engine::GameObject* g = m->root->transform()->GetChild(i)->gameObject();
                if (auto* item = g->GetComponent<MessageItem>(); item && g->activeSelf()) out.push_back({g, item->content->text()});
            }
        return out;
    }
    std::set<engine::GameObject*> seenToasts_;
};

}  // namespace Tolmek_HotFix::testing
