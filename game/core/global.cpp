#include "game/core/global.h"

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

}  // namespace Tolmek_HotFix
