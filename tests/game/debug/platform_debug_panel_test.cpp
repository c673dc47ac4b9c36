// The developer's platform panel: F9 opens and closes it, its buttons reach the facade and the store.
#include "game/debug/platform_debug_panel.h"

#include <gtest/gtest.h>
#include "support/test_base.h"

#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "framework/purchasing/iap_manager.h"
#include "game/configs/config_manager.h"
#include "game/configs/configs.h"
#include "tests/game/data/save_test_support.h"

namespace Tolmek_HotFix {
namespace {

// Runs the panel against the config tables read from content/Configs and drives it with queued key
// events, as a player would. SetUp must see the tables loaded before Configs::Init, because the
// diamond pack checked later is looked up by its id. Opening the panel is what the test relies on
// to fill the store's default product data.
class PanelTest : public save_test::SaveTest {
protected:
    void SetUp() override {
        save_test::SaveTest::SetUp();
        runtime->CreateScene("Test");
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        ConfigManager::SetTextLoader(ConfigManager::FileTextLoader(std::string(KITCHEN_SOURCE_DIR) + "/content/Configs"));
        bool loaded = false;
        ConfigManager::LoadAllConfigs([&] { loaded = true; });
        ASSERT_TRUE(loaded);
        Configs::Init();
    }
    void TearDown() override {
        engine::Resets::ResetAll();
        save_test::SaveTest::TearDown();
    }
    // Press and release each get a frame of their own, so a second call is a new key press and not
    // a key still held.
    void PressF9() {
        engine::Input::QueueKey(engine::KeyCode::F9, true);
        runtime->Step(0.02f);
        engine::Input::QueueKey(engine::KeyCode::F9, false);
        runtime->Step(0.02f);
    }
};

TEST_F(PanelTest, F9TogglesThePanelAndItSetsUpTheShopsDiamondPacksForTheStore) {
    PlatformDebugPanel::InstallKey();
    runtime->Step(0.02f);
    EXPECT_FALSE(PlatformDebugPanel::IsOpen());
    PressF9();
    EXPECT_TRUE(PlatformDebugPanel::IsOpen());
    auto* iap = NorraModules::IAPManager::Inst();
    auto meta = iap->GetDefaultMetaData("diamond60");
    ASSERT_TRUE(meta.has_value());
    EXPECT_DOUBLE_EQ(meta->localizedPrice, 6);
    EXPECT_EQ(meta->isoCurrencyCode, "CNY");
    // An id without a pack gives an empty optional, not a default price.
    EXPECT_FALSE(iap->GetDefaultMetaData("no-such-pack").has_value());
    PressF9();
    EXPECT_FALSE(PlatformDebugPanel::IsOpen());
}

}  // namespace
}  // namespace Tolmek_HotFix
