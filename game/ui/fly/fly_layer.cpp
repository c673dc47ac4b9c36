/*
 * Builds the layer that flying icons live on and moves the spark of each skeletal trail.
 * EnsureFlyLayer creates one inactive prototype per trail kind for FlyAnything to clone, plus a
 * swarm component with its own icon template for each swarm type. Once a trail is cloned and
 * playing, its TrailSpark reads the animation's progress and the two anchors every LateUpdate, so
 * the spark needs no tween of its own.
 */
#include "game/ui/fly/fly_layer.h"

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/ui/builder.h"
#include "engine/ui/graphic.h"
#include "game/extensions/scene_object_extension.h"
#include "game/ui/fly/fly_anything.h"
#include "game/ui/fly/fly_type.h"
#include "game/ui/fly/flying_icons.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using engine::Color;

namespace {

constexpr const char* kLayer = "FlyLayer";

// `key` is pasted into the JSON unescaped, so it must not contain quotes or backslashes; the names
// from ToString do not.
std::shared_ptr<const engine::SkeletonData> TrailData(const std::string& key) {
    std::string json = R"({"name": ")" + key + R"(", "width": 48, "height": 48, "bones": [{"name": "root"}],
        "animations": [{"name": "idle", "duration": 0.8}]})";
    return engine::SkeletonData::Parse(json);
}

// A trail prototype: the figure, its two anchors and the spark that travels between them.
engine::GameObject* Trail(ui::W& layer, eFlyType type, Color colour) {
    std::string key = ToString(type);
    // The node's name must equal the kind's key, because FlyAnything::Play picks a template by
    // comparing the two. The anchor names below are likewise looked up as text, there and in
    // TrailSpark.
    ui::W t = layer.Node(key).Size(10, 10);
    auto* figure = t.Add<engine::SkeletonGraphic>();
    figure->skeletonDataAsset = TrailData(key);
    t.Node("qishi").Size(4, 4);
    t.Node("moduan").Size(4, 4);
    ui::W spark = t.Panel("Spark", colour).Size(56, 56);
    spark.RaycastTarget(false);
    spark.Add<TrailSpark>();
    t.Active(false);
    return t.go();
}

template <typename T>
void Swarm(ui::W& layer, const char* name, Color colour) {
    ui::W s = layer.Node(name).Size(10, 10);
    T* swarm = s.Add<T>();
    // Icon is the part that travels and Picture, its first child, the part that scatters around
    // it: IconSwarm::SpawnOne takes child 0 as the picture.
    ui::W icon = s.Node("Icon").Size(10, 10);
    icon.Panel("Picture", colour).Size(40, 40).RaycastTarget(false);
    icon.Active(false);
    swarm->iconTemplate = icon.go();
}

}  // namespace

void TrailSpark::LateUpdate() {
    engine::Transform* trail = transform()->parent();
    if (!trail) return;
    auto* figure = trail->gameObject()->GetComponent<engine::SkeletonAnimation>();
    engine::Transform* from = trail->Find("qishi");
    engine::Transform* to = trail->Find("moduan");
    if (!figure || !from || !to) return;
    auto entry = figure->state.GetCurrent(0);
    float end = entry ? entry->AnimationEnd() : 0;
    // Progress runs from 0 to 1. With a duration of 0.8 and a track time of 0.2, t is 0.25: the
    // spark is a quarter of the way along and its scale is 0.9. Without a track, or with one of
    // zero length, t is 1 and the spark rests on the end anchor at scale 0.6.
    float t = end > 0 ? std::min(1.0f, entry->trackTime / end) : 1.0f;
    engine::Vector3 a = from->position(), b = to->position();
    transform()->SetPosition({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t});
    float grow = 1.0f - 0.4f * t;
    transform()->localScale = {grow, grow, 1};
}

engine::GameObject* EnsureFlyLayer(engine::Transform* parent) {
    // A live layer is returned as it is, wherever it sits; `parent` matters only for the first
    // build.
    if (FlyAnything* live = FlyAnything::instance()) return live->gameObject();
    ui::W layer = parent ? ui::Wrap(parent->gameObject()).Node(kLayer) : ui::RootCanvas(kLayer, 40);
    layer.Stretch().RaycastTarget(false);
    layer.Active(false);  // the components wake with their fields set
    auto* fly = layer.Add<FlyAnything>();
    // FlyActivityCoin, FlyStamp and FlyStrength have no trail in this list, so FlyAnything::Fly
    // ignores those keys; stamps, activity coins and strength have swarms below.
    fly->templates = {
        Trail(layer, eFlyType::FlyCash, Color::FromBytes(255, 204, 51)),
        Trail(layer, eFlyType::FlyDiamond, Color::FromBytes(90, 200, 255)),
        Trail(layer, eFlyType::FlyGamePassExp, Color::FromBytes(120, 230, 120)),
        Trail(layer, eFlyType::FlyPurpleHeart, Color::FromBytes(200, 110, 230)),
        Trail(layer, eFlyType::FlyGamePassDecExp, Color::FromBytes(120, 230, 200)),
        Trail(layer, eFlyType::FlyGardenCoin, Color::FromBytes(240, 160, 60)),
    };
    Swarm<FlyingStamp>(layer, "FlyingStamp", Color::FromBytes(230, 80, 80));
    Swarm<FlyingActivityCoin>(layer, "FlyingActivityCoin", Color::FromBytes(250, 170, 60));
    Swarm<FlyingMoney>(layer, "FlyingMoney", Color::FromBytes(255, 204, 51));
    Swarm<FlyingDiamond>(layer, "FlyingDiamond", Color::FromBytes(90, 200, 255));
    Swarm<FlyingStrength>(layer, "FlyingStrength", Color::FromBytes(120, 220, 90));
    Swarm<FlyGamePassExp>(layer, "FlyGamePassExp", Color::FromBytes(120, 230, 120));
    Swarm<SceneFlyingMoney>(layer, "SceneFlyingMoney", Color::FromBytes(255, 204, 51));
    layer.Active(true);
    return layer.go();
}

}  // namespace Tolmek_HotFix
