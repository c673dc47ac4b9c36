// Toasts and corner tips: pools, sizes, restacking, the guide-step gate and the missing instance.
#include "game/data/game_item_base.h"
#include "game/ui/message/message_ui.h"
#include "tests/game/ui/ui_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// The fixture brings up the manager, whose template carries the MessageUI, and keeps a plain
// pointer to it. Manager() must come before the instance is read, or ui would stay null.
class MessageTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Manager();
        ui = MessageUI::Instance.get();
    }
    // The children come in sibling order, and a new toast is placed at index 0. Lists built from
    // this therefore start with the newest toast.
    std::vector<engine::Transform*> Children(engine::RectTransform* parent) {
        std::vector<engine::Transform*> out;
        for (int i = 0; i < parent->transform()->childCount(); ++i) out.push_back(parent->transform()->GetChild(i));
        return out;
    }
    MessageUI* ui = nullptr;
};

TEST_F(MessageTest, ToastsStackNewestAtTheBottomAndReuseTheOldestIdleOne) {
    ASSERT_NE(ui, nullptr) << "the manager's template carries the MessageUI";
    EXPECT_EQ(ui->transform()->parent(), manager->messageRoot->transform());
    for (const char* m : {"一", "二", "三"}) MessageUI::ShowMessage(m);
    Frames(1);   // the three loads arrive
    Frames(10);  // the 0.1 s restack tweens end
    auto toasts = Children(ui->root.get());
    ASSERT_EQ(toasts.size(), 3u) << "one toast per request, even in the same frame";
    std::vector<std::string> texts;
    std::vector<float> ys;
    for (auto* t : toasts) {
        texts.push_back(t->gameObject()->GetComponent<MessageItem>()->content->text());
        ys.push_back(t->localPosition.y);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"三", "二", "一"}));
    // The floats are compared exactly, which works only because the restack tweens have finished.
    // Each toast sits 70 above the newer one below it.
    EXPECT_EQ(ys, (std::vector<float>{0, 70, 140}));

    Frames(120);  // every toast has played its "Message" and is idle again
    ASSERT_EQ(ui->messageItemPool.size(), 3u);
    for (auto* t : toasts) EXPECT_FALSE(t->gameObject()->activeSelf());
    // The front of the pool is the toast that has been idle longest and is the one expected back.
    // Its pointer is taken before the call because reuse removes it from the pool.
    MessageItem* oldest = ui->messageItemPool.front().get();
    MessageUI::ShowMessage("四");
    // No frame has run since the request, so the pool shrinking from 3 to 2 shows that reuse
    // happens inside the call, unlike a first toast, which arrives with its load a frame later.
    EXPECT_EQ(ui->messageItemPool.size(), 2u) << "reused at once, nothing loaded";
    EXPECT_TRUE(oldest->gameObject()->activeSelf());
    EXPECT_EQ(oldest->content->text(), "四");
    EXPECT_EQ(oldest->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(CountNamed("MessageItem"), 3);
    Frames(10);
    std::vector<float> after;
    for (auto* t : Children(ui->root.get())) after.push_back(t->localPosition.y);
    EXPECT_EQ(after, (std::vector<float>{0, 70, 140})) << "idle toasts count in the restack";
}

TEST_F(MessageTest, AToastIsNeverNarrowerThan1240AndGrowsWithItsText) {
    MessageUI::ShowMessage("好");
    Frames(1);
    auto* item = ui->root->transform()->GetChild(0)->gameObject()->GetComponent<MessageItem>();
    // The width is the text, but at least 1080, plus 160. One character is 40 wide, so the minimum
    // applies: 1080 + 160 = 1240.
    EXPECT_EQ(item->rectTransform->size().x, 1240);
    EXPECT_EQ(item->textRect->size().x, item->content->rectTransform()->size().x + 40);

    // A text wider than 1080 units (the headless glyph measures: a full-width character is one em).
    engine::Screen::SetSize(2000, 1280);
    // The first toast must be idle again before the next request. It is then reused, and item
    // still points to the toast being measured below.
    Frames(120);
    std::string wide;
    for (int i = 0; i < 30; ++i) wide += "长";  // 30 x 40 = 1200 units
    MessageUI::ShowMessage(wide);
    EXPECT_NEAR(item->rectTransform->size().x, 1200 + 160, 1);
}

TEST_F(MessageTest, CornerTipsStackUpAndCloseUpOnlyWhenTheNextOneComes) {
    MessageUI::ShowLeftTopMessage(eLeftTopMsg::Gold, "+10");
    // The pauses give the tips different end times, so that later on the first can end while the
    // other two are still showing.
    Frames(30);  // later than the first
    MessageUI::ShowLeftTopMessage(eLeftTopMsg::Gold, "+20");
    Frames(30);
    MessageUI::ShowLeftTopMessage(eLeftTopMsg::Gold, "+30");
    Frames(10);
    ASSERT_EQ(ui->curShowingLeft.size(), 3u);
    std::vector<float> ys;
    for (auto& t : ui->curShowingLeft) ys.push_back(t->transform()->localPosition.y);
    EXPECT_EQ(ys, (std::vector<float>{0, 70, 140})) << "oldest at 0, each newer one Height + 10 higher";
    EXPECT_EQ(ui->curShowingLeft.back()->transform()->GetSiblingIndex(), 0);

    LeftTopMessageItem* second = ui->curShowingLeft[1].get();
    LeftTopMessageItem* third = ui->curShowingLeft[2].get();
    // By now 110 frames have run since the first tip, 80 since the second and 50 since the third.
    // That lies past the end of the first tip only; a longer wait would lose the second as well.
    Frames(40);  // the first one ends (1.6 s after it began)
    ASSERT_EQ(ui->curShowingLeft.size(), 2u);
    EXPECT_EQ(second->transform()->localPosition.y, 70) << "the newer ones keep their places";
    EXPECT_EQ(ui->leftTipsMap[eLeftTopMsg::Gold].size(), 1u);
    // The new tip triggers the restack: the second tip drops from 70 to 0 and the third from 140
    // to 70, closing the gap the first one left. It also takes the idle object, so the count of
    // three does not grow.
    MessageUI::ShowLeftTopMessage(eLeftTopMsg::Gold, "+40");
    Frames(10);
    EXPECT_EQ(second->transform()->localPosition.y, 0);
    EXPECT_EQ(third->transform()->localPosition.y, 70);
    EXPECT_EQ(CountNamed("LeftTopMessageItemGold"), 3) << "the idle one was reused";
}

TEST_F(MessageTest, EachKindLoadsItsTemplateOnceAndShowsItsLook) {
    struct Case {
        eLeftTopMsg kind;
        const char* tpl;
    } cases[] = {{eLeftTopMsg::Message, "LeftTopMessageItem"},      {eLeftTopMsg::Gold, "LeftTopMessageItemGold"},
                 {eLeftTopMsg::Diamond, "LeftTopMessageItemDiamond"}, {eLeftTopMsg::EnvScore, "LeftTopMessageItemDecoration"},
                 {eLeftTopMsg::RecipeScore, "LeftTopMessageItemDecoration"},
                 {static_cast<eLeftTopMsg>(42), "LeftTopMessageItem"}};
    // The value 42 is outside the named kinds and checks the fallback to the plain template.
    for (auto& c : cases) EXPECT_STREQ(MessageUI::TemplateOf(c.kind), c.tpl);

    MessageUI::ShowLeftTopMessage(eLeftTopMsg::EnvScore, "环境评分+5");
    Frames(1);
    auto* dec = dynamic_cast<LeftTopMessageItemDecoration*>(ui->curShowingLeft.back().get());
    ASSERT_NE(dec, nullptr);
    EXPECT_TRUE(dec->icon_dec->activeSelf());
    EXPECT_FALSE(dec->icon_recipe->activeSelf());
    EXPECT_FALSE(dec->icon_employee->activeSelf());
    float w = dec->content->rectTransform()->size().x;
    // The text width has a floor of 120 before the margin of 40 is added, so this tip is at least
    // 160 wide.
    EXPECT_EQ(dec->rectTransform->size().x, std::max(120.0f, w) + 40);
    Frames(120);
    MessageUI::ShowLeftTopMessage(eLeftTopMsg::RecipeScore, "菜谱评分+3");
    // Both score kinds use the same template, so only the pool key keeps them apart. Reuse would
    // have changed the type already; as it is, a second object is loaded and the count becomes 2.
    EXPECT_EQ(dec->type, eLeftTopMsg::EnvScore) << "tips are pooled by kind: the idle score tip stays idle";
    Frames(1);
    EXPECT_EQ(CountNamed("LeftTopMessageItemDecoration"), 2);

    MessageUI::ShowLeftTopMessage(eLeftTopMsg::Message, "消息");
    Frames(1);
    LeftTopMessageItem* plain = ui->curShowingLeft.back().get();
    EXPECT_EQ(plain->rectTransform->size().x, plain->content->rectTransform()->size().x + 120);
}

// The step is compared as text with "125", character by character. "13" passes because its second
// character 3 is greater than 2, although 13 is the smaller number, and "124" fails on its last
// character. A numeric comparison would break the "13" case.
TEST_F(MessageTest, TheGuideStepGatesCornerTipsAsText) {
    struct Case {
        const char* step;
        bool shown;
    } cases[] = {{"124", false}, {"125", true}, {"13", true}, {"0", false}, {"", false}, {"200", true}};
    for (auto& c : cases) {
        SetGuideStep(c.step);
        // Tips of earlier rounds may still be showing, so the difference is checked. The sizes are
        // unsigned: no older tip may expire within the one frame between the two readings, or the
        // result would wrap around.
        size_t before = ui->curShowingLeft.size();
        MessageUI::ShowLeftTopMessage(eLeftTopMsg::Gold, "+1");
        Frames(1);
        EXPECT_EQ(ui->curShowingLeft.size() - before, c.shown ? 1u : 0u) << c.step;
    }
    SetGuideStep("0");
    MessageUI::ShowSkillMessage("YG001", "技能发动");
    Frames(1);
    EXPECT_EQ(ui->curShowingLeft.back()->type, eLeftTopMsg::Skill) << "skill tips are not gated";
}

// This is a plain TEST without the fixture, since SetUp would create the instance whose absence is
// being tested. The reset removes one that an earlier test may have left.
TEST(MessageAlone, BeforeTheInstanceExistsANoticeIsLoggedAndLost) {
    engine::Runtime rt;
    MessageUI::ResetForTests();
    int errors = 0;
    int sink = engine::Debug::AddSink([&](engine::LogType t, std::string_view m) {
        if (t == engine::LogType::Error && m == "MessageUI尚未初始化") ++errors;
    });
    MessageUI::ShowMessage("a");
    MessageUI::ShowLeftTopMessage(eLeftTopMsg::Gold, "b");
    MessageUI::ShowSkillMessage("YG001", "c");
    // The sink refers to the local counter, so it is removed before that counter goes out of
    // scope. The three calls are expected to log one error each.
    engine::Debug::RemoveSink(sink);
    EXPECT_EQ(errors, 3);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing

namespace Tolmek_HotFix::testing {
namespace {

class ItemNoticeTest : public MessageTest {
protected:
    void SetUp() override {
        MessageTest::SetUp();
        // The tables are reset first, so the items and names come only from the rows injected
        // here. TearDown resets them again before the base fixture is taken down.
        Configs::ResetForTests();
        Configs::InjectCacheData("GameItem",
                                 "##Header##|id|name|Type|atlas|iconSmall\r\n"
                                 "##Type##|string|string|int|string|string\r\n"
                                 "1001|item_1001|1||item_1001\r\n"
                                 "1002|item_1002|1|ItemAtlas|item_1002\r\n");
        Configs::InjectCacheData("Language",
                                 "##Header##|id|Chinese\r\n##Type##|string|string\r\n"
                                 "item_1001|金币\r\nitem_1002|钻石\r\n");
    }
    void TearDown() override {
        Configs::ResetForTests();
        MessageTest::TearDown();
    }
};

TEST_F(ItemNoticeTest, RewardTipsToastEachItemWithItsTranslatedName) {
    GameItemBase gold("1001", 120), diamond("1002", 5);
    // Only the diamond is initialised, so the call meets one item with its row bound and one
    // without. The gold's cfg must be filled in by RewardTips itself, as its name could not be
    // looked up otherwise.
    diamond.Init();
    UIManager::RewardTips({&gold, &diamond});
    EXPECT_NE(gold.cfg, nullptr) << "the row is bound first when missing";
    Frames(1);
    std::vector<std::string> texts;
    for (auto* t : Children(ui->root.get())) texts.push_back(t->gameObject()->GetComponent<MessageItem>()->content->text());
    // The items are announced in the order given, so the last one, the diamond, is the newest
    // toast and comes first among the children.
    EXPECT_EQ(texts, (std::vector<std::string>{"获得钻石*5", "获得金币*120"}));
    EXPECT_EQ(CountSounds("audio_common_pop_open"), 2);
}

TEST_F(ItemNoticeTest, AnItemTipShowsPlusTheCountAndIsNotGated) {
    SetGuideStep("0");
    auto item = GameItemBase::CreateNew("1002", 7);
    MessageUI::ShowItemMessage(item.get());
    // The item is destroyed before the frame in which the tip arrives. The count must therefore be
    // taken during the call; keeping the pointer until the template is loaded would read freed
    // memory.
    item.reset();  // the caller's stack may go at once
    Frames(1);
    ASSERT_FALSE(ui->curShowingLeft.empty());
    auto* tip = dynamic_cast<LeftTopMessageItemItem*>(ui->curShowingLeft.back().get());
    ASSERT_NE(tip, nullptr);
    // The step "0" holds back a gold tip, as the guide-step test shows, but an item tip comes
    // through like a skill tip does.
    EXPECT_EQ(tip->type, eLeftTopMsg::Item);
    EXPECT_EQ(tip->content->text(), "+7");
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
