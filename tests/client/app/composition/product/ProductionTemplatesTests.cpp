// The client's own template files: every screen the application and the lobby open finds its template
// in the content, with the view its mediator takes and every link that view looks up; the battle's
// screens and hand card work from theirs.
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

using Testing::ProductTemplatesTest;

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
