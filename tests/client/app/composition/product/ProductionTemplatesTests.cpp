// The client's own template files: every screen the application and the lobby open finds its template
// in the content, with the view its mediator takes and every link that view looks up; and the lobby
// opens from those templates, read by the production reader.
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

// The screens whose templates are not written yet. A screen that gains its template leaves this list; a
// screen the client opens that has neither a template nor a place here fails the check.
const std::set<std::string> NotYetAuthored = {};

struct ProductTemplatesTest : Testing::LobbyFrameTest {
    void SetUp() override {
        StageContent(Testing::ProductTemplatesContent());
        LobbyFrameTest::SetUp();
    }
    // None: the composition reads the product's own templates.
    TemplatesProvider::TemplateReader Views() override { return {}; }
};

TEST_F(ProductTemplatesTest, EveryScreenTheClientOpensHasItsTemplateWithItsViewAndEveryLinkItLooksUp) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    std::vector<const UI::ScreenTable::Entry*> screens;
    for (DI::DiContainer* scope : {&App(), &Lobby()}) {
        auto table = scope->Resolve<UI::ScreenTable>();
        ASSERT_NE(table, nullptr);
        table->ForEach([&](const UI::ScreenTable::Entry& entry) { screens.push_back(&entry); });
    }
    ASSERT_GT(screens.size(), 30u);

    const auto components = ProductionTemplateComponents();
    std::set<std::string> missing;
    for (const UI::ScreenTable::Entry* screen : screens) {
        const std::string key = TemplatesProvider::PanelKey(screen->mediatorName);
        SCOPED_TRACE(key);
        const auto& files = EmbeddedTemplateFiles();
        auto file = std::find_if(files.begin(), files.end(), [&](const UI::TemplateFile& f) { return f.key == key; });
        if (file == files.end()) {
            missing.insert(key);
            continue;
        }
        EXPECT_EQ(file->builtIn, Halvrek::UI::TemplateStore::IsBuiltInKey(key));
        std::string error;
        UI::TemplateBuilder build = UI::ReadTemplateJson(file->path, file->text, *components, error);
        ASSERT_TRUE(build) << error;
        Halvrek::UI::TemplateStore store(world);
        ASSERT_TRUE(store.Add(key, file->builtIn ? Halvrek::UI::TemplateSource::BuiltIn : Halvrek::UI::TemplateSource::Downloadable, build));
        Engine::GameObject* instance = store.Instantiate(key);
        ASSERT_NE(instance, nullptr);
        EXPECT_NE(screen->findView(*instance), nullptr) << "the template carries no view of " << screen->mediatorName;
        EXPECT_EQ(UI::MissingLinks(*components, *instance), std::vector<std::string>{});
        world.Destroy(*instance);
    }
    EXPECT_EQ(missing, NotYetAuthored);
    // The built-in templates are in the store from the start.
    for (const char* key : {Halvrek::UI::TemplateStore::UIRoot, Halvrek::UI::TemplateStore::ModalPanel,
                            Halvrek::UI::TemplateStore::RestartGameLoadingPanel})
        EXPECT_EQ(templates.SourceOf(key), Halvrek::UI::TemplateSource::BuiltIn) << key;
    ASSERT_NE(templates.Get(Halvrek::UI::TemplateStore::UIRoot)->GetComponent<Halvrek::UI::CanvasScaler>(), nullptr);
}

// The cells and widgets the screens load by their own keys: each authored one carries its component
// (the one the loader takes from the copy) and every link and named object that component looks up.
TEST_F(ProductTemplatesTest, EveryAuthoredCellTemplateCarriesItsComponentAndEveryLinkItLooksUp) {
    struct Cell {
        std::string key;
        const char* component;
    };
    std::vector<Cell> cells{
        {Progression::DailyLoginRewardsPanelMediatorUI::DailyLoginRewardsItemUIAddress, "DailyLoginRewardsItemUI"},
        {Progression::LeaderboardLobbyPanelMediatorUI::LeaderboardPlayerItemUIAddress, "LeaderboardPlayerItemUI"},
        {Social::FriendsPanelMediatorUI::FriendItemUIKey, "FriendPlayerItemUI"},
        {std::string(Quests::UIQuestFactory::QuestUIItemAddress), "QuestItemUI"},
        // The shop's tiles, by the template keys of the built-in catalogue.
        {"shop_gems_small", "ShopItemViewUI"},
        {"shop_gold", "ShopItemViewUI"},
        {"shop_daily_card", "ShopItemViewUI"},
        {"shop_starter", "ShopItemViewUI"},
        // The chest opening's reward views.
        {Shop::UIRewardCreateController::ChestRewardsPrefix + Shop::RewardTypeName(Shop::RewardType::Rune), "ChestRuneUI"},
        {Shop::UIRewardCreateController::ChestRewardsPrefix + Shop::RewardTypeName(Shop::RewardType::AccessMap), "ChestAccessMapUI"},
        // The collection's card tile and deck card, and the emoji view of the emoji screen's grid and deck.
        {UI::Lobby::UICardFactory::collectionCardAddress, "CollectionCardUI"},
        {UI::Lobby::UICardFactory::deckCardAddress, "DeckCardUI"},
        {Social::BaseUIEmojiFactory::EmojiBaseUIKey, "EmojiBaseUI"},
        // The war pass's row, the trophy road's list and the battle variants' list.
        {WarPass::WarPassLobbyPanelMediatorUI::BattlePassProgressItemUiKey, "WarPassItemUI"},
        {WarPass::WarPassLobbyPanelMediatorUI::BattlePassRepeatableItemUiKey, "WarPassRepeatableItemUI"},
        {Progression::TrophyRoadLobbyPanelMediatorUI::TrophyRoadItemUiKey, "TrophyRoadItemUI"},
        {Progression::TrophyRoadLobbyPanelMediatorUI::TrophyRoadEndlessItemUiKey, "TrophyRoadEndlessItemUI"},
        {Lobby::BattleVariantsLobbyPanelMediatorUI::BattleVariantItemUIAddress, "BattleVariantItemUI"},
    };
    // The trophy road bar's containers, by the reward factory's keys.
    using Container = Progression::TrophyRoadRewardContainerType;
    for (Container type : {Container::First, Container::Default, Container::Last})
        cells.push_back({Shop::UIRewardFactory::ContainerPrefix + Progression::ContainerTypeName(type), "TrophyRoadRewardContainerUI"});
    // The reward items of the war pass's two lines and of the trophy road, for the rewards the built-in
    // settings give there (currencies and the static chests), by the reward factory's keys.
    using Place = Shop::UIRewardCreateController::Place;
    const Shop::UIChestRewardCreateController chests;
    const auto& staticChest = chests.AddressByType().at(ChestType::Static);
    for (const std::string& key : {staticChest.ProgressRewardUiItemAddress, staticChest.BattlePassRewardUiItemAddress,
                                   staticChest.TrophyRoadRewardUiItemAddress})
        cells.push_back({key, "CurrencyProgressRewardItemUI"});
    for (Place place : {Place::Progress, Place::BattlePass, Place::TrophyRoad})
        for (auto type : {Shop::RewardType::Gold, Shop::RewardType::Gem, Shop::RewardType::TokenDoublers})
            cells.push_back({Shop::UIRewardCreateController::PlacePrefix(place) + Shop::RewardTypeName(type), "CurrencyProgressRewardItemUI"});
    const auto components = ProductionTemplateComponents();
    const auto& files = EmbeddedTemplateFiles();
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.key);
        auto file = std::find_if(files.begin(), files.end(), [&](const UI::TemplateFile& f) { return f.key == cell.key; });
        ASSERT_NE(file, files.end());
        std::string error;
        UI::TemplateBuilder build = UI::ReadTemplateJson(file->path, file->text, *components, error);
        ASSERT_TRUE(build) << error;
        Halvrek::UI::TemplateStore store(world);
        ASSERT_TRUE(store.Add(cell.key, Halvrek::UI::TemplateSource::Downloadable, build));
        Engine::GameObject* instance = store.Instantiate(cell.key);
        ASSERT_NE(instance, nullptr);
        const UI::ComponentKind* kind = components->Find(cell.component);
        ASSERT_NE(kind, nullptr);
        EXPECT_NE(kind->find(*instance), nullptr) << "the cell carries no " << cell.component;
        EXPECT_EQ(UI::MissingLinks(*components, *instance), std::vector<std::string>{});
        world.Destroy(*instance);
    }
}

// A copy of one of the content's templates in this rig's world, or none with the reason.
Engine::GameObject* InstantiateFile(Halvrek::UI::TemplateStore& store, const std::string& key, Engine::Transform* parent = nullptr) {
    const auto& files = EmbeddedTemplateFiles();
    auto file = std::find_if(files.begin(), files.end(), [&](const UI::TemplateFile& f) { return f.key == key; });
    if (file == files.end()) return nullptr;
    std::string error;
    UI::TemplateBuilder build = UI::ReadTemplateJson(file->path, file->text, *ProductionTemplateComponents(), error);
    EXPECT_TRUE(build) << error;
    if (!build || !store.Add(key, Halvrek::UI::TemplateSource::Downloadable, build)) return nullptr;
    return store.Instantiate(key, parent);
}

// The battle's screens are opened from the battle scope's table, which the lobby's check does not read.
TEST_F(ProductTemplatesTest, TheBattleScreensAndTheHandsCardHaveTheirTemplatesWithTheirViewsAndEveryLink) {
    using Carries = bool (*)(Engine::GameObject&);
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
        Halvrek::UI::TemplateStore store(world);
        Engine::GameObject* instance = InstantiateFile(store, key);
        ASSERT_NE(instance, nullptr);
        EXPECT_TRUE(carries(*instance));
        EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), *instance), std::vector<std::string>{});
        world.Destroy(*instance);
    }
}

// The battle HUD's template carries the tutorial's advice carousel: shown, it plays the advices once, in
// order; hidden with the HUD, it stops.
TEST_F(ProductTemplatesTest, TheBattleHudsTemplatePlaysTheTutorialAdvicesOnceWhenShown) {
    Testing::LoadProductEnglishTexts();
    Halvrek::UI::TemplateStore store(world);
    Engine::GameObject* copy = InstantiateFile(store, "UI/MainBattlePanel");
    ASSERT_NE(copy, nullptr);
    auto* hud = copy->GetComponent<Battle::Hud::MainBattlePanelViewUI>();
    ASSERT_NE(hud, nullptr);
    Engine::GameObject* object = hud->_advicesCarousel.Get(*hud);
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->activeSelf());
    auto* carousel = object->GetComponent<Tutorial::BattleTutorialAdvicesCarouselUI>();
    ASSERT_NE(carousel, nullptr);
    hud->ShowAdvices(true);
    // The copy runs on its own world's loop, whichever world its template was read into.
    EXPECT_EQ(carousel->loop, &loop);
    hud->ShowAdvices(false);
    const std::vector<std::string> advices = carousel->GetAdvices();
    ASSERT_GE(advices.size(), 2u);
    EXPECT_FLOAT_EQ(carousel->_changeDeltaTime, 4) << "the template's time per advice";
    hud->ShowAdvices(true);
    ASSERT_NE(carousel->_text, nullptr);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(carousel->IsRunning());
    std::vector<std::string> shown;
    for (int i = 0; i < 200 && carousel->IsRunning(); ++i) {
        if (shown.empty() || shown.back() != carousel->_text->text) shown.push_back(carousel->_text->text);
        Frame();
    }
    EXPECT_EQ(shown, advices);
    EXPECT_FALSE(carousel->IsRunning()) << "played once";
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
             copy.GetComponent<Progression::ChangeAvatarLobbyPanelViewUI>()->OnSelectAvatar.Subscribe([&raised](int32_t id) { raised.push_back(id); });
         },
         4},
    };
    const auto components = ProductionTemplateComponents();
    const auto& files = EmbeddedTemplateFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto file = std::find_if(files.begin(), files.end(), [&](const UI::TemplateFile& f) { return f.key == c.key; });
        ASSERT_NE(file, files.end());
        std::string error;
        UI::TemplateBuilder build = UI::ReadTemplateJson(file->path, file->text, *components, error);
        ASSERT_TRUE(build) << error;
        Halvrek::UI::TemplateStore store(world);
        ASSERT_TRUE(store.Add(c.key, Halvrek::UI::TemplateSource::Downloadable, build));
        Engine::GameObject* copy = store.Instantiate(c.key);
        ASSERT_NE(copy, nullptr);
        // The views wire their buttons when they start, on the first frame.
        Frame();
        std::vector<int> raised;
        c.listen(*copy, raised);
        Engine::GameObject* target = copy;
        for (std::string_view rest = c.button; target && !rest.empty();) {
            const size_t slash = rest.find('/');
            const std::string part(rest.substr(0, slash));
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
            Engine::GameObject* next = nullptr;
            for (Engine::Transform* child : target->transform().children())
                if (child->gameObject().name() == part) next = &child->gameObject();
            target = next;
        }
        ASSERT_NE(target, nullptr);
        W::Button* button = target->GetComponent<W::Button>();
        ASSERT_NE(button, nullptr);
        button->Press();
        EXPECT_EQ(raised, std::vector<int>{c.action});
        world.Destroy(*copy);
        Frame();
    }
}

// What the card tells the hand: its slot selected on the press, dragged once the finger has moved, let go.
struct HandInputLog final : Battle::Hud::IHandCardInput {
    std::vector<std::string> calls;
    void SelectSlot(int32_t slot, int32_t, const Battle::HandCardPrototype&, int32_t) override { calls.push_back("select " + std::to_string(slot)); }
    void DragSlot(int32_t slot) override {
        if (calls.empty() || calls.back() != "drag " + std::to_string(slot)) calls.push_back("drag " + std::to_string(slot));
    }
    void UnselectSlot(int32_t slot) override { calls.push_back("unselect " + std::to_string(slot)); }
};

TEST_F(ProductTemplatesTest, AHandCardFromItsTemplateIsPressedDraggedAndLetGoThroughTheEventSystem) {
    Engine::GameObject* root = templates.Instantiate(Halvrek::UI::TemplateStore::UIRoot);
    ASSERT_NE(root, nullptr);
    Halvrek::UI::TemplateStore store(world);
    Engine::GameObject* copy = InstantiateFile(store, "UI/Cards/HandCardUI", &root->transform());
    ASSERT_NE(copy, nullptr);
    auto* card = copy->GetComponent<Battle::Hud::HandCardUI>();
    ASSERT_NE(card, nullptr);
    auto input = std::make_shared<HandInputLog>();
    card->CustomInject(nullptr, input);
    card->UpdateSlotIDs({3});
    Frame();
    std::optional<Engine::Vector2> at;
    Halvrek::UI::LayoutScreenCanvases(world);
    for (const auto& g : Halvrek::UI::CollectCanvasGraphics(world, world.MainCamera()))
        if (&g.graphic->gameObject() == copy) at = Engine::Vector2{g.rect.x + g.rect.width / 2, g.rect.y + g.rect.height / 2};
    ASSERT_TRUE(at);
    Input::EventSystem events(world);
    events.PointerDown(0, *at);
    Frame();
    for (int step = 1; step <= 4; ++step) {
        events.PointerMove(0, {at->x, at->y + 40.0f * static_cast<float>(step)});
        Frame();
    }
    events.PointerUp(0, {at->x, at->y + 160});
    Frame();
    EXPECT_EQ(input->calls, (std::vector<std::string>{"select 3", "drag 3", "unselect 3"}));
}

TEST_F(ProductTemplatesTest, EveryTemplateFileReadsAndNoTwoShareAKey) {
    const auto components = ProductionTemplateComponents();
    // Two areas' tables giving one name to different components would leave the earlier area's files unreadable.
    EXPECT_EQ(components->Replaced(), std::vector<std::string>{});
    std::set<std::string> keys;
    for (const UI::TemplateFile& file : EmbeddedTemplateFiles()) {
        std::string error;
        EXPECT_TRUE(UI::ReadTemplateJson(file.path, file.text, *components, error)) << error;
        EXPECT_TRUE(keys.insert(file.key).second) << file.key;
    }
    EXPECT_GE(keys.size(), 8u);
}

TEST_F(ProductTemplatesTest, TheLobbyOpensFromTheProductsTemplatesAndItsMainPanelShowsThePlayer) {
    Testing::ServeStanding(*this, {230, 5000, 80, 180});
    App().Resolve<Services::PlayerData>()->UpdateName("Ana");
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    std::vector<Lobby::MainLobbyPanelViewUI*> views;
    Lobby::CollectComponents(*Lobby().Resolve<LobbySceneObject>()->Root(), views);
    Lobby::MainLobbyPanelViewUI* view = nullptr;
    for (auto* v : views)
        if (v->gameObject().activeInHierarchy()) view = v;
    ASSERT_NE(view, nullptr);
    // The view bound the copy's own widgets, and the mediator filled them.
    ASSERT_NE(view->_nickNameText, nullptr);
    EXPECT_EQ(&view->_nickNameText->gameObject().world(), &world);
    EXPECT_EQ(view->_nickNameText->text, "Ana");
    EXPECT_EQ(view->_rankValueText->text, "2");
    EXPECT_EQ(view->_valueExperienceText->text, "80/150");
    EXPECT_EQ(view->_trophyValueText->text, "230");
    EXPECT_EQ(view->mainPanelButtons.size(), 26u);
    EXPECT_NE(view->MenuLobbyView, nullptr);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), view->gameObject()), std::vector<std::string>{});
    // Each button raises its own action from the copy, not from the template. The view wires its
    // buttons when it starts, on the first frame the panel is up, before any press can reach it.
    Frame();
    std::vector<Lobby::MainPanelAction> raised;
    view->OnClickMainPanelButton.AddListener([&](Lobby::MainPanelAction action) { raised.push_back(action); });
    for (Lobby::LobbyMainPanelButton* button : view->mainPanelButtons)
        if (button->_action == Lobby::MainPanelAction::OnClickOpenTokenDoublersModalPanel) {
            ASSERT_NE(button->_button, nullptr);
            EXPECT_EQ(&button->_button->gameObject(), &button->gameObject());
            button->_button->Press();
        }
    EXPECT_EQ(raised, std::vector<Lobby::MainPanelAction>{Lobby::MainPanelAction::OnClickOpenTokenDoublersModalPanel});

    // The sprites the view shows by itself are in the atlas, as are those its template names.
    auto sheet = App().Resolve<Engine::Resources>()->Load<UI::UISpriteSheet>(UI::UISpriteSheet::ResourcePath);
    ASSERT_NE(sheet, nullptr);
    for (const std::string& sprite : {view->_newCardsSprite, view->_upgradebleCardsSprite, view->_activeWarPassSprite,
                                      view->_activeWarPassPressedSprite, view->_inactiveWarPassSprite, view->_inactiveWarPassPressedSprite,
                                      view->_defaultTokenIcon, view->_tokenDoublerIcon, view->_activeButtonSettings._defaultSprite,
                                      view->_activeButtonSettings._pressedSprite, view->_lockedButtonSettings._defaultSprite,
                                      view->_lockedButtonSettings._pressedSprite})
        EXPECT_NE(sheet->Find(sprite), nullptr) << sprite;
}

// The main lobby screen's template places a soft tip by each element it points at, and one in the side
// menu; the screen shows one of its own at a time, the first by priority that applies, and the menu its
// own set while it is open.
TEST_F(ProductTemplatesTest, TheMainScreensTemplateHoldsItsSoftTipsAndShowsOneAtATime) {
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto* view = Shown<Lobby::MainLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    using UI::Common::SoftTipViewUI;
    const std::vector<Engine::GameObject*> tips = SoftTipViewUI::Below(view->transform());
    std::map<std::string, std::string> parentOf;
    for (Engine::GameObject* tip : tips) parentOf[tip->GetComponent<SoftTipViewUI>()->_code] = tip->transform().parent()->gameObject().name();
    const std::map<std::string, std::string> placed{
        {"main_click_play", "_playButton"},          {"main_play_new_location", "_playButton"},
        {"main_click_profile", "_avatarButton"},     {"main_click_friends", "FriendsButton"},
        {"main_daily_rewards", "DailyLoginButton"},  {"main_war_pass_reward", "_warPassButtonGO"},
        {"main_quests_unlocked", "_warPassButtonGO"}, {"main_trophy_road_reward", "_trophyButton"},
        {"main_daily_gift", "ShopButton"},           {"main_new_card", "CollectionButton"},
        {"main_upgrade_card", "CollectionButton"},   {"menu_auto_graphics", "OptionsButton"}};
    EXPECT_EQ(parentOf, placed);
    // Every tip's code has its record in the built-in tips asset, so none is dropped when the screen is built.
    auto shown = [&] {
        std::vector<std::string> codes;
        for (Engine::GameObject* tip : tips)
            if (tip->activeSelf()) codes.push_back(tip->GetComponent<SoftTipViewUI>()->_code);
        return codes;
    };
    // The returning player has a daily reward to claim: that tip outranks the others that apply.
    EXPECT_EQ(shown(), std::vector<std::string>{"main_daily_rewards"});
    // The side menu shows its own set (none applies here) and hides the screen's.
    main->OnClickOpenMenu(Lobby::MenuAction::ShowMenu);
    EXPECT_EQ(shown(), std::vector<std::string>{});
    main->OnClickOpenMenu(Lobby::MenuAction::HideMenu);
    EXPECT_EQ(shown(), std::vector<std::string>{"main_daily_rewards"});
}

// The matchmaking screen's template carries the advice carousel: shown with the screen, it cycles the
// localization table's advices and stops when the screen goes.
TEST_F(ProductTemplatesTest, TheMatchmakingScreenCyclesTheAdvicesOfItsTemplatesCarouselWhileShown) {
    Testing::LoadProductEnglishTexts();
    ASSERT_NE(OpenMain(), nullptr);
    Lobby().Hub()->Fire(Lobby::OpenNetworkPanelSignal{});
    auto* view = Shown<Lobby::NetworkLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(RunUntil([&] { return view->_advicesCarousel != nullptr; }, 5));
    auto* carousel = dynamic_cast<Tutorial::AdvicesCarouselUI*>(view->_advicesCarousel);
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->loop, &loop);
    ASSERT_NE(carousel->_text, nullptr);
    const std::vector<std::string> advices = Tutorial::CollectAdvices("Advice/");
    ASSERT_GE(advices.size(), 2u);
    Frame();
    EXPECT_TRUE(carousel->IsRunning());
    const std::string firstAdvice = carousel->_text->text;
    EXPECT_NE(std::find(advices.begin(), advices.end(), firstAdvice), advices.end()) << firstAdvice;
    // Each advice stays its editor-set time, then the next one follows.
    for (int i = 0; i < static_cast<int>(carousel->_changeDeltaTime * 10) + 1; ++i) Frame();
    EXPECT_NE(carousel->_text->text, firstAdvice);
    EXPECT_NE(std::find(advices.begin(), advices.end(), carousel->_text->text), advices.end());
    const Engine::Ref<Tutorial::AdvicesCarouselUI> kept(carousel);
    Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
    Frame();
    // The screen may go with its objects; a carousel that still stands has stopped.
    EXPECT_TRUE(kept.IsDestroyed() || !kept->IsRunning());
}

// The battle-log button opens the history from its product template; the hub's records fill recycled
// cells made from the product's cell template, each with both sides, its deck and its result's look.
TEST_F(ProductTemplatesTest, TheBattleHistoryListsTheHubsBattlesInCellsOfTheProductsTemplate) {
    using SharedLogic::Messages::BattleResultData;
    using SharedLogic::Messages::PlayerBattleData;
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    const std::string me = App().Resolve<Services::PlayerData>()->GetUserId();
    auto side = [](std::string id, std::string nick, int32_t team, int32_t gained, int cards) {
        PlayerBattleData p;
        p.userId = std::move(id);
        p.nickname = std::move(nick);
        p.teamId = team;
        p.trophy = 310;
        p.trophyGained = gained;
        p.armyCost = 30;
        p.armyCostAvg = 5.0f;
        p.selectedCards.emplace();
        for (int i = 0; i < cards; ++i) {
            SharedLogic::Messages::CardBattleInfo card;
            card.cardCode = "card" + std::to_string(i);
            card.grade = 1;
            p.selectedCards->push_back(card);
        }
        return p;
    };
    SharedLogic::Messages::BattleResults results;
    results.values.emplace();
    for (auto [winner, opponent] : {std::pair{0, "rival"}, std::pair{1, "other"}}) {
        BattleResultData r;
        r.map = "meadow";
        r.battleMode = 1;
        r.winnerId = winner;
        r.battleTimeLength = Wire::TimeSpan::FromSeconds(125);
        r.timeStamp = wall.UtcNow() - Wire::TimeSpan::FromMinutes(5);
        r.players.emplace();
        r.players->push_back(side(me, "Me", 0, winner == 0 ? 20 : -10, 6));
        r.players->push_back(side(opponent, "Rival", 1, winner == 0 ? -10 : 20, 8));
        results.values->push_back(r);
    }
    hub.SetHandler(SharedLogic::Hub::HubMethods::LoadBattleResults, [payload = SharedLogic::Hub::WritePayload(results)](const SharedLogic::Hub::HubCall&) {
        return Halvrek::Testing::TestHubServer::Reply::Answer(payload);
    });
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnclickBattleLog);
    auto history = Conductor()->GetActivePanel<Lobby::BattleHistoryPanelMediatorUI>();
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return history->Displayed().size() == 2; }));
    std::vector<Lobby::BattleHistoryItemViewUI*> cells;
    Lobby::CollectComponents(*Lobby().Resolve<LobbySceneObject>()->Root(), cells);
    std::erase_if(cells, [](auto* c) { return !c->gameObject().activeInHierarchy(); });
    // The product's list is wide enough for one cell and the start of the next.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), cells[0]->gameObject()), std::vector<std::string>{});
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        Lobby::BattleHistoryItemViewUI& cell = *cells[i];
        EXPECT_EQ(cell.gameObject().name(), "Cell " + std::to_string(i));
        ASSERT_NE(cell._playerData.nickname, nullptr);
        EXPECT_EQ(cell._opponentData.nickname->text, "Rival");
        EXPECT_EQ(cell._timeLenght->text, "02:05");
        EXPECT_EQ(cell._playerData.slots.size(), 8u);
        EXPECT_EQ(cell._topSprite->sprite, i == 0 ? "ui/button_green" : "ui/button_red");
        EXPECT_EQ(cell._playerData.additionalTrophy->text, i == 0 ? "+20" : "-10");
        EXPECT_EQ(cell._playerData.gridLayoutGroup->constraintCount, 4);  // the opponent's eight cards
        EXPECT_FALSE(cell._battlePastTime->text.empty());
    }
}

// The gold counter opens the shop from its product template: every page is the copy's own, and the
// built-in catalogue's offers fill the gems and gold pages with tiles of the product's tile templates,
// in catalogue order, the inactive offer left out.
TEST_F(ProductTemplatesTest, TheShopFillsItsPagesWithTheCataloguesOffersInTilesOfTheProductsTemplates) {
    using SharedLogic::Shop::ShopItemCategory;
    Testing::ServeStanding(*this, {230, 5000, 80, 180});
    // The shop sells the built-in settings' catalogue.
    const auto builtIn = SharedLogic::Settings::BuiltInGameSettings::Load();
    ASSERT_TRUE(builtIn.Settings);
    auto provider = App().Resolve<SettingsProvider>();
    auto settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>(*provider->GameSettings());
    settings->shopProducts = builtIn.Settings->shopProducts;
    provider->SetGameSettings(settings);
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickGold);
    ASSERT_NE(Conductor()->GetActivePanel<Shop::ShopPanelMediatorUI>(), nullptr);
    auto* view = Shown<Shop::ShopPanelViewUI>();
    ASSERT_NE(view, nullptr);
    auto tiles = [&](ShopItemCategory category) {
        std::vector<Shop::ShopItemViewUI*> found;
        for (const auto& page : view->categories)
            if (page.category == category && page.itemsContainer)
                for (auto* child : page.itemsContainer->children())
                    if (auto* tile = child->gameObject().GetComponent<Shop::ShopItemViewUI>(); tile && !child->gameObject().IsDestroyed())
                        found.push_back(tile);
        return found;
    };
    auto ids = [&](ShopItemCategory category) {
        std::vector<std::string> out;
        for (auto* tile : tiles(category)) out.push_back(tile->GetItemId());
        return out;
    };
    ASSERT_TRUE(FramesUntil([&] { return !ids(ShopItemCategory::Gems).empty() && !ids(ShopItemCategory::Gold).empty(); }, 30));
    EXPECT_EQ(ids(ShopItemCategory::Gems), std::vector<std::string>{"gems_small"});
    EXPECT_EQ(ids(ShopItemCategory::Gold), (std::vector<std::string>{"gold_pack", "gold_by_arena"}));

    // The pages and their tabs, in the file's order, are the copy's own objects.
    std::vector<ShopItemCategory> order;
    for (const auto& page : view->categories) {
        order.push_back(page.category);
        ASSERT_NE(page.itemsContainer, nullptr);
        ASSERT_NE(page.categoryToggle, nullptr);
        EXPECT_EQ(&page.itemsContainer->gameObject().world(), &world);
        EXPECT_TRUE(Lobby::FindDescendant(view->transform(), page.itemsContainer->gameObject().name()) == &page.itemsContainer->gameObject());
    }
    EXPECT_EQ(order, (std::vector<ShopItemCategory>{ShopItemCategory::SpecialOffers, ShopItemCategory::DailyOffers, ShopItemCategory::Gold,
                                                    ShopItemCategory::Gems}));
    EXPECT_EQ(view->startPage, ShopItemCategory::Gold);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), view->gameObject()), std::vector<std::string>{});

    // The small gems pack's tile shows its amount and its price in money.
    Shop::ShopItemViewUI* pack = tiles(ShopItemCategory::Gems).front();
    ASSERT_NE(pack->rewardAmountText, nullptr);
    ASSERT_NE(pack->price, nullptr);
    EXPECT_EQ(Lobby::FindDescendant(pack->transform(), "rewardAmountText"), &pack->rewardAmountText->gameObject());
    EXPECT_EQ(pack->rewardAmountText->text, "80");
    EXPECT_EQ(pack->price->text, "0.99");
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), pack->gameObject()), std::vector<std::string>{});
}

// The card-info signal opens the card details from the product template: the copy's own widgets show the
// card's units and upgrade price, and its upgrade button buys the next grade when the player can pay.
TEST_F(ProductTemplatesTest, TheCardDetailsShowTheCardAndItsUpgradeButtonBuysTheNextGrade) {
    using Collection::CardInfoLobbyPanelViewUI;
    Testing::ServeOwnedCardsWithGold(*this, 100);
    ASSERT_NE(OpenMain(), nullptr);
    auto cards = App().Resolve<Cards::CardsDirector>();
    auto resources = App().Resolve<Services::PlayerResourceDirector>();
    Cards::Card* knight = cards->GetCard("knight");
    ASSERT_NE(knight, nullptr);
    const int32_t grade = knight->Grade(), price = knight->NextGradePrice();
    ASSERT_GT(price, 0);
    Lobby().Hub()->Fire(OpenCardInfoSignal{knight});
    Frame();  // the screen starts and listens to its buttons
    ASSERT_NE(Conductor()->GetActivePanel<Collection::CardInfoLobbyPanelMediatorUI>(), nullptr);
    auto* view = Shown<CardInfoLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), view->gameObject()), std::vector<std::string>{});
    auto text = [&](const char* name) {
        Engine::GameObject* object = Lobby::FindDescendant(view->transform(), name);
        auto* label = object ? object->GetComponent<Halvrek::UI::Text>() : nullptr;
        return label ? label->text : std::string("<none>");
    };
    // The knight's formation in the battle content has six units.
    EXPECT_EQ(text("_formationText"), "6");
    EXPECT_NE(text("_levelText").find(std::to_string(grade + 1)), std::string::npos) << text("_levelText");
    // The price reaches the copy's own cost label through the view's list, not the template's.
    ASSERT_EQ(view->_upgradeCostTexts.size(), 1u);
    EXPECT_EQ(Lobby::FindDescendant(view->transform(), "Cost"), &view->_upgradeCostTexts[0]->gameObject());
    EXPECT_EQ(text("Cost"), "<sprite=1> " + std::to_string(price));
    Engine::GameObject* upgrade = Lobby::FindDescendant(view->transform(), "Upgrade");
    ASSERT_NE(upgrade, nullptr);
    ASSERT_TRUE(upgrade->GetComponent<Halvrek::UI::Button>()->Press());
    EXPECT_EQ(cards->GetCard("knight")->Grade(), grade + 1);
    EXPECT_EQ(resources->Gold(), 100 - price);
}

// A tap on an informer button opens the popup from its product template on the overlay layer: only the
// bubbles of the tapped code show, placed beside the button; a battle-mode bubble takes the texts of the
// player's mode; a tap outside the bubble closes it.
TEST_F(ProductTemplatesTest, TheInformerShowsTheTappedCodesBubbleBesideTheButtonAndATapOutsideClosesIt) {
    namespace Inf = UI::Lobby::Panels::Informer;
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto top = Lobby().Resolve<Lobby::TopLobbyConductorUI>();
    ASSERT_NE(top, nullptr);
    auto decks = Lobby().Resolve<Inf::IPlayerDecksBattleMode>();
    ASSERT_NE(decks, nullptr);
    const auto mode = decks->CurrentBattleMode();
    const std::string modeKey(SharedLogic::PlayerData::CardsData::EnumName(mode));
    LocalizationTable::Current().SetText("Informers/Lobby/mode-selector-informer/" + modeKey + "/Label", "This mode");
    struct Case {
        std::string code;
        std::vector<std::string> shown;
        Engine::Vector3 offset;
    };
    const std::vector<Case> cases{
        {"player-deck-informer", {"PlayerDeck"}, {0, -230, 0}},
        {"mode-selector-informer", {"ModeSelector"}, {0, -200, 0}},
        {"card-experience-info", {"CardExperience"}, {0, 190, 0}},
        {"no-such-informer", {}, {}},
    };
    const Engine::Vector3 tapped{300, 120, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Lobby().Hub()->Fire(Inf::OpenInformerPanelSignal{c.code, tapped});
        ASSERT_TRUE(Testing::OnTop<LobbyFaces::InformerLobbyPanelMediatorUI>(*top));
        // The popup starts, and wires its close control, on its first frame.
        Frame();
        auto* view = Shown<Inf::InformerLobbyPanelViewUI>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), view->gameObject()), std::vector<std::string>{});
        std::vector<Inf::InformerViewUI*> bubbles;
        Lobby::CollectComponents(view->transform(), bubbles);
        std::vector<std::string> shown;
        for (auto* bubble : bubbles)
            if (bubble->gameObject().activeInHierarchy()) {
                shown.push_back(bubble->gameObject().name());
                const Engine::Vector3 at = bubble->transform().position();
                const float factor = top->WidthFactor();
                EXPECT_NEAR(at.x, tapped.x + c.offset.x / factor, 0.01);
                EXPECT_NEAR(at.y, tapped.y + c.offset.y / factor, 0.01);
                if (c.code == "mode-selector-informer") {
                    EXPECT_EQ(bubble->_labelText.Get(*bubble)->text, "This mode");
                }
            }
        EXPECT_EQ(shown, c.shown);
        Engine::GameObject* closeArea = Lobby::FindDescendant(view->transform(), "CloseArea");
        ASSERT_NE(closeArea, nullptr);
        ASSERT_NE(closeArea->GetComponent<Halvrek::UI::Button>(), nullptr);
        closeArea->GetComponent<Halvrek::UI::Button>()->Press();
        Frame();
        EXPECT_FALSE(Testing::OnTop<LobbyFaces::InformerLobbyPanelMediatorUI>(*top));
    }
}

} // namespace
} // namespace Halvrek::Client

namespace Halvrek::Client {
namespace {

// Every battlefield entity kind finds its view template among the content's downloadable files, read by
// the production table, with the view that shows it and every named part that view looks up.
TEST(ProductViewTemplatesTest, EveryEntityViewKindHasItsTemplateWithItsView) {
    Tasks::FrameLoop loop;
    Engine::World world(loop);
    const auto components = ProductionTemplateComponents();
    using Kind = Battle::EntityViewKind;
    for (const Kind kind : {Kind::Army, Kind::Troop, Kind::Unit, Kind::Projectile, Kind::Flag, Kind::MapAura}) {
        const std::string key = Battle::ViewTemplateKey(kind);
        SCOPED_TRACE(key);
        const auto& files = EmbeddedTemplateFiles();
        auto file = std::find_if(files.begin(), files.end(), [&](const UI::TemplateFile& f) { return f.key == key; });
        ASSERT_NE(file, files.end());
        EXPECT_FALSE(file->builtIn);
        std::string error;
        UI::TemplateBuilder build = UI::ReadTemplateJson(file->path, file->text, *components, error);
        ASSERT_TRUE(build) << error;
        Halvrek::UI::TemplateStore store(world);
        ASSERT_TRUE(store.Add(key, Halvrek::UI::TemplateSource::Downloadable, build));
        Engine::GameObject* instance = store.Instantiate(key);
        ASSERT_NE(instance, nullptr);
        if (kind == Kind::Army) {
            EXPECT_NE(instance->GetComponent<Battle::ArmyView>(), nullptr);
        } else {
            EXPECT_NE(instance->GetComponent<Battle::FrameShapeView>(), nullptr);
        }
        if (kind == Kind::Troop) {
            EXPECT_NE(instance->GetComponent<Battle::TroopView>(), nullptr);
        }
        EXPECT_EQ(UI::MissingLinks(*components, *instance), std::vector<std::string>{});
        world.Destroy(*instance);
    }
}

}  // namespace
}  // namespace Halvrek::Client
