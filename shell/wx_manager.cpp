/*
 * Passes the platform question on to Utils and its native bridge.
 */
#include "shell/wx_manager.h"

#include "shell/utils.h"

namespace Tolmek_Main {

std::string WXManager::Platform() { return Utils::platform(); }

}  // namespace Tolmek_Main
