/*
 * Lights the stars of a badge up to a level and can animate the newest one. Both SetData forms
 * light everything first and then look for the one star that matches the level. Pop lifts that
 * star with a temporary canvas, which doubles as the mark that its animation is under way.
 * Lighting goes by star names but popping by slot index, so a template has to keep the two in
 * agreement.
 */
#include "game/ui/rows/star_level.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace Tolmek_HotFix {

namespace {

// The level a star lights from; a name that is not a whole number (a broken template) never lights.
int StarNumber(const engine::Transform* star) {
    const std::string& name = star->gameObject()->name;
    int v = 0;
    // from_chars stops at the first character that does not fit, so "3a" would read as 3;
    // comparing the end pointer with the end of the name rejects it.
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), v);
    if (ec != std::errc() || end != name.data() + name.size()) {
        engine::Debug::LogError("星级节点名不是数字: " + name);
        return INT32_MAX;
    }
    return v;
}

// Gives null for a missing slot or star, which callers skip, so a slot may hold fewer than two
// stars.
engine::Transform* StarOf(engine::Transform* slot, int which) {
    return slot && slot->childCount() > which ? slot->GetChild(which) : nullptr;
}

}  // namespace

// Goes by names alone and so works for any number of slots. At level 7 a five-slot badge lights
// the lower stars 1 to 5 and the upper stars 6 and 7.
void StarLevel::Light(int level) {
    engine::Transform* stars = Trans_Stars ? Trans_Stars->transform() : nullptr;
    if (!stars) return;
    for (int i = 0; i < stars->childCount(); ++i) {
        engine::Transform* slot = stars->GetChild(i);
        for (int k = 0; k < 2; ++k)
            if (engine::Transform* star = StarOf(slot, k)) star->gameObject()->SetActive(level >= StarNumber(star));
    }
}

void StarLevel::SetData(int level, bool isAnim) {
    Light(level);
    engine::Transform* stars = Trans_Stars ? Trans_Stars->transform() : nullptr;
    if (!isAnim || !stars) return;
    for (int i = 0; i < stars->childCount(); ++i) {
        engine::Transform* slot = stars->GetChild(i);
        // Level 3 pops the lower star at index 2, level 7 the upper star at index 1, since 1 + 6 =
        // 7. Level 0 matches no slot.
        if (level <= 5 && level == i + 1) Pop(StarOf(slot, 0));
        if (level > 5 && level == i + 6) Pop(StarOf(slot, 1));
    }
}

void StarLevel::SetData3(int level, bool isAnim) {
    Light(level);
    engine::Transform* stars = Trans_Stars ? Trans_Stars->transform() : nullptr;
    if (!isAnim || !stars) return;
    for (int i = 0; i < stars->childCount(); ++i)
        if (level < 4 && level == i + 1) Pop(StarOf(stars->GetChild(i), 0));
}

void StarLevel::Pop(engine::Transform* star) {
    if (!star) return;
    engine::GameObject* go = star->gameObject();
    if (go->GetComponent<engine::Canvas>()) return;  // its pop still runs
    engine::Sequence seq = engine::Tweens::Sequence();
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 10;
    canvas->SetSortingLayerName("UI");
    // Graphics under a nested canvas need a raycaster of their own to go on receiving taps.
    go->AddComponent<engine::GraphicRaycaster>();
    // A wait of half a second and three steps of the same length, 2 s in all.
    seq.AppendInterval(0.5f)
        .Append(engine::Tweens::Scale(star, engine::Vector3{3, 3, 0}, 0.5f))
        .Append(engine::Tweens::Scale(star, engine::Vector3{0.9f, 0.9f, 0}, 0.5f))
        .Append(engine::Tweens::Scale(star, engine::Vector3{1, 1, 0}, 0.5f));
    // The star may be destroyed before the sequence ends, so the callback checks a Ref.
    engine::Ref<engine::GameObject> ref = go;
    seq.OnComplete([ref] {
        engine::GameObject* g = ref.get();
        if (!g) return;
        // The raycaster works on the canvas and therefore goes first. Destroying both immediately
        // lets the next Pop on this star pass the canvas check at once.
        if (auto* r = g->GetComponent<engine::GraphicRaycaster>()) engine::Object::DestroyImmediate(r);
        if (auto* c = g->GetComponent<engine::Canvas>()) engine::Object::DestroyImmediate(c);
    });
    seq.SetTarget(go);
}

}  // namespace Tolmek_HotFix
