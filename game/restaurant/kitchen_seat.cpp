/*
 * Runs the cooking pop-ups of the kitchen seats, finds seats and patrol points, and swaps stove
 * objects on cooking events. A seat's `open_` flag goes up in ShowDishes and down as soon as
 * HideDishes starts; the click handler reads it at tap time, so it can stay installed between
 * dishes. Opening and closing are scale tweens on one transform, and each kills what runs there
 * before starting its own. KitchenManager puts itself in a static reference on creation, which the
 * joined Game reset drops.
 */
#include "game/restaurant/kitchen_seat.h"

#include "engine/core/resets.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "game/extensions/game_random.h"
#include "game/restaurant/dishes.h"
#include "game/ui/button_ext.h"

namespace Tolmek_HotFix {

namespace {
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

void KitchenSeat::OnEnable() {
    if (btnCook && transCook) {
        transCook->transform()->localScale = {1, 0, 1};
        // A flat pop-up is switched off as well: it draws nothing and must not catch taps.
        transCook->SetActive(false);
    }
    open_ = false;
}

void KitchenSeat::ShowDishes(Dishes* dish) {
    if (!transCook) return;
    if (imgDishes && dish && dish->cfg) Loader().GetSpriteAtlas(imgDishes.get(), dish->cfg->smallAtlas, dish->cfg->iconSmall);
    engine::Transform* t = transCook->transform();
    // A closing tween left running would end by clearing the picture and switching the pop-up off
    // under the new dish.
    engine::Tweens::Kill(t);
    transCook->SetActive(true);
    engine::Tweens::ScaleY(t, 1, 0.4f).SetEase(engine::Ease::InOutExpo);
    open_ = true;
}

void KitchenSeat::HideDishes() {
    if (!transCook) return;
    engine::Transform* t = transCook->transform();
    engine::Tweens::Kill(t);
    // Lowered before the tween starts, so taps during the 0.25 seconds of closing already do
    // nothing.
    open_ = false;
    engine::Ref<engine::Image> icon = imgDishes;
    engine::Ref<engine::GameObject> popUp = transCook;
    engine::Tweens::ScaleY(t, 0, 0.25f).SetEase(engine::Ease::InOutExpo).OnComplete([icon, popUp] {
        if (icon) icon->sprite.reset();
        if (popUp) popUp->SetActive(false);
    });
}

void KitchenSeat::SetProgress(float progress) {
    if (imgProgress) imgProgress->SetFillAmount(progress);
}

void KitchenSeat::SetClicked(std::function<void()> action) {
    if (!btnCook) return;
    // The old listener goes first; otherwise one tap would run the actions of earlier dishes too.
    btnCook->RemoveClickListner();
    engine::Ref<KitchenSeat> self = this;
    btnCook->AddClickListner(
        [self, action] {
            // The finished dish keeps the action until the next one; taps then would push its time
            // below zero and make it "not cooked" again.
            if (!self || !self->open_ || !action) return;
            action();
        },
        0.2f);
}

void KitchenManager::OnCreate() {
    instance = this;
    MainMonoBase::OnCreate();
}

engine::Vector3 KitchenManager::KitchenPatrolPoint() const {
    // Without the points object this gives the manager's own position, and with a childless one
    // that object's position. The draw below therefore has at least one child to pick.
    if (!HeroPatrolPoints || HeroPatrolPoints->transform()->childCount() == 0)
        return HeroPatrolPoints ? HeroPatrolPoints->transform()->position() : transform()->position();
    engine::Transform* root = HeroPatrolPoints->transform();
    return root->GetChild(GameRandom::Range(0, root->childCount()))->position();
}

KitchenSeat* KitchenManager::SeatOf(eMenuType type) const {
    switch (type) {
        case eMenuType::QianCai: return QianCai.get();
        case eMenuType::YinPin: return YinPin.get();
        case eMenuType::ZhuCai: return ZhuCai.get();
        case eMenuType::ShiShu: return ShiShu.get();
        case eMenuType::ZhuShi: return ZhuShi.get();
        case eMenuType::TianDian: return TianDian.get();
        // AllOK (-1) ends here. A seat that was never set gives null as well, so callers must
        // check the result.
        default: return nullptr;
    }
}

void KitchenCookHolder::AddListners() {
    events_.Listen(this, &KitchenCookHolder::OnZhuCai);
    events_.Listen(this, &KitchenCookHolder::OnShiShu);
    events_.Listen(this, &KitchenCookHolder::OnZhuShi);
}

void KitchenCookHolder::OnZhuCai(EventChefCookZhuCai& e) { Show(cook3Stove, e.Cooking); }

void KitchenCookHolder::OnShiShu(EventChefCookShiShu& e) {
    // Without `cook4Upper` the stove is left as it is too; the other two handlers test each object
    // separately.
    if (!cook4Upper) return;
    Show(cook4Upper, !e.Cooking);
    Show(cook4Stove, e.Cooking);
}

// Cooking hides base and upper and shows the stove; the end of cooking reverses all three.
void KitchenCookHolder::OnZhuShi(EventChefCookZhuShi& e) {
    Show(cook5Base, !e.Cooking);
    Show(cook5Upper, !e.Cooking);
    Show(cook5Stove, e.Cooking);
}

namespace {
[[maybe_unused]] const bool kResetJoined =
    engine::Resets::Join(engine::Resets::Floor::Game, [] { KitchenManager::instance.reset(); });
}  // namespace

}  // namespace Tolmek_HotFix
