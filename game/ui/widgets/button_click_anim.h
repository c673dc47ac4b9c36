#pragma once
// Press feedback of a button: shrinks to 95 % while pressed and springs back on release.
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/events.h"
#include "engine/ui/selectable.h"

namespace Tolmek_HotFix {

class ButtonClickAnim : public engine::Cloneable<ButtonClickAnim>,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
public:
    engine::Tween tweener;
    engine::Vector3 orgScale{1, 1, 1};
    engine::Ref<engine::Button> button;

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    // A short pop to 105 % (for binding in templates).
    void Clicked();

private:
    void Stop();
};

}  // namespace Tolmek_HotFix
