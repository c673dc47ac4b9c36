/*
 * Builds overlapping canvases, panels and scene objects, and asks which of them a screen point
 * hits, topmost first. Most tests compare names from AllHits, which gives the whole order, or
 * TopHit, which gives the first, and change one setting between two questions about the same
 * point. The last test checks the drawing order of sprites from the frame's command list instead.
 * Sorting layers are a shared list, so the tests that define some set it back to empty at the end.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

using namespace engine;
using ui_test::UiFixture;

class RaycastTest : public UiFixture {};

TEST_F(RaycastTest, TopMostCanvasAndGraphicComeFirst) {
    // Two overlapping root canvases: the higher sorting order is on top whatever the creation order.
    ui::W high = ui::RootCanvas("High", 5);
    ui::W low = ui::RootCanvas("Low", 1);
    high.Panel("HighPanel").Size(200, 200);
    low.Panel("LowBack").Size(300, 300);
    low.Panel("LowFront").Size(250, 250);
    // High's order 5 puts its panel first, although its canvas was made first. Within Low the
    // later sibling is drawn over the earlier, so LowFront comes before LowBack.
    EXPECT_EQ(AllHits({360, 640}), (std::vector<std::string>{"HighPanel", "LowFront", "LowBack"}));
    // Outside the top panel the lower canvas answers.
    EXPECT_EQ(TopHit({360 + 120, 640}), "LowFront");
    // Sorting layers outrank orders.
    SortingLayer::Define({"Floor", "UI"});
    // Low has order 1 against High's 5, so at the shared centre it can win through its layer
    // alone.
    low.Get<Canvas>()->SetSortingLayerName("UI");
    EXPECT_EQ(TopHit({360, 640}), "LowFront");
    SortingLayer::Define({});
}

// The screens draw over the world-space canvases (a customer's bubble over a table) whatever their
// sorting orders, so they take the tap first.
TEST_F(RaycastTest, ScreensAreHitBeforeTheWorldSpaceCanvasesTheyDrawOver) {
    GameObject* cam = GameObject::Create("Cam");
    cam->tag = "MainCamera";
    cam->transform()->localPosition = {0, 0, -10};
    cam->AddComponent<Camera>()->orthographicSize = 6.4f;
    GameObject* table = GameObject::Create("Table");
    ui::W bubble = ui::RootCanvas("Bubble", 50, table->transform());
    bubble.Get<Canvas>()->renderMode = RenderMode::WorldSpace;
    // The camera shows 12.8 units over 1280 pixels, or 100 pixels a unit. 400 x 0.01 is 4 units,
    // so the bubble spans 160 to 560 on the screen, and the point 510 below is past the 200-wide
    // panel but still on the bubble.
    bubble.Size(400, 400).Scale(0.01f);
    bubble.transform()->localPosition = {0, 0, 0};  // over the table, at the middle of the view
    bubble.Panel("BubblePanel").Size(400, 400);
    // Order 1 is below the bubble's 50 on purpose: were the orders compared, the bubble would come
    // first.
    ui::W screen = ui::RootCanvas("Screen", 1);
    screen.Panel("ScreenPanel").Size(200, 200);
    Frame();
    EXPECT_EQ(AllHits({360, 640}), (std::vector<std::string>{"ScreenPanel", "BubblePanel"}));
    EXPECT_EQ(TopHit({360 + 150, 640}), "BubblePanel") << "beside the screen's panel the bubble answers";
}

TEST_F(RaycastTest, OverridingSubCanvasLiftsItsSubtreeAndNeedsARaycaster) {
    ui::W root = ui::RootCanvas("Root", 0);
    ui::W other = ui::RootCanvas("Other", 5);
    other.Panel("OtherPanel").Size(400, 400);
    ui::W lifted = root.Panel("Lifted").Size(100, 100);
    EXPECT_EQ(TopHit({360, 640}), "OtherPanel");
    // Order 10 now stands against Other's 5; before this, Lifted shared Root's order 0 and lay
    // beneath OtherPanel.
    lifted.SortingOverride(10);
    EXPECT_EQ(TopHit({360, 640}), "Lifted");
    // Without a raycaster of its own the lifted canvas takes no hits.
    Object::DestroyImmediate(lifted.Get<GraphicRaycaster>());
    EXPECT_EQ(TopHit({360, 640}), "OtherPanel");
}

TEST_F(RaycastTest, CanvasGroupsMasksAndRaycastTargetsFilterHits) {
    ui::W root = ui::RootCanvas("Root");
    root.Panel("Back").Size(600, 600);
    ui::W group = root.Node("Group").Size(300, 300);
    ui::W inGroup = group.Panel("InGroup").Size(300, 300);
    EXPECT_EQ(TopHit({360, 640}), "InGroup");
    group.Group(0.5f, true, false);  // blocksRaycasts off: seen, not hit
    EXPECT_EQ(TopHit({360, 640}), "Back");
    group.Group(0.5f, true, true);
    inGroup.RaycastTarget(false);
    EXPECT_EQ(TopHit({360, 640}), "Back");
    inGroup.RaycastTarget(true);
    // A rect mask cuts hits outside it.
    ui::W mask = root.Node("Mask").Size(100, 100).Clip();
    mask.Panel("Clipped").Size(400, 400);
    // The panel is 400 wide but cut to the mask's 100, so it is hit from 310 to 410. The point 440
    // in the next check lies on the uncut panel, yet reaches InGroup.
    EXPECT_EQ(TopHit({360, 640}), "Clipped");
    EXPECT_EQ(TopHit({360 + 80, 640}), "InGroup");
    // Inactive objects and disabled graphics are not hit.
    mask.Active(false);
    inGroup.Get<Graphic>()->SetEnabled(false);
    EXPECT_EQ(TopHit({360, 640}), "Back");
}

TEST_F(RaycastTest, SceneCollidersComeAfterTheInterfaceInSortingOrder) {
    GameObject* camGo = GameObject::Create("Cam");
    camGo->tag = "MainCamera";
    camGo->transform()->localPosition = {0, 0, -10};
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 6.4f;  // 100 screen units per world unit
    camGo->AddComponent<Physics2DRaycaster>();
    auto make = [&](const char* name, Vector3 pos, int order, int layer = 0) {
        GameObject* g = GameObject::Create(name);
        g->layer = layer;
        g->transform()->localPosition = pos;
        g->AddComponent<SpriteRenderer>()->sortingOrder = order;
        // At 100 pixels a unit this box is 200 pixels wide. Floor spans 260 to 460 and Table 310
        // to 510, so the middle hits both, and 270 hits Floor alone.
        g->AddComponent<BoxCollider2D>()->size = {2, 2};
        return g;
    };
    make("Floor", {0, 0, 0}, 0);
    make("Table", {0.5f, 0, 0}, 3);
    make("Hidden", {0, 0, 0}, 9, 8);  // a layer the camera does not see
    // Hidden has the highest order of the three and would lead the sprites; clearing bit 8 of the
    // mask takes it out of the hits.
    cam->cullingMask = ~(1 << 8);
    ui::W root = ui::RootCanvas("Root");
    root.Panel("Button").Size(40, 40);
    EXPECT_EQ(AllHits({360, 640}), (std::vector<std::string>{"Button", "Table", "Floor"}));
    EXPECT_EQ(TopHit({360 - 90, 640}), "Floor");
    Vector3 s = cam->WorldToScreenPoint({1, 2, 0});
    EXPECT_NEAR(s.x, 460, 1e-3f);
    EXPECT_NEAR(s.y, 840, 1e-3f);
    // The z of 10 is the distance from the camera at -10 to the plane z = 0, where the point (1,
    // 2) lies.
    Vector3 w = cam->ScreenToWorldPoint({460, 840, 10});
    EXPECT_NEAR(w.x, 1, 1e-4f);
    EXPECT_NEAR(w.y, 2, 1e-4f);
}

#include "engine/ui/frame.h"

TEST_F(RaycastTest, SpritesDrawBySortingLayerThenOrderThenDepthAndCamerasCullByLayer) {
    SortingLayer::Define({"Floor", "Scene"});
    GameObject* camGo = GameObject::Create("Cam");
    camGo->transform()->localPosition = {0, 0, -10};
    auto* cam = camGo->AddComponent<Camera>();
    auto make = [&](const char* name, const char* layer, int order, float z, int objectLayer = 0) {
        GameObject* g = GameObject::Create(name);
        g->layer = objectLayer;
        g->transform()->localPosition = {0, 0, z};
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Placeholder(name);
        sr->SetSortingLayerName(layer);
        sr->sortingOrder = order;
    };
    // The sprites are made out of drawing order, so the result cannot simply repeat the order of
    // creation. FloorHigh has order 99 but the earlier layer, and is drawn first. SceneFar and
    // SceneNear tie on layer and order, so the one further from the camera, z = 3, is drawn before
    // z = 1.
    make("SceneLow", "Scene", 0, 0);
    make("FloorHigh", "Floor", 99, 0);
    make("SceneFar", "Scene", 5, 3);
    make("SceneNear", "Scene", 5, 1);
    make("Culled", "Scene", 100, 0, 8);
    cam->cullingMask = ~(1 << 8);
    DrawList list;
    BuildFrame(list);
    std::vector<std::string> order;
    // Other commands are skipped, and what is left keeps the order of the list, which is the order
    // of drawing.
    for (auto& c : list.commands)
        if (c.kind == DrawKind::Mesh && c.sprite) order.push_back(c.sprite->name);
    EXPECT_EQ(order, (std::vector<std::string>{"FloorHigh", "SceneLow", "SceneFar", "SceneNear"}));
    SortingLayer::Define({});
}
