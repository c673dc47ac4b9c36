/*
 * Builds one page on which reward rows, a star badge, a red dot and unlock-gated buttons run on
 * the sample tables. PrepareServicesPage loads the tables and registers the templates, and only
 * then can ShowServicesPage open the screen by its name. The registered builder lays out the fixed
 * parts and stores references in the page; OnCreate then fills the rows from item templates, and
 * AddListners connects the two buttons. LoadSampleTables also serves the rewards page.
 */
#include "apps/screensdemo/services_page.h"

#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "game/configs/config_manager.h"
#include "game/configs/configs.h"
#include "game/data/game_item_base.h"
#include "game/data/player_data.h"
#include "game/events/red_dot_manager.h"
#include "game/ui/approach/system_open_adapter.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/rows/reward_item.h"
#include "game/ui/rows/row_templates.h"
#include "game/ui/rows/star_level.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_type.h"
#include "game/ui/widgets/button_select_switch.h"
#include "game/ui/widgets/red_dot_item.h"

namespace screensdemo {

namespace {

using namespace Tolmek_HotFix;
using engine::Color;
using engine::TextAnchor;
using engine::ui::W;
namespace ui = engine::ui;

const Color kPaper = Color::FromBytes(255, 246, 228);
const Color kInk = Color::FromBytes(73, 53, 51);

// Returns a shared item, so that a callback such as the one in ShowGoldPopup can keep it by copy
// until it runs.
std::shared_ptr<GameItemBase> Item(const char* id, int32_t count) {
    return std::shared_ptr<GameItemBase>(GameItemBase::CreateNew(id, count));
}

// The page owns the numbers and the widgets only show them: a handler changes level or
// pendingTasks first and then tells the star badge or the red-dot manager to catch up.
class ServicesDemoUI : public UIBase {
public:
    engine::Ref<engine::RectTransform> rewards, badges, features;
    engine::Ref<StarLevel> stars;
    engine::Ref<ButtonExt> starUp, task;
    int level = 0;
    int pendingTasks = 3;
    // Kept so that OnTeardown can remove the very node that OnCreate added.
    std::shared_ptr<RedDotTreeNode> taskNode;

protected:
    void OnCreate() override {
        UIBase::OnCreate();
        // The reward rows: gold with four ways to get it, diamonds with three, a decoration.
        const std::pair<const char*, int32_t> shown[] = {{"1001", 12345}, {"1002", 88}, {"D10301", 1}};
        // A row whose template cannot be instantiated is left out and the loop goes on with the
        // next item, so the item row templates have to be registered before the screen is created.
        for (const auto& [id, count] : shown)
            if (engine::GameObject* row = engine::Templates::Instantiate("RewardItem", rewards->transform()))
                row->GetComponent<RewardItem>()->SetData(Item(id, count));
        if (engine::GameObject* s = engine::Templates::Instantiate("StarLevel", badges->transform()))
            stars = s->GetComponent<StarLevel>();
        // Shows the starting level with the second argument false; the tap handler passes true for
        // a level that has just changed.
        if (auto* s = stars.get()) s->SetData(level, false);
        engine::Templates::Instantiate("CalendarItem", badges->transform());
        // Pending tasks are counted by the node itself.
        taskNode = std::make_shared<RedDotTreeNode>(
            eRedDotDefine::Task_Item, eRedDotDefine::None,
            [this](RedDotTreeNode& n) { n.redDotCount = pendingTasks; }, eRedDotType::RedDotDataNum);
        // The node's counting callback holds a bare pointer to this page, so the node must not
        // stay in the manager after the page is gone; OnTeardown takes it out.
        RedDotManager::instance()->InitRedDotTree({taskNode});
    }
    void AddListners() override {
        UIBase::AddListners();
        if (auto* b = starUp.get())
            b->AddClickListner([this] {
                // Runs through 0 to 10 and starts again: at 10, (10 + 1) % 11 gives 0.
                level = (level + 1) % 11;
                if (auto* s = stars.get()) s->SetData(level, true);
            });
        if (auto* b = task.get())
            b->AddClickListner([this] {
                // Counts 3, 2, 1, 0 and then back to 3, so the badge can be seen both with and
                // without pending tasks. The new value has to be in place before the update below,
                // since the node's callback reads this field.
                pendingTasks = pendingTasks > 0 ? pendingTasks - 1 : 3;
                RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Task_Item);
            });
    }
    void OnTeardown() override {
        // The node is null if OnCreate never got as far as making it. It is removed before the
        // base teardown, while the page its callback points to is still whole.
        if (taskNode) RedDotManager::instance()->RemoveRedDotTree({taskNode});
        UIBase::OnTeardown();
    }
};

// A feature button gated by its unlock; its locked look is a grey cover.
void FeatureButton(W& parent, const char* name, const char* label, const char* systemId) {
    // The callback captures the parameters by reference, so it has to run before FeatureButton
    // returns. The adapter and the switch get their fields after being added, which is why all the
    // wiring stays inside it.
    engine::GameObject* go = BuildInactive(name, parent.transform(), [&](W& root) {
        root.Size(300, 110);
        root.Add<engine::Image>()->color = Color::FromBytes(250, 200, 90);
        auto* b = root.Add<ButtonExt>();
        AddText(root, "Txt", label, 36).Stretch().Align(TextAnchor::MiddleCenter).Color(kInk);
        auto* sw = root.Add<ButtonSelectSwitch>();
        // An empty node is enough for the unlocked look, because the button's own image and label
        // already show it.
        sw->SelectedGo = root.Node("Unlocked").Stretch().go();
        // The cover takes no raycasts, so a tap on a locked button still lands on the button
        // beneath, which the page's hint about grey buttons relies on.
        W cover = root.Panel("Locked", Color{0.45f, 0.45f, 0.45f, 0.75f}).Stretch().RaycastTarget(false);
        AddText(cover, "Txt", label, 36).Stretch().Align(TextAnchor::MiddleCenter).Color(Color{0.9f, 0.9f, 0.9f, 1});
        // The switch's normal state is the locked one here, and its selected state means unlocked;
        // swapping the two would put the grey cover on open features.
        sw->NormalGo = cover.go();
        b->ButtonSelectSwitch = sw;
        auto* a = root.Add<SystemOpenAdapter>();
        a->systemId = systemId;
        a->button = b;
    });
    (void)go;
}

void RegisterServicesDemoUI() {
    RegisterScreen<ServicesDemoUI>(
        "ServicesDemoUI",
        [](W& root, ServicesDemoUI& page) {
            W panel = root.Panel("Panel", kPaper).Size(1000, 1500).Pos(0, -60);
            AddText(panel, "Txt_Title", "物品与功能", 52).Anchor(ui::Top).Pos(0, -30).Size(900, 80)
                .Align(TextAnchor::MiddleCenter).Color(kInk);
            AddText(panel, "Txt_Rewards", "点击奖励查看物品信息", 32).Anchor(ui::Top).Pos(0, -120).Size(900, 50)
                .Align(TextAnchor::MiddleCenter).Color(kInk);
            page.rewards = panel.Row("Rewards", 40).Anchor(ui::Top).Pos(0, -180).Size(900, 260)
                               .ChildAlign(TextAnchor::MiddleCenter).rect();
            page.badges = panel.Row("Badges", 60).Anchor(ui::Top).Pos(0, -480).Size(900, 170)
                              .ChildAlign(TextAnchor::MiddleCenter).rect();
            page.starUp = AddButton(panel, "Btn_StarUp", "升星", 36).Anchor(ui::Top).Pos(-250, -680).Size(240, 90)
                              .Get<ButtonExt>();
            W task = AddButton(panel, "Btn_Task", "任务", 36).Anchor(ui::Top).Pos(150, -680).Size(240, 90);
            page.task = task.Get<ButtonExt>();
            // Without the template the task button still works, only with no badge.
            if (engine::GameObject* dot = engine::Templates::Instantiate("RedDotItem", task.transform())) {
                W d = ui::Wrap(dot);
                d.Anchor(ui::TopRight).Pos(10, 10);
                // The same key as the node made in OnCreate; this is what ties the badge to the
                // pending task count.
                dot->GetComponent<RedDotItem>()->redKey = eRedDotDefine::Task_Item;
            }
            // Three columns of 300 with two gaps of 30 fill the width of 960 exactly. The five
            // buttons take two rows, 2 * 110 + 30 = 250 high, inside the 260 given.
            W features = panel.Grid("Features", {300, 110}, {30, 30}, 3).Anchor(ui::Top).Pos(0, -830).Size(960, 260);
            features.ChildAlign(TextAnchor::UpperCenter);
            FeatureButton(features, "Btn_Merge", "合成面板", "6");
            FeatureButton(features, "Btn_Scratch", "刮刮乐", "30");
            FeatureButton(features, "Btn_Floor2", "精灵二楼", "38");
            FeatureButton(features, "Btn_Garden", "花园", "42");
            FeatureButton(features, "Btn_Sign", "七日签到", "29");
            page.features = features.rect();
            AddText(panel, "Txt_Hint", "灰色按钮点击后提示开放条件", 30).Anchor(ui::Bottom).Pos(0, 40).Size(900, 50)
                .Align(TextAnchor::MiddleCenter).Color(kInk);
        },
        ScreenLook{true, false});
}

}  // namespace

bool LoadSampleTables(const char* contentDir) {
    bool loaded = false;
    ConfigManager::SetTextLoader(ConfigManager::FileTextLoader(std::string(contentDir) + "/Configs"));
    // The flag is read right after this call and lives on this stack frame, so the load has to
    // call back before LoadAllConfigs returns. The text loader is set first because the load reads
    // through it.
    ConfigManager::LoadAllConfigs([&loaded] { loaded = true; });
    if (!loaded) return false;
    // Reached only with the texts loaded, so Init never runs after a failed load.
    Configs::Init();
    return true;
}

bool PrepareServicesPage(const char* contentDir) {
    if (!LoadSampleTables(contentDir)) return false;
    // A player past the employee guide at store level 1.
    PlayerData::data().sensitiveData->employeeGuideStep = "407";
    // The page's OnCreate instantiates row templates by name, so they are registered along with
    // the page and before it is shown.
    RegisterItemRowTemplates();
    RegisterServicesDemoUI();
    return true;
}

void ShowServicesPage() { UIManager::Show("ServicesDemoUI"); }

void ShowGoldPopup() {
    std::shared_ptr<GameItemBase> gold = Item("1001", 12345);
    // The popup callback holds its own share of the item, which stays alive even if the callback
    // runs after this function has returned. A null popup is ignored.
    UIManager::Show<PopUpUI>(eUIType::PopUpUI, [gold](PopUpUI* ui) {
        if (ui) ui->SetData(gold);
    });
}

}  // namespace screensdemo
