/*
 * Each component changes its own object's transform or layout directly, from the engine callback
 * it overrides.
 */
#include "game/ui/widgets/screen_adapters.h"

#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/ui/layout.h"

namespace Tolmek_HotFix {

void UIFullScreenAdapter::OnEnable() {
    rect = GetComponent<engine::RectTransform>();
    auto* r = rect.get();
    if (!r) return;
    r->SetPivot({0, 0});
    r->SetAnchorMin({1, 1});
    r->SetAnchorMax({0.5f, 0.5f});
    r->SetSizeDelta({static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)});
}

// Leaves size delta and position as they are, so offsets already set on the rectangle still apply.
void UILiuHaiAdapter::OnEnable() {
    rect = GetComponent<engine::RectTransform>();
    auto* r = rect.get();
    if (!r) return;
    r->SetPivot({0.5f, 0.5f});
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
}

void UIRotate::Update() {
    auto& e = transform()->localEulerAngles;
    // Scaled by frame time: at speed 80 and dir -1, half a second adds -40 degrees.
    e.z += engine::Time::deltaTime() * static_cast<float>(dir) * speed;
}

void RefreshLayout::Awake() {
    if (auto* r = GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
}

}  // namespace Tolmek_HotFix
