#pragma once
// The sample tables, a screen manager, a new player's save loaded as the start loads it (so whole
// saves reach the device), the real clock started at a fixed server time with the daily reset
// listening, and a rewarded-video service whose videos the test ends.
#include <memory>
#include <string>

#include "engine/core/resets.h"
#include "framework/ads/ad_manager.h"
#include "game/configs/config_manager.h"
#include "game/configs/configs.h"
#include "game/core/core.h"
#include "game/data/player_data.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/sdk/sdk_manager.h"
#include "game/tools/utils.h"
#include "game/ui/reward/reward_ui.h"
#include "game/ui/rows/row_templates.h"
#include "shell/shell_settings.h"
#include "support/scripted_ad_helper.h"
#include "tests/game/ui/ui_test_support.h"

namespace Tolmek_HotFix::testing {

class LiveOpsTest : public UITest {
protected:
    // 2026-07-01 10:00 in the game's zone (UTC+8).
    static int64_t StampOf(int month, int day, int hour, int minute = 0) {
        return static_cast<int64_t>(Utils::ConverDateTimeToTimeStamp(engine::DateTime(2026, month, day, hour, minute, 0)));
    }

    void SetUp() override {
        UITest::SetUp();
        Tolmek_Main::ShellSettings::Current().deviceStoreKey = "Tolmek.LocalStorage";
        ConfigManager::SetTextLoader(ConfigManager::FileTextLoader(std::string(KITCHEN_SOURCE_DIR) + "/content/Configs"));
        bool loaded = false;
        ConfigManager::LoadAllConfigs([&] { loaded = true; });
        ASSERT_TRUE(loaded);
        Configs::Init();
        Manager();
        engine::Debug::SetStderr(false);
        RewardUI::RegisterTemplate();
        RegisterItemRowTemplates();
        PlayerData::grantStrength = [](int64_t) {};
        PlayerData::cachedPlayerData = PlayerData::FromReply(R"({"cloudConfig":{},"_data":{},"error":null})");
        PlayerData::instance().Init();
        SetGuideStep("200");
        SetClock(StampOf(7, 1, 10));
        DaySpanManager::instance();
        SimulationTimer::instance()->Run();
        auto helper = std::make_unique<kitchen_test::ScriptedAdHelper>();
        ads = helper.get();
        NorraModules::IAdHelper::Register(std::move(helper));
        SDKManager::nowMs = [this] { return wallMs; };
        SDKManager::instance()->InitSdk();
        Frames(30);
    }
    void TearDown() override {
        Core::GameLoaded = false;
        engine::Resets::ResetAll();  // the routines stop while the runtime still runs
        UITest::TearDown();
        engine::Debug::SetStderr(true);
    }

    // The server's clock as the time reply sets it; the real clock's next second sees the change.
    void SetClock(int64_t ms) {
        if (SimulationTimer::loginTime == 0) {
            SimulationTimer::loginTime = ms;
            SimulationTimer::startTime = SimulationTimer::EngineNow();
            SimulationTimer::instance()->SyncGameTime();
            return;
        }
        SimulationTimer::instance()->OnTimeReply(R"({"error":null,"data":")" + std::to_string(ms) + "\"}");
        Frames(75);  // over a second of the real clock
    }
    // The next calendar day at 10:00 (one day change however far the clock moves).
    void NextDay(int days = 1) {
        engine::DateTime now = SimulationTimer::RealNow();
        engine::DateTime next = now.Date().AddDays(days).AddHours(10);
        SetClock(static_cast<int64_t>(Utils::ConverDateTimeToTimeStamp(next)));
    }
    // The rewarded video shown now ends, watched to the end or not.
    void EndVideo(bool watched) {
        NorraModules::AdManager::Inst()->GetEventHandler()->OnAdClose(NorraModules::AdType::Reward, watched);
        Frames(2);
    }
    // The stored document of the device, as the next start reads it.
    static std::unique_ptr<CloudPlayerData> Stored() {
        return CloudPlayerData::Parse(PlayerData::GetString("_data").value_or(std::string("{}")));
    }
    static std::unique_ptr<SensitiveData> StoredCounters() {
        return SensitiveData::FromJson(Stored()->sensitiveDataStr.value_or("{}"));
    }
    // The live item list as the save encodes it.
    static std::string LiveItems() {
        PlayerData::data().Serialize();
        return PlayerData::data().PB_GameItems;
    }
    static SensitiveData& Counters() { return *PlayerData::data().sensitiveData; }
    static int64_t Count(const std::string& item) {
        GameItemBase* r = ItemManager::instance()->GetItemData(item, false);
        return r ? r->count.Get() : -1;
    }

    kitchen_test::ScriptedAdHelper* ads = nullptr;
    int64_t wallMs = 1'800'000'000'000;
};

}  // namespace Tolmek_HotFix::testing
