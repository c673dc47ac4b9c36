// The scratch screens' look on the 1080 x 1920 canvas: the card of 5 x 5 cells under its cover in
// the middle, the counters and buttons around it, and three pop-ups (preview, shovels, stamp shop).
#include "engine/ui/builder.h"
#include "game/liveops/ui/scratch_ui.h"
#include "game/ui/screen_kit.h"
#include "game/liveops/scratch_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;

const Color kPaper = Color::FromBytes(252, 240, 214);
const Color kCard = Color::FromBytes(240, 222, 190);
const Color kInk = Color::FromBytes(94, 58, 40);
const Color kGo = Color::FromBytes(240, 150, 40);
const Color kGreen = Color::FromBytes(120, 200, 90);
// Indexed by rarity minus 1. Cells use all four colours; the preview bands use the first three in
// the same order.
const Color kRareBg[4] = {Color::FromBytes(250, 200, 70), Color::FromBytes(200, 208, 220), Color::FromBytes(214, 150, 100),
                          Color::FromBytes(236, 228, 210)};

// The sizes depend on each other: five cells of 170 and four gaps of 12 take 850 + 48 = 898, which
// just fits the side of 900. A larger cell or gap needs a larger side.
constexpr float kCardSide = 900;
constexpr float kCell = 170;
constexpr float kGap = 12;

// Labels don't take pointer hits, so a tap on the text reaches the button or surface it lies on.
ui::W Text(ui::W& parent, const char* name, const std::string& s, int size) {
    return InkText(parent, name, s, size, kInk).RaycastTarget(false);
}

ui::W Button(ui::W& parent, const char* name, const std::string& label, Color c, int size = 36) {
    ui::W b = AddButton(parent, name, label, size);
    b.Color(c);
    // The label is looked up by the name "Txt" and recoloured only if found.
    if (ui::W t = b.Find("Txt"); t.go()) t.Get<TextExt>()->color = kInk;
    return b;
}

// Builds one cell with its stamp, count and all four backgrounds switched off;
// ScratchItem::SetData later turns on those its reward needs. No part takes pointer hits, which
// leaves drags to the scratch surface.
ScratchItem* BuildCell(ui::W& grid, int index) {
    ui::W cell = grid.Node("ScratchItem" + std::to_string(index + 1)).Size(kCell, kCell);
    auto* c = cell.Add<ScratchItem>();
    for (int r = 1; r <= 4; ++r) {
        // The name is the rarity number, since SetData compares it with the config row's rarity.
        // The colour index is one lower: rarity 1 uses kRareBg[0].
        ui::W bg = cell.Panel(std::to_string(r), kRareBg[r - 1]).Stretch().RaycastTarget(false);
        bg.Active(false);
        c->rewardBg.emplace_back(bg.go());
    }
    // The light is inset by 10 on each side, so a rim of the rarity background stays visible
    // around it.
    ui::W light = cell.Panel("light", Color{1, 1, 0.85f, 0.35f}).Stretch(10, 10, 10, 10).RaycastTarget(false);
    c->light = light.go();
    c->Img_Icon = cell.Image("Img_Icon", "").Size(120, 120).RaycastTarget(false).Get<engine::Image>();
    ui::W stamp = cell.Panel("Img_Stamp", Color::FromBytes(210, 70, 80)).Size(110, 110).RaycastTarget(false);
    Text(stamp, "Txt", "印花", 34).Stretch();
    stamp.Active(false);
    c->Img_Stamp = stamp.go();
    ui::W count = Text(cell, "Txt_Count", "", 32).Anchor(ui::Bottom).Pos(0, 4).Size(kCell, 40);
    count.Active(false);
    c->Txt_Count = count.Get<TextExt>();
    return c;
}

// Lays out the card screen and fills the fields that ScratchUI reads. The card's three layers are
// added from the bottom up: cells, scratch surface, mask.
void BuildScratch(ui::W& root, ScratchUI& s) {
    ui::W body = root.Panel("Bg", kPaper).Stretch();
    Text(body, "Txt_Title", "刮刮乐", 60).Anchor(ui::Top).Pos(0, -90).Size(600, 100);
    s.Btn_Close = Button(body, "Btn_Close", "关闭", kCard).Anchor(ui::TopRight).Pos(-30, -70).Size(160, 90).Get<ButtonExt>();

    ui::W bar = body.Node("Trans_Counters").Anchor(ui::Top).Pos(0, -220).Size(1000, 100);
    Text(bar, "Txt_ScoreName", "印花积分", 32).Anchor(ui::Left).Pos(0, 0).Size(150, 80);
    s.Txt_Score = Text(bar, "Txt_Score", "0", 36).Anchor(ui::Left).Pos(150, 0).Size(110, 80).Get<TextExt>();
    Text(bar, "Txt_ShovelName", "刮刮铲", 32).Anchor(ui::Left).Pos(280, 0).Size(120, 80);
    s.Txt_ScratchShovel = Text(bar, "Txt_ScratchShovel", "0", 36).Anchor(ui::Left).Pos(400, 0).Size(90, 80).Get<TextExt>();
    s.Btn_AddScratch = Button(bar, "Btn_AddScratch", "+", kGreen, 44).Anchor(ui::Left).Pos(490, 0).Size(80, 80).Get<ButtonExt>();
    s.Btn_ScratchPreview = Button(bar, "Btn_ScratchPreview", "奖励预览", kCard, 32).Anchor(ui::Right).Pos(-210, 0).Size(200, 90)
                               .Get<ButtonExt>();
    s.Btn_ScratchShop = Button(bar, "Btn_ScratchShop", "印花商店", kGo, 32).Anchor(ui::Right).Pos(0, 0).Size(200, 90).Get<ButtonExt>();

    // The card is 40 larger than the grid, surface and mask, which share kCardSide, so it forms a
    // border around them.
    ui::W card = body.Panel("Trans_Card", kCard).Anchor(ui::Top).Pos(0, -320).Size(kCardSide + 40, kCardSide + 40);
    ui::W grid = card.Grid("Trans_ScratchItems", {kCell, kCell}, {kGap, kGap}, 5).Size(kCardSide, kCardSide)
                     .ChildAlign(engine::TextAnchor::MiddleCenter);
    s.Trans_ScratchItems = grid.rect();
    // The cells are added in index order, which is the order in which RenderCells hands out the
    // card's rewards.
    for (int i = 0; i < ScratchManager::kCells; ++i) s.m_scratchItems.emplace_back(BuildCell(grid, i));

    // The surface has the same size as the grid, so a point on it corresponds to the same place
    // over the cells. It is added after the grid so that it covers them.
    ui::W surface = card.Node("ScratchPanel").Size(kCardSide, kCardSide);
    auto* raw = surface.Add<engine::RawImage>();
    // The image has to take pointer hits: it is what lets the drag handlers of the ScratchPanel on
    // the same node receive strokes.
    raw->raycastTarget = true;
    auto* panel = surface.Add<ScratchPanel>();
    panel->m_paintPanel = raw;
    // One region per cell, in cell order, starting at rate 0 and not scratched. The cells have to
    // exist by now, as their rects are taken from them.
    for (auto& cell : s.m_scratchItems) panel->m_scratchRegion.push_back({0, false, cell->gameObject()->GetComponent<engine::RectTransform>()});
    s.scratchPanel = panel;

    // Lies over the scratch surface as a dimmed sheet with a hint. ScratchUI hides it once a card
    // is started and shows it again after collecting.
    ui::W mask = card.Panel("Img_Mask", Color{0.25f, 0.2f, 0.18f, 0.55f}).Size(kCardSide, kCardSide);
    Text(mask, "Txt_Tip", "开始刮奖后用手指刮开涂层", 40).Stretch().Get<TextExt>()->color = Color::white();
    s.Img_Mask = mask.go();

    ui::W bottom = body.Node("Trans_Bottom").Anchor(ui::Bottom).Pos(0, 260).Size(1000, 360);
    ui::W start = Button(bottom, "Btn_Start", "开始刮奖", kGo, 44).Anchor(ui::Top).Pos(0, 0).Size(420, 130);
    // The cost is a child of the start button, so it appears and disappears with it and needs no
    // switching of its own.
    s.Txt_Cost = AddText(start, "Txt_Cost", "", 30).Anchor(ui::Bottom).Pos(0, -50).Size(300, 44).Align(engine::TextAnchor::MiddleCenter)
                     .RaycastTarget(false).Get<TextExt>();
    s.Btn_Start = start.Get<ButtonExt>();
    // Occupies the same place and size as the start button, so the two must not be visible
    // together. It starts hidden, and ScratchUI swaps them as the card's state changes.
    ui::W receive = Button(bottom, "Btn_Receive", "领取奖励", kGreen, 44).Anchor(ui::Top).Pos(0, 0).Size(420, 130);
    receive.Active(false);
    s.Btn_Receive = receive.Get<ButtonExt>();
    s.Txt_ScratchCount = Text(bottom, "Txt_ScratchCount", "", 34).Anchor(ui::Bottom).Pos(0, 40).Size(700, 60).Get<TextExt>();
}

// The shared frame of the three pop-ups. The title is 200 narrower than the body, which keeps 100
// free on each side, as for the close button in the corner: a body of 980 gives a title of 780.
ui::W PopBody(ui::W& root, const char* title, float w, float h) {
    ui::W body = root.Panel("Trans_Body", kPaper).Size(w, h);
    Text(body, "Txt_Title", title, 48).Anchor(ui::Top).Pos(0, -30).Size(w - 200, 80);
    return body;
}

void BuildPreview(ui::W& root, ScratchRewardUI& s) {
    ui::W body = PopBody(root, "奖励预览", 980, 1100);
    s.Btn_Close = Button(body, "Btn_Close", "关闭", kCard).Anchor(ui::TopRight).Pos(-20, -20).Size(150, 80).Get<ButtonExt>();
    const char* names[3] = {"金奖", "银奖", "铜奖"};
    const char* lists[3] = {"Trans_Gold", "Trans_Silver", "Trans_Copper"};
    // Pointers to the screen's own refs, so the loop can fill them by index. Gold, silver and
    // copper must stay in this order, because ScratchRewardUI::Show picks a list by rarity minus
    // 1.
    engine::Ref<engine::RectTransform>* fields[3] = {&s.Trans_Gold, &s.Trans_Silver, &s.Trans_Copper};
    for (int i = 0; i < 3; ++i) {
        // Bands step by 310 and are 290 high, leaving gaps of 20. They start at 140, 450 and 760
        // from the top, and the last ends at 1050 inside the body of 1100.
        ui::W band = body.Panel(std::string("Band") + std::to_string(i + 1), kRareBg[i]).Anchor(ui::Top).Pos(0, -140 - i * 310)
                         .Size(920, 290);
        Text(band, "Txt_Name", names[i], 36).Anchor(ui::TopLeft).Pos(20, -10).Size(200, 50);
        *fields[i] = band.Node(lists[i]).Anchor(ui::Top).Pos(0, -70).Size(880, 200).rect();
    }
}

void BuildPop(ui::W& root, ScratchPopUI& s) {
    ui::W body = PopBody(root, "获取刮刮铲", 860, 620);
    s.Btn_Close = Button(body, "Btn_Close", "关闭", kCard).Anchor(ui::TopRight).Pos(-20, -20).Size(150, 80).Get<ButtonExt>();
    Text(body, "Txt_Desc", "观看视频可免费获得1把刮刮铲", 34).Anchor(ui::Top).Pos(0, -150).Size(800, 60);
    // The two buttons sit 200 to either side of the middle; at 340 wide they leave 60 between
    // them. The free count hangs on the video button as its child.
    ui::W add = Button(body, "Btn_Add", "看视频领取", kGreen, 38).Anchor(ui::Top).Pos(-200, -300).Size(340, 130);
    s.Txt_AdTime = AddText(add, "Txt_AdTime", "", 30).Anchor(ui::Bottom).Pos(0, -50).Size(340, 44).Align(engine::TextAnchor::MiddleCenter)
                       .RaycastTarget(false).Get<TextExt>();
    s.Txt_AdTime->color = kInk;
    s.Btn_Add = add.Get<ButtonExt>();
    s.Btn_Goto = Button(body, "Btn_Goto", "前往商店", kGo, 38).Anchor(ui::Top).Pos(200, -300).Size(340, 130).Get<ButtonExt>();
}

ScratchShopItem* BuildShopRow(ui::W& list, int index) {
    // Rows step by 190 and are 170 high, so 20 stays free between them. The row at index 4 starts
    // at 760 and ends at 930, within the list's height of 960.
    ui::W row = list.Panel("ScratchShopItem" + std::to_string(index + 1), kCard).Anchor(ui::Top).Pos(0, -index * 190).Size(920, 170);
    auto* r = row.Add<ScratchShopItem>();
    r->Img_Icon = row.Image("Img_Icon", "").Anchor(ui::Left).Pos(20, 0).Size(120, 120).Get<engine::Image>();
    // Makes the icon itself tappable, so it opens the item's details while the buy button stays
    // separate. The name searched for must match the one given to the image above.
    auto* gain = row.go()->transform()->Find("Img_Icon")->gameObject()->AddComponent<ButtonExt>();
    r->Btn_Gain = gain;
    r->Txt_Name = Text(row, "Txt_Name", "", 34).Anchor(ui::TopLeft).Pos(160, -14).Size(300, 50).Get<TextExt>();
    r->Txt_SellCount = Text(row, "Txt_SellCount", "", 30).Anchor(ui::TopLeft).Pos(460, -14).Size(120, 50).Get<TextExt>();
    r->Txt_BuyCount = Text(row, "Txt_BuyCount", "", 30).Anchor(ui::BottomLeft).Pos(160, 16).Size(300, 50).Get<TextExt>();
    ui::W buy = Button(row, "Btn_Buy", "", kGo, 30).Anchor(ui::Right).Pos(-20, 0).Size(220, 110);
    Text(buy, "Txt_Price", "印花", 28).Anchor(ui::Top).Pos(0, -6).Size(220, 40);
    r->Txt_ConsumeCount = Text(buy, "Txt_ConsumeCount", "", 36).Anchor(ui::Bottom).Pos(0, 8).Size(220, 56).Get<TextExt>();
    r->Btn_Buy = buy.Get<ButtonExt>();
    // The level notice and the sold-out sheet stretch over the whole row and are added last, so
    // they cover its contents. Both start hidden, and ScratchShopItem::Render decides which to
    // show.
    ui::W cond = row.Panel("Img_Condition", Color{0.3f, 0.25f, 0.2f, 0.75f}).Stretch();
    r->Txt_Condition = Text(cond, "Txt_Condition", "", 32).Stretch().Get<TextExt>();
    r->Txt_Condition->color = Color::white();
    cond.Active(false);
    r->Img_Condition = cond.go();
    ui::W sold = row.Panel("Img_SellOut", Color{0.2f, 0.2f, 0.2f, 0.6f}).Stretch();
    Text(sold, "Txt", "已售罄", 40).Stretch().Get<TextExt>()->color = Color::white();
    sold.Active(false);
    r->Img_SellOut = sold.go();
    return r;
}

void BuildShop(ui::W& root, ScratchShopUI& s) {
    ui::W body = PopBody(root, "印花商店", 980, 1200);
    s.Btn_Close = Button(body, "Btn_Close", "关闭", kCard).Anchor(ui::TopRight).Pos(-20, -20).Size(150, 80).Get<ButtonExt>();
    Text(body, "Txt_ScoreName", "印花积分", 32).Anchor(ui::TopLeft).Pos(30, -120).Size(160, 60);
    s.Txt_Score = Text(body, "Txt_Score", "0", 36).Anchor(ui::TopLeft).Pos(190, -120).Size(140, 60).Get<TextExt>();
    Text(body, "Txt_RefreshName", "刷新倒计时", 32).Anchor(ui::TopRight).Pos(-200, -120).Size(200, 60);
    s.Txt_RefreshTime = Text(body, "Txt_RefreshTime", "", 34).Anchor(ui::TopRight).Pos(-30, -120).Size(170, 60).Get<TextExt>();
    ui::W list = body.Node("Trans_ScratchShopItems").Anchor(ui::Top).Pos(0, -210).Size(920, 960);
    s.Trans_ScratchShopItems = list.rect();
    // The shop has five fixed rows. RenderRows fills them from the stock and hides those left
    // over, so a stock of more than five entries would need more rows here.
    for (int i = 0; i < 5; ++i) s.rows.emplace_back(BuildShopRow(list, i));
}

}  // namespace

// Ties each screen type to its builder. The builders are passed as function pointers and need the
// colour constants above only when they are run.
void ScratchUI::RegisterTemplates() {
    RegisterScreen<ScratchUI>(eUIType::ScratchUI, &BuildScratch, ScreenLook{false, false});
    RegisterScreen<ScratchRewardUI>(eUIType::ScratchRewardUI, &BuildPreview, ScreenLook{true, true});
    RegisterScreen<ScratchPopUI>(eUIType::ScratchPopUI, &BuildPop, ScreenLook{true, true});
    RegisterScreen<ScratchShopUI>(eUIType::ScratchShopUI, &BuildShop, ScreenLook{true, true});
}

namespace {
// Registers the screens during static initialisation, with no explicit call needed. The comma
// expression runs the registration and yields true; the value itself is never read, hence
// maybe_unused. It stands below the colour constants, which are therefore initialised before it.
[[maybe_unused]] const bool kInstalled = (ScratchUI::RegisterTemplates(), true);
}  // namespace

}  // namespace Tolmek_HotFix
