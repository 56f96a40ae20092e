// Copies of the product's templates at work: the battle's screens and HUD, a screen's buttons raising the
// actions their file gives them, and the hand's card under the event system.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "tests/client/app/composition/product/ProductContent.h"
#include "client/battlefield/views/ArmyView.h"
#include "client/battlefield/views/EntityViewKinds.h"
#include "client/battlefield/views/FrameShapeView.h"
#include "client/battlefield/views/TroopView.h"
#include "client/hub/HubPayloads.h"
#include "client/battle/hud/HandCardUI.h"
#include "client/battle/hud/MainBattlePanelViewUI.h"
#include "client/battle/results/ResultsBattlePanelViewUI.h"
#include "client/battle/results/TutorialResultsBattlePanel.h"
#include "client/battle/tutorial/TutorialBattlePanel.h"
#include "client/battle/screen/CountdownBattlePanel.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/variants/BattleVariantsScreen.h"
#include "client/progression/trophy_road/TrophyRoadLobbyPanelMediatorUI.h"
#include "client/quests/ui/WarPassLobbyPanelMediatorUI.h"
#include "client/lobby/matchmaking/NetworkLobbyPanel.h"
#include "client/quests/ui/AdvicesCarouselUI.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/ui/common/SoftTipViewUI.h"
#include "client/ui/templates/LocalizationFile.h"
#include "sim/rules/settings/BattleContent.h"
#include "client/progression/history/BattleHistory.h"
#include "client/quests/QuestUIAdapters.h"
#include "meta/model/hub/HubMethodId.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "client/progression/leaderboard/LeaderboardLobbyPanel.h"
#include "client/progression/datawipe/DataWipeReward.h"
#include "client/progression/options/DailyLoginRewardsPanel.h"
#include "client/progression/profile/ProfileLobbyPanel.h"
#include "client/social/friends/FriendNotifications.h"
#include "client/social/friends/FriendsPanelMediatorUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/services/PlayerData.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/collection/CardInfoLobbyPanelUI.h"
#include "client/services/CardsDirector.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/app/composition/DialogFaces.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shop/ShopPanelMediatorUI.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "client/shop/ShopPanelViewUI.h"
#include "client/ui/lobby/Informer.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "client/ui/UIFactory.h"
#include "client/ui/cards/UICardFactory.h"
#include "client/social/emoji/EmojiViewFactories.h"
#include "client/ui/dialogs/Dialogs.h"
#include "client/ui/templates/UIArt.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"
#include "tests/client/app/composition/LobbyFrameRig.h"
#include "tests/client/app/composition/support/LobbyStanding.h"
#include "tests/client/app/composition/LobbyCollectionRig.h"

namespace Halvrek::Client {
namespace {

using Testing::ProductTemplatesTest;

// A copy of one of the content's templates in this rig's world, or none with the reason.
Engine::GameObject* InstantiateFile(Halvrek::UI::TemplateStore& store, const std::string& key, Engine::Transform* parent = nullptr) {
    // The embedded list is searched by key, and a key with no entry gives null without recording a
    // failure. Callers therefore have to assert on the returned pointer.
    const auto& files = EmbeddedTemplateFiles();
    auto file = std::find_if(files.begin(), files.end(), [&](const UI::TemplateFile& f) { return f.key == key; });
    if (file == files.end()) return nullptr;
    std::string error;
    // The JSON is read against the production component table. A failed read leaves its reason in
    // error, and the next line records it with EXPECT, which does not stop the function; the null
    // return below is what stops the caller.
    UI::TemplateBuilder build = UI::ReadTemplateJson(file->path, file->text, *ProductionTemplateComponents(), error);
    EXPECT_TRUE(build) << error;
    // The template goes into the caller's store under its own key before it is instantiated. A
    // template that was not read, or that the store does not take, ends in null just like an
    // unknown key.
    if (!build || !store.Add(key, Halvrek::UI::TemplateSource::Downloadable, build)) return nullptr;
    return store.Instantiate(key, parent);
}

// The battle's screens are opened from the battle scope's table, which the lobby's check does not read.
TEST_F(ProductTemplatesTest, TheBattleScreensAndTheHandsCardHaveTheirTemplatesWithTheirViewsAndEveryLink) {
    using Carries = bool (*)(Engine::GameObject&);
    // GetComponent needs its type at compile time, so each row carries a small lambda naming its
    // view. The lambdas capture nothing, which lets them convert to the plain function pointer
    // type Carries.
    const std::pair<const char*, Carries> screens[] = {
        {"UI/CountdownBattlePanel", [](Engine::GameObject& o) { return o.GetComponent<Battle::Screens::CountdownBattlePanelViewUI>() != nullptr; }},
        {"UI/MainBattlePanel", [](Engine::GameObject& o) { return o.GetComponent<Battle::Hud::MainBattlePanelViewUI>() != nullptr; }},
        {"UI/ResultsBattlePanel", [](Engine::GameObject& o) { return o.GetComponent<Battle::ResultsBattlePanelViewUI>() != nullptr; }},
        {"UI/Cards/HandCardUI", [](Engine::GameObject& o) { return o.GetComponent<Battle::Hud::HandCardUI>() != nullptr; }},
        {"UI/TutorialBattlePanel", [](Engine::GameObject& o) { return o.GetComponent<Battle::TutorialBattlePanelViewUI>() != nullptr; }},
        {"UI/TutorialResultsBattlePanel",
         [](Engine::GameObject& o) { return o.GetComponent<Battle::TutorialResultsBattlePanelViewUI>() != nullptr; }},
    };
    for (const auto& [key, carries] : screens) {
        SCOPED_TRACE(key);
        // Each row gets a new store over the shared world, so no template registered for one
        // screen is carried into the next row.
        Halvrek::UI::TemplateStore store(world);
        Engine::GameObject* instance = InstantiateFile(store, key);
        ASSERT_NE(instance, nullptr);
        EXPECT_TRUE(carries(*instance));
        // Comparing with an empty list, instead of testing for emptiness, makes a failure print
        // the links that are missing.
        EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), *instance), std::vector<std::string>{});
        world.Destroy(*instance);
    }
}

// The battle HUD's template carries the tutorial's advice carousel: shown, it plays the advices once, in
// order; hidden with the HUD, it stops.
TEST_F(ProductTemplatesTest, TheBattleHudsTemplatePlaysTheTutorialAdvicesOnceWhenShown) {
    // The texts are loaded before the carousel is shown or asked for its advices, since the test
    // later compares displayed text with that list.
    Testing::LoadProductEnglishTexts();
    Halvrek::UI::TemplateStore store(world);
    Engine::GameObject* copy = InstantiateFile(store, "UI/MainBattlePanel");
    ASSERT_NE(copy, nullptr);
    auto* hud = copy->GetComponent<Battle::Hud::MainBattlePanelViewUI>();
    ASSERT_NE(hud, nullptr);
    // The view's link is resolved against this hud, so the object reached belongs to the copy. It
    // must start inactive, otherwise the later check that showing activates it would prove
    // nothing.
    Engine::GameObject* object = hud->_advicesCarousel.Get(*hud);
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->activeSelf());
    auto* carousel = object->GetComponent<Tutorial::BattleTutorialAdvicesCarouselUI>();
    ASSERT_NE(carousel, nullptr);
    // This first showing is there to look at the loop the carousel received. It is hidden again at
    // once, so the playback recorded below begins from a new showing.
    hud->ShowAdvices(true);
    // The copy runs on its own world's loop, whichever world its template was read into.
    EXPECT_EQ(carousel->loop, &loop);
    hud->ShowAdvices(false);
    const std::vector<std::string> advices = carousel->GetAdvices();
    // With a single advice the order could not be tested, so at least two are required.
    ASSERT_GE(advices.size(), 2u);
    // The playback loop below is bounded by frames, so this time matters: a much longer one could
    // use up the 200 frames, leaving the recorded list short and the carousel still running.
    EXPECT_FLOAT_EQ(carousel->_changeDeltaTime, 4) << "the template's time per advice";
    hud->ShowAdvices(true);
    ASSERT_NE(carousel->_text, nullptr);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(carousel->IsRunning());
    std::vector<std::string> shown;
    // The text is sampled before each frame, so the first advice is recorded before time moves on.
    // Only changes are added: A, A, B, B becomes A, B. A second round would add A again and fail
    // the comparison, while two equal neighbouring advices would merge into one.
    for (int i = 0; i < 200 && carousel->IsRunning(); ++i) {
        if (shown.empty() || shown.back() != carousel->_text->text) shown.push_back(carousel->_text->text);
        Frame();
    }
    EXPECT_EQ(shown, advices);
    EXPECT_FALSE(carousel->IsRunning()) << "played once";
    // A finished carousel is shown again and hidden after one frame, which tests stopping in the
    // middle of a run, not at its natural end.
    hud->ShowAdvices(true);
    Frame();
    hud->ShowAdvices(false);
    EXPECT_FALSE(carousel->IsRunning());
    EXPECT_FALSE(object->activeSelf());
    world.Destroy(*copy);
}

// A screen made from its product template answers a press on its own copy's button with the action the
// file gives that button (list links, remapped references and navigation buttons followed to the copy).
TEST_F(ProductTemplatesTest, APressOnAScreensCopyRaisesTheActionItsTemplateGivesThatButton) {
    namespace W = ::Halvrek::UI;
    struct Case {
        std::string key;
        std::string button;  // path below the copy's root
        // Hooks the case's own event to the shared list. The views' events carry different types,
        // so each listener turns its argument into an int, and one comparison serves all the
        // cases.
        std::function<void(Engine::GameObject&, std::vector<int>&)> listen;
        int action;
    };
    const std::vector<Case> cases{
        {"UI/MessageBoxPanel", "Window/OkButton",
         [](Engine::GameObject& copy, std::vector<int>& raised) {
             copy.GetComponent<UI::Lobby::Panels::MessageBoxPanelViewUI>()->OnClickConfirmationButton.AddListener(
                 [&raised](auto a) { raised.push_back(static_cast<int>(a)); });
         },
         0},
        {"UI/ConfirmationCollectionPanel", "Window/CancelButton",
         [](Engine::GameObject& copy, std::vector<int>& raised) {
             copy.GetComponent<UI::Lobby::Panels::ConfirmationCollectionPanelViewUI>()->OnClickConfirmationButton.AddListener(
                 [&raised](auto a) { raised.push_back(static_cast<int>(a)); });
         },
         1},
        {"UI/FriendlyBattleRequestPopupPanel", "Window/AcceptButton",
         [](Engine::GameObject& copy, std::vector<int>& raised) {
             copy.GetComponent<Social::FriendlyBattleRequestPopupPanelViewUI>()->OnClickNavigationButton.Subscribe(
                 [&raised](auto a) { raised.push_back(static_cast<int>(a)); });
         },
         3},
        {"UI/DataWipePopupLobbyPanel", "Window/ConfirmButton",
         [](Engine::GameObject& copy, std::vector<int>& raised) {
             copy.GetComponent<Progression::DataWipePopupLobbyPanelViewUI>()->OnNavigation.Subscribe(
                 [&raised](auto a) { raised.push_back(static_cast<int>(a)); });
         },
         3},
        {"UI/ChangeAvatarLobbyPanel", "Window/Avatars/Avatar4",
         [](Engine::GameObject& copy, std::vector<int>& raised) {
             // This event already carries an int32_t id, so it is stored without a cast; pressing
             // Avatar4 has to report 4.
             copy.GetComponent<Progression::ChangeAvatarLobbyPanelViewUI>()->OnSelectAvatar.Subscribe([&raised](int32_t id) { raised.push_back(id); });
         },
         4},
    };
    const auto& files = EmbeddedTemplateFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto file = std::find_if(files.begin(), files.end(), [&](const UI::TemplateFile& f) { return f.key == c.key; });
        ASSERT_NE(file, files.end());
        Halvrek::UI::TemplateStore store(world);
        ASSERT_EQ(Testing::AddProductTemplate(store, *file), "");
        Engine::GameObject* copy = store.Instantiate(c.key);
        ASSERT_NE(copy, nullptr);
        // The views wire their buttons when they start, on the first frame.
        Frame();
        // The listeners hold a reference to this vector, so it must outlive the copy's use of
        // them. The copy is destroyed, and one more frame is run, before the iteration ends and
        // the vector goes.
        std::vector<int> raised;
        c.listen(*copy, raised);
        Engine::GameObject* target = copy;
        // Walks the path one name at a time. "Window/Avatars/Avatar4" gives "Window", then
        // "Avatars", then "Avatar4", after which rest is empty and target is the button's object.
        // A name that is not found makes target null, which ends the walk and fails the assert
        // below.
        for (std::string_view rest = c.button; target && !rest.empty();) {
            const size_t slash = rest.find('/');
            const std::string part(rest.substr(0, slash));
            // The last name has no slash, and npos + 1 would wrap to 0 and keep that name in rest.
            // The walk would then look for "Avatar4" below Avatar4 itself and end in null.
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
            Engine::GameObject* next = nullptr;
            // Only direct children are compared, and the loop does not stop at a match, so among
            // siblings of the same name the last one is taken.
            for (Engine::Transform* child : target->transform().children())
                if (child->gameObject().name() == part) next = &child->gameObject();
            target = next;
        }
        ASSERT_NE(target, nullptr);
        W::Button* button = target->GetComponent<W::Button>();
        ASSERT_NE(button, nullptr);
        button->Press();
        // Comparing the whole list also catches a press that raises nothing or raises its action
        // twice.
        EXPECT_EQ(raised, std::vector<int>{c.action});
        world.Destroy(*copy);
        Frame();
    }
}

// What the card tells the hand: its slot selected on the press, dragged once the finger has moved, let go.
struct HandInputLog final : Battle::Hud::IHandCardInput {
    std::vector<std::string> calls;
    // Only the slot is logged; the other arguments are ignored, so this test says nothing about
    // them.
    void SelectSlot(int32_t slot, int32_t, const Battle::HandCardPrototype&, int32_t) override { calls.push_back("select " + std::to_string(slot)); }
    void DragSlot(int32_t slot) override {
        // Repeated drags of one slot are merged while they follow each other, so the log does not
        // depend on how many moves or frames report a drag. A drag after an unselect would still
        // add a new entry.
        if (calls.empty() || calls.back() != "drag " + std::to_string(slot)) calls.push_back("drag " + std::to_string(slot));
    }
    void UnselectSlot(int32_t slot) override { calls.push_back("unselect " + std::to_string(slot)); }
};

TEST_F(ProductTemplatesTest, AHandCardFromItsTemplateIsPressedDraggedAndLetGoThroughTheEventSystem) {
    Engine::GameObject* root = templates.Instantiate(Halvrek::UI::TemplateStore::UIRoot);
    ASSERT_NE(root, nullptr);
    Halvrek::UI::TemplateStore store(world);
    // The card is placed under the UI root, because its position is later looked up among the
    // graphics collected from the canvases.
    Engine::GameObject* copy = InstantiateFile(store, "UI/Cards/HandCardUI", &root->transform());
    ASSERT_NE(copy, nullptr);
    auto* card = copy->GetComponent<Battle::Hud::HandCardUI>();
    ASSERT_NE(card, nullptr);
    // The test keeps its own shared pointer to the log, so the calls can still be read after the
    // card has been given it.
    auto input = std::make_shared<HandInputLog>();
    card->CustomInject(nullptr, input);
    // The card gets the single slot id 3, the number expected in every logged call.
    card->UpdateSlotIDs({3});
    Frame();
    std::optional<Engine::Vector2> at;
    // The layout runs before the rectangles are read, so the press is aimed at the place the card
    // has been laid out in.
    Halvrek::UI::LayoutScreenCanvases(world);
    // Looks for the graphic on the card's own object, not on a child, and takes its centre: x 200
    // with width 100 gives 250. If there is none, the optional stays empty and the assert below
    // stops the test before it is dereferenced.
    for (const auto& g : Halvrek::UI::CollectCanvasGraphics(world, world.MainCamera()))
        if (&g.graphic->gameObject() == copy) at = Engine::Vector2{g.rect.x + g.rect.width / 2, g.rect.y + g.rect.height / 2};
    ASSERT_TRUE(at);
    Input::EventSystem events(world);
    events.PointerDown(0, *at);
    Frame();
    // The pointer moves in four steps, to y offsets of 40, 80, 120 and 160, with a frame after
    // each. The release uses 160 again, so it happens where the last move ended, and pointer id 0
    // ties press, moves and release together.
    for (int step = 1; step <= 4; ++step) {
        events.PointerMove(0, {at->x, at->y + 40.0f * static_cast<float>(step)});
        Frame();
    }
    events.PointerUp(0, {at->x, at->y + 160});
    Frame();
    // The full sequence is compared, so a missing release, a drag before the selection or a
    // different slot would each fail.
    EXPECT_EQ(input->calls, (std::vector<std::string>{"select 3", "drag 3", "unselect 3"}));
}

} // namespace
} // namespace Halvrek::Client
