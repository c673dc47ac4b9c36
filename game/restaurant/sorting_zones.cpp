/*
 * Switches draw orders as colliders enter and leave zones, and keeps the shop sign's text current.
 * A changer finds the receiver under the entering object and hands it the zone's order; the
 * receiver passes it to its items and to the receivers below it. The sign refreshes at start and
 * again on the shop name event.
 */
#include "game/restaurant/sorting_zones.h"

#include "game/data/player_data.h"
#include "game/events/event_manager.h"
#include "game/ui/setting/setting_ui.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix {

// Additive orders build on defaultOrder, not on the current order: zone 100 with default 3 gives
// 103, however often it is entered. Otherwise the result is 100.
void SortingLayerItem::EnterIn(int order, bool additive) {
    int o = additive ? order + defaultOrder : order;
    if (meshRender) meshRender->sortingOrder = o;
    if (sortingGroup) sortingGroup->sortingOrder = o;
}

void SortingLayerItem::ExitOut() {
    if (meshRender) meshRender->sortingOrder = defaultOrder;
    if (sortingGroup) sortingGroup->sortingOrder = defaultOrder;
}

// Collects receivers at every depth, inactive ones too. A deeper one may be reached along several
// paths, which does no harm because EnterIn and ExitOut set the same value each time.
void SortingLayerReceiver::OnCreate() {
    MainMonoBase::OnCreate();
    for (SortingLayerReceiver* r : gameObject()->GetComponentsInChildren<SortingLayerReceiver>(true))
        if (r != this) subReceivers.emplace_back(r);
}

void SortingLayerReceiver::EnterIn(int order, bool additive) {
    for (auto& item : items) item.EnterIn(order, additive);
    for (auto& r : subReceivers)
        if (r) r->EnterIn(order, additive);
}

void SortingLayerReceiver::ExitOut() {
    for (auto& item : items) item.ExitOut();
    for (auto& r : subReceivers)
        if (r) r->ExitOut();
}

void SortingLayerChanger::OnCreate() {
    MainMonoBase::OnCreate();
    engine::Physics2D::EnsureHooked();
}

// An object with no receiver under it passes through unchanged.
void SortingLayerChanger::OnTriggerEnter2D(engine::BoxCollider2D& other) {
    if (auto* r = other.gameObject()->GetComponentInChildren<SortingLayerReceiver>(true))
        r->EnterIn(SortingLayer, addtive);
}

void SortingLayerChanger::OnTriggerExit2D(engine::BoxCollider2D& other) {
    if (auto* r = other.gameObject()->GetComponentInChildren<SortingLayerReceiver>(true)) r->ExitOut();
}

void SceneShopName::Refresh() {
    // Without loaded player data the labels keep their present text.
    if (!PlayerData::instance()._data) return;
    // A shop never renamed carries the name the naming screen offers first.
    std::string name = PlayerData::data().userName.value_or("");
    if (name.empty()) name = NameUI::DefaultShopName();
    if (dayName) dayName->text(name);
    if (nightName) nightName->text(name);
}

void SceneShopName::AddListners() { events_.Listen(this, &SceneShopName::OnShopName); }

void SceneShopName::RemoveListners() { events_.Clear(); }

}  // namespace Tolmek_HotFix
