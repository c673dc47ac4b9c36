#pragma once
// Calls a module registers to run when the program starts, at one of two moments: before the first
// scene is made, or once it has been made (its objects awake). A module registers from a static
// initialiser of its own file; the program (not a test) runs each moment once, in registration order.
//
//   [[maybe_unused]] const bool kRegistered =
//       engine::LoadMethods::Register(engine::LoadMethods::When::AfterSceneLoad, "TopOn", &Start);
#include <functional>
#include <string>
#include <vector>

namespace engine {

class LoadMethods {
public:
    enum class When { BeforeSceneLoad, AfterSceneLoad };

    static bool Register(When when, std::string name, std::function<void()> fn);
    // Runs every call registered for that moment; a second run of the same moment does nothing.
    // A call that throws is logged and the others still run.
    static void Run(When when);
    // Names registered for a moment, in order (tools and tests).
    static std::vector<std::string> Names(When when);

private:
    struct Entry {
        When when;
        std::string name;
        std::function<void()> fn;
    };
    static std::vector<Entry>& Entries();
};

}  // namespace engine
