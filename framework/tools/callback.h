#pragma once
// A callback that can be compared, so that "remove the equal callback" works without a stored handle.
//
//   auto a = Callback<void()>::Bind(this, &Manager::DoUpdate);
//   auto b = Callback<void()>::Bind(this, &Manager::DoUpdate);   // a == b: same target, same method
//
// Identity:
//   - a bound method: the target object (as the method's class sees it) and the method;
//   - a free function: the function;
//   - any other callable (a lambda): the callback it was wrapped in and every copy of that callback.
// Copying never allocates; wrapping a lambda allocates once.
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace NorraModules {

template <typename Sig>
class Callback;

template <typename R, typename... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}  // NOLINT

    Callback(R (*fn)(Args...)) {  // NOLINT
        if (!fn) return;
        StoreMethod(fn);
        methodType_ = &typeid(fn);
        invoke_ = [](const Callback& self, Args... args) -> R {
            R (*f)(Args...);
            std::memcpy(&f, self.method_, sizeof f);
            return f(std::forward<Args>(args)...);
        };
    }

    template <typename F,
              typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback> &&
                                          !std::is_pointer_v<std::decay_t<F>> &&
                                          std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
    Callback(F&& f) {  // NOLINT
        using Fn = std::decay_t<F>;
        auto owned = std::make_shared<Fn>(std::forward<F>(f));
        identity_ = owned.get();
        object_ = owned.get();
        functor_ = std::move(owned);
        methodType_ = &typeid(Fn);
        invoke_ = [](const Callback& self, Args... args) -> R {
            return (*static_cast<Fn*>(self.object_))(std::forward<Args>(args)...);
        };
    }

    template <typename T, typename C>
    static Callback Bind(T* target, R (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the target's class");
        Callback cb;
        if (!target || !method) return cb;
        C* as = target;
        cb.object_ = as;
        cb.identity_ = as;
        cb.StoreMethod(method);
        cb.methodType_ = &typeid(method);
        cb.invoke_ = [](const Callback& self, Args... args) -> R {
            R (C::*m)(Args...);
            std::memcpy(&m, self.method_, sizeof m);
            return (static_cast<C*>(self.object_)->*m)(std::forward<Args>(args)...);
        };
        return cb;
    }

    template <typename T, typename C>
    static Callback Bind(const T* target, R (C::*method)(Args...) const) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the target's class");
        Callback cb;
        if (!target || !method) return cb;
        const C* as = target;
        cb.object_ = const_cast<C*>(as);
        cb.identity_ = as;
        cb.StoreMethod(method);
        cb.methodType_ = &typeid(method);
        cb.invoke_ = [](const Callback& self, Args... args) -> R {
            R (C::*m)(Args...) const;
            std::memcpy(&m, self.method_, sizeof m);
            return (static_cast<const C*>(self.object_)->*m)(std::forward<Args>(args)...);
        };
        return cb;
    }

    R operator()(Args... args) const { return invoke_(*this, std::forward<Args>(args)...); }
    explicit operator bool() const { return invoke_ != nullptr; }

    // The object a bound method runs on (null for free functions and lambdas).
    const void* Target() const { return functor_ ? nullptr : identity_; }

    bool operator==(const Callback& o) const {
        if (!invoke_ || !o.invoke_) return !invoke_ && !o.invoke_;
        return identity_ == o.identity_ && *methodType_ == *o.methodType_ &&
               std::memcmp(method_, o.method_, sizeof method_) == 0;
    }
    bool operator==(std::nullptr_t) const { return !invoke_; }

private:
    struct Probe {
        virtual ~Probe() = default;
        void M();
    };
    static constexpr size_t kMethodSize = sizeof(void (Probe::*)());

    template <typename M>
    void StoreMethod(M m) {
        static_assert(sizeof(M) <= kMethodSize, "method pointer larger than expected");
        std::memcpy(method_, &m, sizeof m);
    }

    using Invoker = R (*)(const Callback&, Args...);
    Invoker invoke_ = nullptr;
    void* object_ = nullptr;
    const void* identity_ = nullptr;
    const std::type_info* methodType_ = nullptr;
    alignas(void*) unsigned char method_[kMethodSize] = {};
    std::shared_ptr<void> functor_;
};

}  // namespace NorraModules
