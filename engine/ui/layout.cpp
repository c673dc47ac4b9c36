/*
 * Sizes and places UI rectangles under layout groups and content size fitters. Enabled controllers
 * register in a shared list; RebuildAll finds the topmost object of each chain of groups and lays
 * out its subtree, widths first and then heights. Each axis takes two walks: one gathers minimum,
 * preferred and flexible totals from the leaves up, the other sets sizes and positions from the
 * root down using those totals. Traces kept per root let RebuildAll skip a root whose inputs are
 * unchanged and whose last layout moved nothing.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/resets.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_trace.h"
#include "engine/ui/ui_kind.h"

namespace engine {

namespace {

// The enabled controllers. A Ref to a destroyed one tests false, so readers check each entry
// before using it.
std::vector<Ref<LayoutController>>& Controllers() {
    static std::vector<Ref<LayoutController>> v;
    return v;
}

GameObject* ParentObject(const GameObject* g) {
    Transform* p = g->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

LayoutGroup* EnabledGroup(const GameObject* g) { return FirstOfKind<LayoutGroup>(g, kUiLayoutGroup); }

// Sizes bottom-up.
void CalcTree(GameObject* g, int axis) {
    // Children go first because a group's totals are built from its children's sizes, and a child
    // that is itself a group answers with the totals it has just calculated.
    for (auto& ch : g->transform()->Children())
        if (ch->IsAlive() && ch->activeInHierarchy()) CalcTree(ch.get(), axis);
    if (LayoutGroup* lg = EnabledGroup(g)) lg->CalculateLayoutInput(axis);
}

// Placement top-down: a fitter sizes its own object, then a group places the children.
void SetTree(GameObject* g, int axis) {
    auto* rt = FirstOfKind<RectTransform>(g, kUiRectTransform, false);
    if (rt) {
        for (auto& comp : g->Components()) {
            // Each enabled fitter on the object is applied in component order, so where two set
            // the same axis the later one stands.
            if (!comp->IsAlive() || !comp->enabled() || !(UiKindOf(comp.get()) & kUiFitter)) continue;
            auto* f = static_cast<ContentSizeFitter*>(comp.get());
            auto mode = axis == 0 ? f->horizontalFit : f->verticalFit;
            if (mode == ContentSizeFitter::FitMode::Unconstrained) continue;
            // The size read here comes from the totals of the CalcTree walk over the same axis, so
            // that walk has to come first.
            float size = mode == ContentSizeFitter::FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                                     : LayoutUtility::GetPreferredSize(rt, axis);
            rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                          size);
        }
        // Runs after the fitters because a group shares out its own current size; placed earlier,
        // the children would be fitted to the size from before the fit.
        if (LayoutGroup* lg = EnabledGroup(g)) lg->SetLayout(axis);
    }
    // Children are walked even when this object has no rectangle, and after the group has sized
    // them, so nested groups start from their new size.
    for (auto& ch : g->transform()->Children())
        if (ch->IsAlive() && ch->activeInHierarchy()) SetTree(ch.get(), axis);
}

// What the layout of one root reads, in two parts as for the draw batches: the shape (objects, order,
// what is on, the rectangles; any change to it moves ShapeVersion) and the public fields (positions,
// layout settings, texts, preferred sizes), read again each frame from the flat list of the last walk.
struct RootTrace {
    // Reads as empty once the root is destroyed, which is how RebuildAll knows to drop the trace.
    Ref<GameObject> root;
    // The ShapeVersion at the last walk; while it is still current, the two lists below hold good.
    uint64_t shape = 0;
    InputTrace shapeTrace, fieldTrace;
    // Plain pointers that keep nothing alive: SameShape refills both lists when ShapeVersion has
    // moved, and must do so before SameFields follows them.
    std::vector<const Transform*> transforms;
    std::vector<const Component*> fields;  // the enabled components whose public fields layout reads
    bool settled = false;  // its last layout changed nothing (a layout may need a second run to settle)
};

// True when the shape is as at the last walk (walks it again only when something moved the count).
bool SameShape(GameObject* root, RootTrace& rt) {
    // The count is shared by the whole UI, so a change under another root also leads to a walk
    // here; the trace can then still find this root unchanged and return true.
    if (rt.shape == ShapeVersion::Current()) return true;
    rt.transforms.clear();
    rt.fields.clear();
    InputTrace& trace = rt.shapeTrace;
    trace.Begin();
    // The parent lies outside the walked subtree, yet a root with stretched anchors takes its size
    // from it, so the parent's rectangle is fed separately.
    if (auto* r = FirstOfKind<RectTransform>(root, kUiRectTransform, false))
        if (RectTransform* parent = r->parentRect()) trace.Add(parent->rect());
    TraceUiShape(root, trace, kUiLayoutElement | kUiLayoutGroup | kUiFitter | kUiGraphic, rt.transforms, rt.fields);
    rt.shape = ShapeVersion::Current();
    return trace.End();
}

// Compares the public fields with the last call's and records them for the next. It reads the
// lists SameShape left, so SameShape goes first for the same root.
bool SameFields(RootTrace& rt) {
    InputTrace& trace = rt.fieldTrace;
    trace.Begin();
    // The address stands for the metrics in use: switching to another object counts as a change,
    // since text may then measure differently.
    trace.Add(&TextMetrics::Current());
    for (const Transform* t : rt.transforms) trace.Add(t->localPosition);
    for (const Component* c : rt.fields) {
        uint32_t kind = UiKindOf(c);
        if (kind & kUiLayoutElement) {
            auto* le = static_cast<const LayoutElement*>(c);
            // Values are gathered in arrays because each Add rounds up to whole 8-byte words: six
            // floats take three words together but six when added one by one.
            float v[6] = {le->minWidth, le->minHeight, le->preferredWidth, le->preferredHeight, le->flexibleWidth,
                          le->flexibleHeight};
            trace.Add(v);
            trace.Add(le->ignoreLayout);
            trace.Add(le->layoutPriority);
        }
        if (kind & kUiLayoutGroup) {
            auto* lg = static_cast<const LayoutGroup*>(c);
            trace.Add(lg->padding);
            trace.Add(lg->childAlignment);
        }
        if (kind & kUiLineGroup) {
            auto* h = static_cast<const HorizontalOrVerticalLayoutGroup*>(c);
            trace.Add(h->spacing);
            bool flags[5] = {h->childForceExpandWidth, h->childForceExpandHeight, h->childControlWidth,
                             h->childControlHeight, h->reverseArrangement};
            trace.Add(flags);
        }
        if (kind & kUiGridGroup) {
            auto* gg = static_cast<const GridLayoutGroup*>(c);
            trace.Add(gg->startCorner);
            trace.Add(gg->startAxis);
            trace.Add(gg->cellSize);
            trace.Add(gg->spacing);
            trace.Add(gg->constraint);
            trace.Add(gg->constraintCount);
        }
        if (kind & kUiFitter) {
            auto* f = static_cast<const ContentSizeFitter*>(c);
            trace.Add(f->horizontalFit);
            trace.Add(f->verticalFit);
        }
        if (kind & kUiPlainText) {
            // Plain text is compared by what its size depends on rather than by measuring it each
            // frame; textVersion stands in for the string itself. A new Text field that affects
            // its size has to be added here, or changing it won't bring a new layout.
            auto* t = static_cast<const Text*>(c);
            int v[6] = {static_cast<int>(t->textVersion()), t->fontSize, static_cast<int>(t->fontStyle),
                        static_cast<int>(t->horizontalOverflow), static_cast<int>(t->verticalOverflow),
                        t->resizeTextMinSize};
            trace.Add(v);
            trace.Add(t->resizeTextMaxSize);
            trace.Add(t->lineSpacing);
            bool flags[3] = {t->supportRichText, t->resizeTextForBestFit, t->alignByGeometry};
            trace.Add(flags);
        } else if (kind & kUiGraphic) {
            // Any other graphic says its sizes itself.
            auto* gr = static_cast<const Graphic*>(c);
            float v[2] = {gr->preferredWidth(), gr->preferredHeight()};
            trace.Add(v);
        }
    }
    return trace.End();
}

std::vector<RootTrace>& RootTraces() {
    static std::vector<RootTrace> v;
    return v;
}
// The constant exists for its initializer, which registers the clearing at startup. With the
// traces gone, the next RebuildAll lays out every root anew.
[[maybe_unused]] const bool kTracesJoined = Resets::Join(Resets::Floor::Engine, [] { RootTraces().clear(); });

// The width pass finishes for the whole tree before heights begin, because heights can depend on
// final widths: a flexible grid counts its rows from the width it was given.
void RebuildRoot(GameObject* root) {
    for (int axis = 0; axis < 2; ++axis) {
        CalcTree(root, axis);
        SetTree(root, axis);
    }
}

// Picks one value from all the components of an object that have a say: the highest priority wins
// and equal priorities give the larger value. With a LayoutElement at priority 1 saying 50 and a
// text at 0 saying 80, the result is 50; if the element says -1 it is passed over and the result
// is 80. A null rectangle, or one where nothing answers, gives 0.
template <typename Get>
float LayoutProperty(const RectTransform* rt, Get get) {
    if (!rt) return 0;
    float best = 0;
    int bestPriority = INT_MIN;
    auto consider = [&](float v, int priority) {
        // A negative value means "no opinion" and must not claim the priority, or it would hide a
        // real value of lower priority.
        if (v < 0) return;
        if (priority > bestPriority) {
            best = v;
            bestPriority = priority;
        } else if (priority == bestPriority) {
            best = std::max(best, v);
        }
    };
    for (auto& c : rt->gameObject()->Components()) {
        if (!c->IsAlive() || !c->enabled()) continue;
        uint32_t kind = UiKindOf(c.get());
        if (kind & (kUiLayoutElement | kUiLayoutGroup | kUiText | kUiImage)) get(c.get(), kind, consider);
    }
    return best;
}

}  // namespace

// Entries of destroyed controllers are swept out here and in OnDisable, so the list doesn't grow
// with dead ones.
void LayoutController::OnEnable() {
    auto& v = Controllers();
    v.erase(std::remove_if(v.begin(), v.end(), [](const Ref<LayoutController>& r) { return !r; }), v.end());
    v.emplace_back(this);
}

void LayoutController::OnDisable() {
    auto& v = Controllers();
    v.erase(std::remove_if(v.begin(), v.end(), [&](const Ref<LayoutController>& r) { return !r || r.get() == this; }),
            v.end());
}

// Texts and images answer 0 at priority 0. That still matters against a LayoutElement of negative
// priority: its minimum of 40 at priority -1 loses to an image's 0.
float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) {
    return LayoutProperty(rt, [&](Component* c, uint32_t kind, auto& consider) {
        if (kind & kUiLayoutElement) {
            auto* le = static_cast<LayoutElement*>(c);
            if (!le->ignoreLayout) consider(axis == 0 ? le->minWidth : le->minHeight, le->layoutPriority);
        } else if (kind & kUiLayoutGroup) {
            consider(static_cast<LayoutGroup*>(c)->minSize(axis), 0);
        } else {
            consider(0, 0);
        }
    });
}

// Never less than the minimum: a minimum of 100 with a preferred size of 60 gives 100. The groups
// rely on this order when they blend between the two sizes.
float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) {
    float mn = GetMinSize(rt, axis);
    float pref = LayoutProperty(rt, [&](Component* c, uint32_t kind, auto& consider) {
        if (kind & kUiLayoutElement) {
            auto* le = static_cast<LayoutElement*>(c);
            if (!le->ignoreLayout) consider(axis == 0 ? le->preferredWidth : le->preferredHeight, le->layoutPriority);
        } else if (kind & kUiLayoutGroup) {
            consider(static_cast<LayoutGroup*>(c)->preferredSize(axis), 0);
        } else {
            auto* g = static_cast<Graphic*>(c);
            consider(axis == 0 ? g->preferredWidth() : g->preferredHeight(), 0);
        }
    });
    return std::max(mn, pref);
}

// Texts and images give no answer here, so without a LayoutElement or a group the result is 0 and
// the object takes no share of spare space.
float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) {
    return LayoutProperty(rt, [&](Component* c, uint32_t kind, auto& consider) {
        if (kind & kUiLayoutElement) {
            auto* le = static_cast<LayoutElement*>(c);
            if (!le->ignoreLayout) consider(axis == 0 ? le->flexibleWidth : le->flexibleHeight, le->layoutPriority);
        } else if (kind & kUiLayoutGroup) {
            consider(static_cast<LayoutGroup*>(c)->flexibleSize(axis), 0);
        }
    });
}

// Starts at the given object, not at the top of its chain of groups, and runs without consulting
// the traces. A null or inactive target is left alone.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
    if (rt && rt->gameObject()->activeInHierarchy()) RebuildRoot(rt->gameObject());
}

// Collects the distinct roots first and lays them out afterwards, since knowing whether a root is
// nested takes the full list.
void LayoutRebuilder::RebuildAll() {
    auto& v = Controllers();
    std::vector<GameObject*> roots;
    for (auto& r : v) {
        LayoutController* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // The root is the top of an unbroken chain of layout groups.
        GameObject* root = c->gameObject();
        // Climbs only while the parent has an enabled group: a fitter in a row in a column gives
        // the column's object, while a plain object in between ends the climb.
        for (GameObject* p = ParentObject(root); p && EnabledGroup(p); p = ParentObject(p)) root = p;
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    // A root inside another root's subtree is laid out with it.
    auto& traces = RootTraces();
    std::erase_if(traces, [](const RootTrace& t) { return !t.root; });
    for (GameObject* root : roots) {
        bool nested = false;
        // This climb passes through objects without a group too, so a root separated from an outer
        // one by plain objects is still found to be nested.
        for (GameObject* p = ParentObject(root); p && !nested; p = ParentObject(p))
            nested = std::find(roots.begin(), roots.end(), p) != roots.end();
        if (nested) continue;
        auto it = std::find_if(traces.begin(), traces.end(), [&](const RootTrace& t) { return t.root.get() == root; });
        // A new trace has no earlier run to match, so both checks below come out false and the
        // root gets its first layout.
        if (it == traces.end()) it = traces.insert(traces.end(), RootTrace{.root = root});
        // Both checks run in full before their results are combined: SameFields needs the lists
        // from SameShape, and each has to record the current state even when the other already
        // found a change.
        bool shapeSame = SameShape(root, *it);
        bool fieldsSame = SameFields(*it);
        if (shapeSame && fieldsSame && it->settled) continue;  // nothing it reads changed since its last layout
        uint64_t before = ShapeVersion::Current();
        RebuildRoot(root);
        // What the layout left is the state to compare with next time; it has settled when it moved nothing.
        bool moved = ShapeVersion::Current() != before;
        // Called for what it records, not for its answer: the layout's own changes become the
        // known state and don't look like new input next time.
        if (moved) SameShape(root, *it);
        // SameFields comes first so that it runs whether or not anything moved. It compares with
        // the reading taken just before the layout, so a child position changed by the layout
        // leaves the root unsettled and brings another run next time.
        it->settled = !SameFields(*it) ? false : !moved;
    }
}

// ---- LayoutGroup --------------------------------------------------------------------------------

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    // The children a group arranges, in hierarchy order. Inactive ones, those without a rectangle
    // and those with an enabled LayoutElement that sets ignoreLayout take up no space and stay
    // where they are.
    std::vector<RectTransform*> out;
    for (auto& ch : transform()->Children()) {
        if (!ch->IsAlive() || !ch->activeInHierarchy()) continue;
        auto* rt = FirstOfKind<RectTransform>(ch.get(), kUiRectTransform, false);
        if (!rt) continue;
        bool ignore = false;
        for (auto& c : ch->Components())
            if (c->IsAlive() && c->enabled() && (UiKindOf(c.get()) & kUiLayoutElement) &&
                static_cast<LayoutElement*>(c.get())->ignoreLayout)
                ignore = true;
        if (!ignore) out.push_back(rt);
    }
    return out;
}

// Reads the alignment as a cell of a 3 by 3 table, row by row, and gives 0, 0.5 or 1 from the left
// or top: value 5 is 5 % 3 = 2, so 1 across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// The distance from the left or top edge to the content. With width 200, padding 10 on both sides
// and 100 required, the surplus is 80, and centred content starts at 10 + 40 = 50. Content that is
// too large gives a negative surplus, so when centred it sticks out equally at both ends.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    Vector2 s = rt()->size();
    float available = axis == 0 ? s.x : s.y;
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

// Moves the child but passes its sizeDelta back as the size, for groups that don't control that
// axis.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    Vector2 sd = child->sizeDelta();
    SetChildAlongAxis(child, axis, pos, axis == 0 ? sd.x : sd.y);
}

// ---- Horizontal / vertical ----------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool control, bool expand,
                                                    float& mn, float& pref, float& flex) const {
    // A child whose size the group doesn't control counts with its sizeDelta as both minimum and
    // preferred size, whatever its layout components say.
    if (!control) {
        Vector2 sd = child->sizeDelta();
        mn = axis == 0 ? sd.x : sd.y;
        pref = mn;
        flex = 0;
    } else {
        mn = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children as well: their cell grows while they keep their size and
    // are aligned within it.
    if (expand) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPref = combinedPadding, totalFlex = 0;
    // True on the axis across the line of children: width for a vertical group, height for a
    // horizontal one. There the largest child counts; along the line the sizes add up.
    bool alongOther = isVertical ^ (axis == 1);
    auto children = RectChildren();
    for (auto* child : children) {
        float mn, pref, flex;
        GetChildSizes(child, axis, control, expand, mn, pref, flex);
        if (alongOther) {
            totalMin = std::max(mn + combinedPadding, totalMin);
            totalPref = std::max(pref + combinedPadding, totalPref);
            totalFlex = std::max(flex, totalFlex);
        } else {
            totalMin += mn + spacing;
            totalPref += pref + spacing;
            totalFlex += flex;
        }
    }
    // The loop adds a gap after every child, one too many. Widths 50 and 30 with spacing 10 and
    // padding 20 give 20 + 60 + 40 - 10 = 110.
    if (!alongOther && !children.empty()) {
        totalMin -= spacing;
        totalPref -= spacing;
    }
    SetTotals(axis, totalMin, std::max(totalMin, totalPref), totalFlex);
}

// Needs the totals CalcAlongAxis stored for the same axis, with the same fields and children,
// because the shares below are worked out from them.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    Vector2 s = rt()->size();
    float size = axis == 0 ? s.x : s.y;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float align = AlignmentOnAxis(axis);
    bool alongOther = isVertical ^ (axis == 1);
    auto children = RectChildren();
    // Reversal shows only along the line; across it each child is placed by itself, so order makes
    // no difference.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    if (alongOther) {
        float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (auto* child : children) {
            float mn, pref, flex;
            GetChildSizes(child, axis, control, expand, mn, pref, flex);
            float required = std::clamp(inner, mn, flex > 0 ? size : pref);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                Vector2 sd = child->sizeDelta();
                // Aligns the child within the space it was allotted: a child 60 wide in a space of
                // 100 moves by 40 * 0.5 = 20 when centred.
                float offsetInCell = (required - (axis == 0 ? sd.x : sd.y)) * align;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexMultiplier = 0;
    float surplus = size - preferredSize(axis);
    if (surplus > 0) {
        // With nothing flexible the whole line is shifted by the alignment; the padding is taken
        // off because GetStartOffset adds it again. Otherwise the surplus is shared by flexible
        // weight: 60 spare over weights 1 and 2 gives 20 per unit, so 20 and 40.
        if (flexibleSize(axis) == 0)
            pos = GetStartOffset(axis, preferredSize(axis) - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else
            itemFlexMultiplier = surplus / flexibleSize(axis);
    }
    float minMaxLerp = 0;
    // How far between minimum and preferred size the children come: totals of 100 and 200 in a
    // size of 150 give 0.5, so a child of 40 to 80 gets 60. Below the total minimum it stays 0 and
    // the children overflow. The test avoids dividing by zero.
    if (minSize(axis) != preferredSize(axis))
        minMaxLerp = Clamp01((size - minSize(axis)) / (preferredSize(axis) - minSize(axis)));
    for (auto* child : children) {
        float mn, pref, flex;
        GetChildSizes(child, axis, control, expand, mn, pref, flex);
        float childSize = Lerp(mn, pref, minMaxLerp) + flex * itemFlexMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            Vector2 sd = child->sizeDelta();
            float offsetInCell = (childSize - (axis == 0 ? sd.x : sd.y)) * align;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the allotted size, not the child's own, so an uncontrolled child that is
        // smaller than its cell doesn't pull the next one closer.
        pos += childSize + spacing;
    }
}

// ---- Grid ---------------------------------------------------------------------------------------

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    int n = static_cast<int>(RectChildren().size());
    // A constraint count below 1 is taken as 1, which also keeps the divisions by it valid.
    int count = std::max(1, constraintCount);
    if (axis == 0) {
        int minCols = 1, prefCols = 1;
        if (constraint == Constraint::FixedColumnCount) {
            minCols = prefCols = count;
        } else if (constraint == Constraint::FixedRowCount) {
            // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            minCols = prefCols = (n + count - 1) / count;
        } else {
            // A flexible grid can shrink to one column but prefers a shape near a square: 10
            // children ask for 4 columns.
            prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        float pad = static_cast<float>(padding.horizontal());
        // Each column brings a gap and the last one is taken off: 3 columns of 100 with spacing 10
        // and padding 20 give 20 + 330 - 10 = 340. The flexible size of -1 is passed over by
        // LayoutProperty, so a parent group sees 0.
        SetTotals(0, pad + (cellSize.x + spacing.x) * minCols - spacing.x,
                  pad + (cellSize.x + spacing.x) * prefCols - spacing.x, -1);
    } else {
        int minRows;
        if (constraint == Constraint::FixedColumnCount) {
            minRows = (n + count - 1) / count;
        } else if (constraint == Constraint::FixedRowCount) {
            minRows = count;
        } else {
            // Uses the width set in the finished horizontal pass. A width of 320 without padding
            // holds floor(330.001 / 110) = 3 cells of 100 with spacing 10; the added 0.001 keeps a
            // rounding error from losing a column that just fits.
            float width = rt()->size().x;
            int cellCountX = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                                    (cellSize.x + spacing.x))));
            minRows = (n + cellCountX - 1) / cellCountX;
        }
        float pad = static_cast<float>(padding.vertical());
        float h = pad + (cellSize.y + spacing.y) * minRows - spacing.y;
        SetTotals(1, h, h, -1);
    }
}

void GridLayoutGroup::SetLayout(int axis) {
    if (axis == 0) return;  // both axes are placed once the height is known
    auto children = RectChildren();
    int n = static_cast<int>(children.size());
    // Also needed by the clamps below, whose upper bound n must not fall under 1.
    if (n == 0) return;
    Vector2 s = rt()->size();
    int cellCountX = 1, cellCountY = 1;
    int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = count;
        cellCountY = (n + cellCountX - 1) / cellCountX;
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = count;
        cellCountX = (n + cellCountY - 1) / cellCountY;
    } else {
        cellCountX = cellSize.x + spacing.x <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((s.x - padding.horizontal() + spacing.x + 0.001f) /
                                                                   (cellSize.x + spacing.x))));
        cellCountY = cellSize.y + spacing.y <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((s.y - padding.vertical() + spacing.y + 0.001f) /
                                                                   (cellSize.y + spacing.y))));
    }
    // The corner value holds two flags: the remainder picks the right side and the half picks the
    // bottom, so 3 starts at the bottom right.
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMain = cellCountX;
        // Counts only the cells in use, so that alignment works on the visible block: 2 children
        // in a grid of 5 columns are centred as 2 columns.
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, (n + perMain - 1) / perMain);
    } else {
        perMain = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, (n + perMain - 1) / perMain);
    }
    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int px, py;
        // perMain is the number of cells before the line wraps: with 3 per line, child 4 lands at
        // column 1, row 1 in a horizontal grid.
        if (startAxis == Axis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Mirrors within the cells in use, so with 3 columns the first child goes to column 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        // Cells take cellSize whatever the child's own layout sizes are. Widths are set here in
        // the height pass, after nested groups have done their width pass, so those catch up in
        // the next run.
        SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

}  // namespace engine
