#pragma once
// The quiz visitor: when the random events draw "randomQA", a quiz the store level allows and that
// has runs left today is drawn; its visitor waits `waitTime` seconds for the player, then says its
// time-out line and leaves. 15 s after the visit ends the next event is armed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "game/configs/configs.h"
#include "game/core/delay_calls.h"
#include "game/core/singleton.h"
#include "game/liveops/random_event_data.h"
#include "game/liveops/quiz_visitor.h"

namespace Tolmek_HotFix {

class EventQAManager : public Singleton<EventQAManager> {
public:
    static constexpr float kLeaveSeconds = 15;

    std::string eventId;  // the running quiz; empty when none
    std::string npcId;
    bool isIdle = false;  // the visitor waits at its spot
    const Configs::RandomQAItem* cfg = nullptr;
    // The last line the visitor said (its time-out or finish text, translated).
    std::string lastSpeech;
    engine::Ref<NormalController> controller;
    static constexpr float kSpeakSeconds = 3;
    static constexpr const char* kBoardFull = "脑海已满，先合成记忆吧";

    // The live record (a new one on first use).
    static RandomEventData* randomEventData();
    // Adds every RandomQA row missing from the record with its daily runs.
    void FillEventTimes();
    // Every RandomQA row's runs back to its `times` (the daily reset).
    void ResetEventTimes();

    // The quizzes that may run now: store level reached and runs left, in table order.
    std::vector<const Configs::RandomQAItem*> Candidates() const;
    // Starts a quiz while the random events are on "randomQA".
    void Start();
    // The visitor has reached its spot: it waits for the player until the quiz's waitTime.
    void OnArrived();
    // The player answers the visitor: no time-out any more.
    void CancelTimeOut() { wait_.Clear(); }
    // The visitor waits and will time out.
    bool TimeOutPending() const { return wait_.IsPending(); }
    // Ends the visit with the visitor saying `textKey`; the next event is armed 15 s later.
    void End(const std::string& textKey);
    // The player taps the question: no time-out, and the quiz opens; it ends with the finish line.
    void OnQuestion();
    // Grants a quiz reward "id:count" `times` over (source RandomQA): gold times cashBonus; a main
    // board item with the board full becomes as many memory pieces dropped at the visitor, shown on
    // the reward screen whose close says the board is full. "0" grants nothing.
    void GrantReward(const std::string& reward, int times);
    // Opens the quiz dialogue of a quiz id; `done` runs once it closes (the quiz screen binds it).
    static engine::Hook<void(const std::string& quizId, std::function<void()> done)> openQuiz;

protected:
    void OnTeardown() override;

private:
    void LoadVisitor();
    void ReleaseVisitor();
    Tools::DelayCallOnce wait_, leave_;
    Tools::FrameCall arrival_;
};

}  // namespace Tolmek_HotFix
