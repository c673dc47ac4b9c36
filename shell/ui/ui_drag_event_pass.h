#pragma once
// Forwards drags whose direction differs from this object's own direction to the enclosing scroll
// view, so a horizontal strip inside a vertical list still scrolls the list.
#include "engine/ui/events.h"

namespace Tolmek_Main {

class UIDragEventPass : public engine::Cloneable<UIDragEventPass>,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };
    Direction m_direction = Direction::Horizontal;

    void Awake() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    template <typename T, typename Fn>
    void PassEvent(engine::PointerEventData& data, Fn function, bool isBegin = false);

    engine::GameObject* parent() const { return Parent.get(); }
    Direction beginDragDirection() const { return m_BeginDragDirection; }

private:
    engine::Ref<engine::GameObject> Parent;
    Direction m_BeginDragDirection = Direction::Horizontal;
};

template <typename T, typename Fn>
void UIDragEventPass::PassEvent(engine::PointerEventData& data, Fn function, bool /*isBegin*/) {
    if (!Parent || m_direction == m_BeginDragDirection) return;
    Parent = engine::ExecuteEvents::GetEventHandler<T>(Parent.get());
    if (!Parent) return;
    // This component may sit on the scroll view's own object: it must not hand the drag to itself.
    engine::ExecuteEvents::Execute<T>(Parent.get(), [this, &data, &function](T& handler) {
        if (dynamic_cast<UIDragEventPass*>(&handler) == this) return;
        function(handler, data);
    });
}

}  // namespace Tolmek_Main
