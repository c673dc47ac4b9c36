/*
 * Supplies version and release settings per platform, and the engine's layer numbers and
 * sorting-layer ids by name. Both sets of ids are looked up together on the first request and kept
 * for the rest of the run.
 */
#include "game/consts/app_const.h"

#include "engine/core/runtime.h"

namespace Tolmek_HotFix {

WeChatAppConst::WeChatAppConst() {
    _Version = "1.0.0";
    _isRelease = false;
}

AndroidAppConst::AndroidAppConst() {
    // Copied when the object is constructed; a later change of the application version does not
    // show here.
    _Version = engine::Application::version;
    _isRelease = false;
}

IOSAppConst::IOSAppConst() {
    _Version = engine::Application::version;
    _isRelease = false;
}

// The platform is fixed here: callers get the Android constants through the base class, and the
// object lives until the program ends.
AppConstBase& AppConst::instance() {
    static std::unique_ptr<AppConstBase> inst = std::make_unique<AndroidAppConst>();
    return *inst;
}

namespace {

// The initialiser in LayerTable is positional, so the members and the names there must keep the
// same order.
struct Layers {
    int Default, Message, Player, Obstacle, SceneUI, Scene, UI, SceneDecorationUI;
};
const Layers& LayerTable() {
    // Runs on the first call instead of at program start, so the engine must be able to resolve
    // layer names by then.
    static const Layers l{
        engine::LayerMask::NameToLayer("Default"),  engine::LayerMask::NameToLayer("Message"),
        engine::LayerMask::NameToLayer("Player"),   engine::LayerMask::NameToLayer("Obstacle"),
        engine::LayerMask::NameToLayer("SceneUI"),  engine::LayerMask::NameToLayer("Scene"),
        engine::LayerMask::NameToLayer("UI"),       engine::LayerMask::NameToLayer("SceneDecorationUI"),
    };
    return l;
}

// As with Layers, the order must match the lookups in SortingTable.
struct Sorting {
    int Floor, Scene, Mask, SceneTips;
};
const Sorting& SortingTable() {
    static const Sorting s{
        engine::SortingLayer::NameToID("Floor"),
        engine::SortingLayer::NameToID("Scene"),
        engine::SortingLayer::NameToID("Mask"),
        engine::SortingLayer::NameToID("SceneTips"),
    };
    return s;
}

}  // namespace

int M_LayerMask::Default() { return LayerTable().Default; }
int M_LayerMask::Message() { return LayerTable().Message; }
int M_LayerMask::Player() { return LayerTable().Player; }
int M_LayerMask::Obstacle() { return LayerTable().Obstacle; }
int M_LayerMask::SceneUI() { return LayerTable().SceneUI; }
int M_LayerMask::Scene() { return LayerTable().Scene; }
int M_LayerMask::UI() { return LayerTable().UI; }
int M_LayerMask::SceneDecorationUI() { return LayerTable().SceneDecorationUI; }

int M_SoringLayerMask::Floor() { return SortingTable().Floor; }
int M_SoringLayerMask::Scene() { return SortingTable().Scene; }
int M_SoringLayerMask::Mask() { return SortingTable().Mask; }
int M_SoringLayerMask::SceneTips() { return SortingTable().SceneTips; }

}  // namespace Tolmek_HotFix
