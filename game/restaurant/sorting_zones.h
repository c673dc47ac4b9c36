#pragma once
// Draw-order zones: a character walking through a zone is drawn at the zone's order (in front of or
// behind the scenery there), and back at its own order when it leaves.
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/colliders.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"

namespace Tolmek_HotFix {

class TextExt;

struct SortingLayerItem {
    engine::Ref<engine::SpriteRenderer> meshRender;  // may be absent
    engine::Ref<engine::SortingGroup> sortingGroup;  // may be absent
    int defaultOrder = 0;
    void EnterIn(int order, bool additive);
    void ExitOut();
};

class SortingLayerReceiver : public MainMonoBase {
public:
    std::vector<SortingLayerItem> items;
    std::vector<engine::Ref<SortingLayerReceiver>> subReceivers;
    void EnterIn(int order, bool additive);
    void ExitOut();

protected:
    void OnCreate() override;
};

class SortingLayerChanger : public MainMonoBase, public engine::ITrigger2DHandler {
public:
    int SortingLayer = 0;  // a draw order within the layer
    bool addtive = false;
    void OnTriggerEnter2D(engine::BoxCollider2D& other) override;
    void OnTriggerExit2D(engine::BoxCollider2D& other) override;

protected:
    void OnCreate() override;
};

class SceneShopName : public MainMonoBase {
public:
    engine::Ref<TextExt> dayName, nightName;
    void Refresh();
    void Start() override { Refresh(); }

protected:
    void AddListners() override;
    void RemoveListners() override;
    void OnShopName(EventShopNameChanged&) { Refresh(); }
    EventSubscriptions events_;
};

}  // namespace Tolmek_HotFix
