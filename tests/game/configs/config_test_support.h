#pragma once
// Shared by the table tests: a log capture and a small row type holding one field of each type.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/configs/config_build.h"
#include "game/configs/configs.h"

namespace configs_test {

// Collects the error lines logged while it lives (and keeps them off standard error).
class LogCapture {
public:
    LogCapture() {
        engine::Debug::SetStderr(false);
        id_ = engine::Debug::AddSink([this](engine::LogType type, std::string_view msg) {
            if (type == engine::LogType::Error) errors.emplace_back(msg);
        });
    }
    ~LogCapture() {
        engine::Debug::RemoveSink(id_);
        engine::Debug::SetStderr(true);
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(errors.begin(), errors.end(), line));
    }
    bool Contains(const std::string& part) const {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(part) != std::string::npos; });
    }
    void Clear() { errors.clear(); }
    std::vector<std::string> errors;

private:
    int id_ = 0;
};

#define CONFIGS_TEST_COLUMNS_Probe(C) \
    C(string, id)                     \
    C(int, n)                         \
    C(float, f)                       \
    C(bool, b)                        \
    C(string, s)                      \
    C(ints, ns)                       \
    C(floats, fs)                     \
    C(strings, ss)

struct ProbeItem {
    KITCHEN_CONFIG_ROW(CONFIGS_TEST_COLUMNS_Probe)
};

inline const char* kProbeHeader = "##Header##|id|n|f|b|s|ns|fs|ss\r\n##Type##|string|int|float|bool|string|int[]|float[]|string[]\r\n";

// Builds table `name` from `text` into a fresh one-row map.
inline Tolmek_HotFix::ConfigMap<ProbeItem> BuildProbe(const std::string& name, const std::string& text) {
    Tolmek_HotFix::Configs::InjectCacheData(name, text);
    Tolmek_HotFix::ConfigMap<ProbeItem> dic;
    Tolmek_HotFix::Configs::Init<ProbeItem>(dic, name);
    return dic;
}

}  // namespace configs_test
