#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "meta/rules/commands/MetaCommandTable.h"
#include "meta/rules/commands/cards/CheckStateCardsCommand.h"
#include "meta/rules/commands/decks/AddCardInDeckCommand.h"
#include "meta/rules/commands/decks/CheckStateDecksCommand.h"
#include "meta/rules/commands/decks/ClearBotDecksCommand.h"
#include "meta/rules/commands/decks/RemoveCardFromDeckCommand.h"
#include "meta/rules/commands/decks/RemoveCommanderFromDeckCommand.h"
#include "meta/rules/commands/decks/ReplaceCardsFromDeckCommand.h"
#include "meta/rules/commands/decks/SelectDeckCommand.h"
#include "meta/rules/commands/decks/SetCommanderInDeckCommand.h"
#include "tests/meta/rules/commands/cards/CardSettingsFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::Testing;
using namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks;
using Halvrek::SharedLogic::MetaModels::CommandArgs;
using Halvrek::SharedLogic::MetaModels::UntaggedValue;
using Halvrek::SharedLogic::MetaModels::Cards::Decks::AddCardResultType;
using Halvrek::SharedLogic::MetaModels::Cards::Decks::DeckModel;
using Halvrek::SharedLogic::MetaModels::Cards::Decks::DeckSetModel;
using Halvrek::SharedLogic::MetaModels::Cards::Decks::SetCommanderResultType;
using Halvrek::SharedLogic::PlayerData::CardsData::BattleMode;
using Source::GameSettings::DeckBuildingsSettings::DeckBuildingSettings;
using Source::GameSettings::DeckBuildingsSettings::DeckCommanderSlotSettings;
using Source::GameSettings::DeckBuildingsSettings::DeckSlotSettings;

namespace {

constexpr int32_t Mode = static_cast<int32_t>(BattleMode::WinPoints);

// Win-points decks: 3 slots, at most 3 copies a slot, cost budget 30; deck 0 preset with caesar
// and 2 archers. Flag-capture decks: 2 slots, no preset. Every catalogue card owned (knight at
// grade 0) but horse; spear costs 4.
GameSettingsModels::GameSettings DeckGameSettings() {
    auto settings = CardGameSettings();
    settings.CardsSettings->Cards->emplace_back(Card("spear", CardRarity::Common, 4, CardNation::Greek));
    settings.CollectionSettings->AvailableOnStart =
        std::vector<NullableString>{"archer", "caesar", "knight", "spear"};
    Source::GameSettings::DeckBuildingsSettings::DeckBuildingsSettings decks;
    DeckBuildingSettings winPoints;
    winPoints.BattleMode = BattleMode::WinPoints;
    winPoints.AmountSlots = 3;
    winPoints.CopiesInSlot = 3;
    winPoints.MaxCost = 30;
    winPoints.CommanderSlot0 = DeckCommanderSlotSettings{"caesar"};
    winPoints.Deck0 = std::vector<Box<DeckSlotSettings>>{DeckSlotSettings{"archer", 2}};
    DeckBuildingSettings flagCapture;
    flagCapture.BattleMode = BattleMode::FlagCapture;
    flagCapture.AmountSlots = 2;
    flagCapture.CopiesInSlot = 2;
    flagCapture.MaxCost = 10;
    decks.DeckBuildings = std::vector<Box<DeckBuildingSettings>>{winPoints, flagCapture};
    settings.DeckBuildingsSettings = decks;
    return settings;
}

struct DeckRun : RulesCommandRun {
    DeckRun() : RulesCommandRun(DeckGameSettings()) {
        Run<Source::MetaModel::Commands::Cards::CheckStateCardsCommand>();
        Run<CheckStateDecksCommand>();
        model.deckSets->OnAddCardResult.Subscribe(
            [this](AddCardResultType r, const NullableString& c) { results.emplace_back(r, *c); });
        model.deckSets->OnAddCommanderResult.Subscribe(
            [this](SetCommanderResultType r, const NullableString& c) {
                commanderResults.emplace_back(r, *c);
            });
    }
    DeckSetModel& Set(int32_t mode = Mode) {
        for (auto& s : *model.deckSets->DeckSets)
            if (s->BattleModeId == mode) return *s;
        throw std::logic_error("no deck set");
    }
    DeckModel& Deck(int32_t id) { return *(*Set().Decks)[static_cast<size_t>(id)]; }
    // Deck `id`'s slots as (code, copies).
    std::vector<std::pair<std::string, int32_t>> Slots(int32_t id) {
        std::vector<std::pair<std::string, int32_t>> out;
        for (const auto& s : *Deck(id).Slots) out.emplace_back(*s->CardCode, s->Amount);
        return out;
    }
    void Fill(int32_t id, std::vector<std::pair<std::string, int32_t>> slots) {
        for (size_t i = 0; i < slots.size(); ++i) {
            (*Deck(id).Slots)[i]->CardCode = slots[i].first;
            (*Deck(id).Slots)[i]->Amount = slots[i].second;
        }
    }
    AddCardResultType Add(int32_t deck, const std::string& code, int32_t amount,
                          const std::string& replace = "") {
        results.clear();
        Run<AddCardInDeckCommand>(Mode, deck, code, amount, replace);
        EXPECT_EQ(results.size(), 1u) << "one result per add";
        EXPECT_EQ(results.empty() ? "" : results[0].second, code);
        return results.empty() ? AddCardResultType::Empty : results[0].first;
    }
    std::vector<std::pair<AddCardResultType, std::string>> results;
    std::vector<std::pair<SetCommanderResultType, std::string>> commanderResults;
};

using Slots = std::vector<std::pair<std::string, int32_t>>;

}  // namespace

TEST(DeckCommandsTest, CheckCreatesOneDeckSetPerModeWithItsPresetsAndFiresOnce) {
    RulesCommandRun run(DeckGameSettings());
    int updated = 0;
    run.model.deckSets->OnUpdated.Subscribe([&] { ++updated; });
    run.Run<CheckStateDecksCommand>();
    auto& sets = *run.model.deckSets->DeckSets;
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0]->BattleModeId, Mode);
    EXPECT_EQ(sets[1]->BattleModeId, static_cast<int32_t>(BattleMode::FlagCapture));
    ASSERT_EQ(sets[0]->Decks->size(), 4u);
    EXPECT_EQ((*sets[0]->Decks)[0]->CommanderSlot->Code, "caesar");
    EXPECT_EQ(*(*(*sets[0]->Decks)[0]->Slots)[0]->CardCode, "archer");
    EXPECT_EQ((*(*sets[0]->Decks)[0]->Slots)[0]->Amount, 2);
    EXPECT_EQ((*sets[0]->Decks)[1]->CommanderSlot->Code, "");
    EXPECT_EQ((*sets[1]->Decks)[3]->Slots->size(), 2u);
    EXPECT_EQ(updated, 1);

    // A deck read without a commander slot gets an empty one; nothing else changes.
    (*sets[1]->Decks)[2]->CommanderSlot = nullptr;
    run.Run<CheckStateDecksCommand>();
    EXPECT_EQ((*(*run.model.deckSets->DeckSets)[1]->Decks)[2]->CommanderSlot->Code, "");
    EXPECT_EQ(run.model.deckSets->DeckSets->size(), 2u);
    EXPECT_EQ(updated, 1);
}

TEST(DeckCommandsTest, AddingCopiesFollowsTheCopyLimitAndTheCostBudget) {
    struct Case {
        const char* what;
        Slots before;
        const char* code;
        int32_t amount;
        AddCardResultType result;
        Slots after;
    };
    // Costs: archer 3, spear 4, knight 5, caesar 0. Copy limit 3, budget 30.
    const Case cases[] = {
        {"deck cost 24: budget 6 left, 2 copies of cost 4 need 8",
         {{"spear", 1}, {"knight", 3}, {"knight", 1}},
         "spear",
         2,
         AddCardResultType::FailExceedCost,
         {{"spear", 1}, {"knight", 3}, {"knight", 1}}},
        {"one copy fits",
         {{"spear", 1}, {"knight", 3}, {"knight", 1}},
         "spear",
         1,
         AddCardResultType::SuccessAddCopy,
         {{"spear", 2}, {"knight", 3}, {"knight", 1}}},
        {"5 asked, 3 allowed, into a free slot",
         {{"knight", 1}, {"", 0}, {"", 0}},
         "archer",
         5,
         AddCardResultType::SuccessFreeSlot,
         {{"knight", 1}, {"archer", 3}, {"", 0}}},
        {"a slot at the limit answers before the cost",
         {{"knight", 3}, {"knight", 3}, {"archer", 3}},
         "archer",
         1,
         AddCardResultType::FailMaxCopies,
         {{"knight", 3}, {"knight", 3}, {"archer", 3}}},
        {"budget used up",
         {{"knight", 3}, {"knight", 3}, {"archer", 1}},
         "archer",
         1,
         AddCardResultType::FailMaxCost,
         {{"knight", 3}, {"knight", 3}, {"archer", 1}}},
        {"no slot and nothing to replace",
         {{"knight", 1}, {"knight", 1}, {"caesar", 1}},
         "archer",
         1,
         AddCardResultType::FailNoSlots,
         {{"knight", 1}, {"knight", 1}, {"caesar", 1}}},
        {"a locked card",
         {{"", 0}, {"", 0}, {"", 0}},
         "horse",
         1,
         AddCardResultType::FailOther,
         {{"", 0}, {"", 0}, {"", 0}}},
        {"an unknown card",
         {{"", 0}, {"", 0}, {"", 0}},
         "nobody",
         1,
         AddCardResultType::FailOther,
         {{"", 0}, {"", 0}, {"", 0}}},
    };
    for (const auto& c : cases) {
        DeckRun run;
        run.Fill(1, c.before);
        const std::string hash = run.Hash();
        EXPECT_EQ(run.Add(1, c.code, c.amount), c.result) << c.what;
        EXPECT_EQ(run.Slots(1), c.after) << c.what;
        if (c.before == c.after) {
            EXPECT_EQ(run.Hash(), hash) << c.what;
        }
    }
}

TEST(DeckCommandsTest, ReplacingTakesTheSlotOfTheCardToReplaceWithinTheBudget) {
    struct Case {
        const char* what;
        Slots before;
        int32_t amount;
        const char* replace;
        AddCardResultType result;
        Slots after;
    };
    // Replacing knight (cost 5) by archer (cost 3).
    const Case cases[] = {
        {"5 x 2 out, 3 x 3 in needs -1: always",
         {{"knight", 2}, {"knight", 3}, {"knight", 3}},
         3,
         "knight",
         AddCardResultType::SuccessReplace,
         {{"archer", 3}, {"knight", 3}, {"knight", 3}}},
        {"needs 9 - 5 = 4 with 5 left",
         {{"knight", 1}, {"knight", 3}, {"caesar", 1}},
         3,
         "knight",
         AddCardResultType::SuccessReplace,
         {{"archer", 3}, {"knight", 3}, {"caesar", 1}}},
        {"needs 4 with 0 left",
         {{"knight", 1}, {"knight", 3}, {"knight", 3}},
         5,
         "knight",
         AddCardResultType::FailMaxCost,
         {{"knight", 1}, {"knight", 3}, {"knight", 3}}},
        {"needs 9 - 0 with 5 left",
         {{"caesar", 1}, {"knight", 3}, {"knight", 2}},
         3,
         "caesar",
         AddCardResultType::FailExceedCost,
         {{"caesar", 1}, {"knight", 3}, {"knight", 2}}},
        {"the card to replace is not in the deck",
         {{"knight", 1}, {"knight", 1}, {"knight", 1}},
         1,
         "caesar",
         AddCardResultType::FailNoSlots,
         {{"knight", 1}, {"knight", 1}, {"knight", 1}}},
    };
    for (const auto& c : cases) {
        DeckRun run;
        run.Fill(2, c.before);
        EXPECT_EQ(run.Add(2, "archer", c.amount, c.replace), c.result) << c.what;
        EXPECT_EQ(run.Slots(2), c.after) << c.what;
    }
}

TEST(DeckCommandsTest, SlotAndDeckNoticesFireAtOnce) {
    DeckRun run;
    std::vector<std::string> log;
    auto& slot = *(*run.Deck(1).Slots)[0];
    slot.OnCardChanged.Subscribe([&] { log.push_back("card"); });
    slot.OnCopiesChanged.Subscribe([&] { log.push_back("copies"); });
    run.Deck(1).OnChanged.Subscribe([&] { log.push_back("deck"); });
    run.Add(1, "archer", 1);
    run.Add(1, "archer", 1);
    run.Run<RemoveCardFromDeckCommand>(Mode, 1, "archer", 1);
    run.Run<RemoveCardFromDeckCommand>(Mode, 1, "archer", 5);
    EXPECT_EQ(log,
              (std::vector<std::string>{"card", "deck", "copies", "deck", "copies", "deck", "card", "deck"}));
    EXPECT_EQ(run.Slots(1)[0], (std::pair<std::string, int32_t>{"", 0}))
        << "removing more than held empties the slot";
    EXPECT_EQ(run.queuedCount, 0u) << "deck notices are not queued";
}

TEST(DeckCommandsTest, CommandersAreSetOnceAndRemoved) {
    DeckRun run;
    std::vector<std::string> log;
    run.Deck(1).CommanderSlot->OnChanged.Subscribe([&] { log.push_back("commander"); });
    run.Deck(1).OnChanged.Subscribe([&] { log.push_back("deck"); });

    const auto t = run.Run<SetCommanderInDeckCommand>(Mode, 1, "caesar");
    EXPECT_EQ(run.Deck(1).CommanderSlot->Code, "caesar");
    run.Run<SetCommanderInDeckCommand>(Mode, 1, "caesar");
    run.Run<SetCommanderInDeckCommand>(Mode, 1, "horse");
    run.Run<SetCommanderInDeckCommand>(Mode, 1, "knight");
    EXPECT_EQ(run.Deck(1).CommanderSlot->Code, "knight") << "any owned card may lead";
    EXPECT_EQ(run.commanderResults, (std::vector<std::pair<SetCommanderResultType, std::string>>{
                                        {SetCommanderResultType::SuccessSet, "caesar"},
                                        {SetCommanderResultType::FailSameCommander, "caesar"},
                                        {SetCommanderResultType::FailOther, "horse"},
                                        {SetCommanderResultType::SuccessSet, "knight"}}));
    EXPECT_EQ(log, (std::vector<std::string>{"commander", "deck", "commander", "deck"}));
    EXPECT_EQ(*t->GetArgs(), (CommandArgs{UntaggedValue(Mode), UntaggedValue(int32_t{1}),
                                          UntaggedValue(std::string("caesar"))}));

    run.Run<RemoveCommanderFromDeckCommand>(Mode, 1);
    EXPECT_EQ(run.Deck(1).CommanderSlot->Code, "");
    EXPECT_EQ(log.size(), 6u);
}

TEST(DeckCommandsTest, ReplacingADeckListEmptiesTheSlotsThenAddsEachEntryUnderTheRules) {
    DeckRun run;
    run.Fill(0, {{"knight", 3}, {"knight", 2}, {"archer", 1}});
    const auto t = run.Run<ReplaceCardsFromDeckCommand>(
        Mode, 0, std::vector<std::string>{"archer", "", "knight", "caesar", "horse"},
        std::vector<int32_t>{2, 3, 0, 1});
    EXPECT_EQ(run.Slots(0), (Slots{{"archer", 2}, {"caesar", 1}, {"", 0}}))
        << "shorter length; empty code and 0 copies skipped";
    EXPECT_EQ(run.Deck(0).CommanderSlot->Code, "caesar") << "the commander stays";
    EXPECT_EQ(run.results, (std::vector<std::pair<AddCardResultType, std::string>>{
                               {AddCardResultType::SuccessFreeSlot, "archer"},
                               {AddCardResultType::SuccessFreeSlot, "caesar"}}));
    EXPECT_EQ(*t->GetArgs(),
              (CommandArgs{
                  UntaggedValue(Mode), UntaggedValue(int32_t{0}),
                  UntaggedValue(UntaggedValue::List{
                      UntaggedValue(std::string("archer")), UntaggedValue(std::string("")),
                      UntaggedValue(std::string("knight")), UntaggedValue(std::string("caesar")),
                      UntaggedValue(std::string("horse"))}),
                  UntaggedValue(UntaggedValue::List{UntaggedValue(int32_t{2}), UntaggedValue(int32_t{3}),
                                                    UntaggedValue(int32_t{0}), UntaggedValue(int32_t{1})})}));

    // Built from untyped values: numbers as their decimal text, nil as the empty text.
    const auto made = MetaModels::MetaCommandTable().Create(
        ReplaceCardsFromDeckCommand::CommandTypeName,
        {UntaggedValue(Mode), UntaggedValue(int32_t{0}),
         UntaggedValue(UntaggedValue::List{UntaggedValue(int64_t{12}), UntaggedValue(),
                                           UntaggedValue(std::string("archer"))}),
         UntaggedValue(UntaggedValue::List{UntaggedValue(uint8_t{1}), UntaggedValue(int16_t{2}),
                                           UntaggedValue(int32_t{3})})});
    const auto& replace = dynamic_cast<const ReplaceCardsFromDeckCommand&>(*made);
    EXPECT_EQ(*replace.Cards, (std::vector<std::string>{"12", "", "archer"}));
    EXPECT_EQ(*replace.Amounts, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_THROW((void)MetaModels::MetaCommandTable().Create(
                     ReplaceCardsFromDeckCommand::CommandTypeName,
                     {UntaggedValue(Mode), UntaggedValue(int32_t{0}), UntaggedValue(UntaggedValue::List{}),
                      UntaggedValue(UntaggedValue::List{UntaggedValue(std::string("x"))})}),
                 MetaModels::CommandArgumentsError);

    const std::string hash = run.Hash();
    run.Run<ReplaceCardsFromDeckCommand>(Mode, 0, std::nullopt, std::vector<int32_t>{1});
    run.Run<ReplaceCardsFromDeckCommand>(Mode, 7, std::vector<std::string>{"archer"},
                                         std::vector<int32_t>{1});
    EXPECT_EQ(run.Hash(), hash) << "a missing list or deck changes nothing";
}

TEST(DeckCommandsTest, SelectingADeckStoresOnlyAnIndexOfTheSet) {
    DeckRun run;
    run.Run<SelectDeckCommand>(Mode, 2);
    EXPECT_EQ(run.Set().SelectedDeck, 2);
    const std::string hash = run.Hash();
    run.Run<SelectDeckCommand>(Mode, 4);
    run.Run<SelectDeckCommand>(Mode, -1);
    run.Run<SelectDeckCommand>(99, 1);
    EXPECT_EQ(run.Hash(), hash);
}

TEST(DeckCommandsTest, ClearingBotDecksEmptiesDeckThreeAndMovesItsPlayerToDeckZero) {
    DeckRun run;
    run.Fill(3, {{"knight", 2}, {"archer", 1}, {"", 0}});
    run.Fill(1, {{"knight", 2}, {"", 0}, {"", 0}});
    run.Deck(3).CommanderSlot->Code = "caesar";
    run.Set().SelectedDeck = 3;
    run.Set(0).SelectedDeck = 1;
    run.Run<ClearBotDecksCommand>();
    EXPECT_EQ(run.Slots(3), (Slots{{"", 0}, {"", 0}, {"", 0}}));
    EXPECT_EQ(run.Slots(1), (Slots{{"knight", 2}, {"", 0}, {"", 0}}));
    EXPECT_EQ(run.Set().SelectedDeck, 0);
    EXPECT_EQ(run.Set(0).SelectedDeck, 1);
    EXPECT_EQ(run.Deck(3).CommanderSlot->Code, "caesar") << "only card slots are cleared";
}
