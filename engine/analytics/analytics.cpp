/*
 * Records named events and user properties in one process-wide state object, then mirrors them to
 * a JSON-lines file when one is set. Track adds the provider's properties to the event, logs it,
 * hands it to Append and keeps it in memory; UserSet merges into the stored user properties and
 * shares the same Append. Init has to come before Track, which drops events until then, and so
 * also before EnableAutoTrack, which tracks at once.
 */
#include "engine/analytics/analytics.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/services/preferences.h"

namespace engine {

namespace {
constexpr const char* kInstalledKey = "analytics.installed";
constexpr const char* kDeviceKey = "analytics.device.id";
}  // namespace

Analytics::Data& Analytics::State() {
    static Data d;
    return d;
}

void Analytics::Init(const std::string& appKey, const std::string& serverUrl) {
    auto& s = State();
    if (appKey.empty()) Debug::LogWarning("analytics: started without an app key");
    s.appKey = appKey;
    s.serverUrl = serverUrl;
    s.initialized = true;
}

const std::string& Analytics::deviceId() {
    auto& s = State();
    // The id is made on first request and saved, so later runs read the same 32 hex digits back
    // from the preferences.
    if (s.deviceId.empty()) {
        s.deviceId = PlayerPrefs::GetString(kDeviceKey);
        if (s.deviceId.empty()) {
            static constexpr char hex[] = "0123456789abcdef";
            std::random_device rd;
            for (int i = 0; i < 32; ++i) s.deviceId += hex[rd() & 15];
            PlayerPrefs::SetString(kDeviceKey, s.deviceId);
        }
    }
    return s.deviceId;
}

void Analytics::EnableAutoTrack(uint32_t types) {
    auto& s = State();
    // Only kinds that were off until now fire. With AppStart (1) already on, a call with 33 leaves
    // 32, so the install event is considered and the start event is not repeated.
    uint32_t added = types & ~s.autoTrack;
    s.autoTrack |= types;
    if ((added & AppInstall) && !PlayerPrefs::HasKey(kInstalledKey)) {
        Track("ta_app_install");
        PlayerPrefs::SetInt(kInstalledKey, 1);
    }
    if (added & AppStart) Track("ta_app_start");
}

void Analytics::OnApplicationQuit() {
    if (State().autoTrack & AppEnd) Track("ta_app_end");
}

void Analytics::Track(const std::string& name, nlohmann::json properties) {
    auto& s = State();
    if (!s.initialized) {
        Debug::LogWarning("analytics: event " + name + " before the service was started");
        return;
    }
    if (!properties.is_object()) properties = nlohmann::json::object();
    if (s.provider) {
        nlohmann::json super;
        // A throwing provider costs only its own properties: super stays null, the object test
        // below skips the merge, and the event is still recorded.
        try {
            super = s.provider();
        } catch (...) {
            Debug::LogCurrentException("analytics super properties");
        }
        // The event's own properties win; a super property fills in only a key that is absent.
        if (super.is_object())
            for (auto& [k, v] : super.items())
                if (!properties.contains(k)) properties[k] = v;
    }
    double t = Runtime::TryCurrent() ? Runtime::Current().unscaledTime() : 0.0;
    Debug::Log("analytics: " + name + " " + properties.dump());
    Append({{"type", "track"}, {"event", name}, {"properties", properties}, {"time", t}});
    // At 10000 events the oldest 5000 go in one erase, so the shifting happens once per 5000
    // events. The list then holds 5001 after the push.
    if (s.events.size() >= kMaxKeptEvents)
        s.events.erase(s.events.begin(), s.events.begin() + static_cast<std::ptrdiff_t>(kMaxKeptEvents / 2));
    // Moving the properties has to come last, since the log line and Append above still read them.
    s.events.push_back({name, std::move(properties), t});
}

void Analytics::UserSet(nlohmann::json properties) {
    if (!properties.is_object()) return;
    for (auto& [k, v] : properties.items()) State().userProperties[k] = v;
    Append({{"type", "user_set"}, {"properties", properties}});
}

void Analytics::SetEventFile(const std::string& path, uint64_t maxBytes) {
    auto& s = State();
    s.eventFile = path;
    s.eventFileMax = maxBytes;
    s.eventFileBytes = 0;
    if (path.empty()) return;
    std::error_code ec;
    auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    // Counting starts from what the file already holds, so lines of earlier runs count towards
    // rotation. A missing file sets ec and leaves the count at 0.
    auto size = std::filesystem::file_size(path, ec);
    if (!ec) s.eventFileBytes = size;
}

void Analytics::Append(const nlohmann::json& line) {
    auto& s = State();
    const std::string& file = s.eventFile;
    if (file.empty()) return;
    // Texts that are not valid UTF-8 are written with replacement characters, never refused.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // With a limit of 100, 90 bytes written and a line of 20, the file rotates and the new one
    // starts at 20. The test for a non-empty file lets a line longer than the limit be written
    // without rotating nothing.
    if (s.eventFileBytes > 0 && s.eventFileBytes + text.size() > s.eventFileMax) {
        std::error_code ec;
        std::filesystem::rename(file, file + ".1", ec);
        if (ec) {
            Debug::LogWarning("analytics: cannot rotate " + file + ": " + ec.message() + "; starting it again");
            // If the full file cannot be renamed it is deleted, which loses its lines but keeps
            // the size bounded.
            std::filesystem::remove(file, ec);
        }
        s.eventFileBytes = 0;
    }
    // Binary mode keeps the newline one byte on every platform, so the byte count matches
    // text.size().
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (out) out << text;
    if (!out) {
        Debug::LogWarning("analytics: cannot append to " + file);
        return;
    }
    s.eventFileBytes += text.size();
}

void Analytics::SetDynamicSuperProperties(std::function<nlohmann::json()> provider) {
    State().provider = std::move(provider);
}

// Every field goes back to its default, including the cached device id, which is then read from
// the preferences again.
void Analytics::ResetForTests() { State() = Data{}; }

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Engine, &Analytics::ResetForTests);
}  // namespace

}  // namespace engine
