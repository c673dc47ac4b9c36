#pragma once
// Where the table code reports faults. Table faults go to the engine's error log; the lookups'
// empty-key message goes through the framework log's Error with the caller's source location.
#include <source_location>
#include <string_view>

namespace Tolmek_HotFix::ConfigLog {

// The engine's error log.
void Error(std::string_view message);

// Stands in for the framework log's Error ("[" file ":" line "]", a no-break space, the message)
// until that logger is available to this layer.
void FrameworkError(std::string_view message, const std::source_location& where);

}  // namespace Tolmek_HotFix::ConfigLog
