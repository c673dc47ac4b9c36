/*
 * Holds the defaults of the class-wide switches and the pointer to the current component, which
 * OnCreate sets and OnTeardown clears.
 */
#include "game/core/global.h"

#include "engine/core/resets.h"

namespace Tolmek_HotFix {

bool Global::OpenLog = false;
bool Global::OpenAILog = false;
bool Global::OpenDebug = false;
bool Global::OpenLuRen = true;
bool Global::CollectRes = false;
Global* Global::_instance = nullptr;

void Global::OnCreate() {
    MainMonoBase::OnCreate();
    _instance = this;
}

void Global::OnTeardown() {
    MainMonoBase::OnTeardown();
    // A newer component may have taken the pointer over; the comparison keeps an older one's
    // teardown from clearing it.
    if (_instance == this) _instance = nullptr;  // never point at a freed component
}

void Global::ResetForTests() {
    OpenLog = false;
    OpenAILog = false;
    OpenDebug = false;
    OpenLuRen = true;
    CollectRes = false;
    _instance = nullptr;
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &Global::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
