// The collection screens' rig: here so that the collection's view headers are compiled once for it.
#include "tests/client/app/composition/LobbyCollectionRig.h"

#include "client/collection/CollectionCardUI.h"
#include "client/collection/CollectionLobbyPanelMediatorUI.h"
#include "client/collection/DeckCardUI.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/ui/dialogs/Dialogs.h"

namespace Halvrek::Client::Testing {

namespace {

// Creates the object in the parent's own world and returns it, so that a call can add a component
// straight away.
Engine::GameObject& Child(Engine::Transform& parent, const char* name) {
    Engine::GameObject& object = parent.gameObject().world().CreateUIObject(name);
    object.transform().SetParent(&parent);
    return object;
}

// The grid's two sections and the deck strip of three decks of four slots, each widget named as its field.
void BuildCollectionScreen(Engine::GameObject& root) {
    // The tree is built from the inside out: each view component is added once the objects below
    // it exist, and the screen's own view comes last of all.
    Engine::GameObject& content = Child(root.transform(), "ContentView");
    Child(content.transform(), "_scrollRect").AddComponent<Halvrek::UI::ScrollRect>();
    for (const char* label : {"_sortText", "_amountFoundCardsText"}) Child(content.transform(), label).AddComponent<Halvrek::UI::Text>();
    Child(content.transform(), "_spacerGO");
    for (const char* section : {"_contentFoundCards", "_contentNotFoundCards"}) {
        Engine::GameObject& block = Child(content.transform(), section);
        block.AddComponent<Collection::GridLayoutGroup>();
        block.AddComponent<Collection::ContentSizeFitter>();
    }
    content.AddComponent<Collection::ContentViewUI>();
    Engine::GameObject& strip = Child(root.transform(), "DecksView");
    // Decks share one name and so do the slots, so only their order tells the twelve slots apart;
    // a lookup by name cannot pick out a particular one.
    for (int d = 0; d < 3; ++d) {
        Engine::GameObject& deck = Child(strip.transform(), "deck");
        for (int s = 0; s < 4; ++s) {
            Engine::GameObject& slot = Child(deck.transform(), "slot");
            Child(slot.transform(), "background");
            slot.AddComponent<Collection::DeckSlotViewUI>();
        }
        deck.AddComponent<Collection::DeckViewUI>();
    }
    strip.AddComponent<Collection::DecksListViewUI>();
    for (const char* name : {"_dragRoot", "_squadsRoot", "_bottomPart", "_notificationGO", "_contextMenuParent"}) Child(root.transform(), name);
    for (const char* label : {"_currencyText", "_battleModeNameText", "_notificationText"})
        Child(root.transform(), label).AddComponent<Halvrek::UI::Text>();
    root.AddComponent<Collection::CollectionLobbyPanelViewUI>();
}

// The description and the confirm caption, and the confirm and cancel buttons.
void BuildConfirmation(Engine::GameObject& root) {
    using Halvrek::UI::Lobby::Panels::Confirmation::ConfirmationPopupAction;
    using Halvrek::UI::Lobby::Panels::Confirmation::ConfirmationPopupButton;
    // Here the view comes first, unlike in the collection screen, because its fields are set with
    // the view itself as an argument.
    auto& view = root.AddComponent<UI::Lobby::Panels::ConfirmationCollectionPanelViewUI>();
    view._descriptionHeader.Set(view, &Child(root.transform(), "_descriptionHeader").AddComponent<Halvrek::UI::Text>());
    view._confirm.Set(view, &Child(root.transform(), "_confirm").AddComponent<Halvrek::UI::Text>());
    // The name serves to find a button, as the tests do when pressing one; what the button does is
    // carried by the action on its component.
    for (auto [name, action] : {std::pair{"Confirm", ConfirmationPopupAction::OnClickConfirm}, std::pair{"Cancel", ConfirmationPopupAction::OnClickCancel}}) {
        Engine::GameObject& button = Child(root.transform(), name);
        button.AddComponent<Halvrek::UI::Button>();
        button.AddComponent<ConfirmationPopupButton>()._action = action;
    }
    // Has to follow the loop, since both buttons must exist before they can be collected.
    view.CollectButtonsOnHeader();
}

} // namespace

// Adds to a template what its kind calls for, and nothing for a kind not named here. An override
// should call this version first, or the screens built here lose their widgets.
void LobbyCollectionTest::AddViews(const std::string& kind, Engine::GameObject& root) {
    if (kind == "CollectionLobbyPanel") BuildCollectionScreen(root);
    if (kind == "ConfirmationCollectionPanel") BuildConfirmation(root);
    if (kind == "PopoutLobbyPanel") root.AddComponent<Lobby::PopoutLobbyPanelViewUI>();
    if (kind == "CollectionCardUI") root.AddComponent<Collection::CollectionCardUI>();
    if (kind == "DeckCardUI") root.AddComponent<Collection::DeckCardUI>();
}

// Content is staged and the template reader installed before the client is made; sign-in, game
// settings and the asset provider follow, as they need the running application. The lobby itself
// is not loaded, which leaves a test room to serve its own model before calling OpenLobby().
void LobbyCollectionTest::SetUp() {
    auto entries = ClientContent();
    // Card views live under "UI/Cards/", the screens below directly under "UI/". The last field is
    // the kind that the reader gets back as the asset's bytes, so it must match the strings
    // AddViews() compares.
    for (const char* view : {"CollectionCardUI", "DeckCardUI"})
        entries.push_back({std::string("UI/Cards/") + view, std::string(view) + ".bin", {}, view});
    std::vector<std::string> screens{"ConfirmationCollectionPanel"};
    for (auto& kind : MoreTemplates()) screens.push_back(std::move(kind));
    for (const auto& kind : screens) entries.push_back({"UI/" + kind, kind + ".bin", {}, kind});
    StageContent(entries);

    auto configuration = Configuration();
    // The reader is called long after SetUp has returned, so the lobby's reader is captured by
    // value. Capturing this lets AddViews() resolve to the override of the running test's fixture.
    configuration.engine.templateReader = [this, lobby = LobbyViews()](const Asset& asset) {
        auto panels = lobby(asset);
        const std::string kind = asset.bytes;
        return std::function<void(Engine::GameObject&)>([this, panels, kind](Engine::GameObject& root) {
            // The lobby's own builder runs first, so AddViews() adds to a finished panel.
            panels(root);
            AddViews(kind, root);
        });
    };
    Make(std::move(configuration));
    ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
    GiveGameSettings();
    auto initialised = App().Resolve<RemoteAssetProvider>()->Initialize();
    ASSERT_TRUE(FramesUntil([&] { return initialised.IsCompleted(); }));
}

// The model is put in place before the scene loads, and the main panel is looked for only if
// loading reported nothing.
bool LobbyCollectionTest::OpenLobby() {
    LoadReturningPlayersModel();
    return client->LoadLobbyScene().empty() && MainPanelShown();
}

// Null unless the collection screen is an active panel, which is how a test notices that an opener
// failed.
std::shared_ptr<Collection::CollectionLobbyPanelMediatorUI> LobbyCollectionTest::Collection() {
    return Conductor()->GetActivePanel<Collection::CollectionLobbyPanelMediatorUI>();
}

// Dereferences the scene object and its root without a check, so the lobby must be loaded first.
Engine::Transform& LobbyCollectionTest::LobbyRoot() { return *Lobby().Resolve<LobbySceneObject>()->Root(); }

// Defined here because the search needs the complete view type, which the rig's header only
// declares.
Collection::CollectionLobbyPanelViewUI* LobbyCollectionTest::ShownCollection() { return Shown<Collection::CollectionLobbyPanelViewUI>(); }

} // namespace Halvrek::Client::Testing
