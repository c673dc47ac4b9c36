/*
 * Gives callers fixed names for the clip keys they pass to AudioManager, which uses the same
 * string as the key of its player map and as the name to load. The constants are compile-time
 * pointers and hold no state. Nothing here checks that a clip exists for a key.
 */
#pragma once
// The clip keys of the game's sounds (address keys of audio clips). The field is the key, except
// audio_common_tips, which shares the pop-open clip.
namespace Tolmek_HotFix {

struct AudioNames {
    static constexpr const char* audio_common_pop_open = "audio_common_pop_open";
    static constexpr const char* audio_common_click = "audio_common_click";
    // Players are kept by string, so this name and audio_common_pop_open share one player and one
    // count: one play through each gives a playCount of 2, and StopSound on either stops both.
    static constexpr const char* audio_common_tips = "audio_common_pop_open";
    static constexpr const char* audio_common_get_cash = "audio_common_get_cash";
    static constexpr const char* audio_common_get_diamond = "audio_common_get_diamond";
    static constexpr const char* audio_common_get_item = "audio_common_get_item";
    static constexpr const char* audio_common_tips_skill = "audio_common_tips_skill";
    static constexpr const char* audio_common_LvUp = "audio_common_LvUp";
    static constexpr const char* audio_merge_knock = "audio_merge_knock";
    static constexpr const char* audio_merge_merge = "audio_merge_merge";
    static constexpr const char* audio_merge_click_bulb = "audio_merge_click_bulb";
    static constexpr const char* audio_merge_click_hole = "audio_merge_click_hole";
    // The player map compares keys exactly, capitals included, so another spelling would get a
    // player of its own.
    static constexpr const char* audio_dev_putMemory = "audio_dev_putMemory";
    static constexpr const char* audio_dev_scroll_click = "audio_dev_scroll_click";
    static constexpr const char* audio_dev_scroll_unlock = "audio_dev_scroll_unlock";
    static constexpr const char* audio_dev_scroll_open = "audio_dev_scroll_open";
    static constexpr const char* audio_dev_scroll_close = "audio_dev_scroll_close";
    static constexpr const char* audio_deco_use = "audio_deco_use";
    static constexpr const char* audio_evaluate_open = "audio_evaluate_open";
    static constexpr const char* audio_evaluate_giftPop = "audio_evaluate_giftPop";
    static constexpr const char* audio_common_get_heart = "audio_common_get_heart";
    static constexpr const char* audio_store_LvUp = "audio_store_LvUp";
    static constexpr const char* audio_shop_flower = "audio_shop_flower";
    static constexpr const char* audio_employee_hire = "audio_employee_hire";
    static constexpr const char* audio_guide_dream = "audio_guide_dream";
    static constexpr const char* audio_ma102_drink = "audio_ma102_drink";
    static constexpr const char* audio_ma102_click_paper = "audio_ma102_click_paper";
    static constexpr const char* audio_ma102_coin = "audio_ma102_coin";

    // The music keys.
    static constexpr const char* bgm_day = "bgm_day";
    // The music player holds one clip at a time, so PlayBgm with this key while bgm_day plays
    // stops that clip first.
    static constexpr const char* bgm_night = "bgm_night";
};

}  // namespace Tolmek_HotFix
