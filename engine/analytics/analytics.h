#pragma once
// The analytics service: events by name with properties, user properties, a provider of dynamic
// super properties and automatic tracking of app start, end and install. The receiving server lies
// outside the game, so events are kept in memory (for tools and tests), written to the log and, once
// an event file is set, appended to it as JSON lines: {"type":"track","event":...,"properties":...,
// "time":...} and {"type":"user_set","properties":...}, so a player or a test can read what was
// reported. The super-property provider is asked on the thread that tracks (the main thread).
// Both are bounded: the file is rotated once a line would take it past kMaxEventFileBytes (the full
// file becomes "<file>.1", replacing the one before, so the two hold at most twice that), and the
// memory keeps the newest kMaxKeptEvents events.
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class Analytics {
public:
    enum AutoTrackType : uint32_t { AppStart = 1u << 0, AppEnd = 1u << 1, AppInstall = 1u << 5 };
    static constexpr uint64_t kMaxEventFileBytes = 4ull << 20;
    static constexpr size_t kMaxKeptEvents = 10000;

    struct Event {
        std::string name;
        nlohmann::json properties;
        double unscaledTime = 0;
    };

    static void Init(const std::string& appKey, const std::string& serverUrl);
    static bool initialized() { return State().initialized; }
    static const std::string& appKey() { return State().appKey; }
    static const std::string& serverUrl() { return State().serverUrl; }

    // Turns on the automatic events of the given kinds: app start now, app install on the first
    // run of this device (remembered in the preferences), app end when the application quits.
    static void EnableAutoTrack(uint32_t types);
    static uint32_t autoTrackTypes() { return State().autoTrack; }

    static void Track(const std::string& name, nlohmann::json properties = nlohmann::json::object());
    static void UserSet(nlohmann::json properties);
    static void SetDynamicSuperProperties(std::function<nlohmann::json()> provider);
    static const std::string& deviceId();
    // Sends the app-end event when its tracking is on; called on quit.
    static void OnApplicationQuit();

    // Appends every later event and user-property set to this file (its folder is made); empty: none.
    // `maxBytes` is the size at which it is rotated (tests pass a small one).
    static void SetEventFile(const std::string& path, uint64_t maxBytes = kMaxEventFileBytes);
    static const std::string& eventFile() { return State().eventFile; }

    static const std::vector<Event>& Events() { return State().events; }
    static const nlohmann::json& UserProperties() { return State().userProperties; }
    static void ResetForTests();

private:
    struct Data {
        bool initialized = false;
        std::string appKey, serverUrl, deviceId, eventFile;
        uint64_t eventFileBytes = 0, eventFileMax = kMaxEventFileBytes;
        uint32_t autoTrack = 0;
        std::vector<Event> events;
        nlohmann::json userProperties = nlohmann::json::object();
        std::function<nlohmann::json()> provider;
    };
    static Data& State();
    static void Append(const nlohmann::json& line);
};

}  // namespace engine
