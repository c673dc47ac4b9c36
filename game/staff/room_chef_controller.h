#pragma once
// The chef of a private room: cooks the order of the group at its room's table, every dish in
// order at the room's own stove, and serves the whole order itself with the last dish. A room
// without a hired chef has the placeholder "YG000", which cooks only once the player has tapped
// the table's manual-cook button.
#include <string>

#include "game/staff/chef_controller_base.h"

namespace Tolmek_HotFix {

class Menu;
class RoomTableBase;

class RoomChefControllerBase : public ChefControllerBase {
public:
    engine::Ref<RoomTableBase> table;
    std::string tableId;

    bool isVirtual() const;

    void SetData(const Configs::NPCItem* npc) override;
    void GoWork() override;
    KitchenSeat* GetCookSeat() override;
    engine::Vector3 GetWorkPosition() override;
    void AfterCooked() override;
    bool IsKitchenSeatOccupied(Dishes*) override { return false; }
    Dishes* DishesToCook() override;
    void CastCookSkill() override { CastSkill3(0); }
    engine::Vector3 GetPatrolPoint() override;
    virtual Menu* GetMenu() { return nullptr; }
    // The first room table whose decoration type is tableId.
    void FindTable();

protected:
    // The room's patrol-point group of the map.
    virtual engine::GameObject* PatrolGroup() const { return nullptr; }
};

template <int N>
class RoomChefController : public RoomChefControllerBase {
public:
    static inline engine::Ref<RoomChefController> instance;
    Menu* GetMenu() override;
    engine::Vector3 GetWorkPosition() override;

protected:
    void OnCreate() override;
    engine::GameObject* PatrolGroup() const override;
};

class Room1ChefController : public RoomChefController<1> {
public:
    static constexpr const char* kTemplate = "Room1Controller";
    Room1ChefController() { _tag = "Room1ChefController"; }
};
class Room2ChefController : public RoomChefController<2> {
public:
    static constexpr const char* kTemplate = "Room2Controller";
    Room2ChefController() { _tag = "Room2ChefController"; }
};
class Room3ChefController : public RoomChefController<3> {
public:
    static constexpr const char* kTemplate = "Room3Controller";
    Room3ChefController() { _tag = "Room3ChefController"; }
};

}  // namespace Tolmek_HotFix
