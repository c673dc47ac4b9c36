/*
 * Puts a merge piece into the restaurant scene as a tappable sprite and turns a tap into a piece
 * on the merge board. A request is counted as loading, built from a template under one shared
 * root, and given its position and table row when the load ends. A tap asks MergeManager for a
 * slot; once the piece is placed, the drop is released and an icon flies across the main screen to
 * the board button. The root, loading count and loader are static and are reset together.
 */
#include "game/merge/drop_ji_yi.h"

#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/builder.h"
#include "engine/core/log.h"
#include "game/extensions/game_random.h"
#include "game/extensions/scene_object_extension.h"
#include "game/merge/merge_manager.h"
#include "game/restaurant/scene_button.h"
#include "game/staff/skill_base.h"
#include "game/tools/utils.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

using engine::GameObject;
using engine::Transform;

engine::Ref<GameObject>& rootObject() {
    static engine::Ref<GameObject> r;
    return r;
}
// Loads asked for and not yet answered. Drop raises it and the load callback lowers it, so Count
// includes drops that have not arrived yet.
int& loading() {
    static int n = 0;
    return n;
}

constexpr float kDropSize = 0.45f;  // world units

GameObject* BuildDrop(Transform* parent) {
    GameObject* g = GameObject::Create(DropJiYi::kTemplate, parent);
    g->layer = std::max(0, engine::LayerMask::NameToLayer("Scene"));  // the camera must see it for taps
    auto* sprite = g->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::Placeholder("", kDropSize * 100, kDropSize * 100);
    sprite->color = engine::Color{0.75f, 0.55f, 0.95f, 1};
    sprite->sortingOrder = 60;  // above tables and characters
    // The tap area is wider than the nominal drop size, 0.45 * 1.4 = 0.63 units a side, so a tap
    // slightly off it still counts.
    g->AddComponent<engine::BoxCollider2D>()->size = {kDropSize * 1.4f, kDropSize * 1.4f};
    g->AddComponent<SceneButton>();
    g->AddComponent<DropJiYi>();
    return g;
}

GameObject* BuildUIItem(Transform* parent) {
    return BuildInactive(DropJiYiUIItem::kTemplate, parent, [](engine::ui::W& root) {
        root.Size(72, 72);
        auto* item = root.Add<DropJiYiUIItem>();
        item->icon = root.Image("icon", "").Stretch().Get<engine::Image>();
    });
}

// The item and merge tables share ids, which is how a piece finds its icon. A null row gives null,
// so callers test only the result.
const Configs::GameItemItem* ItemRow(const Configs::MergeItem* row) {
    return row ? Configs::instance().GameItem().Find(row->id) : nullptr;
}

}  // namespace

LoaderBase& DropJiYi::M_Loader() {
    // Never destroyed: the address store may be gone at exit; resets hand everything back.
    static LoaderBase* loader = new LoaderBase();
    return *loader;
}

void DropJiYi::RegisterTemplates() {
    if (!engine::Templates::Has(kTemplate)) engine::Templates::Register(kTemplate, BuildDrop);
    if (!engine::Templates::Has(DropJiYiUIItem::kTemplate))
        engine::Templates::Register(DropJiYiUIItem::kTemplate, BuildUIItem);
}

Transform* DropJiYi::root() {
    if (!rootObject()) rootObject() = GameObject::Create(kRootName);
    return rootObject()->transform();
}

int DropJiYi::Count() {
    int lying = rootObject() ? static_cast<int>(rootObject()->transform()->Children().size()) : 0;
    return lying + loading();
}

void DropJiYi::Create(const Configs::MergeItem* row, engine::Vector3 pos, float max) {
    if (!row) return;
    root();
    // Loading drops count too, or several requests in one frame could all pass the limit. With 2
    // lying, 1 loading and a max of 3, the test 3 <= 3 refuses the drop.
    if (max <= static_cast<float>(Count())) {
        engine::Debug::Log("记忆掉落已满");
        return;
    }
    Drop(row, pos);
}

void DropJiYi::Create(const Configs::MergeItem* row, engine::Vector3 pos) {
    if (!row) return;
    root();
    Drop(row, pos);
}

void DropJiYi::Drop(const Configs::MergeItem* row, engine::Vector3 pos) {
    RegisterTemplates();
    // Drawn now, so drops asked for in one frame land apart whatever order their loads finish in.
    pos.x += GameRandom::Range(-kScatter, kScatter);
    pos.y += GameRandom::Range(-kScatter, kScatter);
    // Raised before the load is asked for and lowered in the callback ahead of the null check, so
    // a failed load gives its place back too.
    ++loading();
    M_Loader().LoadSceneObject<DropJiYi>(kTemplate, root(), [row, pos](DropJiYi* drop) {
        --loading();
        if (!drop) return;
        drop->transform()->SetPosition(pos);
        drop->SetData(row);
    });
}

void DropJiYi::OnCreate() {
    MainMonoBase::OnCreate();
    SceneButton = gameObject()->GetComponent<Tolmek_HotFix::SceneButton>();
    SpriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (SceneButton) {
        // The listener holds a Ref rather than this, so a click after the drop has gone does
        // nothing.
        engine::Ref<DropJiYi> self(this);
        SceneButton->AddClickListner([self] {
            if (self) self->OnClick();
        });
    }
}

void DropJiYi::SetData(const Configs::MergeItem* row) {
    cfg = row;
    const Configs::GameItemItem* item = ItemRow(row);
    // Without an item row the placeholder sprite stays, but cfg is already set and the drop can
    // still be tapped.
    if (SpriteRenderer && item) Loader().GetSpriteAtlas(SpriteRenderer.get(), item->atlas, item->iconSmall);
}

void DropJiYi::OnClick() {
    if (!cfg) return;
    engine::Ref<DropJiYi> self(this);
    const Configs::MergeItem* row = cfg;
    // AddMergeItem calls back before it returns, with the piece already on the board. The drop is
    // released only after that success; on null it keeps lying there and can be tapped again.
    MergeManager::instance()->AddMergeItem(cfg->id, [self, row](MergeItemData* piece) {
        if (!piece) {
            UIManager::ShowMessage("脑海已满，先进行合成吧");
            return;
        }
        if (!self) return;
        // Where the drop lies on the screen, in the screen's own points (the icon is placed from them).
        engine::Camera* camera = engine::Camera::main();
        // Read before the release below, after which the drop's transform must not be used.
        const engine::Vector3 world = self->transform()->position();
        const engine::Vector3 seen = camera ? camera->WorldToScreenPoint(world) : engine::Vector3{world.x, world.y, 0};
        const engine::Vector2 from{seen.x, seen.y};
        M_Loader().Release(self->gameObject());
        const engine::Ref<UIBase>* shown = UIManager::Showing().Find(eUIType::MainUI);
        UIBase* main = shown ? shown->get() : nullptr;
        if (!main) return;  // nothing to fly to; the piece is on the board all the same
        GameObject* button = SceneObjectExtension::mFindObject(main->gameObject(), "Btn_Merge");
        // The main screen may close before this load ends, so the button is held by a Ref and
        // tested again. The other captures are copies that do not need the released drop.
        M_Loader().LoadSceneObject<DropJiYiUIItem>(
            DropJiYiUIItem::kTemplate, main->transform(), [from, row, button = engine::Ref<GameObject>(button)](DropJiYiUIItem* fly) {
                if (!fly) return;
                fly->SetData(row);
                engine::Transform* parent = fly->transform()->parent();
                auto* rect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
                engine::Vector2 local;
                // Converts the screen point into the parent's coordinates, which localPosition is
                // measured in. If that fails, the icon starts where loading put it.
                if (rect && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, from, nullptr, local))
                    fly->transform()->localPosition = {local.x, local.y, 0};
                engine::Ref<GameObject> flying(fly->gameObject());
                // Runs when the flight ends, by when the icon may have gone with its screen; the
                // Ref keeps it from being released then.
                auto done = [flying] {
                    if (flying) M_Loader().Release(flying.get());
                };
                if (!button) return done();
                engine::Tweens::Move(fly->transform(), button->transform()->position(), kFlySeconds).OnComplete(done);
            });
    });
}

void DropJiYiUIItem::SetData(const Configs::MergeItem* row) {
    const Configs::GameItemItem* item = ItemRow(row);
    if (icon && item) Loader().GetSpriteAtlas(icon.get(), item->atlas, item->iconSmall);
}

void DropJiYi::ResetForTests() {
    M_Loader().Clear();
    rootObject() = nullptr;
    loading() = 0;
}

namespace {
// Set while statics are initialized, so skills reach drops through the hook alone. An unknown
// piece id gives a null row, which Create ignores.
[[maybe_unused]] const bool kInstalled = [] {
    SkillBase::dropMemory.Install([](const std::string& mergeId, engine::Vector3 at, int limit) {
        DropJiYi::Create(Configs::instance().Merge().Find(mergeId), at, static_cast<float>(limit));
    });
    return engine::Resets::Join(engine::Resets::Floor::Game, &DropJiYi::ResetForTests);
}();
}  // namespace

}  // namespace Tolmek_HotFix
