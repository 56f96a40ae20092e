// The lobby's card drag over the real card factory, cards and trophy road, and the lobby camera found in
// the loaded scenes.
#include <gtest/gtest.h>

#include <typeindex>

#include "client/collection/CollectionCardUI.h"
#include "client/collection/DeckCardUI.h"
#include "client/collection/DragController.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/app/composition/CollectionCardViews.h"
#include "client/ui/lobby/Lobby3DModelViewer.h"
#include "tests/client/app/composition/LobbyFrameRig.h"

namespace Halvrek::Client {
namespace {

using Camera = Halvrek::Lobby::LobbyCameraDirector;

// The lobby rig with the collection's and the deck's card templates in its content.
struct LobbyDragTest : Testing::LobbyFrameTest {
    // Replaces the base fixture's SetUp instead of calling it, because the template reader must be
    // in the configuration before Make builds the client. The base's steps are therefore repeated
    // here, and a step added there has to be added here too. The player's model is loaded last, so
    // each test can go straight to LoadLobbyScene.
    void SetUp() override {
        auto entries = Testing::ClientContent();
        // The view name is used three times: in the content path, in the file name and as the last
        // field. The reader below compares the asset's bytes with that same name.
        for (const char* view : {"CollectionCardUI", "DeckCardUI"})
            entries.push_back({std::string("UI/Cards/") + view, std::string(view) + ".bin", {}, view});
        StageContent(entries);

        auto configuration = Configuration();
        // The lobby's own reader is captured by value, as this lambda is kept in the configuration
        // and runs after SetUp's locals are gone. Wrapping it keeps the lobby panels' templates
        // working beside the two card templates.
        configuration.engine.templateReader = [lobby = Testing::LobbyViews()](const Asset& asset) {
            auto panels = lobby(asset);
            const std::string kind = asset.bytes;
            // The inner function runs later than the read, so it holds copies of the panels'
            // builder and of the kind rather than the asset reference. The lobby's builder runs
            // first and adds nothing to a card root, whose kind it does not know.
            return std::function<void(Engine::GameObject&)>([panels, kind](Engine::GameObject& root) {
                panels(root);
                if (kind == "CollectionCardUI") root.AddComponent<Collection::CollectionCardUI>();
                if (kind == "DeckCardUI") root.AddComponent<Collection::DeckCardUI>();
            });
        };
        Make(std::move(configuration));
        ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
        GiveGameSettings();
        auto initialised = App().Resolve<RemoteAssetProvider>()->Initialize();
        // Initialize finishes over several frames, so the test has to run them. Only completion is
        // checked here, not an outcome.
        ASSERT_TRUE(FramesUntil([&] { return initialised.IsCompleted(); }));
        LoadReturningPlayersModel();
    }
};

TEST_F(LobbyDragTest, TheDragAndCameraContractsResolveToTheirRealClasses) {
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    auto& lobby = Lobby();
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    const std::vector<Testing::ResolutionRow> table{
        row("DragController", [&] { return lobby.Resolve<Collection::DragController>(); }, typeid(Collection::DragController)),
        row("IUICardFactory", [&] { return lobby.Resolve<Collection::IUICardFactory>(); }, typeid(CollectionCardViews)),
        row("LobbyCameraDirector", [&] { return lobby.Resolve<Camera>(); }, typeid(Camera)),
    };
    Testing::ExpectRealAndSingle(table);
    // No loaded scene authored a camera director: the lobby's own object carries it.
    EXPECT_EQ(lobby.Resolve<Camera>()->gameObject().name(), "Lobby");
}

TEST_F(LobbyDragTest, TheCameraIsTheFirstOneTheLoadedScenesHold) {
    // Both cameras are made before the lobby scene loads, since the lobby looks for one in the
    // scenes already loaded. With two of them the test also fixes which one wins.
    Camera& authored = world.CreateGameObject("LobbyCamera").AddComponent<Camera>();
    world.CreateGameObject("SecondCamera").AddComponent<Camera>();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    // Compares addresses, because both cameras have the same type and a type check could not tell
    // them apart.
    EXPECT_EQ(Lobby().Resolve<Camera>().get(), &authored);
}

// A drag shows the player's card under the drag root at the start position and removes it at the end;
// an unknown card or a second drag at once shows nothing more.
TEST_F(LobbyDragTest, DraggingACardShowsItsCollectionViewUntilTheDragEnds) {
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    auto drag = Lobby().Resolve<Collection::DragController>();
    Engine::GameObject& root = world.CreateUIObject("DragRoot");
    // The root has to be set before a drag starts: the card's view becomes its child, and the
    // start position is given to the root.
    drag->SetDragRoot(&root.transform());
    int finished = 0;
    // The count is read once at the end, so it covers the whole sequence: the refused horseman,
    // the ignored fireball and one FinishDrag must add up to exactly 1.
    drag->OnFinishDrag.Subscribe([&] { ++finished; });

    drag->StartDrag("horseman", {1, 2, 0}); // in the catalogue, but without a card view
    EXPECT_EQ(drag->CurrentDragState(), Collection::DragController::DragState::None);

    drag->StartDrag("knight", {10, 20, 0});
    ASSERT_EQ(drag->CurrentDragState(), Collection::DragController::DragState::Drag);
    Collection::CollectionCardUI* view = drag->CurrentCardUI();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Code(), "knight");
    EXPECT_EQ(view->transform().parent(), &root.transform());
    // The position is read from the root and not from the view. The knight's start {10, 20, 0}
    // gives x 10 and y 20.
    EXPECT_EQ(root.transform().position().x, 10);
    EXPECT_EQ(root.transform().position().y, 20);

    drag->StartDrag("fireball", {0, 0, 0});
    // The same pointer shows that the knight's view was neither replaced nor rebuilt by the second
    // start.
    EXPECT_EQ(drag->CurrentCardUI(), view);

    drag->FinishDrag();
    EXPECT_EQ(drag->CurrentDragState(), Collection::DragController::DragState::None);
    EXPECT_EQ(drag->CurrentCardUI(), nullptr);
    EXPECT_EQ(finished, 1);
}

TEST_F(LobbyDragTest, TheCardViewsAreTheCollectionsOwnWithThePlayersCards) {
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    auto views = Lobby().Resolve<Collection::IUICardFactory>();
    Engine::GameObject& parent = world.CreateUIObject("Deck");
    Collection::DeckCardUI* deckCard = nullptr;
    ASSERT_TRUE(views->TryCreateDeckCardUI("fireball", 2, &parent.transform(), deckCard));
    EXPECT_EQ(deckCard->Code(), "fireball");
    EXPECT_EQ(deckCard->transform().parent(), &parent.transform());
    // deckCard still points to the fireball view from the call above, so the null check that
    // follows proves that a failed call clears its out parameter.
    EXPECT_FALSE(views->TryCreateDeckCardUI("no-such-card", 1, &parent.transform(), deckCard));
    EXPECT_EQ(deckCard, nullptr);
    Collection::CollectionCardUI* card = nullptr;
    ASSERT_TRUE(views->TryCreateCollectionCardUI("knight", &parent.transform(), card));
    EXPECT_EQ(card->Code(), "knight");
}

} // namespace
} // namespace Halvrek::Client
