// The catalogue: every row type's columns as the tables are specified, and the sample content set.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <set>

#include "config_test_support.h"
#include "engine/core/random.h"
#include "game/configs/config_manager.h"

namespace {

using configs_test::LogCapture;
using Tolmek_HotFix::ColumnKindName;
using Tolmek_HotFix::ConfigManager;
using Tolmek_HotFix::Configs;

// Each table's columns ("name:type", in declared order; product rows start with their base's three).
const std::pair<const char*, const char*> kCatalogue[] = {
    {"Activity", "id:string name:string type:int startTime:string endTime:string level:int levelTips:string powerBasicMax:int powerUpTime:int adTimes:int adNum:int diamondTimes:int diamondNum:int diamondPrice:int mainText:string mainPic:string buttonBg:string titleBg:string rewardIcon:string"},
    {"BlessLevel", "id:string exp:int weight:int[] freeCost:int freeTimes:int cashCost:int cashTimes:int diamondCost:int refreshAd:int refreshCash:int refreshCashTimes:int refreshDiamond:int"},
    {"BlessReward", "level:string rewardID:string rare:int enterWeight:int pickWeight:int reward:int rewardNum:int"},
    {"Calendar", "id:string date:string eventID:string[] roles:string[]"},
    {"CLEvents", "id:string text:string type:int num:string[] times:int maxEventNum:int weight:int atlas:string icon:string"},
    {"CLMap", "map_id:string id:string Y:int X:int isOpen:bool"},
    {"CLShop", "id:string itemID:string suit:string activityId:string[] times:int num:int priceType:string nowPrice:int price:int"},
    {"CLStickers", "id:string name:string type:int pageName:string atlas:string icon:string"},
    {"CLTask", "missionID:string order:int type:int num:string reward:string mode:int desc:string jumpID:string"},
    {"Customer", "id:string name:string desc:string atlas:string waitQueueText:string[] waitOrderText:string[] waitServeText:string[] waitEatText:string[] waitCashText:string[] overtimeText:string[] selfWorkText:string[] normalReview:string[] goodReview:string[] badReview:string[] giftReview:string[]"},
    {"CustomerGroup", "id:string customers:string[]"},
    {"DailyBless", "id:string name:string desc:string type:int param:int time:int maxNum:int"},
    {"DailyBlessReward", "id:string level:int reward:string"},
    {"DecBox", "boxID:string dec:string lockTips:string"},
    {"DecGroupGift", "id:string name:string desc:string decGroup:string dec:string[] lockTips:string repeatReward:string repeatTips:string"},
    {"DecMerge", "id:string name:string introduce:string level:int show:bool weight:int exchange:bool exchangeReward:string mergeResult:string[] product:string[] product_num:int time:int Cost:int canSell:bool price:int"},
    {"DecMergeShop", "id:string itemID:string times:int num:int priceType:string price:int"},
    {"DecorationArea", "id:string name:string isOpen:bool unlockLv:int unlockCost:int groupType:string[] freeDec:string[] template:string"},
    {"DecorationItemData", "id:string name:string info:string groupType:string decType:string suit:string isOpen:bool getType:string decLv:int unlockLv:int costType:int price:int decPoint:int otherPointType:int otherPointNum:int lockText:string lockTips:string lockText2:string lockTips2:string template:string pic:string repeatReward:string repeatTips:string"},
    {"DecorationSuit", "id:string suitName:string suitPic:string page:int jumpID:string jumpConst:string lockText:string"},
    {"Elf", "id:string name:string info:string rare:int type:int weight:int template:string SkeletonData:string atlas:string icon:string skin:string notRipeIcon:string ripeIcon:string fruitTime:int color:bool strong:int shiny:int byeGift:string"},
    {"ElfCodex", "id:string type:int typeDesc:string name:string elf:string[] reward:string"},
    {"ElfOrder", "id:string name:string star:int times:int weight:int block:int soulReward:int bigReward:string"},
    {"ElfShopGoods", "id:string itemID:string poolId:int resType:int price:float count:int weight:int"},
    {"ElfShopManna", "id:string itemID:string main:bool times:int num:int priceType:string price:int[]"},
    {"ElfSkill", "id:string name:string info:string bonusText:string weight:int type:int num:int pic:string"},
    {"ElfStone", "id:string weight:int name:string key:string color:int type:int bornTime:int pic:string"},
    {"ElfTree", "id:string skin:int upType:string upCost:string fruitNum:int fruitSpeed:float elfNum:int orderNum:int orderStar:int orderTime:int"},
    {"Employee", "id:string name:string workDesc:string oneDesc:string desc:string typeText:string isOpen:bool getType:string type:int unlockLv:int interviewCost:string lvUpCost:string[] starUpCost:string[] skill:string[] clothes:string[] repeatReward:int iconCircle:string iconSquare:string bodyIcon:string"},
    {"EmployeeClothes", "id:string name:string info:string level:int upOpen:bool animSp:bool lvUpCost:string skin:string skillType:int skillNum:float path:string template:string show_anim:string show_pic:string getType:string getTypeConst:string getTypeBtnText:string getTypeTips:string repeatReward:string"},
    {"EmployeeSkill", "id:string name:string info:string tips:string lv:int type:int num:float[] cd:int atlas:string icon:string icon_lock:string"},
    {"GainWay", "id:string name:string iconSmall:string systemID:string"},
    {"GameItem", "id:string name:string desc:string Type:int quality:int mapping:string content:string[] getWay:string[] atlas:string iconSmall:string iconBig:string spineRes:string"},
    {"GamePass", "price:float payText:string goodsID:string id:string type:int name:string startTime:string endTime:string closeTime:string level:int buyLvCost:int basicTask:int highTask:int levelTips:string mainTitle:string mainText:string seriesText:string mainPic:string mainIcon:string titleIcon:string buttonBg:string skin_giftTitleIcon:string giftTitleIcon:string skin_previewIcon1:string skin_previewIcon2:string"},
    {"GamePassLevel", "id:string level:int exp:int basicReward:string highReward:string"},
    {"GamePassTask", "id:string taskID:string type:int propID:string exp:int testType:int testNum:int jumpID:string"},
    {"Global", "id:string desc:string const1:int const2:string const3:float param1:int[] param2:string[] param3:float[]"},
    {"GrowFund", "price:float payText:string goodsID:string id:string basicReward:string highReward:string bonusText:int"},
    {"GuaReward", "id:string item:string level:int rare:int weight:int num:int[]"},
    {"GuaShop", "id:string item:string level:int times:int price:int num:int tips:string"},
    {"InkShop", "id:string item:string level:int price:int num:int tips:string"},
    {"ItemGetWay", "id:string name:string iconSmall:string systemID:string tips:string"},
    {"Language", "id:string Chinese:string textBubblePic:string"},
    {"Merge", "id:string name:string introduce:string level:int show:bool weight:int type:int mergeResult:string[] product:string[] product_num:int time:int Cost:int price:int"},
    {"MergeActivityMerge", "id:string activityID:string name:string introduce:string level:int groupType:string show:bool weight:int exchange:bool exchangeReward:string mergeResult:string[] product:string[] product_num:int time:int Cost:int canSell:bool price:int backItem:string productPic:string"},
    {"MergeActivityOrder", "id:string activityID:string role:string weight:int productType:string groupType:string[] fillType:int groupTypeItem:string[] itemOrderType:int reward:string"},
    {"MergeActivityShop", "id:string activityID:string itemID:string level:int main:bool refresh:bool times:int num:int priceType:string price:int tips:string"},
    {"MergeActivityTask", "id:string activityID:string order:int type:int num:string reward:string mode:int text:string jumpID:string"},
    {"NPC", "id:string name:string template:string iconAtlas:string iconCircle:string employee:int"},
    {"PurpleTask", "taskID:string rare:int level:int weight:int type:int num:string reward:string[] jumpID:string title:string desc:string leftRole:string createRole:string dialog:string[]"},
    {"RandomQA", "id:string lv:int waitTime:int times:int adReward:bool leftRole:string createRole:string chatFront:string[] choice:string[] chatA:string[] chatB:string[] reward:string[] finish:string timeOut:string"},
    {"Recipe", "id:string name:string info:string type:int rank:int orderWeight:int pickLv:int pickWeight:int starUpPrice:string[] starUpPoint:string[] likePoint:int[] shinyChance:float[] lvUpCost:string[] starUpCost:string[] time:int repeatInk:int shinyWord:string atlas:string smallAtlas:string iconSmall:string iconEmpty:string iconBig:string queue:string"},
    {"SceneLevel", "id:string name:string isOpen:bool mark:int[] bornTime:int roomBornTime:int customerWeight:int[] eatTime:int offlineCash:int offlineCashTime:int queueTime:int bornTimeBonus:int offlineCashBonus:int heartMax:int cashBonus:float newPlay:string[] giftBullet:string[] randomType:string[] randomTime:int[] icon:string iconLock:string customerTextTime:float[]"},
    {"SceneNewPlay", "id:string name:string atlas:string pic:string"},
    {"ShopDimond", "price:float payText:string goodsID:string id:string title:string count:int atlas:string res:string"},
    {"ShopElfBasket", "price:float payText:string goodsID:string id:string conditions:int[] num:string[] name:string getReward:string[] onceTime:int maxTime:int maxStone:int"},
    {"ShopGift", "price:float payText:string goodsID:string id:string name:string type:int page:int pageType:int order:int maxBuyTimes:int startTime:string endTime:string reward:string[] levelReward:bool buyType:int orgPrice:float bonusText:int conditions:int[] num:string[] atlas:string res:string bgPic:string effect:int jump:int jumpConditions:int[] jumpConditionsNum:string[] showTime:int showText:string showIcon:string jumpText:string"},
    {"ShopGiftClothes", "price:float payText:string goodsID:string id:string name:string reward1:string reward2:string[] text1:string text2:string text3:string priceUsd:float conditions:string time:int icon:string"},
    {"ShopGiftLevelReward", "giftID:string level:int levelLimit:bool conditions:int[] conditionsNum:string[] reward:string[]"},
    {"ShopGiftSp", "price:float payText:string goodsID:string id:string name:string reward:string[] priceUsd:float conditions:string time:int icon:string"},
    {"ShopMoney", "id:string title:string num:float price:int atlas:string res:string"},
    {"ShopMonthly", "price:float payText:string goodsID:string id:string name:string getReward:string[] dailyReward:string[] onceTime:int maxTime:int atlas:string res:string bgPic:string"},
    {"ShopName", "id:string name:string"},
    {"ShopProp", "id:string propId:string poolId:int resType:int price:float count:int weight:int minSceneLevel:int"},
    {"ShopStampReward", "id:string level:int reward:string[]"},
    {"SignSevenReward", "id:string type:int reward:string rewardText:string"},
    {"SystemOpen", "id:string name:string openCond:string[] visibleStatus:int tips:string[]"},
    {"Task", "missionID:string order:int type:int num:string reward:string mode:int text:string desc:string chapter:int chapterName:string chapterReward:string[] jumpID:string"},
    {"TechLanguage", "id:string Chinese:string ChineseF:string English:string Thai:string"},
};

// Writes a field table in the notation of kCatalogue: "name:type" pairs in declared order, one
// space between them and none at the ends. Two fields named id and exp, of kinds shown as string
// and int, come out as "id:string exp:int". As the result is one string, a single comparison
// covers names, order and types together, and a failure prints both column lists whole.
std::string Declared(const Tolmek_HotFix::ConfigFieldTable& fields) {
    std::string out;
    for (const auto& f : fields.fields()) {
        // The space goes in front of a pair, and `out` is empty only before the first one, so no
        // space leads or trails.
        if (!out.empty()) out += ' ';
        out += std::string(f.name) + ":" + std::string(ColumnKindName(f.kind));
    }
    return out;
}

// Guards the column layout of the row types without loading any content. Adding, renaming, moving
// or retyping a column has to be matched by an edit to kCatalogue, or this case fails.
TEST(ConfigCatalogue, EveryRowTypeHasTheColumnsOfItsTable) {
    // The loop below walks kCatalogue, so it could not notice a table that ConfigFiles() lists and
    // kCatalogue lacks. Comparing the counts first catches that, and the ASSERT ends the case
    // before the loop runs.
    ASSERT_EQ(std::size(kCatalogue), Configs::ConfigFiles().size());
    for (const auto& [table, columns] : kCatalogue) {
        // The null check that follows is an ASSERT because the pointer is dereferenced right after
        // it. A column mismatch is only an EXPECT, so the remaining tables are still compared and
        // one run shows each table that differs.
        const auto* fields = Configs::FieldsOf(table);
        ASSERT_NE(fields, nullptr) << table;
        EXPECT_EQ(Declared(*fields), columns) << table;
    }
    // Every field is writable by its name, inherited ones included.
    Configs::ShopGiftItem gift;
    // ShopGift is a product row, so price is one of the three columns it takes from its base.
    // Finding it through ShopGiftItem::Fields() and writing through address() shows that the entry
    // leads to the inherited member inside the derived object.
    const auto* price = Configs::ShopGiftItem::Fields().Find("price");
    // address() gives an untyped pointer, so the cast after it must name the member's real C++
    // type: float for a float column, ConfigString for a string column. The compiler cannot check
    // that the cast agrees with the field's kind.
    ASSERT_NE(price, nullptr);
    *static_cast<float*>(price->address(&gift)) = 6.5f;
    // 6.5 has an exact binary form, so comparing the floats needs no tolerance.
    EXPECT_EQ(gift.price, 6.5f);
    // `template` is a C++ keyword, so the member has to be called template_ while the column keeps
    // the name used in the table. Writing through the column name and reading through the member
    // shows that the two are joined.
    Configs::NPCItem npc;
    *static_cast<Tolmek_HotFix::ConfigString*>(Configs::NPCItem::Fields().Find("template")->address(&npc)) = "role_GK10001";
    EXPECT_EQ(npc.template_, "role_GK10001");
}

// Loads the sample content from disk and builds its rows before each case, so the cases can query
// Configs directly. A fatal failure in SetUp() makes gtest skip the case body, so no lookup runs
// on tables that did not load.
class SampleContent : public kitchen_test::Test {
protected:
    // Every case starts from a reset, so each loads the tables itself.
    void SetUp() override {
        // The loader has to be set before LoadAllConfigs(), which gets its texts through it. The
        // path starts from the source directory and not the working directory, so it does not
        // matter where the test program is started.
        ConfigManager::SetTextLoader(ConfigManager::FileTextLoader(std::string(KITCHEN_SOURCE_DIR) + "/content/Configs"));
        // Capturing starts before the load and lasts to the end of SetUp(), so faults from reading
        // the texts and from building the rows land in one list.
        LogCapture log;
        // Set by the completion callback and checked directly after the call, so LoadAllConfigs()
        // is expected to have run the callback before it returns. That also keeps the captured
        // reference within the life of this local.
        bool loaded = false;
        ConfigManager::LoadAllConfigs([&] { loaded = true; });
        ASSERT_TRUE(loaded);
        // Building comes second because rows are made from the cached texts, which the load has to
        // put there first.
        Configs::Init();
        // `log` is destroyed when SetUp() returns, so its messages are copied into the fixture for
        // the case to read.
        loadErrors = log.errors;
    }
    // Messages logged while SetUp() loaded and built the tables. The first case asserts on them;
    // RowsReferToRowsThatExist opens a LogCapture of its own and sees only what its lookups log.
    std::vector<std::string> loadErrors;
};

// Besides a quiet load, this asks that each table has at least one data line and that asset and
// row type agree on their columns in both directions.
TEST_F(SampleContent, EveryTableLoadsAndBuildsWithoutAFault) {
    // gtest evaluates the streamed message only when the expectation fails, so front() is not
    // reached while the list is empty.
    EXPECT_TRUE(loadErrors.empty()) << loadErrors.size() << " faults, first: " << loadErrors.front();
    for (const auto& name : Configs::ConfigFiles()) {
        const auto& raw = Configs::ConfigCache().at(name);
        EXPECT_FALSE(raw.CacheBody.empty()) << name;
        // The asset's columns are exactly the row type's fields, key first, with the declared types.
        const auto* fields = Configs::FieldsOf(name);
        // `written` collects the asset's columns and `declared` the row type's fields. Being sets,
        // they compare names without regard to position.
        std::set<std::string> declared, written;
        for (const auto& f : fields->fields()) declared.insert(std::string(f.name));
        for (const auto& h : raw.CacheHeaders) {
            written.insert(h.Property);
            // Catches a column in the asset that no field takes. The check is an ASSERT because
            // f->kind is read next.
            const auto* f = fields->Find(h.Property);
            ASSERT_NE(f, nullptr) << name << "." << h.Property;
            // Compares the type as stored, not as CorrectType() would give it, so a stored
            // "mul_int" would not match "int" here.
            EXPECT_EQ(h.Type, ColumnKindName(f->kind)) << name << "." << h.Property;
        }
        // Catches the opposite case, a field that the asset leaves out. With fields id, n and s
        // and an asset that has only id and n, the loop above passes and this comparison fails on
        // s.
        EXPECT_EQ(written, declared) << name;
    }
}

// Pins individual rows by key, then a few properties of the content as a whole. Each lookup
// streams its key, so a missing row is named and the others are still tried.
TEST_F(SampleContent, FirstHourRowsArePresent) {
    for (const char* id : {"1001", "1002", "1003", "1004", "1005", "3001", "3002", "4001", "5001", "5002", "6001", "7001", "7002",
                           "8001", "16001", "18001", "18010", "18011", "18023", "20001", "2801", "DM1001", "DM1002", "MA10101",
                           "MA10102", "MA10301", "MA10302"})
        EXPECT_NE(Configs::Get_GameItem(id), nullptr) << id;
    // Walks the list of keys in the code, so a key added to GlobalKey::All also needs a row in the
    // Global table.
    for (std::string_view key : Tolmek_HotFix::GlobalKey::All) EXPECT_NE(Configs::Get_Global(key), nullptr) << key;
    // Level keys are plain decimal text without padding: to_string(1) gives "1" and to_string(10)
    // gives "10". Levels 1 to 10 must have no gap.
    for (int lv = 1; lv <= 10; ++lv) EXPECT_NE(Configs::Get_SceneLevel(std::to_string(lv)), nullptr) << lv;
    for (const char* id : {"11", "19", "20", "22", "24", "26", "27", "28", "29", "30", "31", "34", "35", "36", "37", "38", "42",
                           "44", "45"})
        EXPECT_NE(Configs::Get_SystemOpen(id), nullptr) << id;
    for (const char* id : {"yueka101", "ad101", "ad102", "ad103"}) EXPECT_NE(Configs::Get_ShopMonthly(id), nullptr) << id;

    // The six starter recipes cover the six menu types.
    std::set<int> types;
    // param2 of this row lists recipe ids. Gathering the types in a set drops repeats and order,
    // so the comparison holds when each of 0 to 5 occurs and no other type does. Two of six
    // recipes sharing a type would leave one number out.
    for (const auto& id : Configs::Get_Global(Tolmek_HotFix::GlobalKey::G014)->param2) types.insert(Configs::Get_Recipe(id)->type);
    EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4, 5}));
    // Hall and private-room groups of the three sizes.
    std::set<size_t> sizes;
    // Collects the distinct group sizes over the whole table. The exact comparison means that 2, 4
    // and 7 must each occur at least once and that a group of any other size fails the case.
    for (const auto& [id, group] : Configs::instance().CustomerGroup()) sizes.insert(group.customers.size());
    EXPECT_EQ(sizes, (std::set<size_t>{2, 4, 7}));
    // Employee skills hold one row per star.
    EXPECT_EQ(Configs::Get_EmployeeSkill("YG101_score")->size(), 11u);
}

// Follows ids from one table into another, since a reference is plain text that the loader does
// not resolve in these rows. When adding content, add the rows it points to as well, or the lookup
// here comes back null.
TEST_F(SampleContent, RowsReferToRowsThatExist) {
    // Opened before the lookups so that the check at the end covers whatever they and the
    // translations log.
    LogCapture log;
    for (const auto& [id, row] : Configs::instance().Merge()) {
        // The result of a merge rule stands after the first ':', so "2401:2402" is cut to "2402".
        // For a rule without a colon find() gives npos, npos + 1 wraps to 0, and the whole text is
        // looked up.
        for (const auto& rule : row.mergeResult) EXPECT_NE(Configs::Get_Merge(rule.substr(rule.find(':') + 1)), nullptr) << id;
        // Products are read from the other side: the id is what stands before the first ':'.
        // Without a colon the length is npos and the whole entry is taken as the id.
        for (const auto& out : row.product) EXPECT_NE(Configs::Get_Merge(out.substr(0, out.find(':'))), nullptr) << id;
    }
    // An employee has no column naming its NPC row; both tables share the same id, so the
    // employee's own key is looked up. Skills and clothes are lists of ids, and each entry must
    // resolve.
    for (const auto& [id, e] : Configs::instance().Employee()) {
        EXPECT_NE(Configs::Get_NPC(id), nullptr);
        for (const auto& s : e.skill) EXPECT_NE(Configs::Get_EmployeeSkill(s), nullptr) << id;
        for (const auto& c : e.clothes) EXPECT_NE(Configs::Get_EmployeeClothes(c), nullptr) << id;
    }
    // Customers are tied to NPC rows by a shared id in the same way, so a new customer needs an
    // NPC row under its own key.
    for (const auto& [id, c] : Configs::instance().Customer()) EXPECT_NE(Configs::Get_NPC(id), nullptr);
    // No row is skipped, so a suit is required for each decoration item.
    for (const auto& [id, d] : Configs::instance().DecorationItemData()) EXPECT_NE(Configs::Get_DecorationSuit(d.suit), nullptr);
    for (const auto& [id, w] : Configs::instance().ItemGetWay()) EXPECT_NE(Configs::Get_SystemOpen(w.systemID), nullptr);
    // Every text key the player sees translates.
    for (const auto& [id, r] : Configs::instance().Recipe()) EXPECT_EQ(Configs::TranslateLanguage(r.name).rfind("MS", 0), std::string::npos);
    // With a start position of 0, rfind() can match only at the beginning, so npos means that the
    // translation does not start with "MS". Such a start is taken as a sign of an untranslated
    // key, while "MS" further inside a text is accepted.
    for (const auto& [id, i] : Configs::instance().GameItem()) EXPECT_EQ(Configs::TranslateLanguage(i.name).rfind("MS", 0), std::string::npos);
    for (const auto& [id, l] : Configs::instance().SceneLevel()) EXPECT_EQ(Configs::TranslateLanguage(l.name).rfind("MS", 0), std::string::npos);
    // The expected Chinese text says that it is written only in the technical text table, so this
    // shows that TranslateLanguage() finds keys beyond the ordinary language table.
    EXPECT_EQ(Configs::TranslateLanguage("tech_only_hint"), "这段文字只写在技术文本表里");
    // The result holds a real CR LF. A row cannot contain one, since that pair ends a line when
    // the text is cut, so the table has to spell the break another way and reading it must restore
    // it.
    EXPECT_EQ(Configs::TranslateLanguage("tips_multiline"), "第一行提示\r\n第二行提示");
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Runs the merge and draw methods on real rows, where the case above only checks that the ids in
// them resolve.
TEST_F(SampleContent, MergeChainsAndProducersWork) {
    // A fixed seed makes the draw below repeat from run to run.
    engine::Random::InitState(3);
    const auto* flour = Configs::Get_Merge("2401");
    ASSERT_NE(flour, nullptr);
    // The argument is the id of the item merged with. Flour with flour has a rule and gives the
    // next id, "2402"; flour with "2402" has none, which is reported as nullopt and not as an
    // empty id.
    EXPECT_EQ(flour->GetMergeResult("2401"), "2402");
    EXPECT_EQ(flour->GetMergeResult("2402"), std::nullopt);
    // The hidden row "2406" has no merge rules, so nothing can be made from it by merging.
    EXPECT_FALSE(Configs::Get_Merge("2406")->show);
    EXPECT_TRUE(Configs::Get_Merge("2406")->mergeResult.empty());
    // The draw gives an optional, so it is asserted before being dereferenced. The check accepts
    // whichever product comes out, provided that it is a bare id with a Merge row, without the ':'
    // part an entry may carry.
    auto drawn = Configs::Get_Merge("2601")->DrawProduct();
    ASSERT_TRUE(drawn.has_value());
    EXPECT_NE(Configs::Get_Merge(*drawn), nullptr);
}

}  // namespace
