/*
 * Scales a button to 0.95 on press, back on release, and to 1.05 on a click. The handlers share
 * one tween, and each stops the running one first so that two never drive the scale together.
 */
#include "game/ui/widgets/button_click_anim.h"

#include "engine/tween/tweens.h"

namespace Tolmek_HotFix {

void ButtonClickAnim::Awake() {
    // The resting size is read once here, and every later animation is relative to it.
    orgScale = transform()->localScale;
    button = GetComponent<engine::Button>();
}

void ButtonClickAnim::Stop() {
    if (tweener.IsActive()) tweener.Kill();
}

void ButtonClickAnim::OnPointerDown(engine::PointerEventData&) {
    // Always from the resting scale, so an interrupted press never starts half-shrunk.
    Stop();
    transform()->localScale = orgScale;
    tweener = engine::Tweens::Scale(transform(), engine::Vector3{orgScale.x * 0.95f, orgScale.y * 0.95f, 1}, 0.1f);
}

void ButtonClickAnim::OnPointerUp(engine::PointerEventData&) {
    Stop();
    tweener = engine::Tweens::Scale(transform(), orgScale, 0.1f);
}

void ButtonClickAnim::Clicked() {
    Stop();
    transform()->localScale = orgScale;
    // The pulse ends enlarged, so completion restores the scale; the Ref skips this if the
    // component is gone.
    engine::Ref<ButtonClickAnim> self(this);
    tweener = engine::Tweens::Scale(transform(), engine::Vector3{orgScale.x * 1.05f, orgScale.y * 1.05f, 1}, 0.1f)
                  .OnComplete([self] {
                      if (auto* s = self.get()) s->transform()->localScale = s->orgScale;
                  });
}

}  // namespace Tolmek_HotFix
