/*
 * Gives each listed screen name one spelling, shared by callers, templates and the registry of
 * shown screens. The constants are C strings that become std::string when passed to
 * UIManager::Show, Close or IsActive, so lookups go by characters and not by pointer. All repeats
 * the names as string views for code that has to walk them. The two are kept in step by hand: a
 * new screen needs its constant, its entry in All and a larger array size. There is no state here
 * and no start-up call.
 */
#pragma once
// The game's screen names. A screen's name is its class name, the address key of its template and its
// key among the shown screens; screens opened by type alone (Show<GardenUI>()) need no entry here.
#include <array>
#include <string_view>

namespace Tolmek_HotFix {

// Serves as a scope for constants, not as an enum: the values are plain strings, so the compiler
// can't reject a mistyped literal used in place of one. Static constexpr members are implicitly
// inline since C++17, so the header can be included widely without a separate definition. Compare
// names as std::string or string_view, since == on two const char* compares addresses.
struct eUIType {
    // Index 0 of All. The array follows declaration order, so a name inserted between others here
    // goes to the same place there; MainUI, the tenth constant, is All[9].
    static constexpr const char* LoadingUI = "LoadingUI";
    static constexpr const char* AlertUI = "AlertUI";
    static constexpr const char* AgeUI = "AgeUI";
    static constexpr const char* CertificateUI = "CertificateUI";
    // BuildUIManager already creates a node with this name and component on the message layer, as
    // part of the manager's own tree.
    static constexpr const char* MessageUI = "MessageUI";
    static constexpr const char* MaskUI = "MaskUI";
    static constexpr const char* LoadingMaskUI = "LoadingMaskUI";
    static constexpr const char* SettingUI = "SettingUI";
    static constexpr const char* DebugUI = "DebugUI";
    static constexpr const char* MainUI = "MainUI";
    static constexpr const char* MergeUI = "MergeUI";
    static constexpr const char* AddStrengthUI = "AddStrengthUI";
    static constexpr const char* RewardUI = "RewardUI";
    static constexpr const char* RecipeUI = "RecipeUI";
    static constexpr const char* RecipeInfoUI = "RecipeInfoUI";
    static constexpr const char* RecipeDevUI = "RecipeDevUI";
    static constexpr const char* RecipeUpgradeUI = "RecipeUpgradeUI";
    static constexpr const char* StoreUI = "StoreUI";
    static constexpr const char* StoreUpgradeUI = "StoreUpgradeUI";
    static constexpr const char* EmployeeUI = "EmployeeUI";
    static constexpr const char* EmployeeInfoUI = "EmployeeInfoUI";
    static constexpr const char* EmployeeGainUI = "EmployeeGainUI";
    static constexpr const char* EmployeeUpgradeUI = "EmployeeUpgradeUI";
    static constexpr const char* DecorationUI = "DecorationUI";
    static constexpr const char* EvaluateUI = "EvaluateUI";
    static constexpr const char* ShopUI = "ShopUI";
    // Show<TaskUI>() gets its key from ShortTypeName<TaskUI>() instead of this constant. The
    // string and the class name must stay equal, or a screen opened by type would not be found by
    // Close(eUIType::TaskUI).
    static constexpr const char* TaskUI = "TaskUI";
    static constexpr const char* AwakeEffectUI = "AwakeEffectUI";
    static constexpr const char* DialogueUI = "DialogueUI";
    static constexpr const char* Show6DishesUI = "Show6DishesUI";
    static constexpr const char* OfflineUI = "OfflineUI";
    static constexpr const char* DigHoleUI = "DigHoleUI";
    static constexpr const char* NameUI = "NameUI";
    static constexpr const char* MergeExplainUI = "MergeExplainUI";
    // Keys are matched whole, so ExplainUI, MergeExplainUI, ActivityExplainUI,
    // ActivityMergeExplainUI and DecMergeExplainUI are separate screens although one name contains
    // another. A substring search would mix them up.
    static constexpr const char* ExplainUI = "ExplainUI";
    static constexpr const char* SevenSignUI = "SevenSignUI";
    static constexpr const char* PaymentGuideUI = "PaymentGuideUI";
    static constexpr const char* EventQAUI = "EventQAUI";
    static constexpr const char* PopUpUI = "PopUpUI";
    static constexpr const char* MenuUI = "MenuUI";
    static constexpr const char* BulletinUI = "BulletinUI";
    static constexpr const char* ScratchUI = "ScratchUI";
    static constexpr const char* ScratchShopUI = "ScratchShopUI";
    static constexpr const char* ScratchPopUI = "ScratchPopUI";
    static constexpr const char* ScratchRewardUI = "ScratchRewardUI";
    static constexpr const char* GiftCodeUI = "GiftCodeUI";
    static constexpr const char* GamePassUI = "GamePassUI";
    static constexpr const char* ShopSignGiftPopUI = "ShopSignGiftPopUI";
    static constexpr const char* ShopGiftPopUI = "ShopGiftPopUI";
    static constexpr const char* RecipeShopUI = "RecipeShopUI";
    static constexpr const char* TaskDialogUI = "TaskDialogUI";
    static constexpr const char* RefreshConfirmUI = "RefreshConfirmUI";
    static constexpr const char* GrowFundConfirmUI = "GrowFundConfirmUI";
    static constexpr const char* ImproveGuideUI = "ImproveGuideUI";
    static constexpr const char* ActivityMergeMainUI = "ActivityMergeMainUI";
    static constexpr const char* ActivityMergeUI = "ActivityMergeUI";
    static constexpr const char* ActivityMergeOrderUI = "ActivityMergeOrderUI";
    static constexpr const char* ActivityExplainUI = "ActivityExplainUI";
    static constexpr const char* ActivitySupplyUI = "ActivitySupplyUI";
    static constexpr const char* ActivityMergeExplainUI = "ActivityMergeExplainUI";
    static constexpr const char* ActivityOrderMergeDelUI = "ActivityOrderMergeDelUI";
    static constexpr const char* ActivityBottlePreviewUI = "ActivityBottlePreviewUI";
    static constexpr const char* BlessUI = "BlessUI";
    static constexpr const char* GamePassSkinUI = "GamePassSkinUI";
    static constexpr const char* EmployeeSkinUpgradeUI = "EmployeeSkinUpgradeUI";
    static constexpr const char* ThemeSuitUI = "ThemeSuitUI";
    static constexpr const char* ThemeSuitDetailsUI = "ThemeSuitDetailsUI";
    static constexpr const char* CrossLoadingUI = "CrossLoadingUI";
    static constexpr const char* AddMiniProgramUI = "AddMiniProgramUI";
    static constexpr const char* ElfTreeDetailsUI = "ElfTreeDetailsUI";
    static constexpr const char* ElfFruitUI = "ElfFruitUI";
    // The exact letters are the key. Changing them means changing the class name and the
    // template's address key in the same step.
    static constexpr const char* ElfFriutHarvestUI = "ElfFriutHarvestUI";
    static constexpr const char* ElfOrderConfirmUI = "ElfOrderConfirmUI";
    static constexpr const char* ElfStoneBagUI = "ElfStoneBagUI";
    static constexpr const char* ElfOrderPuzzleUI = "ElfOrderPuzzleUI";
    static constexpr const char* ElfOrderListUI = "ElfOrderListUI";
    static constexpr const char* ElfShopUI = "ElfShopUI";
    static constexpr const char* ElfStoneSpeedUpUI = "ElfStoneSpeedUpUI";
    static constexpr const char* ElfHouseUI = "ElfHouseUI";
    static constexpr const char* ElfInfoUI = "ElfInfoUI";
    static constexpr const char* ElfTuJianUI = "ElfTuJianUI";
    static constexpr const char* ElfSkillRebuildUI = "ElfSkillRebuildUI";
    static constexpr const char* ElfLingShiRebuildUI = "ElfLingShiRebuildUI";
    static constexpr const char* ElfGoodByeUI = "ElfGoodByeUI";
    static constexpr const char* ElfAddtiveUI = "ElfAddtiveUI";
    static constexpr const char* ElfLuoKuangUI = "ElfLuoKuangUI";
    static constexpr const char* DecorationMergeUI = "DecorationMergeUI";
    static constexpr const char* DecorationShopUI = "DecorationShopUI";
    static constexpr const char* DecorationSupplyUI = "DecorationSupplyUI";
    static constexpr const char* DecMergeExplainUI = "DecMergeExplainUI";
    static constexpr const char* AddHeartUI = "AddHeartUI";
    static constexpr const char* EventRewardUI = "EventRewardUI";
    // Last name, at index 92 of All. The array size is written out: one initialiser too many stops
    // the build, while one too few compiles and leaves an empty view at the end. The views point
    // at string literals, so they stay valid for the whole run, but handing one to a UIManager
    // call takes an explicit std::string(name), as that conversion is not implicit.
    static constexpr const char* DailyBlessUI = "DailyBlessUI";

    // Every name above, in declaration order.
    static constexpr std::array<std::string_view, 93> All = {
        LoadingUI, AlertUI, AgeUI, CertificateUI, MessageUI, MaskUI, LoadingMaskUI, SettingUI, DebugUI,
        MainUI, MergeUI, AddStrengthUI, RewardUI, RecipeUI, RecipeInfoUI, RecipeDevUI, RecipeUpgradeUI,
        StoreUI, StoreUpgradeUI, EmployeeUI, EmployeeInfoUI, EmployeeGainUI, EmployeeUpgradeUI, DecorationUI,
        EvaluateUI, ShopUI, TaskUI, AwakeEffectUI, DialogueUI, Show6DishesUI, OfflineUI, DigHoleUI, NameUI,
        MergeExplainUI, ExplainUI, SevenSignUI, PaymentGuideUI, EventQAUI, PopUpUI, MenuUI, BulletinUI,
        ScratchUI, ScratchShopUI, ScratchPopUI, ScratchRewardUI, GiftCodeUI, GamePassUI, ShopSignGiftPopUI,
        ShopGiftPopUI, RecipeShopUI, TaskDialogUI, RefreshConfirmUI, GrowFundConfirmUI, ImproveGuideUI,
        ActivityMergeMainUI, ActivityMergeUI, ActivityMergeOrderUI, ActivityExplainUI, ActivitySupplyUI,
        ActivityMergeExplainUI, ActivityOrderMergeDelUI, ActivityBottlePreviewUI, BlessUI, GamePassSkinUI,
        EmployeeSkinUpgradeUI, ThemeSuitUI, ThemeSuitDetailsUI, CrossLoadingUI, AddMiniProgramUI,
        ElfTreeDetailsUI, ElfFruitUI, ElfFriutHarvestUI, ElfOrderConfirmUI, ElfStoneBagUI, ElfOrderPuzzleUI,
        ElfOrderListUI, ElfShopUI, ElfStoneSpeedUpUI, ElfHouseUI, ElfInfoUI, ElfTuJianUI, ElfSkillRebuildUI,
        ElfLingShiRebuildUI, ElfGoodByeUI, ElfAddtiveUI, ElfLuoKuangUI, DecorationMergeUI, DecorationShopUI,
        DecorationSupplyUI, DecMergeExplainUI, AddHeartUI, EventRewardUI, DailyBlessUI
    };
};

}  // namespace Tolmek_HotFix
