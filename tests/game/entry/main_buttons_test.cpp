// Every button of the main screen, plus buttons included, pressed as a player presses it with the
// whole game installed as the executable installs it: at store levels 1, 3 and 6 each shown button
// opens a screen, takes the player to the other floor, or shows a tip. None does nothing.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/global.h"
#include "game/data/player_data.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/managers/extension_scene_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/shop/shop_manager.h"
#include "game/shop/ui/shop_offer_pop_ups.h"
#include "game/ui/button_ext.h"
#include "game/ui/message/message_ui.h"
#include "game/ui/ui_manager.h"
#include "support/restaurant_day.h"
#include "support/test_base.h"

namespace {

using namespace Tolmek_HotFix;
using kitchen_test::RestaurantDay;

std::set<std::string> ShowingScreens() {
    std::set<std::string> names;
    for (const auto& [name, ui] : UIManager::Showing())
        if (ui.get()) names.insert(name);
    return names;
}

// The tips on screen now: toasts and corner tips, each with its text.
std::set<std::string> ShownTips() {
    std::set<std::string> tips;
    if (!MessageUI::Instance) return tips;
    engine::GameObject* root = MessageUI::Instance->gameObject();
    for (MessageItem* m : root->GetComponentsInChildren<MessageItem>())
        if (m->gameObject()->activeInHierarchy() && m->content) tips.insert("toast " + m->content->text());
    for (LeftTopMessageItem* m : root->GetComponentsInChildren<LeftTopMessageItem>())
        if (m->gameObject()->activeInHierarchy()) tips.insert("tip " + m->gameObject()->name);
    return tips;
}

bool Upstairs() { return ExtensionSceneManager::HasInstance() && ExtensionSceneManager::Instance()->IsFloor2; }

std::string Path(const engine::GameObject* go) {
    std::string path = go->name;
    for (const engine::Transform* t = go->transform()->parent(); t && t->gameObject() != MainUI::Instance->gameObject(); t = t->parent())
        path = t->gameObject()->name + "/" + path;
    return path;
}

class MainButtons : public kitchen_test::Test {};

TEST_F(MainButtons, EveryShownButtonOpensAScreenChangesTheFloorOrShowsATip) {
    RestaurantDay day(testing::TempDir() + "/kitchen-main-buttons-" + std::to_string(getpid()), 7);
    std::string why;
    Tolmek_HotFix::Global::OpenLog = true;
    ASSERT_TRUE(day.Open(why)) << why;
    ASSERT_NE(MainUI::Instance, nullptr);
    const std::set<std::string> baseline = ShowingScreens();

    // Presses every button shown now, each from the screen as it was (upstairs or down).
    auto pressAll = [&](bool up) {
        std::vector<engine::Ref<ButtonExt>> buttons;
        for (ButtonExt* b : MainUI::Instance->gameObject()->GetComponentsInChildren<ButtonExt>())
            if (b->gameObject()->activeInHierarchy() && b->interactable() && (b->actionCount() > 0 || b->onClick.listenerCount() > 0)) buttons.emplace_back(b);
        EXPECT_GT(buttons.size(), up ? 3u : 10u);
        for (auto& ref : buttons) {
            ButtonExt* b = ref.get();
            if (!b || !b->gameObject()->activeInHierarchy()) continue;  // hidden by what an earlier press did
            const std::string name = Path(b->gameObject());
            const std::set<std::string> before = ShowingScreens(), tipsBefore = ShownTips();
            std::vector<std::string> logged;
            int sink = engine::Debug::AddSink([&logged](engine::LogType, std::string_view l) { logged.emplace_back(l); });
            b->onClick.Invoke();
            // A screen loads over a few frames; a floor change takes a moment.
            day.Frames(90);
            std::set<std::string> opened, tips;
            for (const std::string& s : ShowingScreens())
                if (!before.count(s)) opened.insert(s);
            for (const std::string& t : ShownTips())
                if (!tipsBefore.count(t)) tips.insert(t);
            const bool moved = Upstairs() != up;
            engine::Debug::RemoveSink(sink);
            std::string said;
            for (const std::string& l : logged) said += "\n  " + l;
            EXPECT_TRUE(!opened.empty() || !tips.empty() || moved) << name << " did nothing a player can see; it logged:" << said;
            // Back to where the press started for the next button: the screens it opened closed.
            for (const std::string& s : ShowingScreens())
                if (!baseline.count(s)) UIManager::Close(s);
            if (moved) {
                ButtonExt* back = up ? MainUI::Instance->Btn_Floor2.get() : MainUI::Instance->Btn_ReturnMain.get();
                ASSERT_NE(back, nullptr);
                back->OnClicked();
            }
            day.Frames(240);  // the tips fade; the floor is reached
            ASSERT_EQ(Upstairs(), up) << "the floor was not regained after " << name;
        }
    };

    for (int level : {1, 3, 6}) {
        SCOPED_TRACE("store level " + std::to_string(level));
        PlayerData::instance().SetSceneLevel(level);
        EventManager::Dispatch(EventStoreLevelChanged());  // as the store's upgrade sends it
        day.Frames(60);
        pressAll(false);
    }
    // The second floor's own buttons (open from store level 5).
    SCOPED_TRACE("upstairs");
    MainUI::Instance->Btn_Floor2->OnClicked();
    day.Frames(240);
    ASSERT_TRUE(Upstairs());
    pressAll(true);
}

}  // namespace

namespace {

using namespace Tolmek_HotFix;
using kitchen_test::RestaurantDay;

// The special offers' buttons carry their offer's countdown, bound to the offer by the template.
TEST_F(MainButtons, TheSpecialOfferButtonsCountDownTheirOffersTime) {
    RestaurantDay day(testing::TempDir() + "/kitchen-special-cutdown-" + std::to_string(getpid()), 7);
    std::string why;
    ASSERT_TRUE(day.Open(why)) << why;
    auto& offers = ShopManager::instance()->shopData().shopSpecialGiftPackDatas;
    const double now = static_cast<double>(SimulationTimer::RealTimeStamp());
    for (const char* id : {"SSP1001", "SGC1001"}) {
        bool found = false;
        for (auto& o : offers)
            if (o.id == id) {
                o.endTime = now + (std::string(id) == "SSP1001" ? 90.5 * 60'000.0 : 59.5 * 60'000.0 + 500.0);
                found = true;
            }
        ASSERT_TRUE(found) << "the load made the record of " << id;
    }
    std::map<std::string, std::string> shown;
    for (ShopSpecialGiftCutDown* w : MainUI::Instance->gameObject()->GetComponentsInChildren<ShopSpecialGiftCutDown>(true)) {
        w->SetData(w->dataId);  // binds to the offer its template names, as when it starts
        shown[w->dataId] = w->Txt_Time ? w->Txt_Time->text() : "";
    }
    EXPECT_EQ(shown, (std::map<std::string, std::string>{{"SGC1001", "59:30"}, {"SSP1001", "01时30分"}}));
}

}  // namespace
