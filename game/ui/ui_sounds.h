#pragma once
// The clip keys the screen framework plays (the audio manager's AudioNames; audio_common_tips shares
// the pop-open clip).
namespace Tolmek_HotFix {

struct UISounds {
    static constexpr const char* audio_common_pop_open = "audio_common_pop_open";
    static constexpr const char* audio_common_click = "audio_common_click";
    static constexpr const char* audio_common_tips = "audio_common_pop_open";
    static constexpr const char* audio_common_tips_skill = "audio_common_tips_skill";
};

}  // namespace Tolmek_HotFix
