/*
 * Opens the main screen with a reward panel over it and lets one button run the whole grant.
 * PrepareRewardsPage has to succeed before ShowRewardsPage, because it loads the tables, fills the
 * shared PlayerData and registers what the screens are built from. A tap on the button hands
 * id:count pairs to ItemManager, along with a callback that dispatches the flying gold and then
 * the refresh event.
 */
#include "apps/screensdemo/rewards_page.h"

#include "apps/screensdemo/services_page.h"

#include <string>

#include "engine/render/screen.h"
#include "game/configs/configs.h"
#include "game/data/game_item_base.h"
#include "game/data/player_data.h"
#include "game/events/event_manager.h"
#include "game/managers/item_manager.h"
#include "game/ui/dialogs/dialogs.h"
#include "game/ui/main/bulletin_ui.h"
#include "game/ui/main/main_ui.h"
#include "game/ui/reward/reward_ui.h"
#include "game/ui/rows/row_templates.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_type.h"

namespace screensdemo {

namespace {

using namespace Tolmek_HotFix;
using engine::Color;
using engine::TextAnchor;
using engine::ui::W;
namespace ui = engine::ui;

class RewardsDemoUI : public UIBase {
public:
    engine::Ref<ButtonExt> grant;

protected:
    void AddListners() override {
        UIBase::AddListners();
        // The builder in RegisterRewardsDemoUI fills this reference; without a button the listener
        // is skipped.
        if (auto* b = grant.get())
            b->AddClickListner([] {
                // As a sign-in gift grants: the reward screen, then the gold flies when it closes.
                ItemManager::instance()->GetRewards(eOtherSource::None,
                                                    std::vector<std::string>{"1001:500", "1002:20", "3001:5"}, true, [] {
                    engine::Vector3 centre{static_cast<float>(engine::Screen::width / 2),
                                           static_cast<float>(engine::Screen::height / 2), 0};
                    EventManager::Dispatch(EventFlyingMoney(centre, 10));
                    EventManager::EventRefreshGold();
                });
            });
    }
};

void RegisterRewardsDemoUI() {
    RegisterScreen<RewardsDemoUI>(
        "RewardsDemoUI",
        [](W& root, RewardsDemoUI& page) {
            // With the root out of raycasts, taps beside the panel can reach the main screen shown
            // before it.
            root.RaycastTarget(false);
            W panel = root.Panel("Panel", Color::FromBytes(255, 246, 228, 235)).Size(520, 200).Pos(0, 120);
            AddText(panel, "Txt_Title", "签到礼物", 40).Anchor(ui::Top).Pos(0, -20).Size(480, 60)
                .Align(TextAnchor::MiddleCenter).Color(Color::FromBytes(73, 53, 51));
            page.grant = AddButton(panel, "Btn_Grant", "领取奖励", 36).Anchor(ui::Bottom).Pos(0, 20).Size(280, 90)
                             .Get<ButtonExt>();
        },
        ScreenLook{false, false});
}

}  // namespace

bool PrepareRewardsPage(const char* contentDir) {
    // Failing here leaves the player data and the templates untouched.
    if (!LoadSampleTables(contentDir)) return false;
    // A player at store level 3 with some holdings.
    PlayerData::data().sensitiveData->sceneLevel = 3;
    PlayerData::data().sensitiveData->employeeGuideStep = "407";
    // The first entry spells out std::pair and so fixes the type of the braced ones after it. The
    // items are appended, so a second call would add all five again.
    for (auto [id, n] : {std::pair{"1001", 12345}, {"1002", 88}, {"3001", 36}, {"18001", 0}, {"7001", 1}})
        PlayerData::data().gameItems.push_back(GameItemBase::CreateNew(id, n));
    RegisterItemRowTemplates();
    MainUI::RegisterTemplate();
    BulletinUI::RegisterTemplate();
    RewardUI::RegisterTemplate();
    RegisterDialogTemplates();
    RegisterRewardsDemoUI();
    return true;
}

void ShowRewardsPage() {
    UIManager::Show(eUIType::MainUI);
    UIManager::Show("RewardsDemoUI");
}

}  // namespace screensdemo
