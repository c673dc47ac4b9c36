/*
 * Turns the argument list into a CommandLine in one pass from left to right, then checks the flags
 * against each other. Both spellings, "--flag value" and "--flag=value", go through the same small
 * lambdas, and numbers must pass a range check before they are stored. The first bad argument ends
 * the pass with an empty result. No path is opened here; it is just checked for being non-empty. A
 * repeated value flag keeps its last value.
 */
#include "server/cli.h"

#include <charconv>

namespace kitchen_server {

namespace {

// Bounds are inclusive, and *out is left alone on failure. from_chars stops at the first character
// it cannot use, hence the end check: "80x" yields 80 but is refused because the x is left over. A
// number too large for T, such as 70000 for uint16_t, comes back as an error in ec and does not
// wrap.
template <typename T>
bool ParseNumber(const std::string& text, T min, T max, T* out) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max) return false;
    *out = v;
    return true;
}

}  // namespace

std::string Usage() {
    // Plain text kept by hand: the 18080 is not built from kDefaultPort, and a flag added to the
    // parser needs its line here too.
    return "usage: kitchen-server --data DIR [options]\n"
           "  --port N            port on 127.0.0.1 (default 18080; 0 picks a free one)\n"
           "  --data DIR          folder of the server's store (created when missing)\n"
           "  --content DIR       content folder: DIR/<appVersion>/catalog.json and its files\n"
           "  --tls-cert FILE     serve HTTPS with this PEM certificate (needs --tls-key)\n"
           "  --tls-key FILE      PEM private key of --tls-cert\n"
           "  --tls-test-ca FILE  serve HTTPS with a fresh test CA; its certificate is written to FILE\n"
           "  --gift-codes FILE   import gift codes (JSON) at start\n"
           "  --products DIR      the game's configuration tables: goods and prices of the payment server\n"
           "  --update-type N     updateType of the login reply (0 none, 1 forced, other optional)\n"
           "  --max-body BYTES    largest request body (default 4194304)\n"
           "  --request-time S    longest time a request may take to arrive (default 5; 0: no bound)\n"
           "  --fixed-time MS     the clock stands at MS (milliseconds since 1970), for reproducible runs\n"
           "  --admin             enable the /admin endpoints (fault injection for tests)\n"
           "  --port-file FILE    write the port to FILE once listening\n"
           "  --quiet             log nothing but errors\n"
           "  --help              this text\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string* error) {
    CommandLine cl;
    cl.options.port = kDefaultPort;
    // Callers may pass a null error and then see just the empty result.
    auto fail = [&](const std::string& text) -> std::optional<CommandLine> {
        if (error) *error = text;
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Cuts at the first '=' so the value may hold more of them: "--data=a=b" gives the flag
        // "--data" and the value "a=b". Text without the leading dashes stays whole.
        if (size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        // Prefers the inline value; otherwise it takes the next argument and moves i on, so the
        // loop does not read that argument as a flag. A next argument starting with "--" counts as
        // a flag: "--data --quiet" reports a missing folder. "--update-type -1" works, having a
        // single dash, while a value that begins with two needs the '=' form.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return std::nullopt;
            return args[++i];
        };
        // An empty value counts as missing, so "--data=" fails just like "--data" at the end of
        // the list.
        auto needValue = [&](std::string* out) {
            auto v = value();
            if (!v || v->empty()) return false;
            *out = *v;
            return true;
        };
        // Refuses "--quiet=false", which would otherwise switch the option on.
        auto noValue = [&]() { return !inlineValue.has_value(); };

        std::string v;
        if (flag == "--help" || flag == "-h") {
            cl.help = true;
        } else if (flag == "--port") {
            if (!needValue(&v)) return fail("--port needs a value");
            uint16_t port = 0;
            if (!ParseNumber<uint16_t>(v, 0, 65535, &port))
                return fail("--port: \"" + v + "\" is not a port (0 to 65535)");
            cl.options.port = port;
        } else if (flag == "--data") {
            if (!needValue(&cl.options.dataDir)) return fail("--data needs a folder");
        } else if (flag == "--products") {
            if (!needValue(&cl.options.productTables)) return fail("--products needs a folder");
        } else if (flag == "--content") {
            if (!needValue(&cl.options.contentDir)) return fail("--content needs a folder");
        } else if (flag == "--tls-cert") {
            if (!needValue(&cl.tlsCertFile)) return fail("--tls-cert needs a file");
        } else if (flag == "--tls-key") {
            if (!needValue(&cl.tlsKeyFile)) return fail("--tls-key needs a file");
        } else if (flag == "--tls-test-ca") {
            if (!needValue(&cl.testCaFile))
                return fail("--tls-test-ca needs a file to write the CA certificate to");
        } else if (flag == "--gift-codes") {
            if (!needValue(&cl.giftCodesFile)) return fail("--gift-codes needs a file");
        } else if (flag == "--port-file") {
            if (!needValue(&cl.portFile)) return fail("--port-file needs a file");
        } else if (flag == "--update-type") {
            if (!needValue(&v)) return fail("--update-type needs a value");
            int t = 0;
            if (!ParseNumber<int>(v, -1000000, 1000000, &t))
                return fail("--update-type: \"" + v + "\" is not a number");
            cl.updateType = t;
        } else if (flag == "--max-body") {
            if (!needValue(&v)) return fail("--max-body needs a value");
            size_t n = 0;
            // The upper bound, 1 shifted left by 30, is the 1073741824 quoted in the message;
            // change both together.
            if (!ParseNumber<size_t>(v, 1024, size_t{1} << 30, &n))
                return fail("--max-body: \"" + v + "\" is not a size from 1024 to 1073741824 bytes");
            cl.options.maxBodyBytes = n;
        } else if (flag == "--request-time") {
            if (!needValue(&v)) return fail("--request-time needs a value");
            double seconds = 0;
            if (!ParseNumber<double>(v, 0.0, 3600.0, &seconds))
                return fail("--request-time: \"" + v + "\" is not a number of seconds from 0 to 3600");
            cl.options.requestArrivalSeconds = seconds;
        } else if (flag == "--fixed-time") {
            if (!needValue(&v)) return fail("--fixed-time needs a value");
            int64_t ms = 0;
            if (!ParseNumber<int64_t>(v, 0, int64_t{253402300799999}, &ms))
                return fail("--fixed-time: \"" + v + "\" is not a time in milliseconds since 1970");
            // Kept as an optional, so a given time of 0 differs from no flag at all.
            cl.fixedTimeMs = ms;
        } else if (flag == "--admin") {
            if (!noValue()) return fail("--admin takes no value");
            cl.options.admin = true;
        } else if (flag == "--quiet") {
            if (!noValue()) return fail("--quiet takes no value");
            cl.quiet = true;
        } else {
            // Quotes args[i] and not flag, so the message shows the argument as typed, with any
            // "=value" part.
            return fail("unknown flag \"" + args[i] + "\" (see --help)");
        }
    }
    // Comes before the required checks so that "--help" works without "--data". The loop has
    // already run to its end, so a bad flag beside it still fails.
    if (cl.help) return cl;
    if (cl.options.dataDir.empty()) return fail("--data is required: the folder of the server's store");
    // True when exactly one of the two is empty; giving both or neither passes.
    if (cl.tlsCertFile.empty() != cl.tlsKeyFile.empty()) return fail("--tls-cert and --tls-key go together");
    // The pair check above has passed, so testing the certificate alone covers the key as well.
    if (!cl.testCaFile.empty() && !cl.tlsCertFile.empty())
        return fail("--tls-test-ca and --tls-cert exclude each other");
    return cl;
}

}  // namespace kitchen_server
