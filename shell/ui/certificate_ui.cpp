/*
 * Collects a name and a resident identity number and hands them to the caller once both pass their
 * checks. ShowCertificateUI stores the caller's function on the form; a submit reads both fields,
 * then shows an alert for the first check that fails or calls the function with the number first.
 * The form stays open after a submit.
 */
#include "shell/ui/certificate_ui.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/datetime.h"
#include "engine/core/log.h"
#include "shell/ui/alert_ui.h"
#include "shell/ui/ui_manager.h"

namespace Tolmek_Main {

CertificateUI* CertificateUI::Instance = nullptr;

void CertificateUI::ShowCertificateUI(std::function<void(const std::string&, const std::string&)> cb) {
    UIManager::Show<CertificateUI>(eUIType::CertificateUI, [cb](CertificateUI* ui) { ui->callback = cb; });
}

void CertificateUI::Awake() {
    Instance = this;
    if (SubmitButton) SubmitButton->onClick.AddListener([this] { SubmitButtonClicked(); });
}

void CertificateUI::OnDestroy() {
    // Another form may have taken over Instance by now, and its pointer must stay.
    if (Instance == this) Instance = nullptr;
}

void CertificateUI::SubmitButtonClicked() {
    std::string name = inputName ? inputName->text() : std::string();
    std::string id = inputID ? inputID->text() : std::string();
    if (name.empty()) {
        ShowMessage("无效姓名");
    } else if (!CheckIDFormat(id)) {
        ShowMessage("身份证号码无效");
    } else if (Instance && Instance->callback) {
        // The copy stays alive if the call replaces the stored function or destroys the form.
        auto cb = Instance->callback;
        cb(id, name);
    }
}

void CertificateUI::CloseButtonClicked() { gameObject()->SetActive(false); }

void CertificateUI::ShowMessage(const std::string& text) {
    AlertUI::ShowAlertWindow("认证失败", text, [] { AlertUI::CloseUI(); });
}

namespace {
// True only when the whole text is one number in range: from_chars alone would read "12ab" as 12.
bool ParseInt64(std::string_view s, int64_t& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

bool CertificateUI::CheckIDFormat(const std::string& text) {
    try {
        if (text.size() != 18) return false;
        int64_t n = 0;
        // The bound is 10^16, the smallest number of seventeen digits, so a leading zero or a
        // minus sign is refused and the sum below meets digits only.
        if (!ParseInt64(std::string_view(text).substr(0, 17), n) || n < 10000000000000000LL) return false;
        std::string zeroed = text;
        // The first seventeen characters are known to be digits here, so only the last can be an
        // x.
        for (char& c : zeroed)
            if (c == 'x' || c == 'X') c = '0';
        if (!ParseInt64(zeroed, n)) return false;
        static const std::string kProvinces =
            "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";
        // The x between codes stops a match that straddles two neighbours.
        if (kProvinces.find(text.substr(0, 2)) == std::string::npos) return false;
        std::string date = text.substr(6, 4) + "-" + text.substr(10, 2) + "-" + text.substr(12, 2);
        engine::DateTime parsed;
        if (!engine::DateTime::TryParseExact(date, "yyyy-MM-dd", parsed)) return false;
        static const int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
        static const char* kCheck[11] = {"1", "0", "x", "9", "8", "7", "6", "5", "4", "3", "2"};
        int sum = 0;
        for (int i = 0; i < 17; ++i) sum += (text[i] - '0') * kWeights[i];
        char last = text[17];
        if (last == 'X') last = 'x';
        // A sum of 167 leaves 2 modulo 11, so the last character must be 'x'.
        return kCheck[sum % 11][0] == last;
    } catch (const std::exception& e) {
        // The number itself is personal data: it never goes to the log.
        engine::Debug::LogWarning("CheckChinaIDCardNumber 身份证校验失败  号码:" + std::string(text.size(), '*') + e.what());
        return false;
    }
}

}  // namespace Tolmek_Main
