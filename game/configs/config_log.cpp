#include "game/configs/config_log.h"

#include <string>

#include "engine/core/log.h"

namespace Tolmek_HotFix::ConfigLog {

void Error(std::string_view message) { engine::Debug::LogError(message); }

void FrameworkError(std::string_view message, const SourceSite& where) {
    std::string_view file = where.file;
    if (auto slash = file.find_last_of("/\\"); slash != std::string_view::npos) file.remove_prefix(slash + 1);
    std::string line;
    line.reserve(file.size() + message.size() + 16);
    line += '[';
    line += file;
    line += ':';
    line += std::to_string(where.line);
    line += "]\u00a0";
    line += message;
    engine::Debug::LogError(line);
}

}  // namespace Tolmek_HotFix::ConfigLog
