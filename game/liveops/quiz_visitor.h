#pragma once
// The quiz visitor in the restaurant: a walking character made from the template "NormalController",
// with a question button over its head (a scene button) that opens the quiz.
#include <functional>

#include "engine/core/object.h"
#include "game/restaurant/controller_base.h"

namespace Tolmek_HotFix {

class NormalController : public ControllerBase {
public:
    static constexpr const char* kTemplate = "NormalController";
    static constexpr float kSpeed = 2;
    static constexpr float kButtonHeight = 2.6f;

    engine::Ref<engine::GameObject> questionButton;
    // What a tap on the question button does while it shows.
    std::function<void()> onQuestion;

    void ShowEventQABtn(bool show);
};

// The question button: a tap ends the visitor's wait and opens the quiz.
class EventQAButton : public engine::Component {
public:
    engine::Ref<NormalController> visitor;
    void OnClicked();
};

}  // namespace Tolmek_HotFix
