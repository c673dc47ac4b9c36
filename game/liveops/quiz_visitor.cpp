/*
 * Registers a character template at program start and builds the quiz visitor from it: a
 * NormalController with a child button made of a board, a "?" label and a collider. ShowEventQABtn
 * shows or hides that button. A tap goes from SceneButton to EventQAButton, which runs the
 * visitor's onQuestion handler if the button is showing.
 */
#include "game/liveops/quiz_visitor.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/physics/colliders.h"
#include "engine/render/sprite.h"
#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "game/restaurant/restaurant_map.h"
#include "game/restaurant/scene_button.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix {

void NormalController::ShowEventQABtn(bool show) {
    // A button that was never set is simply skipped.
    if (engine::GameObject* b = questionButton.get()) b->SetActive(show);
}

void EventQAButton::OnClicked() {
    NormalController* v = visitor.get();
    if (!v || !v->questionButton || !v->questionButton->activeSelf()) return;
    // The handler is copied before the call, so it may replace or clear onQuestion while it runs.
    if (auto tap = v->onQuestion) tap();
}

namespace {

// A negative lookup result is raised to layer 0, so the value is never a negative layer index.
int Layer(const char* name) { return std::max(0, engine::LayerMask::NameToLayer(name)); }

// A round yellow board with a "?" over the visitor's head, touchable in the scene.
void AddVisitor(engine::GameObject* g) {
    auto* visitor = g->AddComponent<NormalController>();
    visitor->defaultSpeed = NormalController::kSpeed;
    engine::GameObject* button = engine::GameObject::Create("Btn_EventQA", g->transform());
    button->layer = Layer("Scene");
    button->transform()->localPosition = {0, NormalController::kButtonHeight, 0};
    auto* board = button->AddComponent<engine::SpriteRenderer>();
    board->sprite = engine::Sprite::Placeholder("", 80, 80);
    board->color = engine::Color::FromBytes(250, 200, 60);
    board->sortingOrder = 30;
    engine::ui::W canvas = engine::ui::RootCanvas("Label", 31, button->transform());
    canvas.go()->layer = Layer("SceneUI");
    canvas.Get<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    // At 0.01 the 80 by 80 canvas covers 0.8 by 0.8 units, the same size as the collider below.
    canvas.transform()->localScale = {0.01f, 0.01f, 1};
    canvas.Size(80, 80);
    auto* label = canvas.Node("Text").Anchor(engine::ui::StretchAll).Add<TextExt>();
    label->fontSize = 60;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::FromBytes(120, 60, 20);
    label->raycastTarget = false;
    label->text("?");
    button->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 0.8f};
    auto* qa = button->AddComponent<EventQAButton>();
    qa->visitor = visitor;
    button->AddComponent<SceneButton>()->AddClickListner([qa] { qa->OnClicked(); });
    // Starts hidden, and taps do nothing until ShowEventQABtn(true).
    button->SetActive(false);
    visitor->questionButton = button;
}

// The constant exists for its initializer, which registers the template during static
// initialization.
[[maybe_unused]] const bool kTemplateAdded = RestaurantMap::AddCharacterTemplate(NormalController::kTemplate, &AddVisitor);

}  // namespace

}  // namespace Tolmek_HotFix
