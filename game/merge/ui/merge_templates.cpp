// The templates of the merge board, its pieces, the energy widget, the energy shop and the help
// screen. Figures have no art here: the role and the flashes are skeletons drawn with their clip.
#include <memory>
#include <string>

#include "engine/anim/skeleton_data.h"
#include "engine/ui/builder.h"
#include "engine/ui/selectable.h"
#include "game/merge/ui/board_widgets.h"
#include "game/merge/ui/merge_ui.h"
#include "game/merge/ui/strength_item.h"
#include "game/ui/screen_kit.h"
#include "game/ui/widgets/figure_caption.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;

const Color kPaper = Color::FromBytes(252, 240, 214);
const Color kBoard = Color::FromBytes(214, 184, 140);
const Color kSlot = Color::FromBytes(238, 220, 186);
const Color kInk = Color::FromBytes(94, 58, 40);
const Color kBar = Color::FromBytes(120, 72, 40, 240);

constexpr int kColumns = 7;
// Seven cells with six gaps between them span 7 * 140 + 6 * 8 = 1028 units, which is what to check
// against the screen width before changing any of the three.
constexpr float kCell = 140, kGap = 8;

// Writes a one-bone skeleton as JSON and parses it, so clips without art still have names and
// lengths that can be played. Names go in unescaped and must not hold quotes or backslashes; the
// size loses its fraction. The pair merge_light and 0.4 becomes an animation of that name with
// duration 0.400000.
std::shared_ptr<const engine::SkeletonData> Clips(const char* name, float w, float h,
                                                  std::initializer_list<std::pair<const char*, float>> clips) {
    std::string json = std::string(R"({"name": ")") + name + R"(", "width": )" + std::to_string(static_cast<int>(w)) +
                       R"(, "height": )" + std::to_string(static_cast<int>(h)) +
                       R"(, "bones": [{"name": "root"}], "animations": [)";
    bool first = true;
    for (const auto& [clip, seconds] : clips) {
        // The comma goes before each entry except the first, since JSON allows none after the
        // last; an empty list leaves a valid empty array.
        json += std::string(first ? "" : ",") + R"({"name": ")" + clip + R"(", "duration": )" + std::to_string(seconds) + "}";
        first = false;
    }
    return engine::SkeletonData::Parse(json + "]}");
}

ui::W Label(ui::W& parent, const char* name, const std::string& text, int size, Color ink = kInk) {
    return BoardLabel(parent, name, text, size, ink);
}

engine::GameObject* BuildPiece(engine::Transform* parent) {
    return BuildInactive(MergeItem::kTemplate, parent, [](ui::W& root) {
        // A fixed size: the piece keeps it while it flies or is dragged above the board.
        root.Anchor(ui::Center).Size(kCell, kCell);
        // PlayMerged starts the flash by the clip name merge_light and hides it when the clip
        // completes, so this name must match that call. At 0.4 seconds the flash is gone shortly
        // before the 0.5 second pulse ends.
        BuildPieceParts(root, *root.Add<MergeItem>(),
                        {kCell, 56, 24, 130, kSlot, kInk, Clips("merge_shiny", 36, 36, {{"idle", 1.0f}}),
                         Clips("merge_light", 120, 120, {{"merge_light", 0.4f}})});
    });
}

engine::GameObject* BuildStrength(engine::Transform* parent) {
    // Registered under StrengthItem's own name; the decoration board's energy widget derives from
    // the same class but has a different template name.
    return BuildInactive(StrengthItem::kTemplate, parent, [](ui::W& root) {
        root.Size(420, 110);
        BuildEnergyParts(root, *root.Add<StrengthItem>(),
                         {"体力", 30, 60, Color::FromBytes(90, 60, 40, 230), Color::FromBytes(120, 220, 90), kPaper});
    });
}

// Creates the nodes and fills the screen's references as it goes. A reference left unset here
// shows up later as a part that the screen's null checks silently pass over.
void BuildBoard(ui::W& root, MergeUI& s) {
    BuildBoardTop(root, {"合成", kPaper, kBar, StrengthItem::kTemplate}, s.Btn_Back);

    ui::W role = AddButton(root, "Btn_Product", "", 30).Anchor(ui::Top).Pos(0, -180).Size(340, 340);
    role.Color(Color::FromBytes(255, 226, 170));
    role.Get<ButtonExt>()->enableAnim = false;
    s.Btn_Product = role.Get<ButtonExt>();
    ui::W figure = role.Node("Spine_Role").Anchor(ui::Center).Pos(0, 20).Size(200, 240);
    // The drawn body ignores the pointer, so a tap on the figure reaches the Btn_Product button it
    // stands on.
    figure.Panel("Body", Color::FromBytes(250, 250, 250)).Stretch(30, 50, 30, 10).RaycastTarget(false);
    Label(figure, "Txt_Name", "厨师", 32).Anchor(ui::Top).Pos(0, -30).Size(180, 50);
    // The shared board code plays idle_normal and idle_tired by these exact names, so renaming a
    // clip means changing both places. The lengths hold at time scale 1; a hit of 0.4 seconds
    // played at speed 2 lasts 0.2.
    s.Spine_Role = BoardFigure(figure, Clips("merge_role", 200, 240,
                                        {{"idle_normal", 1.2f}, {"idle_tired", 1.6f}, {"hit_normal", 0.4f}, {"hit_sp", 0.5f}}),
                          "idle_normal", true);
    ui::W clip = Label(figure, "ClipLabel", "", 24).Anchor(ui::Bottom).Pos(0, 56).Size(200, 36);
    auto* shows = figure.Add<FigureCaption>();
    shows->words = {{"idle_tired", "累了…"}};
    // Copies the reference filled by BoardFigure above, so the caption has to be wired after the
    // figure is made.
    shows->figure = s.Spine_Role;
    shows->label = clip.Get<TextExt>();
    Label(role, "Txt_Hint", "点我生产", 30).Anchor(ui::Bottom).Pos(0, 8).Size(300, 50);
    s.Trans_Finger = role.Node("Trans_Finger").Anchor(ui::BottomRight).Pos(30, -30).Size(80, 90).Active(false).rect();
    // The chain above ended in a plain transform, so the node is wrapped again before the finger
    // can be added to it.
    ui::W fingerOnRole = ui::Wrap(s.Trans_Finger->gameObject());
    AddGuideFinger(fingerOnRole);

    s.Btn_Guide = TopButton(root, "Btn_Guide", "说明", -400, -200, 180, 96).Get<ButtonExt>();
    s.Btn_Recipe = TopButton(root, "Btn_Recipe", "研发", 400, -200, 180, 96).Get<ButtonExt>();
    s.Btn_Sort = TopButton(root, "Btn_Sort", "整理", 400, -400, 180, 96).Get<ButtonExt>();

    // SlotObject finds slot i as child i of this node, so the order of the children is the slot
    // numbering. A child put in front of the slots would shift every piece by one.
    s.Trans_Content = BuildSlotGrid(root, {MergeUI::kSlotCount, kColumns, kCell, kGap, 546, kBoard, Color::FromBytes(196, 164, 122)},
                                    [](ui::W& slot) { slot.Add<MergeSlot>(); })
                          .rect();

    // The second list hands over the screen's references to be filled. ShowDescOf later writes the
    // three texts and turns Trans_Msg on or off as a whole.
    BuildPieceInfo(root, {1470, 300, 40, 96, Color::FromBytes(255, 250, 236), kInk},
                   {s.Trans_Msg, s.Txt_MergeName, s.Txt_MergeDesc, s.Txt_SellPrice, s.Btn_Sell});

    // FlyIn moves a new piece under this full-screen node for its flight. It is made after the
    // slot grid, so the piece passes over the slots and not behind them.
    s.Trans_DragParent = root.Node("Trans_DragParent").Stretch().rect();
    // At an alpha of 0.01 it can hardly be seen, yet as a full-screen panel that keeps its raycast
    // target it takes the pointer from the board while active. It starts switched off.
    s.Trans_Unenable = root.Panel("Trans_Unenable", Color{1, 1, 1, 0.01f}).Stretch().Active(false).rect();

    // The tutorial layer: the dimmer, the two holes, the text, the finger (the pieces go at 4).
    ui::W guide = root.Node("Trans_Guide").Stretch();
    s.Trans_Guide = guide.rect();
    guide.Panel("Mask", Color{0, 0, 0, 0.55f}).Stretch();
    // The visible hole is a faint white patch that ignores the pointer. Rect_RealHole has the same
    // place and size but draws nothing, so moving one at run time means moving the other too if
    // they are to stay aligned.
    s.Rect_MaskHole = guide.Panel("Rect_MaskHole", Color{1, 1, 1, 0.18f}).Anchor(ui::Center).Pos(0, -250).Size(300, 150)
                          .RaycastTarget(false).rect();
    s.Rect_RealHole = guide.Node("Rect_RealHole").Anchor(ui::Center).Pos(0, -250).Size(300, 150).rect();
    ui::W say = guide.Panel("Txt_GuideBox", kPaper).Anchor(ui::Center).Pos(0, 200).Size(900, 160).RaycastTarget(false);
    s.Txt_GuideContent = Label(say, "Txt_GuideContent", "", 34).Stretch(20, 10, 20, 10).Get<TextExt>();
    ui::W finger = guide.Node("Finger").Anchor(ui::Center).Size(80, 90);
    AddGuideFinger(finger);
    s.Finger = finger.go();
    // The finger is switched off separately from the layer, so turning the guide on does not show
    // it; it needs its own activation.
    finger.Active(false);
    guide.Active(false);
}

void BuildAddStrength(ui::W& root, AddStrengthUI& s) {
    ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(900, 980);
    TopText(panel, "Txt_Title", "补充体力", 48, kInk, 0, -40, 600, 80);
    const Color row = Color::FromBytes(236, 214, 176);
    // The three offers sit 240 units apart, at -150, -390 and -630. In a panel 980 high a fourth
    // at -870 would meet the close button near the bottom edge, so another offer needs a taller
    // panel.
    BuildEnergyOffer(panel, row, kInk,
                     {"Row_AD", -150, "看视频", s.Txt_AddStrengthByAD, "Btn_AddStrengthByAD", s.Btn_AddStrengthByAD, "Txt_AdTime",
                      s.Txt_AdTime});
    BuildEnergyOffer(panel, row, kInk,
                     {"Row_Diamond", -390, "钻石购买", s.Txt_AddStrengthByDiamond, "Btn_AddStrengthByDiamond",
                      s.Btn_AddStrengthByDiamond, "Txt_DiamondCost", s.Txt_DiamondCost});
    BuildEnergyOffer(panel, row, kInk,
                     {"Row_Walnut", -630, "能量核桃", s.Txt_AddStrengthByWalnut, "Btn_AddStrengthByWalnut", s.Btn_AddStrengthByWalnut,
                      "Txt_WalnutCost", s.Txt_WalnutCost});
    s.Btn_Close = AddButton(panel, "Btn_Close", "关闭", 34).Anchor(ui::Bottom).Pos(0, 30).Size(260, 96).Get<ButtonExt>();
}

void BuildExplain(ui::W& root, MergeExplainUI& s) {
    ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(900, 900);
    TopText(panel, "Txt_Title", "合成说明", 48, kInk, 0, -40, 600, 80);
    ui::W merge = panel.Node("Trans_MergeInfo").Anchor(ui::Top).Pos(0, -160).Size(800, 500);
    TopText(merge, "Txt", "把两个相同的食材拖到一起，就能合成更高级的食材。\n最高级的食材会变成灵感，用来研发菜谱。", 34, kInk, 0, 0,
            780, 400);
    s.Trans_MergeInfo = merge.rect();
    // Shares the exact place and size of the merge page, and both are left active here, so the
    // screen has to hide one of them or the two texts overlap.
    ui::W product = panel.Node("Trans_ProductInfo").Anchor(ui::Top).Pos(0, -160).Size(800, 500);
    TopText(product, "Txt", "点击上方的厨师生产食材，每次消耗1点体力。\n选中菜篮子或冰柜后再点一次，可以免费生产食材。", 34, kInk, 0, 0,
            780, 400);
    s.Trans_ProductInfo = product.rect();
    // The three buttons are 220 wide and 280 apart, which leaves gaps of 60 and spans -390 to 390
    // inside the 900 wide panel.
    s.Btn_Prev = AddButton(panel, "Btn_Prev", "上一页", 32).Anchor(ui::Bottom).Pos(-280, 40).Size(220, 96).Get<ButtonExt>();
    s.Btn_Next = AddButton(panel, "Btn_Next", "下一页", 32).Anchor(ui::Bottom).Pos(280, 40).Size(220, 96).Get<ButtonExt>();
    s.Btn_Close = AddButton(panel, "Btn_Close", "关闭", 32).Anchor(ui::Bottom).Pos(0, 40).Size(220, 96).Get<ButtonExt>();
}

}  // namespace

void MergeUI::RegisterTemplates() {
    // The Has test lets this function run again, after the call made at load, without registering
    // the piece a second time.
    if (!engine::Templates::Has(MergeItem::kTemplate)) engine::Templates::Register(MergeItem::kTemplate, BuildPiece);
    if (!engine::Templates::Has(StrengthItem::kTemplate)) engine::Templates::Register(StrengthItem::kTemplate, BuildStrength);
    RegisterScreen<MergeUI>(eUIType::MergeUI, BuildBoard, ScreenLook{false, false});
    RegisterScreen<MergeExplainUI>(eUIType::MergeExplainUI, BuildExplain, ScreenLook{true, true});
    AddStrengthUI::RegisterTemplate();
}

// Separate from the board's registration, so the energy shop can be registered without the board.
void AddStrengthUI::RegisterTemplate() {
    RegisterScreen<AddStrengthUI>(eUIType::AddStrengthUI, BuildAddStrength, ScreenLook{true, true});
}

namespace {
// The board is reached by its name from the main screen, recipe development and the tutorial.
[[maybe_unused]] const bool kInstalled = (MergeUI::RegisterTemplates(), true);
}  // namespace

}  // namespace Tolmek_HotFix
