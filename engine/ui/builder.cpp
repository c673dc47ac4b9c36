/*
 * Builds UI trees out of game objects, so that a screen can be laid out by chained calls. The
 * child makers start in MakeChild, then add components, style the inner parts with the same public
 * setters and point the main component at those parts. Setters change the wrapped object at once
 * and return the same handle; the handle is a plain pointer that owns nothing and must not be
 * empty when a setter runs. Setters for an existing graphic, text, control or layout group quietly
 * do nothing when that component is absent, while others, such as Sprite, Group and Clip, add what
 * they need. Order matters in placement: Anchor and Stretch overwrite pivot and position, so finer
 * adjustments come after them.
 */
#include "engine/ui/builder.h"

namespace engine::ui {

namespace {
// Anchors and pivot as fractions of a rectangle, with y going up: {0, 1} is the top left corner.
struct Preset {
    Vector2 min, max, pivot;
};
// Where min and max agree on an axis the object sits at a point; where they differ it stretches.
// StretchTop gives x from 0 to 1 but y from 1 to 1, and Anchor relies on that difference to choose
// which sizes to reset.
Preset PresetOf(AnchorPreset a) {
    switch (a) {
        case TopLeft: return {{0, 1}, {0, 1}, {0, 1}};
        case Top: return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}};
        case TopRight: return {{1, 1}, {1, 1}, {1, 1}};
        case Left: return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
        case Center: return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
        case Right: return {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}};
        case BottomLeft: return {{0, 0}, {0, 0}, {0, 0}};
        case Bottom: return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
        case BottomRight: return {{1, 0}, {1, 0}, {1, 0}};
        case StretchAll: return {{0, 0}, {1, 1}, {0.5f, 0.5f}};
        case StretchTop: return {{0, 1}, {1, 1}, {0.5f, 1}};
        case StretchMiddle: return {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}};
        case StretchBottom: return {{0, 0}, {1, 0}, {0.5f, 0}};
        case StretchLeft: return {{0, 0}, {0, 1}, {0, 0.5f}};
        case StretchCenter: return {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}};
        case StretchRight: return {{1, 0}, {1, 1}, {1, 0.5f}};
    }
    // A number cast to the enum without a matching case ends here and is centred.
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
}

// Looks up by the base type, so the colour setters serve images and labels alike. Null when the
// object has no graphic, which callers test for.
Graphic* GraphicOf(GameObject* go) { return go->GetComponent<Graphic>(); }
}  // namespace

// A null object gives an empty handle, to be tested with its bool conversion before chaining.
// Otherwise a RectTransform is ensured, because the placement setters use rect() without a check.
W Wrap(GameObject* go) {
    if (go) go->GetOrAddComponent<RectTransform>();
    return W(go);
}

W RootCanvas(std::string name, int sortingOrder, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    // An unknown layer name yields a negative number, which becomes layer 0 here.
    go->layer = std::max(0, LayerMask::NameToLayer("UI"));
    // Added ahead of the canvas, whose Awake gets or adds a RectTransform and so finds this one.
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<CanvasScaler>();
    go->AddComponent<GraphicRaycaster>();
    // Sizes the canvas to the screen now, so children are placed against its real size. It must
    // follow the scaler, which the sizing reads. It handles every enabled root canvas and rebuilds
    // layouts too; a canvas made under another canvas is not a root and is not sized by it.
    Canvas::ForceUpdateCanvases();
    return W(go);
}

// The parent's layer is copied once, at creation, so changing the parent's layer later does not
// reach children that already exist.
W W::MakeChild(std::string name) {
    GameObject* child = GameObject::Create(std::move(name), go_->transform());
    child->layer = go_->layer;
    child->AddComponent<RectTransform>();
    return W(child);
}

// ---- placement ----

W& W::Anchor(AnchorPreset a) {
    Preset p = PresetOf(a);
    auto* rt = rect();
    rt->SetAnchors(p.min, p.max);
    rt->SetPivot(p.pivot);
    // Stretched axes start flush with the parent.
    Vector2 sd = rt->sizeDelta();
    // On a stretched axis sizeDelta is the difference from the parent's size, so 0 means exactly
    // as large. With StretchTop a sizeDelta of {300, 42} becomes {0, 42}: full width, height kept.
    if (p.min.x != p.max.x) sd.x = 0;
    if (p.min.y != p.max.y) sd.y = 0;
    rt->SetSizeDelta(sd);
    rt->SetAnchoredPosition({0, 0});
    return *this;
}
W& W::Anchors(Vector2 mn, Vector2 mx) {
    rect()->SetAnchors(mn, mx);
    return *this;
}
W& W::Pivot(float x, float y) {
    rect()->SetPivot({x, y});
    return *this;
}
W& W::Pos(float x, float y) {
    rect()->SetAnchoredPosition({x, y});
    return *this;
}
// Writes sizeDelta as it is, so on a stretched axis the number is added to the parent's size.
// Size(36, 0) with y stretched is 36 wide and as high as the parent.
W& W::Size(float w, float h) {
    rect()->SetSizeDelta({w, h});
    return *this;
}
W& W::Width(float w) {
    rect()->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w);
    return *this;
}
W& W::Height(float h) {
    rect()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h);
    return *this;
}
W& W::Stretch(float left, float bottom, float right, float top) {
    auto* rt = rect();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetPivot({0.5f, 0.5f});
    // The margins come off the size, and half their difference moves the centre. Stretch(60, 0, 0,
    // 0) gives sizeDelta {-60, 0} and position {30, 0}: the left edge moves in by 60 and the right
    // edge stays. This holds for the centred pivot set above, so a later Pivot call shifts the
    // rectangle.
    rt->SetSizeDelta({-(left + right), -(bottom + top)});
    rt->SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
    return *this;
}
W& W::Rotate(float degrees) {
    transform()->localEulerAngles = {0, 0, degrees};
    return *this;
}
W& W::Scale(float s) {
    transform()->localScale = {s, s, 1};
    return *this;
}
W& W::Active(bool on) {
    go_->SetActive(on);
    return *this;
}
W& W::Layer(std::string_view name) {
    int l = LayerMask::NameToLayer(name);
    // An unknown name leaves the layer as it was. Existing children are not changed.
    if (l >= 0) go_->layer = l;
    return *this;
}
W& W::Tag(std::string tag) {
    go_->tag = std::move(tag);
    return *this;
}

// ---- looks ----

W& W::Color(engine::Color c) {
    if (auto* g = GraphicOf(go_)) g->color = c;
    return *this;
}
W& W::Alpha(float a) {
    if (auto* g = GraphicOf(go_)) g->color.a = a;
    return *this;
}
W& W::Sprite(const std::string& name) {
    go_->GetOrAddComponent<engine::Image>()->sprite = SpriteLibrary::Get(name);
    return *this;
}
W& W::Sliced(bool fillCenter) {
    auto* img = go_->GetOrAddComponent<engine::Image>();
    img->type = engine::Image::Type::Sliced;
    img->fillCenter = fillCenter;
    return *this;
}
W& W::Tiled() {
    go_->GetOrAddComponent<engine::Image>()->type = engine::Image::Type::Tiled;
    return *this;
}
W& W::Filled(engine::Image::FillMethod method, float amount, int origin, bool clockwise) {
    auto* img = go_->GetOrAddComponent<engine::Image>();
    img->type = engine::Image::Type::Filled;
    img->fillMethod = method;
    img->fillAmount = Clamp01(amount);
    img->fillOrigin = origin;
    img->fillClockwise = clockwise;
    return *this;
}
W& W::NativeSize() {
    if (auto* g = GraphicOf(go_)) g->SetNativeSize();
    return *this;
}
W& W::Grey(bool on) {
    // Turning grey off clears the material; it does not bring back one that was set before.
    if (auto* g = GraphicOf(go_)) g->material = on ? Material::Grey() : nullptr;
    return *this;
}
W& W::RaycastTarget(bool on) {
    if (auto* g = GraphicOf(go_)) g->raycastTarget = on;
    return *this;
}
W& W::FontSize(int size) {
    if (auto* t = go_->GetComponent<Text>()) t->fontSize = size;
    return *this;
}
W& W::Align(TextAnchor a) {
    if (auto* t = go_->GetComponent<Text>()) t->alignment = a;
    return *this;
}
W& W::Overflow(HorizontalWrapMode h, VerticalWrapMode v) {
    if (auto* t = go_->GetComponent<Text>()) {
        t->horizontalOverflow = h;
        t->verticalOverflow = v;
    }
    return *this;
}
W& W::BestFit(int minSize, int maxSize) {
    if (auto* t = go_->GetComponent<Text>()) {
        t->resizeTextForBestFit = true;
        t->resizeTextMinSize = minSize;
        t->resizeTextMaxSize = maxSize;
    }
    return *this;
}
W& W::LineSpacing(float s) {
    if (auto* t = go_->GetComponent<Text>()) t->lineSpacing = s;
    return *this;
}
W& W::Bold() {
    if (auto* t = go_->GetComponent<Text>()) t->fontStyle = FontStyle::Bold;
    return *this;
}

// ---- behaviour ----

W& W::OnClick(std::function<void()> fn) {
    // Listeners add up: a second OnClick runs as well as the first, not in its place.
    if (auto* b = go_->GetComponent<engine::Button>()) b->onClick.AddListener(std::move(fn));
    return *this;
}
W& W::OnToggle(std::function<void(bool)> fn) {
    if (auto* t = go_->GetComponent<engine::Toggle>()) t->onValueChanged.AddListener(std::move(fn));
    return *this;
}
W& W::OnValue(std::function<void(float)> fn) {
    if (auto* s = go_->GetComponent<engine::Slider>()) s->onValueChanged.AddListener(std::move(fn));
    return *this;
}
W& W::OnText(std::function<void(const std::string&)> changed, std::function<void(const std::string&)> endEdit) {
    if (auto* f = go_->GetComponent<engine::InputField>()) {
        // Either callback may be left empty, and an empty std::function throws when called, so
        // only filled ones are added.
        if (changed) f->onValueChanged.AddListener(std::move(changed));
        if (endEdit) f->onEndEdit.AddListener(std::move(endEdit));
    }
    return *this;
}
W& W::Interactable(bool on) {
    if (auto* s = go_->GetComponent<Selectable>()) s->SetInteractable(on);
    return *this;
}
W& W::Group(float alpha, bool interactable, bool blocksRaycasts) {
    auto* g = go_->GetOrAddComponent<CanvasGroup>();
    g->alpha = alpha;
    g->interactable = interactable;
    g->blocksRaycasts = blocksRaycasts;
    return *this;
}
W& W::Clip() {
    go_->GetOrAddComponent<RectMask2D>();
    return *this;
}
W& W::SortingOverride(int order, std::string_view sortingLayer) {
    auto* c = go_->GetOrAddComponent<Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = order;
    c->SetSortingLayerName(sortingLayer);
    // Graphics answer to the raycaster of their nearest canvas, which is now this one. Without a
    // raycaster here nothing on this object or below it would take hits.
    go_->GetOrAddComponent<GraphicRaycaster>();
    return *this;
}
// All four values are written each time, so leaving out the flexible sizes puts them back to -1.
W& W::LayoutSize(float pw, float ph, float fw, float fh) {
    auto* le = go_->GetOrAddComponent<LayoutElement>();
    le->preferredWidth = pw;
    le->preferredHeight = ph;
    le->flexibleWidth = fw;
    le->flexibleHeight = fh;
    return *this;
}
// Sets both axes on each call: FitContent(true, false) also releases a vertical fit made earlier.
W& W::FitContent(bool horizontal, bool vertical) {
    auto* f = go_->GetOrAddComponent<ContentSizeFitter>();
    f->horizontalFit = horizontal ? ContentSizeFitter::FitMode::PreferredSize : ContentSizeFitter::FitMode::Unconstrained;
    f->verticalFit = vertical ? ContentSizeFitter::FitMode::PreferredSize : ContentSizeFitter::FitMode::Unconstrained;
    return *this;
}
W& W::Padding(int left, int right, int top, int bottom) {
    // The argument order is left, right, top, bottom, unlike Stretch, which takes left, bottom,
    // right, top.
    if (auto* g = go_->GetComponent<LayoutGroup>()) g->padding = {left, right, top, bottom};
    return *this;
}
W& W::ChildAlign(TextAnchor a) {
    if (auto* g = go_->GetComponent<LayoutGroup>()) g->childAlignment = a;
    return *this;
}
W& W::ControlChildren(bool width, bool height, bool expandWidth, bool expandHeight) {
    if (auto* g = go_->GetComponent<HorizontalOrVerticalLayoutGroup>()) {
        g->childControlWidth = width;
        g->childControlHeight = height;
        g->childForceExpandWidth = expandWidth;
        g->childForceExpandHeight = expandHeight;
    }
    return *this;
}

// ---- children ----

W W::Node(std::string name) { return MakeChild(std::move(name)); }

W W::Panel(std::string name, engine::Color c) {
    W w = MakeChild(std::move(name));
    w.Add<engine::Image>()->color = c;
    return w;
}

W W::Image(std::string name, const std::string& sprite) {
    W w = MakeChild(std::move(name));
    auto* img = w.Add<engine::Image>();
    // An empty name skips the lookup and leaves a plain image, as Toggle wants for its background.
    if (!sprite.empty()) img->sprite = SpriteLibrary::Get(sprite);
    return w;
}

W W::Label(std::string name, std::string text, int fontSize) {
    W w = MakeChild(std::move(name));
    auto* t = w.Add<Text>();
    t->SetText(std::move(text));
    t->fontSize = fontSize;
    // Keeps the text from taking hits meant for the control under it, such as a button.
    // RaycastTarget(true) turns it back on.
    t->raycastTarget = false;
    // A starting size that callers often replace: at font size 28 it is 300 by 42.
    w.Size(300, fontSize * 1.5f);
    return w;
}

// The caption sits on a child because the canvas walk draws one graphic per object, and the
// button's own is its image. The handle returned is the button's, so text setters such as FontSize
// find no Text on it; Find("Text") reaches the caption.
W W::Button(std::string name, std::string label, int fontSize) {
    W w = MakeChild(std::move(name));
    w.Size(240, 80);
    w.Add<engine::Image>()->color = engine::Color::FromBytes(250, 200, 90);
    w.Add<engine::Button>();
    w.Label("Text", std::move(label), fontSize).Anchor(StretchAll).Align(TextAnchor::MiddleCenter);
    return w;
}

W W::Toggle(std::string name, std::string label, bool on, ToggleGroup* group) {
    W w = MakeChild(std::move(name));
    w.Size(240, 56);
    auto* bg = w.Image("Background", "").Anchor(Left).Size(48, 48).Pos(0, 0).Color(engine::Color::white()).go();
    auto* check = W(bg).Panel("Checkmark", engine::Color::FromBytes(60, 160, 90)).Anchor(Center).Size(32, 32).go();
    // The left margin of 60 clears the 48 wide box and leaves a gap of 12.
    w.Label("Label", std::move(label)).Anchor(StretchAll).Stretch(60, 0, 0, 0).Align(TextAnchor::MiddleLeft);
    auto* t = w.Add<engine::Toggle>();
    t->targetGraphic = bg->GetComponent<Graphic>();
    t->graphic = check->GetComponent<Graphic>();
    t->SetIsOnWithoutNotify(on);
    // Sets the tick's visibility to match the starting state directly, alongside the silent change
    // of value.
    check->GetComponent<Graphic>()->SetEnabled(on);
    // Joined last, so the group meets the toggle with its starting state already set.
    if (group) t->SetGroup(group);
    return w;
}

W W::Slider(std::string name, float value) {
    W w = MakeChild(std::move(name));
    w.Size(400, 40);
    // Margins of 12 below and above leave a bar 16 high in the 40 high slider. The fill area uses
    // the same margins and so covers it.
    w.Panel("Background", engine::Color::FromBytes(200, 200, 200)).Stretch(0, 12, 0, 12);
    W fillArea = w.Node("Fill Area").Stretch(0, 12, 0, 12);
    // Both x anchors are 0 and the width is 0, so the fill starts as nothing at the left edge, at
    // the full height of its area.
    W fill = fillArea.Panel("Fill", engine::Color::FromBytes(90, 170, 240)).Anchors({0, 0}, {0, 1}).Size(0, 0);
    W handleArea = w.Node("Handle Slide Area").Stretch(0, 0, 0, 0);
    W handle = handleArea.Panel("Handle", engine::Color::white()).Anchors({0, 0}, {0, 1}).Size(36, 0);
    auto* s = w.Add<engine::Slider>();
    s->fillRect = fill.rect();
    s->handleRect = handle.rect();
    s->targetGraphic = handle.Get<Graphic>();
    // Comes after the fill and handle are assigned, so the slider knows its parts when the value
    // arrives, and no listener is called.
    s->SetValueWithoutNotify(value);
    return w;
}

W W::ScrollView(std::string name, bool vertical) {
    W w = MakeChild(std::move(name));
    w.Size(400, 400);
    w.Add<engine::Image>()->color = engine::Color{1, 1, 1, 0.4f};
    W viewport = w.Node("Viewport").Stretch();
    viewport.Add<engine::RectMask2D>();
    // The canvas walk makes items only for objects with a graphic, so this gives the viewport one
    // of its own.
    viewport.Add<EmptyGraphic>();
    W content = viewport.Node("Content");
    // The content is pinned to the edge where scrolling starts, with its pivot there, so it grows
    // away from that edge. The 600 is only a starting length.
    if (vertical) content.Anchor(StretchTop).Height(600);
    else content.Anchor(StretchLeft).Width(600);
    if (!vertical) content.Pivot(0, 0.5f);
    auto* sr = w.Add<ScrollRect>();
    sr->content = content.rect();
    sr->viewport = viewport.rect();
    sr->horizontal = !vertical;
    sr->vertical = vertical;
    return w;
}

W W::InputField(std::string name, std::string placeholder, int fontSize) {
    W w = MakeChild(std::move(name));
    w.Size(400, 70);
    w.Add<engine::Image>()->color = engine::Color::white();
    // Placeholder and typed text use the same margins and so overlap exactly: 372 by 58 within the
    // 400 by 70 field.
    W ph = w.Label("Placeholder", std::move(placeholder), fontSize).Stretch(14, 6, 14, 6).Align(TextAnchor::MiddleLeft)
               .Color(engine::Color{0.5f, 0.5f, 0.5f, 0.8f});
    W text = w.Label("Text", "", fontSize).Stretch(14, 6, 14, 6).Align(TextAnchor::MiddleLeft);
    auto* f = w.Add<engine::InputField>();
    f->textComponent = text.Get<Text>();
    f->placeholder = ph.Get<Graphic>();
    return w;
}

W W::Row(std::string name, float spacing) {
    W w = MakeChild(std::move(name));
    auto* g = w.Add<HorizontalLayoutGroup>();
    g->spacing = spacing;
    // With expanding and size control both off, children keep the sizes they were given;
    // ControlChildren turns these on.
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    g->childControlWidth = g->childControlHeight = false;
    return w;
}

W W::Column(std::string name, float spacing) {
    W w = MakeChild(std::move(name));
    auto* g = w.Add<VerticalLayoutGroup>();
    g->spacing = spacing;
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    g->childControlWidth = g->childControlHeight = false;
    return w;
}

W W::Grid(std::string name, Vector2 cell, Vector2 spacing, int columns) {
    W w = MakeChild(std::move(name));
    auto* g = w.Add<GridLayoutGroup>();
    g->cellSize = cell;
    g->spacing = spacing;
    // Rows follow from the number of children: 7 children in 3 columns make 3 rows.
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = columns;
    return w;
}

// Sorting on its own also lifts the subtree out of the masks above it, so a SubCanvas inside a
// scroll view is not clipped by the viewport.
W W::SubCanvas(std::string name, int sortingOrder, std::string_view sortingLayer) {
    W w = MakeChild(std::move(name));
    w.SortingOverride(sortingOrder, sortingLayer);
    return w;
}

W W::Content() const {
    // Without a scroll view, or with one that has no content, the handle returned is for this same
    // object, so building on it still works.
    if (auto* sr = go_->GetComponent<ScrollRect>())
        if (sr->content) return W(sr->content->gameObject());
    return *this;
}

W W::Find(std::string_view path) const {
    Transform* t = go_->transform()->Find(path);
    // A path that matches nothing gives an empty handle; test it before chaining.
    return W(t ? t->gameObject() : nullptr);
}

// The block runs at once, on this very handle, so it may capture locals by reference. An empty
// function throws.
W& W::With(const std::function<void(W&)>& build) {
    build(*this);
    return *this;
}

}  // namespace engine::ui
