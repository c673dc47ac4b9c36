/*
 * Shows a character's speech bubble for a set time and keeps it clear of the table buttons.
 * PlayerPanel passes calls on to its Dialog, if set, and ignores the integer argument.
 * PlayerDialogItem sets the text, starts the timer and hides itself when time is up, while
 * LateUpdate works out its height afresh.
 */
#include "game/restaurant/player_panel.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "game/configs/configs.h"
#include "game/extensions/text_extension.h"
#include "game/restaurant/table.h"
#include "game/restaurant/table_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix {

void PlayerDialogItem::Speak(const std::string& key, float seconds, std::function<void()> callback) {
    SpeakWords(Configs::TranslateLanguage(key), seconds, std::move(callback));
}

void PlayerDialogItem::SpeakWords(const std::string& text, float seconds, std::function<void()> callback) {
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    if (Text) TextExtension::mDialogText(Text.get(), text, NormalBg.get(), kMaxWidth, kMaxHeight);
    callOnce.DoDelayCall(seconds, [this, callback = std::move(callback)] {
        // Hidden before the callback, so a callback that speaks the next line does not have it
        // hidden again.
        Hide();
        if (callback) callback();
    });
}

void PlayerDialogItem::LateUpdate() {
    engine::RectTransform* bg = NormalBg.get();
    auto* self = gameObject()->GetComponent<engine::RectTransform>();
    TableManager* tables = TableManager::instance.get();
    if (!bg || !self || !tables) return;
    auto box = [](engine::RectTransform* r, engine::Vector3 (&k)[4]) { r->GetWorldCorners(k); };
    engine::Vector2 at = self->anchoredPosition();
    // Starting from 0 each time is what brings the bubble down once nothing is in its way.
    at.y = 0;
    self->SetAnchoredPosition(at);
    // Corners are in world units and the anchored position in canvas units; this scale converts
    // between them, and as a divisor it must not be 0.
    const float scale = transform()->lossyScale().y;
    if (scale <= 0) return;
    constexpr float kGap = 6;  // canvas units between the line and the bubble under it
    // A few passes: a rise may land on a bubble higher up.
    for (int pass = 0; pass < 4; ++pass) {
        engine::Vector3 me[4];
        box(bg, me);
        float rise = 0;
        for (const auto& ref : tables->allTables) {
            Table* t = ref.get();
            TablePanel* p = t ? t->tablePanel.get() : nullptr;
            if (!p) continue;
            for (ButtonExt* b : {p->CustomerWaitOrder.get(), p->CustomerWaitPayment.get(), p->WaitCleanUp.get(), p->ManualCook.get()}) {
                if (!b || !b->gameObject()->activeInHierarchy()) continue;
                auto* r = b->gameObject()->GetComponent<engine::RectTransform>();
                if (!r) continue;
                engine::Vector3 k[4];
                box(r, k);
                // Corner 0 is bottom left and corner 2 top right. Boxes that merely touch at an
                // edge do not overlap.
                if (k[2].x <= me[0].x || k[0].x >= me[2].x || k[2].y <= me[0].y || k[0].y >= me[2].y) continue;
                // The largest rise clears every button covered in this pass. With a button top at
                // 5.2, a bubble bottom at 5.0 and a scale of 0.01, the rise of 0.2 becomes 20
                // units, plus the gap 26.
                rise = std::max(rise, k[2].y - me[0].y);
            }
        }
        if (rise <= 0) return;
        at.y += rise / scale + kGap;
        self->SetAnchoredPosition(at);
    }
}

void PlayerDialogItem::Hide() { gameObject()->SetActive(false); }

void PlayerDialogItem::OnTeardown() {
    // The pending call holds a bare `this`, so it must not outlive the object.
    callOnce.Clear();
    MainMonoBase::OnTeardown();
}

void PlayerPanel::Speak(const std::string& key, int, float seconds, std::function<void()> callback) {
    if (Dialog) Dialog->Speak(key, seconds, std::move(callback));
}

void PlayerPanel::SpeakWords(const std::string& text, int, float seconds, std::function<void()> callback) {
    if (Dialog) Dialog->SpeakWords(text, seconds, std::move(callback));
}

void PlayerPanel::ShowEventQABtn(bool show) {
    if (Btn_EventQA) Btn_EventQA->gameObject()->SetActive(show);
}

void PlayerPanel::Clear() {
    // Hides only: `callOnce` is not cleared, so the line's callback stays pending.
    if (Dialog) Dialog->Hide();
}

}  // namespace Tolmek_HotFix
