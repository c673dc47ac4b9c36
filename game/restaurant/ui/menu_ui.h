#pragma once
// The table menu screen: a table's name, its ordered dishes by menu type with a cooking dial per
// type, the bill total and the skills that acted on the order. It reads the menu; it changes nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/restaurant/recipe_data.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ButtonExt;
class Dishes;
class Menu;
class Table;
class TextExt;

using TipsCallBack = std::function<void(engine::Transform*, const std::string&)>;

// One dish line: name and price in the dish's colour, and the flash mark.
class MenuSmallItem : public MainMonoBase {
public:
    static constexpr const char* kFlashTip = "【闪光】效果：售价+100%";

    engine::Ref<ButtonExt> ButtonFlash;
    engine::Ref<TextExt> DishName;
    TipsCallBack tipsCallBack;
    std::shared_ptr<Dishes> dishes;

    void SetData(std::shared_ptr<Dishes> dish, TipsCallBack tips);
    void RenderContent();
    // The line's text: red for a flashed dish, brown otherwise; always the single price.
    static std::string LineText(const Dishes& dish);

protected:
    void AddListners() override;
    void RemoveListners() override { events.Clear(); }

private:
    void OnFlashed(EventDishesFlashed& e);
    EventSubscriptions events;
};

// The dishes of one menu type with their cooking dial.
class MenuPartsItem : public MainMonoBase {
public:
    static constexpr float kRefreshSeconds = 0.2f;

    eMenuType menuType = eMenuType::AllOK;
    engine::Ref<engine::RectTransform> Content;
    engine::Ref<TextExt> partName;
    engine::Ref<engine::GameObject> cookDone, cookWait;
    engine::Ref<engine::Image> cookProgress;
    engine::Ref<engine::RectTransform> pointer;
    std::string MenuPartItemTemplate = "MenuSmallItem";
    std::vector<std::shared_ptr<Dishes>> dishes;
    Tools::SecondsLoopCall SecondsLoopCall;
    TipsCallBack tipsCallBack;

    void SetData(const Menu& menu, TipsCallBack tips);
    // Refreshes the dial; the repeating call never asks to stop by its answer (the done state stops it).
    bool RenderContent();

    bool finished() const { return finished_; }

protected:
    void OnCreate() override;
    void OnTeardown() override;

private:
    bool finished_ = false;
    bool inLoop_ = false;
};

class MenuUI : public UIBase {
public:
    std::vector<engine::Ref<MenuPartsItem>> menuParts;
    engine::Ref<TextExt> tableName, amount;
    engine::Ref<engine::RectTransform> skillContent;
    std::string skillItem = "TableMenuSkillItem";
    engine::Ref<engine::GameObject> tipsGo;
    engine::Ref<engine::RectTransform> tipsTrans, rectBg;
    engine::Ref<TextExt> tips;
    engine::Ref<ButtonExt> CloseTipsButton, CloseButton;
    std::shared_ptr<Menu> menu;

    void SetData(Table* table, Menu* m);
    void ShowTips(engine::Transform* anchor, const std::string& text);
    // The bill as the screen shows it: each dish at its recipe's price, twice for a flashed one.
    static int64_t Total(const Menu& m);

    static void RegisterTemplate();

protected:
    void AddListners() override;
};

}  // namespace Tolmek_HotFix
