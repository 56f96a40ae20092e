// The client's own template files: every screen the application and the lobby open finds its template
// in the content, with the view its mediator takes and every link that view looks up, and every file reads.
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
#include "client/progression/trophy_road/TrophyRoadArenaRewardUI.h"
#include "client/progression/trophy_road/TrophyRoadArenaUI.h"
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
        Halvrek::UI::TemplateStore store(world);
        ASSERT_EQ(Testing::AddProductTemplate(store, *file), "");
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
        // ...and of the offers of emojis, new cards, the war pass and supply packs; the larger emoji view
        // the emoji offers show.
        {"shop_emoji", "ShopItemViewUI"},
        {"shop_new_card", "ShopItemViewUI"},
        {"shop_war_pass", "ShopItemWarpassViewUI"},
        {"shop_supply_pack", "ShopItemSupplyPackViewUI"},
        {Social::BaseUIEmojiFactory::ChestEmojiUIKey, "ChestEmojiUI"},
        // The chest opening's reward views.
        {Shop::UIRewardCreateController::ChestRewardsPrefix + Shop::RewardTypeName(Shop::RewardType::Rune), "ChestRuneUI"},
        {Shop::UIRewardCreateController::ChestRewardsPrefix + Shop::RewardTypeName(Shop::RewardType::AccessMap), "ChestAccessMapUI"},
        // The collection's card tile and deck card, and the emoji view of the emoji screen's grid and deck.
        {UI::Lobby::UICardFactory::collectionCardAddress, "CollectionCardUI"},
        {UI::Lobby::UICardFactory::deckCardAddress, "DeckCardUI"},
        // The other card views of the card factories: the result card, the small available card, the
        // progress reward's tile and the chest's card.
        {UI::Lobby::UICardFactory::battleResultCardAddress, "GameResultCardUI"},
        {UI::Lobby::UICardFactory::availableCardAdress, "SmallCardUI"},
        {UI::Lobby::UICardFactory::ProgressRewardCardAddress, "CollectionCardUI"},
        {UI::Lobby::UICardFactory::chestCollectionCardAddress, "ChestCardUI"},
        {Social::BaseUIEmojiFactory::EmojiBaseUIKey, "EmojiBaseUI"},
        // The war pass's row, the trophy road's list and the battle variants' list.
        {WarPass::WarPassLobbyPanelMediatorUI::BattlePassProgressItemUiKey, "WarPassItemUI"},
        {WarPass::WarPassLobbyPanelMediatorUI::BattlePassRepeatableItemUiKey, "WarPassRepeatableItemUI"},
        {Progression::TrophyRoadLobbyPanelMediatorUI::TrophyRoadItemUiKey, "TrophyRoadItemUI"},
        {Progression::TrophyRoadLobbyPanelMediatorUI::TrophyRoadEndlessItemUiKey, "TrophyRoadEndlessItemUI"},
        {Lobby::BattleVariantsLobbyPanelMediatorUI::BattleVariantItemUIAddress, "BattleVariantItemUI"},
    };
    // The art of the built-in road's two themed arenas.
    for (int level : {0, 1})
        cells.push_back({Progression::TrophyRoadLobbyPanelMediatorUI::ThemedArenaKeyPrefix + std::to_string(level), "TrophyRoadThemedArena"});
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
    // The card rewards of the three tracks.
    for (Place place : {Place::Progress, Place::BattlePass, Place::TrophyRoad})
        cells.push_back({Shop::UIRewardCreateController::PlacePrefix(place) + Shop::RewardTypeName(Shop::RewardType::Card),
                         "ProgressCardRewardITemUI"});
    const auto components = ProductionTemplateComponents();
    const auto& files = EmbeddedTemplateFiles();
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.key);
        auto file = std::find_if(files.begin(), files.end(), [&](const UI::TemplateFile& f) { return f.key == cell.key; });
        ASSERT_NE(file, files.end());
        Halvrek::UI::TemplateStore store(world);
        ASSERT_EQ(Testing::AddProductTemplate(store, *file), "");
        Engine::GameObject* instance = store.Instantiate(cell.key);
        ASSERT_NE(instance, nullptr);
        const UI::ComponentKind* kind = components->Find(cell.component);
        ASSERT_NE(kind, nullptr);
        EXPECT_NE(kind->find(*instance), nullptr) << "the cell carries no " << cell.component;
        EXPECT_EQ(UI::MissingLinks(*components, *instance), std::vector<std::string>{});
        world.Destroy(*instance);
    }
}

// An arena's picture keeps its proportions wherever a screen shows it: the countdown's and the matchmaking's
// arena card, the trophy road's cells, the arena information box (a square frame squeezed the field).
TEST_F(ProductTemplatesTest, EveryArenaPictureKeepsThePicturesProportions) {
    auto sheet = App().Resolve<Engine::Resources>()->Load<UI::UISpriteSheet>(UI::UISpriteSheet::ResourcePath);
    ASSERT_NE(sheet, nullptr);
    const auto builtIn = SharedLogic::Settings::BuiltInGameSettings::Load();
    ASSERT_TRUE(builtIn.Settings && builtIn.Settings->TrophyRoadSettings && builtIn.Settings->TrophyRoadSettings->Arenas);
    std::set<std::string> pictures;
    for (const auto& arena : *builtIn.Settings->TrophyRoadSettings->Arenas)
        if (arena && arena->Locations && !arena->Locations->empty()) pictures.insert("arenas/" + arena->Locations->back().value_or(""));
    ASSERT_FALSE(pictures.empty());
    std::optional<float> aspect;
    for (const std::string& picture : pictures) {
        const UI::SpriteCell* cell = sheet->Find(picture);
        ASSERT_TRUE(cell && cell->height > 0) << picture;
        const float own = static_cast<float>(cell->width) / static_cast<float>(cell->height);
        if (aspect) {
            EXPECT_NEAR(own, *aspect, 0.01f) << picture << ": the arena pictures differ in shape";
        }
        aspect = own;
    }
    int seen = 0;
    for (const UI::TemplateFile& file : EmbeddedTemplateFiles()) {
        Halvrek::UI::TemplateStore store(world);
        if (!Testing::AddProductTemplate(store, file).empty()) continue;
        Engine::GameObject* instance = store.Instantiate(file.key);
        if (!instance) continue;
        std::vector<Halvrek::UI::Image*> images;
        std::vector<Progression::TrophyRoadArenaUI*> cards;
        std::vector<Progression::TrophyRoadArenaRewardUI*> boxes;
        Lobby::CollectComponents(instance->transform(), cards);
        Lobby::CollectComponents(instance->transform(), boxes);
        for (auto* card : cards) images.insert(images.end(), card->_arenaImages.begin(), card->_arenaImages.end());
        for (auto* box : boxes) images.insert(images.end(), box->_arenaImages.begin(), box->_arenaImages.end());
        for (Halvrek::UI::Image* image : images) {
            auto* rect = image ? image->rectTransform() : nullptr;
            ASSERT_TRUE(rect && rect->sizeDelta.y > 0) << file.key;
            EXPECT_NEAR(rect->sizeDelta.x / rect->sizeDelta.y, *aspect, *aspect * 0.04f)
                << file.key << ": " << image->gameObject().name() << " " << rect->sizeDelta.x << "x" << rect->sizeDelta.y;
            ++seen;
        }
        world.Destroy(*instance);
    }
    EXPECT_GE(seen, 3);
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
        Halvrek::UI::TemplateStore store(world);
        ASSERT_EQ(Testing::AddProductTemplate(store, *file), "");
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
