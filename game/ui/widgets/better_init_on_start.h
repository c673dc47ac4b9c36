#pragma once
// Row source of the recycling list on the same object: rows come from the object pool under the row
// template's name (a new copy of the template when none is parked), are drawn by RenderFunc, and go
// back to the pool when they scroll out. The owner sets RenderFunc once and totalCount before each
// RefillCells.
#include <functional>

#include "engine/core/object.h"
#include "engine/ui/recycle_list.h"

namespace Tolmek_HotFix {

class BetterInitOnStart : public engine::Cloneable<BetterInitOnStart>,
                          public engine::IRecycleRowSource,
                          public engine::IRecycleDataSource {
public:
    using Render = std::function<void(int index, engine::GameObject* row)>;

    engine::Ref<engine::GameObject> item;  // the row template
    int totalCount = -1;
    Render RenderFunc;

    BetterInitOnStart() = default;
    // A copy starts without a render function: the one set belongs to the original's owner.
    BetterInitOnStart(const BetterInitOnStart& o) : Cloneable(o), item(o.item), totalCount(o.totalCount) {}

    void SetRenderFunction(Render fn) { RenderFunc = std::move(fn); }
    // Clears the list and builds its rows again from the first one.
    void RefillCells();

    engine::GameObject* GetObject(int index) override;
    void ReturnObject(engine::Transform* row) override;
    // Rows are drawn when they are handed out.
    void ProvideData(engine::Transform*, int) override {}
};

}  // namespace Tolmek_HotFix
