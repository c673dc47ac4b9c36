// The hall's blessing button: a board above the hall decoration's place that opens the blessing
// screen, with two glows while a free prayer is earned. Made once the restaurant is up.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/render/sprite.h"
#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/liveops/ui/bless_ui.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/scene_button.h"

namespace Tolmek_HotFix {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;

// Build also searches for this name, to tell whether the button already stands.
constexpr const char* kName = "SceneBlessButton";
constexpr const char* kPlace = "hall_dec3";

// A negative answer for an unknown layer name becomes layer 0.
int Layer(const char* name) { return std::max(0, engine::LayerMask::NameToLayer(name)); }

GameObject* Board(const std::string& name, Transform* parent, float w, float h, Color c, int order) {
    GameObject* g = GameObject::Create(name, parent);
    g->layer = Layer("Scene");
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprite::Placeholder("", w * 100, h * 100);
    r->color = c;
    r->sortingOrder = order;
    return g;
}

// The canvas is made a hundred times larger and scaled by 0.01, so a 2.0 by 0.9 label is laid out
// as 200 by 90 and font size 30 stands 0.3 units high.
void Label(Transform* parent, const char* text, float w, float h, int order) {
    engine::ui::W canvas = engine::ui::RootCanvas("Label", order, parent);
    canvas.go()->layer = Layer("Scene");  // with its board, in every view of the scene
    canvas.Get<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    canvas.transform()->localScale = {0.01f, 0.01f, 1};
    canvas.Size(w * 100, h * 100);
    auto* label = canvas.Node("Text").Anchor(engine::ui::StretchAll).Add<TextExt>();
    label->fontSize = 30;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = Color::white();
    // The text takes no press, which is left to the collider on the button's root.
    label->raycastTarget = false;
    label->text(text);
}

void Build() {
    MapPoints* points = MapManager::instance()->mapPoints.get();
    engine::Ref<GameObject>* group = points ? points->Group("DecorationGroup") : nullptr;
    engine::Ref<GameObject>* holder = points ? points->Group("DecorationRoot") : nullptr;
    Transform* place = group && *group ? (*group)->transform()->Find(kPlace) : nullptr;
    if (!place || !holder || !*holder) {
        engine::Debug::LogError(std::string("祈福按钮点位丢失 ") + kPlace);
        return;
    }
    // The load event can come again; a holder that already has the button keeps it, and no second
    // one is stacked on top.
    if ((*holder)->transform()->Find(kName)) return;
    GameObject* root = GameObject::Create(kName, (*holder)->transform());
    // Kept inactive until the last line, so that the glows are assigned before the button goes
    // live.
    root->SetActive(false);
    root->layer = Layer("Scene");
    root->transform()->SetPosition(place->position() + engine::Vector3{0, 1.0f, 0});
    // Both glows are larger than the 2.0 by 0.9 board and sort below it (4 and 5 against 6), so
    // only their rims show around it; the label is on top at 7.
    GameObject* glow1 = Board("effect1", root->transform(), 2.3f, 1.2f, Color{1, 0.85f, 0.3f, 0.8f}, 5);
    GameObject* glow2 = Board("effect2", root->transform(), 2.6f, 1.45f, Color{1, 0.95f, 0.6f, 0.5f}, 4);
    GameObject* board = Board("Board", root->transform(), 2.0f, 0.9f, Color::FromBytes(150, 110, 210), 6);
    Label(board->transform(), "祈福", 2.0f, 0.9f, 7);
    root->AddComponent<engine::BoxCollider2D>()->size = {2.0f, 0.9f};
    auto* button = root->AddComponent<SceneBlessButton>();
    button->effect1 = glow1;
    button->effect2 = glow2;
    // Dark at first; SceneBlessButton::Render lights both together.
    glow1->SetActive(false);
    glow2->SetActive(false);
    root->AddComponent<SceneButton>()->AddClickListner([button] { button->OnClick(); });
    root->SetActive(true);
}

// Never destroyed: the bus's lists outlive it at exit otherwise.
EventSubscriptions& Listener() {
    static auto* subscriptions = new EventSubscriptions();
    return *subscriptions;
}

}  // namespace

void SceneBlessButton::WatchTheHall() {
    // Cleared first, so that calling this twice still leaves one subscription and one Build per
    // load.
    Listener().Clear();
    Listener().Listen<EventGameLoaded>([](EventGameLoaded&) { Build(); });
}

}  // namespace Tolmek_HotFix
