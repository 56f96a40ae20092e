/*
 * Builds screens from mediator types and checks what appears in the scene and in the loader. The
 * director first makes a UI root under the scene root; the factory, called directly or through the
 * director's TryGetPanel, then instantiates a template under that root and binds a mediator to its
 * view. Mediators log their Initialize calls in the rig's journal, so tests can compare the
 * journal, the live children and the loaded keys with the returned result. The last test wires the
 * same chain by hand, to run it without a built-in root template.
 */
#include <gtest/gtest.h>

#include "tests/client/ui/ScreenRig.h"

namespace Halvrek::Client::UI::Testing {
namespace {

using Lines = std::vector<std::string>;

TEST_F(ScreenRig, AScreenIsItsTemplateUnderTheRootWithAMediatorBoundToItsViewAndInitialisedOnce) {
    Engine::Transform* root = director.CreateUIRoot(&sceneRoot.transform());
    // Getting the scene root itself back is the fallback that the last test expects, so here the
    // root has to be a new object.
    ASSERT_NE(root, &sceneRoot.transform());
    EXPECT_EQ(root->parent(), &sceneRoot.transform());
    ASSERT_NE(root->gameObject().GetComponent<Halvrek::UI::CanvasScaler>(), nullptr);

    std::shared_ptr<AlphaMediatorUI> alpha;
    ASSERT_TRUE(director.TryGetPanel(root, alpha, KeepObjectsType::KeepInMemory));
    ASSERT_NE(alpha, nullptr);
    PanelView* view = alpha->ViewObject();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform().parent(), root);
    EXPECT_EQ(view->gameObject().name(), "Alpha(Clone)");
    EXPECT_EQ(journal->Take(), Lines{"A.Initialize"});
    // The layer's memory type reaches the loader.
    EXPECT_EQ(assets.LoadedAssetHandlers(KeepObjectsType::KeepInMemory).count("UI/Alpha"), 1u);
    // Held stays false because the template was loaded under KeepInMemory; the screens below that
    // ask with DestroyOnClear make it true.
    EXPECT_FALSE(Held("UI/Alpha"));

    std::shared_ptr<AlphaMediatorUI> second;
    // A direct request to the factory makes a new instance each time, so the root now has two
    // screens of one type.
    ASSERT_TRUE(factory.TryCreateUI(root, second, KeepObjectsType::KeepInMemory));
    EXPECT_NE(second, alpha);
    EXPECT_NE(second->ViewObject(), view);
    EXPECT_EQ(LiveChildren(*root), 2u);

    EXPECT_TRUE(alpha->IsActive());
    alpha->SetActive(false);
    EXPECT_FALSE(alpha->IsActive());
    EXPECT_TRUE(second->IsActive());
    // Active only while every parent is.
    alpha->SetActive(true);
    root->gameObject().SetActive(false);
    EXPECT_FALSE(alpha->IsActive());
    root->gameObject().SetActive(true);

    alpha->Dispose();
    EXPECT_FALSE(alpha->IsActive());
    EXPECT_EQ(alpha->ViewObject(), nullptr);
    EXPECT_EQ(LiveChildren(*root), 1u);
    // After this frame the mediator outlives its view, so IsActive, SetActive and a second Dispose
    // must all cope without one.
    rig.Frame(); // the destroyed view's memory goes; the mediator still answers
    EXPECT_FALSE(alpha->IsActive());
    alpha->SetActive(true);
    alpha->Dispose();
    EXPECT_TRUE(second->IsActive());
}

TEST_F(ScreenRig, ScreensThatCannotBeMadeCreateNothing) {
    Engine::Transform* root = director.CreateUIRoot(&sceneRoot.transform());
    std::shared_ptr<IMediatorUI> made;

    // No view among its constructor's parameters: no template is even asked for.
    EXPECT_FALSE(factory.TryCreateUI(typeid(NoViewMediatorUI), root, made, KeepObjectsType::DestroyOnClear));
    EXPECT_FALSE(Held("UI/NoView"));
    // Not registered at all.
    EXPECT_FALSE(factory.TryCreateUI(typeid(Journal), root, made, KeepObjectsType::DestroyOnClear));
    // A template without the view, and a mediator whose service is missing: the instance is taken down.
    std::shared_ptr<BareMediatorUI> bare;
    EXPECT_FALSE(factory.TryCreateUI(root, bare, KeepObjectsType::DestroyOnClear));
    // The key is held, so this failure comes after the template was loaded, unlike NoView above,
    // whose key was never requested.
    EXPECT_TRUE(Held("UI/Bare"));
    std::shared_ptr<NeedyMediatorUI> needy;
    EXPECT_FALSE(factory.TryCreateUI(root, needy, KeepObjectsType::DestroyOnClear));
    EXPECT_EQ(bare, nullptr);
    EXPECT_EQ(needy, nullptr);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(LiveChildren(*root), 0u);
    EXPECT_TRUE(journal->lines.empty());

    // Every "MediatorUI" leaves the key.
    std::shared_ptr<ShopMediatorUIOfferMediatorUI> offer;
    EXPECT_TRUE(factory.TryCreateUI(root, offer, KeepObjectsType::DestroyOnClear));
    // ShopMediatorUIOfferMediatorUI becomes ShopOffer; cutting only the suffix would ask for
    // UI/ShopMediatorUIOffer.
    EXPECT_TRUE(Held("UI/ShopOffer"));
}

struct NoContentRig : ScreenRig {
    // The base is already constructed when this body runs, so the flag can only steer later work
    // such as SetUp.
    NoContentRig() { withContent = false; }
};

TEST_F(NoContentRig, OnlyTheBuiltInPanelsOpenBeforeAnyContent) {
    Engine::Transform* root = director.CreateUIRoot(&sceneRoot.transform());
    std::shared_ptr<ModalPanelMediatorUI> modal;
    std::shared_ptr<RestartGameLoadingPanelMediatorUI> restart;
    std::shared_ptr<AlphaMediatorUI> alpha;
    EXPECT_TRUE(factory.TryCreateUI(root, modal, KeepObjectsType::DestroyOnClear));
    EXPECT_TRUE(factory.TryCreateUI(root, restart, KeepObjectsType::DestroyOnClear));
    EXPECT_FALSE(factory.TryCreateUI(root, alpha, KeepObjectsType::DestroyOnClear));
    EXPECT_EQ(journal->Take(), (Lines{"Modal.Initialize", "Restart.Initialize"}));
    EXPECT_EQ(LiveChildren(*root), 2u);
}

TEST(DirectorUIRoot, WithoutTheBuiltInRootTemplateTheSceneRootServes) {
    // Each object below holds on to ones declared above it, so this order also gives a valid order
    // of destruction.
    Client::Testing::LoopRig rig;
    DI::DiContainer container{rig.loop, "ProjectContext"};
    Halvrek::UI::TemplateStore templates{rig.world};
    TemplatesFactory templatesFactory{container, rig.world, templates};
    Engine::ContentCatalog catalog{rig.loop, std::filesystem::temp_directory_path() / "halvrek-no-content"};
    RemoteAssetProvider assets{rig.loop, catalog, rig.scenes};
    TemplatesProvider provider{rig.loop, assets, templates};
    UIFactory factory{container, provider, templatesFactory, MakeScreens()};
    DirectorUI director{factory, templatesFactory};
    Engine::GameObject& sceneRoot = rig.world.CreateGameObject("SceneRoot");
    EXPECT_EQ(director.CreateUIRoot(&sceneRoot.transform()), &sceneRoot.transform());
}

} // namespace
} // namespace Halvrek::Client::UI::Testing
