// The dialogue screen and the dialogue graph: which side types, the typing time and the hurry, the
// next action once per line, a line without text, and conversations with chat and option nodes.
#include <gtest/gtest.h>

#include "engine/ui/input.h"
#include "game/configs/configs.h"
#include "game/guide/dialogue_manager.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/runtime.h"
#include "game/guide/ui/dialogue_item.h"
#include "game/guide/ui/dialogue_ui.h"
#include "game/ui/text/text_printer.h"
#include "game/ui/ui_type.h"
#include "tests/game/guide/guide_test_support.h"

namespace Tolmek_HotFix::guide_test {
namespace {

// line_ten has exactly ten characters, one per tenth of a second, and the timing test counts on
// that length.
const char* kLanguage =
    "##Header##|id|Chinese\r\n##Type##|string|string\r\n"
    "npc_boss|老板\r\nnpc_elf|小灵\r\nline_ten|一二三四五六七八九十\r\nline_hi|你好\r\n"
    "chat_1|第一句\r\nchat_2|第二句\r\nchat_3|第三句\r\n";
// The two templates differ on purpose for the speech row tests: YG001 has a figure to load, while
// role_boss has none and produces a log line.
const char* kNpc =
    "##Header##|id|name|template|iconAtlas|iconCircle|employee\r\n##Type##|string|string|string|string|string|int\r\n"
    "NPC_boss|npc_boss|role_boss|HeadAtlas|head_boss|0\r\nNPC_elf|npc_elf|YG001|HeadAtlas|head_elf|0\r\n";

// Opens the dialogue screen with hand-made lines and counts in nexts how often a line's next
// action ran.
class DialogueTest : public GuideTest {
protected:
    // The tables are injected before the manager is created, and two frames pass before a test
    // opens a screen.
    void SetUp() override {
        GuideTest::SetUp();
        Configs::InjectCacheData("Language", kLanguage);
        Configs::InjectCacheData("NPC", kNpc);
        Manager();
        Frames(2);
    }
    // Gives null when the screen did not open, so callers check it before they use it.
    DialogueUI* Show(std::shared_ptr<DialogData> data) {
        DialogueUI* ui = Open<DialogueUI>(eUIType::DialogueUI);
        if (ui) ui->SetData(std::move(data));
        return ui;
    }
    // An empty role id means nobody stands on that side. The next action captures the fixture, so
    // a line must not be continued after the test has ended.
    std::shared_ptr<DialogData> Line(std::string left, std::string right, std::string lan) {
        auto d = std::make_shared<DialogData>();
        d->leftRoleID = std::move(left);
        d->rightRoleID = std::move(right);
        d->lanID = std::move(lan);
        d->nextFunc = [this] { ++nexts; };
        return d;
    }
    // Press and release fall in separate frames, so each call is one full key press and takes two
    // frames of typing time.
    void PressKey() {
        engine::Input::QueueKey(engine::KeyCode::Space, true);
        Frames(1);
        engine::Input::QueueKey(engine::KeyCode::Space, false);
        Frames(1);
    }
    // Asks for the state in the hierarchy, so an object under a hidden parent counts as hidden,
    // and so does a null one.
    static bool Shown(engine::GameObject* g) { return g && g->activeInHierarchy(); }
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // Never reset within a test: with two lines continued it stands at 2.
    int nexts = 0;
};

TEST_F(DialogueTest, TheLineTypesOnTheLeftWhenThereIsALeftSpeakerElseOnTheRight) {
    struct Case {
        const char* left;
        const char* right;
        bool typesLeft;
        bool leftShown, rightShown;
    };
    // The cases run one after another on the same screen type, so the empty text expected on the
    // silent side also proves that nothing is left from the case before. In the second case the
    // left printer must have lost the first case's words.
    for (const Case& c : std::vector<Case>{{"NPC_boss", "", true, true, false},
                                           {"", "NPC_elf", false, false, true},
                                           {"NPC_boss", "NPC_elf", true, true, true}}) {
        DialogueUI* ui = Show(Line(c.left, c.right, "line_hi"));
        ASSERT_NE(ui, nullptr);
        // Sixty frames are one second, well over the 0.2 s that two characters need.
        Frames(60);
        EXPECT_EQ(ui->LeftPrinter->text(), c.typesLeft ? "你好" : "") << c.left << "/" << c.right;
        EXPECT_EQ(ui->RightPrinter->text(), c.typesLeft ? "" : "你好") << c.left << "/" << c.right;
        EXPECT_EQ(Shown(ui->Trans_LeftRole.get()), c.leftShown);
        EXPECT_EQ(Shown(ui->Trans_RightRole.get()), c.rightShown);
        if (c.leftShown) {
            EXPECT_EQ(ui->Txt_LeftName->text(), "老板");
            EXPECT_TRUE(Shown(ui->Img_LeftHead.get())) << "without a figure the left side shows its head picture";
        }
        if (c.rightShown) {
            EXPECT_EQ(ui->Txt_RightName->text(), "小灵");
        }
    }
    // An authored name stands before the NPC row's.
    auto named = Line("NPC_boss", "", "line_hi");
    named->dialogRole.npcName = "神秘人";
    // No frame runs before the check: SetData fills in the name at once.
    DialogueUI* ui = Show(named);
    EXPECT_EQ(ui->Txt_LeftName->text(), "神秘人");
}

TEST_F(DialogueTest, ALineTypesAtATenthOfASecondAndTheHurryMakesTheRestSixTimesFaster) {
    struct Case {
        bool hurry;
        bool doneAfterHalfASecond;
    };
    for (const Case& c : std::vector<Case>{{false, false}, {true, true}}) {
        DialogueUI* ui = Show(Line("NPC_boss", "", "line_ten"));
        ASSERT_NE(ui, nullptr);
        Frames(18);  // 0.3 s: three characters and the fourth on its way
        EXPECT_EQ(ui->LeftPrinter->text(), "一二三四") << c.hurry;
        EXPECT_FALSE(ui->PrintOver);
        EXPECT_FALSE(Shown(ui->SkipButton.get()));
        // Six of the ten characters are still to come. At six times the speed each takes about
        // 0.017 s, so they need roughly 0.1 s of the 0.4 s that follow. Without the hurry, 0.7 s
        // in all is too short for a line of 1 s.
        if (c.hurry) ui->Btn_Next->OnClicked();
        Frames(24);  // 0.4 s more: seven characters at 0.1 s would need 0.7 s
        EXPECT_EQ(ui->PrintOver, c.doneAfterHalfASecond) << c.hurry;
        // Brings the total to 82 frames, about 1.37 s, so the unhurried line is out as well.
        Frames(40);
        EXPECT_TRUE(ui->PrintOver);
        EXPECT_EQ(ui->LeftPrinter->text(), "一二三四五六七八九十");
        EXPECT_TRUE(Shown(ui->SkipButton.get()));
    }
    // Pressed after the line is out, the hurry changes nothing and continues nothing.
    DialogueUI* ui = UIManager::GetShowInstance<DialogueUI>(eUIType::DialogueUI);
    ui->Btn_Next->OnClicked();
    Frames(2);
    EXPECT_TRUE(ui->PrintOver);
    EXPECT_EQ(nexts, 0);
}

// Both ways of continuing share one guard for each line. The first line is continued by key and
// then tried by button, the second the other way round, so neither way can slip past the other.
TEST_F(DialogueTest, TheNextActionRunsOncePerLineByPressOrSkipButton) {
    DialogueUI* ui = Show(Line("NPC_boss", "", "line_hi"));
    ASSERT_NE(ui, nullptr);
    PressKey();  // while typing: nothing
    EXPECT_EQ(nexts, 0);
    Frames(30);
    ASSERT_TRUE(ui->PrintOver);
    PressKey();
    EXPECT_EQ(nexts, 1);
    Frames(20);
    ui->SkipButton->OnClicked();
    PressKey();
    EXPECT_EQ(nexts, 1) << "a line continues once";
    EXPECT_FALSE(Shown(ui->SkipButton.get()));
    // The next line resets the state; this time the skip button continues it.
    ui->SetData(Line("", "NPC_elf", "line_hi"));
    Frames(30);
    ui->SkipButton->OnClicked();
    EXPECT_EQ(nexts, 2);
    PressKey();
    EXPECT_EQ(nexts, 2);
}

// With no text id there is nothing to type, and the line must count as printed straight away. If
// PrintOver stayed false, the key press would be ignored and the conversation would stick here.
TEST_F(DialogueTest, ALineWithoutTextShowsItsSpeakersAndCanBeContinued) {
    DialogueUI* ui = Show(Line("NPC_boss", "NPC_elf", ""));
    ASSERT_NE(ui, nullptr);
    Frames(2);
    EXPECT_TRUE(Shown(ui->Trans_LeftRole.get()));
    EXPECT_EQ(ui->LeftPrinter->text(), "");
    EXPECT_TRUE(ui->PrintOver);
    PressKey();
    EXPECT_EQ(nexts, 1);
}

// Hide only switches off the root, so the manager still finds the screen. After Close the pointer
// is read before another frame runs; later reads could meet a destroyed object.
TEST_F(DialogueTest, HideKeepsTheScreenAndCloseEndsTheLine) {
    DialogueUI* ui = Show(Line("NPC_boss", "", "line_hi"));
    Frames(30);
    ui->Hide();
    EXPECT_FALSE(Shown(ui->root.get()));
    EXPECT_NE(UIManager::GetShowInstance(eUIType::DialogueUI), nullptr);
    ui->Close();
    EXPECT_FALSE(ui->PrintOver);
}

// ---- conversations ----

const char* kTalk = R"({"graph":"DialogueGraph","nodes":[
  {"id":"start","kind":"StartNode","out":{"start":[]}},
  {"id":"c1","kind":"ChatNode","fields":{"nodeID":"1","chatID":"chat_1","nextType":1,"roleData":{"roleID":"NPC_boss","roleDirection":0}},
   "out":{"nextBranch":["o1"],"nextDialogue":["c3"]}},
  {"id":"o1","kind":"OptionsNode","fields":{"branchs":["算了","好呀","再说"]},"out":{"branchs 1":["c2"]}},
  {"id":"c2","kind":"ChatNode","fields":{"nodeID":"2","chatID":"chat_2","nextType":0,"roleData":{"roleID":"NPC_elf","roleDirection":1}},
   "out":{"nextDialogue":["c3"]}},
  {"id":"c3","kind":"ChatNode","fields":{"nodeID":"3","chatID":"chat_3","nextType":0,"roleData":{"roleID":"NPC_boss","roleDirection":0}}}
]})";

// Plays whole graphs through DialogueManager, whose current node, screen and option buttons the
// helpers read.
class DialogueGraphTest : public DialogueTest {
protected:
    // The graph file has to be written before InitDialogue asks for it by name, and the frames
    // give the load and the screen time to finish. The result is null if no screen came up.
    DialogueUI* Play(const std::string& json, const std::string& name = "Talk") {
        WriteGraph(name, json);
        DialogueManager::instance()->InitDialogue(name);
        Frames(4);
        return DialogueManager::instance()->dialogueUI.get();
    }
    // Skips empty entries, so the size is the number of live buttons. The pointers are good only
    // until an option is chosen.
    static std::vector<ButtonExt*> Branches() {
        std::vector<ButtonExt*> out;
        for (auto& b : DialogueManager::instance()->branchBtns)
            if (b) out.push_back(b.get());
        return out;
    }
    static std::string Content(DialogueUI* ui) { return ui->Txt_Content->text(); }
};

// Node indexes follow the order in the JSON: start 0, c1 1, o1 2, c2 3, c3 4. The path taken is
// c1, o1, its second option, c2, c3, and then the end.
TEST_F(DialogueGraphTest, AConversationFollowsChatsOptionsAndTheConnectedBranch) {
    DialogueUI* ui = Play(kTalk);
    ASSERT_NE(ui, nullptr);
    // The first listed node is the start marker: nothing is shown and pressing goes nowhere.
    EXPECT_EQ(Content(ui), "");
    PressKey();
    EXPECT_EQ(DialogueManager::instance()->Current()->id, "start");
    // From the chat node on: its text and its side.
    DialogueManager::instance()->currentNode = 1;
    DialogueManager::instance()->UpdateDialogueUI(1);
    // The text is compared straight after the update, with no frames for typing in between.
    EXPECT_EQ(Content(ui), "第一句");
    EXPECT_TRUE(Shown(ui->Trans_LeftRole.get()));
    EXPECT_FALSE(Shown(ui->Trans_RightRole.get()));
    PressKey();  // nextType Branch: the options, one button per entry
    auto buttons = Branches();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(DialogueManager::instance()->Current()->id, "o1");
    Frames(15);  // past the buttons' repeat guard
    // Each button follows the port with its own index. The graph connects only "branchs 1", so the
    // first button leads nowhere and the options stay up.
    buttons[0]->OnClicked();  // not connected: nothing
    EXPECT_EQ(Branches().size(), 3u);
    buttons[1]->OnClicked();
    Frames(1);
    EXPECT_TRUE(Branches().empty());
    EXPECT_EQ(Content(ui), "第二句");
    EXPECT_TRUE(Shown(ui->Trans_RightRole.get()));
    EXPECT_FALSE(Shown(ui->Trans_LeftRole.get()));
    EXPECT_EQ(ui->Txt_RightName->text(), "小灵");
    PressKey();
    EXPECT_EQ(Content(ui), "第三句");
    // The last chat leads nowhere: the screen closes.
    PressKey();
    EXPECT_TRUE(Logged(engine::LogType::Warning, "nextDialogue 端口未连接！"));
    Frames(30);
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::DialogueUI), nullptr);
}

// Checks the graph without a screen: which links survive loading, and what each step returns.
TEST_F(DialogueGraphTest, AChatNodeKeepsOnlyTheConnectionsOfItsNextType) {
    std::string error;
    auto asset = engine::NodeGraph::Parse(kTalk, "Talk.graph.json", error);
    ASSERT_TRUE(asset) << error;
    auto g = DialogueGraph::From(*asset);
    // c1 is written with links on both ports, but its nextType is 1, so only nextBranch to index 2
    // survives. A conversation therefore cannot jump past the options to c3.
    EXPECT_FALSE(g->graph.FirstLink(1, "nextDialogue"));
    EXPECT_EQ(g->graph.FirstLink(1, "nextBranch"), 2);
    int out = -1;
    EXPECT_EQ(g->NextStep(out), 0);
    EXPECT_EQ(out, 1);
    // The returned index alone does not tell a move from an end. From c2 (3) the step gives 4 with
    // out at 2; from c3 (4), which has no link, it gives 4 again, its own index, with out at 0.
    EXPECT_EQ(ChatNode::NextStep(*g, 3, out), 4);
    EXPECT_EQ(out, 2);
    EXPECT_EQ(ChatNode::NextStep(*g, 4, out), 4);
    EXPECT_EQ(out, 0);
    // A chat output to a node of another kind is refused when the graph loads.
    EXPECT_FALSE(engine::NodeGraph::Parse(
        R"({"graph":"DialogueGraph","nodes":[{"id":"a","kind":"ChatNode","out":{"nextDialogue":["b"]}},{"id":"b","kind":"OptionsNode"}]})",
        "Bad.graph.json", error));
    EXPECT_EQ(error, "Bad.graph.json: node \"a\": port \"nextDialogue\" takes a \"ChatNode\", not node \"b\" of kind \"OptionsNode\"");
    // An unknown port name gives an empty result and a warning, not a failure.
    EXPECT_EQ(NodeTool::GetNodeByField(g->graph, 1, "sideways"), std::nullopt);
    EXPECT_TRUE(Logged(engine::LogType::Warning, "不存在 sideways 端口！"));
}

// With no start marker in front, the first listed node is drawn on opening and its skip button can
// be used, so the conversation needs no outside push.
TEST_F(DialogueGraphTest, AConversationStartingWithAChatNodeShowsItAtOnce) {
    DialogueUI* ui = Play(R"({"graph":"DialogueGraph","nodes":[
      {"id":"c1","kind":"ChatNode","fields":{"chatID":"chat_1","nextType":0,"roleData":{"roleID":"NPC_elf","roleDirection":1}},"out":{"nextDialogue":["c2"]}},
      {"id":"c2","kind":"ChatNode","fields":{"chatID":"chat_2","nextType":0}}]})");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Content(ui), "第一句");
    EXPECT_TRUE(Shown(ui->SkipButton.get()));
    // Lets the button's repeat guard run out before the click.
    Frames(15);
    ui->SkipButton->OnClicked();
    EXPECT_EQ(Content(ui), "第二句");
}

}  // namespace
}  // namespace Tolmek_HotFix::guide_test

namespace Tolmek_HotFix::guide_test {
namespace {

// Speech rows: the side by the line's direction, the speaker by the quiz row or the role list, the
// figure by the NPC row (a missing one is logged), and a pair of choices.
class DialogueItemTest : public DialogueTest {
protected:
    // The asset path points at the real content folder because the speech row loads actual
    // figures. It is set before the row is created.
    void SetUp() override {
        DialogueTest::SetUp();
        engine::Application::streamingAssetsPath = std::string(KITCHEN_SOURCE_DIR) + "/content";  // the figures
        Configs::InjectCacheData("RandomQA", "##Header##|id|leftRole|createRole\r\n##Type##|string|string|string\r\nQA1|NPC_boss|NPC_elf\r\n");
        row = engine::Templates::Instantiate(DialogueItem::kTemplate)->GetComponent<DialogueItem>();
        ASSERT_NE(row, nullptr);
    }
    DialogueItem* row = nullptr;
    std::vector<std::string> said;
};

// A line is written as direction, colon, text id. "1:line_hi" stands on the right and speaks for
// the quiz row's createRole, NPC_elf. The callback receives the translated words, while contentId
// keeps the id.
TEST_F(DialogueItemTest, ALineTakesItsSideFromItsDirectionAndItsSpeakerFromTheQuizOrTheRoles) {
    auto say = [this](const std::string& line) { said.push_back(line); };
    row->SetData(say, "1:line_hi", std::string("QA1"));
    EXPECT_EQ(row->dialogeuDir, eDialogeuDir::Right);
    EXPECT_TRUE(row->Trans_RightRole->activeSelf());
    EXPECT_FALSE(row->Trans_LeftRole->activeSelf());
    EXPECT_EQ(row->Txt_RightName->text(), "小灵") << "the quiz's visitor";
    EXPECT_EQ(row->contentId, "line_hi");
    EXPECT_EQ(said, std::vector<std::string>{"你好"});
    ASSERT_TRUE(row->roleGraphic);
    // The figure's scale and idle animation are set by the row, so both show that the figure
    // really loaded.
    EXPECT_EQ(row->roleGraphic->transform()->localScale.x, 2.3f);
    EXPECT_EQ(row->roleGraphic->CurrentAnimationName(0), "front_stand_idle");

    // Not a number: the left, with the first of the roles; its figure is missing and logged.
    row->SetData(say, "x:line_ten", std::vector<std::string>{"NPC_boss", "NPC_elf"});
    EXPECT_EQ(row->dialogeuDir, eDialogeuDir::Left);
    EXPECT_TRUE(row->Trans_LeftRole->activeSelf());
    EXPECT_EQ(row->Txt_LeftName->text(), "老板");
    EXPECT_EQ(said.back(), "一二三四五六七八九十");
    EXPECT_TRUE(Logged(engine::LogType::Log, "role_boss_SkeletonData加载失败"));
}

// The callback gets the letter of the choice, "B", and not its text id chat_2. It holds a
// reference to the local list, so clicks must stay inside this test.
TEST_F(DialogueItemTest, PickingAChoiceReportsItOnceAndHidesTheOther) {
    std::vector<std::string> picked;
    row->SetData([&](const std::string& c) { picked.push_back(c); }, std::vector<std::string>{"chat_1", "chat_2"}, "QA1");
    EXPECT_TRUE(row->Btn_ChoiceA->gameObject()->activeSelf() && row->Btn_ChoiceB->gameObject()->activeSelf());
    EXPECT_EQ(row->Txt_ChoiceA_Desc->text(), "第一句");
    EXPECT_EQ(row->Txt_ChoiceB_Desc->text(), "第二句");
    EXPECT_EQ(row->Txt_LeftName->text(), "老板");
    // Fifteen frames carry the buttons past their repeat guard, so the first click counts.
    Frames(15);
    row->Btn_ChoiceB->OnClicked();
    row->Btn_ChoiceB->OnClicked();  // within the repeat guard
    EXPECT_EQ(picked, std::vector<std::string>{"B"});
    // Only the choice not taken is hidden; the picked one stays visible as the answer given.
    EXPECT_FALSE(row->Btn_ChoiceA->gameObject()->activeSelf());
    EXPECT_TRUE(row->Btn_ChoiceB->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Tolmek_HotFix::guide_test
