#pragma once
// What a component is to the UI walks, found once per class: the walks run over every component of
// every UI object each frame, and a chain of dynamic casts there costs more than the layout itself.
#include <cstdint>
#include <cstring>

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
// `parent` times the local matrix of a transform without rotation (scale `s`, then move by `t`):
// the same bits as `parent * LocalMatrix(t)` for finite entries, with a fifth of the work. It is the
// full product less the terms multiplied by the local matrix's exact zeros, which cannot change a
// finite sum that starts from +0; each lane is the plain code's operation, in its order.
inline Matrix4x4 TimesScaleTranslate(const Matrix4x4& parent, const Vector3& s, const Vector3& t) {
    typedef float Lanes __attribute__((vector_size(16)));
    Lanes c[4];
    std::memcpy(c, parent.m, sizeof c);
    const Lanes zero = {0, 0, 0, 0};
    Lanes out[4] = {zero + c[0] * s.x, zero + c[1] * s.y, zero + c[2] * s.z,
                    zero + c[0] * t.x + c[1] * t.y + c[2] * t.z + c[3]};
    Matrix4x4 r;
    std::memcpy(r.m, out, sizeof r.m);
    return r;
}

// The first live, enabled component of a kind on `g` (null when none). `T` must be that kind's class.
template <typename T>
T* FirstOfKind(const GameObject* g, uint32_t kind, bool needEnabled = true) {
    for (auto& c : g->Components())
        if (c->IsAlive() && (UiKindOf(c.get()) & kind) && (!needEnabled || c->enabled())) return static_cast<T*>(c.get());
    return nullptr;
}

}  // namespace engine
