#pragma once
// The quiz visitor: when the random events draw "randomQA", a quiz the store level allows and that
// has runs left today is drawn; its visitor waits `waitTime` seconds for the player, then says its
// time-out line and leaves. 15 s after the visit ends the next event is armed.
#include <cstdint>
#include <string>
#include <vector>

#include "game/configs/configs.h"
#include "game/core/delay_calls.h"
#include "game/core/singleton.h"
#include "game/liveops/random_event_data.h"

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
    // Ends the visit with the visitor saying `textKey`; the next event is armed 15 s later.
    void End(const std::string& textKey);

protected:
    void OnTeardown() override;

private:
    Tools::DelayCallOnce wait_, leave_;
};

}  // namespace Tolmek_HotFix
