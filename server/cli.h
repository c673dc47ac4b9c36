#pragma once
// Command line of the kitchen-server executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/local_server.h"

namespace kitchen_server {

struct CommandLine {
    ServerOptions options;
    std::string tlsCertFile, tlsKeyFile;
    std::string testCaFile;     // --tls-test-ca: make a test CA and write its certificate here
    std::string giftCodesFile;  // JSON gift codes imported at start
    std::string portFile;       // the chosen port is written here once listening
    std::optional<int> updateType;
    std::optional<int64_t> fixedTimeMs;  // the clock stands at this time (reproducible runs)
    bool quiet = false;
    bool help = false;
};

// The game's default function host is http://127.0.0.1:18080.
inline constexpr uint16_t kDefaultPort = 18080;

// Parses the arguments after the program name. On a bad flag returns nothing and sets error to a
// message that names the flag.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string* error);
std::string Usage();

}  // namespace kitchen_server
