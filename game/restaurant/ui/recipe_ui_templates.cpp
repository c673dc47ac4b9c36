// The templates of the recipe book screens and of their rows, and the start-up registration of every
// restaurant screen template.
#include "engine/core/load_methods.h"
#include "engine/ui/builder.h"
#include "game/restaurant/ui/menu_ui.h"
#include "game/restaurant/ui/recipe_screen_kit.h"
#include "game/restaurant/ui/recipe_ui.h"
#include "game/ui/button_ext.h"
#include "game/ui/counters/currency_items.h"
#include "game/ui/rows/star_level.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;
using recipe_ui::Btn;
using recipe_ui::kInk;
using recipe_ui::kPaper;
using recipe_ui::Text;

// The palette of these templates. Each colour is fixed in the template, so a screen that recolours
// an image or a text at run time starts from these values.
const Color kBar = Color::FromBytes(120, 72, 40, 240);
const Color kStar = Color::FromBytes(255, 196, 40);
const Color kStarUp = Color::FromBytes(255, 120, 60);
const Color kFill = Color::FromBytes(110, 180, 80);
const Color kTrack = Color::FromBytes(210, 190, 160);
// Entry r - 1 is the background of rank r. RegisterCell walks ranks 1 to 5 and so reads entries 0
// to 4; a further rank needs both a colour here and a longer loop there.
const Color kRanks[] = {Color::FromBytes(230, 222, 205), Color::FromBytes(200, 226, 190), Color::FromBytes(190, 214, 240),
                        Color::FromBytes(222, 196, 240), Color::FromBytes(250, 214, 150)};

// Five star slots; slot k (from 1) holds the stars lit from k and from k + 5.
ui::W Stars(ui::W& parent, const char* name, float size) {
    // The row spaces the slots by 4, so its width is 5 * size + 16: 216 at size 40, inside the 240
    // the cell gives it, and 296 at size 56, inside the 320 of the detail screen. A larger size
    // needs a wider row at the caller.
    ui::W stars = parent.Row(name, 4).ChildAlign(engine::TextAnchor::MiddleCenter);
    for (int k = 1; k <= 5; ++k) {
        // The faint square stays in sight when neither of its stars is lit, so the row keeps its
        // five places at any level.
        ui::W slot = stars.Panel("Slot" + std::to_string(k), Color{0, 0, 0, 0.12f}).Size(size, size).LayoutSize(size, size);
        // The object names are data: a star's name is the level it lights from, as RenderStars
        // expects. Slot 2 holds stars 2 and 7, so level 7 lights 1 to 5 and, over the first two, 6
        // and 7. Renaming a star changes when it lights.
        slot.Panel(std::to_string(k), kStar).Anchor(ui::Center).Size(size * 0.8f, size * 0.8f);
        // The second star is smaller and is added after the first, so the first still shows as a
        // rim around it.
        slot.Panel(std::to_string(k + 5), kStarUp).Anchor(ui::Center).Size(size * 0.55f, size * 0.55f);
    }
    return stars;
}

// A horizontal bar: its track and the filled image.
engine::Image* Bar(ui::W& parent, const char* name, float w, float h) {
    // The track takes its name from the fill's name plus "Track". Callers look it up by that
    // derived name to resize it, so changing the suffix here breaks their Find calls.
    ui::W track = parent.Panel(std::string(name) + "Track", kTrack).Size(w, h);
    // The fill is stretched inside the track and so follows any later resize of it. The pointer
    // returned is the fill, whose amount shows the progress, not the track.
    return track.Panel(name, kFill).Stretch().Filled(engine::Image::FillMethod::Horizontal, 0, 0).Get<engine::Image>();
}

// A price label: icon and amount.
ConsumeItem* Cost(ui::W& parent, const std::string& name, float x, float y) {
    // The icon's 60 on the left and the amount's 150 on the right leave a gap of 10 in the width
    // of 220. Both stay blank here; the ConsumeItem gets pointers to them so that it can fill them
    // later.
    ui::W c = parent.Node(name).Anchor(ui::Top).Pos(x, y).Size(220, 70);
    auto* item = c.Add<ConsumeItem>();
    item->icon = c.Image("icon", "").Anchor(ui::Left).Pos(0, 0).Size(60, 60).Get<engine::Image>();
    ui::W n = AddText(c, "count", "", 34).Anchor(ui::Right).Pos(0, 0).Size(150, 70);
    n.Align(engine::TextAnchor::MiddleLeft).Get<TextExt>()->color = kInk;
    item->count = n.Get<TextExt>();
    return item;
}

// The lambda captures nothing and builds a new cell on each instantiation. Children are added from
// back to front: rank background, dish, lock, badge, texts and bars, and last the tap area, so
// reordering them changes what covers what.
void RegisterCell() {
    engine::Templates::Register(RecipeItem::kTemplate, [](engine::Transform* parent) {
        return BuildInactive(RecipeItem::kTemplate, parent, [](ui::W& root) {
            root.Size(300, 310).LayoutSize(300, 310);
            auto* cell = root.Add<RecipeItem>();
            ui::W ranks = root.Node("Trans_Rank").Stretch();
            // The five backgrounds are stacked at full size, named by rank, and none is switched
            // off here. Until one is chosen, number 5 lies on top and hides the others.
            for (int r = 1; r <= 5; ++r) ranks.Panel(std::to_string(r), kRanks[r - 1]).Stretch();
            cell->Trans_Rank = ranks.rect();
            cell->Img_RecipeIcon = root.Image("Img_RecipeIcon", "").Anchor(ui::Top).Pos(0, -16).Size(150, 150).Get<engine::Image>();
            // Anchor, offset and size repeat those of the dish icon so that the tint covers
            // exactly the dish. The padlock and the strip are its children, so switching this one
            // object shows or hides the whole locked look.
            ui::W lock = root.Panel("Img_LockIcon", Color{0.3f, 0.25f, 0.2f, 0.55f}).Anchor(ui::Top).Pos(0, -16).Size(150, 150);
            // The padlock over the dimmed dish, the word on a strip under it: the dish stays in sight.
            lock.Image("Img_Lock", "icon_lock").Anchor(ui::Center).Pos(0, 14).Size(72, 72);
            ui::W strip = lock.Panel("Strip", Color{0.2f, 0.16f, 0.12f, 0.8f}).Anchor(ui::Bottom).Pos(0, 18).Size(150, 36);
            AddText(strip, "Txt", "未解锁", 24).Stretch().Align(engine::TextAnchor::MiddleCenter).Get<TextExt>()->color = kPaper;
            cell->Img_LockIcon = lock.go();
            ui::W fresh = root.Panel("Img_NewIcon", Color::FromBytes(220, 60, 50)).Anchor(ui::TopRight).Pos(-8, -8).Size(64, 44);
            AddText(fresh, "Txt", "新", 28).Stretch().Align(engine::TextAnchor::MiddleCenter).Get<TextExt>()->color = kPaper;
            cell->Img_NewIcon = fresh.go();
            cell->Txt_RecipeName = Text(root, "Txt_RecipeName", "", 32, 0, -170, 290, 50).Get<TextExt>();
            // The lower half is placed by hand: the name at 170 with height 50, the stars at 222
            // with height 44 and the bar at 272 with height 22 end at 294, inside the cell's 310.
            // Enlarging one means moving those under it.
            ui::W stars = Stars(root, "Trans_Stars", 40);
            stars.Anchor(ui::Top).Pos(0, -222).Size(240, 44);
            cell->Trans_Stars = stars.rect();
            ui::W progress = root.Node("Trans_Progress").Anchor(ui::Top).Pos(0, -272).Size(240, 22);
            cell->Img_Progress = Bar(progress, "Img_Progress", 240, 22);
            // Bar gives its track a fixed size; stretching it ties the bar to the holder, so the
            // holder's size alone decides how large it is drawn.
            progress.Find("Img_ProgressTrack").Stretch();
            cell->Trans_Progress = progress.rect();
            // The button covers the whole cell and comes last, so a tap anywhere on the cell
            // reaches it. It is almost transparent to leave the cell visible underneath.
            ui::W check = AddButton(root, "Btn_Check", "", 20).Stretch();
            check.Color(Color{1, 1, 1, 0.01f});
            cell->Btn_Check = check.Get<ButtonExt>();
        });
    });
}

// The row looks up the cell template when a row is built, not when it is registered. The two may
// therefore be registered in either order, as long as both are in place before the first row is
// made.
void RegisterRow() {
    engine::Templates::Register(RecipeWidget::kTemplate, [](engine::Transform* parent) {
        return BuildInactive(RecipeWidget::kTemplate, parent, [](ui::W& root) {
            root.Size(1000, 340).LayoutSize(1000, 340);
            auto* row = root.Add<RecipeWidget>();
            row->lights.emplace_back(root.Panel("Light", Color::FromBytes(190, 150, 100)).Anchor(ui::Bottom).Pos(0, 6).Size(960, 12)
                                         .Get<engine::Image>());
            for (int i = 0; i < 3; ++i) {
                // A cell that cannot be made is skipped without a gap in the list, so recipeItems
                // may hold fewer than three entries, and an index then no longer equals a column.
                engine::GameObject* cell = engine::Templates::Instantiate(RecipeItem::kTemplate, root.transform());
                if (!cell) continue;
                // The centres lie at -330, 0 and 330. With cells 300 wide that leaves 30 between
                // them, and the three span 960 of the row's 1000, the same width as the light
                // strip.
                ui::Wrap(cell).Anchor(ui::Top).Pos(-330.0f + 330.0f * static_cast<float>(i), -6);
                row->recipeItems.emplace_back(cell->GetComponent<RecipeItem>());
            }
        });
    });
}

void BuildTab(ui::W& nav, RecipeUI&, int type) {
    // The width is chosen for six tabs: 6 * 166 plus five gaps of 8 is 1036, just inside the 1040
    // of the navigation row. A seventh tab would not fit at this size.
    ui::W tab = nav.Node("Tab_" + std::to_string(type)).Size(166, 100).LayoutSize(166, 100);
    auto* b = tab.Add<RecipePageButton>();
    // The type is what sets one tab apart from the next. Both captions are left blank here, since
    // the template knows only the number.
    b->RecipeType = type;
    // The two looks fill the same area and each carries its own caption, so a change of selection
    // switches objects instead of restyling one, and a name has to be written to both texts.
    ui::W off = tab.Panel("Trans_UnSelect", Color::FromBytes(236, 214, 176)).Stretch();
    b->Txt_TypeName02 = AddText(off, "Txt_TypeName02", "", 34).Stretch().Align(engine::TextAnchor::MiddleCenter).Get<TextExt>();
    b->Txt_TypeName02->color = kInk;
    b->Trans_UnSelect = off.go();
    ui::W on = tab.Panel("Trans_Select", Color::FromBytes(232, 140, 60)).Stretch();
    b->Txt_TypeName = AddText(on, "Txt_TypeName", "", 36).Stretch().Align(engine::TextAnchor::MiddleCenter).Get<TextExt>();
    b->Trans_Select = on.go();
    // The dot is added after both looks, so it stays visible in either state. It starts hidden
    // until a red dot change shows it.
    b->RedDotObj = tab.Panel("RedDotObj", Color::FromBytes(230, 40, 40)).Anchor(ui::TopRight).Pos(-4, -4).Size(24, 24).Active(false).go();
    ui::W hit = AddButton(tab, "Btn_Select", "", 20).Stretch();
    hit.Color(Color{1, 1, 1, 0.01f});
    b->Btn_Select = hit.Get<ButtonExt>();
}

}  // namespace

void RecipeUI::RegisterTemplate() {
    // The book brings its cell and row templates with it, because the list is filled with rows at
    // run time and each row instantiates three cells.
    RegisterCell();
    RegisterRow();
    RegisterScreen<RecipeUI>(
        eUIType::RecipeUI,
        [](ui::W& root, RecipeUI& s) {
            root.Panel("Bg", kPaper).Stretch();
            root.Panel("TitleBar", kBar).Anchor(ui::StretchTop).Size(0, 160);
            s.Btn_Back = Btn(root, "Btn_Back", "返回", -420, -35).Get<ButtonExt>();
            Text(root, "Txt_Title", "菜谱", 48, 0, -45, 400).Get<TextExt>()->color = kPaper;
            ui::W nav = root.Row("Trans_Nav", 8).Anchor(ui::Top).Pos(0, -180).Size(1040, 100);
            nav.ChildAlign(engine::TextAnchor::MiddleCenter);
            s.Trans_Nav = nav.rect();
            // Types 0 to 5 are exactly the range for which GetTypeName has a page name; a tab
            // beyond it would have an empty caption.
            for (int t = 0; t < 6; ++t) BuildTab(nav, s, t);
            Text(root, "Lbl_Owned", "已拥有", 34, -400, -310, 160, 60);
            ui::W bar = root.Node("OwnedBar").Anchor(ui::Top).Pos(-120, -310).Size(380, 30);
            s.Img_OwnedProgress = Bar(bar, "Img_OwnedProgress", 380, 30);
            bar.Find("Img_OwnedProgressTrack").Stretch();
            s.Txt_OwnedProgress = Text(root, "Txt_OwnedProgress", "0/0", 34, 130, -310, 140, 60).Get<TextExt>();
            ui::W toggle = root.Toggle("Toggle", "只看已拥有").Anchor(ui::Top).Pos(360, -310).Size(280, 60);
            toggle.Find("Label").FontSize(32).Color(kInk);
            s.Toggle = toggle.Get<engine::Toggle>();
            // The inset of 380 keeps the list clear of the header: the owned line starts at 310
            // and is 60 high, so it ends at 370.
            ui::W sv = root.ScrollView("Scroll", true).Anchor(ui::StretchAll).Stretch(20, 30, 20, 380);
            sv.Color(Color{1, 1, 1, 0});
            sv.Content().Height(1500);
            // The pivot at the top edge makes the list grow downwards as rows are added; with a
            // centred pivot it would spread upwards under the header too.
            ui::W list = sv.Content().Column("Trans_Content", 10).Anchor(ui::Top).Pivot(0.5f, 1).Size(1000, 1500);
            // Only the height follows the content. The width stays at 1000, which is the width of
            // one row.
            list.FitContent(false, true).ChildAlign(engine::TextAnchor::UpperCenter);
            list.Node("Head").Size(1000, 10).LayoutSize(1000, 10);  // the list's first child stays
            s.Trans_Content = list.rect();
        },
        ScreenLook{false, false});
}

void RecipeInfoUI::RegisterTemplate() {
    RegisterScreen<RecipeInfoUI>(
        eUIType::RecipeInfoUI,
        [](ui::W& root, RecipeInfoUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(960, 1560);
            s.Img_RecipeIcon = panel.Image("Img_RecipeIcon", "").Anchor(ui::Top).Pos(-250, -40).Size(300, 300).Get<engine::Image>();
            s.Txt_RecipeTitle = Text(panel, "Txt_RecipeTitle", "", 50, 170, -50, 520, 80).Get<TextExt>();
            s.Txt_RecipeType = Text(panel, "Txt_RecipeType", "", 34, 170, -130, 520, 56).Get<TextExt>();
            ui::W stars = Stars(panel, "Trans_Stars", 56);
            stars.Anchor(ui::Top).Pos(170, -200).Size(320, 60);
            s.Trans_Stars = stars.rect();
            ui::W desc = Text(panel, "Txt_RecipeDesc", "", 30, 170, -270, 520, 80);
            s.Txt_RecipeDesc = desc.Get<TextExt>();

            auto line = [&](const char* label, const char* now, const char* notice, const char* next, float y,
                            engine::Ref<TextExt>& nowField, engine::Ref<engine::RectTransform>& noticeField,
                            engine::Ref<TextExt>& nextField) {
                // The helper writes the created texts and the notice rect straight into the screen
                // fields passed by reference. It returns the row so that the flash line can be
                // extended; the other two calls ignore it. Rows are 90 high at steps of 110, which
                // leaves 20 between them.
                ui::W row = panel.Node(std::string("Line_") + now).Anchor(ui::Top).Pos(0, y).Size(900, 90);
                row.Panel("Bg", Color::FromBytes(244, 226, 194)).Stretch();
                Text(row, "Lbl", label, 34, -330, -10, 200, 70);
                nowField = Text(row, now, "", 38, -120, -10, 200, 70).Get<TextExt>();
                // The next value sits in a node of its own, so the preview can be hidden without
                // touching the current value beside it.
                ui::W n = row.Node(notice).Anchor(ui::Top).Pos(230, -10).Size(400, 70);
                nextField = AddText(n, next, "", 32).Stretch().Align(engine::TextAnchor::MiddleLeft).Get<TextExt>();
                nextField->color = Color::FromBytes(80, 150, 60);
                noticeField = n.rect();
                return row;
            };
            line("菜谱评分", "Txt_RecipeScore", "Trans_ScoreNotice", "Txt_NextRecipeScore", -380, s.Txt_RecipeScore,
                 s.Trans_ScoreNotice, s.Txt_NextRecipeScore);
            line("售价", "Txt_RecipePrice", "Trans_PriceNotice", "Txt_NextRecipePrice", -490, s.Txt_RecipePrice,
                 s.Trans_PriceNotice, s.Txt_NextRecipePrice);
            ui::W shiny = line("闪光概率", "Txt_RecipeShiny", "Trans_ShinyNotice", "Txt_NextRecipeShiny", -600,
                               s.Txt_RecipeShiny, s.Trans_ShinyNotice, s.Txt_NextRecipeShiny);
            // Of the three lines only this one is kept as a whole, so that it can be handled as a
            // unit with its button and its lock layer.
            s.Trans_RecipeShiny = shiny.rect();
            s.Btn_ShinyExplain = AddButton(shiny, "Btn_Explain", "?", 34).Anchor(ui::Right).Pos(-10, 0).Size(64, 64).Get<ButtonExt>();
            s.Trans_ShinyLock = shiny.Panel("Trans_ShinyLock", Color{0, 0, 0, 0.3f}).Stretch().rect();

            ui::W progress = panel.Node("Trans_Progress").Anchor(ui::Top).Pos(0, -740).Size(900, 90);
            s.Txt_Progress = Text(progress, "Txt_Progress", "", 34, -280, -10, 300, 70).Get<TextExt>();
            ui::W bar = progress.Node("Bar").Anchor(ui::Top).Pos(160, -30).Size(480, 30);
            s.Img_Progress = Bar(bar, "Img_Progress", 480, 30);
            bar.Find("Img_ProgressTrack").Stretch();
            s.Trans_Progress = progress.rect();

            Text(panel, "Lbl_Cost", "消耗", 34, -330, -870, 160, 60);
            // The order of insertion is the order on screen from left to right, so costs[0] is the
            // leftmost price.
            s.costs.emplace_back(Cost(panel, "Cost_0", -120, -865));
            s.costs.emplace_back(Cost(panel, "Cost_1", 130, -865));
            s.costs.emplace_back(Cost(panel, "Cost_2", 370, -865));

            ui::W up = Btn(panel, "Btn_Upgrade", "", 0, -1000, 400, 130);
            // The button's built-in caption is switched off because the text lives in
            // Trans_BtnDesc, a separate rect that can be moved or hidden without the button.
            up.Find("Txt").Active(false);
            s.Btn_Upgrade = up.Get<ButtonExt>();
            ui::W caption = up.Node("Trans_BtnDesc").Stretch();
            s.Trans_BtnDesc = caption.rect();
            s.Txt_BtnDesc = AddText(caption, "Txt_BtnDesc", "升级", 44).Stretch().Align(engine::TextAnchor::MiddleCenter).Get<TextExt>();
            ui::W lock = up.Panel("Img_Lock", Color{0.2f, 0.2f, 0.2f, 0.5f}).Anchor(ui::Left).Pos(16, 0).Size(56, 56);
            AddText(lock, "Txt", "锁", 28).Stretch().Align(engine::TextAnchor::MiddleCenter);
            s.Img_Lock = lock.go();
            // This node has no image. It holds the same place and size as the lock but draws
            // nothing by itself.
            s.Img_Unlock = up.Node("Img_Unlock").Anchor(ui::Left).Pos(16, 0).Size(56, 56).go();
            // The button for the top level has the same place and size as the upgrade button and
            // is added later, so while both are active it covers the other. Showing the upgrade
            // means hiding this one.
            ui::W max = Btn(panel, "Btn_Max", "", 0, -1000, 400, 130);
            max.Color(Color::FromBytes(190, 180, 170));
            max.Find("Txt").Active(false);
            s.Btn_Max = max.Get<ButtonExt>();
            s.Txt_BtnMaxLevel = AddText(max, "Txt_BtnMaxLevel", "已满级", 44).Stretch().Align(engine::TextAnchor::MiddleCenter).Get<TextExt>();
            Text(panel, "Txt_CloseHint", "点击空白处关闭", 28, 0, -1460, 500, 60);

            // The flash explanation: the backdrop and the bubble above the flash line.
            s.Img_Mask = root.Panel("Img_Mask", Color{0, 0, 0, 0.55f}).Stretch().Active(false).Get<engine::Image>();
            // The height follows from the panel: its top is at 780 above the centre, so the flash
            // line at -600 starts at 180. The bubble is 160 high around 290 and ends at 210, 30
            // above that line. Moving the line or resizing the panel calls for a new value here.
            ui::W tips = root.Node("Trans_ShinyTips").Anchor(ui::Center).Pos(0, 290).Size(760, 160).Active(false);
            ui::W bubble = tips.Panel("Trans_ShinyExplain", Color::FromBytes(70, 50, 40, 240)).Stretch();
            s.Txt_ShinyExplain = AddText(bubble, "Txt_ShinyExplain", "", 32).Stretch(20, 10, 20, 10).Align(engine::TextAnchor::MiddleLeft).Get<TextExt>();
            s.Txt_ShinyExplain->color = kPaper;
            s.Trans_ShinyTips = tips.rect();

            // The guide overlay: the dark layer, the hole drawn around its target, the text and a tap
            // anywhere to go on.
            ui::W guide = root.Node("Img_Enable").Stretch().Active(false);
            s.Img_Enable = guide.go();
            guide.Panel("Dark", Color{0, 0, 0, 0.6f}).Stretch();
            s.Rect_MaskHole = guide.Panel("Rect_MaskHole", Color{1, 0.9f, 0.5f, 0.35f}).Anchor(ui::Center).Size(360, 260).rect();
            // It starts with the same centre and size as the visible hole but has no image, so it
            // can mark a target area without being seen.
            s.Rect_RealHole = guide.Node("Rect_RealHole").Anchor(ui::Center).Size(360, 260).rect();
            ui::W say = guide.Panel("Dialog", kPaper).Anchor(ui::Center).Pos(0, 560).Size(900, 200);
            s.Txt_GuideContent = AddText(say, "Txt_GuideContent", "", 36).Stretch(30, 20, 30, 20).Align(engine::TextAnchor::MiddleLeft).Get<TextExt>();
            s.Txt_GuideContent->color = kInk;
            ui::W next = AddButton(guide, "Btn_NextGuide", "", 20).Stretch();
            // The button is inactive in its own right, not just through its parent. Showing the
            // overlay does not yet let the player go on; the button has to be switched on
            // separately.
            next.Color(Color{1, 1, 1, 0.01f}).Active(false);
            s.Btn_NextGuide = next.Get<ButtonExt>();
        },
        ScreenLook{true, true});
}

void RecipeUpgradeUI::RegisterTemplate() {
    RegisterScreen<RecipeUpgradeUI>(
        eUIType::RecipeUpgradeUI,
        [](ui::W& root, RecipeUpgradeUI& s) {
            root.Panel("Dim", Color{0, 0, 0, 0.6f}).Stretch();
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(860, 1000);
            // The two banners share one place, one for a level step and one for a star step. The
            // star banner is added later and covers the other while both are active; the title
            // comes after both and stays readable on either.
            s.Img_LvUpBg = panel.Panel("Img_LvUpBg", Color::FromBytes(250, 226, 170)).Anchor(ui::Top).Pos(0, 0).Size(860, 140).go();
            s.Img_StarUpBg = panel.Panel("Img_StarUpBg", Color::FromBytes(250, 190, 120)).Anchor(ui::Top).Pos(0, 0).Size(860, 140).go();
            s.Txt_Title = Text(panel, "Txt_Title", "", 54, 0, -35, 700, 80).Get<TextExt>();
            s.Img_RecipeIcon = panel.Image("Img_RecipeIcon", "").Anchor(ui::Top).Pos(0, -170).Size(240, 240).Get<engine::Image>();
            // The badge comes from a template registered elsewhere. If it cannot be made, the
            // popup is still built and starLevel stays null.
            if (engine::GameObject* badge = engine::Templates::Instantiate("StarLevel", panel.transform())) {
                ui::Wrap(badge).Anchor(ui::Top).Pos(0, -430);
                s.starLevel = badge->GetComponent<StarLevel>();
            }
            // The bar has the same offset as the star badge, so the two are alternatives: shown
            // together they would overlap.
            ui::W progress = panel.Node("Trans_Progress").Anchor(ui::Top).Pos(0, -430).Size(700, 70);
            s.Txt_Progress = Text(progress, "Txt_Progress", "", 34, -200, 0, 260, 70).Get<TextExt>();
            ui::W bar = progress.Node("Bar").Anchor(ui::Top).Pos(150, -20).Size(380, 30);
            s.Img_Progress = Bar(bar, "Img_Progress", 380, 30);
            bar.Find("Img_ProgressTrack").Stretch();
            s.Trans_Progress = progress.rect();
            auto line = [&](const char* label, const char* before, const char* add, float y, engine::Ref<TextExt>& b,
                            engine::Ref<TextExt>& a) {
                // Rows are 80 high at steps of 90 from 540, so the last one ends at 800, above the
                // closing hint at 900. The row is returned because the flash line's rect is kept,
                // which lets that line be hidden alone.
                ui::W row = panel.Node(std::string("Line_") + before).Anchor(ui::Top).Pos(0, y).Size(760, 80);
                Text(row, "Lbl", label, 34, -250, 0, 220, 70);
                b = Text(row, before, "", 36, 0, 0, 200, 70).Get<TextExt>();
                a = Text(row, add, "", 36, 230, 0, 220, 70).Get<TextExt>();
                a->color = Color::FromBytes(80, 150, 60);
                return row;
            };
            line("菜谱评分", "Txt_RecipeScore", "Txt_AddRecipeScore", -540, s.Txt_RecipeScore, s.Txt_AddRecipeScore);
            line("售价", "Txt_RecipePrice", "Txt_AddRecipePrice", -630, s.Txt_RecipePrice, s.Txt_AddRecipePrice);
            s.Trans_RecipeShiny = line("闪光概率", "Txt_RecipeShiny", "Txt_AddRecipeShiny", -720, s.Txt_RecipeShiny,
                                       s.Txt_AddRecipeShiny).rect();
            Text(panel, "Txt_CloseHint", "点击任意处关闭", 30, 0, -900, 500, 60);
            // A tap anywhere closes, once the popup allows it.
            ui::W close = AddButton(root, "Bnt_Close", "", 20).Stretch();
            close.Color(Color{0, 0, 0, 0.01f});
            // Being the last child of the root, this button lies over the panel as well, so
            // anything tappable added to the panel would be covered by it.
            s.Bnt_Close = close.Get<ButtonExt>();
        },
        ScreenLook{true, false});
}

void RegisterRecipeScreens() {
    // The cell and row templates have no line of their own here, because RecipeUI registers them
    // with its screen.
    MenuUI::RegisterTemplate();
    RecipeUI::RegisterTemplate();
    RecipeInfoUI::RegisterTemplate();
    RecipeUpgradeUI::RegisterTemplate();
}

namespace {
// The game's screens are registered before the first scene; the result popup's star badge is a
// shared row registered by the game's own install, which runs first.
[[maybe_unused]] const bool kRegistered =
    engine::LoadMethods::Register(engine::LoadMethods::When::BeforeSceneLoad, "restaurant screens", &RegisterRecipeScreens);
}  // namespace

}  // namespace Tolmek_HotFix
