/*
 * Classifies components into bit masks for the UI walks and builds local matrices. A lookup goes
 * first to the tag stored on the component, then to a table with one entry per class, and only
 * then through the dynamic casts, whose result fills both caches. A component can carry several
 * bits, so callers test them with a mask.
 */
#include "engine/ui/ui_kind.h"

#include <mutex>
#include <typeinfo>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/mesh.h"
#include "engine/ui/text.h"

namespace engine {

uint32_t LookUpKind(const Component* c);

uint32_t UiKindOf(const Component* c) {
    // The kind is kept on the component; bit 31 says it was looked up.
    constexpr uint32_t kLooked = 1u << 31;
    uint32_t& tag = c->walkTag();
    // The looked-up bit tells a cached kind of 0, a component of no interest to the UI, from one
    // not yet examined.
    if (tag & kLooked) return tag & ~kLooked;
    tag = kLooked | LookUpKind(c);
    return tag & ~kLooked;
}

uint32_t LookUpKind(const Component* c) {
    struct Entry {
        const std::type_info* type;
        uint32_t kind;
    };
    static std::vector<Entry> known;
    const std::type_info* t = &typeid(*c);
    // Compares type_info addresses. If one class had two, it would merely get a second entry with
    // the same bits.
    for (const Entry& e : known)
        if (e.type == t) return e.kind;
    uint32_t k = 0;
    if (dynamic_cast<const Canvas*>(c)) k |= kUiCanvas;
    if (dynamic_cast<const CanvasGroup*>(c)) k |= kUiCanvasGroup;
    if (dynamic_cast<const Graphic*>(c)) k |= kUiGraphic;
    if (dynamic_cast<const Mask*>(c)) k |= kUiMask;
    if (dynamic_cast<const RectMask2D*>(c)) k |= kUiRectMask;
    if (dynamic_cast<const LayoutElement*>(c)) k |= kUiLayoutElement;
    if (dynamic_cast<const LayoutGroup*>(c)) k |= kUiLayoutGroup;
    if (dynamic_cast<const Text*>(c)) k |= kUiText;
    if (dynamic_cast<const Image*>(c)) k |= kUiImage;
    if (dynamic_cast<const ContentSizeFitter*>(c)) k |= kUiFitter;
    if (dynamic_cast<const RectTransform*>(c)) k |= kUiRectTransform;
    if (dynamic_cast<const HorizontalOrVerticalLayoutGroup*>(c)) k |= kUiLineGroup;
    if (dynamic_cast<const GridLayoutGroup*>(c)) k |= kUiGridGroup;
    // Compares exact types, unlike the casts, so a class derived from Text gets kUiText without
    // this bit.
    if (*t == typeid(Text)) k |= kUiPlainText;
    if (dynamic_cast<const BaseMeshEffect*>(c)) k |= kUiMeshEffect;
    known.push_back({t, k});
    return k;
}

Matrix4x4 LocalMatrix(const Transform* t) {
    const Vector3& e = t->localEulerAngles;
    if (e.x != 0 || e.y != 0 || e.z != 0) return Matrix4x4::TRS(t->localPosition, e, t->localScale);
    // Only the scale diagonal and the translation column are written; the rest relies on a new
    // matrix being the identity.
    Matrix4x4 m;
    m.at(0, 0) = t->localScale.x;
    m.at(1, 1) = t->localScale.y;
    m.at(2, 2) = t->localScale.z;
    m.at(0, 3) = t->localPosition.x;
    m.at(1, 3) = t->localPosition.y;
    m.at(2, 3) = t->localPosition.z;
    return m;
}

}  // namespace engine
