/*
 * Sends both kinds of fault message to the engine's error log, the second one formatted with the
 * caller's file and line.
 */
#include "game/configs/config_log.h"

#include <string>

#include "engine/core/log.h"
#include "framework/tools/log.h"

namespace Tolmek_HotFix::ConfigLog {

void Error(std::string_view message) { engine::Debug::LogError(message); }

void FrameworkError(std::string_view message, const SourceSite& where) {
    engine::Debug::LogError(NorraModules::Log::Format(message, where.file, static_cast<unsigned>(where.line)));
}

}  // namespace Tolmek_HotFix::ConfigLog
