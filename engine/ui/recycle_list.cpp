/*
 * Shows a long list with few row objects by giving rows only to the indices in view plus a margin
 * of lines. RefillCells sizes the content, sets the scroll position and marks the list filled;
 * until then Sync does nothing. Afterwards Sync runs on scroll notifications and in LateUpdate,
 * compares the live cells with VisibleRange, gives back rows that left and takes rows for indices
 * that entered. Rows come from the row source, or else from parked rows and the template, and the
 * data source fills them. The live cells stay in index order, which the merge in Sync relies on.
 */
#include "engine/ui/recycle_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

// Copies settings only. The sources, live cells, parked rows and scroll listener stay with the
// list they belong to, so a copy needs its own sources and its own RefillCells.
RecycleList::RecycleList(const RecycleList& o)
    : Cloneable<RecycleList>(o),
      scrollRect(o.scrollRect),
      direction(o.direction),
      cellSize(o.cellSize),
      spacing(o.spacing),
      padding(o.padding),
      constraintCount(o.constraintCount),
      margin(o.margin),
      totalCount(o.totalCount),
      rowTemplate(o.rowTemplate) {}

void RecycleList::SetRowSource(IRecycleRowSource* source) {
    rowSource_ = source;
    // A source that is also an Object is watched through its life token. Any other source cannot
    // be checked, so it must outlive its use here or be replaced with null.
    auto* obj = dynamic_cast<Object*>(source);
    rowGuarded_ = obj != nullptr;
    rowGuard_ = obj ? std::weak_ptr<LifeToken>(obj->Token()) : std::weak_ptr<LifeToken>();
}

void RecycleList::SetDataSource(IRecycleDataSource* source) {
    dataSource_ = source;
    auto* obj = dynamic_cast<Object*>(source);
    dataGuarded_ = obj != nullptr;
    dataGuard_ = obj ? std::weak_ptr<LifeToken>(obj->Token()) : std::weak_ptr<LifeToken>();
}

IRecycleRowSource* RecycleList::rowSource() const {
    if (!rowSource_) return nullptr;
    if (rowGuarded_) {
        auto t = rowGuard_.lock();
        // The token can outlast its object, so an expired pointer and a cleared alive flag both
        // count as gone. Callers then behave as if no source were set.
        if (!t || !t->alive) return nullptr;
    }
    return rowSource_;
}

IRecycleDataSource* RecycleList::dataSource() const {
    if (!dataSource_) return nullptr;
    if (dataGuarded_) {
        auto t = dataGuard_.lock();
        if (!t || !t->alive) return nullptr;
    }
    return dataSource_;
}

ScrollRect* RecycleList::scroll() const {
    if (ScrollRect* s = scrollRect.get()) return s;
    return GetComponent<ScrollRect>();
}

RectTransform* RecycleList::content() const {
    ScrollRect* s = scroll();
    return s ? s->content.get() : nullptr;
}

int RecycleList::lines() const {
    int per = std::max(1, constraintCount);
    // Rounds up: 10 items at 3 per line take (10 + 2) / 3 = 4 lines. A constraint count below 1 is
    // treated as 1.
    return (count() + per - 1) / per;
}

float RecycleList::ContentLength() const {
    int n = lines();
    bool vertical = direction == Direction::Vertical;
    float cell = vertical ? cellSize.y : cellSize.x;
    float gap = vertical ? spacing.y : spacing.x;
    float pad = static_cast<float>(vertical ? padding.vertical() : padding.horizontal());
    // There is one gap fewer than there are lines: 4 cells of 50 with gaps of 10 and padding 20
    // give 20 + 200 + 30 = 250. An empty list keeps just its padding.
    return pad + (n > 0 ? n * cell + (n - 1) * gap : 0);
}

void RecycleList::VisibleRange(int& first, int& end) const {
    // The range is half-open, and every early return below leaves it empty.
    first = end = 0;
    ScrollRect* s = scroll();
    RectTransform* c = content();
    if (!s || !c || count() == 0) return;
    RectTransform* view = s->viewport.get();
    if (!view) view = s->GetComponent<RectTransform>();
    if (!view) return;
    Vector3 corners[4];
    view->GetWorldCorners(corners);
    float lo = 1e30f, hi = -1e30f;
    bool vertical = direction == Direction::Vertical;
    for (auto& w : corners) {
        // Measuring the viewport in the content's own space takes in the scroll position and any
        // scale between the two.
        Vector3 p = c->transform()->InverseTransformPoint(w);
        float v = vertical ? p.y : p.x;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // Distances into the content along the scroll direction, from its top (or left) edge.
    Rect r = c->rect();
    float from, to;
    if (vertical) {
        float top = r.y + r.height;
        // Local y points up while lines count downwards, so the viewport's upper edge gives the
        // smaller distance.
        from = top - hi - padding.top;
        to = top - lo - padding.top;
    } else {
        float left = r.x;
        from = lo - left - padding.left;
        to = hi - left - padding.left;
    }
    float stride = vertical ? cellSize.y + spacing.y : cellSize.x + spacing.x;
    if (!(stride > 0.001f) || !std::isfinite(from) || !std::isfinite(to)) stride = 1;
    int n = lines();
    // With a stride of 60, a view from 130 to 430 and margin 1, the first line is 2 - 1 = 1 and
    // the last is 8 - 1 + 1 = 8. Ceil minus one leaves out a line that starts exactly at the far
    // edge.
    int firstLine = static_cast<int>(std::floor(from / stride)) - std::max(0, margin);
    int lastLine = static_cast<int>(std::ceil(to / stride)) - 1 + std::max(0, margin);
    firstLine = std::max(firstLine, 0);
    lastLine = std::min(lastLine, n - 1);
    if (lastLine < firstLine) return;
    int per = std::max(1, constraintCount);
    first = firstLine * per;
    // The last line may be partly filled: 10 items at 3 per line end at 10, not 12.
    end = std::min(count(), (lastLine + 1) * per);
}

GameObject* RecycleList::TakeRow(int index) {
    if (IRecycleRowSource* src = rowSource()) return src->GetObject(index);
    while (!parked_.empty()) {
        GameObject* row = parked_.back().get();
        parked_.pop_back();
        // A parked row may have been destroyed meanwhile; such entries are dropped and the next
        // one is tried.
        if (row) return row;
    }
    if (GameObject* t = rowTemplate.get()) return GameObject::Instantiate(t, content() ? content()->transform() : nullptr);
    // Without a row source, parked row or template the index stays without a row, and the next
    // Sync tries again.
    return nullptr;
}

void RecycleList::GiveBack(GameObject* row) {
    if (!row || !row->IsAlive()) return;
    if (IRecycleRowSource* src = rowSource()) {
        src->ReturnObject(row->transform());
        return;
    }
    // Parked rows are hidden but keep their parent; Place switches them on again.
    row->SetActive(false);
    parked_.push_back(row);
}

void RecycleList::Place(GameObject* row, int index) {
    RectTransform* c = content();
    if (c && row->transform()->parent() != c->transform()) row->transform()->SetParent(c->transform(), false);
    if (!row->activeSelf()) row->SetActive(true);
    RectTransform* rt = row->GetOrAddComponent<RectTransform>();
    int per = std::max(1, constraintCount);
    int line = index / per, across = index % per;
    bool vertical = direction == Direction::Vertical;
    int col = vertical ? across : line;
    int rowNo = vertical ? line : across;
    float x = padding.left + col * (cellSize.x + spacing.x);
    float y = padding.top + rowNo * (cellSize.y + spacing.y);
    // Both anchors sit at the content's top-left corner, so positions grow to the right and down,
    // whatever the content's size.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetSizeDelta(cellSize);
    Vector2 pv = rt->pivot();
    rt->SetAnchoredPosition({x + pv.x * cellSize.x, -(y + (1 - pv.y) * cellSize.y)});
}

void RecycleList::Sync() {
    // Row and data callbacks can move the scroll view, whose notification leads back here; the
    // flag stops that nested run.
    if (syncing_ || !filled_) return;
    syncing_ = true;
    // A source that throws must not leave the list stuck mid-sync.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{syncing_};
    int first, end;
    VisibleRange(first, end);
    std::vector<Cell> keep;
    std::vector<GameObject*> leaving;
    for (auto& cell : cells_) {
        GameObject* row = cell.row.get();
        if (!row) continue;  // destroyed from outside: made again below if still in view
        if (cell.index >= first && cell.index < end) keep.push_back(cell);
        else leaving.push_back(row);
    }
    // Giving back comes before taking, so rows leaving at one end can serve the indices entering
    // at the other.
    for (GameObject* row : leaving) GiveBack(row);
    std::vector<Cell> next;
    next.reserve(end - first);
    size_t k = 0;
    for (int i = first; i < end; ++i) {
        // Both sequences ascend, so one pass is enough. A kept row is not filled again;
        // RefreshCells does that.
        if (k < keep.size() && keep[k].index == i) {
            next.push_back(keep[k++]);
            continue;
        }
        GameObject* row = TakeRow(i);
        if (!row) continue;
        // Placing first means the data source receives a row that is already active, parented and
        // sized.
        Place(row, i);
        if (IRecycleDataSource* ds = dataSource()) ds->ProvideData(row->transform(), i);
        next.push_back({i, row});
    }
    cells_ = std::move(next);
    // Sibling order follows the index, so drawing and look-ups by child see the list's order.
    int sibling = 0;
    for (auto& cell : cells_)
        if (GameObject* row = cell.row.get()) row->transform()->SetSiblingIndex(sibling++);
}

void RecycleList::ClearCells() {
    filled_ = false;
    // The cells are moved out first, so code called while rows are given back finds the list
    // empty.
    std::vector<Cell> old = std::move(cells_);
    cells_.clear();
    for (auto& cell : old) GiveBack(cell.row.get());
}

void RecycleList::RefillCells(int startIndex) {
    ScrollRect* s = scroll();
    RectTransform* c = content();
    if (!s || !c) {
        Debug::LogError("RecycleList: no scroll view with a content on " + name());
        return;
    }
    if (totalCount < 0) Debug::LogWarning("RecycleList: negative total count on " + name() + ", shown empty");
    // Clearing also resets filled_, so notifications raised by the resize below do not fill rows
    // early.
    ClearCells();
    bool vertical = direction == Direction::Vertical;
    float length = ContentLength();
    c->SetSizeWithCurrentAnchors(vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal, length);
    s->StopMovement();
    RectTransform* view = s->viewport.get();
    if (!view) view = s->GetComponent<RectTransform>();
    float viewLength = view ? (vertical ? view->size().y : view->size().x) : 0;
    float hidden = length - viewLength;
    int per = std::max(1, constraintCount);
    // The inner max keeps the clamp's bounds in order for an empty list, where count() - 1 would
    // be -1.
    int line = std::clamp(startIndex, 0, std::max(0, count() - 1)) / per;
    float offset = line * (vertical ? cellSize.y + spacing.y : cellSize.x + spacing.x);
    float normalized = hidden > 0.001f ? std::clamp(offset / hidden, 0.0f, 1.0f) : 0.0f;
    // The scroll view's vertical 1 is the top, its horizontal 0 the left.
    syncing_ = true;  // one fill below, not one per notification
    if (vertical) s->SetVerticalNormalizedPosition(1 - normalized);
    else s->SetHorizontalNormalizedPosition(normalized);
    syncing_ = false;
    filled_ = true;
    Sync();
}

void RecycleList::RefreshCells() {
    IRecycleDataSource* ds = dataSource();
    if (!ds) return;
    // Only rows already live are filled again. The content's length is not recomputed, so a
    // changed totalCount calls for RefillCells.
    for (auto& cell : cells_)
        if (GameObject* row = cell.row.get()) ds->ProvideData(row->transform(), cell.index);
}

std::vector<int> RecycleList::LiveIndices() const {
    std::vector<int> out;
    for (auto& cell : cells_)
        if (cell.row) out.push_back(cell.index);
    return out;
}

GameObject* RecycleList::RowAt(int index) const {
    // Returns null both for an index without a cell and for a cell whose row was destroyed.
    for (auto& cell : cells_)
        if (cell.index == index) return cell.row.get();
    return nullptr;
}

void RecycleList::Listen() {
    ScrollRect* s = scroll();
    // Already listening to this scroll view, so repeated calls add no second listener.
    if (listened_.get() == s && listenerId_ >= 0) return;
    Unlisten();
    if (!s) return;
    listened_ = s;
    // The listener holds a bare `this`, so it has to be removed before the list is gone.
    listenerId_ = s->onValueChanged.AddListener([this](Vector2) { Sync(); });
}

void RecycleList::Unlisten() {
    if (ScrollRect* s = listened_.get(); s && listenerId_ >= 0) s->onValueChanged.RemoveListener(listenerId_);
    listened_.reset();
    listenerId_ = -1;
}

void RecycleList::OnEnable() { Listen(); }
void RecycleList::OnDisable() { Unlisten(); }
// Harmless after OnDisable: the id is then -1 and nothing is removed twice.
void RecycleList::OnDestroy() { Unlisten(); }

void RecycleList::LateUpdate() {
    // Repeated each frame so that a scroll view assigned or swapped later is picked up.
    Listen();
    // Drags and inertia move the content between notifications; keep the rows in step every frame.
    Sync();
}

}  // namespace engine
