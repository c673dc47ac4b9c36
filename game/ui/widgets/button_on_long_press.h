#pragma once
// A button that repeats while held: every 0.3 s at first, every 0.2 s once held for firstTime
// seconds and every 0.1 s from secondTime on. Releasing over it also clicks; sliding off stops it.
#include "engine/ui/events.h"
#include "game/core/main_mono_base.h"

namespace Tolmek_HotFix {

class ButtonOnLongPress : public MainMonoBase,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerExitHandler,
                          public engine::IPointerClickHandler {
public:
    engine::UIEvent<> onLongPress;
    engine::UIEvent<> onClick;
    bool isPointerDown = false;
    bool longPressTriggered = false;
    float time = 0;      // held for
    float duration = 0;  // since the last repeat
    float firstTime = 3;
    float secondTime = 5;

    void SetFirstAndSecondTime(float time1, float time2) {
        firstTime = time1;
        secondTime = time2;
    }
    // The repeat interval after being held for `held` seconds.
    float Interval(float held) const { return held < firstTime ? 0.3f : held < secondTime ? 0.2f : 0.1f; }

    void Start() override { StartUpdate(); }
    void DoUpdate() override;
    void OnDisable() override { isPointerDown = false; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;

protected:
    void OnTeardown() override { StopUpdate(); }
};

}  // namespace Tolmek_HotFix
