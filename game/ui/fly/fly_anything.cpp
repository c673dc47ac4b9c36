/*
 * Plays pooled skeletal trails between two world points. Fly forwards to the live component, and
 * Play takes an idle trail of that key or clones a template, places its two anchors and starts
 * "idle" once. When the animation completes, the trail is switched off and put back into Caches
 * for the next flight.
 */
#include "game/ui/fly/fly_anything.h"

#include "engine/anim/skeleton_animation.h"
#include "game/extensions/scene_object_extension.h"

namespace Tolmek_HotFix {

using engine::GameObject;

void FlyAnything::Fly(const std::string& key, engine::Vector3 from, engine::Vector3 to) {
    if (FlyAnything* fly = instance()) fly->Play(key, from, to);
}

void FlyAnything::Play(const std::string& key, engine::Vector3 from, engine::Vector3 to) {
    GameObject* trail = nullptr;
    if (auto it = Caches.find(key); it != Caches.end()) {
        auto& queue = it->second;
        // Entries whose object has been destroyed come out as null and are dropped on the way to a
        // usable one.
        while (!queue.empty() && !trail) {
            trail = queue.front().get();
            queue.pop_front();
        }
    }
    if (!trail) {
        for (const auto& t : templates)
            if (t && t->name == key) {
                trail = GameObject::Instantiate(t.get(), transform());
                break;
            }
        if (!trail) return;
        // The name doubles as the pool key: park files the trail under g->name, so a clone with
        // another name would never be found again.
        trail->name = key;
    }
    trail->SetActive(true);
    GameObject* start = SceneObjectExtension::mFindObject(trail, "qishi");
    GameObject* end = SceneObjectExtension::mFindObject(trail, "moduan");
    if (!start || !end) {
        trail->SetActive(false);  // a broken template: the flight cannot be placed
        return;
    }
    start->transform()->SetPosition(from);
    end->transform()->SetPosition(to);
    auto* figure = trail->GetComponentInChildren<engine::SkeletonAnimation>(true);
    engine::Ref<GameObject> ref(trail);
    engine::Ref<FlyAnything> self(this);
    // May run long after Play has returned, so it holds Refs and gives up if the trail or the
    // component is gone. Tracks are cleared before pooling, so a reused trail carries no old
    // animation.
    auto park = [ref, self] {
        GameObject* g = ref.get();
        FlyAnything* fly = self.get();
        if (!g || !fly) return;
        g->SetActive(false);
        if (auto* f = g->GetComponentInChildren<engine::SkeletonAnimation>(true)) f->state.ClearTracks();
        fly->Caches[g->name].push_back(g);
    };
    // A figure that cannot play would never raise Complete, so its trail goes back to the pool
    // right away.
    if (!figure || !figure->valid()) return park();
    auto entry = figure->state.SetAnimation(0, "idle", false);
    if (!entry) return park();
    entry->Complete += [park](engine::TrackEntry&) { park(); };
}

}  // namespace Tolmek_HotFix
