#pragma once
// The one base of every test fixture: the process-wide state of whatever is linked in (single
// instances, class-wide values, hooks) is reset before the fixture's own members are built and
// again after they are gone, so a new part of the program needs no fixture edit to start clean.
#include <gtest/gtest.h>

#include "engine/core/resets.h"

namespace kitchen_test {

class Test : public ::testing::Test {
protected:
    Test() { engine::Resets::ResetAll(); }
    ~Test() override { engine::Resets::ResetAll(); }
};

template <typename Param>
class TestWithParam : public Test, public ::testing::WithParamInterface<Param> {};

}  // namespace kitchen_test
