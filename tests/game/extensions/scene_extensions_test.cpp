// Scene-tree searches and setters, and the widget fitting of speech bubbles and icons.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/test_support.h"
#include "game/extensions/image_extension.h"
#include "game/extensions/scene_object_extension.h"
#include "game/extensions/text_extension.h"
#include "game/extensions/transform_extension.h"

namespace {

using namespace Tolmek_HotFix;
using engine::GameObject;
using TE = TransformExtension;
using SE = SceneObjectExtension;

// Empty component whose only use is to be found by type.
struct Marker : engine::Component {};

class SceneExtensionsTest : public kitchen_test::FrameworkTest {
protected:
    // root(a) -> x(b) -> y ; root -> z(b, inactive) ; markers on root, y and z
    SceneExtensionsTest() {
        root = GameObject::Create("root");
        x = GameObject::Create("x_b", root->transform());
        y = GameObject::Create("y", x->transform());
        z = GameObject::Create("z_b", root->transform());
        z->SetActive(false);
        // x is left out so that a search starting there has to go down to y.
        for (GameObject* g : {root, y, z}) g->AddComponent<Marker>();
    }
    GameObject *root, *x, *y, *z;
};

TEST_F(SceneExtensionsTest, SearchesArePreorderWithTheStartFirstAndInactiveIncluded) {
    EXPECT_EQ(SE::mFindObject(root, "z_b"), z);
    EXPECT_EQ(SE::mFindObject(root, "none"), nullptr);
    EXPECT_EQ(TE::mFindChildRecursive(root->transform(), "y"), y->transform());
    // Matches a part of the name. Both x_b and z_b contain it, and x comes first in preorder.
    EXPECT_EQ(TE::mFindChildRecursiveLike(root->transform(), "_b"), x->transform());
    EXPECT_EQ(TE::mFindChildRecursiveLike(root->transform(), ""), root->transform());
    // Gives two objects the same name, to show that the start is tested before its descendants.
    y->name = "root";
    EXPECT_EQ(TE::mFindChildRecursive(root->transform(), "root"), root->transform());

    auto all = TE::mGetComponentsRecursive<Marker>(root->transform());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->gameObject(), root);
    EXPECT_EQ(all[1]->gameObject(), y);
    EXPECT_EQ(all[2]->gameObject(), z);
    // With false the inactive z drops out and two of the three markers remain.
    EXPECT_EQ(TE::mGetComponentsRecursive<Marker>(root->transform(), false).size(), 2u);
    EXPECT_EQ(TE::mGetComponentRecursive<Marker>(x->transform())->gameObject(), y);
    EXPECT_EQ(TE::mGetParentRoot(y->transform()), root->transform());
    EXPECT_EQ(TE::mGetParentRoot(root->transform()), root->transform());
}

TEST_F(SceneExtensionsTest, RecursiveFlagsChildrenAndComponents) {
    SE::mSetLayerRecursive(root, 5);
    SE::mSetTagRecursive(root, "UIBottom");
    EXPECT_EQ(y->layer, 5);
    EXPECT_EQ(z->tag, "UIBottom");
    // Reaches the direct children only and leaves the object itself alone. y keeps its own flag,
    // although it is no longer active in the scene under the inactive x.
    SE::mSetActiveChild(root, false);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(x->activeSelf());
    EXPECT_TRUE(y->activeSelf());

    // A missing component is reported by the return value and is not added.
    EXPECT_FALSE(SE::mEnableComponentIfExists<engine::Animator>(x));
    auto* m = SE::mGetComponentOrAdd<Marker>(x);
    // The second call must find the component added by the first, not add another.
    EXPECT_EQ(SE::mGetComponentOrAdd<Marker>(x), m);
    SE::mRemoveComponentIfExists<Marker>(x);
    // Checked right after the removal with no frame in between, so the component must be gone at
    // once.
    EXPECT_EQ(x->GetComponent<Marker>(), nullptr);

    TE::mRemoveChildren(root->transform());
    EXPECT_EQ(root->transform()->childCount(), 0);
    // Without children there is nothing to choose, so the result is null along with a log line
    // saying so.
    EXPECT_EQ(TE::mRandomChild(root->transform()), nullptr);
    EXPECT_TRUE(log.Contains("没有子节点"));
    // A null transform must be accepted; the test passes simply by getting past this call.
    TE::mRemoveChildren(nullptr);
}

TEST_F(SceneExtensionsTest, BodyGettersFindTheObjectsOwnBodyWhichOnlyHoldsItsSettings) {
    auto* body = y->AddComponent<engine::Rigidbody>();
    auto* body2D = x->AddComponent<engine::Rigidbody2D>();
    EXPECT_EQ(SE::mGetRigidbody(y), body);
    EXPECT_EQ(SE::mGetRigidbody2D(x), body2D);
    // The object's own only: a body on a child or of the other kind is not it.
    EXPECT_EQ(SE::mGetRigidbody(x), nullptr);
    EXPECT_EQ(SE::mGetRigidbody2D(y), nullptr);
    EXPECT_EQ(SE::mGetRigidbody2D(root), nullptr);
    EXPECT_EQ(SE::mGetRigidbody(nullptr), nullptr);
    EXPECT_EQ(SE::mGetRigidbody2D(nullptr), nullptr);

    // Nothing simulates: a moving, falling body stays where it is and keeps what it was given.
    body2D->velocity = {3, 4};
    body2D->bodyType = engine::RigidbodyType2D::Kinematic;
    body->velocity = {0, -2, 0};
    x->transform()->localPosition = {1, 2, 0};
    // One second in steps of 0.02. If anything simulated the body on x, its velocity of {3, 4}
    // would carry it well away from {1, 2}.
    runtime->RunFor(1.0, 0.02f);
    EXPECT_EQ(x->transform()->localPosition, (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(body2D->velocity, (engine::Vector2{3, 4}));
    EXPECT_EQ(body->velocity, (engine::Vector3{0, -2, 0}));
    // Copies of an object carry its body's settings.
    GameObject* copy = GameObject::Instantiate(x);
    // Stops the test here on failure, because the next line dereferences the result.
    ASSERT_NE(SE::mGetRigidbody2D(copy), nullptr);
    EXPECT_EQ(SE::mGetRigidbody2D(copy)->bodyType, engine::RigidbodyType2D::Kinematic);
    // The settings are copied, the body is not shared: changing one object must not affect the
    // other.
    EXPECT_NE(SE::mGetRigidbody2D(copy), body2D);
}

TEST_F(SceneExtensionsTest, DisableAniOnlyWithAnAnimator) {
    // An unusual scale, so that a reset to 1 can be told from no change.
    x->transform()->localScale = {2, 2, 2};
    // Without an Animator the call does nothing at all; with one it both resets the scale and
    // disables the animator.
    TE::mDisableAni(x->transform());
    EXPECT_FLOAT_EQ(x->transform()->localScale.x, 2);
    auto* anim = x->AddComponent<engine::Animator>();
    TE::mDisableAni(x->transform());
    EXPECT_FLOAT_EQ(x->transform()->localScale.x, 1);
    EXPECT_FALSE(anim->enabled());
}

TEST_F(SceneExtensionsTest, DialogTextFitsLabelAndBackground) {
    auto* go = GameObject::Create("label");
    go->AddComponent<engine::RectTransform>();
    auto* label = go->AddComponent<engine::Text>();
    label->fontSize = 20;
    auto* bg = GameObject::Create("bg")->AddComponent<engine::RectTransform>();

    struct Case {
        const char* message;
        bool narrow;  // fits in one line narrower than the maximum
    };
    for (const Case& c : {Case{"你好", true}, Case{"这是一段很长很长的对话文字，会超过最大宽度换行显示出来", false}}) {
        SCOPED_TRACE(c.message);
        label->SetText(c.message);
        // Set again for each message because mDialogText overwrites the label's size, and that
        // size is the maximum of 200 by 80 the text is fitted into.
        label->GetComponent<engine::RectTransform>()->SetSizeDelta({200, 80});
        // Measured before the call, while the label still has its starting size.
        float pw = label->preferredWidth();  // one line, no wrapping
        float ph = label->preferredHeight();
        float w = TextExtension::mDialogText(label, c.message, bg);
        float expectW = std::min(200.0f, pw);
        // Height is capped like the width, and the margins come on top. A text that reaches both
        // limits gives a label of 200 by 100 and a background of 240 by 120.
        float h = std::min(80.0f, ph);
        EXPECT_FLOAT_EQ(w, expectW);
        EXPECT_EQ(label->alignment, engine::TextAnchor::MiddleLeft);
        EXPECT_FLOAT_EQ(label->rectTransform()->size().x, expectW);
        EXPECT_FLOAT_EQ(label->rectTransform()->size().y, h + 20);
        EXPECT_FLOAT_EQ(bg->size().x, expectW + 40);
        EXPECT_FLOAT_EQ(bg->size().y, h + 40);
        // Checks the table itself: should the font metrics change so that both messages fall on
        // the same side of 200, one branch would silently go untested.
        EXPECT_EQ(pw < 200, c.narrow);
    }
}

TEST_F(SceneExtensionsTest, NativeSizeByHeightOnlyNarrowsLowerImages) {
    auto* go = GameObject::Create("icon");
    auto* rt = go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    // The sprite is half as wide as it is high, which gives the expected width for the low box: 60
    // * 60 / 120 = 30.
    image->sprite = engine::Sprite::Placeholder("s", 60, 120);
    struct Case {
        float height;
        float expectW, expectH;
    };
    // Only a box lower than the sprite's 120 is narrowed. At exactly 120 and above it, the width
    // of 100 stays, and the height is kept in all three cases.
    for (const Case& c : {Case{60, 30, 60}, Case{120, 100, 120}, Case{200, 100, 200}}) {
        // Restores the width of 100, which the first case has changed to 30.
        rt->SetSizeDelta({100, c.height});
        ImageExtension::mSetNativeSizeByHeight(image);
        EXPECT_FLOAT_EQ(rt->size().x, c.expectW);
        EXPECT_FLOAT_EQ(rt->size().y, c.expectH);
    }
}

}  // namespace
