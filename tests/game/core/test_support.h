/*
 * Provides a base fixture that owns one engine runtime, and a log sink that records lines for
 * counting and searching. Tests advance time by hand through Frame.
 */
#pragma once
// A fresh runtime per test (the base resets the class-wide state), and the lines the engine logger wrote.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace kitchen_test {

struct LoggedLine {
    engine::LogType type;
    std::string text;
};

class LogCapture {
public:
    LogCapture() {
        // The sink holds a pointer to this object, so the object cannot be copied and must remove
        // the sink by this id before it goes.
        id_ = engine::Debug::AddSink([this](engine::LogType t, std::string_view m) { lines.push_back({t, std::string(m)}); });
    }
    ~LogCapture() { engine::Debug::RemoveSink(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LoggedLine> lines;
    size_t Count(engine::LogType t) const {
        size_t n = 0;
        for (auto& l : lines)
            if (l.type == t) ++n;
        return n;
    }
    bool Contains(const std::string& part) const {
        for (auto& l : lines)
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }

private:
    int id_ = 0;
};

class FrameworkTest : public kitchen_test::Test {
protected:
    FrameworkTest() {
        engine::Debug::SetStderr(false);
        runtime = std::make_unique<engine::Runtime>();
    }
    ~FrameworkTest() override {
        // Released while stderr is still off, so teardown stays quiet.
        runtime.reset();
        engine::Debug::SetStderr(true);
    }
    void Frame(float dt = 0.1f) { runtime->Step(dt); }

    std::unique_ptr<engine::Runtime> runtime;
    // Built before the constructor body and destroyed after the destructor body, so it also
    // records what the runtime logs while starting and stopping.
    LogCapture log;
};

}  // namespace kitchen_test
