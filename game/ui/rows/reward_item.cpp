/*
 * Shows one item and remembers it for the tap, which opens the popup of the item set last. Both
 * SetData forms store the item first, so a null one turns the tap into a no-op while the picture
 * and texts stay as they were. Icons come through the row's loader, as a single sprite or out of
 * an atlas.
 */
#include "game/ui/rows/reward_item.h"

#include "game/configs/configs.h"
#include "game/data/game_item_base.h"
#include "game/tools/utils.h"
#include "game/ui/button_ext.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {
std::string Thousands(const GameItemBase& item) {
    return Utils::ConvertToThousand(static_cast<float>(item.count.Get()), 2, false);
}
}  // namespace

void RewardItem::AddListners() {
    MainMonoBase::AddListners();
    if (ButtonExt* b = ButtonClick.get()) b->AddClickListner([this] { OnClicked(); });
}

void RewardItem::SetData(std::shared_ptr<GameItemBase> value) {
    item = std::move(value);
    if (!item) return;
    const Configs::GameItemItem* cfg = item->cfg;
    if (engine::Image* img = icon.get()) {
        // An item without a config or without an atlas name takes the single-sprite path, with an
        // empty sprite name when there is no config at all.
        if (!cfg || cfg->atlas.empty())
            Loader().SetSpriteIcon(img, cfg ? cfg->iconSmall : std::string(), nullptr, true);
        else
            Loader().GetSpriteAtlas(img, cfg->atlas, item->Icon());
        if (item->Type() == GameItemBase::kTypeDecoration) img->transform()->localScale = {1.5f, 1.5f, 1};
    }
    if (TextExt* d = desc.get()) d->text(cfg ? Configs::TranslateLanguage(cfg->name) : std::string());
    if (TextExt* c = count.get()) c->text("X" + Thousands(*item));
}

void SetItemIconScaled(LoaderBase& loader, engine::Image* image, const GameItemBase& item, float scale) {
    if (!image) return;
    // The load may end after the image is gone, so the callback holds a Ref and checks it instead
    // of keeping the raw pointer.
    engine::Ref<engine::Image> target = image;
    std::string atlas = item.cfg ? item.cfg->atlas : std::string();
    loader.GetSpriteAtlas(image, atlas, item.Icon(), [target, scale] {
        if (engine::Image* i = target.get()) {
            // This needs the loaded sprite: a picture with a natural size of 200 x 100 and a scale
            // of 0.5 is drawn 100 x 50.
            i->SetNativeSize();
            i->transform()->localScale = {scale, scale, 1};
        }
    });
}

void RewardItem::SetData(std::shared_ptr<GameItemBase> value, float scale) {
    item = std::move(value);
    if (!item) return;
    SetItemIconScaled(Loader(), icon.get(), *item, scale);
    if (TextExt* c = count.get()) c->text(Thousands(*item));
}

void RewardItem::HideBackgroud() {
    if (auto* bg = backgroud.get()) bg->SetActive(false);
}

void RewardItem::EnableButton(bool isEnable) {
    ButtonExt* b = ButtonClick.get();
    if (!b) return;
    b->SetInteractable(isEnable);
    // A button that is not interactable would still catch the tap through its graphic; with the
    // raycast target off, the tap passes to whatever lies beneath.
    if (engine::Graphic* g = b->targetGraphic.get()) g->raycastTarget = isEnable;
}

void RewardItem::OnClicked() {
    if (item) ShowItemPopUp(item);
}

}  // namespace Tolmek_HotFix
