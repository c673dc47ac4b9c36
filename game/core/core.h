#pragma once
// The tick hub: the per-frame, after-frame and one-second callback lists and the play clock.
// All state is class-wide; there is one hub per process (tests reset it with ResetForTests).
//
// A list is immutable: adding or removing stores a new list, and a run walks the list it found when it
// began. So a callback added during a run first runs next time, one removed during a run still runs if
// it comes later, and a run allocates nothing.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/object.h"
#include "framework/tools/callback.h"
#include "framework/tools/snapshot_list.h"

namespace Tolmek_HotFix {

class Core : public engine::Component {
public:
    using Callback = NorraModules::Callback<void()>;
    using List = NorraModules::SnapshotList<Callback>;

    // Ten game hours into the first day: 36000 game seconds / 144 game seconds per second of play.
    static constexpr int kSecRate = 144;

    static double runTime;
    static float baseTime;
    static bool GameLoaded;
    static bool canTick;
    static List UpdateAction;
    static List LateUpdateAction;
    static List SecondUpdateAction;

    // Where the play clock goes each frame it advances (the save keeps it).
    static std::function<void(double)> runTimeChanged;

    static double totalRunTime() { return runTime + static_cast<double>(baseTime); }

    static void AddUpdateListner(const Callback& cb) { Add(UpdateAction, cb); }
    static void AddLateUpdateListner(const Callback& cb) { Add(LateUpdateAction, cb); }
    static void AddSecondUpdateListner(const Callback& cb) { Add(SecondUpdateAction, cb); }
    static void RemoveUpdateListner(const Callback& cb) { Remove(UpdateAction, cb); }
    static void RemoveLateUpdateListner(const Callback& cb) { Remove(LateUpdateAction, cb); }
    static void RemoveSecondUpdateListner(const Callback& cb) { Remove(SecondUpdateAction, cb); }

    static void CanTick(bool value) { canTick = value; }
    static void AddRunTime(float seconds) { runTime += static_cast<double>(seconds); }

    // Runs the one-second list now, if the game is loaded (the one-second routine calls it).
    static void LogicSecondUpdate();

    static size_t Count(const List& list) { return list ? list->size() : 0; }
    static void ResetForTests();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    static void Add(List& list, const Callback& cb);
    static void Remove(List& list, const Callback& cb);
    static void Run(const List& list);
    static engine::Routine DoSecondUpdate();
};

}  // namespace Tolmek_HotFix
