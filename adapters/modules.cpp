#include "adapters/modules.h"

#include <memory>

#include "adapters/topon/ad_topon_helper.h"
#include "adapters/wechatapp/wechat_app_helper.h"
#include "adapters/wechatapp/wechat_app_store.h"
#include "engine/core/load_methods.h"

namespace NorraModules {

namespace {
// The store lives as long as the process: the purchasing service keeps calling it.
std::unique_ptr<WeChatAppStore>& Store() {
    static std::unique_ptr<WeChatAppStore> store;
    return store;
}
}  // namespace

void RegisterWeChatAppModule() {
    WeChatAppHelper::Initialize();
    ISignInService::Register(std::make_shared<WeChatSignInService>());
    IVerifyService::Register(std::make_shared<WeChatVerifyService>());
    Store() = std::make_unique<WeChatAppStore>();
    Store()->Register();
    auto helper = std::make_shared<WeChatAppPurchasingHelper>(Store().get());
    helper->Register(helper);
}

void RegisterTopOnModule() { IAdHelper::Register(std::make_unique<AdTopOnHelper>()); }

WeChatAppStore* RegisteredWeChatAppStore() { return Store().get(); }

namespace {
// The program runs these at its start (the consent and store modules register themselves the same way).
[[maybe_unused]] const bool kRegistered =
    engine::LoadMethods::Register(engine::LoadMethods::When::BeforeSceneLoad, "WeChatApp", &RegisterWeChatAppModule) &&
    engine::LoadMethods::Register(engine::LoadMethods::When::AfterSceneLoad, "TopOn", &RegisterTopOnModule);
}  // namespace

}  // namespace NorraModules
