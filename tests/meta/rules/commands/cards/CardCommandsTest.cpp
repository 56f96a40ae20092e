/*
 * Checks the card commands for the state check, cheat grades, grade purchases and perk upgrades
 * against the small catalogue. All but the first test start from a CardRun, whose constructor has
 * already run one check, then edit the models directly and run the command under test. A command
 * that must do nothing is checked by comparing run.Hash() before and after, so the hash has to be
 * taken after the last manual edit. Notices are recorded by subscribing before the command runs.
 */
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
#include "tests/meta/rules/commands/cards/CardCommandsKit.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::Testing;
using namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards;
namespace Commanders = Halvrek::SharedLogic::MetaModels::Commands::Commanders;

TEST(CardCommandsTest, CheckCreatesOneModelPerCatalogueCardOwningTheStartCardsWithoutNotices) {
    // A bare run is used instead of CardRun, so that the subscription below is in place before the
    // first check creates the cards.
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
    // Archer takes the Common start grade 1 and caesar the Epic commander start grade 2; -1 marks
    // a locked card. No slots are open, as the first Common one needs grade 3.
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

    // The check has to be repeatable, because other tests run it again on a collection that
    // already exists.
    const std::string hash = run.Hash();
    run.Run<CheckStateCardsCommand>();
    EXPECT_EQ(run.Hash(), hash) << "a second check changes nothing";
}

// A slot opens when the card grade reaches its threshold, and its notice carries the slot index.
// Opening continues until the next threshold is too high: at grade 5 the thresholds 3 and 5 pass
// and 7 does not.
TEST(CardCommandsTest, PerkSlotsOpenInOrderAsTheGradeReachesThem) {
    CardRun run;
    // {3, 5, 7}: grade 5 with no open slot opens the first two in one check, each announced.
    CardLog log;
    // Subscribed after CardRun's own check, so the log holds only what the next command sends.
    log.Watch(run.CardOf("archer"));
    run.CardOf("archer").Grade = 5;
    run.Run<CheckStateCardsCommand>();
    EXPECT_EQ(run.Slots("archer"), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"slot 0", "slot 1"}));

    // Set straight to grade 9, a fresh card opens all three at once.
    CardRun other;
    // The cheat command opens slots by itself, without a separate check, and announces them but
    // not the grade.
    CardLog otherLog;
    otherLog.Watch(other.CardOf("archer"));
    other.Run<CheatSetGradeCardMetaCommand>("archer", 9);
    EXPECT_EQ(other.CardOf("archer").Grade, 9);
    EXPECT_EQ(other.Slots("archer"), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(otherLog.lines, (std::vector<std::string>{"slot 0", "slot 1", "slot 2"})) << "no grade notice";
}

TEST(CardCommandsTest, ACardReadWithoutASlotArrayGetsOneOnlyWhenASlotOpens) {
    CardRun run;
    // Replaces the empty array left by the check with no array at all. The two count as different
    // states, so a check that merely normalised it would change the hash.
    run.CardOf("archer").PerkSlots = std::nullopt;
    const std::string hash = run.Hash();
    run.Run<CheckStateCardsCommand>();
    EXPECT_EQ(run.Hash(), hash) << "grade 1 opens nothing: the nil array stays";
    run.CardOf("archer").Grade = 3;
    run.Run<CheckStateCardsCommand>();
    EXPECT_EQ(run.Slots("archer"), std::vector<int32_t>{0});
}

// The bounds are the Common StartGrade 1 and MaxGrade 10: -4 and 0 rise to 1, 99 falls to 10, and
// 6 is stored as given.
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
    // Even at grade 99 caesar gets no slots; the perk table has entries for Common and Rare, not
    // for Epic.
    EXPECT_TRUE(run.CardOf("caesar").PerkSlots->empty());
}

// Two different indexes are at work. The price is read at the grade being reached, entry 3 with 4
// copies and 40 gold, while player experience is read at the grade being left, entry 2 of {5, 7,
// 9}, which is 9.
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
    // The gold notice carries the change, not the new balance of 60.
    EXPECT_EQ(goldChanges, std::vector<int32_t>{-40});
    EXPECT_EQ(run.model.gameProgression->ExperienceModel->points, 9)
        << "player experience for upgrading from grade 2";
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].Price, 40);
    // Amount matches the 4 copies used, while Price is the gold.
    EXPECT_EQ(payments[0].Amount, 4);
    EXPECT_EQ(payments[0].ProductId, "CardUpgrade_archer");
    EXPECT_EQ(payments[0].PurchaseType, Halvrek::SharedLogic::Shop::PurchaseType::CardUpgrade);
    EXPECT_EQ(payments[0].CurrencyType, Halvrek::SharedLogic::Shop::CurrencyType::Gold);
    // The order is part of the contract: the new grade is announced before the copies left, and
    // the slots it opens come last.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"grade 3", "copies 1", "slot 0"}))
        << "grade 3 opens the first slot";
    EXPECT_EQ(*t->GetArgs(), CommandArgs{UntaggedValue(std::string("archer"))});
}

// Going from 9 to 10 reads price entry 10, the last one: 18 copies and 180 gold. Holding exactly
// that much is enough and leaves both at zero.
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

    // More than enough of both, so that the maximum grade is the one thing left to refuse the
    // purchase.
    archer.Copies = 100;
    run.model.gameResources->Gold->Value = 1000;
    const std::string hash = run.Hash();
    run.Run<BuyGradeCardCommand>("archer");
    EXPECT_EQ(run.Hash(), hash) << "at the maximum grade";
}

// Archer is at grade 1, so the next grade costs entry 2: 2 copies and 20 gold. The loop grants
// exactly that, and each row then takes away one requirement. A refused purchase must leave no
// partial payment behind.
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
             // Removes the Common entry, which is first in the list, leaving archer's rarity
             // without prices or grade limits.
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
        // Has to run after the exact amounts are granted, since some rows overwrite them, and
        // before the hash is taken.
        c.arrange(run);
        const std::string hash = run.Hash();
        run.Run<BuyGradeCardCommand>(c.code);
        EXPECT_EQ(run.Hash(), hash) << c.what;
    }
}

// Each slot holds its perk grade, and the next upgrade is priced at the grade being reached. Runes
// are drained in turn from the card's rarity, its nation and the universal pool until the cost is
// covered.
TEST(CardCommandsTest, PerkUpgradesPayExperienceAndRunesRarityFirstThenNationThenUniversal) {
    CardRun run;
    CardModel& archer = run.CardOf("archer");
    archer.Grade = 5;
    archer.PerkSlots = std::vector<int32_t>{0, 1};
    archer.Experience = 350;
    // Added in an order unlike the spending order, so the result cannot depend on list position.
    // The later at(0) and at(2) rely on this order: Universal is 0 and Common is 2.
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
    // The cost of 10 is met by all 4 Common, all 3 Celt and 3 of the 5 Universal runes, which
    // leaves 2.
    EXPECT_EQ(spent, (std::vector<std::pair<RuneType, int32_t>>{
                         {RuneType::Common, -4}, {RuneType::Celt, -3}, {RuneType::Universal, -3}}));
    EXPECT_EQ(run.model.gameResources->GetRunes(RuneType::Universal), 2);
    EXPECT_EQ(run.model.gameResources->GetRunes(RuneType::Rome), 9)
        << "another nation's runes are never touched";
    // The number in the perk notice is the slot index, not the new perk grade, which is 1 here.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"perk 0", "experience 250"}));
    EXPECT_EQ(*t->GetArgs(), (CommandArgs{UntaggedValue(std::string("archer")), UntaggedValue(int32_t{0})}));

    // Slot 1 to perk grade 2: 3 runes, all from 5 rarity runes; the nation and universal spends
    // are skipped.
    spent.clear();
    run.model.gameResources->Runes->at(2)->Amount = 5;
    run.Run<BuyGradePerkCardMetaCommand>("archer", 1);
    EXPECT_EQ(*archer.PerkSlots, (std::vector<int32_t>{1, 2}));
    // Perk grade 2 costs 200 experience, taken from the 250 left by the first upgrade.
    EXPECT_EQ(archer.Experience, 50);
    EXPECT_EQ(spent, (std::vector<std::pair<RuneType, int32_t>>{{RuneType::Common, -3}}));

    // At the last perk grade a slot cannot be upgraded.
    archer.Experience = 10'000;
    // Experience and runes are both plentiful, so the end of the perk table is what stops the
    // upgrade.
    run.model.gameResources->Runes->at(0)->Amount = 100;
    const std::string hash = run.Hash();
    run.Run<BuyGradePerkCardMetaCommand>("archer", 1);
    EXPECT_EQ(run.Hash(), hash);
}

// Slot 0 needs 100 experience and 10 runes for perk grade 1. The first two rows miss one of these
// by a single unit; the last two can pay but name a slot outside the one-element array.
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
        // Universal runes alone can pay the whole cost, so no rarity or nation runes are needed
        // here.
        run.SetRunes(RuneType::Universal, c.universal);
        const std::string hash = run.Hash();
        run.Run<BuyGradePerkCardMetaCommand>("archer", c.slot);
        EXPECT_EQ(run.Hash(), hash) << c.what;
    }
}
