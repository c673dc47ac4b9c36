/*
 * Each page waits for its game object to be created, looks for the debug console beside it and
 * hands that console to its own Build, which adds a titled group of labels, buttons and toggles.
 * The controls hold small lambdas that go to the framework singletons when they run, so a page
 * keeps little state of its own. The native page is the exception: it owns listener callbacks that
 * its toggles add and remove and its teardown takes away. The purchase page depends on order,
 * since products, callbacks and placeholder data are given to the store before it is initialised.
 */
#include "game/debug/panels/test_pages.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/device.h"
#include "framework/ads/ad_manager.h"
#include "framework/auth/auth_manager.h"
#include "framework/native/native_api.h"
#include "framework/purchasing/iap_manager.h"
#include "framework/native/native_event.h"
#include "framework/tools/delay_async.h"
#include "framework/tools/delay_game.h"
#include "game/debug/panels/debug_ui_base.h"
#include "game/shop/pay_manager.h"

namespace NorraModules {

using Tolmek_HotFix::DebugUIBase;

namespace {
std::string Bool(bool b) { return b ? "True" : "False"; }
}  // namespace

// The console is looked up on the same game object. Without one the page stays empty and Build is
// not called.
void TestPage::OnCreate() {
    MainMonoBase::OnCreate();
    if (auto* debug = gameObject()->GetComponent<DebugUIBase>()) Build(*debug);
}

void TestAd::Build(DebugUIBase& debug) {
    // The singleton is fetched inside the lambda, so each control asks for the manager when it
    // runs instead of holding a pointer taken while the page was built.
    auto ads = [] { return AdManager::Inst(); };
    // The helper may be null, and then the first label shows its prefix alone. Both show buttons
    // pass callbacks that ignore the result, so a press grants nothing here.
    debug.CreateGroup("广告相关")
        .Text([ads] { return "广告助理: " + (ads()->GetAdHelper() ? ads()->GetAdHelper()->GetName() : std::string()); })
        .Text([ads] { return "是否初始化: " + Bool(ads()->IsInitialized()); })
        .Button("初始化", [ads] { ads()->Initialize(); })
        .Text([ads] { return "插屏准备: " + Bool(ads()->IsReadyInterstitial()); })
        .Button("显示插屏", [ads] { ads()->ShowInterstitial("测试", [](bool) {}); })
        .Button("广告检查器", [ads] { ads()->ShowDebugger(); })
        .Text([ads] { return "激励准备: " + Bool(ads()->IsReadyReward()); })
        .Button("显示激励", [ads] { ads()->ShowReward("测试", [](bool) {}); });
}

void TestAuth::Build(DebugUIBase& debug) {
    auto auth = [] { return AuthManager::Inst(); };
    // The group is kept by reference because one more button per sign-in type is appended after
    // the fixed chain.
    DebugUIBase::Group& g = debug.CreateGroup("登录相关");
    // The user id and type are asked for only while someone is logged in; otherwise both labels
    // fall back to the text NULL.
    g.Text([auth] { return "默认助理: " + auth()->GetDefaultSignIn(); })
        .Button("所有登录类型", [auth] { (void)auth()->GetAllSignInServices(); })
        .Text([auth] { return auth()->IsLogin() ? auth()->GetUserId() : std::string("NULL"); })
        .Text([auth] { return "Type: " + (auth()->IsLogin() ? auth()->GetUserType() : std::string("NULL")); })
        .Button("登录账户", [auth] { auth()->Login([](const std::string&) {}, false); })
        .Button("退出账户", [auth] { auth()->Logout(); });
    // The list is read once, while the page is built, so a service that appears later gets no
    // button. Each lambda copies its type, because the loop variable is gone by the time of a
    // press.
    for (const std::string& type : auth()->GetAllSignInServices())
        g.Button("切换到" + type, [auth, type] { auth()->SetDefaultSignIn(type); });
}

void TestNative::Build(DebugUIBase& debug) {
    // The three callbacks are members, not temporaries, so that a toggle's remove call passes the
    // same object its add call did. They must be set before the toggles below can use them, and
    // they capture this, which is why OnTeardown has to take them off the dispatcher.
    onSpeed_ = Callback<void(float)>([this](float v) { speed = v; });
    onAngle_ = Callback<void(int)>([this](int v) { angle = v; });
    onFocus_ = Callback<void(bool)>([this](bool v) { focus = v; });
    auto native = [] { return NativeAPI::Inst(); };
    char buf[32];
    // The platform label is a finished string, worked out once here, while labels given as lambdas
    // work out their text when called.
    debug.CreateGroup("原生相关")
        .Text([native] { return "助理: " + native()->Name(); })
        .Text("平台: " + native()->Platform())
        .Text([] { return "事件: " + NativeEvent::Inst()->Name(); })
        .Toggle([this, buf]() mutable {
            // The lambda is mutable because it writes into its own captured copy of buf, not the
            // local array, which ends with Build. A speed of 12.34 reads 12.3, and the size
            // argument cuts off a longer text.
            std::snprintf(buf, sizeof buf, "%.1f", speed);
            return std::string("速度: ") + buf;
        }, [this](bool on) {
            // Until the toggle is switched on nothing feeds the member, so the label shows its
            // starting value; after switching off it keeps the last value received.
            if (on) NativeEvent::Inst()->AddSpeedListener(onSpeed_);
            else NativeEvent::Inst()->RemoveSpeedListener(onSpeed_);
        })
        .Toggle([this] { return "角度: " + std::to_string(angle); }, [this](bool on) {
            if (on) NativeEvent::Inst()->AddAngleListener(onAngle_);
            else NativeEvent::Inst()->RemoveAngleListener(onAngle_);
        })
        .Toggle([this] { return "焦点: " + Bool(focus); }, [this](bool on) {
            if (on) NativeEvent::Inst()->AddFocusListener(onFocus_);
            else NativeEvent::Inst()->RemoveFocusListener(onFocus_);
        })
        .Button([this] { return std::string("帧率: ") + (frame ? "60" : "30"); }, [this, native] {
            // The flag is flipped before it is used, so label and request agree. It starts false,
            // so the label reads 30 and the first press asks for 60.
            frame = !frame;
            native()->SetFrameRate(frame ? 60 : 30);
        })
        .Toggle("震动(长/短)", [native](bool on) { native()->Vibrate(on); }, true)
        .Button("调用弹窗", [native] {
            native()->Dialog("测试标题", "测试文本文本文本文本文本文本文本文本文本文本文本文本", [](bool) {}, "确定!", "取消?");
        })
        .Button("发送消息(Toast)", [native] { native()->Message("测试消息消息消息捏"); })
        .Button("版本代码", [] {})
        .Button("跳转更新", [native] { native()->UpdateApp(); })
        .Button("复制剪贴板", [native] { native()->Clipboard("测试复制剪贴板"); })
        .Button("截屏分享", [native] { ShareScreenshot(); })
        .Button("自动旋转", [] { AutoRotate(); })
        .Button("重启", [native] { native()->Restart(); })
        .Button("退出", [native] { native()->Exit(); });
}

// Works in two stages: the capture happens at once and decides the return value, while sharing is
// queued. A returned path therefore means that the picture was taken, not that it has been shared.
std::string TestNative::ShareScreenshot() {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(engine::Application::persistentDataPath) / "share";
    std::error_code ec;
    // The error_code overload reports a failure through ec instead of throwing. A folder that
    // already exists is not an error.
    fs::create_directories(folder, ec);
    // The name is fixed, so every capture goes to the same path, and a queued share sends whatever
    // that path holds when it runs.
    const std::string file = (folder / "screenshot.png").string();
    // ec is tested first, so no capture is tried when the folder could not be made. Both failures
    // log the path and return empty before a share is queued.
    if (ec || !engine::ScreenCapture::Capture(file)) {
        engine::Debug::LogError("截屏失败：" + file);
        return "";
    }
    // On game time: a paused game shares later.
    DelayGame::Do([file] { NativeAPI::Inst()->ShareImage(file); }, 1);
    return file;
}

void TestNative::AutoRotate() {
    engine::Orientation::orientation = engine::ScreenOrientation::AutoRotation;
    engine::Orientation::autorotateToPortrait = true;
    engine::Orientation::autorotateToLandscapeLeft = true;
    engine::Orientation::autorotateToLandscapeRight = true;
    engine::Orientation::autorotateToPortraitUpsideDown = false;
}

// All three listeners are removed whatever the toggles show, because their lambdas point at this
// page and must not be called after it is gone. HasInstance is asked first, so Inst is not called
// during shutdown when no dispatcher exists.
void TestNative::OnTeardown() {
    // Whatever listens still goes with the page.
    if (NativeEvent* e = NativeEvent::HasInstance() ? NativeEvent::Inst() : nullptr) {
        e->RemoveSpeedListener(onSpeed_);
        e->RemoveAngleListener(onAngle_);
        e->RemoveFocusListener(onFocus_);
    }
    TestPage::OnTeardown();
}

bool TestTools::OpenLink(const std::string& text) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. It is case-sensitive: a scheme in capitals, a leading space or an empty text is
    // refused.
    if (text.rfind("https://", 0) != 0 && text.rfind("http://", 0) != 0) {
        engine::Debug::LogWarning("不是网页链接，不打开：" + text);
        return false;
    }
    engine::Debug::Log("打开链接：" + text);
    return true;
}

void TestTools::Build(DebugUIBase& debug) {
    DebugUIBase::Group& g = debug.CreateGroup("工具相关");
    g.Text([] { return std::string("Linux"); })
        .Text(BaseNativeAPI::packageId)
        .Text("Version: " + engine::Application::version)
        .Text([] {
            char buf[48];
            // The size argument limits the text to 47 characters and a terminator, so a very long
            // run time is cut short and does not overrun the buffer.
            std::snprintf(buf, sizeof buf, "UnscaledTime: %.1f", engine::Time::unscaledTime());
            return std::string(buf);
        })
        .Button("DelayAsync", [] { DelayAsync::Do([] {}, 1); })
        .Button("DelayGame", [] { DelayGame::Do([] {}, 1); })
        .Button("统一震动", [] { NativeAPI::Inst()->Vibrate(false); })
        .Button("主动报错", [] { engine::Debug::LogException("主动报错"); })
        .Button("主动崩溃", [] { engine::Debug::LogError("主动崩溃：调试面板不让程序真的崩溃"); })
        .Button("持久数据路径", [] {})
        .Button("临时数据路径", [] {})
        .Button("深层链接", [] {})
        .Input("输入链接", "link");
    // The button needs the text as it stands at the press, so it captures a pointer to the group
    // and reads the input by the key "link", the one given to Input above. The group must outlive
    // the button.
    DebugUIBase::Group* self = &g;
    g.Button("跳转链接", [self] { OpenLink((*self)["link"]); });
}

}  // namespace NorraModules

namespace NorraModules {

std::vector<std::string> TestPay::ProductIds() {
    std::vector<std::string> out;
    // Before the shop has started there is no product list to read (and none is made here).
    if (!Tolmek_HotFix::PayManager::HasInstance()) return out;
    // Ids come out in list order with duplicates kept; only null rows are skipped.
    for (const Tolmek_HotFix::Configs::ShopProductItem* row : Tolmek_HotFix::PayManager::Instance()->productItems)
        if (row) out.push_back(row->goodsID);
    return out;
}

// Has an answer for every id: an unknown one, such as "error" from SetUp, gets the 6 yuan test
// row, so the optional is never empty. The price text and the numeric value are separate arguments
// and must be changed together.
std::optional<ProductMetadata> TestPay::Placeholder(const std::string& id) {
    auto row = [](const char* price, const char* title, const char* desc, double value) {
        return ProductMetadata{price, title, desc, "CNY", value};
    };
    if (id == "test") return row("￥1", "1元测试", "1元测试描述", 1);
    if (id == "diamond_1") return row("￥6", "钻石", "钻石", 6);
    if (id == "diamond_2") return row("￥30", "一小堆钻石", "一小堆钻石", 30);
    if (id == "dailyGift_cash") return row("￥1", "每日钞票礼包", "每日钞票礼包", 1);
    return row("￥6", "测试标题", "测试描述", 6);
}

std::string TestPay::StoreId(const std::string& id) {
    std::string lower = id;
    // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
    // char first. For example, "dailyGift_cash" becomes "com.quillon.kitchen.dailygift_cash". Ids
    // that differ only in case would share one store id.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "com.quillon.kitchen." + lower;
}

void TestPay::SetUp() {
    IAPManager& iap = *IAPManager::Inst();
    // A store that is already running keeps its products and callbacks; nothing below replaces
    // them.
    if (iap.IsReady()) return;
    // Everything from here to Initialize is configuration and has to come before it, so that the
    // store starts with its products, id format and metadata known. The test products are all
    // declared consumable.
    for (const std::string& id : productList) iap.SetProduct(id, ProductType::Consumable);
    iap.SetProduct("error", ProductType::Consumable);
    iap.SetRestoreCallBack([](Product*) { return true; });
    iap.SetSubscribeStateCallBack([](Product*, bool) {});
    iap.SetStoreFormat("GooglePlay", &StoreId);
    iap.SetDefaultMetaData(&Placeholder);
    iap.Initialize();
}

void TestPay::Build(DebugUIBase& debug) {
    auto iap = [] { return IAPManager::Inst(); };
    debug.CreateGroup("内购相关")
        .Text([iap] { return "内购助理: " + iap()->GetPurchasingName(); })
        .Text([iap] {
            // Both returns are wrapped in std::string because the lambda's return type is deduced
            // and has to be the same in each.
            if (!iap()->IsReady()) return std::string("未初始化");
            return std::string(iap()->IsPurchasing() ? "购买中" : "正常运行");
        })
        .Button("初始化(预设/恢复/订阅)", [] { SetUp(); })
        .Button("检查商品信息", [iap] {
            Product* p = nullptr;
            // Looks up every preset product and drops both the result and p, so the press shows
            // nothing on the page itself.
            for (const auto& [id, type] : iap()->presetProducts) (void)iap()->TryGetProduct(id, p);
        })
        .Button("请求恢复购买", [iap] { iap()->RestoreTransactions([](bool) {}); })
        .Button("清除购买记录", [iap] { iap()->ClearTransactionLog(); });
    DebugUIBase::Group& items = debug.CreateGroup("内购道具");
    items.Button("模拟发货失败", [iap] {
        // The success callback logs an exception in place of delivering, which imitates a purchase
        // that is paid for but whose goods are not handed out.
        iap()->Purchase("dailyGift_cash", [](Product*) { engine::Debug::LogException("模拟失败 dailyGift_cash"); },
                        [](Product*, PurchaseFailureReason, const std::string&) {});
    });
    // The buttons are made now: products added to the game's list later get none.
    for (const std::string& id : ProductIds())
        items.Button(id, [iap, id] {
            // A successful purchase is passed to the game's own PayManager, while a failure is
            // ignored by the page. The id is copied into the lambda because the list from
            // ProductIds lasts only for this loop.
            iap()->Purchase(id, [](Product* p) { Tolmek_HotFix::PayManager::SupplementCallBack(p, false); },
                            [](Product*, PurchaseFailureReason, const std::string&) {});
        });
}

}  // namespace NorraModules
