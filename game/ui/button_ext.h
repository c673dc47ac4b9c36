#pragma once
// The button of every screen: click actions behind a debounce on game time, an optional lock that
// answers with a toast, vibration, a click sound and a press animation.
//
//   btn->AddClickListner([this] { OnBuyClicked(); });
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace Tolmek_HotFix {

class ButtonSelectSwitch;

class ButtonExt : public engine::Cloneable<ButtonExt, engine::Button> {
public:
    bool enableSound = true;
    bool enableAnim = true;
    bool forceColor = true;
    bool vibrate = true;
    engine::Ref<Tolmek_HotFix::ButtonSelectSwitch> ButtonSelectSwitch;

    // Appends `action`; `delta` is the least time between two accepted clicks (the last call sets it
    // for the whole button).
    void AddClickListner(std::function<void()> action, float delta = 0.2f);
    void RemoveClickListner();
    void LockButton(bool locked, bool interactable = true);
    void SetActive(bool active);

    bool locked() const { return locked_; }
    float lastTime() const { return lastTime_; }
    float delta() const { return delta_; }
    size_t actionCount() const { return _OnClicked.size(); }

    // The click as the engine button delivers it.
    void OnClicked();

    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshSelectSwitch();

    std::vector<std::function<void()>> _OnClicked;
    float lastTime_ = 0;
    float delta_ = 0;
    bool locked_ = false;
};

// A click of `button` runs `fn` on `owner` while the owner lives: a screen or widget may be gone by
// the time its button is pressed.
template <typename C>
void OnClick(C* owner, ButtonExt* button, void (std::type_identity_t<C>::*fn)()) {
    if (!button) return;
    engine::Ref<C> self(owner);
    button->AddClickListner([self, fn] {
        if (C* s = self.get()) (s->*fn)();
    });
}

// OnClick for each button and its member (a missing button is skipped).
template <typename C>
void OnClicks(C* owner, std::initializer_list<std::pair<ButtonExt*, void (C::*)()>> clicks) {
    for (const auto& click : clicks) OnClick(owner, click.first, click.second);
}

}  // namespace Tolmek_HotFix
