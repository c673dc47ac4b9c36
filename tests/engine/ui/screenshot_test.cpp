// The widget gallery drawn off-screen with SDL's software renderer, against a stored small reference.
// Set KITCHEN_UPDATE_REFERENCE=1 to rewrite the reference after an intended change of the look.
#ifdef KITCHEN_HAS_SDL
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "engine/backends/sdl/screenshot.h"
#include "apps/uigallery/widget_gallery.h"
#include "ui_fixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {
// Built on the source directory, so the test finds the reference from whatever folder it is run
// in.
const std::string kReference = std::string(KITCHEN_SOURCE_DIR) + "/tests/engine/ui/data/widget_gallery_ref.png";
// An eighth of the 720×1280 screen each way, so shrinking keeps the proportions.
constexpr int kRefW = 90, kRefH = 160;
}  // namespace

class ScreenshotTest : public UiFixture {};

TEST_F(ScreenshotTest, WidgetGalleryMatchesTheReference) {
    BuildWidgetGallery(std::string(KITCHEN_SOURCE_DIR) + "/content/ui-test");
    rt->RunFrames(2, ui_test::kDt);
    sdl::Image full;
    ASSERT_TRUE(sdl::RenderFrame(full));
    ASSERT_EQ(full.width, 720);
    ASSERT_EQ(full.height, 1280);
    sdl::Image small = sdl::Resize(full, kRefW, kRefH);
    const char* update = std::getenv("KITCHEN_UPDATE_REFERENCE");
    // The rewrite comes before the load, so an update run goes on to compare against the file it
    // has just written. Values other than "1" leave the reference alone.
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(std::filesystem::path(kReference).parent_path());
        ASSERT_TRUE(sdl::SavePng(small, kReference));
    }
    sdl::Image ref;
    ASSERT_TRUE(sdl::LoadPng(kReference, ref)) << "missing reference " << kReference;
    // These stop the test on a mismatch, since the loop below indexes both pictures by the same i.
    ASSERT_EQ(ref.width, kRefW);
    ASSERT_EQ(ref.height, kRefH);
    double total = 0;
    int far = 0;
    for (int i = 0; i < kRefW * kRefH; ++i) {
        int worst = 0;
        for (int k = 0; k < 3; ++k) {
            // Four bytes a pixel: k picks red, green and blue, and alpha is left out.
            int d = std::abs(int(small.rgba[i * 4 + k]) - int(ref.rgba[i * 4 + k]));
            total += d;
            worst = std::max(worst, d);
        }
        // A pixel counts once, by its worst channel: differences of 10, 70 and 5 make it far, a
        // worst of exactly 60 does not.
        if (worst > 60) ++far;
    }
    double mean = total / (kRefW * kRefH * 3);
    EXPECT_LT(mean, 3.0) << "mean difference per channel";
    // The limit is 14400 / 50 = 288 pixels. It catches small, strong changes that the mean hides:
    // 288 pixels off by 100 in each channel add only 2 to the mean.
    EXPECT_LT(far, kRefW * kRefH / 50) << "pixels far from the reference";
    // A real difference is caught: hide the buttons and the list and compare again.
    GameObject::Find("WidgetGallery/Btn_Buy")->SetActive(false);
    GameObject::Find("WidgetGallery/Scroll_Dishes")->SetActive(false);
    GameObject::Find("WidgetGallery/Grid_Cells")->SetActive(false);
    sdl::Image changed;
    ASSERT_TRUE(sdl::RenderFrame(changed));
    sdl::Image smallChanged = sdl::Resize(changed, kRefW, kRefH);
    double total2 = 0;
    for (size_t i = 0; i < smallChanged.rgba.size(); ++i)
        if (i % 4 != 3) total2 += std::abs(int(smallChanged.rgba[i]) - int(ref.rgba[i]));
    // The mean is never below zero, so a picture that passes here is also beyond the limit of 3.0
    // used above.
    EXPECT_GT(total2 / (kRefW * kRefH * 3), mean + 3.0);
}

TEST_F(ScreenshotTest, SaveScreenshotWritesAPngOfTheAskedSize) {
    ui::RootCanvas("Root").Panel("Red", Color{1, 0, 0, 1}).Stretch();
    // The process id keeps test runs going on at the same time from sharing a file.
    auto path = std::filesystem::temp_directory_path() / ("kitchen_shot_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(sdl::SaveScreenshot(path.string(), 36, 64));
    sdl::Image img;
    ASSERT_TRUE(sdl::LoadPng(path.string(), img));
    EXPECT_EQ(img.width, 36);
    EXPECT_EQ(img.height, 64);
    EXPECT_EQ(img.rgba[0], 255);
    EXPECT_EQ(img.rgba[1], 0);
    std::filesystem::remove(path);
    EXPECT_FALSE(sdl::SaveScreenshot("/nonexistent-folder/x.png"));
}
#endif

#ifdef KITCHEN_HAS_SDL
#include "engine/render/sprite_renderer.h"

TEST_F(ScreenshotTest, CameraRendersIntoItsTargetTexture) {
    sdl::InstallCameraRendering();
    GameObject* camGo = GameObject::Create("Cam");
    camGo->transform()->localPosition = {0, 0, -10};
    auto* cam = camGo->AddComponent<Camera>();
    cam->backgroundColor = Color{0, 0, 1, 1};
    // Half the view's height: 32 pixels span two units, so the sprite covers about the middle 16
    // pixels each way and leaves the corners to the background.
    cam->orthographicSize = 1;
    cam->targetTexture = std::make_shared<RenderTexture>(32, 32);
    GameObject* g = GameObject::Create("Sprite");
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Placeholder("", 100, 100);  // one world unit, in the middle of the view
    sr->color = Color{1, 0, 0, 1};
    ASSERT_TRUE(cam->Render());
    ASSERT_TRUE(cam->targetTexture->rendered);
    auto px = [&](int x, int y) { return cam->targetTexture->pixels[y * 32 + x]; };
    // The mask drops alpha, the top byte. Red is the lowest byte, so pure red reads 0x0000FF and
    // pure blue 0xFF0000.
    EXPECT_EQ(px(16, 16) & 0xFFFFFFu, 0x0000FFu);  // red in the centre (bytes R, G, B, A)
    EXPECT_EQ(px(1, 1) & 0xFFFFFFu, 0xFF0000u);    // blue background in the corner
}
#endif
