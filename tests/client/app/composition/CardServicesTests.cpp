// The application scope's card services on the real model director, command executor and hub: the
// cards built from the authored card assets, the decks the hub's model holds, a deck change reaching
// the hub.
#include <gtest/gtest.h>

#include <typeindex>

#include "client/meta/SignalCommandsExecutioner.h"
#include "client/services/CardPresetGenerator.h"
#include "client/services/CardsDirector.h"
#include "client/services/ChestDataProvider.h"
#include "client/services/Decks.h"
#include "client/services/PlayerDecks.h"
#include "client/app/composition/CardAdapters.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

using Cards::CardPrototypeType;

struct CardServicesTest : Testing::SignedInApplicationTest {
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
    // The collection check gives the horseman a locked model; without a view it has no card object.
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

} // namespace
} // namespace Halvrek::Client
