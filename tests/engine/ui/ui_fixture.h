/*
 * Gives each UI test its own runtime and scene, and turns touches and hit tests into short calls.
 * Touches are only queued, and take effect when Frame steps the runtime by a sixtieth of a second.
 * A test class with its own SetUp calls this one first, since objects are created in the scene it
 * makes.
 */
#pragma once
// A runtime with an event system, a clean input state and the estimated text measures.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include "engine/engine.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/builder.h"

namespace ui_test {

constexpr float kDt = 1.0f / 60;

class UiFixture : public kitchen_test::Test {
protected:
    void SetUp() override {
        engine::TextMetrics::Install(nullptr);
        engine::Application::multiTouchEnabled = true;
        rt = std::make_unique<engine::Runtime>();
        rt->CreateScene("UiTest");
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    void TearDown() override {
        // The event system lives in this runtime's scene, so events must not be used after this.
        // The multi-touch flag is static and outlives the runtime, hence its reset.
        rt.reset();
        engine::Application::multiTouchEnabled = true;
    }
    void Frame() { rt->Step(kDt); }
    void Touch(int finger, engine::TouchPhase phase, engine::Vector2 p) { engine::Input::QueueTouch(finger, phase, p); }
    // Press and release fall in separate frames, so a tap advances time by two steps.
    void Tap(engine::Vector2 p, int finger = 0) {
        Touch(finger, engine::TouchPhase::Began, p);
        Frame();
        Touch(finger, engine::TouchPhase::Ended, p);
        Frame();
    }
    // The name of the top-most hit at a point, or "" when nothing is there.
    std::string TopHit(engine::Vector2 p) {
        engine::Canvas::ForceUpdateCanvases();
        std::vector<engine::RaycastResult> hits;
        events->RaycastAll(p, hits);
        return hits.empty() ? std::string() : hits.front().gameObject->name;
    }
    std::vector<std::string> AllHits(engine::Vector2 p) {
        engine::Canvas::ForceUpdateCanvases();
        std::vector<engine::RaycastResult> hits;
        events->RaycastAll(p, hits);
        std::vector<std::string> names;
        for (auto& h : hits) names.push_back(h.gameObject->name);
        return names;
    }

    std::unique_ptr<engine::Runtime> rt;
    engine::EventSystem* events = nullptr;
};

}  // namespace ui_test
