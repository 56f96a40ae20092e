// The application scope's card services on the real model director, command executor and hub: the
// cards built from the authored card assets, the decks the hub's model holds, a deck change reaching
// the hub, and a chest's estimate over the cards' rarities.
#include <gtest/gtest.h>

#include <algorithm>
#include <typeindex>

#include "client/connection/MetaModelDirector.h"
#include "client/hub/HubMethodId.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "client/services/CardPresetGenerator.h"
#include "client/services/CardsDirector.h"
#include "client/services/ChestDataProvider.h"
#include "client/services/Decks.h"
#include "client/services/PlayerDecks.h"
#include "client/shell/composition/CardAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/shell/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

using Cards::CardPrototypeType;

struct CardServicesTest : Testing::SignedInApplicationTest {
    bool LoadModel() {
        auto load = App().Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
        return FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult();
    }
    bool SentOne(std::string_view suffix) {
        for (const auto& t : App().Resolve<Meta::SignalCommandsExecutioner>()->TransactionList())
            if (t->commandType.value_or("").ends_with(suffix)) return true;
        return false;
    }
    // An approval batch that reached the hub names the command.
    bool HubApproved(std::string_view command) {
        for (const auto& call : hub.Calls())
            if (call.methodId == SharedLogic::Hub::HubMethods::ApproveCommands &&
                std::search(call.argument.begin(), call.argument.end(), command.begin(), command.end()) != call.argument.end())
                return true;
        return false;
    }
};

TEST_F(CardServicesTest, TheCardContractsResolveToTheirRealClassesOnce) {
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    auto& app = App();
    const std::vector<Testing::ResolutionRow> table{
        row("CardsFactory", [&] { return app.Resolve<Cards::CardsFactory>(); }, typeid(Cards::CardsFactory)),
        row("CardsDirector", [&] { return app.Resolve<Cards::CardsDirector>(); }, typeid(Cards::CardsDirector)),
        row("DecksFactory", [&] { return app.Resolve<Decks::DecksFactory>(); }, typeid(Decks::DecksFactory)),
        row("PlayerDecks", [&] { return app.Resolve<PlayerDecks>(); }, typeid(PlayerDecks)),
        row("IDeckChangeNotices", [&] { return app.Resolve<Decks::IDeckChangeNotices>(); }, typeid(PlayerDecks)),
        row("ChestDataProvider", [&] { return app.Resolve<Services::ChestDataProvider>(); }, typeid(Services::ChestDataProvider)),
        row("IPlayerResourceChecks", [&] { return app.Resolve<Cards::IPlayerResourceChecks>(); }, typeid(CardResourceChecks)),
        row("ITrophyRoadCards", [&] { return app.Resolve<Cards::ITrophyRoadCards>(); }, typeid(TrophyRoadCards)),
        row("IBattleVariantModes", [&] { return app.Resolve<IBattleVariantModes>(); }, typeid(BattleVariantModes)),
        row("ICardRarityLookup", [&] { return app.Resolve<Services::ICardRarityLookup>(); }, typeid(CardRarityLookup)),
        row("IPresetRandom", [&] { return app.Resolve<IPresetRandom>(); }, typeid(DefaultPresetRandom)),
        row("CurrentModelFeed", [&] { return app.Resolve<CurrentModelFeed>(); }, typeid(CurrentModelFeed)),
    };
    Testing::ExpectRealAndSingle(table);
    EXPECT_EQ(app.Resolve<Decks::IDeckChangeNotices>().get(), static_cast<Decks::IDeckChangeNotices*>(app.Resolve<PlayerDecks>().get()));
}

// The card groups pair the authored views with the battle content's card settings: the squads' and the
// spell's, while a card with settings but no view has no group.
TEST_F(CardServicesTest, TheAuthoredViewsAndBattleSettingsMakeTheCardGroups) {
    auto cards = App().Resolve<Cards::CardsDirector>();
    const std::vector<std::pair<const char*, std::optional<CardPrototypeType>>> table{
        {"knight", CardPrototypeType::Squad}, {"archer", CardPrototypeType::Squad}, {"fireball", CardPrototypeType::Spell},
        {"horseman", std::nullopt}, {"portal", std::nullopt}};
    for (const auto& [code, type] : table) {
        const Cards::CardSettingsGroup* group = cards->TryGetCardSettingsGroup(code);
        EXPECT_EQ(group ? std::optional(group->PrototypeType) : std::nullopt, type) << code;
    }
}

// The hub's model reaches the cards and the decks: the collection holds the authored cards with the
// model's copies (a catalogue card without a view gets no card object), both modes have their decks,
// and the commands that checked them reach the hub. The cards are made before the model comes, the
// decks after it: they hear the current model when they are made.
TEST_F(CardServicesTest, TheCollectionHoldsTheAuthoredCardsWithTheHubModelsCopies) {
    auto cards = App().Resolve<Cards::CardsDirector>();
    EXPECT_TRUE(cards->Cards().empty());
    ASSERT_TRUE(LoadModel());
    auto decks = App().Resolve<PlayerDecks>();
    std::vector<std::pair<std::string, int32_t>> held;
    for (const Cards::Card* card : cards->Cards()) held.emplace_back(card->Code(), card->Copies());
    EXPECT_EQ(held, (std::vector<std::pair<std::string, int32_t>>{{"knight", 6}, {"fireball", 2}}));
    EXPECT_EQ(cards->GetCard("knight")->CardRarity(), Cards::Rarity::Rare);
    EXPECT_TRUE(cards->GetCard("fireball")->IsSquadOrSpell());
    EXPECT_EQ(cards->GetCard("fireball")->PrototypeType(), CardPrototypeType::Spell);
    // The collection check gave the horseman a locked model, which has no card object.
    const auto* model = App().Resolve<IMetaModelHolder>()->CurrentMetaModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->collection->Cards->size(), 3u);
    EXPECT_EQ(cards->GetCard("horseman"), nullptr);
    EXPECT_EQ(cards->GetObtainedCardsCount(), 2);

    std::vector<BattleMode> modes;
    for (const auto& [mode, set] : decks->DeckSets()) modes.push_back(mode);
    EXPECT_EQ(modes, (std::vector<BattleMode>{BattleMode::FlagCapture, BattleMode::WinPoints}));
    EXPECT_EQ(decks->CurrentDeck().Slots().size(), 4u);
    EXPECT_TRUE(SentOne(".CheckStateCardsCommand"));
    EXPECT_TRUE(SentOne(".CheckStateDecksCommand"));
    EXPECT_TRUE(FramesUntil([&] { return HubApproved("CheckStateDecksCommand"); }));
}

// A deck change through the real decks runs its command on the model, the deck objects follow it, and
// the command reaches the hub for approval; a change the deck rules refuse sends nothing.
TEST_F(CardServicesTest, ADeckChangeReachesTheHubAsItsMetaCommand) {
    ASSERT_TRUE(LoadModel());
    auto decks = App().Resolve<PlayerDecks>();
    decks->CurrentBattleMode = BattleMode::WinPoints;
    std::vector<std::string> changedSlots;
    decks->OnSlotCardChanged.Subscribe([&](const Decks::DeckSlot* slot) { changedSlots.push_back(slot->Code()); });
    decks->AddCardIntoCurrentDeck("knight", 2, "");
    const Decks::DeckSlot* slot = decks->GetSlotFromCurrentDeck("knight");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Amount(), 2);
    EXPECT_EQ(slot->Cost(), 2 * 5);
    EXPECT_EQ(changedSlots, std::vector<std::string>{"knight"});
    EXPECT_TRUE(SentOne(".AddCardInDeckCommand"));
    EXPECT_TRUE(FramesUntil([&] { return HubApproved("AddCardInDeckCommand"); }));

    // Two more copies would pass the slot's three.
    std::vector<AddCardResultType> results;
    decks->OnAddCardResult.Subscribe([&](AddCardResultType type, const std::string&) { results.push_back(type); });
    const size_t sent = App().Resolve<Meta::SignalCommandsExecutioner>()->TransactionList().size();
    decks->AddCardIntoCurrentDeck("knight", 2, "");
    EXPECT_EQ(results, std::vector<AddCardResultType>{AddCardResultType::FailMaxCopies});
    EXPECT_EQ(decks->GetSlotFromCurrentDeck("knight")->Amount(), 2);
    EXPECT_EQ(App().Resolve<Meta::SignalCommandsExecutioner>()->TransactionList().size(), sent);
}

// A static chest's estimate counts its cards by the rarities of the cards the director holds.
TEST_F(CardServicesTest, AChestsDataReadsTheRealCardRarities) {
    namespace Chests = SharedLogic::GameSettingsModels;
    auto settings = NewGameSettings();
    Chests::StaticChestSettings chest;
    chest.Code = "starter";
    chest._gold = 30;
    chest._staticCardsData.emplace();
    for (const auto& [code, amount] : {std::pair{"knight", 2}, std::pair{"fireball", 3}, std::pair{"horseman", 4}}) {
        SharedLogic::GameSettingsModels::StaticCardsData cards;
        cards._code = code;
        cards._amount = amount;
        chest._staticCardsData->emplace_back(cards);
    }
    Chests::ChestSettings chests;
    chests.chestSettings.emplace();
    chests.chestSettings->emplace_back(std::move(chest));
    settings->ChestSettings = std::move(chests);
    App().Resolve<SettingsProvider>()->SetGameSettings(settings);
    ASSERT_TRUE(LoadModel());

    auto data = App().Resolve<Services::ChestDataProvider>();
    EXPECT_EQ(data->GetAmountCards("starter", 0), 9);
    using R = Services::ChestRarity;
    // The horseman has no card object, so no rarity counts its copies.
    EXPECT_EQ(data->GetAmountCardsByRarity("starter", 0),
              (std::vector<Services::RarityMinMaxData>{{R::Hero, {0, 0}}, {R::Legendary, {0, 0}}, {R::Epic, {0, 0}},
                                                       {R::Rare, {2, 2}}, {R::Common, {3, 3}}}));
    EXPECT_EQ(data->GetAmountCardsByRarity("no-such-chest", 0), std::nullopt);
}

} // namespace
} // namespace Halvrek::Client
