// The main screen's template: the top bar with the store and the counters, the left and right
// columns of feature buttons, the task button and the two bottom bars.
#include "engine/anim/skeleton_data.h"
#include "engine/ui/builder.h"
#include "game/pass/ui/game_pass_cut_down.h"
#include "game/shop/ui/shop_offer_pop_ups.h"
#include "game/ui/button_ext.h"
#include "game/ui/counters/currency_items.h"
#include "game/ui/main/main_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text_ext.h"
#include "game/ui/widgets/red_dot_item.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using engine::Color;

namespace {

// Alpha 230 of 255 lets a little of what lies behind the bar show through.
const Color kBar = Color::FromBytes(120, 72, 40, 230);
const Color kChip = Color::FromBytes(255, 246, 226);
const Color kInk = Color::FromBytes(73, 53, 51);
const Color kSide = Color::FromBytes(255, 222, 150);
const Color kDock = Color::FromBytes(250, 200, 90);

// Builds the smallest skeleton the animation code can work with: one root bone and a one-second
// clip for each name, with nothing drawn. Figure("calendar_pointer", {"idle_sun", "idle_moon"})
// gives a 64 by 64 skeleton with those two clips. The names go into the JSON unescaped, so they
// must hold no quotes or backslashes.
std::shared_ptr<engine::SkeletonData> Figure(const char* name, std::initializer_list<const char*> clips) {
    std::string json = std::string(R"({"name": ")") + name + R"(", "width": 64, "height": 64, "bones": [{"name": "root"}], "animations": [)";
    // The comma goes before each clip except the first, so the array has no trailing comma, which
    // JSON forbids.
    bool first = true;
    for (const char* c : clips) {
        json += std::string(first ? "" : ",") + R"({"name": ")" + c + R"(", "duration": 1.0})";
        first = false;
    }
    // The appended "]}" closes the animations array and the outer object that the opening string
    // left open.
    return engine::SkeletonData::Parse(json + "]}");
}

// The season's days and hours left, along the foot of a pass button.
template <typename Widget>
void PassCutDown(ui::W& button) {
    // Widget chooses which pass the countdown follows and needs a Text_Time field. The button is
    // taken by reference, so the caller must hold it in a variable; the result of SideButton can't
    // be passed in directly.
    ui::W node = button.Node("GamePassCutDown").Anchor(ui::Bottom).Pos(0, 2).Size(170, 30);
    auto* w = node.Add<Widget>();
    // The label starts empty and is left out of hit testing, so a touch on it lands on the button.
    w->Text_Time = AddText(node, "Text_Time", "", 22).Stretch().Align(engine::TextAnchor::MiddleCenter).RaycastTarget(false)
                       .Get<TextExt>();
}

// A special offer's time left, along the foot of its button; the offer's id is the template's.
void SpecialCutDown(ui::W button, const char* offer) {
    // The handle is taken by value, so the temporary that SideButton returns can be passed
    // straight in.
    ui::W node = button.Node("ShopSpecialGiftCutDown").Anchor(ui::Bottom).Pos(0, 2).Size(170, 30);
    auto* w = node.Add<ShopSpecialGiftCutDown>();
    // The id tells two countdowns of the same class apart, where the pass countdowns differ by
    // class instead.
    w->dataId = offer;
    w->Txt_Time = AddText(node, "Txt_Time", "", 22).Stretch().Align(engine::TextAnchor::MiddleCenter).RaycastTarget(false)
                      .Get<TextExt>();
}

// Puts a dot from the shared "RedDotItem" template under a button and gives it the key it answers
// to. When the template gives no object the button simply stays without a dot.
void RedDot(ui::W on, eRedDotDefine key) {
    engine::GameObject* dot = engine::Templates::Instantiate("RedDotItem", on.go()->transform());
    if (!dot) return;
    if (auto* item = dot->GetComponent<RedDotItem>()) item->redKey = key;
    if (auto* rt = dot->GetComponent<engine::RectTransform>()) {
        // Both anchors sit on the parent's top right corner, so the dot keeps 14 units in from the
        // right and 14 down whatever the button's size.
        rt->SetAnchors({1, 1}, {1, 1});
        rt->SetAnchoredPosition({-14, -14});
    }
}

// A feature button of a column: a round-cornered tile with its name.
ui::W SideButton(ui::W& column, const char* name, const char* label, float y, engine::Ref<ButtonExt>& field,
                 Color colour = kSide) {
    // y is measured from the top of the column and runs negative downwards. The tile is 104 high
    // and the callers step by 118, which leaves 14 units between neighbours.
    ui::W b = AddButton(column, name, label, 30).Anchor(ui::Top).Pos(0, y).Size(170, 104);
    b.Color(colour);
    b.Find("Txt").Get<TextExt>()->color = kInk;
    // The screen's own field is filled here, so a button built through this helper needs no lookup
    // by name later. The returned handle is for what goes on top of the tile, such as a dot, a
    // countdown or a hidden start.
    field = b.Get<ButtonExt>();
    return b;
}

ui::W DockButton(ui::W& bar, const char* name, const char* label, float x, engine::Ref<ButtonExt>& field) {
    // x is measured from the left end of the bar. Callers step by 210, the width of 196 plus a gap
    // of 14, so five buttons stand at 20, 230, 440, 650 and 860, and the last one ends at 1056.
    ui::W b = AddButton(bar, name, label, 36).Anchor(ui::Left).Pos(x, 0).Size(196, 160);
    b.Color(kDock);
    b.Find("Txt").Get<TextExt>()->color = kInk;
    field = b.Get<ButtonExt>();
    return b;
}

// A counter chip: icon, number and plus button.
template <typename T>
T* Chip(ui::W& bar, const char* name, const char* iconText, Color iconColour, float x) {
    // x is negative, counted leftwards from the right edge. The counters stand at -20, -230 and
    // -440, a step of 210 that leaves 10 units between chips 200 wide.
    ui::W chip = bar.Panel(name, kChip).Anchor(ui::TopRight).Pos(x, -30).Size(200, 76);
    ui::W icon = chip.Panel("icon", iconColour).Anchor(ui::Left).Pos(6, 0).Size(56, 56).RaycastTarget(false);
    AddText(icon, "Txt", iconText, 28).Stretch().Align(engine::TextAnchor::MiddleCenter);
    ui::W num = AddText(chip, "num", "0", 30).Anchor(ui::Left).Pos(66, 0).Size(92, 70);
    num.Align(engine::TextAnchor::MiddleLeft).Get<TextExt>()->color = kInk;
    ui::W add = AddButton(chip, "Add", "+", 34).Anchor(ui::Right).Pos(-4, 0).Size(38, 52);
    add.Color(Color::FromBytes(120, 200, 90));
    // The counter component is added once its icon, number and plus button exist, and is then
    // wired to them below.
    T* counter = chip.Add<T>();
    // DiamondItem names its fields differently from the other counters and also wants the plus
    // button's object. The test is made at compile time, so each T needs only the fields of its
    // own branch. A new counter type must have Add, num and icon, or get a branch here.
    if constexpr (std::is_same_v<T, DiamondItem>) {
        counter->btn_add = add.Get<ButtonExt>();
        counter->txt_num = num.Get<TextExt>();
        counter->img_icon = icon.Get<engine::RectTransform>();
        counter->Img_Add = add.go();
    } else {
        counter->Add = add.Get<ButtonExt>();
        counter->num = num.Get<TextExt>();
        counter->icon = icon.Get<engine::RectTransform>();
    }
    return counter;
}

}  // namespace

// Hands RegisterScreen a builder that creates the whole object tree and stores the parts the
// screen uses later in the fields of s. Child names count as much as fields, since some parts are
// reached through Find. Whatever must not show before its feature asks for it is switched off as
// it is built.
void MainUI::RegisterTemplate() {
    RegisterScreen<MainUI>(
        kName,
        [](ui::W& root, MainUI& s) {
            // The root spans the screen, so it must not take touches itself; otherwise it would
            // catch those that fall between the buttons.
            root.RaycastTarget(false);
            s.canvasGroup = root.Get<engine::CanvasGroup>();

            // ---- top: the store, the day/night pointer and the counters ----
            ui::W top = root.Node("top").Anchor(ui::StretchTop).Size(0, 240);
            // The bar is the first child of top, so everything added after it is drawn over it.
            top.Panel("Bar", kBar).Stretch().RaycastTarget(false);
            s.top = top.Get<engine::RectTransform>();
            ui::W store = AddButton(top, "Btn_Store", "", 30).Anchor(ui::TopLeft).Pos(20, -20).Size(300, 200);
            store.Color(Color::FromBytes(255, 236, 200));
            store.Image("Img_Icon", "").Anchor(ui::Top).Pos(0, -10).Size(120, 110).RaycastTarget(false);
            ui::W level = AddText(store, "Txt_Level", "", 32).Anchor(ui::Bottom).Pos(0, 10).Size(290, 60);
            level.Align(engine::TextAnchor::MiddleCenter).Get<TextExt>()->color = kInk;
            s.Btn_Store = store.Get<ButtonExt>();
            ui::W light = store.Node("Skeleton_Light").Stretch();
            // The figure has a clip but no picture, so the Glow panel and its text below are what
            // the player sees.
            light.Add<engine::SkeletonGraphic>()->skeletonDataAsset = Figure("store_light", {"idle"});
            // Negative insets push the glow 8 units past the store button on every side.
            ui::W glow = light.Panel("Glow", Color{1, 0.95f, 0.4f, 0.35f}).Stretch(-8, -8, -8, -8).RaycastTarget(false);
            AddText(glow, "Txt", "可升级", 28).Anchor(ui::Top).Pos(0, 26).Size(200, 40).Get<TextExt>()->color = kInk;
            // The light starts off. Its component can still be fetched on the next line, because
            // switching an object off doesn't remove what it carries.
            light.Active(false);
            s.Skeleton_Light = light.Get<engine::SkeletonGraphic>();
            ui::W pointer = top.Node("Skeleton_CalenderPointer").Anchor(ui::TopLeft).Pos(330, -40).Size(110, 130);
            pointer.Panel("Dial", Color::FromBytes(255, 230, 160)).Stretch().RaycastTarget(false);
            AddText(pointer, "Txt_DayNight", "白天", 32).Stretch().Align(engine::TextAnchor::MiddleCenter)
                .Get<TextExt>()->color = kInk;
            auto* dial = pointer.Add<engine::SkeletonGraphic>();
            // The two clip names are the only way to choose between day and night on this figure,
            // so code that plays them must use the same spelling.
            dial->skeletonDataAsset = Figure("calendar_pointer", {"idle_sun", "idle_moon"});
            s.Skeleton_CalenderPointer = dial;
            // The calendar badge (game year, date and the day-night strip) under the counters.
            if (engine::GameObject* calendar = engine::Templates::Instantiate("CalendarItem", top.go()->transform())) {
                if (auto* rt = calendar->GetComponent<engine::RectTransform>()) {
                    // Anchor and pivot are both the top left corner, so the position below places
                    // the badge's own corner at 450 across and 117 down. Scaling to 0.8 works
                    // around the pivot and so leaves that corner in place.
                    rt->SetAnchors({0, 1}, {0, 1});
                    rt->SetPivot({0, 1});
                    rt->SetAnchoredPosition({450, -117});
                    calendar->transform()->localScale = {0.8f, 0.8f, 1};
                }
                // Switched on explicitly, so the badge shows even when the template's copy comes
                // inactive.
                calendar->SetActive(true);
            }
            GoldItem* gold = Chip<GoldItem>(top, "GoldGo", "金", Color::FromBytes(255, 204, 51), -440);
            s.GoldGo = gold->gameObject();
            // This chip takes the same place as the gold one, at -440, and so starts hidden.
            // Whoever shows one of the two has to hide the other.
            LingQiGameItem* lingqi = Chip<LingQiGameItem>(top, "LingQiGo", "灵", Color::FromBytes(150, 220, 200), -440);
            s.LingQiGo = lingqi->gameObject();
            lingqi->gameObject()->SetActive(false);
            Chip<DiamondItem>(top, "DiamondGo", "钻", Color::FromBytes(90, 200, 255), -230);
            Chip<HeartItem>(top, "HeartGo", "心", Color::FromBytes(200, 110, 230), -20);

            // ---- left column ----
            ui::W left = root.Node("left").Anchor(ui::StretchLeft).Pivot(0, 0.5f).Size(200, 0).Pos(0, 0);
            s.left = left.Get<engine::RectTransform>();
            float y = -250;
            // Returns the current y and then moves it one slot down: the first call gives -250 and
            // leaves -368, the second gives -368 and leaves -486. It must be called exactly once
            // for each button that takes a slot.
            auto next = [&y] { return (y -= 118) + 118; };
            SideButton(left, "Btn_Setting", "设置", next(), s.Btn_Setting);
            SideButton(left, "Btn_Bulletin", "公告", next(), s.Btn_Bulletin);
            {
                ui::W seven = SideButton(left, "Btn_SevenSign", "七日签到", next(), s.Btn_SevenSign);
                ui::W icon = seven.Node("Img_Icon").Stretch();
                // The animator starts disabled, so the icon stays still until other code enables
                // it.
                icon.Add<engine::Animator>()->SetEnabled(false);
                RedDot(seven, eRedDotDefine::SevenSignRoot);
                // Hidden, but its slot at -486 stays reserved: positions are fixed while building,
                // and the buttons below don't move up.
                seven.Active(false);
            }
            RedDot(SideButton(left, "Btn_Scratch", "刮刮乐", next(), s.Btn_Scratch), eRedDotDefine::ScratchRoot);
            {
                // Both pass buttons are kept in variables because each gets a dot and a countdown,
                // and PassCutDown needs a named handle.
                ui::W common = SideButton(left, "Btn_GamePass", "通行证", next(), s.Btn_GamePass);
                RedDot(common, eRedDotDefine::GamePass);
                PassCutDown<DecorationGamePassCutDown>(common);
                ui::W skin = SideButton(left, "Btn_GamePassSkin", "华服通行证", next(), s.Btn_GamePassSkin);
                RedDot(skin, eRedDotDefine::SkinGamePass);
                PassCutDown<SkinGamePassCutDown>(skin);
            }
            RedDot(SideButton(left, "Btn_MergeActivity", "合成活动", next(), s.Btn_MergeActivity),
                   eRedDotDefine::MergeActivityRoot);
            SideButton(left, "Btn_GardenActivity", "花园", next(), s.Btn_GardenActivity);
            SideButton(left, "Btn_AddDesktop", "添加到桌面", next(), s.Btn_AddDesktop).Active(false);
            // Uses y itself instead of next(), so no slot is consumed. After nine steps y is
            // -1312, and both this button and the Trans_LeftSide column start there.
            SideButton(left, "Btn_GameClub", "游戏圈", y, s.Btn_GameClub).Active(false);
            ui::W side = left.Column("Trans_LeftSide", 12).Anchor(ui::Top).Pos(0, y).Size(170, 300);
            s.Trans_LeftSide = side.Get<engine::RectTransform>();

            // ---- right column ----
            ui::W right = root.Node("right").Anchor(ui::StretchRight).Pivot(1, 0.5f).Size(200, 0).Pos(0, 0);
            s.right = right.Get<engine::RectTransform>();
            // next holds y by reference, so setting y back restarts the same stepping for the
            // right column. Its eight buttons run from -250 down to -1076.
            y = -250;
            RedDot(SideButton(right, "Btn_Shop", "商店", next(), s.Btn_Shop), eRedDotDefine::ShopRoot);
            RedDot(SideButton(right, "Btn_GrowFund", "成长基金", next(), s.Btn_GrowFund), eRedDotDefine::GrowFundRoot);
            // The id must be that of the offer the button opens, or the time shown would belong to
            // another offer.
            SpecialCutDown(SideButton(right, "Btn_ShopGiftSp", "特惠礼包", next(), s.Btn_ShopGiftSp), "SSP1001");
            SpecialCutDown(SideButton(right, "Btn_ShopGiftClothes", "服装礼包", next(), s.Btn_ShopGiftClothes), "SGC1001");
            SideButton(right, "Btn_Bless", "祈福", next(), s.Btn_Bless);
            RedDot(SideButton(right, "Btn_DailyBless", "每日增益", next(), s.Btn_DailyBless), eRedDotDefine::DailyBless);
            RedDot(SideButton(right, "Btn_DecMerge", "装修合成", next(), s.Btn_DecMerge), eRedDotDefine::DecMerge);
            RedDot(SideButton(right, "Btn_Evaluate", "评价", next(), s.Btn_Evaluate), eRedDotDefine::EvaluateRoot);

            // ---- bottom: the task, the stair and the two bars ----
            ui::W down = root.Node("down").Anchor(ui::StretchBottom).Pivot(0.5f, 0).Size(0, 420).Pos(0, 0);
            s.down = down.Get<engine::RectTransform>();
            {
                ui::W task = AddButton(down, "Btn_Task", "", 30).Anchor(ui::BottomLeft).Pos(20, 220).Size(640, 170);
                task.Color(kChip);
                ui::W icon = task.Panel("Img_Icon", Color::FromBytes(250, 170, 70)).Anchor(ui::Left).Pos(14, 0)
                                 .Size(120, 120).RaycastTarget(false);
                AddText(icon, "Txt", "任务", 32).Stretch().Align(engine::TextAnchor::MiddleCenter)
                    .Get<TextExt>()->color = kInk;
                icon.Add<engine::Animator>()->SetEnabled(false);
                ui::W desc = AddText(task, "Txt_TaskDesc", "", 30).Anchor(ui::TopLeft).Pos(150, -18).Size(470, 70);
                desc.Align(engine::TextAnchor::MiddleLeft).Get<TextExt>()->color = kInk;
                // Covers the same strip as the description and the progress bar, 470 wide from x
                // 150, and is therefore hidden at the start.
                ui::W done = AddText(task, "Txt_TaskComplete", "任务完成，点击领取", 34).Anchor(ui::Left).Pos(150, 0)
                                 .Size(470, 80);
                done.Align(engine::TextAnchor::MiddleLeft).Get<TextExt>()->color = Color::FromBytes(60, 150, 60);
                done.Active(false);
                ui::W progress = task.Node("Trans_Progress").Anchor(ui::BottomLeft).Pos(150, 20).Size(470, 50);
                // The order of the children is the drawing order: the background first, the filled
                // bar over it and the text on top.
                progress.Panel("Img_Back", Color::FromBytes(210, 190, 170)).Stretch().RaycastTarget(false);
                // The bar has its full size from the start, and progress is shown by the filled
                // share of its width, which begins at 0.
                progress.Panel("Img_ProgressBar", Color::FromBytes(120, 200, 90)).Stretch().RaycastTarget(false)
                    .Filled(engine::Image::FillMethod::Horizontal, 0);
                AddText(progress, "Txt_Progress", "", 30).Stretch().Align(engine::TextAnchor::MiddleCenter)
                    .Get<TextExt>()->color = kInk;
                RedDot(task, eRedDotDefine::TaskRoot);
                s.Btn_Task = task.Get<ButtonExt>();
            }
            {
                ui::W stair = AddButton(down, "Btn_Floor2", "二楼", 36).Anchor(ui::BottomRight).Pos(-20, 220)
                                  .Size(200, 150);
                stair.Color(Color::FromBytes(190, 160, 230));
                // A plain panel and not a RedDotItem: it has no key and follows no red-dot node.
                // The screen switches it through the field set below, and it starts off.
                ui::W red = stair.Panel("Floor2RedPoint", Color::FromBytes(230, 50, 50)).Anchor(ui::TopRight)
                                .Pos(-10, -10).Size(36, 36).RaycastTarget(false);
                red.Active(false);
                s.Floor2RedPoint = red.go();
                s.Btn_Floor2 = stair.Get<ButtonExt>();
            }
            // The offline earnings' button above the stair, registered by its feature.
            if (engine::Templates::Has("OfflineButton")) engine::Templates::Instantiate("OfflineButton", down.go()->transform());
            // Built hidden in the very place and size of the stair button, so only one of the two
            // should be visible at a time.
            AddButton(down, "Btn_Basket", "篮子", 36).Anchor(ui::BottomRight).Pos(-20, 220).Size(200, 150)
                .Active(false);
            // The handle wasn't kept above, so the button is looked up by name; the name must
            // match the one it was built with.
            s.Btn_Basket = down.Find("Btn_Basket").Get<ButtonExt>();
            ui::W bottom = down.Panel("BottomMain", kBar).Anchor(ui::StretchBottom).Size(0, 200).Pos(0, 0);
            s.BottomMain = bottom.go();
            DockButton(bottom, "Btn_Merge", "合成", 20, s.Btn_Merge);
            RedDot(DockButton(bottom, "Btn_Recipe", "菜谱", 230, s.Btn_Recipe), eRedDotDefine::RecipeRoot);
            DockButton(bottom, "Btn_RecipeDev", "研发", 440, s.Btn_RecipeDev);
            RedDot(DockButton(bottom, "Btn_Employee", "员工", 650, s.Btn_Employee), eRedDotDefine::Employee);
            DockButton(bottom, "Btn_Decoration", "装修", 860, s.Btn_Decoration);
            // Lies exactly over BottomMain, with the same anchor and a height of 200. It is built
            // later and so would cover it, which is why it is switched off at the end.
            ui::W floor2 = down.Panel("BottomFloor2", Color::FromBytes(90, 70, 130, 230)).Anchor(ui::StretchBottom)
                               .Size(0, 200).Pos(0, 0);
            s.BottomFloor2 = floor2.go();
            DockButton(floor2, "Btn_ReturnMain", "返回", 20, s.Btn_ReturnMain);
            {
                ui::W house = DockButton(floor2, "Btn_House", "精灵屋", 230, s.Btn_House);
                // As with the stair, this mark is switched by the screen through its field and has
                // no red-dot key.
                ui::W red = house.Panel("ElfHouseRedPoint", Color::FromBytes(230, 50, 50)).Anchor(ui::TopRight)
                                .Pos(-10, -10).Size(36, 36).RaycastTarget(false);
                red.Active(false);
                s.ElfHouseRedPoint = red.go();
            }
            DockButton(floor2, "Btn_Order", "订单", 440, s.Btn_Order);
            DockButton(floor2, "Btn_Exchange", "杂货铺", 650, s.Btn_Exchange);
            DockButton(floor2, "Btn_Floor2Shop", "商店", 860, s.Btn_Floor2Shop);
            floor2.Active(false);
        },
        ScreenLook{false, false});
}

}  // namespace Tolmek_HotFix
