/*
 * Fixes a drag's direction when it begins and offers all three drag events to PassEvent, which
 * compares that direction with the object's own.
 */
#include "shell/ui/ui_drag_event_pass.h"

#include <cmath>

#include "engine/ui/scroll_rect.h"

namespace Tolmek_Main {

void UIDragEventPass::Awake() {
    engine::ScrollRect* scroll = GetComponentInParent<engine::ScrollRect>();
    Parent = scroll ? scroll->gameObject() : nullptr;
}

void UIDragEventPass::OnBeginDrag(engine::PointerEventData& e) {
    // A tie counts as vertical. A first delta of (3, -5) is vertical, so an object whose own
    // direction is horizontal forwards the whole drag, even if it later turns sideways.
    if (Parent)
        m_BeginDragDirection = std::fabs(e.delta.x) > std::fabs(e.delta.y) ? Direction::Horizontal : Direction::Vertical;
    PassEvent<engine::IBeginDragHandler>(
        e, [](engine::IBeginDragHandler& h, engine::PointerEventData& d) { h.OnBeginDrag(d); }, true);
}

void UIDragEventPass::OnDrag(engine::PointerEventData& e) {
    PassEvent<engine::IDragHandler>(e, [](engine::IDragHandler& h, engine::PointerEventData& d) { h.OnDrag(d); });
}

void UIDragEventPass::OnEndDrag(engine::PointerEventData& e) {
    PassEvent<engine::IEndDragHandler>(e,
                                       [](engine::IEndDragHandler& h, engine::PointerEventData& d) { h.OnEndDrag(d); });
}

}  // namespace Tolmek_Main
