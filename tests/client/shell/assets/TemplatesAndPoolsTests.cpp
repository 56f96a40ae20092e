/*
 * Follows a template from its key to a live object. The provider turns a key into a template,
 * loading and building content where needed; the factory clones a template into the world and
 * injects its components; the pool hands such clones out and takes them back. FactoryRig prepares
 * the container, the template store and the factory with templates made in code, and ProviderRig
 * adds a content folder, a catalog and the provider on top. Components start when a test runs a
 * frame, so checks before and after that frame mean different things.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/shell/assets/ObjectsFactory.h"
#include "client/shell/assets/SceneObjectsPool.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client {
namespace {

using Testing::ContentEntry;
using Testing::ContentFolder;

// Bound as a single instance, so a test can compare an injected pointer with the one the container
// resolves.
struct Clock {
    int value = 0;
};

// Records whether its dependencies arrived before its first frame.
struct InjectedView final : Engine::Behaviour<InjectedView>, IInjectable {
    void InjectDependencies(DI::DiContainer& container) override { clock = container.Resolve<Clock>(); }
    // Runs with the object's first frame, by which time injection must have set the clock.
    void Start() override { injectedBeforeStart = clock != nullptr; }
    std::shared_ptr<Clock> clock;
    bool injectedBeforeStart = false;
};

// Counts Setup calls; a new instance has to show exactly 1, whether it was made on demand or by
// warming.
struct CardView final : PooledBehaviour<CardView> {
    void Setup() override { ++setups; }
    int setups = 0;
};

// Not global, so its root belongs to an ordinary scene. The type's name also becomes the name of
// the root object, so renaming the type changes what a test below expects.
struct TestPool final : BaseSceneObjectsPool {
    using BaseSceneObjectsPool::BaseSceneObjectsPool;
    [[nodiscard]] bool IsGlobal() const override { return false; }
};
struct GlobalPool final : BaseSceneObjectsPool {
    using BaseSceneObjectsPool::BaseSceneObjectsPool;
    [[nodiscard]] bool IsGlobal() const override { return true; }
};

// The factory works on the container, the world and the template store, so it is declared after
// them.
struct FactoryRig : ::testing::Test {
    Testing::LoopRig rig;
    DI::DiContainer container{rig.loop, "ProjectContext"};
    UI::TemplateStore templates{rig.world};
    TemplatesFactory factory{container, rig.world, templates};

    void SetUp() override {
        // The signal hub and the bindings go in before Start, which returns the problems it found;
        // an empty result means that the container is usable.
        container.InstallSignalHub();
        container.Bind<Clock>().AsSingle();
        ASSERT_TRUE(container.Start().empty());
        templates.Add(UI::TemplateStore::UIRoot, UI::TemplateSource::BuiltIn,
                      [](Engine::GameObject& root) { root.AddComponent<UI::CanvasScaler>(); });
        templates.Add("UI/Card", UI::TemplateSource::Downloadable, [](Engine::GameObject& root) { root.AddComponent<CardView>(); });
    }
    // Gives the component on the stored template itself, not on a clone. The store hands out a
    // const object while the pool takes a non-const component, hence the cast. The result is
    // dereferenced unchecked, so "UI/Card" must be registered, as SetUp does.
    CardView& CardTemplate() { return *const_cast<Engine::GameObject*>(templates.Get("UI/Card"))->GetComponent<CardView>(); }
};

TEST_F(FactoryRig, InstantiationInjectsEveryComponentOfTheTreeBeforeItStarts) {
    templates.Add("UI/Panel", UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
        root.AddComponent<InjectedView>();
        Engine::GameObject& child = root.world().CreateUIObject("Child");
        // The child must hang under the root, since cloning and injection follow the tree.
        child.transform().SetParent(&root.transform());
        child.AddComponent<InjectedView>();
    });
    Engine::GameObject& made = factory.InstantiateTemplate(*templates.Get("UI/Panel"));
    auto* own = made.GetComponent<InjectedView>();
    auto* child = made.transform().GetChild(0)->gameObject().GetComponent<InjectedView>();
    ASSERT_TRUE(own && child);
    // Checked before any frame has run: both clocks must already be set when InstantiateTemplate
    // returns.
    EXPECT_EQ(own->clock, container.Resolve<Clock>());
    EXPECT_EQ(child->clock, container.Resolve<Clock>());
    rig.Frame();
    EXPECT_TRUE(own->injectedBeforeStart);
    EXPECT_TRUE(child->injectedBeforeStart);

    // A component added to an object that is already live is injected too, with no frame in
    // between.
    auto& added = factory.InstantiateComponent<InjectedView>(made);
    EXPECT_EQ(added.clock, container.Resolve<Clock>());
}

TEST_F(FactoryRig, InstantiationAtAPositionUnderARotatedParentKeepsTheWorldPlacement) {
    Engine::GameObject& parent = rig.world.CreateGameObject("Parent");
    // The parent is moved and turned so that local and world values differ. For a world angle of
    // 30 degrees under a parent at 90, the local angle has to be -60; a factory that stored the
    // given values as local ones would fail here.
    parent.transform().SetLocalPosition({5, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    const Engine::Matrix3 rotation = Engine::Matrix3::FromEuler({0, 30, 0});
    Engine::GameObject& made = factory.InstantiateTemplate(*templates.Get("UI/Card"), {1, 2, 3}, rotation, &parent.transform());
    EXPECT_EQ(made.transform().parent(), &parent.transform());
    const Engine::Vector3 p = made.transform().position();
    // The position passes through the parent's rotation and back, so it is compared with a
    // tolerance for rounding.
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    EXPECT_NEAR(made.transform().eulerAngles().y, 30, 1e-3);
}

TEST_F(FactoryRig, TheUIRootMatchesWidthOrHeightOnlyBetweenAspects17And18) {
    struct Case {
        int width, height;
        bool match;
    };
    // 1920x1080 is about 1.78 and lies in the range; 2340x1080 is about 2.17 and 1024x768 about
    // 1.33, both outside. 1.7 and 1.8 themselves still match, while 1.69 and 1.81 do not.
    for (const Case c : {Case{1920, 1080, true}, Case{2340, 1080, false}, Case{1024, 768, false}, Case{1700, 1000, true},
                         Case{1800, 1000, true}, Case{1690, 1000, false}, Case{1810, 1000, false}}) {
        // The resolution is set before the root is made, because the factory picks the scaler's
        // mode while creating it.
        rig.world.screen.SetResolution(c.width, c.height, true);
        Engine::Transform* root = nullptr;
        ASSERT_TRUE(factory.TryCreateUIRoot(nullptr, root));
        auto* scaler = root->gameObject().GetComponent<UI::CanvasScaler>();
        ASSERT_NE(scaler, nullptr);
        EXPECT_EQ(scaler->screenMatchMode, c.match ? UI::ScreenMatchMode::MatchWidthOrHeight : UI::ScreenMatchMode::Expand)
            << c.width << "x" << c.height;
        // The balance between width and height is checked just for the matching mode.
        if (c.match) {
            EXPECT_EQ(scaler->matchWidthOrHeight, 0.5f);
        }
    }
}

TEST_F(FactoryRig, NoUIRootWithoutItsBuiltInTemplate) {
    Testing::LoopRig other;
    UI::TemplateStore empty{other.world};
    TemplatesFactory bare{container, other.world, empty};
    // A made-up non-null address that is not dereferenced; it shows that a failed call sets the
    // output to null instead of leaving it alone.
    Engine::Transform* root = reinterpret_cast<Engine::Transform*>(1);
    EXPECT_FALSE(bare.TryCreateUIRoot(nullptr, root));
    EXPECT_EQ(root, nullptr);
}

// Has no binding in the container, so it must be passed in as an argument.
struct Wheel {
    explicit Wheel(int size) : size(size) {}
    int size;
};
struct Car {
    // The parameter order has to agree with the type list given to Instantiate, here Clock and
    // then Wheel.
    Car(std::shared_ptr<Clock> clock, std::shared_ptr<Wheel> wheel) : clock(std::move(clock)), wheel(std::move(wheel)) {}
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Wheel> wheel;
};

TEST_F(FactoryRig, ObjectsFactoryTakesGivenArgumentsByTypeAndResolvesTheRest) {
    ObjectsFactory objects{container};
    auto wheel = std::make_shared<Wheel>(17);
    // The wheel is the one argument given but the second parameter: it is matched by type, and the
    // clock before it comes from the container.
    auto car = objects.Instantiate<Car, Clock, Wheel>(wheel);
    EXPECT_EQ(car->clock, container.Resolve<Clock>());
    EXPECT_EQ(car->wheel, wheel);
    // Nothing given: the missing binding is reported, not made up.
    EXPECT_THROW((objects.Instantiate<Car, Clock, Wheel>()), DI::ResolutionException);
}

TEST_F(FactoryRig, APoolHandsOutFirstInFirstOutAndTakesClonesBackUnderTheTemplateKey) {
    auto pool = BaseSceneObjectsPool::Create<TestPool>(factory);
    Engine::GameObject* root = pool->Root();
    // The root exists as soon as Create returns. It is inactive, which keeps whatever is parked
    // under it inactive as well.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "TestPool");
    EXPECT_FALSE(root->activeSelf());
    EXPECT_NE(root->transform().Find("3D_Pool"), nullptr);

    CardView& card = CardTemplate();
    const std::string key = card.Key();
    Engine::GameObject& holder = rig.world.CreateUIObject("Hand");

    // An empty pool makes exactly one; given back and taken again, it is the same instance.
    CardView* first = pool->GetSceneObject(card, &holder.transform());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->setups, 1);
    // The instance's key carries the clone suffix, whereas free instances are counted under the
    // template's key, so giving one back has to map the first to the second.
    EXPECT_EQ(first->Key(), key + "(Clone)");
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(first->transform().parent(), &holder.transform());
    // The instance made on demand went straight to the caller and was not counted as free.
    EXPECT_EQ(pool->FreeCount(key), 0u);
    first->Dispose();
    EXPECT_EQ(pool->FreeCount(key), 1u);
    EXPECT_FALSE(first->gameObject().activeSelf());
    // Giving back also moves the object out of the hand to the pool's node for its kind.
    EXPECT_EQ(first->transform().parent(), &pool->GetTransform(*first));
    EXPECT_EQ(pool->GetSceneObject(card, &holder.transform()), first);

    // The first card is out, so the queue is empty and a different instance has to be made.
    CardView* second = pool->GetSceneObject(card, &holder.transform());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // Free in the order second, first: handed out in that order.
    second->Dispose();
    first->Dispose();
    // A stack would return the first card here, since it was given back last.
    EXPECT_EQ(pool->GetSceneObject(card, &holder.transform()), second);
    EXPECT_EQ(pool->GetSceneObject(card, &holder.transform()), first);
}

TEST_F(FactoryRig, WarmingMakesFreeInactiveInstancesUnderThePoolsUIRoot) {
    auto pool = BaseSceneObjectsPool::Create<TestPool>(factory);
    CardView& card = CardTemplate();
    pool->WarmSceneObjectsWithoutDelay(card, 3);
    // Warming leaves all three free, so the next three requests need no new instance.
    EXPECT_EQ(pool->FreeCount(card.Key()), 3u);
    Engine::Transform& uiRoot = pool->GetTransform(card);
    // UI objects are parked under a node of their own, apart from the one for 3D objects.
    EXPECT_NE(&uiRoot, pool->Root()->transform().Find("3D_Pool"));
    ASSERT_EQ(uiRoot.childCount(), 3u);
    for (Engine::Transform* child : uiRoot.children()) {
        EXPECT_FALSE(child->gameObject().activeSelf());
        // Setup already ran during warming, although the instance was never handed out.
        EXPECT_EQ(child->gameObject().GetComponent<CardView>()->setups, 1);
    }
}

TEST_F(FactoryRig, APoolSurvivesSceneLoadsOnlyWhenGlobal) {
    auto local = BaseSceneObjectsPool::Create<TestPool>(factory);
    auto global = BaseSceneObjectsPool::Create<GlobalPool>(factory);
    // The persistent scene is the one that stays through scene loads, so where a root sits decides
    // whether its pool survives.
    EXPECT_NE(local->Root()->scene(), &rig.world.persistentScene());
    EXPECT_EQ(global->Root()->scene(), &rig.world.persistentScene());
}

TEST_F(FactoryRig, AnInstanceGivenBackAfterItsPoolIsGoneReachesNothing) {
    auto pool = BaseSceneObjectsPool::Create<TestPool>(factory);
    // Taken without a parent, the card does not sit under the pool's root. It therefore stays
    // alive when that root goes, and the pointer can still be used below.
    CardView* card = pool->GetSceneObject(CardTemplate(), nullptr);
    ASSERT_NE(card, nullptr);
    pool->Dispose();
    EXPECT_EQ(pool->Root(), nullptr);
    card->Dispose(); // the root is gone: not queued again
    EXPECT_EQ(pool->FreeCount(CardTemplate().Key()), 0u);
    // A disposed pool answers with null instead of making an instance that would have no root to
    // return to.
    EXPECT_EQ(pool->GetSceneObject(CardTemplate(), nullptr), nullptr);
    pool.reset();
    card->Dispose(); // the pool itself is gone
}

// ---- templates by key ----

struct ProviderRig : FactoryRig {
    // Each file holds a distinct word that the built template shows as its text, so a test can
    // tell where a template came from. ModalPanel is here as "modal" and in the store as
    // "built-in".
    ContentFolder folder{{{"UI/MainLobbyPanel", "main.bin", {}, "main"},
                          {"UI/ModalPanel", "modal.bin", {}, "modal"},
                          {"UI/Shop", "shop.bin", {}, "shop"},
                          {"Models/Knight", "knight.bin", {}, "knight"},
                          {"Views/Marks/BattleMarkText", "mark.bin", {}, "mark"}}};
    Engine::ContentCatalog catalog{rig.loop, folder.root};
    RemoteAssetProvider assets{rig.loop, catalog, rig.scenes};
    // Counts how often an asset was turned into a template, which reveals a cache that is not
    // used.
    int built = 0;
    TemplatesProvider provider{rig.loop, assets, templates, [this](const Asset& asset) {
                                   ++built;
                                   // The returned function copies the bytes, so it does not depend
                                   // on the asset reference still being valid when it runs.
                                   return [bytes = asset.bytes](Engine::GameObject& root) { root.AddComponent<UI::Text>().text = bytes; };
                               }};
    void SetUp() override {
        // The base has to run first: it binds the container and starts it, and it registers the UI
        // root and card templates.
        FactoryRig::SetUp();
        templates.Add(UI::TemplateStore::ModalPanel, UI::TemplateSource::BuiltIn,
                      [](Engine::GameObject& root) { root.AddComponent<UI::Text>().text = "built-in"; });
        ASSERT_EQ(catalog.Initialize().kind, Engine::CatalogErrorKind::None);
    }
    // Looks at the scene pool alone; a key held in the other pool gives false.
    bool Held(const std::string& key) const {
        return assets.LoadedAssetHandlers(KeepObjectsType::DestroyOnClear).count(key) != 0;
    }
};

// Empty on purpose: the provider derives a key from the type's name, so renaming these changes the
// content they look for.
struct MainLobbyPanelMediatorUI {};
struct ShopView {};

TEST_F(ProviderRig, PanelKeysDropTheRoleSuffixes) {
    EXPECT_EQ(TemplatesProvider::PanelKey("MainLobbyPanelMediatorUI"), "UI/MainLobbyPanel");
    EXPECT_EQ(TemplatesProvider::ViewKey("ShopView"), "UI/Shop");
    // The name comes without its namespaces, though the type sits in several; otherwise the
    // derived key would match no entry.
    EXPECT_EQ(TemplatesProvider::TypeName<MainLobbyPanelMediatorUI>(), "MainLobbyPanelMediatorUI");
}

TEST_F(ProviderRig, TheBuiltInPanelsNeverTouchDownloadableContentButWarmingDoes) {
    const ObjectTemplate* modal = nullptr;
    ASSERT_TRUE(provider.TryGetUITemplate("ModalPanelMediatorUI", modal, KeepObjectsType::DestroyOnClear));
    // The text would be "modal" had the downloadable file been used instead.
    EXPECT_EQ(modal->GetComponent<UI::Text>()->text, "built-in");
    EXPECT_FALSE(Held("UI/ModalPanel"));

    // Warming does go to the content for the same panel, which shows in the scene pool holding its
    // handle.
    auto warm = provider.WarmTemplateAsync("ModalPanelMediatorUI", KeepObjectsType::DestroyOnClear);
    for (int i = 0; i < 20 && !warm.IsCompleted(); ++i) rig.Frame();
    ASSERT_TRUE(warm.IsCompletedSuccessfully());
    EXPECT_TRUE(Held("UI/ModalPanel"));
}

TEST_F(ProviderRig, ADownloadablePanelIsFoundWarmedAndRememberedByType) {
    const ObjectTemplate* main = nullptr;
    // No frame is run: the lookup loads and builds the panel within the call.
    ASSERT_TRUE(provider.TryGetUITemplate<MainLobbyPanelMediatorUI>(main, KeepObjectsType::DestroyOnClear));
    EXPECT_EQ(main->GetComponent<UI::Text>()->text, "main");
    EXPECT_EQ(provider.ActiveLink("MainLobbyPanelMediatorUI"), main);
    // A second lookup is a cache hit and reuses the built template.
    const ObjectTemplate* again = nullptr;
    ASSERT_TRUE(provider.TryGetUITemplate<MainLobbyPanelMediatorUI>(again, KeepObjectsType::DestroyOnClear));
    EXPECT_EQ(again, main);
    // Two lookups and one build; the second returned the stored template.
    EXPECT_EQ(built, 1);

    const ObjectTemplate* shop = nullptr;
    ASSERT_TRUE(provider.TryGetUITemplateByType<ShopView>(shop));
    EXPECT_EQ(provider.ActiveLink("ShopView"), shop);

    UI::Text* model = nullptr;
    // The type of the output pointer selects which component of the model is returned.
    EXPECT_TRUE(provider.TryGetModel("Models/Knight", KeepObjectsType::KeepInMemory, model));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->text, "knight");
    // The pointer still holds the knight here, so the check after this shows that an empty key
    // clears it.
    EXPECT_FALSE(provider.TryGetModel("", KeepObjectsType::KeepInMemory, model));
    EXPECT_EQ(model, nullptr);
}

// The first type's key has an entry in the folder, the second's does not, which gives one hit and
// one miss.
struct BattleMarkTextView {};
struct BattleMarkNumberView {};

TEST_F(ProviderRig, AMarkTemplateIsLoadedOncePerRunAndKeptAcrossScenes) {
    EXPECT_EQ(TemplatesProvider::MarkKey("BattleMarkSquadWinPointsView"), "Views/Marks/BattleMarkSquadWinPoints");
    const ObjectTemplate* mark = nullptr;
    ASSERT_TRUE(provider.TryGetBattleMarkView<BattleMarkTextView>(mark));
    EXPECT_EQ(mark->GetComponent<UI::Text>()->text, "mark");
    // The call names no pool; marks go to the one that outlasts a scene.
    EXPECT_EQ(assets.LoadedAssetHandlers(KeepObjectsType::KeepInMemory).count("Views/Marks/BattleMarkText"), 1u);
    EXPECT_FALSE(Held("Views/Marks/BattleMarkText")) << "not in the scene's pool";
    assets.ClearMemory();  // a scene change
    const ObjectTemplate* again = nullptr;
    ASSERT_TRUE(provider.TryGetBattleMarkView<BattleMarkTextView>(again));
    // The same pointer and a build count of 1 show that nothing was loaded or built again after
    // the scene pool was emptied.
    EXPECT_EQ(again, mark);
    EXPECT_EQ(built, 1);

    const ObjectTemplate* missing = reinterpret_cast<const ObjectTemplate*>(1);
    EXPECT_FALSE(provider.TryGetBattleMarkView<BattleMarkNumberView>(missing));
    EXPECT_EQ(missing, nullptr);
    // A miss must not be stored under its type, or a later lookup could take it for a result.
    EXPECT_EQ(provider.ActiveLink("BattleMarkNumberView"), nullptr);
}

TEST_F(ProviderRig, AMissingTemplateIsAMissAndAFailedWarmUpStoresNone) {
    const ObjectTemplate* missing = reinterpret_cast<const ObjectTemplate*>(1);
    EXPECT_FALSE(provider.TryGetUITemplate("CollectionLobbyPanelMediatorUI", missing, KeepObjectsType::DestroyOnClear));
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(provider.ActiveLink("CollectionLobbyPanelMediatorUI"), nullptr);

    // A warm-up of a panel the content lacks ends, and leaves none under its type.
    const ObjectTemplate* main = nullptr;
    // A successful lookup comes first, so the null links at the end show that its template was not
    // stored under the missing types.
    ASSERT_TRUE(provider.TryGetUITemplate("MainLobbyPanelMediatorUI", main, KeepObjectsType::DestroyOnClear));
    provider.WarmTemplate("TrophyRoadLobbyPanelMediatorUI", KeepObjectsType::DestroyOnClear);
    auto warm = provider.WarmTemplateAsync("WarPassLobbyPanelMediatorUI", KeepObjectsType::DestroyOnClear);
    for (int i = 0; i < 20 && !warm.IsCompleted(); ++i) rig.Frame();
    // A panel that is missing ends the warm-up normally instead of faulting it; the missing link
    // is the sign that nothing was found.
    ASSERT_TRUE(warm.IsCompletedSuccessfully());
    EXPECT_EQ(provider.ActiveLink("WarPassLobbyPanelMediatorUI"), nullptr);
    // This warm-up returned no task to wait for, so its link is checked after the frames run for
    // the other one.
    EXPECT_EQ(provider.ActiveLink("TrophyRoadLobbyPanelMediatorUI"), nullptr);
}

} // namespace
} // namespace Halvrek::Client
