#include "game/ui/main/main_ui.h"

#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/ui/builder.h"
#include "game/audio/audio_manager.h"
#include "game/data/player_data.h"
#include "game/entry/loading_manager.h"
#include "game/events/event_manager.h"
#include "game/managers/game_date_manager.h"
#include "game/managers/item_manager.h"
#include "game/tools/utils.h"
#include "game/ui/button_ext.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using engine::Color;

namespace {
const Color kBar = Color::FromBytes(120, 72, 40, 230);
const Color kChip = Color::FromBytes(255, 246, 226);
const Color kInk = Color::FromBytes(73, 53, 51);
}  // namespace

void MainUI::OnCreate() {
    UIBase::OnCreate();
    Instance = this;
}

void MainUI::OnTeardown() {
    if (Instance == this) Instance = nullptr;
    UIBase::OnTeardown();
}

// The listeners leave with the screen: a destroyed screen must not be called.
void MainUI::AddListners() {
    if (auto* b = Btn_Setting.get()) b->AddClickListner([] { UIManager::Show(eUIType::SettingUI); });
    if (auto* b = Btn_Store.get()) b->AddClickListner([] { UIManager::Show(eUIType::StoreUI); });
    events.Listen(this, &MainUI::OnStoreLight);
    events.Listen(this, &MainUI::OnActivity);
    events.Listen(this, &MainUI::OnDayNight);
    events.Listen(this, &MainUI::OnGold);
    events.Listen(this, &MainUI::OnDiamond);
}

void MainUI::RemoveListners() { events.Clear(); }

void MainUI::Show() {
    UIBase::Show();
    RefreshTopBar();
    LoadingManager::UnloadLoadingUI();
}

void MainUI::PlayBGM() {
    AudioManager::PlayBgm(GameDateManager::instance()->IsDayTime ? AudioNames::bgm_day : AudioNames::bgm_night);
}

void MainUI::RefreshAddDesktopButton() {
    if (!Instance) return;  // the daily reset can run before the main screen exists
}

void MainUI::RefreshGameClubButton() {
    if (!Instance) return;
}

void MainUI::RefreshTopBar() {
    if (Txt_Level) Txt_Level->SetText("店铺等级 " + std::to_string(PlayerData::data().sceneLevel()));
    if (Txt_Gold)
        if (GameItemBase* gold = ItemManager::instance()->goldItem())
            Txt_Gold->SetText(Utils::ConvertToThousand(static_cast<float>(static_cast<int64_t>(gold->count))));
    if (Txt_Diamond)
        if (GameItemBase* diamond = ItemManager::instance()->diamondItem())
            Txt_Diamond->SetText(Utils::ConvertToThousand(static_cast<float>(static_cast<int64_t>(diamond->count))));
}

void MainUI::OnStoreLight(EventRefreshStoreLight&) { RefreshTopBar(); }
void MainUI::OnActivity(EventActivityUpdate&) {}
void MainUI::OnDayNight(EventDayNightChanged&) { PlayBGM(); }
void MainUI::OnGold(EventRefreshGold&) { RefreshTopBar(); }
void MainUI::OnDiamond(EventRefreshDiamond&) { RefreshTopBar(); }

void MainUI::RegisterTemplate() {
    engine::Templates::Register(kName, [](engine::Transform* parent) {
        ui::W root = parent ? ui::Wrap(parent->gameObject()).Node(kName) : ui::RootCanvas(kName, 10);
        root.Stretch().Active(false).RaycastTarget(false);
        // Canvas units of the game's 1080 x 1920 screens.
        ui::W bar = root.Panel("TopBar", kBar).Anchor(ui::StretchTop).Size(0, 180);
        ui::W level = bar.Label("Txt_Level", "", 44).Anchor(ui::Left).Pos(40, 0).Size(360, 90).Color(kChip)
                          .Align(engine::TextAnchor::MiddleLeft);
        auto chip = [&bar](const char* name, const char* label, float x) {
            ui::W c = bar.Panel(name, kChip).Anchor(ui::Right).Pos(x, 0).Size(270, 84);
            c.Label("Icon", label, 32).Anchor(ui::Left).Pos(14, 0).Size(80, 84).Color(kInk)
                .Align(engine::TextAnchor::MiddleLeft);
            return c;
        };
        ui::W gold = chip("Gold", "金币", -340).Label("Txt_Gold", "0", 38).Anchor(ui::Right).Pos(-16, 0).Size(160, 84)
                         .Color(kInk).Align(engine::TextAnchor::MiddleRight);
        ui::W diamond = chip("Diamond", "钻石", -40).Label("Txt_Diamond", "0", 38).Anchor(ui::Right).Pos(-16, 0)
                            .Size(160, 84).Color(kInk).Align(engine::TextAnchor::MiddleRight);
        ui::W setting = AddButton(root, "Btn_Setting", "设置", 36).Anchor(ui::TopLeft).Pos(40, -210).Size(150, 90);
        // The store level chip opens the store screen.
        ui::W store = bar.Node("Btn_Store").Anchor(ui::Left).Pos(40, 0).Size(360, 90);
        store.Add<engine::Image>()->color = engine::Color{1, 1, 1, 0};
        ButtonExt* storeButton = store.Add<ButtonExt>();
        storeButton->targetGraphic = store.Get<engine::Image>();
        auto* screen = root.Add<MainUI>();
        screen->Btn_Setting = setting.Get<ButtonExt>();
        screen->Btn_Store = storeButton;
        screen->Txt_Level = level.Get<engine::Text>();
        screen->Txt_Gold = gold.Get<engine::Text>();
        screen->Txt_Diamond = diamond.Get<engine::Text>();
        root.Active(true);
        return root.go();
    });
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, [] { MainUI::Instance = nullptr; });
}  // namespace

}  // namespace Tolmek_HotFix
