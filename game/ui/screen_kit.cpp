/*
 * Small helpers from which screens and row templates are put together. The text and button helpers
 * build on one another: TopText calls InkText, which calls AddText, and TopButton calls AddButton.
 * Each of these returns the node's handle, so a size or anchor set by an inner helper can be
 * replaced by a later call in the chain.
 */
#include "game/ui/screen_kit.h"

namespace Tolmek_HotFix {

engine::ui::W AddText(engine::ui::W& parent, std::string name, std::string text, int fontSize) {
    engine::ui::W w = parent.Node(std::move(name));
    auto* t = w.Add<TextExt>();
    t->fontSize = fontSize;
    // Otherwise the text on a button would catch the taps meant for the button.
    t->raycastTarget = false;
    // Only a starting box, one and a half times the font size high: size 32 gives 48.
    w.Size(300, static_cast<float>(fontSize) * 1.5f);
    t->text(std::move(text));
    return w;
}

void AddGuideFinger(engine::ui::W& parent) {
    // The fingertip sits on the parent's centre: the hand hangs below and to the right of it.
    parent.Image("Img_Finger", "guide_finger").Anchor(engine::ui::Center).Pos(14, -40).Size(80, 80).RaycastTarget(false);
}

engine::ui::W AddButton(engine::ui::W& parent, std::string name, std::string label, int fontSize) {
    engine::ui::W w = parent.Node(std::move(name)).Size(240, 80);
    // The image also gives taps something to hit, since the label lets them through.
    w.Add<engine::Image>()->color = engine::Color::FromBytes(250, 200, 90);
    w.Add<ButtonExt>();
    AddText(w, "Txt", std::move(label), fontSize).Stretch().Align(engine::TextAnchor::MiddleCenter);
    return w;
}

engine::ui::W InkText(engine::ui::W& parent, std::string name, std::string text, int fontSize, engine::Color ink,
                      engine::TextAnchor align) {
    engine::ui::W t = AddText(parent, std::move(name), std::move(text), fontSize);
    t.Align(align).Color(ink);
    return t;
}

engine::ui::W TopText(engine::ui::W& parent, std::string name, std::string text, int fontSize, engine::Color ink, float x,
                      float y, float w, float h) {
    return InkText(parent, std::move(name), std::move(text), fontSize, ink).Anchor(engine::ui::Top).Pos(x, y).Size(w, h);
}

engine::ui::W TopButton(engine::ui::W& parent, std::string name, std::string label, float x, float y, float w, float h,
                        int fontSize) {
    return AddButton(parent, std::move(name), std::move(label), fontSize).Anchor(engine::ui::Top).Pos(x, y).Size(w, h);
}

engine::GameObject* BuildInactive(const std::string& name, engine::Transform* parent,
                                  const std::function<void(engine::ui::W&)>& build) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    // NameToLayer gives -1 for an unknown name; the maximum turns that into layer 0.
    go->layer = std::max(0, engine::LayerMask::NameToLayer("UI"));
    // Must come before any component is added: on an active object a creation hook could run
    // before the builder has filled the fields.
    go->SetActive(false);
    engine::ui::W root = engine::ui::Wrap(go);
    if (build) build(root);
    go->SetActive(true);
    return go;
}

}  // namespace Tolmek_HotFix
