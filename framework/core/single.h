#pragma once
// The framework's own single-instance bases (lighter than the game's, no tag, no loader, no ticks).
//
//   class AdManager : public Single<AdManager> { ... };          // AdManager::Inst()
//   class DelayGame : public MonoSingle<DelayGame> { ... };      // a component on "MonoSingles"
//
// Single<T>: the constructor registers the instance; a second construction throws "不是唯一单例".
// MonoSingle<T>: components live on the one "MonoSingles" object; a second one is destroyed at once.
#include <memory>
#include <stdexcept>

#include "engine/core/object.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"

namespace NorraModules {

inline constexpr const char* kNotUniqueSingleton = "不是唯一单例";

template <typename T>
class Single {
public:
    static T* Inst() {
        if (!instance) {
            owner_.reset(new T());  // the constructor registers it
            instance = owner_.get();
            engine::Resets::JoinOnce(engine::Resets::Floor::Framework, [] { ResetForTests(); });
            instance->OnCreate();
        }
        return static_cast<T*>(instance);
    }
    static bool HasInstance() { return instance != nullptr; }

    virtual void Initialize() {}

    Single(const Single&) = delete;
    Single& operator=(const Single&) = delete;
    virtual ~Single() {
        if (instance == this) instance = nullptr;
    }

    static void ResetForTests() {
        auto owned = std::move(owner_);
        owned.reset();
        instance = nullptr;
    }

protected:
    Single() {
        if (instance) throw std::runtime_error(kNotUniqueSingleton);
        instance = this;  // as the base: the T part is still being built
    }
    virtual void OnCreate() {}

    static inline Single* instance = nullptr;

private:
    static inline std::unique_ptr<T> owner_;
};

template <typename T>
class MonoSingle : public engine::Component {
public:
    static constexpr const char* kHostName = "MonoSingles";

    static T* Inst() {
        if (T* live = instance.get()) return live;
        engine::GameObject* host = engine::GameObject::Find(kHostName);
        if (!host) host = engine::GameObject::Create(kHostName);
        T* added = host->AddComponent<T>();  // runs OnCreate at once
        if (added->IsAlive()) instance = added;
        return instance.get();
    }
    static bool HasInstance() { return static_cast<bool>(instance); }

    virtual void Initialize() {}

    void Awake() override { OnCreate(); }
    void OnDestroy() override { OnTeardown(); }

protected:
    virtual void OnCreate() {
        T* self = static_cast<T*>(this);
        if (T* live = instance.get(); live && live != self) {
            engine::Object::Destroy(this);
            throw std::runtime_error(kNotUniqueSingleton);
        }
        gameObject()->DontDestroyOnLoad();
        instance = self;
    }
    virtual void OnTeardown() {
        // Only the registered instance clears the slot: a rejected duplicate must not orphan it.
        if (instance.raw() == static_cast<T*>(this)) instance.reset();
    }

    static inline engine::Ref<T> instance;
};

}  // namespace NorraModules
