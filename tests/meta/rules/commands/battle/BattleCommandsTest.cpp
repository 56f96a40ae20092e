/*
 * Runs the battle commands and checks the variants, locations, counters, reward chest and events
 * they leave in the model. BattleSettings defines four modes and two locations that differ in
 * being open, disabled or rewarded, and BattleRun finds a variant by mode or prints them all as
 * short strings. The check commands create the model's entries from the settings, so most tests
 * run one of them first and only then touch a variant or location. Later commands change those
 * entries, and a repeated or unmatched command is shown to do nothing by an unchanged hash.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/rules/commands/battle/BattleEndCommand.h"
#include "meta/rules/commands/battle/CheckStateBattleLocationsCommand.h"
#include "meta/rules/commands/battle/CheckStateBattleVariantsCommand.h"
#include "meta/rules/commands/battle/ReceiveRewardForUnlockBattleVariantCommand.h"
#include "meta/rules/commands/battle/SelectBattleVariantCommand.h"
#include "meta/rules/commands/battle/SetDefaultBattleVariantCommand.h"
#include "meta/rules/commands/battle/SetDynamicsVictoriesCommand.h"
#include "meta/rules/commands/battle/UnlockBattleLocationCommand.h"
#include "meta/rules/commands/battle/UnlockBattleVariantCommand.h"
#include "tests/meta/rules/commands/RulesCommandFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::Commands::Battle;
using Halvrek::SharedLogic::GameSettingsModels::BattleVariantRewardType;
using Halvrek::SharedLogic::MetaModels::Battle::BattleVariantModel;
using Halvrek::SharedLogic::PlayerData::CardsData::BattleMode;
using Halvrek::SharedLogic::Testing::RulesCommandRun;

namespace {

// Modes in settings order: FlagCapture (open from the start, card chest), WinPoints (locked, rune
// chest), FlagPoints (open but disabled, Default), KingOfTheHill (open, Default). Locations "forest"
// (open) and "desert" (locked).
GameSettingsModels::GameSettings BattleSettings() {
    auto settings = Testing::NewPlayerSettings();
    GameSettingsModels::BattleVariantsSettings variants;
    variants.Variants.emplace();
    auto add = [&](BattleMode mode, bool open, bool disabled, BattleVariantRewardType reward) {
        GameSettingsModels::BattleVariantSettings v;
        v.BattleMode = mode;
        v.AvailableOnStart = open;
        v.IsDisabled = disabled;
        v.RewardType = reward;
        variants.Variants->emplace_back(v);
    };
    // The order matters twice: variants are created in it, and the default mode is the first entry
    // that is both open and enabled. The default-mode test also erases the first entry by
    // position.
    add(BattleMode::FlagCapture, true, false, BattleVariantRewardType::CardChest);
    add(BattleMode::WinPoints, false, false, BattleVariantRewardType::RuneChest);
    add(BattleMode::FlagPoints, true, true, BattleVariantRewardType::Default);
    add(BattleMode::KingOfTheHill, true, false, BattleVariantRewardType::Default);
    settings.BattleVariants = variants;
    Battle::BattleLocationsSettings locations;
    locations.Locations.emplace();
    for (const auto& [code, open] : {std::pair{"forest", true}, std::pair{"desert", false}}) {
        Battle::BattleLocationSettings l;
        l.Code = code;
        l.AvailableOnStart = open;
        locations.Locations->emplace_back(l);
    }
    settings.BattleLocations = locations;
    return settings;
}

struct BattleRun : RulesCommandRun {
    BattleRun() : RulesCommandRun(BattleSettings()) {}
    // Finds the live variant, so writes and subscriptions through the result reach the model. It
    // throws when the mode has no state yet, which is the case until the check command has run or
    // the test has added one.
    BattleVariantModel& Variant(BattleMode mode) {
        for (auto& v : *model.battleVariants->Variants)
            if (v->BattleModeId == static_cast<int32_t>(mode)) return *v;
        throw std::logic_error("no variant");
    }
    // Prints each variant, in model order, as mode id, "u" if unlocked, "r" if its reward was
    // received, then bot strength. "0ur-2" is mode 0, unlocked and rewarded, at strength -2; "45"
    // is mode 4, locked and without reward, at strength 5.
    std::vector<std::string> Modes() {
        std::vector<std::string> out;
        for (auto& v : *model.battleVariants->Variants)
            out.push_back(std::to_string(v->BattleModeId) + (v->IsUnlocked ? "u" : "") + (v->IsRewardReceived ? "r" : "") +
                          std::to_string(v->Statistics->BotStrength));
        return out;
    }
};

}  // namespace

// Modes open from the start are created as unlocked with their reward already received, so that it
// cannot be claimed later. WinPoints is not open and has neither flag.
TEST(BattleCommandsTest, CheckSelectsTheDefaultModeThenCreatesEveryMissingVariantOnce) {
    BattleRun run;
    int updated = 0, selected = 0;
    run.model.battleVariants->OnUpdated.Subscribe([&] { ++updated; });
    run.model.battleVariants->OnSelectedBattleModeUpdated.Subscribe([&] { ++selected; });
    const auto t = run.Run<CheckStateBattleVariantsCommand>();
    EXPECT_EQ(run.model.battleVariants->SelectedBattleModeId, 0);
    EXPECT_EQ(run.Modes(), (std::vector<std::string>{"0ur-2", "1-2", "2ur-2", "4ur-2"}))
        << "flags from AvailableOnStart, disabled modes included";
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(run.queuedCount, 0u) << "battle-variant events fire at once";

    const std::string hash = run.Hash();
    // With the mode selected and the variants complete, a second check must change nothing and
    // raise no event either; the hash alone would not show a repeated event.
    run.Run<CheckStateBattleVariantsCommand>();
    EXPECT_EQ(run.Hash(), hash);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(selected, 1);
}

// An existing variant is kept as it is, not brought in line with the settings: KingOfTheHill is
// open from the start there, yet its entry stays locked at strength 5. The other three follow in
// settings order.
TEST(BattleCommandsTest, CheckAppendsOnlyTheMissingModesAfterTheExistingOnes) {
    BattleRun run;
    BattleVariantModel king;
    king.BattleModeId = static_cast<int32_t>(BattleMode::KingOfTheHill);
    king.Statistics->BotStrength = 5;
    run.model.battleVariants->Variants->emplace_back(king);
    run.model.battleVariants->SelectedBattleModeId = 4;
    run.Run<CheckStateBattleVariantsCommand>();
    EXPECT_EQ(run.Modes(), (std::vector<std::string>{"45", "0ur-2", "1-2", "2ur-2"}));
    EXPECT_EQ(run.model.battleVariants->SelectedBattleModeId, 4) << "a selected mode stays";
}

TEST(BattleCommandsTest, DefaultModeOpensAnExistingVariantAndSkipsDisabledOrLockedEntries) {
    BattleRun run;
    // Without FlagCapture the search has to pass over a locked and a disabled entry before it
    // reaches KingOfTheHill, mode 4.
    run.settings.BattleVariants->Variants->erase(run.settings.BattleVariants->Variants->begin());
    run.Run<CheckStateBattleVariantsCommand>();
    EXPECT_EQ(run.model.battleVariants->SelectedBattleModeId, 4) << "WinPoints is locked, FlagPoints disabled";

    // Both flags were set when the variant was created. Clearing them lets the default command
    // show that it opens an existing variant and marks its reward as received, in that order.
    run.Variant(BattleMode::KingOfTheHill).IsUnlocked = false;
    run.Variant(BattleMode::KingOfTheHill).IsRewardReceived = false;
    std::vector<std::string> events;
    run.Variant(BattleMode::KingOfTheHill).OnUnlocked.Subscribe([&] { events.push_back("unlocked"); });
    run.Variant(BattleMode::KingOfTheHill).OnRewardReceived.Subscribe([&] { events.push_back("reward"); });
    run.Run<SetDefaultBattleVariantCommand>();
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked", "reward"}));

    // With no open entry left there is no default, so the selected mode 1 must survive instead of
    // being cleared.
    for (auto& v : *run.settings.BattleVariants->Variants) v->AvailableOnStart = false;
    run.model.battleVariants->SelectedBattleModeId = 1;
    const std::string hash = run.Hash();
    run.Run<SetDefaultBattleVariantCommand>();
    EXPECT_EQ(run.Hash(), hash) << "no entry qualifies";
}

// Creation happens once, so two checks give two locations and a single update event. An unlock
// looks the location up by its code, and an unknown code such as "swamp" changes nothing.
TEST(BattleCommandsTest, LocationsAreCreatedFromTheSettingsAndUnlockedByCode) {
    BattleRun run;
    int updated = 0;
    run.model.battleLocations->OnUpdated.Subscribe([&] { ++updated; });
    run.Run<CheckStateBattleLocationsCommand>();
    run.Run<CheckStateBattleLocationsCommand>();
    ASSERT_EQ(run.model.battleLocations->Locations->size(), 2u);
    EXPECT_EQ(updated, 1);
    // Locations keep the settings order, so index 1 is the desert. The reference is taken after
    // the checks that fill the list and is used across the unlock, which changes the entry in
    // place.
    auto& desert = *(*run.model.battleLocations->Locations)[1];
    EXPECT_EQ(desert.Code, "desert");
    EXPECT_FALSE(desert.IsUnlocked);
    EXPECT_TRUE((*run.model.battleLocations->Locations)[0]->IsUnlocked);

    int unlocked = 0;
    desert.OnUnlocked.Subscribe([&] { ++unlocked; });
    const auto t = run.Run<UnlockBattleLocationCommand>("desert");
    EXPECT_TRUE(desert.IsUnlocked);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(*t->GetArgs(), MetaModels::CommandArgs{MetaModels::UntaggedValue(std::string("desert"))});

    const std::string hash = run.Hash();
    run.Run<UnlockBattleLocationCommand>("swamp");
    EXPECT_EQ(run.Hash(), hash);
}

// A win raises the mode's strength by 1, a draw lowers it by 1 and a loss by 2, always kept within
// -2 and 7: a loss takes 1 to -1, while a win at 7 and a loss at -2 leave it. In these cases a
// loss or draw also takes the game's dynamics from 3 and its strike from 5 to 0.
TEST(BattleCommandsTest, BattleEndCountsTheResultInTheGameAndTheModeAndClampsTheStrength) {
    struct Case {
        int32_t result;
        BattleMode mode;
        int32_t strengthBefore;
        // game: battles, victories, draws, dynamics, strike; mode: battles, victories, draws, strength
        std::vector<int32_t> expected;
        const char* chest;
        bool prize;
    };
    // Only a win in a mode with a chest reward replaces the chest, and only a loss offers the
    // consolation prize. The last row passes a result that is no win, loss or draw: the mode
    // counts the battle, but the game's counters stay as they were.
    const Case cases[] = {
        {0, BattleMode::FlagCapture, 3, {1, 1, 0, 4, 6, 1, 1, 0, 4}, "cardChest", false},
        {0, BattleMode::WinPoints, 7, {1, 1, 0, 4, 6, 1, 1, 0, 7}, "runeChest", false},
        {0, BattleMode::KingOfTheHill, 0, {1, 1, 0, 4, 6, 1, 1, 0, 1}, "old", false},
        {1, BattleMode::FlagCapture, -2, {1, 0, 0, 0, 0, 1, 0, 0, -2}, "old", true},
        {1, BattleMode::FlagCapture, 1, {1, 0, 0, 0, 0, 1, 0, 0, -1}, "old", true},
        {2, BattleMode::FlagCapture, -2, {1, 0, 1, 0, 0, 1, 0, 1, -2}, "old", false},
        {2, BattleMode::FlagCapture, 7, {1, 0, 1, 0, 0, 1, 0, 1, 6}, "old", false},
        {7, BattleMode::FlagCapture, 2, {0, 0, 0, 3, 5, 1, 0, 0, 2}, "old", false},
    };
    for (const auto& c : cases) {
        BattleRun run;
        run.Run<CheckStateBattleVariantsCommand>();
        // Starting values other than 0 make a raise, a reset and an untouched counter
        // distinguishable: 3 becomes 4, 0 or stays 3. The chest text "old" serves the same
        // purpose.
        run.model.gameStatistics->DynamicsVictories = 3;
        run.model.gameStatistics->VictoriesStrike = 5;
        run.model.battleVariants->RewardChest = std::string("old");
        run.Variant(c.mode).Statistics->BotStrength = c.strengthBefore;
        const auto t = run.Run<BattleEndCommand>(static_cast<PlayerBattleResult>(c.result), c.mode);
        const auto& g = *run.model.gameStatistics;
        const auto& m = *run.Variant(c.mode).Statistics;
        EXPECT_EQ((std::vector<int32_t>{g.TotalBattles, g.TotalVictories, g.TotalDraw, g.DynamicsVictories,
                                        g.VictoriesStrike, m.TotalBattles, m.TotalVictories, m.TotalDraw,
                                        m.BotStrength}),
                  c.expected)
            << "result " << c.result << " mode " << static_cast<int32_t>(c.mode);
        EXPECT_EQ(run.model.battleVariants->RewardChest, c.chest) << c.result;
        EXPECT_EQ(run.model.tutorials->HasConsolationPrize, c.prize) << c.result;
        ASSERT_EQ(t->GetArgs()->size(), 2u);
        EXPECT_EQ((*t->GetArgs())[0].AsInteger(), c.result) << "battleResult, then battleMode";
        EXPECT_EQ((*t->GetArgs())[1].AsInteger(), static_cast<int32_t>(c.mode));
    }
}

TEST(BattleCommandsTest, BattleEndWithoutAModeStateOrAfterThePrizeChangesOnlyWhatItShould) {
    BattleRun run;
    // No check command has run, so the mode has no variant. The game's counters and the chest,
    // which comes from the settings, are still updated, and the command does not create the
    // variant.
    run.Run<BattleEndCommand>(PlayerBattleResult::Win, BattleMode::FlagCapture);
    EXPECT_EQ(run.model.gameStatistics->TotalVictories, 1);
    EXPECT_EQ(run.model.battleVariants->RewardChest, "cardChest") << "no variant state: the chest is still set";
    EXPECT_TRUE(run.model.battleVariants->Variants->empty());

    run.model.tutorials->ConsolationPrizeReceived = true;
    run.Run<BattleEndCommand>(PlayerBattleResult::Lose, BattleMode::EndlessDeck);
    EXPECT_FALSE(run.model.tutorials->HasConsolationPrize) << "a received prize is never offered again";

    // The earlier commands have already changed the counters, so the hash is taken anew here. A
    // win that counted the battle before it noticed the missing variants would alter it.
    run.model.battleVariants = nullptr;
    const std::string hash = run.Hash();
    EXPECT_THROW(run.Run<BattleEndCommand>(PlayerBattleResult::Win, BattleMode::FlagCapture), NullReferenceError);
    EXPECT_EQ(run.Hash(), hash) << "a model without variants fails before any change";
}

// The stored strength is limited to -2 and 7, the same range as after a battle, so 100 becomes 7
// and -50 becomes -2. The transaction still carries the value as requested.
TEST(BattleCommandsTest, DynamicsVictoriesSetTheClampedStrengthOfAnExistingMode) {
    BattleRun run;
    run.Run<CheckStateBattleVariantsCommand>();
    for (const auto& [value, stored] : {std::pair{100, 7}, std::pair{-50, -2}, std::pair{3, 3}}) {
        const auto t = run.Run<SetDynamicsVictoriesCommand>(BattleMode::WinPoints, value);
        EXPECT_EQ(run.Variant(BattleMode::WinPoints).Statistics->BotStrength, stored) << value;
        EXPECT_EQ((*t->GetArgs())[0].AsInteger(), 1);
        EXPECT_EQ((*t->GetArgs())[1].AsInteger(), value);
    }
    EXPECT_EQ(run.model.gameStatistics->DynamicsVictories, -2) << "the game's counter is not touched";
    const std::string hash = run.Hash();
    // This mode has no variant in the model, so the command has nothing to set and must not create
    // one.
    run.Run<SetDynamicsVictoriesCommand>(BattleMode::AutoBattle, 4);
    EXPECT_EQ(run.Hash(), hash);
}

// Follows WinPoints, mode 1, from locked to claimed. The event list gathers across all steps and
// is compared once, so it also proves that refused commands raised no event.
TEST(BattleCommandsTest, UnlockSelectAndClaimTheUnlockRewardOnce) {
    BattleRun run;
    run.Run<CheckStateBattleVariantsCommand>();
    auto& points = run.Variant(BattleMode::WinPoints);
    std::vector<std::string> events;
    points.OnUnlocked.Subscribe([&] { events.push_back("unlocked"); });
    points.OnRewardReceived.Subscribe([&] { events.push_back("reward"); });
    run.model.battleVariants->OnBattleVariantClaimed.Subscribe([&] { events.push_back("claimed"); });
    run.model.battleVariants->OnSelectedBattleModeUpdated.Subscribe([&] { events.push_back("selected"); });

    std::string hash = run.Hash();
    run.Run<ReceiveRewardForUnlockBattleVariantCommand>(1);
    EXPECT_EQ(run.Hash(), hash) << "a locked mode has no reward to claim";

    // Unlocking is not guarded against repetition: the second call raises its event again, hence
    // "unlocked" twice in the list. The claim is guarded, by the received flag, and the second one
    // adds neither "reward" nor "claimed".
    run.Run<UnlockBattleVariantCommand>(1);
    run.Run<UnlockBattleVariantCommand>(1);
    run.Run<ReceiveRewardForUnlockBattleVariantCommand>(1);
    hash = run.Hash();
    run.Run<ReceiveRewardForUnlockBattleVariantCommand>(1);
    EXPECT_EQ(run.Hash(), hash);
    // Mode 9 has neither settings nor a variant, yet it is stored and announced. A caller that
    // needs a valid mode has to check it beforehand.
    run.Run<SelectBattleVariantCommand>(9);
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked", "unlocked", "reward", "claimed", "selected"}));
    EXPECT_EQ(run.model.battleVariants->SelectedBattleModeId, 9) << "the mode is not checked";

    // A mode with a state but no settings has no reward.
    auto& endless = *run.model.battleVariants->Variants->emplace_back(BattleVariantModel{});
    // The variant is unlocked and its reward not yet received, so the lack of a settings entry for
    // mode 3 is what stops the claim.
    endless.BattleModeId = 3;
    endless.IsUnlocked = true;
    hash = run.Hash();
    run.Run<ReceiveRewardForUnlockBattleVariantCommand>(3);
    // Mode 5 has no variant at all, so the unlock finds nothing and leaves the hash as it was.
    run.Run<UnlockBattleVariantCommand>(5);
    EXPECT_EQ(run.Hash(), hash);
}
