// The decoration screen's look: a bar at the bottom while choosing a locator, a sheet at the bottom
// for the details (slot titles, a strip of tiles) or a locked area, and the title and tile rows.
// The scene above stays free for the locators and lock signs.
#include "engine/ui/builder.h"
#include "game/decoration/decoration_ui.h"
#include "game/decoration/decoration_ui_kit.h"
#include "game/ui/counters/currency_items.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_type.h"
#include "game/ui/widgets/button_select_switch.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;
using decoration_ui::Btn;
using decoration_ui::kInk;
using decoration_ui::kPaper;
using decoration_ui::Text;

// These four colours carry a tile's and a title's state: resting face, picked look, the action to
// press, and refused. `kBuy` also paints the two 完成 buttons, so changing it recolours more than
// the purchases.
const Color kTile = Color::FromBytes(236, 214, 176);
const Color kPicked = Color::FromBytes(240, 150, 40);
const Color kBuy = Color::FromBytes(120, 200, 90);
// Grey is a colour only. The faces painted with it are still built as `ButtonExt`, so a press on
// them can be answered.
const Color kGrey = Color::FromBytes(170, 160, 150);

// A price line: the currency's icon and the amount.
ConsumeItem* Price(ui::W& parent, float w, float h) {
    // The widths add up to `w`: margin 8, icon `h - 16`, amount `w - h`, margin 8. At 200 by 76
    // that is 8 + 60 + 124 + 8; at 320 by 90 it is 8 + 74 + 230 + 8. `w` must therefore stay well
    // above `h`, or no room is left for the amount.
    ui::W line = parent.Node("consumeItem").Anchor(ui::Center).Size(w, h);
    auto* c = line.Add<ConsumeItem>();
    c->icon = line.Image("icon", "").Anchor(ui::Left).Pos(8, 0).Size(h - 16, h - 16).RaycastTarget(false).Get<engine::Image>();
    ui::W count = AddText(line, "count", "", 30).Anchor(ui::Right).Pos(-8, 0).Size(w - h, h);
    count.Align(engine::TextAnchor::MiddleCenter).RaycastTarget(false);
    count.Get<TextExt>()->color = kInk;
    c->count = count.Get<TextExt>();
    return c;
}

// Paints a button and turns its label to ink, then hands the handle back so that calls can be
// chained. The label is found by the child name "Txt"; a button without such a child only gets its
// background colour.
ui::W Coloured(ui::W b, Color c) {
    b.Color(c);
    if (ui::W label = b.Find("Txt"); label.go()) label.Get<TextExt>()->color = kInk;
    return b;
}

engine::GameObject* BuildTitle(engine::Transform* parent) {
    return BuildInactive(DecorationGroupTitleItem::kTemplate, parent, [](ui::W& root) {
        // The size is given both to the rect and to the layout, because these titles are placed by
        // a row that arranges its children.
        root.Size(210, 76).LayoutSize(210, 76);
        auto* t = root.Add<DecorationGroupTitleItem>();
        ui::W normal = root.Panel("Normal", kTile).Stretch();
        ui::W picked = root.Panel("Selected", kPicked).Stretch().Active(false);
        // Built after both panels so that the one label is drawn above whichever of them is
        // showing.
        ui::W label = AddText(root, "groupText", "", 28).Stretch().Align(engine::TextAnchor::MiddleCenter).RaycastTarget(false);
        label.Get<TextExt>()->color = kInk;
        t->groupText = label.Get<TextExt>();
        auto* b = root.Add<ButtonExt>();
        b->targetGraphic = normal.Get<engine::Image>();
        auto* look = root.Add<ButtonSelectSwitch>();
        look->NormalGo = normal.go();
        look->SelectedGo = picked.go();
        // Here the switch is handed to the button itself; in a tile the adapter holds it instead.
        b->ButtonSelectSwitch = look;
        t->titleButton = b;
    });
}

engine::GameObject* BuildTile(engine::Transform* parent) {
    return BuildInactive(DecorationItemAdapter::kTemplate, parent, [](ui::W& root) {
        root.Size(250, 420).LayoutSize(250, 420);
        auto* t = root.Add<DecorationItemAdapter>();
        // The order matters: the picked panel fills the whole 250 by 420 tile and lies behind the
        // normal one, which is inset by 6 on each side (238 by 408). Showing it leaves just a
        // 6-wide border visible.
        ui::W picked = root.Panel("SelectedBg", kPicked).Stretch().Active(false);
        ui::W normal = root.Panel("NormalBg", kTile).Stretch(6, 6, 6, 6);
        auto* look = root.Add<ButtonSelectSwitch>();
        // The selected look is a frame around the tile: the tile's face stays.
        look->SelectedGo = picked.go();
        t->buttonSelectSwitch = look;
        auto* self = root.Add<ButtonExt>();
        self->targetGraphic = normal.Get<engine::Image>();
        t->SelfButton = self;
        t->icon = root.Image("icon", "").Anchor(ui::Top).Pos(0, -20).Size(180, 180).RaycastTarget(false).Get<engine::Image>();
        t->textName = Text(root, "textName", "", 28, 0, -210, 240, 50).RaycastTarget(false).Get<TextExt>();
        // The first of five faces stacked on the same 210 by 84 spot: in use, buy, use, locked and
        // the grey use. None is switched off here, so filling a tile has to pick the one to show;
        // otherwise the last built covers the rest.
        ui::W inUse = root.Panel("SelectGo", Color::FromBytes(94, 146, 11)).Anchor(ui::Top).Pos(0, -300).Size(210, 84);
        ui::W inUseText = AddText(inUse, "Txt", "使用中", 30).Stretch().Align(engine::TextAnchor::MiddleCenter);
        inUseText.RaycastTarget(false).Get<TextExt>()->color = Color::white();
        inUse.RaycastTarget(false);
        t->SelectGo = inUse.go();
        // The button's own label stays empty because the price line takes its place, at 200 by 76
        // just inside the button.
        ui::W buy = Coloured(AddButton(root, "UnlockButton", "", 30).Anchor(ui::Top).Pos(0, -300).Size(210, 84), kBuy);
        t->consumeItem = Price(buy, 200, 76);
        t->UnlockButton = buy.Get<ButtonExt>();
        t->ChangeButton = Coloured(AddButton(root, "ChangeButton", "使用", 30).Anchor(ui::Top).Pos(0, -300).Size(210, 84),
                                   Color::FromBytes(250, 200, 90))
                              .Get<ButtonExt>();
        ui::W locked = Coloured(AddButton(root, "LockedButton", "", 26).Anchor(ui::Top).Pos(0, -300).Size(210, 84), kGrey);
        // The label starts blank and is kept as a field, so the reason for the lock can be written
        // per record.
        t->LockedText = locked.Find("Txt").Get<TextExt>();
        t->LockedButton = locked.Get<ButtonExt>();
        // Same wording as `ChangeButton`; the grey and the separate click handler are what set it
        // apart.
        t->UnlockCantUseButton =
            Coloured(AddButton(root, "UnlockCantUseButton", "使用", 30).Anchor(ui::Top).Pos(0, -300).Size(210, 84), kGrey)
                .Get<ButtonExt>();
    });
}

}  // namespace

// Has to run before a title, a tile or the screen is created, since the first two are looked up by
// their `kTemplate` names.
void DecorationUI::RegisterTemplate() {
    engine::Templates::Register(DecorationGroupTitleItem::kTemplate, BuildTitle);
    engine::Templates::Register(DecorationItemAdapter::kTemplate, BuildTile);
    RegisterScreen<DecorationUI>(
        eUIType::DecorationUI,
        [](ui::W& root, DecorationUI& s) {
            // The root takes no raycasts, so presses outside the panels can reach the locators and
            // lock signs in the scene.
            root.RaycastTarget(false);

            // ---- the entry bar ----
            ui::W entry = root.Panel("EntryPanel", Color{0.16f, 0.12f, 0.1f, 0.85f}).Anchor(ui::Bottom).Size(1080, 240);
            // The bar starts visible and the details sheet starts hidden. Both are anchored to the
            // bottom, so they would overlap if shown together.
            s.EntryPanel = entry.go();
            ui::W hint = AddText(entry, "Txt_Hint", "点击场景中的标签装修店铺", 34).Anchor(ui::Top).Pos(0, -20).Size(1000, 60);
            hint.Align(engine::TextAnchor::MiddleCenter).RaycastTarget(false).Get<TextExt>()->color = kPaper;
            s.ButtonChangeSuit = Coloured(Btn(entry, "ButtonChangeSuit", "主题套装", -300, -110, 300, 100), kTile).Get<ButtonExt>();
            s.EntryClose = Coloured(Btn(entry, "EntryClose", "完成", 300, -110, 300, 100), kBuy).Get<ButtonExt>();

            // ---- the details sheet ----
            ui::W sheet = root.Panel("DetailsPanel", kPaper).Anchor(ui::Bottom).Size(1080, 820).Active(false);
            s.DetailsPanel = sheet.go();
            // The title and the close button hang on the sheet and not on a face, so they remain
            // when the unlocked and locked faces are swapped.
            s.Text_title = Text(sheet, "Text_title", "", 44, 0, -20, 640, 70).Get<TextExt>();
            s.DetailsClose = Coloured(Btn(sheet, "DetailsClose", "完成", 420, -20, 190, 80), kBuy).Get<ButtonExt>();

            ui::W face = sheet.Node("unlockedGo").Stretch();
            s.unlockedGo = face.go();
            // The row does not scroll: four titles of 210 take 840 plus gaps and fit in 1040,
            // while five need 1050 before any gap.
            ui::W titles = face.Row("titleContent", 14).Anchor(ui::Top).Pos(0, -110).Size(1040, 80);
            titles.ChildAlign(engine::TextAnchor::MiddleCenter);
            s.titleContent = titles.rect();
            s.Text_dec = Text(face, "Text_dec", "", 30, -270, -205, 500, 50).Get<TextExt>();
            // This mark and the queue mark below occupy the same 44 by 44 spot, so at most one
            // should be shown at a time.
            ui::W offline = face.Panel("offlineCashGo", Color::FromBytes(255, 204, 51)).Anchor(ui::Top).Pos(40, -205).Size(44, 44);
            AddText(offline, "Txt", "离", 26).Stretch().Align(engine::TextAnchor::MiddleCenter).Get<TextExt>()->color = kInk;
            s.offlineCashGo = offline.go();
            ui::W queue = face.Panel("queueTimeGo", Color::FromBytes(150, 210, 240)).Anchor(ui::Top).Pos(40, -205).Size(44, 44);
            AddText(queue, "Txt", "排", 26).Stretch().Align(engine::TextAnchor::MiddleCenter).Get<TextExt>()->color = kInk;
            s.queueTimeGo = queue.go();
            s.Text_Other = Text(face, "Text_Other", "", 30, 300, -205, 480, 50).Get<TextExt>();
            s.Desc = Text(face, "Desc", "", 26, 0, -258, 1000, 44).Get<TextExt>();
            ui::W strip = face.ScrollView("DecScrollView", false).Anchor(ui::Top).Pos(0, -320).Size(1040, 440);
            s.DecScrollView = strip.Get<engine::ScrollRect>();
            ui::W tiles = strip.Content().Row("BottomContent", 16).Anchor(ui::Left).Pivot(0, 0.5f).Size(1040, 430);
            // The row's width follows its tiles, and the left pivot makes it grow rightwards from
            // the first one. Three tiles take 3 * 250 + 2 * 16 = 782 plus padding and fit in 1040;
            // four take 1048 and need scrolling.
            tiles.FitContent(true, false).ChildAlign(engine::TextAnchor::MiddleLeft).Padding(10, 10, 0, 0);
            s.BottomContent = tiles.rect();

            // Fills the same sheet as `unlockedGo` and starts hidden; the two faces are
            // alternatives.
            ui::W lockedFace = sheet.Node("lockedGo").Stretch().Active(false);
            s.lockedGo = lockedFace.go();
            s.unlockDesc = Text(lockedFace, "unlockDesc", "", 36, 0, -170, 960, 70).Get<TextExt>();
            ui::W cost = lockedFace.Node("Cost").Anchor(ui::Top).Pos(0, -290).Size(320, 90);
            // Unlike in a tile, the price stands above the button as its own line, so the button
            // keeps its 解锁 label.
            s.consumeItem = Price(cost, 320, 90);
            s.UnlockButton = Coloured(Btn(lockedFace, "UnlockButton", "解锁", 0, -430, 380, 120), kBuy).Get<ButtonExt>();
        },
        ScreenLook{false, false});
}

}  // namespace Tolmek_HotFix
