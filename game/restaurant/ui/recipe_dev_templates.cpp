// The templates of the development screen and the ink shop. Figures have no art here: the scroll
// and the cook are drawn as panels that show the clip their skeleton plays.
#include <map>
#include <memory>
#include <string>

#include "engine/anim/skeleton_data.h"
#include "engine/ui/builder.h"
#include "game/configs/configs.h"
#include "game/restaurant/recipe_data.h"
#include "game/restaurant/ui/recipe_dev_ui.h"
#include "game/restaurant/ui/recipe_shop_ui.h"
#include "game/shop/shop_prop_item.h"
#include "game/ui/screen_kit.h"
#include "game/ui/widgets/figure_caption.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;

// Serves as the background of panels and also as the text colour on dark bars and over the mask.
const Color kPaper = Color::FromBytes(252, 240, 214);
const Color kInkColor = Color::FromBytes(94, 58, 40);
const Color kScrollPaper = Color::FromBytes(238, 222, 180);

// One colour per menu type, for the pieces and their pictures on the scroll.
const Color kTypeColors[] = {Color::FromBytes(140, 200, 120), Color::FromBytes(120, 180, 230),
                             Color::FromBytes(230, 140, 100), Color::FromBytes(110, 190, 150),
                             Color::FromBytes(230, 200, 110), Color::FromBytes(235, 150, 190)};

// Writes a minimal skeleton as JSON and parses it: two bones and a list of clips that have a name
// and a length but no movement. The pair idle and 1.2f becomes {"name": "idle", "duration":
// 1.200000}. Names are pasted in unescaped, so they must not contain quotes or backslashes.
std::shared_ptr<const engine::SkeletonData> Clips(const char* name, std::initializer_list<std::pair<const char*, float>> clips) {
    std::string json = std::string(R"({"name": ")") + name +
                       R"(", "width": 200, "height": 260, "bones": [{"name": "root"}, {"name": "anchor", "parent": "root"}], "animations": [)";
    bool first = true;
    for (const auto& [clip, seconds] : clips) {
        // The comma goes before every clip but the first, since JSON allows none after the last.
        json += std::string(first ? "" : ",") + R"({"name": ")" + clip + R"(", "duration": )" + std::to_string(seconds) + "}";
        first = false;
    }
    return engine::SkeletonData::Parse(json + "]}");
}

// The scroll's clips: its idle and glow loops, the steps of opening by rank, and the close.
std::shared_ptr<const engine::SkeletonData> ScrollData() {
    // "open_rank_4" is both the fifth tap of rank 5 and the reveal of rank 4.
    static const auto data = Clips("recipe_scroll", {{"idle", 1.2f}, {"idle_shiny", 0.8f}, {"open_rank_1a", 0.4f},
                                                     {"open_rank_2a", 0.4f}, {"open_rank_3a", 0.4f}, {"open_rank_1", 1.0f},
                                                     {"open_rank_2", 1.0f}, {"open_rank_3", 1.0f}, {"open_rank_4", 1.0f},
                                                     {"open_rank_5", 1.0f}, {"close_01", 0.6f}});
    return data;
}
// Parsed on the first call and shared by later ones, as in ScrollData. The clip a figure starts
// with has to be in its list: idle for the scroll, idle_think for the cook.
std::shared_ptr<const engine::SkeletonData> CookData() {
    static const auto data = Clips("recipe_cook", {{"idle", 1.5f}, {"idle_think", 1.5f}, {"sad", 1.0f}, {"excited", 1.0f}});
    return data;
}

// Makes the given node a figure: the skeleton goes on the node itself, a label is added at its
// bottom, and a caption component ties the two together. The words map a clip name to the text
// meant for it; the scroll passes none.
engine::SkeletonGraphic* Figure(ui::W& at, std::shared_ptr<const engine::SkeletonData> data, const char* start,
                                std::map<std::string, std::string> words = {}) {
    auto* figure = at.Add<engine::SkeletonGraphic>();
    figure->skeletonDataAsset = std::move(data);
    figure->startingAnimation = start;
    figure->startingLoop = true;
    ui::W label = AddText(at, "ClipLabel", "", 26).Anchor(ui::Bottom).Pos(0, 8).Size(300, 40);
    label.Align(engine::TextAnchor::MiddleCenter).Get<TextExt>()->color = kInkColor;
    auto* clip = at.Add<FigureCaption>();
    clip->figure = figure;
    clip->label = label.Get<TextExt>();
    clip->words = std::move(words);
    return figure;
}

// Fixes the ink colour for labels on paper. Calls that give only a width keep the height of 60.
ui::W Text(ui::W& parent, const char* name, const std::string& s, int size, float x, float y, float w = 400, float h = 60) {
    return TopText(parent, name, s, size, kInkColor, x, y, w, h);
}
ui::W Btn(ui::W& parent, const char* name, const std::string& label, float x, float y, float w = 220, float h = 96) {
    return TopButton(parent, name, label, x, y, w, h);
}

// An id without a Merge row is shown as the bare id, so a gap in the table is visible on the piece
// instead of leaving it blank.
std::string PieceName(const std::string& mergeID) {
    const Configs::MergeItem* row = Configs::instance().Merge().Find(mergeID);
    return row ? Configs::TranslateLanguage(row->name) : mergeID;
}

// A guide overlay: the dimmer with its hole, the framed text and (step 2) the finger.
ButtonExt* GuideOverlay(ui::W& root, const char* name, bool finger) {
    // The dimmer image and the button share this full-screen node, so a press anywhere on it
    // counts as a press on the button. The hole and the text frame are kept out of raycasts for
    // the same reason.
    ui::W overlay = root.Node(name).Stretch();
    overlay.Add<engine::Image>()->color = Color{0, 0, 0, 0.55f};
    auto* button = overlay.Add<ButtonExt>();
    button->enableAnim = false;
    // Has the same 600 by 640 size as Trans_Dev, the drop target of the screen.
    overlay.Panel("maskhole", Color{1, 1, 1, 0.12f}).Anchor(ui::Top).Pos(0, -300).Size(600, 640).RaycastTarget(false);
    ui::W real = overlay.Panel("realhole", kPaper).Anchor(ui::Bottom).Pos(0, 560).Size(900, 200).RaycastTarget(false);
    ui::W say = AddText(real, "Txt_Guide", "", 34).Stretch(30, 20, 30, 20).Align(engine::TextAnchor::MiddleLeft);
    say.Get<TextExt>()->color = kInkColor;
    if (finger) {
        ui::W f = overlay.Node("Finger").Anchor(ui::Center).Size(70, 90);
        AddGuideFinger(f);
    }
    // Both overlays start hidden, and the returned button is the handle by which the screen
    // reaches its overlay.
    overlay.Active(false);
    return button;
}

// The children of the screen come in this order (numbered): the guide takes Trans_Dev away and
// puts it back as the eighth, and the mask must lie under the scroll and over the slots.
void BuildDev(ui::W& root, RecipeDevUI& s) {
    root.Panel("Bg", kPaper).Stretch();                                                    // 0
    s.Img_Mask = root.Panel("Img_Mask", Color{0, 0, 0, 0.6f}).Stretch().Active(false).go();  // 1
    // Stretched across the top, so the 0 stands for no extra width and only the height of 170 is
    // fixed.
    ui::W top = root.Node("Trans_Top").Anchor(ui::StretchTop).Size(0, 170);                   // 2
    top.Panel("Bar", Color::FromBytes(120, 72, 40, 240)).Stretch();
    ui::W title = AddText(top, "Txt_Title", "菜谱研发", 46).Anchor(ui::Center).Size(400, 80).Align(engine::TextAnchor::MiddleCenter);
    title.Get<TextExt>()->color = kPaper;
    ui::W inkChip = top.Panel("InkChip", Color::FromBytes(70, 50, 40)).Anchor(ui::Right).Pos(-40, 0).Size(240, 70);
    AddText(inkChip, "Lbl", "墨水", 30).Anchor(ui::Left).Pos(10, 0).Size(90, 60).Get<TextExt>()->color = kPaper;
    ui::W inkCount = AddText(inkChip, "Txt_InkCount", "0", 32).Anchor(ui::Right).Pos(-14, 0).Size(130, 60);
    inkCount.Align(engine::TextAnchor::MiddleRight).Get<TextExt>()->color = kPaper;
    s.Trans_Top = top.rect();
    s.Txt_InkCount = inkCount.Get<TextExt>();


    ui::W cook = root.Node("Figure").Anchor(ui::Top).Pos(-360, -330).Size(220, 300);          // 3
    cook.Panel("Body", Color::FromBytes(250, 250, 250)).Stretch(20, 40, 20, 0).RaycastTarget(false);
    AddText(cook, "Txt_Name", "研发师", 30).Anchor(ui::Top).Pos(0, -20).Size(200, 50).Align(engine::TextAnchor::MiddleCenter)
        .Get<TextExt>()->color = kInkColor;
    // The words are keyed by clip name and must follow the names in CookData.
    s.figure = Figure(cook, CookData(), "idle_think", {{"idle_think", "思考中…"}, {"sad", "失败了…"}, {"excited", "成功啦！"}});

    ui::W slots = root.Node("Trans_Inspiration").Anchor(ui::Top).Pos(0, -1100).Size(1000, 260);  // 4
    s.Trans_Inspiration = slots.rect();
    // The guide works on the fourth slot with the main-dish piece.
    static constexpr int kSlotTypes[] = {0, 1, 3, 2, 4, 5};
    // The list swaps types 2 and 3 against plain number order. Reordering it so that the guide's
    // slot no longer holds the main-dish piece fails the build here, not later in the guide.
    static_assert(kSlotTypes[RecipeDevUI::kGuideSlot] == static_cast<int>(eMenuType::ZhuCai));
    for (int i = 0; i < 6; ++i) {
        // The type, not the slot index, picks both the merge id and the colour. For i = 2 the type
        // is 3, so the third slot gets the piece and colour of type 3 and stands at x 10 + 332 =
        // 342. The sixth starts at 840 and ends at 990, inside the row's 1000.
        int type = kSlotTypes[i];
        std::string id = MenuTypes::MergeItem(static_cast<eMenuType>(type));
        ui::W slot = slots.Node("Slot_" + std::to_string(i + 1)).Anchor(ui::Left).Pos(10.0f + 166.0f * static_cast<float>(i), 0)
                         .Size(150, 230);
        ui::W piece = slot.Panel("Item_" + id, kTypeColors[type]).Anchor(ui::Top).Pos(0, 0).Size(150, 150);
        AddText(piece, "Txt_Name", PieceName(id), 24).Stretch(4, 4, 4, 4).Align(engine::TextAnchor::MiddleCenter)
            .Get<TextExt>()->color = kInkColor;
        // The piece carries its own merge id, so it can be identified without knowing which slot
        // it came from.
        auto* item = piece.Add<RecipeInspirationItem>();
        item->mergeID = id;
        item->canvasGroup = piece.Add<engine::CanvasGroup>();
        // The count hangs on the slot and not on the piece, so it stays put when the piece is
        // moved.
        ui::W count = AddText(slot, "Txt_Count", "0", 30).Anchor(ui::Bottom).Pos(0, 0).Size(150, 60);
        count.Align(engine::TextAnchor::MiddleCenter).Get<TextExt>()->color = kInkColor;
        // The list holds the slots; the item component is on the slot's first child.
        s.recipeInspirationItems.emplace_back(slot.rect());
    }
    s.Btn_Back = Btn(root, "Btn_Back", "返回", -400, -38, 200).Get<ButtonExt>();              // 5
    s.Btn_Merge = Btn(root, "Btn_Merge", "去合成", -240, -1420, 280).Get<ButtonExt>();         // 6

    // The drop target, with the scroll on it.                                              // 7
    ui::W dev = root.Panel("Trans_Dev", Color{1, 1, 1, 0.01f}).Anchor(ui::Top).Pos(60, -300).Size(600, 640);
    // Its index of 7, counted from zero, is the eighth place the guide restores. A new child of
    // the root added before this point would shift it.
    s.Trans_Dev = dev.rect();
    ui::W scroll = dev.Node("Scroll").Anchor(ui::Center).Size(460, 560);
    // Paper and rods take no raycasts, so a piece dropped on the drawn scroll still meets
    // Trans_Dev behind it.
    scroll.Panel("Paper", kScrollPaper).Stretch(0, 40, 0, 0).RaycastTarget(false);
    scroll.Panel("RodTop", Color::FromBytes(150, 100, 60)).Anchor(ui::StretchTop).Size(40, 36).RaycastTarget(false);
    scroll.Panel("RodBottom", Color::FromBytes(150, 100, 60)).Anchor(ui::StretchBottom).Pos(0, 40).Size(40, 36).RaycastTarget(false);
    AddText(scroll, "Txt_Hint", "拖入灵感", 36).Anchor(ui::Center).Pos(0, 170).Size(400, 60).Align(engine::TextAnchor::MiddleCenter)
        .Get<TextExt>()->color = kInkColor;
    s.scroll = Figure(scroll, ScrollData(), "idle");
    ui::W anchor = scroll.Node("MaxMergeAnchor").Anchor(ui::Center).Pos(0, -40).Size(200, 200);
    s.boneAnchor = anchor.rect();
    // One hidden picture per menu type, all stacked on the anchor. A picture's name is the bare
    // merge id, without the Item_ prefix used in the slots. The colour goes by position here and
    // by type number there, so the two match as long as kAll lists the types in number order.
    for (int i = 0; i < 6; ++i) {
        std::string id = MenuTypes::MergeItem(MenuTypes::kAll[i]);
        ui::W pic = anchor.Panel(id, kTypeColors[i]).Stretch().RaycastTarget(false);
        AddText(pic, "Txt", PieceName(id), 28).Stretch().Align(engine::TextAnchor::MiddleCenter).Get<TextExt>()->color = kInkColor;
        pic.Active(false);
    }
    // Covers the whole scroll and is created after the pictures, so it lies over them. It starts
    // inactive because an active one would lie between a dropped piece and the drop target.
    ui::W tap = AddButton(scroll, "Btn_Dev", "", 28).Stretch();
    tap.Get<engine::Image>()->color = Color{1, 1, 1, 0.01f};
    tap.Get<ButtonExt>()->enableAnim = false;
    tap.Active(false);
    s.Btn_Dev = tap.Get<ButtonExt>();

    // Stands level with Btn_Merge on the screen but is created after Trans_Dev, which keeps that
    // panel's index unchanged.
    s.Btn_InkShop = Btn(root, "Btn_InkShop", "墨水商店", 240, -1420, 280).Get<ButtonExt>();    // 8
    s.Txt_Tips = Text(root, "Txt_Tips", "", 36, 0, -960, 900).Get<TextExt>();               // 9
    s.Txt_Tips->color = kPaper;  // read over the mask
    // Set inactive through the object because s.Txt_Tips is already the text component, not the
    // builder node.
    s.Txt_Tips->gameObject()->SetActive(false);

    // The card takes no raycasts on its paper, so presses there go on to what lies behind. It is
    // built hidden.
    ui::W card = root.Panel("Trans_RecipeMsg", kPaper).Anchor(ui::Top).Pos(0, -1000).Size(900, 600).RaycastTarget(false);  // 10
    s.Trans_RecipeMsg = card.rect();
    s.Img_RecipeIcon = card.Image("Img_RecipeIcon", "").Anchor(ui::TopLeft).Pos(40, -40).Size(240, 240)
                           .Color(Color::FromBytes(230, 190, 130)).RaycastTarget(false).Get<engine::Image>();
    s.Txt_RecipeTitle = Text(card, "Txt_RecipeTitle", "", 46, 130, -40, 560, 80).Get<TextExt>();
    s.Txt_RecipeDesc = Text(card, "Txt_RecipeDesc", "", 30, 130, -130, 560, 100).Get<TextExt>();
    Text(card, "Lbl_Score", "菜谱评分", 30, -250, -330, 240);
    s.Txt_RecipeScore = Text(card, "Txt_RecipeScore", "", 34, -250, -390, 240).Get<TextExt>();
    Text(card, "Lbl_Price", "售价", 30, 100, -330, 240);
    s.Txt_RecipePrice = Text(card, "Txt_RecipePrice", "", 34, 100, -390, 240).Get<TextExt>();
    s.Txt_ZiShuCount = Text(card, "Txt_ZiShuCount", "", 40, 0, -360, 500).Get<TextExt>();
    // This badge and Trans_New occupy the same corner and both start active, so the code that
    // fills the card has to pick one of them.
    ui::W owned = card.Panel("Trans_Owned", Color::FromBytes(150, 150, 150)).Anchor(ui::TopRight).Pos(-20, -20).Size(160, 60);
    AddText(owned, "Txt", "已拥有", 30).Stretch().Align(engine::TextAnchor::MiddleCenter);
    owned.RaycastTarget(false);
    ui::W fresh = card.Panel("Trans_New", Color::FromBytes(230, 80, 60)).Anchor(ui::TopRight).Pos(-20, -20).Size(160, 60);
    AddText(fresh, "Txt", "新菜谱", 30).Stretch().Align(engine::TextAnchor::MiddleCenter);
    fresh.RaycastTarget(false);
    Text(card, "Txt_Close", "点击卷轴收起", 28, 0, -520, 500);
    s.Trans_Owned = owned.rect();
    s.Trans_New = fresh.rect();
    card.Active(false);

    // The overlays come last among the root's children and so cover everything built before them.
    s.Btn_GuideStep1 = GuideOverlay(root, "Btn_GuideStep1", false);                         // 11
    s.Btn_GuideStep2 = GuideOverlay(root, "Btn_GuideStep2", true);                          // 12
}

void BuildShop(ui::W& root, RecipeShopUI& s) {
    ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(960, 1120);
    Text(panel, "Txt_Title", "墨水商店", 48, 0, -40, 600, 80);
    ui::W ink = panel.Panel("InkChip", Color::FromBytes(70, 50, 40)).Anchor(ui::TopRight).Pos(-40, -40).Size(240, 70);
    AddText(ink, "Lbl", "墨水", 30).Anchor(ui::Left).Pos(10, 0).Size(90, 60).Get<TextExt>()->color = kPaper;
    ui::W inkCount = AddText(ink, "Txt_ItemCount", "0", 32).Anchor(ui::Right).Pos(-14, 0).Size(130, 60);
    inkCount.Align(engine::TextAnchor::MiddleRight).Get<TextExt>()->color = kPaper;
    s.Txt_ItemCount = inkCount.Get<TextExt>();

    ui::W offer = panel.Panel("RecipeOffer", Color::FromBytes(236, 214, 176)).Anchor(ui::Top).Pos(0, -150).Size(880, 300);
    Text(offer, "Txt_Offer", "随机获得一道未拥有的菜谱", 34, 0, -30, 800);
    s.Txt_ResidueCount = Text(offer, "Txt_ResidueCount", "", 30, 0, -100, 400).Get<TextExt>();
    // The button is made with an empty label, and its Txt child is then filled and moved left to
    // make room for the price. In the width of 300 the label ends at 140 and the price begins at
    // 300 - 20 - 140 = 140, so they meet without overlapping; a wider label would run into the
    // price.
    ui::W buy = AddButton(offer, "Btn_ChangeRecipe", "", 32).Anchor(ui::Bottom).Pos(0, 24).Size(300, 96);
    s.Btn_ChangeRecipe = buy.Get<ButtonExt>();
    buy.Find("Txt").Get<TextExt>()->text("兑换");
    buy.Find("Txt").Anchor(ui::Left).Pos(20, 0).Size(120, 80);
    ui::W price = AddText(buy, "Txt_Price", "", 32).Anchor(ui::Right).Pos(-20, 0).Size(140, 80);
    price.Align(engine::TextAnchor::MiddleCenter).Get<TextExt>()->color = kInkColor;
    s.Txt_Price = price.Get<TextExt>();
    // The cover dims the whole offer, button included, but takes no raycasts, so it does not
    // itself stop a press.
    ui::W sold = offer.Panel("Img_SellOut", Color{0.2f, 0.2f, 0.2f, 0.6f}).Stretch().RaycastTarget(false);
    AddText(sold, "Txt", "已售罄", 44).Stretch().Align(engine::TextAnchor::MiddleCenter);
    s.Img_SellOut = sold.go();
    sold.Active(false);

    // Three cells of 280 and two gaps of 20 fill the width of 880 exactly, and the height holds
    // one row of 400.
    ui::W goods = panel.Grid("Trans_ShopItems", {280, 400}, {20, 20}, 3).Anchor(ui::Top).Pos(0, -480).Size(880, 400);
    s.Trans_ShopItems = goods.rect();
    // One tile per goods row of the sample table.
    int tiles = static_cast<int>(Configs::instance().InkShop().size()) - 1;
    engine::Transform* holder = goods.transform();
    // The grid's first child is a spacer so that tile i sits at child i (the first row is the offer).
    goods.Node("Offer").Size(0, 0).Active(false);
    // The tiles are made once, when the screen is built, so the InkShop table and the tile's
    // template must be available by then.
    for (int i = 0; i < tiles; ++i) engine::Templates::Instantiate(ShopPropItem::kTemplate, holder);
    s.Btn_Close = AddButton(panel, "Btn_Close", "关闭", 34).Anchor(ui::Bottom).Pos(0, 30).Size(260, 96).Get<ButtonExt>();
}

}  // namespace

void RecipeDevUI::RegisterTemplate() { RegisterScreen<RecipeDevUI>(eUIType::RecipeDevUI, BuildDev, ScreenLook{true, false}); }

void RecipeShopUI::RegisterTemplate() {
    RegisterScreen<RecipeShopUI>(eUIType::RecipeShopUI, BuildShop, ScreenLook{true, true});
}

namespace {
// The screens are reached by their names from the main screen and from each other.
[[maybe_unused]] const bool kInstalled = [] {
    // Runs during static initialisation without a caller; the constant exists just to trigger it.
    RecipeDevUI::RegisterTemplate();
    RecipeShopUI::RegisterTemplate();
    return true;
}();
}  // namespace

}  // namespace Tolmek_HotFix
