#pragma once
// The quiz screens: the visitor's dialogue with its two answers, and the reward popup that doubles
// a reward for a rewarded video.
#include <functional>
#include <string>
#include <vector>

#include "game/liveops/event_qa_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class EventQAUI : public UIBase {
public:
    static constexpr float kPerChar = 0.1f;

    std::string quizId;
    std::vector<std::string> chatFront, choice, chatA, chatB;
    std::vector<std::string> lines;  // the lines being shown: the front, then those of the answer
    size_t shown = 0;
    std::string answer;  // "A", "B" or empty before the answer
    bool typing = false;
    bool asking = false;  // the two answers are offered
    bool ended = false;   // the last line was read: the reward is on its way
    std::function<void()> callback;
    engine::Ref<engine::RectTransform> Trans_Content;
    engine::Ref<TextExt> Txt_LeftName, Txt_RightName;
    engine::Ref<ButtonExt> Btn_Next, Btn_Continue, Btn_A, Btn_B;

    void SetData(const std::string& id, std::function<void()> done);
    void OnNext();
    void OnContinue();
    void OnAnswer(const std::string& which);
    // The answers are the last two entries of `choice`; an entry before them is the question.
    std::vector<std::string> Answers() const;

protected:
    void AddListners() override;

private:
    void AddLine(const std::string& line, bool right);
    void ShowPrompt();
    void Reward();
    void Done();
    TextExt* current_ = nullptr;
    int items_ = 0;
};

class EventRewardUI : public UIBase {
public:
    std::string reward;
    int64_t count = 0;
    std::function<void()> callback;
    engine::Ref<TextExt> Txt_Name, Txt_Count, Txt_CountByAD;
    engine::Ref<ButtonExt> Btn_Receive, Btn_ReceiveByAD;

    void SetData(const std::string& rewardString, std::function<void()> done);
    void Collect();
    void Watch();

protected:
    void AddListners() override;

private:
    void Finish(int times);
};

}  // namespace Tolmek_HotFix
