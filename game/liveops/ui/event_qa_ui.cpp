/*
 * Plays a two-answer quiz as a typed dialogue and pays the reward for the chosen answer. EventQAUI
 * steps through the opening lines, shows the question, then plays the lines of the chosen branch;
 * OnContinue drives these stages from the flags typing, asking and ended. The reward is granted
 * directly or through the EventRewardUI popup, which offers it once or doubled for a video. The
 * caller's callback is handed along and cleared before it is called, so that one quiz ends once.
 * Static initialisation at the end registers both screens and the hook that opens the quiz.
 */
#include "game/liveops/ui/event_qa_ui.h"

#include "engine/ui/builder.h"
#include "game/configs/configs.h"
#include "game/sdk/sdk_manager.h"
#include "game/tools/utils.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text/text_printer.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

void Shown(engine::Component* c, bool on) {
    if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}

std::vector<std::string> Copy(const std::vector<ConfigString>& cells) {
    std::vector<std::string> out;
    for (const ConfigString& c : cells) out.push_back(c.str());
    return out;
}

std::string NpcName(const std::string& npc) {
    const Configs::NPCItem* n = Configs::Get_NPC(npc);
    return n ? Configs::TranslateLanguage(n->name) : std::string();
}

// A line "side:key" (0 left, 1 right); a bare key is the visitor's.
std::pair<bool, std::string> Side(const std::string& line) {
    // "0:key" gives {false, "key"} and "1:key" gives {true, "key"}. The size test demands a key
    // after the colon, so "1:" alone is taken whole as a bare key, as is a line with another
    // prefix such as "2:key".
    if (line.size() > 2 && (line[0] == '0' || line[0] == '1') && line[1] == ':') return {line[0] == '1', line.substr(2)};
    return {true, line};
}

}  // namespace

// ---- the quiz dialogue ----

void EventQAUI::AddListners() {
    UIBase::AddListners();
    OnClick(this, Btn_Next.get(), &EventQAUI::OnNext);
    OnClick(this, Btn_Continue.get(), &EventQAUI::OnContinue);
    if (Btn_A) Btn_A->AddClickListner([this] { OnAnswer("A"); });
    if (Btn_B) Btn_B->AddClickListner([this] { OnAnswer("B"); });
}

// The last two entries are the answers: of four, entries 2 and 3, with 0 and 1 left as the
// question. A shorter list comes back unchanged, so callers check for a size of 2 before they
// index it.
std::vector<std::string> EventQAUI::Answers() const {
    if (choice.size() < 2) return choice;
    return {choice[choice.size() - 2], choice[choice.size() - 1]};
}

// An unknown id goes straight to Done, so the caller's callback still runs. Otherwise the lines
// and flags are reset before OnContinue, which plays the first line from them or goes on to the
// question when chatFront is empty.
void EventQAUI::SetData(const std::string& id, std::function<void()> done) {
    quizId = id;
    callback = std::move(done);
    const Configs::RandomQAItem* row = Configs::Get_RandomQA(id);
    if (!row) return Done();
    chatFront = Copy(row->chatFront);
    choice = Copy(row->choice);
    chatA = Copy(row->chatA);
    chatB = Copy(row->chatB);
    if (Txt_LeftName) Txt_LeftName->text(NpcName(row->leftRole));
    if (Txt_RightName) Txt_RightName->text(NpcName(row->createRole));
    lines = chatFront;
    shown = 0;
    answer.clear();
    ended = false;
    Shown(Btn_A.get(), false);
    Shown(Btn_B.get(), false);
    OnContinue();
}

void EventQAUI::AddLine(const std::string& key, bool right) {
    if (!Trans_Content) return;
    engine::ui::W content(Trans_Content->gameObject());
    ++items_;
    // The newest lines stay in view: older ones scroll up out of the box.
    const float step = 86;
    for (int i = 0; i < Trans_Content->transform()->childCount(); ++i)
        if (auto* rt = Trans_Content->transform()->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>())
            if (items_ > 5) rt->SetAnchoredPosition({rt->anchoredPosition().x, rt->anchoredPosition().y + step});
    const float y = -10.0f - step * static_cast<float>(std::min(items_, 5) - 1);
    engine::ui::W item = content.Panel("DialogueItem" + std::to_string(items_), right ? engine::Color::FromBytes(255, 236, 200)
                                                                                    : engine::Color::FromBytes(255, 250, 236))
                             .Anchor(engine::ui::Top)
                             .Pivot(0.5f, 1)
                             .Pos(right ? 40.0f : -40.0f, y)
                             .Size(560, 78)
                             .RaycastTarget(false);
    engine::ui::W label = InkText(item, "Txt", "", 28, engine::Color::FromBytes(94, 58, 40),
                                  right ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft)
                              .Stretch(16, 0, 16, 0)
                              .RaycastTarget(false);
    current_ = label.Get<TextExt>();
    // Set before Print, so a print that ends at once is not overwritten by it. When the text ends,
    // Continue replaces Next unless a question is open, where the answer buttons lead on.
    typing = true;
    Shown(Btn_Next.get(), true);
    Shown(Btn_Continue.get(), false);
    engine::Ref<EventQAUI> self(this);
    TypeTextComponentUtility::Print(current_, Configs::TranslateLanguage(key), kPerChar, [self] {
        if (!self) return;
        self->typing = false;
        Shown(self->Btn_Next.get(), false);
        Shown(self->Btn_Continue.get(), !self->asking);
    });
}

// Makes the current line type six times as fast instead of completing it, so the end of the print
// still swaps the buttons.
void EventQAUI::OnNext() {
    if (!typing || !current_) return;
    if (TextPrinter* p = TypeTextComponentUtility::PrinterOf(current_)) p->SpeedUp(kPerChar / 6);
}

// asking is set before the question lines are added, because the end of their print reads it to
// keep Continue hidden. The loop tests i + 2 < size, since size - 2 would wrap around for a list
// shorter than two.
void EventQAUI::ShowPrompt() {
    asking = true;
    const std::vector<std::string> answers = Answers();
    // The entries before the two answers ask the question.
    for (size_t i = 0; i + 2 < choice.size(); ++i) AddLine(choice[i], true);
    if (answers.size() == 2) {
        if (Btn_A) {
            Btn_A->gameObject()->SetActive(true);
            if (auto* t = Btn_A->gameObject()->transform()->Find("Txt")) t->gameObject()->GetComponent<TextExt>()->text("A. " + Configs::TranslateLanguage(answers[0]));
        }
        if (Btn_B) {
            Btn_B->gameObject()->SetActive(true);
            if (auto* t = Btn_B->gameObject()->transform()->Find("Txt")) t->gameObject()->GetComponent<TextExt>()->text("B. " + Configs::TranslateLanguage(answers[1]));
        }
    }
    Shown(Btn_Continue.get(), false);
    if (choice.size() <= 2) Shown(Btn_Next.get(), false);
}

// Accepts one answer per quiz. asking is cleared before AddLine, so that Continue appears once the
// chosen answer is typed; OnContinue then plays the branch from its first line.
void EventQAUI::OnAnswer(const std::string& which) {
    if (!asking || !answer.empty()) return;
    answer = which;
    asking = false;
    Shown(Btn_A.get(), false);
    Shown(Btn_B.get(), false);
    const std::vector<std::string> answers = Answers();
    if (answers.size() == 2) AddLine(answers[which == "A" ? 0 : 1], false);
    lines = which == "A" ? chatA : chatB;
    shown = 0;
}

// Does one step per call: the next line if there is one, then the question if no answer is given
// yet, then the reward. lines is used twice, first for the opening and then for the branch, and a
// filled answer tells the two ends apart.
void EventQAUI::OnContinue() {
    if (typing || asking || ended || isClosing()) return;
    if (shown < lines.size()) {
        const auto [right, key] = Side(lines[shown++]);
        return AddLine(key, right);
    }
    if (answer.empty()) return ShowPrompt();
    Reward();
}

// Answer A takes reward[0] and B reward[1]. A missing row or entry counts as "0", and "0" or an
// empty string ends the quiz without a reward.
void EventQAUI::Reward() {
    ended = true;
    Shown(Btn_Continue.get(), false);
    const Configs::RandomQAItem* row = Configs::Get_RandomQA(quizId);
    const size_t at = answer == "A" ? 0 : 1;
    const std::string reward = row && at < row->reward.size() ? row->reward[at].str() : std::string("0");
    if (reward == "0" || reward.empty()) return Done();
    // row can't be null here: a missing row gives "0", which has already returned above.
    if (row->adReward) {
        // The callback moves to the popup's path, and clearing the member keeps this screen from
        // calling it again. The quiz stays open underneath and is closed through the Ref once the
        // popup is finished.
        std::function<void()> done = callback;
        callback = nullptr;
        engine::Ref<EventQAUI> self(this);
        UIManager::Show<EventRewardUI>(eUIType::EventRewardUI, [reward, done, self](EventRewardUI* ui) {
            if (!ui) {
                // Without the popup the single reward still reaches the player.
                EventQAManager::instance()->GrantReward(reward, 1);
                if (done) done();
                if (self) self->Close();
                return;
            }
            ui->SetData(reward, [done, self] {
                if (done) done();
                if (self) self->Close();
            });
        });
        return;
    }
    EventQAManager::instance()->GrantReward(reward, 1);
    Done();
}

// The member is emptied before the call, so a done that leads back here finds nothing to run a
// second time.
void EventQAUI::Done() {
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    if (done) done();
    Close();
}

// ---- the reward popup ----

void EventRewardUI::AddListners() {
    UIBase::AddListners();
    OnClick(this, Btn_Receive.get(), &EventRewardUI::Collect);
    OnClick(this, Btn_ReceiveByAD.get(), &EventRewardUI::Watch);
}

// Splits "item:count" at the first colon: "7:250" gives item 7 and count 250, with 500 on the
// doubled side. Text that isn't a number, or is too large, makes stoll throw and shows 0. These
// figures are for display; Finish passes on the whole string.
void EventRewardUI::SetData(const std::string& rewardString, std::function<void()> done) {
    reward = rewardString;
    callback = std::move(done);
    const size_t cut = reward.find(':');
    count = 0;
    if (cut != std::string::npos) {
        try {
            count = std::stoll(reward.substr(cut + 1));
        } catch (const std::exception&) {
            count = 0;
        }
    }
    const Configs::GameItemItem* item = cut == std::string::npos ? nullptr : Configs::Get_GameItem(reward.substr(0, cut));
    if (Txt_Name) Txt_Name->text(item ? Configs::TranslateLanguage(item->name) : std::string());
    if (Txt_Count) Txt_Count->text("x" + Utils::ConvertToThousand(static_cast<float>(count), 2));
    if (Txt_CountByAD) Txt_CountByAD->text("x" + Utils::ConvertToThousand(static_cast<float>(2 * count), 2));
}

void EventRewardUI::Finish(int times) {
    EventQAManager::instance()->GrantReward(reward, times);
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    if (done) done();
    Close();
}

void EventRewardUI::Collect() {
    if (!callback && reward.empty()) return;
    Finish(1);
}

// The Ref covers a popup closed while the video ran. A video that reports failure grants nothing
// and leaves the popup open, so the single reward can still be taken.
void EventRewardUI::Watch() {
    engine::Ref<EventRewardUI> self(this);
    SDKManager::instance()->WatchVideo(eVideoType::AddHeart, [self](bool ok) {
        if (ok && self) self->Finish(2);
    }, true);
}

// ---- templates ----

namespace {

namespace ui = engine::ui;
using engine::Color;

const Color kPaper = Color::FromBytes(252, 240, 214);
const Color kInk = Color::FromBytes(94, 58, 40);

void BuildQuiz(ui::W& root, EventQAUI& s) {
    ui::W frame = root.Node("Frame").Anchor(ui::Center).Size(720, 1280).Scale(1.5f);
    ui::W panel = frame.Panel("Panel", kPaper).Anchor(ui::Bottom).Pivot(0.5f, 0).Pos(0, 40).Size(680, 700);
    s.Txt_LeftName = TopText(panel, "Txt_LeftName", "", 28, kInk, -220, -20, 200, 44).Get<TextExt>();
    s.Txt_RightName = TopText(panel, "Txt_RightName", "", 28, kInk, 220, -20, 200, 44).Get<TextExt>();
    ui::W content = panel.Node("Trans_Content").Anchor(ui::Top).Pivot(0.5f, 1).Pos(0, -70).Size(640, 440).Clip();
    s.Trans_Content = content.rect();
    s.Btn_A = TopButton(panel, "Btn_A", "A", 0, -530, 560, 64, 28).Get<ButtonExt>();
    s.Btn_B = TopButton(panel, "Btn_B", "B", 0, -610, 560, 64, 28).Get<ButtonExt>();
    // Next and Continue share one place, and AddLine swaps them as a line starts and ends.
    s.Btn_Next = TopButton(panel, "Btn_Next", "加速", 0, -610, 200, 64, 28).Get<ButtonExt>();
    s.Btn_Continue = TopButton(panel, "Btn_Continue", "继续", 0, -610, 200, 64, 28).Get<ButtonExt>();
    s.Btn_A->gameObject()->SetActive(false);
    s.Btn_B->gameObject()->SetActive(false);
    s.Btn_Continue->gameObject()->SetActive(false);
}

void BuildReward(ui::W& root, EventRewardUI& s) {
    ui::W frame = root.Node("Frame").Anchor(ui::Center).Size(720, 1280).Scale(1.5f);
    ui::W panel = frame.Panel("Panel", kPaper).Anchor(ui::Center).Size(620, 520);
    TopText(panel, "Txt_Title", "答题奖励", 42, kInk, 0, -30, 400, 70);
    s.Txt_Name = TopText(panel, "Txt_Name", "", 30, kInk, 0, -100, 400, 50).Get<TextExt>();
    ui::W plain = panel.Panel("Plain", Color::FromBytes(255, 246, 226)).Anchor(ui::Top).Pos(-150, -170).Size(260, 300);
    s.Txt_Count = TopText(plain, "Txt_Count", "x0", 44, Color::FromBytes(230, 140, 40), 0, -60, 220, 80).Get<TextExt>();
    s.Btn_Receive = TopButton(plain, "Btn_Receive", "领取", 0, -190, 200, 84).Get<ButtonExt>();
    ui::W video = panel.Panel("Video", Color::FromBytes(255, 236, 200)).Anchor(ui::Top).Pos(150, -170).Size(260, 300);
    TopText(video, "Lbl", "双倍", 28, kInk, 0, -14, 200, 40);
    s.Txt_CountByAD = TopText(video, "Txt_CountByAD", "x0", 44, Color::FromBytes(230, 140, 40), 0, -60, 220, 80).Get<TextExt>();
    s.Btn_ReceiveByAD = TopButton(video, "Btn_ReceiveByAD", "看视频", 0, -190, 200, 84).Get<ButtonExt>();
}

[[maybe_unused]] const bool kInstalled = [] {
    RegisterScreen<EventQAUI>(eUIType::EventQAUI, BuildQuiz, ScreenLook{false, false});
    RegisterScreen<EventRewardUI>(eUIType::EventRewardUI, BuildReward, ScreenLook{true, false});
    // When the screen can't be shown, done runs at once, so the code that opened the quiz is not
    // left waiting for its end.
    EventQAManager::openQuiz.Install([](const std::string& id, std::function<void()> done) {
        UIManager::Show<EventQAUI>(eUIType::EventQAUI, [id, done](EventQAUI* ui) {
            if (ui) return ui->SetData(id, done);
            if (done) done();
        });
    });
    return true;
}();

}  // namespace

}  // namespace Tolmek_HotFix
