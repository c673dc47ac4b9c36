/*
 * Declares components that hold little state of their own: the day-and-night ones read the clock
 * afresh in RefreshLight, which OnCreate and the event handler share, and the cloud repeats one
 * timed move. Subscriptions live in `events_`, filled by AddListners and cleared by
 * RemoveListners.
 */
#pragma once
// The restaurant follows the game clock's day and night: objects that exist only by day or only by
// night, a light that tints the scene blue at night, and clouds that drift across the sky.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"

namespace engine {
class Light2D;
}

namespace Tolmek_HotFix {

class ActiveOnDay : public MainMonoBase {
public:
    void RefreshLight();

protected:
    void OnCreate() override;
    void AddListners() override;
    void RemoveListners() override;
    void OnDayNight(EventDayNightChanged&) { RefreshLight(); }
    EventSubscriptions events_;
};

class ActiveOnNight : public MainMonoBase {
public:
    void RefreshLight();

protected:
    void OnCreate() override;
    void AddListners() override;
    void RemoveListners() override;
    void OnDayNight(EventDayNightChanged&) { RefreshLight(); }
    EventSubscriptions events_;
};

class LightOnNight : public MainMonoBase {
public:
    static constexpr float kFadeTime = 1.5f;
    // Channels run from 0 to 1, so 101, 104 and 159 out of 255 become about 0.40, 0.41 and 0.62.
    static constexpr engine::Color kNightColor{101 / 255.0f, 104 / 255.0f, 159 / 255.0f, 1};
    static constexpr const char* kMissingLight = "Light2D组件丢失";

    // Found in OnCreate; while it is null RefreshLight starts no fade.
    engine::Ref<engine::Light2D> M_Light;
    engine::Tween tweener;

    void RefreshLight();

protected:
    void OnCreate() override;
    void OnTeardown() override;
    void AddListners() override;
    void RemoveListners() override;
    void OnDayNight(EventDayNightChanged&) { RefreshLight(); }
    EventSubscriptions events_;
};

// Applied in one step without a fade; a null light is ignored.
struct LightData {
    engine::Color color = engine::Color::white();
    float Intensity = 1;
    void RefreshLight(engine::Light2D* light) const;
};

class LightAdapter : public MainMonoBase {
public:
    void DoInject() {}
};

class CloudMoving : public engine::Component {
public:
    // The first pass starts where the object stands; later passes start here.
    engine::Vector3 From;
    engine::Vector3 To;
    // Just the length counts; the direction comes from `To`.
    engine::Vector3 Speed{0.1f, 0, 0};

    void Awake() override;
    void OnDestroy() override;
    void DoMove();
    // The planned length in seconds of the current pass, not the time elapsed.
    float passTime() const { return time; }

private:
    void MoveTo(float seconds);
    float time = 0;
    engine::Tween tween_;
};

}  // namespace Tolmek_HotFix
