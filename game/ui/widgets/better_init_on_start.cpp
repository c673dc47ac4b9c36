/*
 * Supplies a recycling list with pooled rows. RefillCells installs this component as the list's
 * row and data source; the list then takes rows through GetObject and gives them back through
 * ReturnObject.
 */
#include "game/ui/widgets/better_init_on_start.h"

#include "engine/core/log.h"
#include "game/core/pool_manager.h"

namespace Tolmek_HotFix {

void BetterInitOnStart::RefillCells() {
    auto* list = GetComponent<engine::RecycleList>();
    if (!list) {
        engine::Debug::LogError("BetterInitOnStart: no recycling list on " + name());
        return;
    }
    list->ClearCells();
    list->SetRowSource(this);
    list->SetDataSource(this);
    list->totalCount = totalCount;
    list->RefillCells(0);
}

engine::GameObject* BetterInitOnStart::GetObject(int index) {
    engine::GameObject* tpl = item.get();
    if (!tpl) {
        engine::Debug::LogError("BetterInitOnStart: no row template on " + name());
        return nullptr;
    }
    // Under the list's content at once, so the row is awake and live when it is drawn.
    auto* list = GetComponent<engine::RecycleList>();
    engine::Transform* parent = nullptr;
    if (engine::RectTransform* c = list ? list->content() : nullptr) parent = c->transform();
    // Uses the same key as Despawn in ReturnObject; if they differed, parked rows would not be
    // found again.
    engine::GameObject* row = PoolManager::Instance()->Spawn(tpl->name, parent);
    if (!row) {
        row = engine::GameObject::Instantiate(tpl, parent);
        row->SetActive(true);
    }
    // A render that throws is logged and the row is still returned, so one bad row doesn't stop
    // the refill.
    if (RenderFunc) {
        try {
            RenderFunc(index, row);
        } catch (...) {
            engine::Debug::LogCurrentException("BetterInitOnStart row " + std::to_string(index));
        }
    }
    return row;
}

void BetterInitOnStart::ReturnObject(engine::Transform* row) {
    if (!row) return;
    engine::GameObject* tpl = item.get();
    // Falls back to the row's own name once the template is gone.
    PoolManager::Instance()->Despawn(tpl ? tpl->name : row->gameObject()->name, row->gameObject());
}

}  // namespace Tolmek_HotFix
