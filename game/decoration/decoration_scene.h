#pragma once
// The decoration state in the restaurant scene: lock signs of locked areas, one locator per group
// type (shown while decorating), the placed decorations with their placing animation and breathing
// highlight, and the placeholders (tables) that work once the decoration of their slot is placed.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/core/main_mono_base.h"
#include "game/decoration/decoration_data.h"
#include "game/events/event_manager.h"
#include "game/extensions/transform_extension.h"

namespace Tolmek_HotFix {

class SceneButton;

// The root of an area's lock sign.
class DecorationAreaAdapter : public MainMonoBase {
public:
    static constexpr float kFocusSpeed = 0.9f;

    engine::Ref<SceneButton> UnlockButton;
    engine::Ref<engine::GameObject> redPoint;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Text> costText;  // the level and gold the area asks
    const Configs::DecorationAreaItem* cfg = nullptr;

    void SetData(const std::string& areaKey);
    void UnlockButtonClicked();
    // Unlocks the area, then shows the decoration screen's entry panel.
    void UnlockClicked();
    void DoUnlock();
    // The red dot: the store level and the gold reach the area's.
    void DoSecondUpdate() override;

    // The map's tables, chairs and passes of the area's groups ("<group>_table..."): drawn grey while
    // this sign stands.
    void ShadeArea(bool locked);

protected:
    void AddListners() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> shaded_;
};

// A scene button per group type, shown while decorating.
class DecorationGroupLocator : public MainMonoBase {
public:
    std::string groupType;
    engine::Ref<engine::GameObject> redPoint;
    engine::Ref<SceneButton> DecorateButton;
    engine::Ref<engine::GameObject> selectedLook;  // the button's selected look
    engine::Ref<engine::Text> desc;
    std::vector<DecorationItemData*> Decorations;
    bool unlocked = false;

    void Selected(bool selected);
    void SetUnlocked(bool on);
    void Show();
    void Hide();
    void DecorateButtonClicked();
    // The red dot: a released decoration of the group that is not owned and can be bought now.
    void DoSecondUpdate() override;

protected:
    void OnCreate() override;
    void AddListners() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

// Base of the scene pieces that only work once the decoration of their slot is placed.
class DecorationBase : public MainMonoBase {
public:
    DecorationMapEditorData editorData;
    bool Unlock = false;

protected:
    void AddListners() override;
    void RemoveListners() override;

private:
    void OnDecorationUnlocked(EventDecorationUnlocked& e);
    EventSubscriptions events;
};

class Breath;

// The root of every decoration object.
class MapItem : public MainMonoBase {
public:
    engine::Ref<engine::GameObject> Trans_Focus;  // the child the camera focuses on
    DecorationItemData* data = nullptr;
    engine::Ref<Breath> breath;

    void SetData(DecorationItemData* record) { data = record; }
    // Enables the first animation controller of the subtree (depth-first, itself included).
    void PlayAnim();
    void Show();
    void Hide();
    // For authoring: finds or makes the child "Trans_Focus".
    void InitDefault();

protected:
    void OnCreate() override;
};

// A highlight that fades the decoration's sprites in and out.
class Breath : public MainMonoBase {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    bool isShowing = false;
    bool isBreathing = false;

    // 0.5 + 0.5 * (sin(3.5 t) + 1) / 2 on the scaled game clock.
    static float alpha();
    void Show();
    void Hide();
    void DoBreath(bool on);
    void DoUpdate() override;

    // The components T of the object (when includeSelf) and of each child followed by that child's
    // subtree; on the object and its children a component whose object is tagged "Light" is left out.
    template <typename T>
    static std::vector<T*> mGetComponentsRecursive(engine::GameObject* go, bool includeSelf);

protected:
    void OnCreate() override;
};

template <typename T>
std::vector<T*> Breath::mGetComponentsRecursive(engine::GameObject* go, bool includeSelf) {
    std::vector<T*> out;
    if (!go) return out;
    auto own = [&out](engine::GameObject* g) {
        if (g->CompareTag("Light")) return;
        if (T* c = g->GetComponent<T>()) out.push_back(c);
    };
    if (includeSelf) own(go);
    for (const auto& child : go->transform()->Children()) {
        own(child.get());
        TransformExtension::mGetComponentsRecursive<T>(child->transform(), out, false);
    }
    return out;
}

}  // namespace Tolmek_HotFix
