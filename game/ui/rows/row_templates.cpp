/*
 * Registers the builders of the shared rows, the badges and the item popup. Registering makes no
 * objects: a builder runs later, when its template is instantiated, and fills the tree while the
 * root is inactive. It adds the component and points its references at the nodes just made, so the
 * creation hook finds them set once the root turns active. Node names and child order matter where
 * other code relies on them, above all in the star badges.
 */
#include "game/ui/rows/row_templates.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/ui/builder.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/rows/calendar_item.h"
#include "game/ui/rows/gain_item.h"
#include "game/ui/rows/reward_item.h"
#include "game/ui/rows/star_level.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_type.h"
#include "game/ui/widgets/red_dot_item.h"

namespace Tolmek_HotFix {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::ui::W;
namespace ui = engine::ui;

// Canvas units of the game's 1080 x 1920 screens.
const Color kPaper = Color::FromBytes(255, 246, 228);
const Color kCard = Color::FromBytes(250, 232, 200);
const Color kInk = Color::FromBytes(73, 53, 51);
const Color kStar = Color::FromBytes(255, 196, 40);
const Color kStarUp = Color::FromBytes(255, 120, 60);
const Color kRed = Color::FromBytes(230, 50, 40);

W Label(W& parent, const char* name, const std::string& text, int size, TextAnchor align = TextAnchor::MiddleCenter) {
    return InkText(parent, name, text, size, kInk, align);
}
// The same label placed from the parent's top centre.
W TopLabel(W& parent, const char* name, const std::string& text, int size, float x, float y, float w, float h) {
    return TopText(parent, name, text, size, kInk, x, y, w, h);
}

void RegisterRewardItem() {
    engine::Templates::Register("RewardItem", [](engine::Transform* parent) {
        return BuildInactive("RewardItem", parent, [](W& root) {
            root.Size(200, 250);
            auto* row = root.Add<RewardItem>();
            W bg = root.Panel("Img_Bg", kCard).Stretch();
            row->backgroud = bg.go();
            W btn = root.Node("ButtonClick").Stretch();
            btn.Add<engine::EmptyGraphic>();
            auto* b = btn.Add<ButtonExt>();
            // EnableButton reaches the tap area through targetGraphic; without this link it would
            // change only the button's interactable flag.
            b->targetGraphic = btn.Get<engine::EmptyGraphic>();
            row->ButtonClick = b;
            // The icon lies over the full-size button, so as a raycast target it would take the
            // button's taps. The labels need no such call because AddText already excludes them.
            row->icon = root.Image("Img_Icon", "").Anchor(ui::Top).Pos(0, -30).Size(110, 110).RaycastTarget(false)
                            .Get<engine::Image>();
            row->desc = Label(root, "Txt_Desc", "", 30).Anchor(ui::Bottom).Pos(0, 50).Size(190, 44).Get<TextExt>();
            row->count = Label(root, "Txt_Count", "", 30).Anchor(ui::Bottom).Pos(0, 8).Size(190, 44).Get<TextExt>();
        });
    });
}

void RegisterGainItem() {
    engine::Templates::Register(PopUpUI::kGainItem, [](engine::Transform* parent) {
        return BuildInactive(PopUpUI::kGainItem, parent, [](W& root) {
            root.Size(250, 300);
            auto* row = root.Add<GainItem>();
            root.Panel("Img_Bg", kCard).Stretch().RaycastTarget(false);
            row->Img_Icon = root.Image("Img_Icon", "").Anchor(ui::Top).Pos(0, -16).Size(110, 110)
                                .RaycastTarget(false).Get<engine::Image>();
            // Made after the icon and therefore drawn over it; SetData hides it once the source
            // can be used.
            row->Img_Lock = root.Image("Img_Lock", "icon_lock").Anchor(ui::Top).Pos(60, -90).Size(48, 48)
                                .RaycastTarget(false).Get<engine::Image>();
            row->Txt_Name = TopLabel(root, "Txt_Name", "", 30, 0, -138, 240, 50).Get<TextExt>();
            W go = AddButton(root, "Btn_Goto", GainItem::kGo, 30).Anchor(ui::Bottom).Pos(0, 18).Size(190, 72);
            row->Btn_Goto = go.Get<ButtonExt>();
            // AddButton names its label "Txt", and this lookup depends on that name. SetData
            // rewrites the label to show whether the source is open.
            row->Txt_BtnDesc = go.Find("Txt").Get<TextExt>();
        });
    });
}

// A badge of `slots` slots; slot k (from 1) holds the stars lit from k and from k + slots.
void RegisterStarLevel(const char* name, int slots) {
    // The builder keeps the name pointer for later, so callers must pass a string that outlives
    // the registration, as a literal does.
    engine::Templates::Register(name, [name, slots](engine::Transform* parent) {
        return BuildInactive(name, parent, [slots](W& root) {
            // A slot is 60 wide with a gap of 4 to the next: five slots take 316 of 320, three
            // take 188 of 192.
            root.Size(static_cast<float>(slots) * 64, 64);
            auto* badge = root.Add<StarLevel>();
            W stars = root.Row("Trans_Stars", 4).Stretch().ChildAlign(TextAnchor::MiddleCenter);
            badge->Trans_Stars = stars.rect();
            for (int k = 1; k <= slots; ++k) {
                // With five slots, slot 2 holds the stars "2" and "7". StarLevel parses these
                // names as levels, and it also relies on the child order: index 0 is the lower
                // star, index 1 the upper one.
                W slot = stars.Panel("Slot" + std::to_string(k), Color{0, 0, 0, 0.15f}).Size(60, 60);
                slot.Panel(std::to_string(k), kStar).Anchor(ui::Center).Size(48, 48);
                // Smaller and drawn last, so at level 7 the upper star of slot 2 sits on the lower
                // one, whose edge still shows around it.
                slot.Panel(std::to_string(k + slots), kStarUp).Anchor(ui::Center).Size(34, 34);
            }
        });
    });
}

void RegisterCalendarItem() {
    engine::Templates::Register("CalendarItem", [](engine::Transform* parent) {
        return BuildInactive("CalendarItem", parent, [](W& root) {
            root.Size(300, 150);
            root.Panel("Img_Bg", kPaper).Stretch().RaycastTarget(false);
            // The components' creation hook runs when the finished tree turns active.
            auto* badge = root.Add<CalendarItem>();
            W strip = root.Image("flowBg", "").Anchor(ui::StretchBottom).Height(36).RaycastTarget(false);
            badge->flowBg = strip.Get<engine::Image>();
            // This is only the pattern: OnCreate copies it on activation, so it has to be set by
            // then, and so does the strip's sprite name.
            badge->materialTemplate = std::make_shared<engine::Material>();
            badge->materialTemplate->name = "CalendarFlow";
            badge->stripSprite = "calendar_day_night";
            badge->Txt_Year = TopLabel(root, "Txt_Year", "", 34, 0, -10, 290, 50).Get<TextExt>();
            badge->Txt_Day = TopLabel(root, "Txt_Day", "", 30, 0, -60, 290, 46).Get<TextExt>();
        });
    });
}

void RegisterRedDotItem() {
    engine::Templates::Register("RedDotItem", [](engine::Transform* parent) {
        return BuildInactive("RedDotItem", parent, [](W& root) {
            root.Size(44, 44).RaycastTarget(false);
            auto* item = root.Add<RedDotItem>();
            // The dot is a child of the component's object, so it can be switched off while the
            // component stays active; the count hangs under the dot and disappears with it.
            W dot = root.Panel("redDotObj", kRed).Stretch().RaycastTarget(false);
            item->redDotObj = dot.go();
            W count = AddText(dot, "Txt_Count", "", 26).Stretch().Align(TextAnchor::MiddleCenter);
            count.Color(1, 1, 1);
            item->Txt_Count = count.Get<TextExt>();
        });
    });
}

void RegisterPopUpUI() {
    RegisterScreen<PopUpUI>(
        eUIType::PopUpUI,
        [](W& root, PopUpUI& ui) {
            // The blocks are placed by hand, measured down from the panel's top: the name ends at
            // 340, the description runs from 350 to 500, the title from 520 to 576, and the
            // sources start at 600. Making one block taller means moving those below it.
            W panel = root.Panel("Panel", kPaper).Size(960, 1080).Pos(0, 40);
            ui.Img_Icon = panel.Image("Img_Icon", "").Anchor(ui::Top).Pos(0, -50).Size(200, 200).RaycastTarget(false)
                              .Get<engine::Image>();
            ui.Txt_Name = TopLabel(panel, "Txt_Name", "", 48, 0, -270, 900, 70).Get<TextExt>();
            W desc = TopLabel(panel, "Txt_Description", "", 34, 0, -350, 860, 150);
            // Long text wraps and is cut off at the box, so it cannot run into the title
            // underneath.
            desc.Overflow(engine::HorizontalWrapMode::Wrap, engine::VerticalWrapMode::Truncate);
            ui.Txt_Description = desc.Get<TextExt>();
            TopLabel(panel, "Txt_GainTitle", "获取途径", 36, 0, -520, 400, 56);

            // This row, the scroll view and the "none" notice share one area of the panel. All
            // three start inactive, so a new popup shows none of them until one is switched on.
            W less = panel.Row("Trans_LessContent", 24).Anchor(ui::Top).Pos(0, -600).Size(900, 300)
                         .ChildAlign(TextAnchor::MiddleCenter).Active(false);
            ui.Trans_LessContent = less.rect();

            W gain = panel.ScrollView("Trans_Gain", false).Anchor(ui::Top).Pos(0, -600).Size(800, 320).Active(false);
            gain.Color(Color{0, 0, 0, 0});
            W content = gain.Content();
            content.Add<engine::HorizontalLayoutGroup>()->spacing = 24;
            // Children keep their own size and the content widens with them, which gives the view
            // something to scroll. Three source rows of 250 with gaps of 24 take 798 and fit the
            // view's 800; four take 1072.
            content.ControlChildren(false, false).ChildAlign(TextAnchor::MiddleLeft).FitContent(true, false);
            ui.Trans_Gain = gain.rect();
            ui.Trans_Content = content.rect();
            ui.scrollRect = gain.Get<engine::ScrollRect>();

            W none = panel.Node("Trans_NotGain").Anchor(ui::Top).Pos(0, -640).Size(800, 200).Active(false);
            Label(none, "Txt_NotGain", "暂无获取途径", 34).Stretch();
            ui.Trans_NotGain = none.rect();

            W left = TopButton(panel, "Btn_Left", "<", -440, -760, 70, 120, 48).Active(false);
            W right = TopButton(panel, "Btn_Right", ">", 440, -760, 70, 120, 48).Active(false);
            ui.Btn_Left = left.Get<ButtonExt>();
            ui.Btn_Right = right.Get<ButtonExt>();

            // The captured reference stays valid for the tap because the button belongs to the
            // same tree as the screen it closes.
            AddButton(panel, "Btn_Close", "关闭", 36).Anchor(ui::Bottom).Pos(0, 40).Size(260, 90)
                .Get<ButtonExt>()->AddClickListner([&ui] { ui.Close(); });
        },
        ScreenLook{true, true});
}

}  // namespace

// Has to run before any of these templates is first asked for by name.
void RegisterItemRowTemplates() {
    RegisterRewardItem();
    RegisterGainItem();
    RegisterStarLevel("StarLevel", 5);
    // Here the lower stars are 1 to 3 and the upper ones 4 to 6; SetData3 pops only the lower set.
    RegisterStarLevel("StarLevel3", 3);
    RegisterCalendarItem();
    RegisterRedDotItem();
    RegisterPopUpUI();
}

}  // namespace Tolmek_HotFix
