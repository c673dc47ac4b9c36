#include "game/ui/main/main_ui.h"

#include "engine/core/runtime.h"
#include "engine/ui/builder.h"
#include "game/audio/audio_manager.h"
#include "game/data/player_data.h"
#include "game/entry/loading_manager.h"
#include "game/events/event_manager.h"
#include "game/managers/game_date_manager.h"
#include "game/managers/item_manager.h"
#include "game/tools/utils.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using engine::Color;

namespace {
const Color kBar = Color::FromBytes(120, 72, 40, 230);
const Color kChip = Color::FromBytes(255, 246, 226);
const Color kInk = Color::FromBytes(73, 53, 51);
}  // namespace

void MainUI::OnCreate() {
    MainUIBase::OnCreate();
    Instance = this;
}

void MainUI::OnTeardown() {
    if (Instance == this) Instance = nullptr;
    MainUIBase::OnTeardown();
}

// The listeners leave with the screen: a destroyed screen must not be called.
void MainUI::AddListners() {
    EventManager::AddListener<EventRefreshStoreLight>(
        EventManager::Listener<EventRefreshStoreLight>::Bind(this, &MainUI::OnStoreLight));
    EventManager::AddListener<EventActivityUpdate>(
        EventManager::Listener<EventActivityUpdate>::Bind(this, &MainUI::OnActivity));
    EventManager::AddListener<EventDayNightChanged>(
        EventManager::Listener<EventDayNightChanged>::Bind(this, &MainUI::OnDayNight));
    EventManager::AddListener<EventRefreshGold>(EventManager::Listener<EventRefreshGold>::Bind(this, &MainUI::OnGold));
    EventManager::AddListener<EventRefreshDiamond>(
        EventManager::Listener<EventRefreshDiamond>::Bind(this, &MainUI::OnDiamond));
}

void MainUI::RemoveListners() {
    EventManager::RemoveListener<EventRefreshStoreLight>(
        EventManager::Listener<EventRefreshStoreLight>::Bind(this, &MainUI::OnStoreLight));
    EventManager::RemoveListener<EventActivityUpdate>(
        EventManager::Listener<EventActivityUpdate>::Bind(this, &MainUI::OnActivity));
    EventManager::RemoveListener<EventDayNightChanged>(
        EventManager::Listener<EventDayNightChanged>::Bind(this, &MainUI::OnDayNight));
    EventManager::RemoveListener<EventRefreshGold>(
        EventManager::Listener<EventRefreshGold>::Bind(this, &MainUI::OnGold));
    EventManager::RemoveListener<EventRefreshDiamond>(
        EventManager::Listener<EventRefreshDiamond>::Bind(this, &MainUI::OnDiamond));
}

void MainUI::Show() {
    MainUIBase::Show();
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
        ui::W bar = root.Panel("TopBar", kBar).Anchor(ui::StretchTop).Size(0, 120);
        ui::W level = bar.Label("Txt_Level", "", 30).Anchor(ui::Left).Pos(30, 0).Size(240, 60).Color(kChip)
                          .Align(engine::TextAnchor::MiddleLeft);
        ui::W goldChip = bar.Panel("Gold", kChip).Anchor(ui::Center).Pos(40, 0).Size(180, 56);
        goldChip.Label("Icon", "金币", 22).Anchor(ui::Left).Pos(10, 0).Size(60, 50).Color(kInk);
        ui::W gold = goldChip.Label("Txt_Gold", "0", 26).Anchor(ui::Right).Pos(-10, 0).Size(110, 50).Color(kInk)
                         .Align(engine::TextAnchor::MiddleRight);
        ui::W diamondChip = bar.Panel("Diamond", kChip).Anchor(ui::Right).Pos(-30, 0).Size(180, 56);
        diamondChip.Label("Icon", "钻石", 22).Anchor(ui::Left).Pos(10, 0).Size(60, 50).Color(kInk);
        ui::W diamond = diamondChip.Label("Txt_Diamond", "0", 26).Anchor(ui::Right).Pos(-10, 0).Size(110, 50)
                            .Color(kInk).Align(engine::TextAnchor::MiddleRight);
        auto* screen = root.Add<MainUI>();
        screen->Txt_Level = level.Get<engine::Text>();
        screen->Txt_Gold = gold.Get<engine::Text>();
        screen->Txt_Diamond = diamond.Get<engine::Text>();
        root.Active(true);
        return root.go();
    });
}

}  // namespace Tolmek_HotFix
