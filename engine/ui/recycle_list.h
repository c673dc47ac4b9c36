#pragma once
// A recycling list on a scroll view: the content is sized for every row, but only the rows in view
// (plus `margin` lines on each side) exist. As the view scrolls, rows that leave are handed back and
// rows that come in are asked for, so a long list costs no more than a screenful. Rows are laid out
// in lines of `constraintCount` cells: one column (or row) for a plain list, more for a grid.
//
// Rows come from a row source (GetObject / ReturnObject) or, without one, from `rowTemplate` with the
// list's own parking of returned rows; the data source fills a row for its index.
#include <memory>
#include <vector>

#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

class IRecycleRowSource {
public:
    virtual ~IRecycleRowSource() = default;
    // A row object for the index (the list re-parents, activates and places it); null skips the row.
    virtual GameObject* GetObject(int index) = 0;
    // Takes back a row that left the view.
    virtual void ReturnObject(Transform* row) = 0;
};

class IRecycleDataSource {
public:
    virtual ~IRecycleDataSource() = default;
    virtual void ProvideData(Transform* row, int index) = 0;
};

class RecycleList : public Cloneable<RecycleList> {
public:
    enum class Direction { Vertical, Horizontal };

    Ref<ScrollRect> scrollRect;  // null: the one on this object
    Direction direction = Direction::Vertical;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    RectOffset padding;
    int constraintCount = 1;  // cells across the scroll direction
    int margin = 1;           // lines kept beyond each edge of the view
    int totalCount = 0;       // negative counts as empty
    Ref<GameObject> rowTemplate;

    RecycleList() = default;
    // A copy takes the settings; sources and rows belong to the original.
    RecycleList(const RecycleList& o);

    // A source that is an engine object is dropped once it is destroyed.
    void SetRowSource(IRecycleRowSource* source);
    void SetDataSource(IRecycleDataSource* source);

    // Hands every live row back and empties the content.
    void ClearCells();
    // Sizes the content for totalCount, scrolls so the line of startIndex is first (as far as the
    // content allows) and fills the view.
    void RefillCells(int startIndex = 0);
    // Fills the live rows again, for data that changed in place.
    void RefreshCells();

    struct Cell {
        int index;
        Ref<GameObject> row;
    };
    // The live rows in index order.
    const std::vector<Cell>& cells() const { return cells_; }
    std::vector<int> LiveIndices() const;
    // The row showing an index, or null.
    GameObject* RowAt(int index) const;
    // The scroll view's content, where the rows live.
    RectTransform* content() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    ScrollRect* scroll() const;
    int count() const { return totalCount < 0 ? 0 : totalCount; }
    int lines() const;
    float ContentLength() const;
    void VisibleRange(int& first, int& end) const;
    void Sync();
    GameObject* TakeRow(int index);
    void GiveBack(GameObject* row);
    void Place(GameObject* row, int index);
    void Listen();
    void Unlisten();
    IRecycleRowSource* rowSource() const;
    IRecycleDataSource* dataSource() const;

    IRecycleRowSource* rowSource_ = nullptr;
    std::weak_ptr<LifeToken> rowGuard_;
    bool rowGuarded_ = false;
    IRecycleDataSource* dataSource_ = nullptr;
    std::weak_ptr<LifeToken> dataGuard_;
    bool dataGuarded_ = false;
    std::vector<Cell> cells_;
    std::vector<Ref<GameObject>> parked_;  // rows of rowTemplate not in use
    Ref<ScrollRect> listened_;
    int listenerId_ = -1;
    bool syncing_ = false;
    bool filled_ = false;  // between RefillCells and ClearCells
};

}  // namespace engine
