#pragma once
// Request values in the server log. A value a client sent may hold line breaks and other control
// characters; written as they stand they would forge whole log lines, so they are escaped.
#include <string>
#include <string_view>

namespace kitchen_server {

// Control characters (and DEL) as \r, \n, \t or \xHH; a backslash as \\; at most `limit` input bytes,
// then "...".
std::string LogSafe(std::string_view value, size_t limit = 64);

}  // namespace kitchen_server
