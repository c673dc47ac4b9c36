#pragma once
// A named call into a part of the program that sits above the caller or is not built yet. The
// caller declares the hook and calls it; the owner installs its binding when the program starts
// (kept through resets) and a test may replace it for one case (dropped by the next reset). A call
// while nothing is bound runs the fallback, or else does nothing and logs one warning naming the
// hook, so a missing wire shows instead of silently dropping a grant.
//
//   // the caller's header, and its .cpp (constant-initialised, so owners may install from their
//   // own static initialisers in any order):
//   static engine::Hook<void(int64_t)> grantStrength;
//   constinit engine::Hook<void(int64_t)> PlayerData::grantStrength{"ItemManager.AddStrength"};
//   grantStrength(30);                                   // the caller
//   PlayerData::grantStrength.Install([](int64_t n) {}); // the owner, once
//   PlayerData::grantStrength = [&](int64_t n) {};       // a test
//
// Hooks have static storage only: their reset is joined for the life of the process.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/resets.h"

namespace engine {

// The names of the hooks whose owner has installed a binding (kept for the life of the process), so a
// test can tell a built owner's hook left unbound.
struct HookOwners {
    static void NoteInstalled(const void* hook, const char* name);
    // How many distinct hooks of that name have a binding installed (two callers may share one name).
    static size_t Installed(const std::string& name);
};

template <typename Signature>
class Hook;

template <typename R, typename... Args>
class Hook<R(Args...)> {
public:
    using Fn = std::function<R(Args...)>;
    using Fallback = R (*)(Args...);

    // Unbound: the fallback stands in quietly, or (`Unbound::Warn`) also logs the one warning.
    enum class Unbound { Quiet, Warn };
    constexpr explicit Hook(const char* name, Fallback fallback = nullptr, Unbound unbound = Unbound::Quiet)
        : name_(name), fallback_(fallback), warnWithFallback_(unbound == Unbound::Warn) {}
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    // The owner's binding.
    void Install(Fn fn) {
        S().installed = std::move(fn);
        HookOwners::NoteInstalled(this, name_);
    }
    // A replacement for the current case.
    Hook& operator=(Fn fn) {
        S().replaced = std::move(fn);
        return *this;
    }

    // True when a call reaches a binding (not the fallback).
    bool IsBound() const { return state_ && (state_->replaced || state_->installed); }
    const char* name() const { return name_; }

    R operator()(Args... args) const {
        if (state_) {
            if (state_->replaced) return state_->replaced(std::forward<Args>(args)...);
            if (state_->installed) return state_->installed(std::forward<Args>(args)...);
        }
        if (!fallback_ || warnWithFallback_) {
            if (State& s = S(); !s.warned) {
                s.warned = true;
                Debug::LogWarning(std::string("not built yet: ") + name_);
            }
        }
        if (fallback_) return fallback_(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>) return R{};
    }

private:
    struct State {
        Fn installed;
        Fn replaced;
        bool warned = false;
    };
    State& S() const {
        if (!state_) {
            state_ = std::make_unique<State>();
            Resets::Join(Resets::Floor::Engine, [this] {
                state_->replaced = nullptr;
                state_->warned = false;
            });
        }
        return *state_;
    }

    const char* name_;
    Fallback fallback_;
    bool warnWithFallback_;
    mutable std::unique_ptr<State> state_;
};

}  // namespace engine
