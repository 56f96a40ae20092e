/*
 * Builds the lobby's message box, confirmation popup and what's-new panel in a test world, presses
 * their buttons and reads back texts and active flags. Each test creates the object tree, wires
 * the view's reference fields by hand and passes the view to a mediator, which is then driven
 * directly. The fixture owns the world rig, a lobby that counts close requests, and the helpers
 * that add and press buttons. Localized texts come from a table shared through a static accessor,
 * so the fixture empties it before and after each test.
 */
#include <gtest/gtest.h>

#include "client/shell/util/LocalizationTable.h"
#include "client/ui/dialogs/Dialogs.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::UI::Testing {
namespace {

using Lobby::Panels::ConfirmationPopupAction;
using Lobby::Panels::ConfirmationPopupButton;
using Lobby::Panels::MessageBoxPanelMediatorUI;
using Lobby::Panels::Collection::ConfirmationCollectionPanelMediatorUI;

struct CountingLobby final : ILobbyConductorUI {
    void ClosePanel() override { ++closed; }
    Halvrek::UI::Canvas* UIRootCanvas() const override { return nullptr; }
    int closed = 0;
};

struct DialogWorld : ::testing::Test {
    Client::Testing::LoopRig rig;
    // The mediators take the lobby as a shared pointer; the fixture keeps its own reference so a
    // test can still read the count afterwards.
    std::shared_ptr<CountingLobby> lobby = std::make_shared<CountingLobby>();
    void SetUp() override { LocalizationTable::Current().Clear(); }
    void TearDown() override { LocalizationTable::Current().Clear(); }
    Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name) {
        auto& child = rig.world.CreateUIObject(name);
        child.transform().SetParent(&parent.transform());
        return child;
    }
    // Two buttons: confirm and cancel.
    template <class TView>
    void AddButtons(TView& view) {
        for (auto action : {ConfirmationPopupAction::OnClickConfirm, ConfirmationPopupAction::OnClickCancel}) {
            auto& object = Child(view.gameObject(), action == ConfirmationPopupAction::OnClickConfirm ? "Confirm" : "Cancel");
            // The type of object depends on TView, so these member template calls need the
            // template keyword to parse.
            object.template AddComponent<Halvrek::UI::Button>();
            object.template AddComponent<ConfirmationPopupButton>()._action = action;
        }
        // Runs after both children are parented and carry their action, so the view has the
        // complete pair to look through.
        view.CollectButtonsOnHeader();
    }
    static void Press(Engine::GameObject& view, const char* name) {
        // The name must belong to a child of the view, such as the Confirm and Cancel made by
        // AddButtons, because the result of Find is used unchecked.
        view.transform().Find(name)->gameObject().GetComponent<Halvrek::UI::Button>()->Press();
    }
};

TEST_F(DialogWorld, MessageBoxClosesOnEitherButtonAndShowsItsConfig) {
    auto& object = rig.world.CreateUIObject("MessageBox");
    auto& view = object.AddComponent<Lobby::Panels::MessageBoxPanelViewUI>();
    AddButtons(view);
    view._resultImagesRoot.Set(view, &Child(object, "Results"));
    view._successImage.Set(view, &Child(object, "Success"));
    view._unsuccessImage.Set(view, &Child(object, "Failure"));
    view._mainText.Set(view, &Child(object, "Main").AddComponent<Halvrek::UI::Text>());
    view._descriptionText.Set(view, &Child(object, "Description").AddComponent<Halvrek::UI::Text>());
    // A known starting text lets the later check tell an untouched label from a cleared one.
    view._descriptionText.Get(view)->text = "authored";
    view.SetActiveResultImage(false);
    MessageBoxPanelMediatorUI box(lobby, view);
    box.Initialize();
    rig.Frame();
    LocalizationTable::Current().SetText("Shop/Bought", "Bought!");
    box.OverrideConfirmationPanel(std::nullopt);
    EXPECT_EQ(view._mainText.Get(view)->text, "");
    // The first flag decides whether result images appear at all and the second picks which one.
    // With false, true the root stays hidden although the second flag is set.
    box.OverrideConfirmationPanel(MessageBoxPanelMediatorUI::Config{false, true, "Shop/Bought", ""});
    EXPECT_EQ(view._mainText.Get(view)->text, "Bought!");
    EXPECT_EQ(view._descriptionText.Get(view)->text, "authored"); // an empty key leaves the label
    EXPECT_FALSE(view._resultImagesRoot.Get(view)->activeSelf()); // not an action: no result image
    // With true, false the root appears and the failure image is chosen over the success image.
    box.OverrideConfirmationPanel(MessageBoxPanelMediatorUI::Config{true, false, "", ""});
    EXPECT_TRUE(view._resultImagesRoot.Get(view)->activeSelf());
    EXPECT_FALSE(view._successImage.Get(view)->activeSelf());
    EXPECT_TRUE(view._unsuccessImage.Get(view)->activeSelf());
    // The counting lobby leaves the object alive when asked to close, so both buttons can be
    // pressed in turn, each adding one to the count.
    Press(object, "Confirm");
    Press(object, "Cancel");
    EXPECT_EQ(lobby->closed, 2);
    // Disposing the mediator destroys the view's object as well, so this has to follow the last
    // press and the last look at the view.
    box.Dispose();
    EXPECT_TRUE(object.IsDestroyed());
}

TEST_F(DialogWorld, ConfirmationPopupAnswersAndShowsAnUpperCaseCaption) {
    auto& object = rig.world.CreateUIObject("Confirmation");
    auto& view = object.AddComponent<Lobby::Panels::ConfirmationCollectionPanelViewUI>();
    AddButtons(view);
    view._descriptionHeader.Set(view, &Child(object, "Header").AddComponent<Halvrek::UI::Text>());
    view._confirm.Set(view, &Child(object, "Caption").AddComponent<Halvrek::UI::Text>());
    ConfirmationCollectionPanelMediatorUI popup(view, lobby);
    popup.Initialize();
    rig.Frame();
    // Both config values are "Paste" but resolve through different keys: the header uses
    // "ConfirmationPanel/Description/Paste", the button the bare "Paste", whose text "Paste it" is
    // then upper-cased.
    LocalizationTable::Current().SetText("ConfirmationPanel/Description/Paste", "Paste the copied deck?");
    LocalizationTable::Current().SetText("Paste", "Paste it");
    popup.OverrideConfirmationPanel(ConfirmationCollectionPanelMediatorUI::Config{"Paste", "Paste"});
    EXPECT_EQ(view._descriptionHeader.Get(view)->text, "Paste the copied deck?");
    EXPECT_EQ(view._confirm.Get(view)->text, "PASTE IT");
    std::vector<bool> answers;
    Press(object, "Cancel"); // no action yet: nothing
    popup.SetConfirmAction([&](bool answer) { answers.push_back(answer); });
    Press(object, "Cancel");
    Press(object, "Confirm");
    // Cancel answers false and confirm true. There are two entries, not three, because the press
    // made before the action was set is not replayed.
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(lobby->closed, 0); // it does not close itself
}

TEST_F(DialogWorld, WhatsNewShowsTheArrowOnlyForATallerText) {
    const struct {
        float content;
        bool arrow;
    } cases[] = {{300, false}, {400, false}, {401, true}};
    for (const auto& c : cases) {
        // A new object tree for each case keeps the arrow state and button handlers of one height
        // out of the next.
        auto& object = rig.world.CreateUIObject("WhatsNew");
        auto& view = object.AddComponent<Halvrek::UI::Game::WhatsNewPanelViewUI>();
        auto& scrollObject = Child(object, "Scroll");
        dynamic_cast<Engine::RectTransform&>(scrollObject.transform()).sizeDelta = {500, 400};
        auto& scroll = scrollObject.AddComponent<Halvrek::UI::ScrollRect>();
        auto& content = Child(scrollObject, "Content");
        scroll.content = dynamic_cast<Engine::RectTransform*>(&content.transform());
        scroll.content->sizeDelta = {500, c.content};
        view._scrollRect.Set(view, &scroll);
        view._arrowGO.Set(view, &Child(object, "Arrow"));
        view._okButton.Set(view, &Child(object, "Ok").AddComponent<Halvrek::UI::Button>());
        view._bgButton.Set(view, &Child(object, "Background").AddComponent<Halvrek::UI::Button>());
        view._headerText.Set(view, &Child(object, "Header").AddComponent<Halvrek::UI::Text>());
        Halvrek::UI::Game::WhatsNewPanelMediatorUI panel(view);
        int clicks = 0;
        panel.InitViewPanel("1.2", "Changes", [&] { ++clicks; });
        EXPECT_EQ(view._arrowGO.Get(view)->activeSelf(), c.arrow) << c.content;
        EXPECT_EQ(view._headerText.Get(view)->text, "1.2");
        view._okButton.Get(view)->Press();
        view._bgButton.Get(view)->Press();
        // Both the OK button and the background run the same callback, one click each.
        EXPECT_EQ(clicks, 2);
    }
}

} // namespace
} // namespace Halvrek::Client::UI::Testing
