/*
 * Builds a small panel with buttons for signing in, watching a rewarded video and buying diamonds,
 * each going through its framework manager. BuildPlatformPanel stores the payment server's
 * address, registers the adapter modules and sets up ads and purchases before it creates the
 * buttons. The managers' callbacks report through Say, which writes to the log and to the one
 * status label. The label and the diamond count are file-wide state, so the callbacks need no
 * captures and stay valid after the function returns.
 */
#include "apps/screensdemo/platform_panel.h"

#include <memory>

#include "adapters/adapter_settings.h"
#include "adapters/modules.h"
#include "adapters/wechatapp/wechat_app_helper.h"
#include "engine/core/log.h"
#include "engine/platform/ad_network.h"
#include "engine/ui/builder.h"
#include "engine/ui/ui.h"
#include "framework/ads/ad_manager.h"
#include "framework/auth/auth_manager.h"
#include "framework/purchasing/iap_manager.h"

namespace screensdemo {

using namespace NorraModules;

namespace {

engine::Ref<engine::Text> status;
// Kept in memory only: it starts at 0 in each process and is raised by both purchases and restored
// purchases.
int diamonds = 0;

void Say(const std::string& text) {
    engine::Debug::Log("platform panel: " + text);
    // The label does not exist until BuildPlatformPanel has made it; text said earlier, for
    // instance by a purchase restored during set-up, reaches the log only.
    if (auto* t = status.get()) t->SetText(text);
}

// Shows at most the first 12 bytes of the id; substr accepts a shorter one and returns it whole.
std::string Who() {
    return WeChatAppHelper::OpenId.empty() ? std::string("未登录") : "已登录 " + WeChatAppHelper::OpenId.substr(0, 12);
}

void SetUpPurchases() {
    auto* iap = IAPManager::Inst();
    iap->SetProduct("diamond60", ProductType::Consumable);
    iap->SetProduct("diamond300", ProductType::Consumable);
    iap->SetDefaultMetaData([](const std::string& id) -> std::optional<ProductMetadata> {
        if (id == "diamond60") return ProductMetadata{"¥6", "60钻石", "60钻石", "CNY", 6};
        if (id == "diamond300") return ProductMetadata{"¥30", "300钻石", "300钻石", "CNY", 30};
        return std::nullopt;
    });
    // Any id other than "diamond60" counts as 300, which holds while only these two products are
    // set. A third product needs its own amount here and its own metadata above.
    iap->SetRestoreCallBack([](Product* p) {
        diamonds += p->definition.id == "diamond60" ? 60 : 300;
        Say("补发 " + p->definition.id + "，钻石 " + std::to_string(diamonds));
        return true;
    });
    // Comes last, so the products, their metadata and the restore callback are in place when it
    // runs.
    iap->Initialize();
}

}  // namespace

void BuildPlatformPanel(const std::string& paymentServer) {
    AdapterSettings::Current().paymentServer = paymentServer;
    RegisterWeChatAppModule();
    RegisterTopOnModule();
    AdManager::Inst()->Initialize();
    SetUpPurchases();

    auto root = engine::ui::RootCanvas("PlatformPanel", 200);
    auto panel = root.Panel("Panel", engine::Color::FromBytes(235, 242, 250)).Anchor(engine::ui::Bottom).Pos(0, 30)
                     .Size(680, 330);
    status = panel.Label("Txt_Status", Who(), 28).Anchor(engine::ui::Top).Pos(0, -16).Size(640, 80)
                 .Align(engine::TextAnchor::MiddleCenter).Get<engine::Text>();
    panel.Button("Btn_SignIn", "微信登录", 30).Anchor(engine::ui::Bottom).Pos(-220, 130).Size(200, 90).OnClick([] {
        // An empty id means the sign-in failed. On success Who reads OpenId afresh.
        AuthManager::Inst()->Login("WeChat", [](const std::string& id) { Say(id.empty() ? "登录失败" : Who()); }, true);
    });
    panel.Button("Btn_Video", "看激励视频", 30).Anchor(engine::ui::Bottom).Pos(0, 130).Size(200, 90).OnClick([] {
        AdManager::Inst()->ShowReward("Demo", [](bool ok) { Say(ok ? "视频看完，获得奖励" : "视频未看完，没有奖励"); });
    });
    panel.Button("Btn_Buy", "购买60钻石", 30).Anchor(engine::ui::Bottom).Pos(220, 130).Size(200, 90).OnClick([] {
        IAPManager::Inst()->Purchase(
            "diamond60",
            [](Product*) {
                // Two purchases from a fresh start show 60, then 120. The failure callback leaves
                // the count alone and prints the reason as its enum number.
                diamonds += 60;
                Say("购买成功，钻石 " + std::to_string(diamonds));
            },
            [](Product*, PurchaseFailureReason reason, const std::string& message) {
                Say("购买失败(" + std::to_string(static_cast<int>(reason)) + ") " + message);
            });
    });
    panel.Label("Txt_Help", "登录、看视频、购买均由平台替身在窗口内应答", 22).Anchor(engine::ui::Bottom).Pos(0, 24)
        .Size(640, 50).Align(engine::TextAnchor::MiddleCenter);
}

}  // namespace screensdemo
