/*
 * Runs a screen's closing sequence. Close plays the exit animation and a coroutine waits for its
 * end; without an animator, or on an inactive object, the close finishes at once. Both ways meet
 * in OnCloseAnimationFinished, which destroys the object and has the manager drop its entry.
 */
#include "shell/ui/ui_base.h"

#include "engine/assets/addressables.h"
#include "shell/ui/ui_manager.h"

namespace Tolmek_Main {

const int UIAnimHash::PopUpIdle = engine::Animator::StringToHash("PopUpIdle");
const int UIAnimHash::PopUpIn = engine::Animator::StringToHash("PopUpIn");
const int UIAnimHash::PopUpOut = engine::Animator::StringToHash("PopUpOut");
const int UIAnimHash::Finished = engine::Animator::StringToHash("Finished");
const int UIAnimHash::ArrowShake = engine::Animator::StringToHash("ArrowShake");
const int UIAnimHash::ArrowIdle = engine::Animator::StringToHash("ArrowIdle");

void UIBase::Show() {
    _isClosing = false;
    PlayAnim(UIAnimHash::PopUpIn);
}

void UIBase::PlayAnim(int stateHash) {
    if (engine::Animator* a = animator.get()) a->Play(stateHash);
}

void UIBase::Close() {
    // Repeated calls, such as a double click on the background, must not start a second routine or
    // finish the close twice.
    if (_isClosing) return;
    _isClosing = true;
    if (!animator) {
        OnCloseAnimationFinished();
    } else {
        CloseWithAnimation();
        // The close animation ends in "Finished"; the routine sees it and finishes the close.
        if (isActiveAndEnabled())
            closeCo = StartCoroutine(StartSingleCloseAnimation());
        else
            OnCloseAnimationFinished();
    }
    // Packed screens are no instances of the asset system: this is a no-op for them.
    if (IsAlive()) engine::Addressables::ReleaseInstance(gameObject());
}

void UIBase::OnCloseAnimationFinished() {
    DestroySelf();
    UIManager::OnScreenClosed(this);
}

void UIBase::DestroySelf() {
    if (IsAlive() && gameObject() && gameObject()->IsAlive()) engine::Object::Destroy(gameObject());
}

engine::Routine UIBase::StartSingleCloseAnimation() {
    if (engine::Animator* a = animator.get()) {
        engine::Ref<engine::Animator> ref(a);
        engine::WaitUntil finished([ref] {
            engine::Animator* an = ref.get();
            // A destroyed or disabled animator would never reach "Finished", so either one also
            // ends the wait; otherwise the screen would stay open for good.
            return !an || !an->enabled() || an->GetCurrentAnimatorStateInfo(0).IsName("Finished");
        });
        co_await finished;
    }
    OnCloseAnimationFinished();
}

}  // namespace Tolmek_Main
