#pragma once
// Layout adapters that fit a panel to the screen, a spinner, an invisible touch catcher and a
// one-shot layout rebuild.
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Tolmek_HotFix {

// Sized to the whole screen in pixels each time it is enabled.
class UIFullScreenAdapter : public engine::Cloneable<UIFullScreenAdapter> {
public:
    engine::Ref<engine::RectTransform> rect;
    void OnEnable() override;
};

// Spans its parent each time it is enabled (the screen manager puts one on its content layer).
class UILiuHaiAdapter : public engine::Cloneable<UILiuHaiAdapter> {
public:
    engine::Ref<engine::RectTransform> rect;
    void OnEnable() override;
};

// Turns its object about the forward axis, clockwise on screen while isPositive.
class UIRotate : public engine::Cloneable<UIRotate> {
public:
    bool isPositive = true;
    float speed = 80;  // degrees per second
    int dir = 1;
    void Start() override { dir = isPositive ? -1 : 1; }
    void Update() override;
};

// An image that draws nothing but still takes touches.
class TransparencyImage : public engine::Cloneable<TransparencyImage, engine::Image> {
public:
    void Draw(engine::DrawList&, const engine::ScreenMapper&, float) override {}
    bool TraceDrawInputs(engine::InputTrace&) const override { return typeid(*this) == typeid(TransparencyImage); }
};

// Lays out its own rectangle once, when created.
class RefreshLayout : public engine::Cloneable<RefreshLayout> {
public:
    void Awake() override;
};

}  // namespace Tolmek_HotFix
