#pragma once
// The game's single-instance bases.
//
//   class ItemManager : public Singleton<ItemManager> { ... };   // ItemManager::instance()
//   class GameManager : public MonoSingleton<GameManager> { ... }; // GameManager::Instance()
//
// Singleton<T> is made on first use and Init'ed once; it lives for the run (tests drop it with
// engine::Resets::ResetAll). MonoSingleton<T> takes a component already in the scene, or makes one on
// an object "Singleton_<namespace>.<class>" that survives scene loads.
#include <memory>

#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "framework/tools/type_name.h"
#include "game/core/main_logic_base.h"
#include "game/core/main_mono_base.h"

namespace Tolmek_HotFix {

template <typename T>
class Singleton : public MainLogicBase {
public:
    static T* instance() {
        if (!_instance) {
            _instance = std::make_unique<T>();
            engine::Resets::JoinOnce(engine::Resets::Floor::Game, [] { _instance.reset(); });
            static_cast<MainLogicBase*>(_instance.get())->Init();
        }
        return _instance.get();
    }
    static bool HasInstance() { return static_cast<bool>(_instance); }

    void Init() override { MainLogicBase::Init(); }
    virtual void Run() {}
    // The base's own teardown (an override of OnTeardown is not run); the instance stays.
    virtual void Destory() { MainLogicBase::OnTeardown(); }

private:
    static inline std::unique_ptr<T> _instance;
};

template <typename T>
class MonoSingleton : public MainMonoBase {
public:
    static T* Instance() {
        if (T* live = instance_.get()) return live;
        if (T* found = engine::Runtime::Current().FindObjectOfType<T>()) {
            instance_ = found;
            Track();
            return found;
        }
        auto* go = engine::GameObject::Create("Singleton_" + NorraModules::FullTypeName<T>());
        T* made = go->template AddComponent<T>();
        instance_ = made;
        static_cast<MainMonoBase*>(made)->Init();
        go->DontDestroyOnLoad();
        Track();
        return instance_.get();
    }
    static bool HasInstance() { return static_cast<bool>(instance_); }

    void Init() override { MainMonoBase::Init(); }
    virtual void Run() {}
    // The base's own teardown without destroying the component.
    virtual void Destory() { MainMonoBase::OnTeardown(); }

    void OnApplicationQuit() override { OnQuit(); }

protected:
    virtual void OnQuit() { instance_.reset(); }

    static inline engine::Ref<T> instance_;

private:
    static void Track() {
        static bool tracked = false;
        if (tracked) return;
        tracked = true;
        engine::Resets::JoinOnce(engine::Resets::Floor::Game, [] {
            instance_.reset();
            tracked = false;
        });
    }
};

}  // namespace Tolmek_HotFix
