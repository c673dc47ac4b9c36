#pragma once
// A reward row: an item's icon, name and amount; a tap opens the item's information popup.
#include <memory>

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "game/core/main_mono_base.h"

namespace Tolmek_HotFix {

class ButtonExt;
class GameItemBase;
class LoaderBase;
class TextExt;

// Loads the item's icon from its atlas into `image` and, once it is there, sets it to its natural
// size times `scale`.
void SetItemIconScaled(LoaderBase& loader, engine::Image* image, const GameItemBase& item, float scale);

class RewardItem : public MainMonoBase {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<ButtonExt> ButtonClick;
    engine::Ref<TextExt> count;
    engine::Ref<TextExt> desc;
    engine::Ref<engine::GameObject> backgroud;
    std::shared_ptr<GameItemBase> item;

    // Icon, name and "X" with the amount in thousands form; decorations show their icon larger.
    void SetData(std::shared_ptr<GameItemBase> value);
    // Icon at its natural size times `scale`, and the bare amount; the name is left as it is.
    void SetData(std::shared_ptr<GameItemBase> value, float scale);
    void HideBackgroud();
    void EnableButton(bool isEnable);

protected:
    void AddListners() override;

private:
    void OnClicked();
};

}  // namespace Tolmek_HotFix
