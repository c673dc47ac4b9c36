#pragma once
// The typed, synchronous event bus. A listener subscribes to one event class and is called with the
// event object before Dispatch returns, in the order of subscription.
//
//   EventManager::AddListener<EventRefreshGold>(Listener<EventRefreshGold>::Bind(this, &MainUI::OnGold));
//   EventManager::Dispatch(EventFlyingMoney(pos, 5));
//
// Each class's listener list is immutable (a change stores a new list), so a dispatch walks the list
// it found without copying it: a listener added meanwhile is first called by the next dispatch, one
// removed meanwhile is still called if it comes later. A listener that throws is logged
// ("<EventClass> <message>") and skipped.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "framework/tools/callback.h"
#include "framework/tools/snapshot_list.h"
#include "framework/tools/type_name.h"
#include "game/events/events.h"

namespace Tolmek_HotFix {

class EventManager {
public:
    template <typename T>
    using Listener = NorraModules::Callback<void(T&)>;

    template <typename T>
    static void AddListener(const Listener<T>& listener) {
        static_assert(std::is_base_of_v<GameEvent, T>, "events derive from GameEvent");
        auto& list = Delegates<T>();
        if (!list) Track<T>();
        NorraModules::SnapshotAdd(list, listener);
    }

    // Removes the last equal listener; the class's entry goes with its last listener.
    template <typename T>
    static void RemoveListener(const Listener<T>& listener) {
        auto& list = Delegates<T>();
        if (NorraModules::SnapshotRemoveLast(list, listener) && !list) --EntryCounter();
    }

    template <typename E>
    static void Dispatch(E&& event) {
        using T = std::remove_cvref_t<E>;
        static_assert(std::is_base_of_v<GameEvent, T>, "events derive from GameEvent");
        static_assert(!std::is_const_v<std::remove_reference_t<E>>, "listeners may change the event");
        ListPtr<T> snapshot = Delegates<T>();
        if (!snapshot) return;
        T& e = event;
        for (size_t i = 0, n = snapshot->size(); i < n; ++i) {
            try {
                (*snapshot)[i](e);
            } catch (const std::exception& ex) {
                engine::Debug::LogError(NorraModules::ShortTypeName<T>() + " " + ex.what());
            } catch (...) {
                engine::Debug::LogError(NorraModules::ShortTypeName<T>() + " unknown exception");
            }
        }
    }

    template <typename T>
    static bool HasEntry() {
        return static_cast<bool>(Delegates<T>());
    }
    template <typename T>
    static size_t ListenerCount() {
        auto& list = Delegates<T>();
        return list ? list->size() : 0;
    }
    // Event classes that have at least one listener.
    static size_t EntryCount() { return static_cast<size_t>(EntryCounter()); }

    // Shared payloads of the most frequent sends: the same object every time.
    static Tolmek_HotFix::EventRefreshGold eventRefreshGold;
    static Tolmek_HotFix::EventRefreshDiamond eventRefreshDiamond;
    static Tolmek_HotFix::EventRefreshStrength eventRefreshStrength;
    static Tolmek_HotFix::EventRefreshHeart eventRefreshHeart;
    static Tolmek_HotFix::EventRefreshSpireme eventRefreshSpireme;
    static Tolmek_HotFix::EventRefreshMaxHeart eventRefreshMaxHeart;
    static Tolmek_HotFix::EventRefreshEmployeeUpgrade eventRefreshEmployeeUpgrade;
    static Tolmek_HotFix::EventRefreshEmployeeAdvanced eventRefreshEmployeeAdvanced;
    static Tolmek_HotFix::EventRefreshScratchShovel eventRefreshScratchShovel;
    static Tolmek_HotFix::EventRefreshScratchStamp eventRefreshScratchStamp;
    static Tolmek_HotFix::EventRefreshActivityCoin eventRefreshActivityCoin;
    static Tolmek_HotFix::EventRefreshActivityStuff eventRefreshActivityStuff;
    static Tolmek_HotFix::EventGameItemChange eventGameItemChange;
    static Tolmek_HotFix::EventShopStateChanged eventShopStateChanged;

    // Shortcut senders, each dispatching its shared payload.
    static void EventRefreshGold() { Dispatch(eventRefreshGold); }
    static void EventRefreshDiamond() { Dispatch(eventRefreshDiamond); }
    static void EventRefreshStrength() { Dispatch(eventRefreshStrength); }
    static void EventRefreshHeart() { Dispatch(eventRefreshHeart); }
    static void EventRefreshSpireme() { Dispatch(eventRefreshSpireme); }
    static void EventRefreshMaxHeart() { Dispatch(eventRefreshMaxHeart); }
    static void EventRefreshEmployeeUpgrade() { Dispatch(eventRefreshEmployeeUpgrade); }
    static void EventRefreshEmployeeAdvanced() { Dispatch(eventRefreshEmployeeAdvanced); }
    static void EventRefreshScratchShovel() { Dispatch(eventRefreshScratchShovel); }
    static void EventRefreshScratchStamp() { Dispatch(eventRefreshScratchStamp); }
    static void EventRefreshActivityCoin() { Dispatch(eventRefreshActivityCoin); }
    static void EventRefreshActivityStuff() { Dispatch(eventRefreshActivityStuff); }
    static void EventShopStateChanged() { Dispatch(eventShopStateChanged); }
    static void EventGameItemChange(GameItemBase* item) {
        eventGameItemChange.data = item;
        Dispatch(eventGameItemChange);
    }

    // Drops every listener of every class (tests).
    static void ResetForTests();

private:
    template <typename T>
    using ListPtr = std::shared_ptr<const std::vector<Listener<T>>>;

    // Kept for the whole process: objects torn down after the statics (at exit) still unsubscribe.
    template <typename T>
    static ListPtr<T>& Delegates() {
        static ListPtr<T>& list = *new ListPtr<T>();
        return list;
    }
    template <typename T>
    static void Track() {
        ++EntryCounter();
        static bool tracked = false;
        if (tracked) return;
        tracked = true;
        Resets().push_back([] { Delegates<T>().reset(); });
    }
    static int& EntryCounter();
    static std::vector<std::function<void()>>& Resets();
};

// Subscriptions that end with their owner: a screen or manager keeps one as a member and listens
// through it, so it writes no paired remove for each event. Clear (or the owner going away) removes
// them all, newest first.
//
//   EventSubscriptions events;                                  // a member
//   events.Listen(this, &MainUI::OnGold);                       // in AddListners
//   events.Clear();                                             // in RemoveListners (optional)
class EventSubscriptions {
public:
    EventSubscriptions() = default;
    EventSubscriptions(const EventSubscriptions&) = delete;
    EventSubscriptions& operator=(const EventSubscriptions&) = delete;
    ~EventSubscriptions() { Clear(); }

    template <typename T>
    void Listen(const EventManager::Listener<T>& listener) {
        EventManager::AddListener<T>(listener);
        removes_.push_back([listener] { EventManager::RemoveListener<T>(listener); });
    }
    template <typename T, typename C>
    void Listen(C* owner, void (C::*method)(T&)) {
        Listen<T>(EventManager::Listener<T>::Bind(owner, method));
    }
    void Clear() {
        auto removes = std::move(removes_);
        removes_.clear();
        for (auto it = removes.rbegin(); it != removes.rend(); ++it) (*it)();
    }
    size_t size() const { return removes_.size(); }

private:
    std::vector<std::function<void()>> removes_;
};

}  // namespace Tolmek_HotFix
