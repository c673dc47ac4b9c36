#pragma once
// The focus mask: darkens the screen except a hole over one target, points at it with a finger,
// types a hint and lets one input through: a tap inside the hole reaches the widget under it as if
// the mask were not there (then the step's callback runs), or, when armed, the next release anywhere.
//
//   UIManager::Show<DigHoleUI>(eUIType::DigHoleUI, [](DigHoleUI* m) {
//       if (!m) return;
//       auto p = button->transform()->position();
//       m->SetData(p.x, p.y, 200, 120, [] { UIManager::Close(eUIType::DigHoleUI); step->End(); });
//       m->ShowText(Configs::TranslateLanguage("Guide_101"));
//   });
#include <functional>
#include <string>

#include "engine/core/coroutine.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"
#include "engine/ui/events.h"
#include "engine/ui/ui.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace engine {
class SkeletonGraphic;
}

namespace Tolmek_HotFix {

// Passes a tap on the mask to what lies under the hole.
class PassEvent : public engine::Cloneable<PassEvent>, public engine::IPointerClickHandler {
public:
    static constexpr const char* kHoleBackground = "holebg";

    std::function<void()> clicked;
    bool checkFirst = true;
    // The target is a scene object the UI raycast cannot reach: a tap in the hole runs `clicked` even
    // when no widget took it (the step does the action itself). Cleared by each placement.
    bool sceneTarget = false;

    void SetClicked(std::function<void()> cb, bool first = true);
    void OnPointerClick(engine::PointerEventData& e) override;
    // The pass-through for any pointer event kind H: the hits under the tap from the top down, past the
    // tapped object, until one tagged "UIBottom"; each receives it (the first only with checkFirst).
    // True when it reached at least one.
    template <typename H, typename Fn>
    bool Pass(engine::PointerEventData& e, Fn&& fn);
};

class DigHoleUI : public UIBase {
public:
    engine::Ref<engine::RectTransform> MaskHole;
    engine::Ref<engine::RectTransform> RealHole;
    engine::Ref<PassEvent> passEvent;
    engine::Ref<engine::RectTransform> Finger;
    engine::Ref<engine::SkeletonGraphic> fingerFigure;
    engine::Ref<engine::SkeletonGraphic> tapEffect;
    engine::Ref<TextExt> Content;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // The dark surround: four pieces named "holebg" around MaskHole.
    engine::Ref<engine::RectTransform> holeTop, holeBottom, holeLeft, holeRight;

    bool anyKeyCallBack = false;
    std::function<void()> callBack;

    static constexpr float kHoleScaleFrom = 5, kHoleScaleTime = 0.25f, kEffectLead = 0.2f;

    // The hole on a widget at the screen position (x, y) (a world position of the overlay canvas).
    void SetData(float x, float y, float width, float height, std::function<void()> clicked, bool isShowFinger = true);
    // The hole on a scene point: the camera jumps there first, then the point becomes a canvas position.
    void SetWorldData(engine::Vector3 world, float width, float height, std::function<void()> clicked);
    // Types the hint; then the callback becomes the pass-through callback, or runs at once.
    void ShowText(const std::string& text, std::function<void()> cb = {}, bool isSetPassEvent = true);
    void SetAnyKeyCallBack(std::function<void()> cb);
    void ShowFinger(bool show);
    // How many times the tap effect has played since the last placement (tests, tools).
    int effectPlays() const { return effectPlays_; }
    // The duration of the finger's "idle" clip, which times the effect.
    float FingerCycle() const;

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    static void RegisterTemplate();

protected:
    void OnTeardown() override;

private:
    void PlaceHole(float width, float height);
    void RestartEffect();
    void StopEffect();
    static engine::Routine EffectLoop(engine::Ref<DigHoleUI> self);
    engine::CoroutineRef effect_;
    engine::Tween holeTween_;
    int effectPlays_ = 0;
};

template <typename H, typename Fn>
bool PassEvent::Pass(engine::PointerEventData& e, Fn&& fn) {
    engine::EventSystem* es = engine::EventSystem::current();
    if (!es) return false;
    std::vector<engine::RaycastResult> hits;
    es->RaycastAll(e.position, hits);
    if (hits.empty()) return false;
    engine::GameObject* tapped = e.pointerCurrentRaycast.gameObject ? e.pointerCurrentRaycast.gameObject : hits.front().gameObject;
    if (!tapped || tapped->name == kHoleBackground) return false;
    bool delivered = false;
    for (const engine::RaycastResult& hit : hits) {
        engine::GameObject* g = hit.gameObject;
        if (!g || g == tapped) continue;
        if (g->CompareTag("UIBottom")) break;
        engine::ExecuteEvents::Execute<H>(g, fn);
        delivered = true;
        if (checkFirst) break;
    }
    return delivered;
}

}  // namespace Tolmek_HotFix
