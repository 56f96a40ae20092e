#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "meta/rules/commands/cards/AddCopiesCardCommand.h"
#include "meta/rules/commands/cards/AddExperienceCardMetaCommand.h"
#include "meta/rules/commands/cards/AddExperienceCommanderMetaCommand.h"
#include "meta/rules/commands/cards/BuyGradeCardCommand.h"
#include "meta/rules/commands/cards/BuyGradePerkCardMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetExperienceCardMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetExperienceCommanderMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetGradeCardMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetGradeCommanderMetaCommand.h"
#include "meta/rules/commands/cards/CheckStateCardsCommand.h"
#include "meta/rules/commands/cards/SetRecentlyReceivedCardCommand.h"
#include "meta/rules/commands/cards/SetViewedCardCommand.h"
#include "meta/rules/commands/cards/UnlockAllCardsCommand.h"
#include "meta/rules/commands/nations/CheckStateNationsMetaCommand.h"
#include "tests/meta/rules/commands/cards/CardSettingsFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::Testing;
using namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards;
using Halvrek::SharedLogic::Commands::Battle::PlayerBattleResult;
using Halvrek::SharedLogic::MetaModels::CommandArgs;
using Halvrek::SharedLogic::MetaModels::UntaggedValue;
using Halvrek::SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel;
using Halvrek::SharedLogic::MetaModels::ResourceModel::RuneType;
using Halvrek::SharedLogic::MetaModels::ResourceModel::TypeRuneModel;
using Halvrek::SharedLogic::PlayerData::CardsData::BattleMode;
namespace Commanders = Halvrek::SharedLogic::MetaModels::Commands::Commanders;

namespace {

// A run whose collection has been checked against the catalogue: archer owned at grade 1,
// caesar at grade 2, knight and horse locked.
struct CardRun : RulesCommandRun {
    CardRun() : RulesCommandRun(CardGameSettings()) { Run<CheckStateCardsCommand>(); }

    CardModel& CardOf(const std::string& code) {
        for (auto& c : *model.collection->Cards)
            if (c->Code == code) return *c;
        throw std::logic_error("no card " + code);
    }
    void SetRunes(RuneType type, int32_t amount) {
        model.gameResources->Runes->emplace_back(TypeRuneModel(static_cast<int32_t>(type), amount));
    }
    std::vector<int32_t> Slots(const std::string& code) { return *CardOf(code).PerkSlots; }
};

// Every notification of one card, in the order delivered.
struct CardLog {
    std::vector<std::string> lines;
    void Watch(CardModel& card) {
        card.OnUnlocked.Subscribe([this](const NullableString& c) { lines.push_back("unlocked " + *c); });
        card.OnCopiesUpdated.Subscribe(
            [this](const NullableString&, int32_t v) { lines.push_back("copies " + std::to_string(v)); });
        card.OnGradeIncreased.Subscribe(
            [this](const NullableString&, int32_t v) { lines.push_back("grade " + std::to_string(v)); });
        card.OnExperienceUpdated.Subscribe(
            [this](const NullableString&, int32_t v) { lines.push_back("experience " + std::to_string(v)); });
        card.OnGloryUpdated.Subscribe(
            [this](const NullableString&, int32_t v) { lines.push_back("glory " + std::to_string(v)); });
        card.OnPerkSlotUnlocked.Subscribe(
            [this](const NullableString&, int32_t v) { lines.push_back("slot " + std::to_string(v)); });
        card.OnPerkSlotGradeIncreased.Subscribe(
            [this](const NullableString&, int32_t v) { lines.push_back("perk " + std::to_string(v)); });
    }
};

}  // namespace

TEST(CardCommandsTest, CheckCreatesOneModelPerCatalogueCardOwningTheStartCardsWithoutNotices) {
    RulesCommandRun run(CardGameSettings());
    int updated = 0;
    run.model.collection->OnCardsUpdated.Subscribe([&] { ++updated; });
    const auto t = run.Run<CheckStateCardsCommand>();
    EXPECT_EQ(t->GetCommandType(),
              "Halvrek.SharedLogic.Source.MetaModel.Commands.Cards.CheckStateCardsCommand");
    const auto& cards = *run.model.collection->Cards;
    ASSERT_EQ(cards.size(), 4u);
    struct Expect {
        const char* code;
        int32_t grade;
        size_t slots;
    };
    const Expect expected[] = {{"archer", 1, 0}, {"knight", -1, 0}, {"caesar", 2, 0}, {"horse", -1, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(cards[i]->Code, expected[i].code) << "settings order";
        EXPECT_EQ(cards[i]->Grade, expected[i].grade) << expected[i].code;
        EXPECT_EQ(cards[i]->Rank, -1);
        EXPECT_EQ(cards[i]->Copies, 0);
        EXPECT_FALSE(cards[i]->IsNew) << "no unlock for start cards";
        EXPECT_FALSE(cards[i]->RecentlyReceived);
        EXPECT_EQ(cards[i]->PerkSlots->size(), expected[i].slots);
    }
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(run.queuedCount, 1u) << "only the collection's notice";

    const std::string hash = run.Hash();
    run.Run<CheckStateCardsCommand>();
    EXPECT_EQ(run.Hash(), hash) << "a second check changes nothing";
}

TEST(CardCommandsTest, PerkSlotsOpenInOrderAsTheGradeReachesThem) {
    CardRun run;
    // {3, 5, 7}: grade 5 with no open slot opens the first two in one check, each announced.
    CardLog log;
    log.Watch(run.CardOf("archer"));
    run.CardOf("archer").Grade = 5;
    run.Run<CheckStateCardsCommand>();
    EXPECT_EQ(run.Slots("archer"), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"slot 0", "slot 1"}));

    // Set straight to grade 9, a fresh card opens all three at once.
    CardRun other;
    CardLog otherLog;
    otherLog.Watch(other.CardOf("archer"));
    other.Run<CheatSetGradeCardMetaCommand>("archer", 9);
    EXPECT_EQ(other.CardOf("archer").Grade, 9);
    EXPECT_EQ(other.Slots("archer"), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(otherLog.lines, (std::vector<std::string>{"slot 0", "slot 1", "slot 2"})) << "no grade notice";
}

TEST(CardCommandsTest, ACardReadWithoutASlotArrayGetsOneOnlyWhenASlotOpens) {
    CardRun run;
    run.CardOf("archer").PerkSlots = std::nullopt;
    const std::string hash = run.Hash();
    run.Run<CheckStateCardsCommand>();
    EXPECT_EQ(run.Hash(), hash) << "grade 1 opens nothing: the nil array stays";
    run.CardOf("archer").Grade = 3;
    run.Run<CheckStateCardsCommand>();
    EXPECT_EQ(run.Slots("archer"), std::vector<int32_t>{0});
}

TEST(CardCommandsTest, CheatGradeIsHeldWithinStartAndMaxGrade) {
    const std::pair<int32_t, int32_t> cases[] = {{-4, 1}, {0, 1}, {6, 6}, {10, 10}, {99, 10}};
    for (const auto& [asked, stored] : cases) {
        CardRun run;
        run.Run<CheatSetGradeCardMetaCommand>("archer", asked);
        EXPECT_EQ(run.CardOf("archer").Grade, stored) << asked;
    }
    CardRun run;
    run.Run<Commanders::CheatSetGradeCommanderMetaCommand>("caesar", 99);
    EXPECT_EQ(run.CardOf("caesar").Grade, 99) << "the commander's is unbounded";
    EXPECT_TRUE(run.CardOf("caesar").PerkSlots->empty());
}

TEST(CardCommandsTest, BuyingAGradePaysCopiesGoldAndGivesPlayerExperience) {
    CardRun run;
    CardModel& archer = run.CardOf("archer");
    archer.Grade = 2;
    archer.Copies = 5;
    run.model.gameResources->Gold->Value = 100;
    CardLog log;
    log.Watch(archer);
    std::vector<Halvrek::SharedLogic::Shop::PaymentData> payments;
    run.model.gameResources->OnCurrencyPayment.Subscribe(
        [&](const Halvrek::SharedLogic::Shop::PaymentData& p) { payments.push_back(p); });
    std::vector<int32_t> goldChanges;
    run.model.gameResources->Gold->OnChange.Subscribe([&](int32_t v) { goldChanges.push_back(v); });

    const auto t = run.Run<BuyGradeCardCommand>("archer");
    EXPECT_EQ(archer.Grade, 3);
    EXPECT_EQ(archer.Copies, 1) << "grade 3 takes 4 copies";
    EXPECT_EQ(run.model.gameResources->Gold->Value, 60) << "and 40 gold";
    EXPECT_EQ(goldChanges, std::vector<int32_t>{-40});
    EXPECT_EQ(run.model.gameProgression->ExperienceModel->points, 9)
        << "player experience for upgrading from grade 2";
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].Price, 40);
    EXPECT_EQ(payments[0].Amount, 4);
    EXPECT_EQ(payments[0].ProductId, "CardUpgrade_archer");
    EXPECT_EQ(payments[0].PurchaseType, Halvrek::SharedLogic::Shop::PurchaseType::CardUpgrade);
    EXPECT_EQ(payments[0].CurrencyType, Halvrek::SharedLogic::Shop::CurrencyType::Gold);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"grade 3", "copies 1", "slot 0"}))
        << "grade 3 opens the first slot";
    EXPECT_EQ(*t->GetArgs(), CommandArgs{UntaggedValue(std::string("archer"))});
}

TEST(CardCommandsTest, BuyingAGradeOneBelowTheMaximumPaysTheLastEntriesAndAtTheMaximumNothing) {
    CardRun run;
    CardModel& archer = run.CardOf("archer");
    archer.Grade = 9;
    archer.Copies = 18;
    run.model.gameResources->Gold->Value = 180;
    run.Run<BuyGradeCardCommand>("archer");
    EXPECT_EQ(archer.Grade, 10);
    EXPECT_EQ(archer.Copies, 0);
    EXPECT_EQ(run.model.gameResources->Gold->Value, 0);
    EXPECT_EQ(run.model.gameProgression->ExperienceModel->points, 9)
        << "grades past the table use its last entry";

    archer.Copies = 100;
    run.model.gameResources->Gold->Value = 1000;
    const std::string hash = run.Hash();
    run.Run<BuyGradeCardCommand>("archer");
    EXPECT_EQ(run.Hash(), hash) << "at the maximum grade";
}

TEST(CardCommandsTest, BuyingAGradeWithoutEnoughOrWithoutSettingsChangesNothing) {
    struct Case {
        const char* what;
        void (*arrange)(CardRun&);
        const char* code;
    };
    const Case cases[] = {
        {"one copy short", [](CardRun& r) { r.CardOf("archer").Copies = 1; }, "archer"},
        {"one gold short", [](CardRun& r) { r.model.gameResources->Gold->Value = 19; }, "archer"},
        {"unknown card", [](CardRun&) {}, "nobody"},
        {"no experience table", [](CardRun& r) { r.settings.experienceSettings = nullptr; }, "archer"},
        {"no rarity entry",
         [](CardRun& r) {
             r.settings.CardsMetaSettings->CardRarities->erase(
                 r.settings.CardsMetaSettings->CardRarities->begin());
         },
         "archer"},
        {"no copies entry for the grade",
         [](CardRun& r) { r.settings.CardsMetaSettings->CardRarities->at(0)->CopiesForUpgrade->resize(2); },
         "archer"},
    };
    for (const auto& c : cases) {
        CardRun run;
        run.CardOf("archer").Copies = 2;
        run.model.gameResources->Gold->Value = 20;
        c.arrange(run);
        const std::string hash = run.Hash();
        run.Run<BuyGradeCardCommand>(c.code);
        EXPECT_EQ(run.Hash(), hash) << c.what;
    }
}

TEST(CardCommandsTest, PerkUpgradesPayExperienceAndRunesRarityFirstThenNationThenUniversal) {
    CardRun run;
    CardModel& archer = run.CardOf("archer");
    archer.Grade = 5;
    archer.PerkSlots = std::vector<int32_t>{0, 1};
    archer.Experience = 350;
    run.SetRunes(RuneType::Universal, 5);
    run.SetRunes(RuneType::Celt, 3);
    run.SetRunes(RuneType::Common, 4);
    run.SetRunes(RuneType::Rome, 9);
    std::vector<std::pair<RuneType, int32_t>> spent;
    run.model.gameResources->OnRunesChange.Subscribe(
        [&](RuneType t, int32_t v) { spent.emplace_back(t, v); });
    CardLog log;
    log.Watch(archer);

    // Slot 0 to perk grade 1: 100 experience, 10 runes from 4 + 3 + 5.
    const auto t = run.Run<BuyGradePerkCardMetaCommand>("archer", 0);
    EXPECT_EQ(*archer.PerkSlots, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(archer.Experience, 250);
    EXPECT_EQ(spent, (std::vector<std::pair<RuneType, int32_t>>{
                         {RuneType::Common, -4}, {RuneType::Celt, -3}, {RuneType::Universal, -3}}));
    EXPECT_EQ(run.model.gameResources->GetRunes(RuneType::Universal), 2);
    EXPECT_EQ(run.model.gameResources->GetRunes(RuneType::Rome), 9)
        << "another nation's runes are never touched";
    EXPECT_EQ(log.lines, (std::vector<std::string>{"perk 0", "experience 250"}));
    EXPECT_EQ(*t->GetArgs(), (CommandArgs{UntaggedValue(std::string("archer")), UntaggedValue(int32_t{0})}));

    // Slot 1 to perk grade 2: 3 runes, all from 5 rarity runes; the nation and universal spends
    // are skipped.
    spent.clear();
    run.model.gameResources->Runes->at(2)->Amount = 5;
    run.Run<BuyGradePerkCardMetaCommand>("archer", 1);
    EXPECT_EQ(*archer.PerkSlots, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(archer.Experience, 50);
    EXPECT_EQ(spent, (std::vector<std::pair<RuneType, int32_t>>{{RuneType::Common, -3}}));

    // At the last perk grade a slot cannot be upgraded.
    archer.Experience = 10'000;
    run.model.gameResources->Runes->at(0)->Amount = 100;
    const std::string hash = run.Hash();
    run.Run<BuyGradePerkCardMetaCommand>("archer", 1);
    EXPECT_EQ(run.Hash(), hash);
}

TEST(CardCommandsTest, PerkUpgradesWithoutEnoughChangeNothing) {
    struct Case {
        const char* what;
        int32_t slot;
        int32_t experience;
        int32_t universal;
    };
    const Case cases[] = {
        {"experience short", 0, 99, 10},
        {"runes short", 0, 100, 9},
        {"slot not open", 1, 500, 50},
        {"negative slot", -1, 500, 50},
    };
    for (const auto& c : cases) {
        CardRun run;
        CardModel& archer = run.CardOf("archer");
        archer.Grade = 3;
        archer.PerkSlots = std::vector<int32_t>{0};
        archer.Experience = c.experience;
        run.SetRunes(RuneType::Universal, c.universal);
        const std::string hash = run.Hash();
        run.Run<BuyGradePerkCardMetaCommand>("archer", c.slot);
        EXPECT_EQ(run.Hash(), hash) << c.what;
    }
}

TEST(CardCommandsTest, BattleExperienceFromScoreMultiplierAndBaseWithGloryForTheNation) {
    struct Case {
        const char* what;
        int32_t grade;
        int32_t value;
        PlayerBattleResult result;
        bool multiplierMode;
        int32_t experience;
        int32_t glory;
    };
    // Base experience {10, 20, 50}; result multipliers {10000, 5000, 7000}.
    const Case cases[] = {
        {"win at grade 2", 2, 1'000'000, PlayerBattleResult::Win, false, 50, 5},
        {"win in a card-experience mode", 2, 1'000'000, PlayerBattleResult::Win, true, 150, 5},
        {"loss in a card-experience mode", 2, 1'000'000, PlayerBattleResult::Lose, true, 25, 2},
        {"grade past the table uses the last entry", 7, 1'000'000, PlayerBattleResult::Win, false, 50, 5},
        {"locked card uses entry 0", -1, 3'000'000, PlayerBattleResult::Draw, false, 21, 2},
        {"truncated toward zero", 1, 999'999, PlayerBattleResult::Win, false, 19, 1},
        {"negative score", 1, -1'500'000, PlayerBattleResult::Win, false, -30, -3},
    };
    for (const auto& c : cases) {
        auto settings = CardGameSettings();
        GameSettingsModels::BattleVariantsSettings variants;
        GameSettingsModels::BattleVariantSettings first;
        first.BattleMode = BattleMode::EndlessDeck;
        first.RewardType = c.multiplierMode
                               ? GameSettingsModels::BattleVariantRewardType::CardExperienceMultiplier
                               : GameSettingsModels::BattleVariantRewardType::Default;
        GameSettingsModels::BattleVariantSettings later = first;
        later.RewardType = GameSettingsModels::BattleVariantRewardType::CardExperienceMultiplier;
        variants.Variants = std::vector<Box<GameSettingsModels::BattleVariantSettings>>{first, later};
        settings.BattleVariants = variants;
        RulesCommandRun run(std::move(settings));
        run.Run<CheckStateCardsCommand>();
        run.Run<MetaModels::Commands::Nations::CheckStateNationsMetaCommand>();
        CardModel& archer = *(*run.model.collection->Cards)[0];
        archer.Grade = c.grade;

        const auto t =
            run.Run<AddExperienceCardMetaCommand>("archer", c.value, BattleMode::EndlessDeck, c.result);
        EXPECT_EQ(archer.Experience, c.experience) << c.what;
        EXPECT_EQ(archer.Glory, c.glory) << c.what;
        EXPECT_EQ((*run.model.nations->Nations)[1]->Glory, c.glory) << c.what << ": the Celt nation";
        EXPECT_EQ(*t->GetArgs(),
                  (CommandArgs{UntaggedValue(std::string("archer")), UntaggedValue(c.value),
                               UntaggedValue(int32_t{3}), UntaggedValue(static_cast<int32_t>(c.result))}));
    }
}

TEST(CardCommandsTest, CopiesUnlockALockedCardAndOnlyAddToAnOwnedOne) {
    CardRun run;
    CardLog log;
    log.Watch(run.CardOf("horse"));
    run.Run<AddCopiesCardCommand>("horse", 3);
    CardModel& horse = run.CardOf("horse");
    EXPECT_EQ(horse.Copies, 3);
    EXPECT_EQ(horse.Grade, 1) << "the Common start grade";
    EXPECT_TRUE(horse.IsNew);
    EXPECT_TRUE(horse.RecentlyReceived);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"copies 3", "unlocked horse"}));

    log.lines.clear();
    horse.IsNew = false;
    run.Run<AddCopiesCardCommand>("horse", 2);
    EXPECT_EQ(horse.Copies, 5);
    EXPECT_EQ(horse.Grade, 1);
    EXPECT_FALSE(horse.IsNew);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"copies 5"}));

    const std::string hash = run.Hash();
    run.Run<AddCopiesCardCommand>("nobody", 2);
    EXPECT_EQ(run.Hash(), hash);
}

TEST(CardCommandsTest, CopiesUnlockAtGradeZeroWithoutRarityOrCardSettings) {
    CardRun run;
    run.settings.CardsMetaSettings = nullptr;
    run.Run<AddCopiesCardCommand>("knight", 1);
    EXPECT_EQ(run.CardOf("knight").Grade, 0);

    CardModel ghost;
    ghost.Code = "ghost";
    ghost.Grade = -1;
    run.model.collection->Cards->emplace_back(ghost);
    run.Run<AddCopiesCardCommand>("ghost", 1);
    EXPECT_EQ(run.CardOf("ghost").Grade, 0) << "unlocked; no perk rules to open slots by";
    EXPECT_TRUE(run.CardOf("ghost").PerkSlots->empty());
}

TEST(CardCommandsTest, UnlockAllSetsEveryCardWithSettingsToTheChosenGrade) {
    struct Case {
        UnlockCardType type;
        int32_t archerGrade, knightGrade;
        std::vector<int32_t> archerSlots, knightSlots;
    };
    // The last perk rarity (Rare) opens its last slot at grade 2; Common perks end at grade 2,
    // Rare at grade 3.
    const Case cases[] = {
        {UnlockCardType::StartGrade, 1, 0, {}, {}},
        {UnlockCardType::AllPerksAvailable, 2, 2, {}, {0, 0}},
        {UnlockCardType::AllPerksLastGrade, 2, 2, {}, {3, 3}},
    };
    for (const auto& c : cases) {
        CardRun run;
        run.CardOf("archer").Copies = 7;
        run.CardOf("archer").Experience = 9;
        run.CardOf("archer").PerkSlots = std::vector<int32_t>{2};
        CardModel ghost;
        ghost.Code = "ghost";
        ghost.Grade = -1;
        run.model.collection->Cards->emplace_back(ghost);
        run.Run<UnlockAllCardsCommand>(c.type);
        EXPECT_EQ(run.CardOf("archer").Grade, c.archerGrade);
        EXPECT_EQ(run.CardOf("knight").Grade, c.knightGrade);
        EXPECT_EQ(run.Slots("archer"), c.archerSlots) << "slots removed, then reopened by the grade";
        EXPECT_EQ(run.Slots("knight"), c.knightSlots);
        EXPECT_FALSE(run.CardOf("knight").IsNew);
        EXPECT_TRUE(run.CardOf("knight").RecentlyReceived);
        EXPECT_EQ(run.CardOf("archer").Copies, 7);
        EXPECT_EQ(run.CardOf("archer").Experience, 9);
        EXPECT_EQ(run.CardOf("ghost").Grade, -1) << "a card without settings is left alone";
    }
}

TEST(CardCommandsTest, CommanderExperienceGoesToTheSelectedDecksCommander) {
    CardRun run;
    Halvrek::SharedLogic::MetaModels::Cards::Decks::DeckSetModel set;
    set.BattleModeId = 2;
    set.SelectedDeck = 1;
    set.Decks.emplace();
    for (int i = 0; i < 4; ++i)
        set.Decks->emplace_back(Halvrek::SharedLogic::MetaModels::Cards::Decks::DeckModel(1));
    (*set.Decks)[1]->CommanderSlot->Code = "caesar";
    run.model.deckSets->DeckSets->emplace_back(set);
    run.model.battleVariants->SelectedBattleModeId = 2;

    const auto t = run.Run<Commanders::AddExperienceCommanderMetaCommand>(40);
    EXPECT_EQ(run.CardOf("caesar").Experience, 40);
    EXPECT_EQ(t->GetCommandType(),
              "Halvrek.SharedLogic.MetaModels.Commands.Commanders.AddExperienceCommanderMetaCommand");

    run.model.battleVariants->SelectedBattleModeId = 0;
    std::string hash = run.Hash();
    run.Run<Commanders::AddExperienceCommanderMetaCommand>(40);
    EXPECT_EQ(run.Hash(), hash) << "no deck set for the selected mode";

    run.model.battleVariants->SelectedBattleModeId = 2;
    (*run.model.deckSets->DeckSets)[0]->SelectedDeck = 0;
    hash = run.Hash();
    run.Run<Commanders::AddExperienceCommanderMetaCommand>(40);
    EXPECT_EQ(run.Hash(), hash) << "no commander in the selected deck";
}

TEST(CardCommandsTest, SmallCommandsSetOneMemberAndIgnoreUnknownCodes) {
    CardRun run;
    CardModel& knight = run.CardOf("knight");
    knight.IsNew = true;
    knight.RecentlyReceived = true;
    run.Run<SetRecentlyReceivedCardCommand>("knight");
    EXPECT_FALSE(knight.RecentlyReceived);
    EXPECT_TRUE(knight.IsNew);
    run.Run<SetViewedCardCommand>("knight");
    EXPECT_FALSE(knight.IsNew);
    run.Run<CheatSetExperienceCardMetaCommand>("knight", 77);
    EXPECT_EQ(knight.Experience, 77);
    run.Run<Commanders::CheatSetExperienceCommanderMetaCommand>("caesar", 12);
    EXPECT_EQ(run.CardOf("caesar").Experience, 12);
    EXPECT_EQ(run.queuedCount, 0u) << "no notification";

    const std::string hash = run.Hash();
    run.Run<SetRecentlyReceivedCardCommand>("nobody");
    run.Run<SetViewedCardCommand>("nobody");
    run.Run<CheatSetExperienceCardMetaCommand>("nobody", 1);
    run.Run<CheatSetGradeCardMetaCommand>("nobody", 1);
    run.Run<Commanders::CheatSetExperienceCommanderMetaCommand>("nobody", 1);
    run.Run<Commanders::CheatSetGradeCommanderMetaCommand>("nobody", 1);
    EXPECT_EQ(run.Hash(), hash);
}
