#pragma once
// Where the table code reports faults. Table faults go to the engine's error log; the lookups'
// empty-key message goes through the framework log's Error with the caller's source location.
#include <string_view>

#include "framework/tools/source_site.h"

namespace Tolmek_HotFix {

using SourceSite = NorraModules::SourceSite;

}  // namespace Tolmek_HotFix

namespace Tolmek_HotFix::ConfigLog {

// The engine's error log.
void Error(std::string_view message);

// The framework log's line ("[" file ":" line "]", a no-break space, the message) for a call site
// that the lookup's caller hands down.
void FrameworkError(std::string_view message, const SourceSite& where);

}  // namespace Tolmek_HotFix::ConfigLog
