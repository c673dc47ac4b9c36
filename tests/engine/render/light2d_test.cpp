/*
 * Checks how the scene's tint is mixed from its lights: their colours, scaled by intensity, are
 * multiplied channel by channel. Each case builds a new scene with two lights, applies its change
 * and compares the result.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/runtime.h"
#include "engine/render/light2d.h"
#include "support/test_base.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Light2D;

class Light2DTest : public kitchen_test::Test {};

TEST_F(Light2DTest, TheTintFollowsTheLightsAsTheyTurnOnAndOff) {
    struct Case {
        const char* name;
        std::function<void(Light2D& dusk, Light2D& lamp)> change;
        Color expected;
    };
    // With both on, red is 0.5 * 0.5 = 0.25 and green 0.5 * 0.8 = 0.4. Dimming dusk to 0.5 halves
    // these to 0.125 and 0.2 but leaves alpha at 1. A light that is off drops out of the product
    // and does not turn it black.
    const Case cases[] = {
        {"both on", [](Light2D&, Light2D&) {}, {0.25f, 0.4f, 0.5f, 1}},
        {"dusk disabled", [](Light2D& d, Light2D&) { d.SetEnabled(false); }, {0.5f, 0.8f, 1, 1}},
        {"lamp's object off", [](Light2D&, Light2D& l) { l.gameObject()->SetActive(false); }, {0.5f, 0.5f, 0.5f, 1}},
        {"lamp destroyed", [](Light2D&, Light2D& l) { engine::Object::DestroyImmediate(l.gameObject()); }, {0.5f, 0.5f, 0.5f, 1}},
        {"dusk dimmed", [](Light2D& d, Light2D&) { d.intensity = 0.5f; }, {0.125f, 0.2f, 0.25f, 1}},
        {"dusk off and on again", [](Light2D& d, Light2D&) {
             d.SetEnabled(false);
             d.SetEnabled(true);
         }, {0.25f, 0.4f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made per case, so that no light from the case before takes part.
        engine::Runtime rt;
        rt.CreateScene("Hall");
        auto* dusk = GameObject::Create("Dusk")->AddComponent<Light2D>();
        dusk->color = {0.5f, 0.5f, 0.5f, 1};
        auto* lamp = GameObject::Create("Lamp")->AddComponent<Light2D>();
        lamp->color = {0.5f, 0.8f, 1, 1};
        c.change(*dusk, *lamp);
        Color tint = Light2D::SceneTint();
        EXPECT_FLOAT_EQ(tint.r, c.expected.r);
        EXPECT_FLOAT_EQ(tint.g, c.expected.g);
        EXPECT_FLOAT_EQ(tint.b, c.expected.b);
        EXPECT_FLOAT_EQ(tint.a, c.expected.a);
    }
    // No runtime, no lights.
    Color none = Light2D::SceneTint();
    // White is the neutral factor and leaves a colour as it is.
    EXPECT_EQ(none, Color::white());
}

}  // namespace
