/*
 * Pins down when two callbacks count as equal and checks that a bound method is called virtually.
 * Equality matters to code that removes a listener by passing the same callback again.
 */
#include "framework/tools/callback.h"

#include <gtest/gtest.h>

namespace NorraModules {
namespace {

struct Base {
    virtual ~Base() = default;
    virtual void Hook() { ++base; }
    void Other() {}
    int Get() const { return 4; }
    int base = 0;
};
// Being the first base, with its own virtual table and a field, it pushes Base away from the start
// of Derived, so a Base pointer and a Derived pointer to one object hold different addresses.
struct Mixin {
    virtual ~Mixin() = default;
    int pad = 0;
};
struct Derived : Mixin, Base {
    void Hook() override { ++derived; }
    int derived = 0;
};
void FreeA() {}
void FreeB() {}

using Cb = Callback<void()>;

TEST(Callback, EqualityIsTargetPlusMethod) {
    Derived d, e;
    // Same object, different address: comparing the raw pointers without conversion would call the
    // two bindings unequal.
    Base* asBase = &d;
    auto lambda = Cb([] {});
    auto copy = lambda;
    struct Row {
        const char* what;
        bool equal;
    } rows[] = {
        {"same object and method, bound twice", Cb::Bind(&d, &Base::Hook) == Cb::Bind(&d, &Base::Hook)},
        {"same object through another pointer type", Cb::Bind(asBase, &Base::Hook) == Cb::Bind(&d, &Base::Hook)},
        {"another object", Cb::Bind(&e, &Base::Hook) == Cb::Bind(&d, &Base::Hook)},
        {"another method", Cb::Bind(&d, &Base::Other) == Cb::Bind(&d, &Base::Hook)},
        {"the same free function", Cb(&FreeA) == Cb(&FreeA)},
        {"two free functions", Cb(&FreeA) == Cb(&FreeB)},
        {"a lambda and its copy", lambda == copy},
        {"two identical lambdas", Cb([] {}) == Cb([] {})},
        {"two empty callbacks", Cb() == Cb(nullptr)},
        {"empty and bound", Cb() == Cb::Bind(&d, &Base::Hook)},
    };
    // In the order of the rows above; a new row needs its value at the same position. A copied
    // lambda equals its source, while two written alike do not.
    const bool expected[] = {true, true, false, false, true, false, true, false, true, false};
    for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(rows[i].equal, expected[i]) << rows[i].what;
}

TEST(Callback, BoundVirtualMethodRunsTheOverride) {
    Derived d;
    // Bound through Base::Hook, yet the override in Derived must run, as with an ordinary virtual
    // call.
    Cb::Bind(&d, &Base::Hook)();
    EXPECT_EQ(d.derived, 1);
    EXPECT_EQ(d.base, 0);
    EXPECT_EQ(Callback<int()>::Bind(static_cast<const Derived*>(&d), &Base::Get)(), 4);
    int x = 0;
    Callback<void(int)> add([&x](int v) { x += v; });
    add(3);
    EXPECT_EQ(x, 3);
    EXPECT_FALSE(static_cast<bool>(Cb()));
}

}  // namespace
}  // namespace NorraModules
