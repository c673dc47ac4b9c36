/*
 * Describes the shape of the configuration tables as macro lists, which produce nothing until an
 * includer supplies a macro to run on each entry. The table list names a table and the column list
 * of the same name gives its fields, so a new table needs both. The builder matches file columns
 * to these fields by name. A file column without a field is logged for each row that has a cell
 * for it, and CreateInstance never writes a field without a file column.
 */
#pragma once
// Every configuration table, declared once. The row structs, their by-name setter tables, the
// registry's views and its Get_ lookups are all made from these lists.
//
// KITCHEN_CONFIG_TABLES(X): X(Name, Form, Base) in load order. Form is One (one row per key) or
// List (every row of a key, in file order). Base is Plain or Product (rows that inherit the
// purchasable columns of ShopProductItem, declared before their own).
//
// KITCHEN_COLUMNS_<Name>(C): C(type, column) in declared order; the first column is the key.
// Types: int, float, bool, string, ints (int[]), floats (float[]), strings (string[]).
// A column named after a C++ keyword gets a trailing "_" on its field (`template_` is "template").

#define KITCHEN_CONFIG_TABLES(X) \
    X(Activity, One, Plain) \
    X(BlessLevel, One, Plain) \
    X(BlessReward, List, Plain) \
    X(Calendar, One, Plain) \
    X(CLEvents, One, Plain) \
    X(CLMap, List, Plain) \
    X(CLShop, One, Plain) \
    X(CLStickers, One, Plain) \
    X(CLTask, One, Plain) \
    X(Customer, One, Plain) \
    X(CustomerGroup, One, Plain) \
    X(DailyBless, One, Plain) \
    X(DailyBlessReward, One, Plain) \
    X(DecBox, List, Plain) \
    X(DecGroupGift, One, Plain) \
    X(DecMerge, One, Plain) \
    X(DecMergeShop, One, Plain) \
    X(DecorationArea, One, Plain) \
    X(DecorationItemData, One, Plain) \
    X(DecorationSuit, One, Plain) \
    X(Elf, One, Plain) \
    X(ElfCodex, One, Plain) \
    X(ElfOrder, One, Plain) \
    X(ElfShopGoods, One, Plain) \
    X(ElfShopManna, One, Plain) \
    X(ElfSkill, One, Plain) \
    X(ElfStone, One, Plain) \
    X(ElfTree, One, Plain) \
    X(Employee, One, Plain) \
    X(EmployeeClothes, List, Plain) \
    X(EmployeeSkill, List, Plain) \
    X(GainWay, One, Plain) \
    X(GameItem, One, Plain) \
    X(GamePass, One, Product) \
    X(GamePassLevel, List, Plain) \
    X(GamePassTask, List, Plain) \
    X(Global, One, Plain) \
    X(GrowFund, One, Product) \
    X(GuaReward, One, Plain) \
    X(GuaShop, One, Plain) \
    X(InkShop, One, Plain) \
    X(ItemGetWay, One, Plain) \
    X(Language, One, Plain) \
    X(Merge, One, Plain) \
    X(MergeActivityMerge, One, Plain) \
    X(MergeActivityOrder, One, Plain) \
    X(MergeActivityShop, One, Plain) \
    X(MergeActivityTask, One, Plain) \
    X(NPC, One, Plain) \
    X(PurpleTask, One, Plain) \
    X(RandomQA, One, Plain) \
    X(Recipe, One, Plain) \
    X(SceneLevel, One, Plain) \
    X(SceneNewPlay, One, Plain) \
    X(ShopDimond, One, Product) \
    X(ShopElfBasket, One, Product) \
    X(ShopGift, One, Product) \
    X(ShopGiftClothes, One, Product) \
    X(ShopGiftLevelReward, List, Plain) \
    X(ShopGiftSp, One, Product) \
    X(ShopMoney, One, Plain) \
    X(ShopMonthly, One, Product) \
    X(ShopName, One, Plain) \
    X(ShopProp, One, Plain) \
    X(ShopStampReward, One, Plain) \
    X(SignSevenReward, One, Plain) \
    X(SystemOpen, One, Plain) \
    X(Task, One, Plain) \
    X(TechLanguage, One, Plain)

// Has no key and no entry in the table list, as it only supplies the columns that Product rows
// share. None of the Product tables repeats these three names, and none should, because a field
// declared again in a derived struct hides the inherited one.
#define KITCHEN_COLUMNS_ShopProduct(C) \
    C(float, price) \
    C(string, payText) \
    C(string, goodsID)

// startTime and endTime are text while powerUpTime is a whole number, so code that compares dates
// has to parse the first two itself.
#define KITCHEN_COLUMNS_Activity(C) \
    C(string, id) \
    C(string, name) \
    C(int, type) \
    C(string, startTime) \
    C(string, endTime) \
    C(int, level) \
    C(string, levelTips) \
    C(int, powerBasicMax) \
    C(int, powerUpTime) \
    C(int, adTimes) \
    C(int, adNum) \
    C(int, diamondTimes) \
    C(int, diamondNum) \
    C(int, diamondPrice) \
    C(string, mainText) \
    C(string, mainPic) \
    C(string, buttonBg) \
    C(string, titleBg) \
    C(string, rewardIcon)

// weight is a list here, unlike the single int of that name in Elf or Merge. The free and cash
// costs each have a times column beside them; the diamond cost has none.
#define KITCHEN_COLUMNS_BlessLevel(C) \
    C(string, id) \
    C(int, exp) \
    C(ints, weight) \
    C(int, freeCost) \
    C(int, freeTimes) \
    C(int, cashCost) \
    C(int, cashTimes) \
    C(int, diamondCost) \
    C(int, refreshAd) \
    C(int, refreshCash) \
    C(int, refreshCashTimes) \
    C(int, refreshDiamond)

// Keyed by level, so one lookup gives the whole list of rows for that level. If three rows of key
// 5 stand together, Init counts two more after the first and reserves room for 3. A line that
// starts with 51| is not counted, because the character after the 5 must be '|'.
#define KITCHEN_COLUMNS_BlessReward(C) \
    C(string, level) \
    C(string, rewardID) \
    C(int, rare) \
    C(int, enterWeight) \
    C(int, pickWeight) \
    C(int, reward) \
    C(int, rewardNum)

// The key is id, not date: finding a day means searching the rows, and Init does not report two
// rows with the same date.
#define KITCHEN_COLUMNS_Calendar(C) \
    C(string, id) \
    C(string, date) \
    C(strings, eventID) \
    C(strings, roles)

// num is a list of texts here, a single text in CLTask and an int in CLShop, so shared code cannot
// read it one way.
#define KITCHEN_COLUMNS_CLEvents(C) \
    C(string, id) \
    C(string, text) \
    C(int, type) \
    C(strings, num) \
    C(int, times) \
    C(int, maxEventNum) \
    C(int, weight) \
    C(string, atlas) \
    C(string, icon)

// Rows are grouped by map_id. id is an ordinary column, so Init does not report one that occurs
// twice. Y stands before X, which matters to code that fills a row by position.
#define KITCHEN_COLUMNS_CLMap(C) \
    C(string, map_id) \
    C(string, id) \
    C(int, Y) \
    C(int, X) \
    C(bool, isOpen)

// The builder stores nowPrice and price each from its own cell and does not compare them.
#define KITCHEN_COLUMNS_CLShop(C) \
    C(string, id) \
    C(string, itemID) \
    C(string, suit) \
    C(strings, activityId) \
    C(int, times) \
    C(int, num) \
    C(string, priceType) \
    C(int, nowPrice) \
    C(int, price)

#define KITCHEN_COLUMNS_CLStickers(C) \
    C(string, id) \
    C(string, name) \
    C(int, type) \
    C(string, pageName) \
    C(string, atlas) \
    C(string, icon)

// Task has these eight columns too, under the same key name, and adds text and three chapter
// columns.
#define KITCHEN_COLUMNS_CLTask(C) \
    C(string, missionID) \
    C(int, order) \
    C(int, type) \
    C(string, num) \
    C(string, reward) \
    C(int, mode) \
    C(string, desc) \
    C(string, jumpID)

// Each of the eleven text lists comes from its own cell, so their lengths may differ and an index
// that fits one may not fit another. A line of text cannot contain '|', since CreateInstance cuts
// the row there.
#define KITCHEN_COLUMNS_Customer(C) \
    C(string, id) \
    C(string, name) \
    C(string, desc) \
    C(string, atlas) \
    C(strings, waitQueueText) \
    C(strings, waitOrderText) \
    C(strings, waitServeText) \
    C(strings, waitEatText) \
    C(strings, waitCashText) \
    C(strings, overtimeText) \
    C(strings, selfWorkText) \
    C(strings, normalReview) \
    C(strings, goodReview) \
    C(strings, badReview) \
    C(strings, giftReview)

// One row carries the whole group in its list. The table is of form One, so a second row with the
// same id is reported as an error and does not extend the group.
#define KITCHEN_COLUMNS_CustomerGroup(C) \
    C(string, id) \
    C(strings, customers)

#define KITCHEN_COLUMNS_DailyBless(C) \
    C(string, id) \
    C(string, name) \
    C(string, desc) \
    C(int, type) \
    C(int, param) \
    C(int, time) \
    C(int, maxNum)

// Rows have a level but are keyed by id, so finding a level needs a search.
#define KITCHEN_COLUMNS_DailyBlessReward(C) \
    C(string, id) \
    C(int, level) \
    C(string, reward)

// Rows that share a boxID form one list in file order, and lockTips can differ between rows of the
// same box.
#define KITCHEN_COLUMNS_DecBox(C) \
    C(string, boxID) \
    C(string, dec) \
    C(string, lockTips)

#define KITCHEN_COLUMNS_DecGroupGift(C) \
    C(string, id) \
    C(string, name) \
    C(string, desc) \
    C(string, decGroup) \
    C(strings, dec) \
    C(string, lockTips) \
    C(string, repeatReward) \
    C(string, repeatTips)

// Differs from Merge in four columns: exchange, exchangeReward and canSell are only here, and type
// is only there. Cost keeps its capital, since the column name becomes the field name.
#define KITCHEN_COLUMNS_DecMerge(C) \
    C(string, id) \
    C(string, name) \
    C(string, introduce) \
    C(int, level) \
    C(bool, show) \
    C(int, weight) \
    C(bool, exchange) \
    C(string, exchangeReward) \
    C(strings, mergeResult) \
    C(strings, product) \
    C(int, product_num) \
    C(int, time) \
    C(int, Cost) \
    C(bool, canSell) \
    C(int, price)

#define KITCHEN_COLUMNS_DecMergeShop(C) \
    C(string, id) \
    C(string, itemID) \
    C(int, times) \
    C(int, num) \
    C(string, priceType) \
    C(int, price)

// groupType is a list here and a single text in DecorationItemData, so comparing the two means
// searching the list.
#define KITCHEN_COLUMNS_DecorationArea(C) \
    C(string, id) \
    C(string, name) \
    C(bool, isOpen) \
    C(int, unlockLv) \
    C(int, unlockCost) \
    C(strings, groupType) \
    C(strings, freeDec) \
    C(string, template_)

// A line that ends early leaves its last columns unwritten, because CreateInstance stores only the
// cells it meets. In a table this wide, check the end of a row first when values seem to be
// absent.
#define KITCHEN_COLUMNS_DecorationItemData(C) \
    C(string, id) \
    C(string, name) \
    C(string, info) \
    C(string, groupType) \
    C(string, decType) \
    C(string, suit) \
    C(bool, isOpen) \
    C(string, getType) \
    C(int, decLv) \
    C(int, unlockLv) \
    C(int, costType) \
    C(int, price) \
    C(int, decPoint) \
    C(int, otherPointType) \
    C(int, otherPointNum) \
    C(string, lockText) \
    C(string, lockTips) \
    C(string, lockText2) \
    C(string, lockTips2) \
    C(string, template_) \
    C(string, pic) \
    C(string, repeatReward) \
    C(string, repeatTips)

#define KITCHEN_COLUMNS_DecorationSuit(C) \
    C(string, id) \
    C(string, suitName) \
    C(string, suitPic) \
    C(int, page) \
    C(string, jumpID) \
    C(string, jumpConst) \
    C(string, lockText)

// color is a bool here but an int in ElfStone.
#define KITCHEN_COLUMNS_Elf(C) \
    C(string, id) \
    C(string, name) \
    C(string, info) \
    C(int, rare) \
    C(int, type) \
    C(int, weight) \
    C(string, template_) \
    C(string, SkeletonData) \
    C(string, atlas) \
    C(string, icon) \
    C(string, skin) \
    C(string, notRipeIcon) \
    C(string, ripeIcon) \
    C(int, fruitTime) \
    C(bool, color) \
    C(int, strong) \
    C(int, shiny) \
    C(string, byeGift)

#define KITCHEN_COLUMNS_ElfCodex(C) \
    C(string, id) \
    C(int, type) \
    C(string, typeDesc) \
    C(string, name) \
    C(strings, elf) \
    C(string, reward)

#define KITCHEN_COLUMNS_ElfOrder(C) \
    C(string, id) \
    C(string, name) \
    C(int, star) \
    C(int, times) \
    C(int, weight) \
    C(int, block) \
    C(int, soulReward) \
    C(string, bigReward)

// ShopProp has the same layout, with propId in place of itemID and minSceneLevel added at the end.
#define KITCHEN_COLUMNS_ElfShopGoods(C) \
    C(string, id) \
    C(string, itemID) \
    C(int, poolId) \
    C(int, resType) \
    C(float, price) \
    C(int, count) \
    C(int, weight)

// price is a list, against a single int in CLShop, so a caller has to choose an entry and check
// that the list is long enough.
#define KITCHEN_COLUMNS_ElfShopManna(C) \
    C(string, id) \
    C(string, itemID) \
    C(bool, main) \
    C(int, times) \
    C(int, num) \
    C(string, priceType) \
    C(ints, price)

#define KITCHEN_COLUMNS_ElfSkill(C) \
    C(string, id) \
    C(string, name) \
    C(string, info) \
    C(string, bonusText) \
    C(int, weight) \
    C(int, type) \
    C(int, num) \
    C(string, pic)

#define KITCHEN_COLUMNS_ElfStone(C) \
    C(string, id) \
    C(int, weight) \
    C(string, name) \
    C(string, key) \
    C(int, color) \
    C(int, type) \
    C(int, bornTime) \
    C(string, pic)

// fruitSpeed is the only fractional column; reading it into an int would drop the fraction.
#define KITCHEN_COLUMNS_ElfTree(C) \
    C(string, id) \
    C(int, skin) \
    C(string, upType) \
    C(string, upCost) \
    C(int, fruitNum) \
    C(float, fruitSpeed) \
    C(int, elfNum) \
    C(int, orderNum) \
    C(int, orderStar) \
    C(int, orderTime)

// lvUpCost is a list and repeatReward an int here, while EmployeeClothes has both names as single
// texts, so code for one table does not fit the other.
#define KITCHEN_COLUMNS_Employee(C) \
    C(string, id) \
    C(string, name) \
    C(string, workDesc) \
    C(string, oneDesc) \
    C(string, desc) \
    C(string, typeText) \
    C(bool, isOpen) \
    C(string, getType) \
    C(int, type) \
    C(int, unlockLv) \
    C(string, interviewCost) \
    C(strings, lvUpCost) \
    C(strings, starUpCost) \
    C(strings, skill) \
    C(strings, clothes) \
    C(int, repeatReward) \
    C(string, iconCircle) \
    C(string, iconSquare) \
    C(string, bodyIcon)

// Several rows may share an id, with level as a column of each. Init does not sort them, so read
// level from the row instead of taking it from the position in the list.
#define KITCHEN_COLUMNS_EmployeeClothes(C) \
    C(string, id) \
    C(string, name) \
    C(string, info) \
    C(int, level) \
    C(bool, upOpen) \
    C(bool, animSp) \
    C(string, lvUpCost) \
    C(string, skin) \
    C(int, skillType) \
    C(float, skillNum) \
    C(string, path) \
    C(string, template_) \
    C(string, show_anim) \
    C(string, show_pic) \
    C(string, getType) \
    C(string, getTypeConst) \
    C(string, getTypeBtnText) \
    C(string, getTypeTips) \
    C(string, repeatReward)

// Grouped by id like EmployeeClothes, though the level column is called lv here. num is a list, so
// one row can carry several values.
#define KITCHEN_COLUMNS_EmployeeSkill(C) \
    C(string, id) \
    C(string, name) \
    C(string, info) \
    C(string, tips) \
    C(int, lv) \
    C(int, type) \
    C(floats, num) \
    C(int, cd) \
    C(string, atlas) \
    C(string, icon) \
    C(string, icon_lock)

#define KITCHEN_COLUMNS_GainWay(C) \
    C(string, id) \
    C(string, name) \
    C(string, iconSmall) \
    C(string, systemID)

// Type has a capital here, unlike type in the other tables, and the field is spelled the same way.
#define KITCHEN_COLUMNS_GameItem(C) \
    C(string, id) \
    C(string, name) \
    C(string, desc) \
    C(int, Type) \
    C(int, quality) \
    C(string, mapping) \
    C(strings, content) \
    C(strings, getWay) \
    C(string, atlas) \
    C(string, iconSmall) \
    C(string, iconBig) \
    C(string, spineRes)

// As a Product row, the struct has price, payText and goodsID before id. The file need not follow
// that order, because columns are matched by name and PlaceFields measures each field's place anew
// for each build.
#define KITCHEN_COLUMNS_GamePass(C) \
    C(string, id) \
    C(int, type) \
    C(string, name) \
    C(string, startTime) \
    C(string, endTime) \
    C(string, closeTime) \
    C(int, level) \
    C(int, buyLvCost) \
    C(int, basicTask) \
    C(int, highTask) \
    C(string, levelTips) \
    C(string, mainTitle) \
    C(string, mainText) \
    C(string, seriesText) \
    C(string, mainPic) \
    C(string, mainIcon) \
    C(string, titleIcon) \
    C(string, buttonBg) \
    C(string, skin_giftTitleIcon) \
    C(string, giftTitleIcon) \
    C(string, skin_previewIcon1) \
    C(string, skin_previewIcon2)

// The builder checks neither that level rises within an id nor that every level is present.
#define KITCHEN_COLUMNS_GamePassLevel(C) \
    C(string, id) \
    C(int, level) \
    C(int, exp) \
    C(string, basicReward) \
    C(string, highReward)

// Grouped by id, not by taskID: a taskID that occurs twice under one id is not reported, and
// finding one means walking the list.
#define KITCHEN_COLUMNS_GamePassTask(C) \
    C(string, id) \
    C(string, taskID) \
    C(int, type) \
    C(string, propID) \
    C(int, exp) \
    C(int, testType) \
    C(int, testNum) \
    C(string, jumpID)

// The digit in a name tells the type: 1 is whole numbers, 2 is text and 3 is fractions, with const
// for a single value and param for a list. A caller must know which column its id uses, as nothing
// in the row says so.
#define KITCHEN_COLUMNS_Global(C) \
    C(string, id) \
    C(string, desc) \
    C(int, const1) \
    C(string, const2) \
    C(float, const3) \
    C(ints, param1) \
    C(strings, param2) \
    C(floats, param3)

// bonusText is an int here, as in ShopGift, although ElfSkill has a text column of that name.
#define KITCHEN_COLUMNS_GrowFund(C) \
    C(string, id) \
    C(string, basicReward) \
    C(string, highReward) \
    C(int, bonusText)

// num is a list here but a single int in GuaShop.
#define KITCHEN_COLUMNS_GuaReward(C) \
    C(string, id) \
    C(string, item) \
    C(int, level) \
    C(int, rare) \
    C(int, weight) \
    C(ints, num)

#define KITCHEN_COLUMNS_GuaShop(C) \
    C(string, id) \
    C(string, item) \
    C(int, level) \
    C(int, times) \
    C(int, price) \
    C(int, num) \
    C(string, tips)

// Has the columns of GuaShop except times.
#define KITCHEN_COLUMNS_InkShop(C) \
    C(string, id) \
    C(string, item) \
    C(int, level) \
    C(int, price) \
    C(int, num) \
    C(string, tips)

// Begins with the four columns of GainWay and adds tips.
#define KITCHEN_COLUMNS_ItemGetWay(C) \
    C(string, id) \
    C(string, name) \
    C(string, iconSmall) \
    C(string, systemID) \
    C(string, tips)

#define KITCHEN_COLUMNS_Language(C) \
    C(string, id) \
    C(string, Chinese) \
    C(string, textBubblePic)

#define KITCHEN_COLUMNS_Merge(C) \
    C(string, id) \
    C(string, name) \
    C(string, introduce) \
    C(int, level) \
    C(bool, show) \
    C(int, weight) \
    C(int, type) \
    C(strings, mergeResult) \
    C(strings, product) \
    C(int, product_num) \
    C(int, time) \
    C(int, Cost) \
    C(int, price)

// Has all the columns of DecMerge plus activityID, groupType, backItem and productPic. Rows of
// different activities stand in one table keyed by id, so ids must be unique across activities,
// and the rows of one activity are found by filtering on activityID.
#define KITCHEN_COLUMNS_MergeActivityMerge(C) \
    C(string, id) \
    C(string, activityID) \
    C(string, name) \
    C(string, introduce) \
    C(int, level) \
    C(string, groupType) \
    C(bool, show) \
    C(int, weight) \
    C(bool, exchange) \
    C(string, exchangeReward) \
    C(strings, mergeResult) \
    C(strings, product) \
    C(int, product_num) \
    C(int, time) \
    C(int, Cost) \
    C(bool, canSell) \
    C(int, price) \
    C(string, backItem) \
    C(string, productPic)

// groupType and groupTypeItem are lists, whereas productType is a single text. The builder does
// not compare the lengths of the two lists.
#define KITCHEN_COLUMNS_MergeActivityOrder(C) \
    C(string, id) \
    C(string, activityID) \
    C(string, role) \
    C(int, weight) \
    C(string, productType) \
    C(strings, groupType) \
    C(int, fillType) \
    C(strings, groupTypeItem) \
    C(int, itemOrderType) \
    C(string, reward)

// Like the other MergeActivity tables, it is keyed by id alone, so activityID must be compared row
// by row.
#define KITCHEN_COLUMNS_MergeActivityShop(C) \
    C(string, id) \
    C(string, activityID) \
    C(string, itemID) \
    C(int, level) \
    C(bool, main) \
    C(bool, refresh) \
    C(int, times) \
    C(int, num) \
    C(string, priceType) \
    C(int, price) \
    C(string, tips)

// Close to CLTask, but keyed by id with an activityID, and its wording is in text where CLTask has
// desc.
#define KITCHEN_COLUMNS_MergeActivityTask(C) \
    C(string, id) \
    C(string, activityID) \
    C(int, order) \
    C(int, type) \
    C(string, num) \
    C(string, reward) \
    C(int, mode) \
    C(string, text) \
    C(string, jumpID)

#define KITCHEN_COLUMNS_NPC(C) \
    C(string, id) \
    C(string, name) \
    C(string, template_) \
    C(string, iconAtlas) \
    C(string, iconCircle) \
    C(int, employee)

// reward is a list here but a single text in Task, while num is a single text in both.
#define KITCHEN_COLUMNS_PurpleTask(C) \
    C(string, taskID) \
    C(int, rare) \
    C(int, level) \
    C(int, weight) \
    C(int, type) \
    C(string, num) \
    C(strings, reward) \
    C(string, jumpID) \
    C(string, title) \
    C(string, desc) \
    C(string, leftRole) \
    C(string, createRole) \
    C(strings, dialog)

// chatA and chatB are separate lists and may differ in length, so each needs its own bound when it
// is walked.
#define KITCHEN_COLUMNS_RandomQA(C) \
    C(string, id) \
    C(int, lv) \
    C(int, waitTime) \
    C(int, times) \
    C(bool, adReward) \
    C(string, leftRole) \
    C(string, createRole) \
    C(strings, chatFront) \
    C(strings, choice) \
    C(strings, chatA) \
    C(strings, chatB) \
    C(strings, reward) \
    C(string, finish) \
    C(string, timeOut)

// The cost and price lists are texts, while likePoint holds ints and shinyChance floats. Each list
// is filled from its own cell, so a short one does not stop the row from loading; check the size
// before indexing.
#define KITCHEN_COLUMNS_Recipe(C) \
    C(string, id) \
    C(string, name) \
    C(string, info) \
    C(int, type) \
    C(int, rank) \
    C(int, orderWeight) \
    C(int, pickLv) \
    C(int, pickWeight) \
    C(strings, starUpPrice) \
    C(strings, starUpPoint) \
    C(ints, likePoint) \
    C(floats, shinyChance) \
    C(strings, lvUpCost) \
    C(strings, starUpCost) \
    C(int, time) \
    C(int, repeatInk) \
    C(string, shinyWord) \
    C(string, atlas) \
    C(string, smallAtlas) \
    C(string, iconSmall) \
    C(string, iconEmpty) \
    C(string, iconBig) \
    C(string, queue)

// Both single values and lists describe timing here: bornTime is one int, randomTime a list of
// ints and customerTextTime a list of floats. Changing a type also changes the field's C++ type
// for every reader.
#define KITCHEN_COLUMNS_SceneLevel(C) \
    C(string, id) \
    C(string, name) \
    C(bool, isOpen) \
    C(ints, mark) \
    C(int, bornTime) \
    C(int, roomBornTime) \
    C(ints, customerWeight) \
    C(int, eatTime) \
    C(int, offlineCash) \
    C(int, offlineCashTime) \
    C(int, queueTime) \
    C(int, bornTimeBonus) \
    C(int, offlineCashBonus) \
    C(int, heartMax) \
    C(float, cashBonus) \
    C(strings, newPlay) \
    C(strings, giftBullet) \
    C(strings, randomType) \
    C(ints, randomTime) \
    C(string, icon) \
    C(string, iconLock) \
    C(floats, customerTextTime)

#define KITCHEN_COLUMNS_SceneNewPlay(C) \
    C(string, id) \
    C(string, name) \
    C(string, atlas) \
    C(string, pic)

#define KITCHEN_COLUMNS_ShopDimond(C) \
    C(string, id) \
    C(string, title) \
    C(int, count) \
    C(string, atlas) \
    C(string, res)

// conditions is a list of ints and num a list of texts. The builder does not check that they are
// equally long, so code that walks them together must stop at the shorter one.
#define KITCHEN_COLUMNS_ShopElfBasket(C) \
    C(string, id) \
    C(ints, conditions) \
    C(strings, num) \
    C(string, name) \
    C(strings, getReward) \
    C(int, onceTime) \
    C(int, maxTime) \
    C(int, maxStone)

// Two such pairs of lists stand here, conditions with num and jumpConditions with
// jumpConditionsNum, and neither is checked for equal length. orgPrice is separate from the
// inherited price, so reading one never gives the other.
#define KITCHEN_COLUMNS_ShopGift(C) \
    C(string, id) \
    C(string, name) \
    C(int, type) \
    C(int, page) \
    C(int, pageType) \
    C(int, order) \
    C(int, maxBuyTimes) \
    C(string, startTime) \
    C(string, endTime) \
    C(strings, reward) \
    C(bool, levelReward) \
    C(int, buyType) \
    C(float, orgPrice) \
    C(int, bonusText) \
    C(ints, conditions) \
    C(strings, num) \
    C(string, atlas) \
    C(string, res) \
    C(string, bgPic) \
    C(int, effect) \
    C(int, jump) \
    C(ints, jumpConditions) \
    C(strings, jumpConditionsNum) \
    C(int, showTime) \
    C(string, showText) \
    C(string, showIcon) \
    C(string, jumpText)

// conditions is a single text here and in ShopGiftSp, not the list of ints found in ShopGift.
// reward1 is one text, reward2 a list.
#define KITCHEN_COLUMNS_ShopGiftClothes(C) \
    C(string, id) \
    C(string, name) \
    C(string, reward1) \
    C(strings, reward2) \
    C(string, text1) \
    C(string, text2) \
    C(string, text3) \
    C(float, priceUsd) \
    C(string, conditions) \
    C(int, time) \
    C(string, icon)

// Grouped by giftID, so a lookup gives all rows of a gift, and the row for a level must be
// searched for. The texts that go beside conditions are called conditionsNum here, not num.
#define KITCHEN_COLUMNS_ShopGiftLevelReward(C) \
    C(string, giftID) \
    C(int, level) \
    C(bool, levelLimit) \
    C(ints, conditions) \
    C(strings, conditionsNum) \
    C(strings, reward)

#define KITCHEN_COLUMNS_ShopGiftSp(C) \
    C(string, id) \
    C(string, name) \
    C(strings, reward) \
    C(float, priceUsd) \
    C(string, conditions) \
    C(int, time) \
    C(string, icon)

// A Plain table, so price is its own int and not the inherited float, and rows have no payText or
// goodsID.
#define KITCHEN_COLUMNS_ShopMoney(C) \
    C(string, id) \
    C(string, title) \
    C(float, num) \
    C(int, price) \
    C(string, atlas) \
    C(string, res)

// getReward and dailyReward are separate lists, each filled from its own cell.
#define KITCHEN_COLUMNS_ShopMonthly(C) \
    C(string, id) \
    C(string, name) \
    C(strings, getReward) \
    C(strings, dailyReward) \
    C(int, onceTime) \
    C(int, maxTime) \
    C(string, atlas) \
    C(string, res) \
    C(string, bgPic)

#define KITCHEN_COLUMNS_ShopName(C) \
    C(string, id) \
    C(string, name)

// If the file gives a column another kind than the list does, say an int price, PlaceFields leaves
// its offset at -1 and the cell goes through StoreConfigCell, not straight to the field.
#define KITCHEN_COLUMNS_ShopProp(C) \
    C(string, id) \
    C(string, propId) \
    C(int, poolId) \
    C(int, resType) \
    C(float, price) \
    C(int, count) \
    C(int, weight) \
    C(int, minSceneLevel)

#define KITCHEN_COLUMNS_ShopStampReward(C) \
    C(string, id) \
    C(int, level) \
    C(strings, reward)

#define KITCHEN_COLUMNS_SignSevenReward(C) \
    C(string, id) \
    C(int, type) \
    C(string, reward) \
    C(string, rewardText)

// openCond and tips are both lists with no check that their lengths agree, so an index into one
// must be tested against the other.
#define KITCHEN_COLUMNS_SystemOpen(C) \
    C(string, id) \
    C(string, name) \
    C(strings, openCond) \
    C(int, visibleStatus) \
    C(strings, tips)

// Keyed by missionID; order is plain data, and Init neither sorts by it nor reports repeats.
// chapterReward is a list, while reward is one text.
#define KITCHEN_COLUMNS_Task(C) \
    C(string, missionID) \
    C(int, order) \
    C(int, type) \
    C(string, num) \
    C(string, reward) \
    C(int, mode) \
    C(string, text) \
    C(string, desc) \
    C(int, chapter) \
    C(string, chapterName) \
    C(strings, chapterReward) \
    C(string, jumpID)

// Each language is a column, so adding one means a new entry here and a column of the same name in
// the table. This table is separate from Language, so the same id may occur in both.
#define KITCHEN_COLUMNS_TechLanguage(C) \
    C(string, id) \
    C(string, Chinese) \
    C(string, ChineseF) \
    C(string, English) \
    C(string, Thai)
