/*
 * Applies the game clock's day flag to scene objects, and moves clouds along a repeating path. The
 * three day-and-night components run RefreshLight once in OnCreate and again from the OnDayNight
 * handler that AddListners subscribes, so each call works from the present flag and not from the
 * event's data. LightOnNight and CloudMoving keep their running tween in a member so that it can
 * be killed with its owner.
 */
#include "game/restaurant/day_night.h"

#include "engine/render/light2d.h"
#include "engine/tween/tweens.h"
#include "game/events/event_manager.h"
#include "game/managers/game_date_manager.h"

namespace Tolmek_HotFix {

namespace {
bool IsDay() { return GameDateManager::instance()->IsDayTime; }

}  // namespace

#define KITCHEN_DAY_NIGHT_LISTENERS(Class)                                      \
    void Class::AddListners() { events_.Listen(this, &Class::OnDayNight); } \
    void Class::RemoveListners() { events_.Clear(); }

KITCHEN_DAY_NIGHT_LISTENERS(ActiveOnDay)
KITCHEN_DAY_NIGHT_LISTENERS(ActiveOnNight)
KITCHEN_DAY_NIGHT_LISTENERS(LightOnNight)
#undef KITCHEN_DAY_NIGHT_LISTENERS

void ActiveOnDay::OnCreate() {
    MainMonoBase::OnCreate();
    RefreshLight();
}

void ActiveOnDay::RefreshLight() { gameObject()->SetActive(IsDay()); }

void ActiveOnNight::OnCreate() {
    MainMonoBase::OnCreate();
    RefreshLight();
}

void ActiveOnNight::RefreshLight() { gameObject()->SetActive(!IsDay()); }

void LightOnNight::OnCreate() {
    MainMonoBase::OnCreate();
    M_Light = GetComponent<engine::Light2D>();
    if (!M_Light) LogError(kMissingLight);
    RefreshLight();
}

void LightOnNight::OnTeardown() {
    if (tweener.IsActive()) tweener.Kill();
    MainMonoBase::OnTeardown();
}

void LightOnNight::RefreshLight() {
    // A day fade left running would fight the night fade over the colour and switch the light off
    // at its end.
    if (tweener.IsActive()) tweener.Kill();
    engine::Light2D* light = M_Light.get();
    if (!light) return;
    engine::Ref<engine::Light2D> ref(light);
    auto get = [ref] { return ref ? ref->color : engine::Color::white(); };
    auto set = [ref](engine::Color c) {
        if (ref) ref->color = c;
    };
    if (IsDay()) {
        tweener = engine::Tweens::To(get, set, engine::Color::white(), kFadeTime);
        // The light goes off after the fade, since switching it off first would hide the change to
        // white.
        tweener.OnComplete([ref] {
            if (ref) ref->SetEnabled(false);
        });
    } else {
        light->SetEnabled(true);
        tweener = engine::Tweens::To(get, set, kNightColor, kFadeTime);
    }
}

void LightData::RefreshLight(engine::Light2D* light) const {
    if (!light) return;
    light->color = color;
    light->intensity = Intensity;
}

void CloudMoving::Awake() {
    float len = Speed.Magnitude();
    // Duration is distance over the length of Speed: 5 units at the default 0.1 take 50 seconds. A
    // zero Speed gives 0 instead of a division by zero.
    time = len > 0 ? engine::Vector3::Distance(transform()->position(), To) / len : 0;
    MoveTo(time);
}

void CloudMoving::OnDestroy() {
    if (tween_.IsActive()) tween_.Kill();
}

void CloudMoving::DoMove() {
    transform()->SetPosition(From);
    float len = Speed.Magnitude();
    time = len > 0 ? engine::Vector3::Distance(From, To) / len : 0;
    MoveTo(time);
}

void CloudMoving::MoveTo(float seconds) {
    // The Ref lets the callback check that the cloud still exists before it starts the next pass.
    engine::Ref<CloudMoving> self(this);
    tween_ = engine::Tweens::LocalMove(transform(), To, seconds);
    tween_.OnComplete([self] {
        if (CloudMoving* c = self.get()) c->DoMove();
    });
}

}  // namespace Tolmek_HotFix
