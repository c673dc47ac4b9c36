/*
 * Runs the age notice: a confirm button closes the screen, while the notice panel fills its text
 * on being enabled and hides itself from either of its buttons.
 */
#include "shell/ui/age_ui.h"

namespace Tolmek_Main {

void AgeUI::Awake() {
    if (confirm) confirm->onClick.AddListener([this] { Close(); });
}

const char* const AgeAlert::kParagraphs[5] = {
    "本游戏是一款剧本杀题材的休闲模拟经营游戏，适用于年满12周岁及以上的用户。",
    "游戏为单机玩法，盈利模式为广告，无充值付费内容。",
    "游戏内有实名认证系统，认证为未成年人的用户将接受以下管理：未满12周岁的用户将无法体验本游戏。",
    "已满12周岁的未成年用户，每周五、周六、周日和法定节假日每日20时至21时可体验一小时游戏。",
    "其他时段将不能进入游戏。",
};

std::string AgeAlert::NoticeText() {
    std::string indent;
    // U+3000 is the full-width space; sixteen of them open each paragraph, and no newline follows
    // the last.
    for (int i = 0; i < 16; ++i) indent += "\u3000";
    std::string out;
    for (int i = 0; i < 5; ++i) {
        if (i) out += "\n";
        out += indent + kParagraphs[i];
    }
    return out;
}

void AgeAlert::Awake() {
    auto hide = [this] { gameObject()->SetActive(false); };
    if (closeBtn) closeBtn->onClick.AddListener(hide);
    if (confirmBtn) confirmBtn->onClick.AddListener(hide);
}

void AgeAlert::OnEnable() {
    if (content) content->SetText(NoticeText());
}

}  // namespace Tolmek_Main
