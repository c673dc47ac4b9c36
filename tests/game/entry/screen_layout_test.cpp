// Every registered screen opened over the whole game's main screen as the game opens it: the texts a
// player sees on one screen never cover each other, and none lies outside the 720x1280 canvas. A text
// is measured by its ink (the laid-out runs), not by its box, and clipped by the masks above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/restaurant/camera_adapter.h"
#include "game/restaurant/camera_manager.h"
#include "game/restaurant/dish_panel.h"
#include "game/restaurant/player_panel.h"
#include "game/restaurant/table.h"
#include "game/ui/button_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"
#include "support/restaurant_day.h"
#include "support/test_base.h"

namespace {

using namespace Tolmek_HotFix;
using kitchen_test::RestaurantDay;

constexpr float kCanvasW = 720, kCanvasH = 1280;
// Ink boxes share their edges' anti-aliasing; a cover smaller than this on either axis is a touch.
constexpr float kTouch = 3;

struct Box {
    float x0, y0, x1, y1;
    bool Empty() const { return x1 - x0 <= 0 || y1 - y0 <= 0; }
    Box Clip(const Box& o) const { return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)}; }
};

Box WorldBox(engine::RectTransform* rt) {
    engine::Vector3 k[4];
    rt->GetWorldCorners(k);
    return {k[0].x, k[0].y, k[2].x, k[2].y};
}

bool Visible(engine::Text* t) {
    if (!t->gameObject()->activeInHierarchy() || !t->enabled() || t->PlainText().find_first_not_of(" \n") == std::string::npos) return false;
    if (t->color.a <= 0.01f) return false;
    for (engine::Transform* p = t->transform(); p; p = p->parent()) {
        auto* g = p->gameObject()->GetComponent<engine::CanvasGroup>();
        if (g && g->alpha <= 0.01f) return false;
        if (g && g->ignoreParentGroups) break;
    }
    return true;
}

// The text's ink in canvas space, cut by every mask above it; nothing when it is masked out.
std::optional<Box> Ink(engine::Text* t) {
    engine::RectTransform* rt = t->rectTransform();
    if (!rt) return std::nullopt;
    engine::TextLayout l = t->Layout();
    if (l.runs.empty()) return std::nullopt;
    engine::Rect r = rt->rect();
    int col = static_cast<int>(t->alignment) % 3, row = static_cast<int>(t->alignment) / 3;
    float blockTop = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + l.height) / 2 : r.y + l.height;
    engine::Matrix4x4 m = t->transform()->localToWorldMatrix();
    Box ink{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::TextRun& run : l.runs) {
        size_t line = static_cast<size_t>(run.line);
        float lw = line < l.lineWidths.size() ? l.lineWidths[line] : 0;
        float x0 = (col == 0 ? r.x : col == 1 ? r.x + (r.width - lw) / 2 : r.x + r.width - lw) + run.topLeft.x;
        float top = blockTop + run.topLeft.y;
        for (engine::Vector3 p : {engine::Vector3{x0, top - run.fontSize, 0}, engine::Vector3{x0 + run.width, top, 0}}) {
            engine::Vector3 w = m.MultiplyPoint(p);
            ink = {std::min(ink.x0, w.x), std::min(ink.y0, w.y), std::max(ink.x1, w.x), std::max(ink.y1, w.y)};
        }
    }
    for (engine::Transform* p = t->transform()->parent(); p; p = p->parent()) {
        engine::GameObject* g = p->gameObject();
        if (!g->GetComponent<engine::RectMask2D>() && !g->GetComponent<engine::Mask>()) continue;
        if (auto* mrt = g->GetComponent<engine::RectTransform>()) ink = ink.Clip(WorldBox(mrt));
    }
    if (ink.Empty()) return std::nullopt;
    return ink;
}

std::string Path(engine::GameObject* go, engine::GameObject* root) {
    std::string path = go->name;
    for (engine::Transform* t = go->transform()->parent(); t && t->gameObject() != root; t = t->parent())
        path = t->gameObject()->name + "/" + path;
    return path;
}

// Screens that cannot be judged alone, each with why.
const std::map<std::string, std::string> kNotOpenedAlone = {
    {eUIType::LoadingUI, "the start-up loading screen; it runs the start-up and leaves with it"},
    {eUIType::CrossLoadingUI, "the floor change's curtain; it changes the floor when it closes"},
    {eUIType::DebugUI, "developer panel, not a player's screen"},
};

// Texts of one screen that never show together: opened here without its caller's data, a screen
// still shows both, and its refresh keeps one (paths by their part under the screen's root).
struct Alternatives {
    const char* screen;
    const char* a;
    const char* b;
    const char* why;
};
const Alternatives kAlternatives[] = {
    {eUIType::RecipeInfoUI, "Btn_Upgrade/", "Btn_Max/", "the upgrade button or, at the top level, the full-level one"},
    {eUIType::ActivityMergeExplainUI, "Trans_Drink/", "Trans_Paster/", "one page, by the piece's group"},
    {eUIType::ElfInfoUI, "ArrangeButton/", "IsKanJiaButton/", "by whether the elf keeps the house"},
    {eUIType::ElfFruitUI, "plusGo", "ripeGo", "an empty slot's plus or a growing fruit's state"},
    {eUIType::ElfFruitUI, "plusGo", "notRipeGo", "an empty slot's plus or a growing fruit's state"},
    {eUIType::ElfFruitUI, "ripeGo", "notRipeGo", "ripe or growing"},
    {eUIType::ImproveGuideUI, "Trans_", "Trans_", "one block, by the kind of improvement asked for"},
    {eUIType::ShopGiftPopUI, "Img_LessAddIcon", "Img_MuchAddIcon", "the plus of the small or of the large pack"},
    {eUIType::ScratchUI, "Trans_ScratchItems", "Img_Mask", "the card's prizes lie under the coating and its tip"},
};

bool Alternative(const std::string& screen, const std::string& p, const std::string& q) {
    for (const Alternatives& alt : kAlternatives) {
        if (screen != alt.screen) continue;
        auto has = [](const std::string& path, const char* part) { return path.find(part) != std::string::npos; };
        if ((has(p, alt.a) && has(q, alt.b)) || (has(p, alt.b) && has(q, alt.a))) {
            // Texts of the same block are judged as any others.
            const std::string& first = p.substr(0, p.find('/', p.find(alt.a) == std::string::npos ? 0 : p.find(alt.a)));
            if (std::string(alt.a) == alt.b && q.rfind(first, 0) == 0) return false;
            return true;
        }
    }
    return false;
}

class ScreenLayout : public kitchen_test::Test {};

TEST_F(ScreenLayout, NoTwoTextsOfAScreenCoverEachOtherAndNoneLeavesTheCanvas) {
    RestaurantDay day(testing::TempDir() + "/kitchen-screen-layout-" + std::to_string(getpid()), 7);
    std::string why;
    ASSERT_TRUE(day.Open(why)) << why;
    ASSERT_TRUE(day.MakeFull(why)) << why;
    std::set<std::string> base;
    for (const auto& [name, ui] : UIManager::Showing())
        if (ui.get()) base.insert(name);

    int judged = 0;
    for (std::string_view v : eUIType::All) {
        const std::string type(v);
        if (kNotOpenedAlone.count(type)) continue;
        const bool wasShown = base.count(type) != 0;
        if (!wasShown) UIManager::Show(type);
        day.Frames(60);  // loaded and moved in
        UIBase* screen = UIManager::GetShowInstance(type);
        if (!screen) continue;  // a screen that needs its caller's data closes itself or never opens
        ++judged;
        engine::GameObject* root = screen->gameObject();
        // The canvas the screen sits on, whatever its reference units.
        Box canvas{0, 0, kCanvasW, kCanvasH};
        for (engine::Transform* p = root->transform(); p; p = p->parent())
            if (p->gameObject()->GetComponent<engine::Canvas>())
                if (auto* crt = p->gameObject()->GetComponent<engine::RectTransform>()) canvas = WorldBox(crt);
        std::vector<std::pair<engine::Text*, Box>> inks;
        for (engine::Text* t : root->GetComponentsInChildren<engine::Text>())
            if (Visible(t))
                if (std::optional<Box> b = Ink(t)) inks.emplace_back(t, *b);
        for (size_t i = 0; i < inks.size(); ++i) {
            const auto& [t, b] = inks[i];
            EXPECT_TRUE(b.x0 >= canvas.x0 - 1 && b.y0 >= canvas.y0 - 1 && b.x1 <= canvas.x1 + 1 && b.y1 <= canvas.y1 + 1)
                << type << ": \"" << t->PlainText() << "\" (" << Path(t->gameObject(), root) << ") lies outside the canvas at ["
                << b.x0 << "," << b.y0 << " .. " << b.x1 << "," << b.y1 << "]";
            for (size_t j = i + 1; j < inks.size(); ++j) {
                if (Alternative(type, Path(t->gameObject(), root), Path(inks[j].first->gameObject(), root))) continue;
                Box c = b.Clip(inks[j].second);
                EXPECT_FALSE(c.x1 - c.x0 > kTouch && c.y1 - c.y0 > kTouch)
                    << type << ": \"" << t->PlainText() << "\" (" << Path(t->gameObject(), root) << ") covers \""
                    << inks[j].first->PlainText() << "\" (" << Path(inks[j].first->gameObject(), root) << ") by "
                    << c.x1 - c.x0 << "x" << c.y1 - c.y0;
            }
        }
        if (!wasShown) UIManager::Close(type);
        day.Frames(30);
        // Whatever the screen opened on its way goes with it, so the next one is judged alone.
        for (const auto& [name, ui] : UIManager::Showing())
            if (ui.get() && !base.count(name)) UIManager::Close(name);
        day.Frames(30);
    }
    EXPECT_GT(judged, 40) << "most screens open on their own";
}

}  // namespace

namespace {

// A played hour of a full restaurant: while a customer says a line, its bubble never lies over a
// table's tap bubble (the order, the bill, the clean-up, the cooking), which the player must reach.
TEST_F(ScreenLayout, ACustomersLineNeverCoversATablesTapBubble) {
    RestaurantDay day(testing::TempDir() + "/kitchen-bubble-layout-" + std::to_string(getpid()), 11);
    std::string why;
    ASSERT_TRUE(day.Open(why)) << why;
    ASSERT_TRUE(day.MakeFull(why)) << why;
    int lines = 0, covers = 0;
    std::set<std::string> reported;
    for (int frame = 0; frame < 60 * 60 * 10; frame += 10) {
        day.Frames(10);
        std::vector<std::pair<std::string, Box>> taps;
        for (TablePanel* p : day.runtime().FindObjectsOfType<TablePanel>())
            for (ButtonExt* b : {p->CustomerWaitOrder.get(), p->CustomerWaitPayment.get(), p->WaitCleanUp.get(), p->ManualCook.get()})
                if (b && b->gameObject()->activeInHierarchy())
                    taps.emplace_back(p->transform()->parent()->gameObject()->name + "/" + b->gameObject()->name,
                                      WorldBox(b->gameObject()->GetComponent<engine::RectTransform>()));
        for (PlayerDialogItem* d : day.runtime().FindObjectsOfType<PlayerDialogItem>()) {
            if (!d->gameObject()->activeInHierarchy() || !d->NormalBg) continue;
            ++lines;
            Box said = WorldBox(d->NormalBg.get());
            for (const auto& [name, tap] : taps) {
                Box c = said.Clip(tap);
                if (c.Empty()) continue;
                ++covers;
                if (reported.insert(name).second)
                    ADD_FAILURE() << "a line covers " << name << " at game second " << frame / 60;
            }
        }
    }
    EXPECT_GT(lines, 0) << "customers spoke";
    EXPECT_EQ(covers, 0);
}

}  // namespace

namespace {

// A world box as the main camera shows it, in points of the 720x1280 canvas (y up).
Box Projected(Box world) {
    const engine::Camera* cam = engine::Camera::main();
    engine::Vector3 a = cam->WorldToScreenPoint({world.x0, world.y0, 0}), b = cam->WorldToScreenPoint({world.x1, world.y1, 0});
    const float sx = kCanvasW / static_cast<float>(engine::Screen::width), sy = kCanvasH / static_cast<float>(engine::Screen::height);
    return {std::min(a.x, b.x) * sx, std::min(a.y, b.y) * sy, std::max(a.x, b.x) * sx, std::max(a.y, b.y) * sy};
}
// A box of the screen canvas in points of the 720x1280 canvas, whatever the canvas's own units.
Box OnCanvas(Box b, const Box& canvas) {
    const float sx = kCanvasW / (canvas.x1 - canvas.x0), sy = kCanvasH / (canvas.y1 - canvas.y0);
    return {(b.x0 - canvas.x0) * sx, (b.y0 - canvas.y0) * sy, (b.x1 - canvas.x0) * sx, (b.y1 - canvas.y0) * sy};
}
Box OfRenderer(engine::SpriteRenderer* r) {
    engine::Rect b = r->bounds();
    return Projected({b.x, b.y, b.x + b.width, b.y + b.height});
}

// At the default camera of a full restaurant the player sees the pass (its trays and serve buttons),
// the door and the shop's sign on the canvas, and none of them lies under a main-screen button.
TEST_F(ScreenLayout, ThePassAndTheDoorAreInViewAndClearOfTheMainScreensButtonsAtTheDefaultCamera) {
    RestaurantDay day(testing::TempDir() + "/kitchen-scene-layout-" + std::to_string(getpid()), 5);
    std::string why;
    ASSERT_TRUE(day.Open(why)) << why;
    ASSERT_TRUE(day.MakeFull(why)) << why;
    ASSERT_TRUE(CameraManager::instance()->CameraAdapter);
    CameraManager::instance()->CameraAdapter->SetDefalut();
    day.Frames(30);
    UIBase* main = UIManager::GetShowInstance(eUIType::MainUI);
    ASSERT_TRUE(main);
    Box canvas{0, 0, kCanvasW, kCanvasH};
    for (engine::Transform* p = main->transform(); p; p = p->parent())
        if (p->gameObject()->GetComponent<engine::Canvas>())
            if (auto* crt = p->gameObject()->GetComponent<engine::RectTransform>()) canvas = WorldBox(crt);
    std::vector<std::pair<std::string, Box>> buttons;
    for (ButtonExt* b : main->gameObject()->GetComponentsInChildren<ButtonExt>())
        if (b->gameObject()->activeInHierarchy())
            if (auto* rt = b->gameObject()->GetComponent<engine::RectTransform>())
                buttons.emplace_back(Path(b->gameObject(), main->gameObject()), OnCanvas(WorldBox(rt), canvas));
    ASSERT_GT(buttons.size(), 10u);

    std::vector<std::pair<std::string, Box>> scene;
    ASSERT_TRUE(DishPanelManager::instance);
    for (auto& panel : DishPanelManager::instance->dishPanels) {
        ASSERT_TRUE(panel && panel->DishOKButton);
        for (engine::SpriteRenderer* r : panel->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>())
            if (r->gameObject()->name == "Tray") scene.emplace_back(panel->gameObject()->name + "/Tray", OfRenderer(r));
        // The serve button shows only over a cooked menu: judged where it stands.
        engine::Vector3 k[4];
        panel->DishOKButton->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(k);
        scene.emplace_back(panel->gameObject()->name + "/DishOKButton", Projected({k[0].x, k[0].y, k[2].x, k[2].y}));
    }
    // Every hall table's tap bubbles, where they show when their moment comes (the rooms upstairs are
    // reached by scrolling).
    int bubbles = 0;
    for (TablePanel* p : day.runtime().FindObjectsOfType<TablePanel>())
        if (p->transform()->parent()->gameObject()->name.rfind("hall_table_", 0) == 0)
        for (ButtonExt* b : {p->CustomerWaitOrder.get(), p->CustomerWaitPayment.get(), p->WaitCleanUp.get(), p->ManualCook.get()})
            if (b) {
                ++bubbles;
                scene.emplace_back(p->transform()->parent()->gameObject()->name + "/" + b->gameObject()->name,
                                   Projected(WorldBox(b->gameObject()->GetComponent<engine::RectTransform>())));
            }
    EXPECT_GE(bubbles, 6 * 4) << "the hall's six tables and their bubbles";
    for (const char* name : {"outside_door_1", "shop_sign"}) {
        engine::GameObject* go = engine::GameObject::Find(name);
        ASSERT_TRUE(go) << name;
        auto* r = go->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(r) << name;
        scene.emplace_back(name, OfRenderer(r));
    }
    for (const auto& [name, box] : scene) {
        EXPECT_TRUE(box.x0 >= 0 && box.y0 >= 0 && box.x1 <= kCanvasW && box.y1 <= kCanvasH)
            << name << " leaves the canvas at [" << box.x0 << "," << box.y0 << " .. " << box.x1 << "," << box.y1 << "]";
        for (const auto& [button, over] : buttons) {
            Box c = box.Clip(over);
            EXPECT_TRUE(c.Empty()) << name << " lies under the main screen's " << button << " by " << c.x1 - c.x0 << "x"
                                   << c.y1 - c.y0;
        }
    }
}

}  // namespace
