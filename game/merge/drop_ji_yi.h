#pragma once
// A memory drop: a board piece lying in the restaurant as a small tappable sprite. Tapping it puts
// the piece on the main board and flies its icon to the main screen's board button. Drops are not
// saved; they live with the restaurant scene.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/configs/configs.h"
#include "game/core/loader_base.h"
#include "game/core/main_mono_base.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace Tolmek_HotFix {

class SceneButton;

class DropJiYi : public MainMonoBase {
public:
    static constexpr const char* kTemplate = "DropJiYi";
    static constexpr const char* kRootName = "Root_DropJiYi";
    static constexpr float kScatter = 0.5f;   // each axis, either way
    static constexpr float kFlySeconds = 1;

    engine::Ref<Tolmek_HotFix::SceneButton> SceneButton;
    engine::Ref<engine::SpriteRenderer> SpriteRenderer;
    const Configs::MergeItem* cfg = nullptr;

    // A drop of that piece near `pos`, unless `max` or more already lie in the restaurant.
    static void Create(const Configs::MergeItem* cfg, engine::Vector3 pos, float max);
    // The same without a limit (a reward that must not be lost).
    static void Create(const Configs::MergeItem* cfg, engine::Vector3 pos);
    void SetData(const Configs::MergeItem* row);

    // The parent of all drops, made again when it has gone.
    static engine::Transform* root();
    // Drops lying in the scene, with those still loading.
    static int Count();
    static LoaderBase& M_Loader();
    static void RegisterTemplates();
    static void ResetForTests();

    void OnClick();

protected:
    void OnCreate() override;

private:
    static void Drop(const Configs::MergeItem* cfg, engine::Vector3 pos);
};

class DropJiYiUIItem : public MainMonoBase {
public:
    static constexpr const char* kTemplate = "DropJiYiUIItem";
    engine::Ref<engine::Image> icon;
    void SetData(const Configs::MergeItem* row);
};

}  // namespace Tolmek_HotFix
