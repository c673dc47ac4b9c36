/*
 * Opens a strip of developer buttons on F9 and reports the outcome of each in one status line. A
 * small key watcher is installed after a scene has loaded and calls Toggle, which builds the
 * canvas the first time and afterwards only switches it on or off. Button actions and their late
 * callbacks do not touch the label: they store text through SetStatus, and the panel's Update
 * copies it to the screen. Because that text lives outside the panel, a result that arrives while
 * the strip is closed is kept.
 */
#include "game/debug/platform_debug_panel.h"

#include <iterator>
#include <optional>

#include "engine/core/load_methods.h"
#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/ui/builder.h"
#include "engine/ui/input.h"
#include "framework/native/native_api.h"
#include "framework/purchasing/iap_manager.h"
#include "game/configs/configs.h"
#include "game/extensions/game_random.h"
#include "game/merge/drop_ji_yi.h"
#include "engine/render/camera.h"
#include "game/data/player_data.h"
#include "game/managers/item_manager.h"
#include "game/sdk/sdk_manager.h"
#include "game/sdk/ta_manager.h"
#include "game/shop/pay_manager.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using NorraModules::IAPManager;
using NorraModules::Product;

namespace {

// A function-local static is built on first use, so it is ready for whichever caller comes first,
// even during static initialisation. The reference lets SetStatus and ResetForTests write it in
// place.
std::string& LastResult() {
    static std::string text = "按 F9 关闭";
    return text;
}

// A paid product goes through the shop's one grant rule; the panel shows what it gave.
void Deliver(Product* p) {
    if (!p) return;
    // What was granted is measured, not read from the product: 100 diamonds before and 160 after
    // shows 60. Goods of another kind would show 0.
    int64_t before = ItemManager::instance()->diamondItem()->count.Get();
    PayManager::PaySuccess(p);
    int64_t got = ItemManager::instance()->diamondItem()->count.Get() - before;
    PlatformDebugPanel::SetStatus("购买成功，钻石 " + std::to_string(got));
}

// A piece of the lowest level, at most three lying, as the memory skill drops them.
void DropMemory() {
    std::vector<const Configs::MergeItem*> pieces;
    // The pointers refer to rows inside the config table, so they are used at once and not kept.
    for (const auto& [key, row] : Configs::instance().Merge())
        if (row.level == 1) pieces.push_back(&row);
    engine::Camera* camera = engine::Camera::main();
    // The random index below needs at least one piece, and the position needs a camera, so either
    // one missing ends here with a message.
    if (pieces.empty() || !camera) return PlatformDebugPanel::SetStatus("没有可掉落的记忆");
    engine::Vector3 at = camera->transform()->position();
    // Only the camera's x and y matter; the piece is dropped on the z = 0 plane, not at the
    // camera's own depth.
    at.z = 0;
    DropJiYi::Create(pieces[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(pieces.size())))], at, 3);
    PlatformDebugPanel::SetStatus("记忆掉落 " + std::to_string(DropJiYi::Count()) + "/3");
}

void WatchVideo(eVideoType type, bool skipCooldown) {
    // The outcome comes through a callback, perhaps much later, so it goes to the static SetStatus
    // and captures no panel.
    SDKManager::instance()->WatchVideo(
        type, [](bool ok) { PlatformDebugPanel::SetStatus(ok ? "视频看完，获得奖励" : "视频未看完，没有奖励"); },
        skipCooldown);
}

void Buy(const std::string& goodsId) {
    // Getting the shop instance comes before the readiness test, so a purchase also works as the
    // first use of the shop. If the store is still not ready, the press only says so and nothing
    // is queued.
    PlatformDebugPanel::SetUpProducts();
    if (!IAPManager::Inst()->IsReady()) {
        PlatformDebugPanel::SetStatus("商店还没有准备好");
        return;
    }
    IAPManager::Inst()->Purchase(
        goodsId, [](Product* p) { Deliver(p); },
        [](Product*, NorraModules::PurchaseFailureReason r, const std::string& message) {
            // The failure reason is shown as its enum number, followed by the store's message.
            PlatformDebugPanel::SetStatus("购买失败(" + std::to_string(static_cast<int>(r)) + ") " + message);
        });
}

void Build() {
    ui::W canvas = ui::RootCanvas(PlatformDebugPanel::kRootName, PlatformDebugPanel::kSortingOrder);
    // The canvas outlives scene changes, so Toggle can find it again by name and need not build a
    // second one.
    canvas.go()->DontDestroyOnLoad();
    auto* panel = canvas.Add<PlatformDebugPanel>();
    // A strip at the bottom: the game and its toasts stay in view above it.
    ui::W box = canvas.Panel("Box", engine::Color::FromBytes(250, 246, 236)).Anchor(ui::Bottom).Pos(0, 10).Size(680, 460);
    box.RaycastTarget(true);
    box.Label("Txt_Title", "平台调试", 34).Anchor(ui::Top).Pos(0, -14).Size(300, 50)
        .Align(engine::TextAnchor::MiddleCenter).Color(engine::Color::FromBytes(40, 40, 40));
    // The label starts with the stored result, so an action that finished before the panel was
    // built is still shown.
    panel->Txt_Status = box.Label("Txt_Status", LastResult(), 24).Anchor(ui::Top).Pos(0, -70).Size(640, 70)
                            .Align(engine::TextAnchor::MiddleCenter).Color(engine::Color::FromBytes(90, 60, 30))
                            .Get<engine::Text>();
    struct Entry {
        const char* name;
        const char* label;
        std::function<void()> press;
    };
    const Entry entries[] = {
        {"Btn_VideoStrength", "视频：体力(有冷却)", [] { WatchVideo(eVideoType::AddStrength, false); }},
        {"Btn_VideoOffline", "视频：离线(无冷却)", [] { WatchVideo(eVideoType::Offline, true); }},
        {"Btn_Buy60", "购买 60 钻石", [] { Buy("diamond60"); }},
        {"Btn_Login", "微信登录", [] {
             SDKManager::Login([](const std::optional<std::string>& id) {
                 PlatformDebugPanel::SetStatus(id ? "已登录" : "未登录");
             });
         }},
        {"Btn_Update", "检查更新", [] { NorraModules::NativeAPI::Inst()->UpdateApp(); }},
        {"Btn_Close", "关闭", [] { PlatformDebugPanel::Toggle(); }},
    };
    // Beside the title: a memory drop where the camera looks, as the memory skill drops one.
    box.Button("Btn_DropMemory", "记忆掉落", 22).Anchor(ui::Top).Pos(-250, -14).Size(150, 50).OnClick([] { DropMemory(); });
    // Two columns of three rows.
    for (size_t i = 0; i < std::size(entries); ++i) {
        // The action is copied because entries is a local array that is gone when Build returns,
        // while the button keeps its handler.
        auto press = entries[i].press;
        // Even indexes go left and odd ones right, and i / 2 is the row. Entry 3 gives x = 170 and
        // y = -160 - 100 = -260, the second row on the right.
        float x = i % 2 == 0 ? -170.0f : 170.0f;
        float y = -160.0f - 100.0f * static_cast<float>(i / 2);
        box.Button(entries[i].name, entries[i].label, 28).Anchor(ui::Top).Pos(x, y).Size(320, 86).OnClick([press] { press(); });
    }
}

// Opens the panel on F9, whatever screen is up.
class PlatformDebugKey : public engine::Component {
public:
    void Update() override {
        if (engine::Input::GetKeyDown(engine::KeyCode::F9)) PlatformDebugPanel::Toggle();
    }
};

}  // namespace

void PlatformDebugPanel::Update() {
    std::optional<std::string> left;
    // This is a copy, so the cooldown line is added afresh each frame and does not pile up in the
    // stored result.
    std::string text = LastResult();
    if (SDKManager::HasInstance() && SDKManager::instance()->IsVideoCooldown(eVideoType::AddStrength, left))
        text += "\n体力视频冷却 " + *left;
    // The label may be gone or not yet set, and its text is written only when it differs, not on
    // every frame.
    if (auto* t = Txt_Status.get(); t && t->text() != text) t->SetText(text);
}

// A panel that was never built counts as closed.
bool PlatformDebugPanel::IsOpen() {
    engine::GameObject* go = engine::GameObject::Find(kRootName);
    return go && go->activeSelf();
}

void PlatformDebugPanel::Toggle() {
    engine::GameObject* go = engine::GameObject::Find(kRootName);
    if (!go) {
        // Products are set up before the buttons exist, so the store can start getting ready
        // before the first purchase.
        SetUpProducts();
        Build();
        engine::Debug::Log("platform panel: open");
        return;
    }
    go->SetActive(!go->activeSelf());
    engine::Debug::Log(std::string("platform panel: ") + (go->activeSelf() ? "open" : "closed"));
}

// Stores and logs only; the visible line follows at the panel's next Update. It can therefore be
// called with no panel built.
void PlatformDebugPanel::SetStatus(const std::string& text) {
    LastResult() = text;
    engine::Debug::Log("platform panel: " + text);
}

// Asking for the instance is the whole step; the returned value is not needed.
void PlatformDebugPanel::SetUpProducts() { PayManager::Instance(); }

void PlatformDebugPanel::InstallKey() {
    // With two watchers one key press would toggle twice and leave the panel as it was, so an
    // existing one is kept.
    if (engine::GameObject::Find("PlatformDebugKey")) return;
    engine::GameObject* go = engine::GameObject::Create("PlatformDebugKey");
    go->AddComponent<PlatformDebugKey>();
    go->DontDestroyOnLoad();
}

void PlatformDebugPanel::ResetForTests() { LastResult() = "按 F9 关闭"; }

namespace {
// These constants exist for their initialisers, which register the reset and the key installer at
// program start. Nothing reads them, hence maybe_unused.
[[maybe_unused]] const bool kResetJoined =
    engine::Resets::Join(engine::Resets::Floor::Game, &PlatformDebugPanel::ResetForTests);
[[maybe_unused]] const bool kRegistered = engine::LoadMethods::Register(
    engine::LoadMethods::When::AfterSceneLoad, "platform panel key", &PlatformDebugPanel::InstallKey);
}  // namespace

}  // namespace Tolmek_HotFix
