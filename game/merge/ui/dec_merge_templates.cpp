// The templates of the decoration board, its pieces, its energy widget, the supply screen, the shop
// and the help pages. There is no art: the role is a skeleton with its clip names, pieces are
// coloured tiles with their name and level.
#include <memory>
#include <string>

#include "engine/anim/skeleton_data.h"
#include "engine/ui/builder.h"
#include "engine/ui/selectable.h"
#include "game/merge/ui/board_widgets.h"
#include "game/merge/ui/dec_merge_ui.h"
#include "game/shop/shop_prop_item.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;

const Color kPaper = Color::FromBytes(244, 236, 222);
const Color kBoard = Color::FromBytes(170, 150, 130);
const Color kSlot = Color::FromBytes(232, 220, 200);
const Color kInk = Color::FromBytes(74, 56, 44);
const Color kBar = Color::FromBytes(86, 70, 96, 240);

constexpr int kColumns = 6;
// The grid's measures fix its place on the screen: changing the cell, the gap or the columns moves
// the frame's lower edge towards the piece panel, whose position is a separate number in
// BuildBoard.
constexpr float kCell = 150, kGap = 8;

// The clips have a name and a duration but move no bones, so they supply only timing. Code that
// plays them finds them by name: BuildBoard starts "idle_normal", and renaming a clip here means
// renaming it at each use.
std::shared_ptr<const engine::SkeletonData> RoleClips() {
    return engine::SkeletonData::Parse(
        R"({"name": "dec_merge_role", "width": 200, "height": 220, "bones": [{"name": "root"}], "animations": [)"
        R"({"name": "idle_normal", "duration": 1.2}, {"name": "idle_tired", "duration": 1.6},)"
        R"({"name": "hit_normal", "duration": 0.4}, {"name": "hit_sp", "duration": 0.5}]})");
}

// One skeleton serves two figures of a piece: the glow loops "idle", and "merge_light" is there
// for the short flash. Dropping either clip leaves one of them without its animation.
std::shared_ptr<const engine::SkeletonData> FlashClips() {
    return engine::SkeletonData::Parse(
        R"({"name": "dec_merge_light", "width": 120, "height": 120, "bones": [{"name": "root"}], "animations": [)"
        R"({"name": "merge_light", "duration": 0.4}, {"name": "idle", "duration": 1.0}]})");
}

ui::W Label(ui::W& parent, const char* name, const std::string& text, int size, Color ink = kInk) {
    return BoardLabel(parent, name, text, size, ink);
}

engine::GameObject* BuildPiece(engine::Transform* parent) {
    return BuildInactive(DecorationMergeItem::kTemplate, parent, [](ui::W& root) {
        // The root is sized before its parts are added, because the stretched parts take their
        // size from it.
        root.Anchor(ui::Center).Size(kCell, kCell);
        // The glow and the flash each get their own parsed skeleton. Since the glow's clip draws
        // nothing, glowTile adds the light tile that makes it visible.
        PieceLook look{kCell, 60, 26, 140, kSlot, kInk, FlashClips(), FlashClips()};
        look.glowTile = true;
        // The component is added to the root first, as BuildPieceParts writes its references into
        // it.
        BuildPieceParts(root, *root.Add<DecorationMergeItem>(), look);
    });
}

engine::GameObject* BuildEnergy(engine::Transform* parent) {
    return BuildInactive(DecorationStrengthItem::kTemplate, parent, [](ui::W& root) {
        root.Size(420, 110);
        BuildEnergyParts(root, *root.Add<DecorationStrengthItem>(),
                         {"装修\n体力", 26, 90, Color::FromBytes(70, 56, 80, 230), Color::FromBytes(230, 170, 90), kPaper});
    });
}

void BuildBoard(ui::W& root, DecorationMergeUI& s) {
    // The energy widget is instantiated by template name, so that template has to be registered
    // before this screen is built; otherwise the bar stays without it.
    BuildBoardTop(root, {"装修合成", kPaper, kBar, DecorationStrengthItem::kTemplate}, s.Btn_Back);

    ui::W coin = root.Panel("Trans_Coin", Color::FromBytes(255, 246, 220)).Anchor(ui::Top).Pos(-400, -190).Size(220, 80);
    Label(coin, "Lbl", "模型币", 26).Anchor(ui::Left).Pos(6, 0).Size(90, 70);
    s.Txt_ActivityCoin = Label(coin, "Txt_ActivityCoin", "0", 32).Anchor(ui::Right).Pos(-6, 0).Size(120, 70).Get<TextExt>();
    s.Btn_Explain = TopButton(root, "Btn_Explain", "说明", -400, -290, 180, 90).Get<ButtonExt>();
    s.Btn_Shop = TopButton(root, "Btn_Shop", "商店", -400, -390, 180, 90).Get<ButtonExt>();
    s.Btn_Sort = TopButton(root, "Btn_Sort", "整理", 400, -450, 180, 80).Get<ButtonExt>();

    ui::W role = AddButton(root, "Btn_Product", "", 30).Anchor(ui::Top).Pos(-20, -170).Size(300, 300);
    role.Color(Color::FromBytes(236, 214, 240));
    role.Get<ButtonExt>()->enableAnim = false;
    s.Btn_Product = role.Get<ButtonExt>();
    ui::W figure = role.Node("Spine_Role").Anchor(ui::Center).Pos(0, 20).Size(180, 200);
    // The body and the labels let the pointer through, so a tap on the figure still reaches
    // Btn_Product around it.
    figure.Panel("Body", Color::FromBytes(250, 250, 250)).Stretch(30, 50, 30, 10).RaycastTarget(false);
    Label(figure, "Txt_Name", "工匠", 32).Anchor(ui::Top).Pos(0, -30).Size(180, 50);
    auto* skeleton = figure.Add<engine::SkeletonGraphic>();
    skeleton->skeletonDataAsset = RoleClips();
    skeleton->startingAnimation = "idle_normal";
    skeleton->startingLoop = true;
    s.Spine_Role = skeleton;
    Label(role, "Txt_Hint", "点我生产", 30).Anchor(ui::Bottom).Pos(0, 8).Size(280, 50);

    // The exchange area: a level-6 piece dropped here turns into model coins.
    ui::W change = root.Panel("Trans_Change", Color::FromBytes(214, 196, 150)).Anchor(ui::Top).Pos(370, -170).Size(260, 260);
    // The screen gets the whole 260 by 260 area as a rectangle, not the slightly smaller
    // Trans_ChangeRegion drawn inside it.
    s.Trans_Change = change.rect();
    // Reaches 10 units beyond the area on each side and starts hidden. It ignores the pointer, so
    // showing it cannot block the area underneath.
    ui::W light = change.Panel("Spine_Light", Color{1, 0.95f, 0.5f, 0.6f}).Stretch(-10, -10, -10, -10).RaycastTarget(false);
    s.Spine_Light = light.go();
    light.Active(false);
    change.Panel("Trans_ChangeRegion", Color{1, 1, 1, 0.2f}).Stretch(10, 10, 10, 10);
    Label(change, "Txt_Change", "兑换区\n拖入6级家具\n换模型币", 28).Stretch(10, 10, 10, 10);

    // With 36 slots the grid is 940 high and its frame 968, so a frame starting at 536 ends at
    // 1504, 16 units above the piece panel at 1520. A further row would add 158 and run into that
    // panel, so a larger board needs new positions below it.
    ui::W content = BuildSlotGrid(root, {DecorationMergeUI::kSlotCount, kColumns, kCell, kGap, 536, kBoard, Color::FromBytes(206, 190, 168)},
                                  [](ui::W& slot) { slot.Add<DecorationMergeSlot>(); });
    s.Trans_Content = content.rect();
    // Trans_Content therefore has one child more than there are slots: a loop over its children
    // must stop at the slot count, and nothing may be inserted before the slots.
    content.Node("Trans_Frame").Stretch();  // the child after the slots, not a slot

    // A price top of 30 and a button height of 90 put the sell button's lower edge at 250, inside
    // the panel's 280.
    BuildPieceInfo(root, {1520, 280, 30, 90, Color::FromBytes(255, 250, 240), kInk},
                   {s.Trans_Msg, s.Txt_MergeName, s.Txt_MergeDesc, s.Txt_SellPrice, s.Btn_Sell});

    s.Trans_DragParent = root.Node("Trans_DragParent").Stretch().rect();
}

void BuildExplain(ui::W& root, DecMergeExplainUI& s) {
    ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(900, 900);
    TopText(panel, "Txt_Title", "装修合成说明", 48, kInk, 0, -40, 600, 80);
    ui::W one = panel.Node("Trans_Page1").Anchor(ui::Top).Pos(0, -160).Size(800, 500);
    // The rules in these texts are fixed wording: the cost of 1 energy, and on the second page the
    // level-6 exchange that Txt_Change on the board also names. Changing a rule means changing
    // them by hand.
    TopText(one, "Txt", "点击工匠消耗1点装修体力生产家具材料。\n把两个相同的材料拖到一起，合成更高级的家具。", 34, kInk, 0, 0, 780, 400);
    s.Trans_Page1 = one.rect();
    ui::W two = panel.Node("Trans_Page2").Anchor(ui::Top).Pos(0, -160).Size(800, 500);
    TopText(two, "Txt", "把6级家具拖进兑换区换成模型币。\n模型币可以在商店购买装修。", 34, kInk, 0, 0, 780, 400);
    s.Trans_Page2 = two.rect();
    // Both pages share one position, so only one may be active. Page 1 is the opening state, which
    // is why page 2 and the previous-page button start hidden; a change of page has to switch
    // pages and buttons together.
    two.Active(false);
    s.Btn_Prev = AddButton(panel, "Btn_Prev", "上一页", 32).Anchor(ui::Bottom).Pos(-280, 40).Size(220, 96).Get<ButtonExt>();
    s.Btn_Prev->gameObject()->SetActive(false);
    s.Btn_Next = AddButton(panel, "Btn_Next", "下一页", 32).Anchor(ui::Bottom).Pos(280, 40).Size(220, 96).Get<ButtonExt>();
    s.Btn_Close = AddButton(panel, "Btn_Close", "关闭", 32).Anchor(ui::Bottom).Pos(0, 40).Size(220, 96).Get<ButtonExt>();
}

void BuildSupply(ui::W& root, DecorationSupplyUI& s) {
    ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(900, 760);
    TopText(panel, "Txt_Title", "补充装修体力", 48, kInk, 0, -40, 600, 80);
    const Color row = Color::FromBytes(226, 214, 196);
    // Rows are 220 high: this one covers 150 to 370 and the diamond row starts at 390, leaving 20
    // between them. The row's fields are filled through the references in the braces, so their
    // order must follow OfferParts.
    BuildEnergyOffer(panel, row, kInk,
                     {"Row_AD", -150, "看视频", s.Txt_AddStuffByAD, "Btn_AddStuffByAD", s.Btn_AddStuffByAD, "Txt_AdTime", s.Txt_AdTime});
    ui::W diamond = BuildEnergyOffer(panel, row, kInk,
                                     {"Row_Diamond", -390, "钻石购买", s.Txt_AddStuffByDiamond, "Btn_AddStuffByDiamond",
                                      s.Btn_AddStuffByDiamond, "Txt_DiamondCost", s.Txt_DiamondCost});
    // Only the diamond offer has a count of purchases, so it is added to the returned row. The
    // button above it ends at 170; this line takes 180 to 220, exactly the rest of the row.
    s.Txt_DiamondBuyCount = TopText(diamond, "Txt_DiamondBuyCount", "", 26, kInk, 200, -180, 300, 40).Get<TextExt>();
    s.Btn_Close = AddButton(panel, "Btn_Close", "关闭", 34).Anchor(ui::Bottom).Pos(0, 30).Size(260, 96).Get<ButtonExt>();
}

void BuildShop(ui::W& root, DecorationShopUI& s) {
    ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(1000, 1560);
    TopText(panel, "Txt_Title", "装修商店", 48, kInk, 0, -30, 600, 80);
    ui::W coin = panel.Panel("Trans_Coin", Color::FromBytes(255, 246, 220)).Anchor(ui::Top).Pos(300, -40).Size(260, 70);
    Label(coin, "Lbl", "模型币", 26).Anchor(ui::Left).Pos(6, 0).Size(100, 60);
    s.Txt_DecorationCoin = Label(coin, "Txt_DecorationCoin", "0", 32).Anchor(ui::Right).Pos(-6, 0).Size(140, 60).Get<TextExt>();
    s.Btn_Preview = TopButton(panel, "Btn_Preview", "预览", -360, -40, 160, 70).Get<ButtonExt>();
    // The height of 1230 holds three rows at the step of 410 used below.
    ui::W tiles = panel.Node("Trans_ShopItems").Anchor(ui::Top).Pos(0, -130).Size(900, 1230);
    s.Trans_ShopItems = tiles.rect();
    for (int i = 0; i < DecorationShopUI::showNum; ++i) {
        engine::GameObject* tile = engine::Templates::Instantiate(ShopPropItem::kTemplate, tiles.transform());
        // A tile that cannot be instantiated is skipped, so Trans_ShopItems may hold fewer
        // children than showNum.
        if (!tile) continue;
        tile->SetActive(true);
        if (auto* rt = tile->GetComponent<engine::RectTransform>()) {
            // Anchors and pivot go to the top left corner, so that the position below measures
            // from the container's corner to the tile's own.
            rt->SetAnchors({0, 1}, {0, 1});
            rt->SetPivot({0, 1});
            // Three tiles to a row, 310 apart across and 410 down: tile 4 is in column 1, row 1,
            // at 310, -410.
            rt->SetAnchoredPosition({static_cast<float>(i % 3) * 310.0f, -static_cast<float>(i / 3) * 410.0f});
        }
    }
    s.Btn_Left = AddButton(panel, "Btn_Left", "上一页", 30).Anchor(ui::Bottom).Pos(-340, 40).Size(200, 90).Get<ButtonExt>();
    s.Txt_Page = Label(panel, "Txt_Page", "1", 34).Anchor(ui::Bottom).Pos(-150, 50).Size(120, 70).Get<TextExt>();
    s.Btn_Right = AddButton(panel, "Btn_Right", "下一页", 30).Anchor(ui::Bottom).Pos(40, 40).Size(200, 90).Get<ButtonExt>();
    s.Btn_Close = AddButton(panel, "Btn_Close", "关闭", 30).Anchor(ui::Bottom).Pos(340, 40).Size(200, 90).Get<ButtonExt>();
    ui::W reward = panel.Panel("RewardPanel", Color::FromBytes(250, 244, 230)).Anchor(ui::Center).Size(800, 600);
    TopText(reward, "Txt", "用模型币购买的装修会直接摆进餐厅。\n已拥有的装修显示为已售罄。", 32, kInk, 0, -80, 720, 300);
    s.Btn_CloseRewardPanel = AddButton(reward, "Btn_CloseRewardPanel", "关闭", 32).Anchor(ui::Bottom).Pos(0, 30)
                                 .Size(220, 90).Get<ButtonExt>();
    s.RewardPanel = reward.go();
    // The panel starts hidden together with its close button, which is a child of it, so the shop
    // opens on its tiles.
    reward.Active(false);
}

}  // namespace

// Widget templates are registered ahead of the screens because BuildBoard and BuildShop
// instantiate the energy widget and the shop tile by name. The Has tests let a repeated call skip
// widgets that are already registered; the screens have no such test here.
void DecorationMergeUI::RegisterTemplates() {
    if (!engine::Templates::Has(DecorationMergeItem::kTemplate))
        engine::Templates::Register(DecorationMergeItem::kTemplate, BuildPiece);
    if (!engine::Templates::Has(DecorationStrengthItem::kTemplate))
        engine::Templates::Register(DecorationStrengthItem::kTemplate, BuildEnergy);
    // The shop tile is not part of this board, so a registration made elsewhere is kept. The call
    // here makes the tile available when none has been made yet.
    if (!engine::Templates::Has(ShopPropItem::kTemplate)) ShopPropItem::RegisterTemplate();
    RegisterScreen<DecorationMergeUI>(eUIType::DecorationMergeUI, BuildBoard, ScreenLook{false, false});
    RegisterScreen<DecMergeExplainUI>(eUIType::DecMergeExplainUI, BuildExplain, ScreenLook{true, true});
    RegisterScreen<DecorationSupplyUI>(eUIType::DecorationSupplyUI, BuildSupply, ScreenLook{true, true});
    RegisterScreen<DecorationShopUI>(eUIType::DecorationShopUI, BuildShop, ScreenLook{true, true});
}

namespace {
// The main screen's decoration-merge button opens the board by its name.
[[maybe_unused]] const bool kInstalled = (DecorationMergeUI::RegisterTemplates(), true);
}  // namespace

}  // namespace Tolmek_HotFix
