/*
 * Defines the contract between a screen and its manager. The manager registers a new screen, calls
 * Initialize once and then Show; a reused screen gets Show again without Initialize. Subclasses
 * override these hooks.
 */
#pragma once
// The start-up shell's screen base and names. The shell keeps its own small screen framework because
// it must work before any game asset has been loaded.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/coroutine.h"
#include "engine/core/object.h"

namespace Tolmek_Main {

// Each value serves as registry key, object name and the template path after "UI/", so a changed
// value must change in all three uses.
struct eUIType {
    static constexpr const char* LoadingUI = "LoadingUI";
    static constexpr const char* AlertUI = "AlertUI";
    static constexpr const char* AgeUI = "AgeUI";
    static constexpr const char* CertificateUI = "CertificateUI";
    static constexpr const char* BulletinUI = "BulletinUI";
    static constexpr const char* MessageUI = "MessageUI";
    static constexpr const char* MaskUI = "MaskUI";
    static constexpr const char* LoadingMaskUI = "LoadingMaskUI";
};

// Defined in ui_base.cpp by a run-time hash, so do not read these while initialising statics in
// other source files.
struct UIAnimHash {
    static const int PopUpIdle, PopUpIn, PopUpOut, Finished, ArrowShake, ArrowIdle;
};

class UIBase : public engine::Component {
public:
    std::string UIName;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> closeBg;
    bool blockSceneRayCaster = true;

    bool isClosing() const { return _isClosing; }

    virtual void Initialize() {}
    virtual void Show();
    virtual void Close();
    virtual void OnCloseAnimationFinished();
    virtual void OnMaskClicked() { Close(); }

    void PlayAnim(int stateHash);
    void CloseWithAnimation() { PlayAnim(UIAnimHash::PopUpOut); }
    void DestroySelf();
    engine::Routine StartSingleCloseAnimation();

protected:
    // Set from the start of Close until the next Show; the manager does not reuse a screen while
    // it is set.
    bool _isClosing = false;
    engine::CoroutineRef closeCo;
};

}  // namespace Tolmek_Main
