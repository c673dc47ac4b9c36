// The registry: lazy views, lookups and their messages, translation, Set and Init.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include "config_test_support.h"

namespace {

using configs_test::LogCapture;
using Tolmek_HotFix::Configs;

class ConfigRegistry : public kitchen_test::Test {
protected:
    void SetUp() override {
        // Injecting only stores the text. No view is built until a test asks for one, so a test
        // can still inject other tables first.
        Configs::InjectCacheData("GameItem",
                                 "##Header##|id|name|Type\r\n##Type##|string|string|int\r\n1001|item_gold|1\r\n"
                                 "1002|item_diamond|1\r\n");
        // The S2 line stands between the lines of S1 on purpose, so grouping by key and keeping
        // file order can be told apart.
        Configs::InjectCacheData("EmployeeSkill",
                                 "##Header##|id|lv|num\r\n##Type##|string|int|float[]\r\nS1|1|1.5\r\nS2|1|9\r\n"
                                 "S1|2|2.5\r\nS1|3|3.5\r\n");
        // The keys are neither ascending nor descending, so a view that sorted them would be
        // noticed.
        Configs::InjectCacheData("GrowFund", "##Header##|id|basicReward\r\n##Type##|string|string\r\n5|1002:50\r\n"
                                             "3|1002:30\r\n8|1002:80\r\n");
        Configs::InjectCacheData("BlessLevel", "##Header##|id|exp\r\n##Type##|string|int\r\n1|10\r\n2|20\r\n3|40\r\n");
        // The key "both" is in this table and in TechLanguage with different texts, which shows
        // the table that is asked first.
        Configs::InjectCacheData("Language",
                                 "##Header##|id|Chinese|textBubblePic\r\n##Type##|string|string|string\r\n"
                                 "both|语言表|\r\nbreak|第一行<br>第二行|\r\nfmt|获得{0}个{1}，共{0}次{{}}{5}|\r\n");
        Configs::InjectCacheData("TechLanguage",
                                 "##Header##|id|Chinese|ChineseF|English|Thai\r\n##Type##|string|string|string|string|"
                                 "string\r\nboth|技术表|||\r\ntech|仅技术表|||\r\n");
    }
};

TEST_F(ConfigRegistry, EmptyKeyIsLoggedWithTheCallerAndBuildsNothing) {
    LogCapture log;
    // The expected message contains the line of this call, worked out as one less than the line of
    // the next statement. The two must stay directly one below the other.
    EXPECT_EQ(Configs::Get_Activity(""), nullptr);
    const int line = __LINE__ - 1;
    ASSERT_EQ(log.errors.size(), 1u);
    // The prefix holds the caller's file name without folder or extension, then the line. The
    // character after the bracket is a no-break space, not an ordinary one.
    EXPECT_EQ(log.errors[0], "[configs_registry_test:" + std::to_string(line) + "]\u00a0ActivityItem  key Error == null");
    // The empty key is turned away before the view is needed, so the table stays unbuilt.
    EXPECT_FALSE(Configs::instance().IsBuilt("Activity"));

    log.Clear();
    EXPECT_EQ(Configs::Get_DecBox(""), nullptr);
    ASSERT_EQ(log.errors.size(), 1u);
    // For a list table the message names the list type around the row type.
    EXPECT_NE(log.errors[0].find("]\u00a0List<DecBoxItem>  key Error == null"), std::string::npos);
    EXPECT_FALSE(Configs::instance().IsBuilt("DecBox"));
}

TEST_F(ConfigRegistry, MissingKeyAndMissingTable) {
    LogCapture log;
    const auto* gold = Configs::Get_GameItem("1001");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->name, "item_gold");
    EXPECT_EQ(Configs::Get_GameItem("9999"), nullptr);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"GameItem_不存在_9999"}));

    log.Clear();
    EXPECT_EQ(Configs::Get_Activity("1"), nullptr);
    EXPECT_EQ(Configs::Get_Activity("2"), nullptr);
    // The lost table is reported once, when the first lookup builds its empty view. The second
    // lookup finds that view built and reports only its key.
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Activity数据丢失", "Activity_不存在_1", "Activity_不存在_2"}));

    // Text that arrives after the build does not reach the built view.
    log.Clear();
    Configs::InjectCacheData("Activity", "##Header##|id\r\n##Type##|string\r\n1\r\n");
    EXPECT_EQ(Configs::Get_Activity("1"), nullptr);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Activity_不存在_1"}));
}

TEST_F(ConfigRegistry, ListTablesKeepFileOrderAndHandOutTheirOwnList) {
    const auto* rows = Configs::Get_EmployeeSkill("S1");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0].lv, 1);
    EXPECT_EQ((*rows)[1].lv, 2);
    EXPECT_EQ((*rows)[2].num, (std::vector<float>{3.5f}));
    // The same address comes back, so callers get the stored list itself and not a copy made for
    // each call.
    EXPECT_EQ(Configs::Get_EmployeeSkill("S1"), rows);
    EXPECT_EQ(Configs::Get_EmployeeSkill("S2")->size(), 1u);
    // Positions count keys, not lines: S2 is the second key although more S1 lines follow it.
    EXPECT_EQ(Configs::instance().EmployeeSkill().at(1).first, "S2");
}

TEST_F(ConfigRegistry, ViewsWalkInFileOrder) {
    auto& c = Configs::instance();
    EXPECT_EQ(c.GrowFund().front().first, "5");
    // File order is kept as it stands; sorting would put "3" first.
    EXPECT_EQ(c.GrowFund().Keys(), (std::vector<std::string>{"5", "3", "8"}));
    EXPECT_EQ(c.BlessLevel().back().first, "3");
    EXPECT_EQ(c.BlessLevel().back().second.exp, 40);
}

TEST_F(ConfigRegistry, Translation) {
    LogCapture log;
    EXPECT_EQ(Configs::TranslateLanguage("both"), "语言表");
    // A key found only in TechLanguage is not an error. The check on the log below shows that
    // trying Language first leaves no message.
    EXPECT_EQ(Configs::TranslateLanguage("tech"), "仅技术表");
    EXPECT_EQ(Configs::TranslateLanguage("break"), "第一行\r\n第二行");
    EXPECT_TRUE(log.errors.empty());

    // An unknown key comes back with "MS" in front, and its <br> is left as it is, unlike in a
    // translated text. An empty key goes the same way and gives just "MS".
    EXPECT_EQ(Configs::TranslateLanguage("nope<br>"), "MSnope<br>");
    EXPECT_EQ(Configs::TranslateLanguage(""), "MS");
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Language_不存在_nope<br>", "Language_不存在_"}));

    // Both uses of {0} are filled, {{}} becomes a literal {}, and {5} stays because there is no
    // sixth argument.
    EXPECT_EQ(Configs::TranslateLanguage("fmt", {"3", "钻石"}), "获得3个钻石，共3次{}{5}");
    // The arguments are also filled into the fallback text, so "MSgone{0}" becomes "MSgonex".
    EXPECT_EQ(Configs::TranslateLanguage("gone{0}", {"x"}), "MSgonex");
}

TEST_F(ConfigRegistry, SetStartsOverFromTheStoredTextsAndInitRebuildsEverything) {
    const auto* before = Configs::Get_GameItem("1001");
    ASSERT_NE(before, nullptr);
    // The texts are stored outside the registry object, so a new one starts with nothing built and
    // can build the view again at the next lookup.
    Configs::Set(std::make_unique<Configs>());
    EXPECT_FALSE(Configs::instance().IsBuilt("GameItem"));
    const auto* after = Configs::Get_GameItem("1001");
    ASSERT_NE(after, nullptr);
    // The old row still exists, so the new one cannot happen to have the same address, and a
    // difference proves that it was rebuilt.
    EXPECT_NE(after, before);
    EXPECT_EQ(before->name, "item_gold");  // rows handed out earlier stay readable

    LogCapture log;
    Configs::Init();
    for (const auto& name : Configs::ConfigFiles()) EXPECT_TRUE(Configs::instance().IsBuilt(name)) << name;
    // Activity has no text in this setup. Init still marks its view as built and reports the lost
    // data once.
    EXPECT_EQ(log.Count("Activity数据丢失"), 1);
    EXPECT_EQ(after->name, "item_gold");
    EXPECT_EQ(Configs::Get_GameItem("1002")->name, "item_diamond");
}

// Text cells are views into the table's text: a row held by a caller must read the same through a
// second text for its table, a rebuild of every view, a new registry and the raw texts dropped.
TEST_F(ConfigRegistry, HeldRowsKeepTheirTextThroughReloads) {
    LogCapture log;
    const auto* held = Configs::Get_GameItem("1001");
    const auto* heldList = Configs::Get_EmployeeSkill("S1");
    ASSERT_NE(held, nullptr);
    ASSERT_NE(heldList, nullptr);
    // A copy of the view and not of its characters, so it reads correctly only while the original
    // buffer is alive.
    const std::string_view name = held->name;
    // The probe lives in a map of its own outside the registry, which shows that rows there keep
    // their text too.
    auto probe = configs_test::BuildProbe("Probe", std::string(configs_test::kProbeHeader) +
                                                       "a|1|0|true|a text longer than any inline buffer|1|1|p^q^r\r\n");
    Configs::InjectCacheData("GameItem", "##Header##|id|name|Type\r\n##Type##|string|string|int\r\n1003|item_new|1\r\n");
    Configs::Init();
    Configs::Set(std::make_unique<Configs>());
    // The sizes are noted before the cache is cleared, so that the strings made afterwards ask the
    // allocator for blocks like those of the texts.
    std::vector<size_t> sizes;
    for (const auto& [table, raw] : Configs::ConfigCache())
        for (const auto& text : raw.texts) sizes.push_back(text->size());
    // This drops the cache's own hold on the texts. From here on the rows can be read only if
    // something else keeps their buffers alive.
    Configs::ConfigCache().clear();
    std::vector<std::string> noise;  // takes back any text buffer that was freed
    // Several strings per size make it likely that a freed buffer is used again and filled with
    // '#', which would show up in the comparisons below.
    for (size_t size : sizes)
        for (int i = 0; i < 4; ++i) noise.emplace_back(size, '#');
    EXPECT_EQ(held->name, "item_gold");
    EXPECT_EQ(name, "item_gold");
    EXPECT_EQ(heldList->size(), 3u);
    EXPECT_EQ(probe.Find("a")->s, "a text longer than any inline buffer");
    EXPECT_EQ(probe.Find("a")->ss, (std::vector<Tolmek_HotFix::ConfigString>{"p", "q", "r"}));
    // The new registry reads what is stored now: nothing.
    EXPECT_EQ(Configs::Get_GameItem("1001"), nullptr);
}

TEST_F(ConfigRegistry, TableListHasTheSixtyNineNamesInOrder) {
    const auto& files = Configs::ConfigFiles();
    ASSERT_EQ(files.size(), 69u);
    EXPECT_EQ(files.front(), "Activity");
    EXPECT_EQ(files[5], "CLMap");
    EXPECT_EQ(files.back(), "TechLanguage");
    std::vector<std::string> lists;
    // The names are collected in the order of ConfigFiles, so the comparison checks which tables
    // are lists and also their order.
    for (const auto& f : files)
        if (Configs::IsListTable(f)) lists.push_back(f);
    EXPECT_EQ(lists, (std::vector<std::string>{"BlessReward", "CLMap", "DecBox", "EmployeeClothes", "EmployeeSkill",
                                                "GamePassLevel", "GamePassTask", "ShopGiftLevelReward"}));
}

}  // namespace
