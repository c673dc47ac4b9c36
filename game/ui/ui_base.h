#pragma once
// The base of every screen, panel and pop-up. A screen lives on the root object of its own template,
// whose address key is the screen's name; UIManager loads it, names it, initialises it once and shows
// it on every show request, and the screen closes itself with its sound and animation.
//
//   class TipUI : public UIBase {
//   public:
//       void SetData(const std::string& text) { Find<engine::Text>("Txt_Tip")->SetText(text); }
//   };
//   UIManager::Show<TipUI>([](TipUI* ui) { if (ui) ui->SetData("你好"); });
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/coroutine.h"
#include "engine/core/hook.h"
#include "engine/core/object.h"
#include "framework/tools/type_name.h"
#include "game/core/main_mono_base.h"
#include "game/ui/ui_anim_hash.h"

namespace Tolmek_HotFix {

class UIBase : public MainMonoBase {
public:
    // ShopManager.RefreshShopGiftPack(jumpType, giftType, callback or none), asked on every close.
    static engine::Hook<void(int, int, std::function<void(bool)>)> refreshShopGiftPack;

    // The screen's registry name; written by the manager before Initialize.
    std::string UIName;
    // Plays "PopUpIn" on show and "PopUpOut" on close, if the template has one.
    engine::Ref<engine::Animator> animator;
    // A backdrop: a tap on it counts as a tap outside the screen.
    engine::Ref<engine::GameObject> closeBg;

    bool isClosing() const { return _isClosing; }

    // Once per loaded screen, before its first Show.
    virtual void Initialize();
    // On every show request while registered; overrides refresh their content and call the base.
    virtual void Show();
    virtual void PlayOpenCloseAudio();
    virtual void Close();
    virtual void OnCloseAnimationFinished();
    virtual void OnMaskClicked() { Close(); }

    // The child at the relative path `name` and its component T; null (and a logged line) when either
    // is missing.
    template <typename T>
    T* Find(const std::string& name) {
        engine::Transform* child = FindChild(name);
        if (!child) return nullptr;
        T* c = child->gameObject()->GetComponent<T>();
        if (!c) LogError(gameObject()->name + "没有找到节点组件 " + NorraModules::ShortTypeName<T>());
        return c;
    }

    void CloseWithAnimation();
    void DestroySelf();
    void PlayClickSound();

    // The names whose first initialisation reports panel_enter.
    static bool ReportsPanelEnter(const std::string& name);

protected:
    virtual engine::Transform* FindChild(const std::string& name);

    bool _isClosing = false;
    engine::CoroutineRef closeCo;

private:
    void PlayAnim(int stateHash);
};

}  // namespace Tolmek_HotFix
