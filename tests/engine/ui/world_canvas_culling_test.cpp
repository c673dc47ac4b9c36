// A world-space canvas is drawn by the camera only while the camera sees its root's layer, as the
// scene's sprites are: a view that leaves out the characters leaves out the bubbles over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/frame.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class WorldCanvasCulling : public ui_test::UiFixture {};

bool Drawn(const std::string& text) {
    DrawList list;
    BuildFrame(list);
    return std::any_of(list.commands.begin(), list.commands.end(),
                       [&](const DrawCommand& c) { return c.kind == DrawKind::Text && c.text == text; });
}

TEST_F(WorldCanvasCulling, ABubbleOnALayerTheCameraLeavesOutIsNotDrawn) {
    constexpr int kBubbles = 9, kSigns = 10;
    GameObject* cam = GameObject::Create("Cam");
    cam->tag = "MainCamera";
    cam->transform()->localPosition = {0, 0, -10};
    Camera* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 6.4f;
    ui::W bubble = ui::RootCanvas("Bubble", 0);
    bubble.go()->layer = kBubbles;
    bubble.Get<Canvas>()->renderMode = RenderMode::WorldSpace;
    bubble.Size(200, 80).Scale(0.01f);
    bubble.Label("Order", "两碗面", 24).Size(180, 40);  // the label itself stays on the default layer
    ui::W sign = ui::RootCanvas("Sign", 0);
    sign.go()->layer = kSigns;
    sign.Get<Canvas>()->renderMode = RenderMode::WorldSpace;
    sign.Size(200, 80).Scale(0.01f).Pos(0, 2);
    sign.Label("Name", "小店", 24).Size(180, 40);
    ui::W screen = ui::RootCanvas("Screen", 5);
    screen.go()->layer = kBubbles;  // a screen canvas answers to no camera's layers
    screen.Label("Title", "菜单", 24).Size(180, 40).Pos(0, 300);

    EXPECT_TRUE(Drawn("两碗面") && Drawn("小店") && Drawn("菜单"));
    camera->cullingMask = ~(1 << kBubbles);
    EXPECT_FALSE(Drawn("两碗面")) << "the bubble's layer is left out";
    EXPECT_TRUE(Drawn("小店") && Drawn("菜单"));
    camera->cullingMask = -1;
    EXPECT_TRUE(Drawn("两碗面")) << "seen again";
}

}  // namespace
