// The template of the blessing screen. The cells have no art here: each is a disc in its rarity's
// colour (white, blue, purple, orange).
#include <cmath>

#include "engine/ui/builder.h"
#include "engine/ui/layout.h"
#include "game/liveops/ui/bless_ui.h"
#include "game/liveops/ui/evaluate_screen_frame.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;
using liveops_ui::Frame;

const Color kBg = Color::FromBytes(238, 228, 250);
const Color kInk = Color::FromBytes(80, 52, 110);
const Color kButton = Color::FromBytes(150, 110, 210);

// Stores the button component in the screen's field and returns the wrapper, so that the caller
// can go on to its "Txt" child.
ui::W Button(ui::W& parent, const char* name, const char* label, float x, float y, float w, float h, engine::Ref<ButtonExt>& field,
             int size = 30) {
    ui::W b = TopButton(parent, name, label, x, y, w, h, size);
    field = b.Get<ButtonExt>();
    return b;
}

// Fills the screen's references as it creates the nodes. Siblings made later draw over earlier
// ones, so the order under the frame matters: page, refresh panel, press blocker, guide overlay,
// guide button.
void BuildBless(ui::W& root, BlessUI& s) {
    ui::W frame = Frame(root);
    ui::W bg = frame.Panel("Bg", kBg).Stretch();
    TopText(bg, "Txt_Title", "祈福", 44, kInk, 0, -30, 300, 70);
    Button(bg, "CloseButton", "关闭", 270, -30, 140, 70, s.CloseButton);
    Button(bg, "TipsButton", "?", -300, -30, 70, 70, s.TipsButton);

    s.Text_Level = TopText(bg, "Text_Level", "LV.1", 36, kInk, -250, -120, 160, 60).Get<TextExt>();
    ui::W bar = bg.Slider("Progress", 0).Anchor(ui::Top).Pos(60, -130).Size(440, 40);
    // The bar only displays the experience; the player can't drag it.
    bar.Interactable(false);
    s.Progress = bar.Get<engine::Slider>();
    ui::W light = bar.Panel("ProgressLightGo", Color{1, 1, 0.6f, 0.35f}).Stretch().RaycastTarget(false);
    // Hidden until BlessUI::RenderLevel moves the bar, and hidden again when that move ends.
    light.Active(false);
    s.ProgressLightGo = light.go();
    s.Text_Progress = TopText(bg, "Text_Progress", "", 26, kInk, 60, -170, 440, 40).Get<TextExt>();

    // The ring: six cells around the centre.
    ui::W ring = bg.Node("BlessRotateRoot").Anchor(ui::Top).Pos(0, -450).Size(10, 10);
    // This node is also the point a won cell flies to, so it has to stay at the ring's centre.
    s.BlessRotateRoot = ring.rect();
    ring.Panel("Centre", Color::FromBytes(255, 240, 200)).Anchor(ui::Center).Size(130, 130).RaycastTarget(false);
    ui::W light2 = ring.Panel("LightGraphic", Color{1, 1, 0.7f, 0.6f}).Anchor(ui::Center).Size(240, 240).RaycastTarget(false);
    light2.Active(false);
    s.LightGraphic = light2.go();
    for (int i = 0; i < BlessData::kRingSize; ++i) {
        // Starts at the top and goes clockwise in steps of 60 degrees: cell 0 is at (0, 190), cell
        // 1 at 30 degrees, about (165, 95), and cell 3 at the bottom, (0, -190).
        const float a = static_cast<float>(M_PI / 2 - i * M_PI / 3);
        const float x = 190 * std::cos(a), y = 190 * std::sin(a);
        ui::W cell = ring.Panel("Cell" + std::to_string(i), Color::white()).Anchor(ui::Center).Pos(x, y).Size(110, 110);
        cell.RaycastTarget(false);
        auto* item = cell.Add<BlessRewardItem>();
        item->bgIcon = cell.Get<engine::Image>();
        // The cell's home: the dealing animation puts the cell at the centre and moves it back
        // here, so it is recorded while the cell is still in place.
        item->localPostion = cell.transform()->localPosition;
        // The position in this list is the index into the pool's rewards, so cells must be added
        // in ring order.
        s.blessRewardItems.push_back(item);
    }

    ui::W serve = TopText(bg, "Text_ServeTableCount", "", 28, kInk, 0, -700, 400, 50);
    s.Text_ServeTableCount = serve.Get<TextExt>();

    ui::W free = Button(bg, "FreeButton", "", -230, -770, 210, 110, s.FreeButton);
    s.Text_FreeBless = free.Find("Txt").Get<TextExt>();
    ui::W dot = free.Panel("RedPoint", Color::FromBytes(230, 60, 50)).Anchor(ui::TopRight).Pos(-8, -8).Size(26, 26);
    // The dot overlaps the button's corner and must let the press through to it.
    dot.RaycastTarget(false);
    s.RedPoint = dot.go();
    ui::W money = Button(bg, "MoneyButton", "", 0, -770, 210, 110, s.MoneyButton, 28);
    s.Text_MoneyBless = money.Find("Txt").Get<TextExt>();
    // The label moves to the top to leave room for the price: 8 + 50 above and 8 + 40 below take
    // 106 of the button's 110.
    money.Find("Txt").Anchor(ui::Top).Pos(0, -8).Size(200, 50);
    s.Text_Money = InkText(money, "Text_Money", "", 26, Color::white()).Anchor(ui::Bottom).Pos(0, 8).Size(200, 40).Get<TextExt>();
    ui::W diamond = Button(bg, "DiamondButton", "钻石祈福", 230, -770, 210, 110, s.DiamondButton, 28);
    diamond.Find("Txt").Anchor(ui::Top).Pos(0, -8).Size(200, 50);
    s.Text_Diamond = InkText(diamond, "Text_Diamond", "", 26, Color::white()).Anchor(ui::Bottom).Pos(0, 8).Size(200, 40).Get<TextExt>();
    Button(bg, "ButtonRefresh", "刷新", 270, -640, 130, 70, s.ButtonRefresh, 28);

    // The preview of one level's rewards by rarity.
    ui::W preview = bg.Panel("Preview", Color::FromBytes(250, 246, 255)).Anchor(ui::Top).Pos(0, -900).Size(680, 360);
    Button(preview, "LeftButton", "<", -290, -10, 70, 60, s.LeftButton);
    Button(preview, "RightButton", ">", 290, -10, 70, 60, s.RightButton);
    s.Text_LevelDesc = TopText(preview, "Text_LevelDesc", "", 30, kInk, 0, -10, 400, 60).Get<TextExt>();
    const char* names[] = {"baiBlessPreviewItem", "lanBlessPreviewItem", "ziBlessPreviewItem", "chengBlessPreviewItem"};
    // Row r shows rarity r + 1, from -80 down to -290 in steps of 70, which leaves a gap of 4
    // between rows 66 high.
    for (int r = 0; r < 4; ++r) {
        ui::W list = preview.Panel(names[r], BlessRewardItem::RareColor(r + 1)).Anchor(ui::Top).Pos(0, -80 - r * 70.0f).Size(660, 66);
        ui::W content = list.Row("ContentRect", 6).Stretch(6, 0, 6, 0);
        // The row places its tiles but leaves them the size they were made with.
        content.ControlChildren(false, false).ChildAlign(engine::TextAnchor::MiddleLeft);
        auto* item = list.Add<BlessPreviewItem>();
        item->ContentRect = content.rect();
        // BlessUI::RenderPreview derives the rarity from the place in this list, so the order must
        // stay white, blue, purple, orange.
        s.previews.push_back(item);
    }

    // The refresh panel.
    ui::W refresh = frame.Panel("RefreshPanel", Color{0, 0, 0, 0.5f}).Stretch();
    // The dim background is itself a button, and pressing it closes the panel just as the close
    // button does.
    refresh.Add<ButtonExt>();
    s.ButtonBgCloseRefresh = refresh.Get<ButtonExt>();
    ui::W box = refresh.Panel("Box", Color::FromBytes(250, 246, 255)).Anchor(ui::Center).Size(600, 520);
    TopText(box, "Txt_Title", "刷新祈福池", 38, kInk, 0, -30, 400, 60);
    ui::W ad = Button(box, "ButtonAdRefresh", "", 0, -120, 400, 90, s.ButtonAdRefresh);
    s.Text_AdLeftTimes = ad.Find("Txt").Get<TextExt>();
    ui::W cash = Button(box, "ButtonMoneyRefresh", "", 0, -230, 400, 90, s.ButtonMoneyRefresh);
    s.Text_RefreshMoney = cash.Find("Txt").Get<TextExt>();
    ui::W dia = Button(box, "ButtonDiamondRefresh", "", 0, -340, 400, 90, s.ButtonDiamondRefresh);
    s.Text_RefreshDiamond = dia.Find("Txt").Get<TextExt>();
    Button(box, "ButtonCloseRefresh", "关闭", 0, -440, 200, 64, s.ButtonCloseRefresh);
    refresh.Active(false);
    s.RefreshPanel = refresh.go();

    // Almost transparent, but while active it catches the presses meant for the page below.
    // BlessUI shows it for a short time after a prayer.
    ui::W blocker = frame.Panel("mask", Color{0, 0, 0, 0.01f}).Stretch();
    blocker.Active(false);
    s.mask = blocker.go();

    // The tutorial: a dim overlay with its text, and the free prayer button above it.
    ui::W guide = frame.Panel("GuideMask", Color{0, 0, 0, 0.55f}).Stretch();
    guide.Add<ButtonExt>();
    s.GuideMask = guide.Get<ButtonExt>();
    s.Text_Guide = InkText(guide, "Text_Guide", "", 34, Color::white()).Anchor(ui::Top).Pos(0, -160).Size(640, 120).Get<TextExt>();
    guide.Active(false);
    // Has the same place and size as FreeButton, so the two look like one button; BlessUI::Show
    // picks which of them is visible. It hangs on the frame rather than the page, so that it can
    // be raised above the overlay.
    ui::W guided = TopButton(frame, "FreeGuideButton", "免费祈福", -230, -770, 210, 110);
    s.FreeGuideButton = guided.Get<ButtonExt>();
    guided.Active(false);
}

}  // namespace

void BlessUI::RegisterTemplate() { RegisterScreen<BlessUI>(eUIType::BlessUI, BuildBless, ScreenLook{false, false}); }

namespace {
// The comma expression registers the template while statics are initialised, so no other code has
// to call it before the screen is first opened.
[[maybe_unused]] const bool kInstalled = (BlessUI::RegisterTemplate(), true);
}  // namespace

}  // namespace Tolmek_HotFix
