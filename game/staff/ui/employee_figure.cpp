/*
 * Builds and keeps up the employee figures drawn on the staff screens. WornClothes finds the
 * clothes row, EmployeeLook turns it into a look, and ShowEmployeeFigure creates the standing,
 * looping figure. StandEmployeeIn joins the three for a slot that is refreshed repeatedly, and
 * decides whether the existing figure can be dressed again or has to be replaced.
 */
#include "game/staff/ui/employee_figure.h"

#include <algorithm>
#include <memory>

#include "engine/anim/skeleton_data.h"
#include "engine/ui/rect_transform.h"
#include "game/restaurant/restaurant_map.h"
#include "game/staff/employee_data.h"
#include "game/staff/employee_manager.h"

namespace Tolmek_HotFix {

// A missing row, an empty path and a clothes skeleton that fails to load all end at the "<id>_UI"
// skeleton. If that fails too, the default look stays, and the hat and apron are still added when
// the body loads.
engine::FigureLook EmployeeLook(const std::string& id, const Configs::EmployeeClothesItem* clothes) {
    engine::FigureLook look;
    std::shared_ptr<const engine::SkeletonData> shown;
    if (clothes && !clothes->path.empty()) shown = engine::SkeletonData::Load(clothes->path);
    if (!shown) shown = engine::SkeletonData::Load(id + "_UI");
    if (shown) look = engine::FigureLook::Of(*shown);
    // The marks of the job come from the body the employee walks the restaurant in.
    if (std::shared_ptr<const engine::SkeletonData> work = RestaurantMap::BodySkeleton(id)) {
        look.hat = work->hat;
        look.apron = work->apron;
        look.hatHeight = work->hatHeight;
    }
    return look;
}

const Configs::EmployeeClothesItem* WornClothes(const std::string& id) {
    EmployeeData* e = EmployeeManager::GetEmployeeData(id);
    if (!e || !e->hired()) return nullptr;
    EmployeeSkinData* worn = e->curSkin();
    return worn ? worn->wearCfg : nullptr;
}

engine::SkeletonGraphic* ShowEmployeeFigure(const EmployeeFigurePose& pose, const engine::FigureLook& look,
                                            engine::Transform* parent) {
    if (!parent) return nullptr;
    std::shared_ptr<const engine::SkeletonData> data = engine::SkeletonData::Load(pose.asset);
    if (!data) return nullptr;
    engine::SkeletonGraphic* figure = engine::SkeletonGraphic::NewSkeletonGraphicGameObject(data, parent);
    engine::GameObject* go = figure->gameObject();
    auto* rt = go->GetOrAddComponent<engine::RectTransform>();
    // Standing on its feet: the rectangle is the figure, its pivot under the feet.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With the pivot at the bottom middle, the anchored position is where the feet stand, and
    // scaling grows the figure upwards from there.
    rt->SetPivot({0.5f, 0});
    auto* drawn = go->AddComponent<engine::FigureGraphic>();
    drawn->look = look;
    drawn->SetNativeSize();
    rt->SetAnchoredPosition(pose.feet);
    go->transform()->localScale = {pose.scale, pose.scale, 1};
    if (!pose.skin.empty()) figure->skeleton.SetSkin(pose.skin);
    figure->skeleton.SetSlotsToSetupPose();
    figure->state.SetAnimation(0, pose.clip, true);
    return figure;
}

void StandEmployeeIn(engine::Ref<engine::SkeletonGraphic>& figure, engine::RectTransform* slot, const std::string& id,
                     const std::string& clip, float scale) {
    if (!slot) return;
    const std::string asset = id + "_UI";
    const engine::FigureLook look = EmployeeLook(id, WornClothes(id));
    // The asset name tells whether the figure still belongs to this employee. A kept figure only
    // gets the new look; `clip`, `scale` and the slot's size count only when one is built.
    if (engine::SkeletonGraphic* kept = figure.get(); kept && kept->skeletonDataAsset && kept->skeletonDataAsset->name == asset) {
        if (auto* drawn = kept->GetComponent<engine::FigureGraphic>()) drawn->look = look;
        return;
    }
    if (engine::SkeletonGraphic* old = figure.get()) {
        old->gameObject()->SetActive(false);  // gone at the frame's end, unseen until then
        engine::Object::Destroy(old->gameObject());
    }
    // As large as asked while the whole figure, hat and all, stays inside the slot.
    if (std::shared_ptr<const engine::SkeletonData> data = engine::SkeletonData::Load(asset))
        if (const float tall = engine::PaintedHeight(look, data->width, data->height); tall > 0)
            scale = std::min(scale, slot->size().y / tall);
    // The feet go half the slot's height below its centre. In a slot 300 high, a figure 200 tall
    // asked for at scale 2 was lowered to 300 / 200 = 1.5 and stands at y -150. If the asset does
    // not load, `figure` becomes null and the next call tries again.
    figure = ShowEmployeeFigure({asset, "", clip, {0, -slot->size().y / 2}, scale}, look, slot->transform());
}

}  // namespace Tolmek_HotFix
