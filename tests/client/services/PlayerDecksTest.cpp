// The deck objects and the player decks service over decks changed only through the real commands.
#include <gtest/gtest.h>

#include "client/services/PlayerDecks.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/services/CardWorld.h"

namespace Halvrek::Testing {
namespace {

namespace DB = SharedLogic::Source::GameSettings::DeckBuildingsSettings;
using Client::AddCardResultType;
using Client::BattleMode;

DB::DeckBuildingSettings Building(BattleMode mode, int32_t slots, int32_t copies, int32_t maxCost) {
    DB::DeckBuildingSettings b;
    b.BattleMode = mode;
    b.AmountSlots = slots;
    b.CopiesInSlot = copies;
    b.MaxCost = maxCost;
    return b;
}

class FixedRandom final : public Client::IPresetRandom {
public:
    int32_t Range(int32_t min, int32_t) override { return min; }
    float RangeF(float min, float) override { return min; }
    float PerlinNoise(float x, float) override { return x; }
};

class Modes final : public Client::IBattleVariantModes {
public:
    BattleMode CurrentSimulationBattleMode() const override { return current; }
    bool IsBattleModeAvailable(BattleMode mode) const override {
        return std::find(available.begin(), available.end(), mode) != available.end();
    }
    BattleMode current = BattleMode::FlagCapture;
    std::vector<BattleMode> available{BattleMode::FlagCapture, BattleMode::EndlessDeck};
};

// archer (cost 3), knight (5) and horse (4) owned; FlagCapture and KingOfTheHill decks of 3 slots
// (3 copies, cost 20), an EndlessDeck deck of 3 slots (cost 30).
class PlayerDecksTest : public ::testing::Test, public CardWorld {
protected:
    PlayerDecksTest() {
        models.settings.CollectionSettings->AvailableOnStart =
            std::vector<SharedLogic::NullableString>{"archer", "knight", "horse"};
        DB::DeckBuildingsSettings buildings;
        buildings.DeckBuildings = std::vector<SharedLogic::Box<DB::DeckBuildingSettings>>{
            Building(BattleMode::FlagCapture, 3, 3, 20), Building(BattleMode::EndlessDeck, 3, 3, 30),
            Building(BattleMode::KingOfTheHill, 3, 3, 20)};
        models.settings.DeckBuildingsSettings = buildings;
        groups[2].View._isHidden = false;
        cards = std::make_unique<Cards::CardsDirector>(
            factory, road, hub, director, groups, [] { return false; }, [](int32_t, int32_t) { return 0; });
        Client::PlayerDecks::Services services;
        services.settings = [this]() -> const Cards::GameSettings& { return models.settings; };
        services.canChangeDeck = [this] { return canChangeDeck; };
        services.runningBattleMode = [] { return BattleMode::FlagCapture; };
        services.log = [this](const std::string& text) { logged.push_back(text); };
        decks = std::make_unique<Client::PlayerDecks>(*cards, hub, director, modes, random, services);
        director.Install(*models.model);
        decks->OnAddCardResult.Subscribe(
            [this](AddCardResultType type, const std::string& code) { results.emplace_back(type, code); });
    }
    [[nodiscard]] std::string LastCommand() const {
        return executor.TransactionList().back()->commandType.value_or("");
    }

    Modes modes;
    FixedRandom random;
    bool canChangeDeck = true;
    std::vector<std::string> logged;
    std::vector<std::pair<AddCardResultType, std::string>> results;
    std::unique_ptr<Cards::CardsDirector> cards;
    std::unique_ptr<Client::PlayerDecks> decks;
};

TEST_F(PlayerDecksTest, AdditionsAreCheckedLocallyThenRunByTheCommandAndShownByTheDeck) {
    ASSERT_EQ(decks->DeckSets().size(), 3u);
    Client::Decks::Deck& deck = decks->CurrentDeck();
    EXPECT_TRUE(deck.IsEmpty());
    EXPECT_EQ(deck.GetAverageCost(), 0.0f);
    std::vector<int32_t> changedSlots;
    decks->OnSlotCardChanged.Subscribe([&](const Client::Decks::DeckSlot* s) { changedSlots.push_back(s->Id()); });

    decks->AddCardIntoCurrentDeck("archer", 2, "");
    EXPECT_EQ(results, (std::vector<std::pair<AddCardResultType, std::string>>{
                           {AddCardResultType::SuccessFreeSlot, "archer"}}));
    EXPECT_EQ(changedSlots, std::vector<int32_t>{0});
    EXPECT_EQ(deck.GetCost(), 6);
    EXPECT_EQ(deck.GetAmountCards(), 2);
    EXPECT_EQ(deck.GetLevel(), 4);  // 2 copies at grade 1
    EXPECT_EQ(deck.ToString(), "archer");
    EXPECT_EQ(deck.ArmyFullSetup(), (std::vector<std::string>{"archer", "archer"}));
    EXPECT_EQ(deck.ConvertToSimulation(), (std::vector<Systems::DeckSlot>{{"archer", 1, 2, {}}}));
    EXPECT_EQ(decks->CurrentDeckCostResidue(), 14);

    const size_t sent = Transactions();
    results.clear();
    decks->AddCardIntoCurrentDeck("archer", 2, "");  // 2 + 2 copies > 3
    decks->AddCardIntoCurrentDeck("knight", 3, "");  // 15 > 14
    decks->AddCardIntoCurrentDeck("ghost", 1, "");   // no such card: refused silently
    EXPECT_EQ(Transactions(), sent);
    EXPECT_EQ(results, (std::vector<std::pair<AddCardResultType, std::string>>{
                           {AddCardResultType::FailMaxCopies, "archer"}, {AddCardResultType::FailExceedCost, "knight"}}));

    decks->AddCardIntoCurrentDeck("knight", 2, "");
    EXPECT_EQ(deck.GetCost(), 16);
    int32_t slot = 0;
    EXPECT_TRUE(deck.HasCardWithCode("knight", slot));
    EXPECT_EQ(slot, 1);
    EXPECT_FALSE(decks->CanSetCardIntoCurrentDeck("knight"));  // a third copy: 10 + 4 - 15 < 0
    EXPECT_TRUE(decks->CanSetCardIntoCurrentDeck("archer"));   // 6 + 4 - 9 >= 0
    EXPECT_TRUE(decks->CanSetCardIntoCurrentDeck("horse"));    // the free slot: 0 + 4 - 4 >= 0
    EXPECT_FALSE(deck.IsFull());
}

TEST_F(PlayerDecksTest, TheBattleTutorialLocksEveryChange) {
    std::vector<std::string> messages;
    decks->OnShowCollectionMessage.Subscribe([&](const std::string& m) { messages.push_back(m); });
    canChangeDeck = false;
    const size_t sent = Transactions();
    decks->UpdateIdCurrentDeck(0);  // already selected: no request, no message
    EXPECT_TRUE(messages.empty());
    decks->UpdateIdCurrentDeck(1);
    decks->AddCardIntoCurrentDeck("archer", 1, "");
    decks->RemoveCardFromCurrentDeck("archer", 1);
    EXPECT_EQ(Transactions(), sent);
    EXPECT_EQ(messages, std::vector<std::string>(3, "LockedInBattleTutorial"));

    canChangeDeck = true;
    decks->UpdateIdCurrentDeck(1);
    EXPECT_EQ(decks->IdCurrentDeck(), 1);
}

TEST_F(PlayerDecksTest, OneCopiedDeckIsSharedByAllModesButTheEndlessDeck) {
    decks->AddCardIntoCurrentDeck("archer", 2, "");
    decks->AddCardIntoCurrentDeck("knight", 1, "");
    decks->CopyDeck(BattleMode::WinPoints, decks->CurrentDeck().Slots());
    EXPECT_TRUE(decks->HasSavedDeck(BattleMode::KingOfTheHill));
    EXPECT_FALSE(decks->HasSavedDeck(BattleMode::EndlessDeck));

    decks->CurrentBattleMode = BattleMode::KingOfTheHill;
    decks->PasteCopyDeck(BattleMode::KingOfTheHill);
    EXPECT_EQ(decks->CurrentDeck().ArmyFullSetup(), (std::vector<std::string>{"archer", "archer", "knight"}));

    decks->CopyDeck(BattleMode::EndlessDeck, decks->CurrentDeck().Slots());
    EXPECT_TRUE(decks->HasSavedDeck(BattleMode::EndlessDeck));
    EXPECT_FALSE(decks->HasSavedDeck(BattleMode::FlagCapture));
}

TEST_F(PlayerDecksTest, CopyingAProfileDeckLogsEverySkip) {
    Client::Decks::DeckSlotModel empty, archer, again, ghost;
    archer.CardCode = "archer";
    archer.Amount = 2;
    again = archer;
    ghost.CardCode = "ghost";
    ghost.Amount = 1;
    decks->CopyDeck(BattleMode::FlagCapture, {&empty, &archer, &ghost, &again});
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0],
              "Try save deck:\nSkip: EmptyCode=True; LittleToSave=True;\nSave: Amount=2; Code=archer;\n"
              "Skip: CanUse=False isHidden=False; AlreadyExist=True\n");
    EXPECT_TRUE(decks->HasSavedDeck(BattleMode::FlagCapture));
}

TEST_F(PlayerDecksTest, NextAvailableModeWrapsAroundAndStaysWhenNoneIs) {
    decks->CurrentBattleMode = BattleMode::AutoBattle;
    decks->GoToNextAvailableBattleMode();
    EXPECT_EQ(decks->CurrentBattleMode, BattleMode::FlagCapture);
    decks->GoToNextAvailableBattleMode();
    EXPECT_EQ(decks->CurrentBattleMode, BattleMode::EndlessDeck);
    modes.available.clear();
    decks->GoToNextAvailableBattleMode();
    EXPECT_EQ(decks->CurrentBattleMode, BattleMode::EndlessDeck);
}

TEST_F(PlayerDecksTest, GeneratedDeckReplacesTheCurrentDeckThroughTheCommand) {
    decks->GenerateNewDeck();
    EXPECT_EQ(LastCommand(), "Halvrek.SharedLogic.Source.MetaModel.Commands.Decks.ReplaceCardsFromDeckCommand");
    const auto& deck = decks->CurrentDeck();
    EXPECT_TRUE(deck.IsFull());
    EXPECT_LE(deck.GetCost(), 20);
    EXPECT_GT(deck.GetCost(), 15);

    // Nobody owns a card any more after a restart without cards: two empty arrays go out.
    hub.Fire(Client::GameRestartedSignal{});
    models.settings.CollectionSettings->AvailableOnStart = std::vector<SharedLogic::NullableString>{};
    auto fresh = std::make_unique<SharedLogic::MetaModels::MetaModel>(models.settings);
    models.model = std::move(fresh);
    director.Install(*models.model);
    for (auto* c : cards->Cards()) ASSERT_FALSE(c->CanUse());
    decks->GenerateNewDeck();
    EXPECT_EQ(LastCommand(), "Halvrek.SharedLogic.Source.MetaModel.Commands.Decks.ReplaceCardsFromDeckCommand");
    using Value = SharedLogic::MetaModels::UntaggedValue;
    const auto& args = *executor.TransactionList().back()->args;
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[2], Value(Value::List{}));
    EXPECT_EQ(args[3], Value(Value::List{}));
}

}  // namespace
}  // namespace Halvrek::Testing
