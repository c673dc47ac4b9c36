#pragma once
// The sticker album: one page per sticker type, each sticker drawn in full once owned, the page
// reward when a page is complete (once), and the stage rewards at fixed totals of stickers owned,
// lowest first, one per claim. Every claim is saved at once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/rect_transform.h"
#include "game/configs/configs.h"
#include "game/data/game_item_base.h"
#include "game/garden/garden_data.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class GardenStickerItem : public MainMonoBase {
public:
    static inline const engine::Color LockColor{1, 1, 1, 0.4f};
    engine::Ref<engine::Image> Img_Icon;
    engine::Ref<TextExt> Txt_Name;
    bool owned = false;
    void SetData(const Configs::CLStickersItem* row, bool isOwned);
};

class GardenStickerUI : public UIBase {
public:
    struct SelectItem {
        int32_t page = 0;
        engine::Ref<engine::GameObject> go, Img_Select, Img_RedDot;
        engine::Ref<TextExt> Txt_Name;
        engine::Ref<ButtonExt> button;
    };

    GardenData* data = nullptr;
    std::vector<std::pair<int32_t, std::string>> pageNames;  // type -> page-name key, in album order
    int32_t page = 0;
    GardenData::StickerPage* stickerPage = nullptr;
    const std::vector<const Configs::CLStickersItem*>* cfgs = nullptr;
    std::unique_ptr<GameItemBase> pageReward;
    std::vector<engine::Ref<GardenStickerItem>> itemList;
    std::vector<SelectItem> selectList;

    engine::Ref<engine::RectTransform> Trans_Stickers, Trans_SelectContent;
    engine::Ref<engine::GameObject> Obj_SelectList, Img_SelectRedDot, Obj_AllDone;
    engine::Ref<TextExt> Txt_Title, Txt_SelectName, Txt_PageRewardCount, Txt_PageProgress, Txt_StageProgress, Txt_StageRewardCount;
    engine::Ref<engine::Image> Img_PageReward, Img_StageReward;
    engine::Ref<engine::Slider> Slider_Stage;
    engine::Ref<ButtonExt> Btn_PageReward, Btn_StageReward, Btn_SelectExpand, Btn_Close;

    void Show() override;
    void RenderBase();
    void SelectPage(int32_t type);
    void RefreshContent();
    void ButtonPageRewardClicked();
    void ButtonStageRewardClicked();
    void ButtonSelectExpandClicked();
    void SwitchSelectContent(bool show);

    static constexpr const char* kStickerTemplate = "GardenStickerItem";
    static constexpr const char* kSelectTemplate = "GardenStickerSelectItem";
    static constexpr const char* kNotComplete = "贴纸未收集齐哟";
    static void RegisterTemplate();

protected:
    void AddListners() override;
};

}  // namespace Tolmek_HotFix
