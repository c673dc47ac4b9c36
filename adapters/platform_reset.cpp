/*
 * Clears the platform services, the framework managers and the adapters in one fixed sequence, and
 * enrols that sequence with engine::Resets while the program's static objects are being
 * initialised.
 */
#include "adapters/platform_reset.h"

#include "adapters/adapter_settings.h"
#include "adapters/wechatapp/wechat_app_helper.h"
#include "engine/platform/ad_network.h"
#include "engine/platform/device.h"
#include "engine/platform/purchasing.h"
#include "engine/platform/wechat_app.h"
#include "engine/core/resets.h"
#include "framework/ads/ad_manager.h"
#include "framework/auth/auth_manager.h"
#include "framework/native/native_api.h"
#include "framework/native/native_event.h"
#include "framework/purchasing/iap_manager.h"

namespace NorraModules {

void ResetPlatformForTests() {
    engine::platform::AdNetwork::ResetForTests();  // first: its thread may still post
    AdManager::ResetForTests();
    IAPManager::ResetForTests();
    IAPManager::isoCurrencyCache.clear();
    IAPExpand::ResetForTests();
    engine::purchasing::PurchasingService::ResetForTests();
    AuthManager::ResetForTests();
    // Destroys the helper's WeChatApp object before the reset of WeChatApp itself further down.
    WeChatAppHelper::ResetForTests();
    NativeEvent::ResetForTests();
    NativeAPI::ResetForTests();
    BaseNativeAPI::ResetForTests();
    // Comes after the adapters that read the settings; the next Current() builds them afresh from
    // the file.
    AdapterSettings::ResetForTests();
    engine::platform::WeChatApp::ResetForTests();
    engine::Gyroscope::ResetForTests();
    engine::NativeHelper::ResetForTests();
}

// The platform stand-ins reset in their own order (the ad network's thread first), above the framework.
namespace {
// The constant exists for its initialiser, which performs the Join; its value is not read here.
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Shell, &ResetPlatformForTests);
}  // namespace

}  // namespace NorraModules
