#pragma once
// The small helpers the staff screens share: showing and hiding parts, filling labels, binding buttons
// to members of a screen or widget that may be gone by the time they are pressed, the price slots of a
// step, the offer of more of a short item, and the employee red-dot listener.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "game/data/game_item_base.h"
#include "game/events/red_dot_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/counters/currency_items.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix::staff_ui {

inline void SetShown(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
inline void SetShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
inline void SetText(const engine::Ref<TextExt>& t, const std::string& s) {
    if (t) t->text(s);
}

// A click of `button` runs `fn` on `owner` while the owner lives.
template <typename C>
void OnClick(C* owner, ButtonExt* button, void (C::*fn)()) {
    if (!button) return;
    engine::Ref<C> self(owner);
    button->AddClickListner([self, fn] {
        if (C* s = self.get()) (s->*fn)();
    }, 0.2f);
}

// OnClick for each button and its member (a missing button is skipped).
template <typename C>
void OnClicks(C* owner, std::initializer_list<std::pair<ButtonExt*, void (C::*)()>> clicks) {
    for (const auto& click : clicks) OnClick(owner, click.first, click.second);
}

// The price slots of a step: slot i shows price i, the slots past the price are hidden.
inline void FillCostSlots(const std::vector<engine::Ref<ConsumeItem>>& slots, const std::vector<EmployeeCost>& price) {
    for (size_t i = 0; i < slots.size(); ++i) {
        ConsumeItem* slot = slots[i].get();
        if (!slot) continue;
        const bool used = i < price.size();
        slot->gameObject()->SetActive(used);
        if (used) slot->SetData(GameItemBase::CreateNew(price[i].id, static_cast<int32_t>(price[i].count)));
    }
}

// The popup that offers more of an item the player is short of.
void OfferMore(std::shared_ptr<GameItemBase> shown);
// The toast of a short price, then the offer of `count` more of item `id`.
void ShowShortOf(const std::string& toast, const std::string& id, int64_t count);

// The listener of a staff screen part on the employee red dots: joined once, left once. The manager
// may be gone first when everything is torn down, and then there is nothing to leave.
class EmployeeRedDots {
public:
    template <typename C>
    void Join(C* owner, void (C::*fn)(eRedDotType, bool, int)) {
        if (joined_) return;
        listener_ = RedDotListener::Bind(owner, fn);
        RedDotManager::instance()->RegisterRedDotEvent(eRedDotDefine::Employee, listener_);
        joined_ = true;
    }
    void Leave() {
        if (joined_ && RedDotManager::HasInstance())
            RedDotManager::instance()->RemoveRedDotEvent(eRedDotDefine::Employee, listener_);
        joined_ = false;
    }
    bool joined() const { return joined_; }

private:
    RedDotListener listener_;
    bool joined_ = false;
};

}  // namespace Tolmek_HotFix::staff_ui
