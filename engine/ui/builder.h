#pragma once
// A small builder for screens made in code. Each call makes a named child and returns a handle to it;
// setters chain, and With() nests a block, so the code reads like the layout:
//
//   auto root = ui::RootCanvas("ShopUI", 10);
//   root.Panel("Bg", Color{0, 0, 0, 0.6f}).Stretch();
//   root.Node("Content").Anchor(ui::Top).Pos(0, -120).Size(640, 900).With([](ui::W& c) {
//       c.Label("Txt_Title", "商店", 40).Anchor(ui::Top).Size(600, 60);
//       c.Button("Btn_Close", "关闭").Anchor(ui::TopRight).Size(80, 80).OnClick([] { ... });
//   });
#include <functional>
#include <string>

#include "engine/ui/ui.h"

namespace engine::ui {

// Anchor presets: where in the parent the object sits (pivot included), or which way it stretches.
enum AnchorPreset {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    StretchAll,     // fill the parent
    StretchTop,     // full width along the top edge
    StretchMiddle,  // full width through the middle
    StretchBottom,  // full width along the bottom edge
    StretchLeft,    // full height along the left edge
    StretchCenter,  // full height through the centre
    StretchRight,   // full height along the right edge
};

class W {
public:
    W() = default;
    explicit W(GameObject* go) : go_(go) {}

    GameObject* go() const { return go_; }
    Transform* transform() const { return go_->transform(); }
    RectTransform* rect() const { return go_->GetComponent<RectTransform>(); }
    template <typename T>
    T* Get() const { return go_->GetComponent<T>(); }
    template <typename T, typename... Args>
    T* Add(Args&&... args) { return go_->AddComponent<T>(std::forward<Args>(args)...); }
    explicit operator bool() const { return go_ != nullptr; }

    // Placement.
    W& Anchor(AnchorPreset a);
    W& Anchors(Vector2 min, Vector2 max);
    W& Pivot(float x, float y);
    W& Pos(float x, float y);
    W& Size(float w, float h);
    W& Width(float w);
    W& Height(float h);
    W& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    W& Rotate(float degrees);
    W& Scale(float s);
    W& Active(bool on);
    W& Layer(std::string_view name);
    W& Tag(std::string tag);

    // Looks (on the object's graphic).
    W& Color(engine::Color c);
    W& Color(float r, float g, float b, float a = 1) { return Color(engine::Color{r, g, b, a}); }
    W& Alpha(float a);
    W& Sprite(const std::string& name);
    W& Sliced(bool fillCenter = true);
    W& Tiled();
    W& Filled(Image::FillMethod method, float amount, int origin = 0, bool clockwise = true);
    W& NativeSize();
    W& Grey(bool on = true);
    W& RaycastTarget(bool on);
    W& FontSize(int size);
    W& Align(TextAnchor a);
    W& Overflow(HorizontalWrapMode h, VerticalWrapMode v = VerticalWrapMode::Truncate);
    W& BestFit(int minSize, int maxSize);
    W& LineSpacing(float s);
    W& Bold();

    // Behaviour.
    W& OnClick(std::function<void()> fn);
    W& OnToggle(std::function<void(bool)> fn);
    W& OnValue(std::function<void(float)> fn);
    W& OnText(std::function<void(const std::string&)> changed, std::function<void(const std::string&)> endEdit = {});
    W& Interactable(bool on);
    W& Group(float alpha, bool interactable = true, bool blocksRaycasts = true);
    W& Clip();  // a rect mask
    W& SortingOverride(int order, std::string_view sortingLayer = "UI");
    W& LayoutSize(float preferredWidth, float preferredHeight, float flexibleWidth = -1, float flexibleHeight = -1);
    W& FitContent(bool horizontal, bool vertical);
    W& Padding(int left, int right, int top, int bottom);
    W& ChildAlign(TextAnchor a);
    W& ControlChildren(bool width, bool height, bool expandWidth = false, bool expandHeight = false);

    // Children.
    W Node(std::string name);
    W Panel(std::string name, engine::Color c = engine::Color::white());
    W Image(std::string name, const std::string& sprite);
    W Label(std::string name, std::string text, int fontSize = 28);
    W Button(std::string name, std::string label, int fontSize = 28);
    W Toggle(std::string name, std::string label, bool on = false, ToggleGroup* group = nullptr);
    W Slider(std::string name, float value = 0);
    W ScrollView(std::string name, bool vertical = true);
    W InputField(std::string name, std::string placeholder, int fontSize = 28);
    W Row(std::string name, float spacing = 0);
    W Column(std::string name, float spacing = 0);
    W Grid(std::string name, Vector2 cell, Vector2 spacing, int columns);
    W SubCanvas(std::string name, int sortingOrder, std::string_view sortingLayer = "UI");

    // The scroll view's content (children go there), a named descendant ("a/b").
    W Content() const;
    W Find(std::string_view path) const;
    W& With(const std::function<void(W&)>& build);

private:
    W MakeChild(std::string name);
    GameObject* go_ = nullptr;
};

// A root canvas (scaled from 720×1280) with a raycaster, under `parent` or as a scene root.
W RootCanvas(std::string name, int sortingOrder = 0, Transform* parent = nullptr);
// A UI object under an existing one.
W Wrap(GameObject* go);

}  // namespace engine::ui
