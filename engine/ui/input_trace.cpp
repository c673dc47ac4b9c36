/*
 * Walks a UI subtree depth first, parents before children, feeding an InputTrace and filling the
 * two lists that a later field check reads.
 */
#include "engine/ui/input_trace.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_kind.h"

namespace engine {

void TraceUiShape(const GameObject* g, InputTrace& trace, uint32_t keepKinds, std::vector<const Transform*>& objects,
                  std::vector<const Component*>& kept) {
    // Both lists are only appended to, so the caller empties them first.
    objects.push_back(g->transform());
    for (auto& cp : g->Components()) {
        const Component* c = cp.get();
        bool on = c->IsAlive() && c->enabled();
        trace.AddOn(c, on);
        uint32_t kind = UiKindOf(c);
        if (kind & kUiRectTransform) {
            auto* r = static_cast<const RectTransform*>(c);
            Vector2 v[4] = {r->anchorMin(), r->anchorMax(), r->pivot(), r->sizeDelta()};
            trace.Add(v);
        }
        if (on && (kind & keepKinds)) kept.push_back(c);
    }
    const auto& children = g->transform()->Children();
    trace.Add(children.size());
    for (auto& ch : children) {
        bool on = ch->IsAlive() && ch->activeInHierarchy();
        trace.AddOn(ch.get(), on);
        // An off child leaves one word and nothing of its subtree, so changes below it go unseen
        // until it is on.
        if (on) TraceUiShape(ch.get(), trace, keepKinds, objects, kept);
    }
}

}  // namespace engine
