#pragma once
// The plates of an order. A dish panel at the kitchen pass shows one open hall order as plates that
// fill as its dishes come out of the kitchen, with an OK button to serve it by hand once complete.
// A hall table draws the same plates for its group (arrangements for 2, 4 and 7), a private-room
// table its own place settings.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/restaurant/recipe_data.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace Tolmek_HotFix {

class ButtonExt;
class Dishes;
class Menu;

// One plate place: the type of dish it takes, the dish it shows, and the plate, food and flash.
class SceneDish : public MainMonoBase {
public:
    eMenuType menuType = eMenuType::AllOK;
    Dishes* dish = nullptr;
    engine::Ref<engine::SpriteRenderer> plateSp;
    engine::Ref<engine::SpriteRenderer> dishSp;
    engine::Ref<engine::GameObject> flash;
    float placeSize = 0.2f;  // world size of the plate, for a picture the atlas does not have

    bool showsDish() const { return dish != nullptr; }
    void Load(Dishes* d);
    // The eaten plate: no food, no flash.
    void ShowEmpty();
    void Clear();
    void RefreshFlash();
};

class DishPlateGroup : public MainMonoBase {
public:
    std::shared_ptr<Menu> menu;
    std::vector<engine::Ref<SceneDish>> M_Dishes;
    // Makes the group's places under it. A table has three arrangements and shows one, so the
    // places are made when the group is first picked rather than with the table.
    std::function<void(engine::Transform*)> buildPlaces;

    // Runs `buildPlaces` once and takes the places it made.
    void EnsurePlaces();

    void SetMenu(std::shared_ptr<Menu> m) { menu = std::move(m); }
    // The first free place of the dish's type shows it; none free, nothing.
    void DishCookDone(Dishes* d);
    // Serving a whole order: every drink place gets a drink of the order, then each other dish
    // its first free place of its type.
    void DishCookDone(const std::vector<std::shared_ptr<Dishes>>& dishes);
    void Clear();

protected:
    void OnCreate() override;
};

class SceneDishPlate : public MainMonoBase {
public:
    static constexpr const char* kTemplate = "SceneDishPlate";
    std::shared_ptr<Menu> menu;
    engine::Ref<DishPlateGroup> group2;
    engine::Ref<DishPlateGroup> group4;
    engine::Ref<DishPlateGroup> group7;
    engine::Ref<DishPlateGroup> curGroup;

    // Picks the arrangement for the group's size (2, 4 or 7; any other keeps the current one).
    virtual void SetMenu(std::shared_ptr<Menu> m);
    void HideExcept(DishPlateGroup* group);
    void Clear();
    // Plates show only once the beginner guide has finished.
    void RefreshVisible();

protected:
    void AddListners() override;
    void Start() override { RefreshVisible(); }

private:
    void OnGuideFinished(EventGuideFinished&) { RefreshVisible(); }
    EventSubscriptions events_;
};

// One panel at the kitchen pass.
class DishPanel : public MainMonoBase {
public:
    engine::Ref<ButtonExt> DishOKButton;
    engine::Ref<SceneDishPlate> dishPlate;
    std::shared_ptr<Menu> menu;
    // Where the flying tray of a served order goes from (the panel's position by default).
    static constexpr const char* kFlyMenu = "FlyMenu";

    void SetData(std::shared_ptr<Menu> m);
    void RefreshDishOKButton();
    void DishCookDone(Dishes* d);
    void HideDishOKButton();
    // Frees the panel; it takes the oldest waiting order at once.
    void ServeDish();
    void DishOKButtonClicked();

protected:
    void AddListners() override;
};

class DishPanelManager : public MainMonoBase {
public:
    static inline engine::Ref<DishPanelManager> instance;
    std::vector<engine::Ref<DishPanel>> dishPanels;
    std::vector<engine::Ref<SceneDishPlate>> sceneDishPlates;

    void SetDefault();

protected:
    void OnCreate() override;
};

// One place setting of a private-room table.
class RoomDishGroup : public MainMonoBase {
public:
    std::vector<engine::Ref<SceneDish>> sceneDishes;

    void ShowDishes(Dishes* d);
    void SetAllOK(Dishes* d);
    void ShowEmpty();
    void Clear();
    // Whether a free place of `AllOK` is left.
    bool HasFreeAllOK() const;

protected:
    void OnCreate() override;
};

class RoomDishPlate : public MainMonoBase {
public:
    std::shared_ptr<Menu> menu;
    std::vector<engine::Ref<RoomDishGroup>> roomDishGroups;

    void SetMenu(std::shared_ptr<Menu> m) { menu = std::move(m); }
    void ShowTableDishes();
    void ShowEmpty();
    void Clear();
    void SetDefault();
};

// A skill row of the table menu screen: the skill's icon, and on a tap its explanation.
class TableMenuSkillItem : public MainMonoBase {
public:
    engine::Ref<ButtonExt> SkillButton;
    engine::Ref<engine::Image> icon;
    std::function<void(engine::Transform*, const std::string&)> callback;
    const Configs::EmployeeSkillItem* skill = nullptr;

    void SetData(const Configs::EmployeeSkillItem* s, std::function<void(engine::Transform*, const std::string&)> cb);
    // The row's `tips` translated, with the values of `num` in its lettered places ("{A}", "{B}", ...).
    std::string TipsText() const;

protected:
    void AddListners() override;
};

}  // namespace Tolmek_HotFix
