/*
 * Lays out the widget samples on one canvas in fixed rows and puts a small camera scene behind its
 * bottom edge. BuildWidgetGallery registers the sample sprites first, since the images after it
 * find them by name, then makes the scene and then the canvas from top to bottom. Vertical places
 * come from RowY, so changing the row height moves the rows together, while the offsets inside a
 * row are written for the present sizes. RegisterWidgetGallery wraps the same builder as a
 * template.
 */
#include "apps/uigallery/widget_gallery.h"

#include "engine/ui/builder.h"

namespace engine {

namespace {
// Layout constants: one row per widget family, top to bottom.
constexpr float kRowHeight = 106;
// Negative because positions are offsets from the top edge and y grows upwards.
constexpr float kTop = -110;
constexpr float kMargin = 24;
const Color kInk = Color::FromBytes(60, 45, 35);
const Color kPaper = Color::FromBytes(253, 246, 232);

// Row 0 is at -110 and row 2 at -110 - 2 * 106 = -322.
float RowY(int row) { return kTop - row * kRowHeight; }

void RegisterArt(const std::string& folder) {
    // The border of 16 on each side leaves a 16 by 16 middle of the 48 by 48 picture; when sliced,
    // the middle stretches and the corners keep their size.
    SpriteLibrary::Register(Sprite::Create("ui_panel", folder + "/ui_panel.png", {0, 0, 48, 48}, {0.5f, 0.5f}, 100,
                                           SpriteBorder{16, 16, 16, 16}));
    SpriteLibrary::Register(Sprite::Create("ui_tile", folder + "/ui_tile.png", {0, 0, 32, 32}));
    SpriteLibrary::Register(Sprite::Create("icon_star", folder + "/icon_star.png", {0, 0, 64, 64}));
}

// Starts 8 above the row line and is 30 high, so it ends 22 below the line, just clear of content
// placed at RowY - 26. The wrapper is returned so that rows 7 and 8 can move their captions.
ui::W Caption(ui::W& parent, int row, const char* name, const char* text) {
    return parent.Label(name, text, 22).Anchor(ui::TopLeft).Pos(kMargin, RowY(row) + 8).Size(300, 30).Color(kInk);
}
}  // namespace

// Returns the canvas only. GalleryScene is its sibling under the same parent, so destroying the
// returned object leaves the camera and the sprites in place.
GameObject* BuildWidgetGallery(const std::string& artFolder, Transform* parent) {
    using namespace ui;
    RegisterArt(artFolder);

    // Scene behind the interface: a camera and two sorted sprites in the bottom strip.
    GameObject* sceneRoot = GameObject::Create("GalleryScene", parent);
    GameObject* camGo = GameObject::Create("Main Camera", sceneRoot->transform());
    camGo->tag = "MainCamera";
    // Set back along z so that the sprites at z 0 lie in front of the camera.
    camGo->transform()->localPosition = {0, 0, -10};
    auto* cam = camGo->AddComponent<Camera>();
    // Half the visible height in world units: the view runs from -6.4 to 6.4, so sprites at -5.8
    // and -5.6 land near the bottom edge.
    cam->orthographicSize = 6.4f;
    cam->backgroundColor = Color::FromBytes(70, 110, 90);
    auto sprite = [&](const char* name, SpritePtr s, Vector3 pos, int order) {
        GameObject* g = GameObject::Create(name, sceneRoot->transform());
        g->transform()->localPosition = pos;
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->sprite = s;
        sr->sortingOrder = order;
        return sr;
    };
    sprite("scene_table", Sprite::Placeholder("scene_table", 160, 90), {-1.6f, -5.8f, 0}, 1);
    // Both sprites are at the same depth, so the higher sorting order is what draws the star over
    // the table.
    sprite("scene_star", SpriteLibrary::Get("icon_star"), {-1.0f, -5.6f, 0}, 2);

    W root = RootCanvas("WidgetGallery", 0, parent);
    // The paper stops 110 above the bottom; a full stretch would hide the scene sprites behind it.
    root.Panel("Bg", kPaper).Stretch(0, 110, 0, 0);
    root.Label("Txt_Title", "控件一览 · Widget Gallery", 40).Anchor(Top).Pos(0, -24).Size(680, 56)
        .Align(TextAnchor::MiddleCenter).Color(kInk).Bold();

    // Images: placeholder, textured, sliced, tiled, grey.
    Caption(root, 0, "Cap_Image", "图片 简单/九宫格/平铺/灰色");
    W images = root.Row("Row_Images", 16).Anchor(TopLeft).Pos(kMargin, RowY(0) - 26).Size(680, 80);
    // RegisterArt adds no "icon_coin", so this cell shows the placeholder on purpose even when the
    // art folder is complete.
    images.Image("Img_Placeholder", "icon_coin").Size(80, 80);
    images.Image("Img_Star", "icon_star").Size(80, 80);
    images.Image("Img_Sliced", "ui_panel").Sliced().Size(180, 80);
    images.Image("Img_Tiled", "ui_tile").Tiled().Size(140, 80);
    images.Image("Img_Grey", "icon_star").Grey().Size(80, 80);

    // Filled images.
    Caption(root, 1, "Cap_Fill", "填充 水平/垂直/径向");
    W fills = root.Row("Row_Fills", 24).Anchor(TopLeft).Pos(kMargin, RowY(1) - 26).Size(680, 80);
    // The amount is the share that is drawn: 0.6 of 160 shows 96 in width here, and 0.4 of 80
    // shows 32 in height in the next one.
    fills.Panel("Img_FillH", Color::FromBytes(90, 170, 240)).Filled(Image::FillMethod::Horizontal, 0.6f).Size(160, 60);
    fills.Panel("Img_FillV", Color::FromBytes(240, 140, 90)).Filled(Image::FillMethod::Vertical, 0.4f).Size(60, 80);
    fills.Image("Img_Radial", "icon_star").Filled(Image::FillMethod::Radial360, 0.7f, 2).Size(80, 80);
    fills.Panel("Img_Radial90", Color::FromBytes(120, 200, 120)).Filled(Image::FillMethod::Radial90, 0.5f).Size(80, 80);

    // Buttons.
    Caption(root, 2, "Cap_Button", "按钮 可用/禁用");
    root.Button("Btn_Buy", "购买").Anchor(TopLeft).Pos(kMargin, RowY(2) - 26).Size(200, 72).Sprite("ui_panel").Sliced()
        .Color(Color::white());
    root.Button("Btn_Disabled", "禁用").Anchor(TopLeft).Pos(kMargin + 230, RowY(2) - 26).Size(200, 72).Interactable(false);

    // Toggles in a group.
    Caption(root, 3, "Cap_Toggle", "开关 与 开关组");
    W toggles = root.Row("Row_Toggles", 10).Anchor(TopLeft).Pos(kMargin, RowY(3) - 30).Size(300, 60);
    // Both toggles are given this group, so switching one on switches the other off; just one of
    // them starts on to match.
    auto* group = toggles.Add<ToggleGroup>();
    toggles.Toggle("Tog_Music", "音乐", true, group).Size(140, 56);
    toggles.Toggle("Tog_Sound", "音效", false, group).Size(140, 56);

    // Slider.
    root.Label("Cap_Slider", "滑动条 65%", 22).Anchor(TopLeft).Pos(kMargin + 330, RowY(3) + 8).Size(300, 30).Color(kInk);
    root.Slider("Slider_Progress", 0.65f).Anchor(TopLeft).Pos(kMargin + 330, RowY(3) - 40).Size(320, 40);

    // Input fields.
    Caption(root, 4, "Cap_Input", "输入框 有字/占位");
    W nameField = root.InputField("Input_Name", "请输入名字").Anchor(TopLeft).Pos(kMargin, RowY(4) - 30).Size(300, 64);
    // Sets the sample name without raising the field's change event while the screen is still
    // being built.
    nameField.Get<InputField>()->SetTextWithoutNotify("厨师小王");
    root.InputField("Input_Empty", "请输入名字").Anchor(TopLeft).Pos(kMargin + 330, RowY(4) - 30).Size(300, 64);

    // Scroll view with a laid-out list, and a grid.
    Caption(root, 5, "Cap_Scroll", "滚动列表 / 网格");
    W scroll = root.ScrollView("Scroll_Dishes").Anchor(TopLeft).Pos(kMargin, RowY(5) - 30).Size(300, 180);
    W list = scroll.Content();
    list.Add<VerticalLayoutGroup>()->spacing = 6;
    // The list sets the width of its items, which is why they ask for 0, and grows to their
    // height: 8 * 44 + 7 * 6 + 16 of padding = 410, well over the 180 of the view, so there is
    // something to scroll.
    list.FitContent(false, true).ControlChildren(true, false, true, false).Padding(8, 8, 8, 8);
    for (int i = 1; i <= 8; ++i)
        list.Button("Item_" + std::to_string(i), "菜品 " + std::to_string(i), 24).Size(0, 44);
    // Three columns take 3 * 90 + 2 * 8 = 286 of the 300, and six cells make two rows.
    W grid = root.Grid("Grid_Cells", {90, 60}, {8, 8}, 3).Anchor(TopLeft).Pos(kMargin + 330, RowY(5) - 30).Size(300, 180);
    for (int i = 1; i <= 6; ++i)
        grid.Panel("Cell_" + std::to_string(i), Color::FromBytes(200, 170, 230)).With([&](W& c) {
            c.Label("Txt", std::to_string(i * 100), 22).Anchor(StretchAll).Align(TextAnchor::MiddleCenter);
        });

    // Texts: rich text, best fit, wrapping.
    Caption(root, 7, "Cap_Text", "文字 富文本/自适应/换行").Pos(kMargin, RowY(7) - 10);
    root.Label("Txt_Rich", "<color=#D03030>红色</color>和<size=40>大字</size>，<b>粗体</b>", 28).Anchor(TopLeft)
        .Pos(kMargin, RowY(7) - 46).Size(330, 50).Color(kInk);
    // Too long for the box at size 40, so best fit shrinks it, but not below 12.
    root.Label("Txt_BestFit", "这一段文字很长，会自动缩小以适应框", 40).Anchor(TopLeft).Pos(kMargin + 350, RowY(7) - 46)
        .Size(300, 50).BestFit(12, 40).Color(kInk);
    root.Label("Txt_Wrap", "自动换行的段落：今天的客人很多，厨房忙个不停。", 24).Anchor(TopLeft).Pos(kMargin, RowY(7) - 100)
        .Size(330, 64).Color(kInk);

    // Canvas group, mask, overriding sub-canvas.
    Caption(root, 8, "Cap_Group", "透明组 / 遮罩 / 子画布").Pos(kMargin, RowY(8) - 66);
    // The group's 0.4 fades the panel and its label together, although the label's own colour is
    // solid white.
    root.Panel("Group_Faded", Color::FromBytes(90, 120, 200)).Anchor(TopLeft).Pos(kMargin, RowY(8) - 100).Size(150, 70)
        .Group(0.4f).With([](W& g) { g.Label("Txt", "半透明", 24).Anchor(StretchAll).Align(TextAnchor::MiddleCenter).Color(engine::Color::white()); });
    // The 260 by 140 picture is larger than this 150 by 70 node, so the clipping can be seen.
    root.Node("Mask_Clip").Anchor(TopLeft).Pos(kMargin + 180, RowY(8) - 100).Size(150, 70).Clip().With([](W& m) {
        m.Image("Img_Big", "ui_tile").Tiled().Size(260, 140).Pos(40, -20);
    });
    W badge = root.Panel("Badge_Parent", Color::FromBytes(250, 220, 120)).Anchor(TopLeft).Pos(kMargin + 360, RowY(8) - 100)
                  .Size(150, 70);
    // Order 10 against the root canvas's 0 draws the badge over its surroundings, and the offset
    // pushes it 20 right and 16 up past its parent's corner.
    badge.SubCanvas("Badge_New", 10).Anchor(TopRight).Size(70, 36).Pos(20, 16).With([](W& b) {
        b.Add<Image>()->color = engine::Color::FromBytes(220, 50, 50);
        b.Label("Txt", "NEW", 22).Anchor(StretchAll).Align(TextAnchor::MiddleCenter).Color(engine::Color::white()).Bold();
    });
    root.Label("Txt_Scene", "场景精灵（相机）", 24).Anchor(Bottom).Pos(160, 40).Size(300, 40).Color(engine::Color::white());
    return root.go();
}

void RegisterWidgetGallery(const std::string& artFolder) {
    // The folder is captured by copy, since the template is built later, when the caller's string
    // may be gone.
    Templates::Register("UI/WidgetGallery", [artFolder](Transform* parent) { return BuildWidgetGallery(artFolder, parent); });
}

}  // namespace engine
