/*
 * Checks that the named layers, sorting layers and tags agree with the engine's own lookup, and
 * that the app and shared constants hold their expected values. Layers must be registered before
 * any is looked up by name. The later tests write static state, the application version and the
 * source of the activity id, so they set it before reading what depends on it.
 */
#include "game/consts/app_const.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "game/consts/const.h"
#include "shell/project_layers.h"

using namespace Tolmek_HotFix;

namespace {

TEST(AppConstTest, LayersSortingLayersAndTagsByName) {
    Tolmek_Main::ProjectLayers::Register();
    struct Case {
        int value;
        const char* name;
    } layers[] = {
        {M_LayerMask::Default(), "Default"}, {M_LayerMask::Message(), "Message"},
        {M_LayerMask::Player(), "Player"},   {M_LayerMask::Obstacle(), "Obstacle"},
        {M_LayerMask::SceneUI(), "SceneUI"}, {M_LayerMask::Scene(), "Scene"},
        {M_LayerMask::UI(), "UI"},           {M_LayerMask::SceneDecorationUI(), "SceneDecorationUI"},
    };
    for (auto& c : layers) {
        EXPECT_GE(c.value, 0) << c.name;
        // A layer is one bit of a 32-bit mask, so its number must lie between 0 and 31.
        EXPECT_LT(c.value, 32) << c.name;
        EXPECT_EQ(engine::LayerMask::LayerToName(c.value), c.name);
    }
    Case sorting[] = {{M_SoringLayerMask::Floor(), "Floor"},
                      {M_SoringLayerMask::Scene(), "Scene"},
                      {M_SoringLayerMask::Mask(), "Mask"},
                      {M_SoringLayerMask::SceneTips(), "SceneTips"}};
    for (auto& c : sorting) EXPECT_EQ(engine::SortingLayer::IDToName(c.value), c.name);
    EXPECT_EQ(M_Tags::UIBottom, "UIBottom");
    // The camera's restaurant mask holds exactly its six layers.
    int32_t mask = engine::LayerMask::GetMask({"SceneUI", "Scene", "UI", "Player", "Default", "Message"});
    // Six set bits prove that the six names fall on six different layers; two names sharing one
    // would give 5.
    EXPECT_EQ(__builtin_popcount(static_cast<uint32_t>(mask)), 6);
    EXPECT_EQ(engine::LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(engine::SortingLayer::NameToID("NoSuchLayer"), -1);
}

TEST(AppConstTest, InstanceAndSubclasses) {
    engine::Application::version = "3.8.0";
    AppConstBase& a = AppConst::instance();
    EXPECT_EQ(&a, &AppConst::instance());
    EXPECT_NE(dynamic_cast<AndroidAppConst*>(&a), nullptr);
    EXPECT_FALSE(a.isRelease());
    EXPECT_TRUE(AppConst().isRelease());
    EXPECT_EQ(WeChatAppConst().Version(), "1.0.0");
    // Follows the application version set above, while the WeChat kind keeps its own.
    EXPECT_EQ(IOSAppConst().Version(), "3.8.0");
    HotFix::HotFixConfig h;
    EXPECT_EQ(h.resVersion, "1.0.0");
    EXPECT_EQ(h.updateType, 0);
}

TEST(AppConstTest, SharedIdsAndTheCurrentActivity) {
    EXPECT_STREQ(Const::goldId, "1001");
    EXPECT_STREQ(Const::activityOrderStrength, "MA10302");
    EXPECT_STREQ(Const::RoomTable_3, "room3_table");
    EXPECT_STREQ(Const::unicode, "_unicode");
    EXPECT_EQ(Const::activityId(), "");
    int asked = 0;
    Const::activityIdSource = [&] { return "act" + std::to_string(++asked); };
    EXPECT_EQ(Const::activityId(), "act1");
    EXPECT_EQ(Const::activityId(), "act2");  // asked on every read
    // The source holds a reference to the local counter, so it must be removed before the test
    // returns.
    Const::activityIdSource = nullptr;
}

}  // namespace
