#pragma once
// What a component is to the UI walks, found once per class: the walks run over every component of
// every UI object each frame, and a chain of dynamic casts there costs more than the layout itself.
#include <cstdint>

#include "engine/core/object.h"

namespace engine {

enum UiKind : uint32_t {
    kUiCanvas = 1u << 0,
    kUiCanvasGroup = 1u << 1,
    kUiGraphic = 1u << 2,
    kUiMask = 1u << 3,
    kUiRectMask = 1u << 4,
    kUiLayoutElement = 1u << 5,
    kUiLayoutGroup = 1u << 6,
    kUiText = 1u << 7,
    kUiImage = 1u << 8,
    kUiFitter = 1u << 9,
    kUiRectTransform = 1u << 10,
    kUiLineGroup = 1u << 11,   // horizontal or vertical layout group
    kUiGridGroup = 1u << 12,
    kUiPlainText = 1u << 13,   // exactly Text: its preferred sizes follow from its own fields
    kUiMeshEffect = 1u << 14,
};

uint32_t UiKindOf(const Component* c);

// Local-to-parent matrix, without trigonometry when there is no rotation.
Matrix4x4 LocalMatrix(const Transform* t);

// The first live, enabled component of a kind on `g` (null when none). `T` must be that kind's class.
template <typename T>
T* FirstOfKind(const GameObject* g, uint32_t kind, bool needEnabled = true) {
    for (auto& c : g->Components())
        if (c->IsAlive() && (UiKindOf(c.get()) & kind) && (!needEnabled || c->enabled())) return static_cast<T*>(c.get());
    return nullptr;
}

}  // namespace engine
