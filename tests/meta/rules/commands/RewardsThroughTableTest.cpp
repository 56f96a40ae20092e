// Map, mode and war-pass rewards applied through the production command table, with no stand-in:
// the unlock and premium-pass commands they run by name are real, and the server's replay of the
// transaction reaches the same hash (checked by the runner).
#include <gtest/gtest.h>

#include <string>

#include "meta/rules/commands/battle/CheckStateBattleLocationsCommand.h"
#include "meta/rules/commands/battle/CheckStateBattleVariantsCommand.h"
#include "meta/rules/commands/cards/CheckStateCardsCommand.h"
#include "meta/rules/commands/emoji/CheckEmojiCollectionCommand.h"
#include "meta/rules/commands/rewards/ApplyRewardCommand.h"
#include "meta/rules/commands/rewards/OtherAreaCommandNames.h"
#include "meta/rules/commands/warpass/CheckSeasonAvailabilityWarPassCommand.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "tests/meta/rules/commands/RulesCommandFixture.h"

using namespace Halvrek::SharedLogic;
using Halvrek::SharedLogic::MetaModels::Commands::ApplyRewardCommand;
using Halvrek::SharedLogic::MetaModels::Commands::RewardSource;
using Halvrek::SharedLogic::PlayerData::CardsData::BattleMode;
using Halvrek::SharedLogic::Source::RewardData::BaseReward;
using Halvrek::SharedLogic::Source::RewardData::RewardType;
using Halvrek::SharedLogic::Testing::RulesCommandRun;
using Halvrek::Wire::DateTime;
namespace Names = Halvrek::SharedLogic::MetaModels::Commands::CommandNames;

namespace {

// A locked "desert" location, a locked KingOfTheHill mode and a running season 1.
GameSettingsModels::GameSettings UnlockSettings() {
    // NewPlayerSettings holds only a trophy road and an emoji deck. The location, variant,
    // war-pass and auto-battle sections are added here, each built as a local value and then
    // copied into its optional field, so a change made to a local after its assignment would not
    // reach the settings.
    auto settings = Testing::NewPlayerSettings();
    Battle::BattleLocationsSettings locations;
    locations.Locations.emplace();
    Battle::BattleLocationSettings desert;
    // This code and the reward text "desert" in the map test must stay equal, because the reward
    // names its location by code.
    desert.Code = "desert";
    locations.Locations->emplace_back(desert);
    settings.BattleLocations = locations;
    GameSettingsModels::BattleVariantsSettings variants;
    variants.Variants.emplace();
    GameSettingsModels::BattleVariantSettings king;
    king.BattleMode = BattleMode::KingOfTheHill;
    variants.Variants->emplace_back(king);
    settings.BattleVariants = variants;
    GameSettingsModels::WarPass::WarPassSettings pass;
    pass.TokenPoolSettings = GameSettingsModels::WarPass::TokenPoolSettings{};
    pass.Seasons.emplace();
    GameSettingsModels::WarPass::SeasonSettings season;
    season.SeasonId = 1;
    // The start lies nine days before the 10 January 2026 that UnlockRun passes to the season
    // check, so the season has begun by then. Move the two dates together.
    season.StartDate = DateTime(2026, 1, 1);
    season.Duration = 60;
    season.LevelsSettings.emplace();
    pass.Seasons->emplace_back(season);
    settings.WarPassSettings = pass;
    GameSettingsModels::AutoBattleSettings autoBattle;
    // The war-pass test expects exactly these 3 tokens after the premium pass is switched on;
    // change both numbers together.
    autoBattle.TokensForWarPass = 3;
    settings.AutoBattleSettings = autoBattle;
    return settings;
}

// The constructor runs the state checks as ordinary commands, so each is also replayed and
// hash-checked by Execute before a test starts. They come before any reward because the rewards
// and the accessors below work on the locations, variants and season of the model, not on the
// settings.
struct UnlockRun : RulesCommandRun {
    UnlockRun() : RulesCommandRun(UnlockSettings()) {
        Run<Commands::Battle::CheckStateBattleLocationsCommand>();
        Run<Commands::Battle::CheckStateBattleVariantsCommand>();
        Run<MetaModels::Commands::CheckSeasonAvailabilityWarPassCommand>(DateTime(2026, 1, 10));
    }
    // Position 0 is enough here and in KingOpen, since UnlockSettings lists one location and one
    // variant. With a second entry, look it up by code or mode instead, as BuiltInRun does.
    bool DesertOpen() { return model.battleLocations->Locations->at(0)->IsUnlocked; }
    bool KingOpen() { return model.battleVariants->Variants->at(0)->IsUnlocked; }
    bool Premium() { return model.gameProgression->WarPassModel->GetCurrentSeason()->PremiumPassIsActive; }
};

}  // namespace

// Contains looks at names only; the tests below execute the commands. EXPECT, unlike ASSERT, lets
// the loop go on, so one run reports each absent name.
TEST(RewardsThroughTableTest, EveryCommandThatRewardsAndChestsRunByNameIsInTheTable) {
    // A reward of any type reaches a real command: none fails with an unknown command type.
    for (const auto name :
         {Names::OpenChestCommand, Names::AddCopiesCardCommand, Names::UnlockBattleLocationCommand,
          Names::UnlockBattleVariantCommand, Names::EmojiRewardCommand, Names::AccessToQuestsRewardCommand,
          Names::ActivatePremiumPassWarPassCommandRewardCommand})
        EXPECT_TRUE(MetaModels::MetaCommandTable().Contains(name)) << name;
}

TEST(RewardsThroughTableTest, AMapRewardOpensTheLocation) {
    UnlockRun run;
    // Without this check the test would also pass if the location were open from the start and the
    // reward did nothing.
    ASSERT_FALSE(run.DesertOpen());
    // The reward's count is 0 and the location must still open, so the unlock may not depend on
    // the count.
    run.Run<ApplyRewardCommand>(BaseReward(RewardType::AccessMap, "desert", 0), -1, RewardSource::TrophyRoad);
    EXPECT_TRUE(run.DesertOpen());
}

TEST(RewardsThroughTableTest, AModeRewardOpensTheBattleVariant) {
    UnlockRun run;
    ASSERT_FALSE(run.KingOpen());
    // The reward carries the mode as text while the settings hold the enum value, so this also
    // covers turning the name into the mode. Renaming the enumerator means changing this string
    // too.
    run.Run<ApplyRewardCommand>(BaseReward(RewardType::AccessBattleMode, "KingOfTheHill", 0), -1, RewardSource::TrophyRoad);
    EXPECT_TRUE(run.KingOpen());
}

TEST(RewardsThroughTableTest, AWarPassRewardAndABundleWithOneSwitchOnThePremiumPass) {
    UnlockRun run;
    ASSERT_FALSE(run.Premium());
    run.Run<ApplyRewardCommand>(BaseReward(RewardType::Warpass, "warpass", 1), -1, RewardSource::Shop);
    EXPECT_TRUE(run.Premium());
    EXPECT_EQ(run.model.autoBattle->Tokens, 3) << "the premium pass brings its auto-battle share";

    // A fresh player, because the first run already has the premium pass and could not show that
    // the bundle switches it on.
    UnlockRun bundle;
    // Bundle members are JSON strings, numbers included. The war pass has the value "x", which is
    // no number, so its presence alone must be enough to activate the pass.
    bundle.Run<ApplyRewardCommand>(BaseReward(RewardType::Bundle, R"({"gold":"100","warpass":"x"})", 0), 4,
                                   RewardSource::Shop);
    EXPECT_TRUE(bundle.Premium());
    // This compares the whole balance, not the gain: it holds because the player has no gold
    // before the bundle's 100.
    EXPECT_EQ(bundle.model.gameResources->Gold->Value, 100);
    EXPECT_EQ(bundle.model.gameStatistics->WarPassStatistics->WarpassBoughtTimes, 1);
}

namespace {

// A new player on the built-in settings with season 1 running, so that every reward type has
// something real to work on.
struct BuiltInRun : RulesCommandRun {
    // The base constructor builds the model from these settings first; the checks in the body then
    // run on it in turn, and Standing reads the cards, emoji, locations, variants and season they
    // look after.
    BuiltInRun() : RulesCommandRun(*Halvrek::SharedLogic::Settings::BuiltInGameSettings::Load().Settings) {
        Run<Source::MetaModel::Commands::Cards::CheckStateCardsCommand>();
        Run<MetaModels::Commands::Emoji::CheckEmojiCollectionCommand>();
        Run<Commands::Battle::CheckStateBattleLocationsCommand>();
        Run<Commands::Battle::CheckStateBattleVariantsCommand>();
        // The season in the built-in settings must be running on this date, since Standing reads
        // the current season. It differs from UnlockRun's date because the two use different
        // settings.
        Run<MetaModels::Commands::CheckSeasonAvailabilityWarPassCommand>(DateTime(2027, 1, 10));
    }
    // What the rewards can change, as one line.
    std::string Standing() {
        const auto& r = *model.gameResources;
        // The sum over all cards shows that a random card arrived without naming it, while the
        // knight is counted apart because some rewards give that very card. If no card has the
        // code "knight", its count stays 0.
        int32_t copies = 0;
        int32_t knight = 0;
        for (const auto& c : *model.collection->Cards) {
            copies += c->Copies;
            if (c->Code == "knight") knight = c->Copies;
        }
        bool river = false;
        // Once a match is found the flag stays true, whatever entries follow. If no location has
        // the code "river" the answer is "no", the same as for a locked one.
        for (const auto& l : *model.battleLocations->Locations) river = river || (l->Code == "river" && l->IsUnlocked);
        bool king = false;
        for (const auto& v : *model.battleVariants->Variants)
            king = king || (v->BattleModeId == static_cast<int32_t>(BattleMode::KingOfTheHill) && v->IsUnlocked);
        // Each part is a name, one space and a value, with commas between parts. With and the
        // number lambda search for the name plus a space and read up to the next comma, so a new
        // part needs a value without commas and a name that does not end an earlier part's name.
        return "gold " + std::to_string(r.Gold->Value) + ", gems " + std::to_string(r.Gems->Value) + ", doublers " +
               std::to_string(r.TokenDoublers->Value) + ", exp " + std::to_string(model.gameProgression->ExperienceModel->points) +
               ", copies " + std::to_string(copies) + ", knight " + std::to_string(knight) + ", runes " +
               std::to_string(r.GetRunes(MetaModels::ResourceModel::RuneType::Universal)) + ", premium " +
               (model.gameProgression->WarPassModel->GetCurrentSeason()->PremiumPassIsActive ? "yes" : "no") + ", quests " +
               (model.questsModel->questsEnabled ? "yes" : "no") + ", river " + (river ? "yes" : "no") + ", king " +
               (king ? "yes" : "no") + ", angry " + (model.emojiCollection->IsEmojiUnlocked("angry") ? "yes" : "no");
    }
};

// `standing` with the named parts replaced.
std::string With(std::string standing, std::initializer_list<std::pair<std::string, std::string>> changes) {
    // Changes apply in order, each to the line the previous one left. For "gold 0, gems 5" and
    // {"gold", "500"}, at is 0, from is 5 and to is 6, so the one character "0" is replaced and
    // the result is "gold 500, gems 5".
    for (const auto& [part, value] : changes) {
        const size_t at = standing.find(part + " ");
        // ASSERT cannot be used in a function that returns a value, so a name not found is
        // reported here and the next line skips it before its position is used.
        EXPECT_NE(at, std::string::npos) << part;
        if (at == std::string::npos) continue;
        const size_t from = at + part.size() + 1;
        // The last part, "angry", has no comma after it, so its value runs to the end of the line.
        const size_t to = standing.find(',', from);
        standing.replace(from, (to == std::string::npos ? standing.size() : to) - from, value);
    }
    return standing;
}

}  // namespace

TEST(RewardsThroughTableTest, EveryRewardTypeChangesTheModelThroughTheProductionTable) {
    // All expected lines derive from this one fresh run, so they hold only if every BuiltInRun
    // starts in the same state. The fixed random state set by the fixture's constructor is part of
    // that.
    const std::string start = BuiltInRun().Standing();
    // Reads a part's value as a number: in "gold 0, gems 5", "gems" is found at 8, its value
    // starts at 13 and the result is 5. Use it for parts present in the line with numeric values;
    // stoi throws on "yes" or "no".
    const auto number = [&](const std::string& part) {
        const size_t at = start.find(part + " ") + part.size() + 1;
        return std::stoi(start.substr(at, start.find(',', at) - at));
    };
    // Expected values are absolute: if the start has 100 gold, plus("gold", 500) gives {"gold",
    // "600"}. The cases therefore stay right when the built-in starting amounts change.
    const auto plus = [&](const std::string& part, int32_t amount) {
        return std::pair<std::string, std::string>{part, std::to_string(number(part) + amount)};
    };
    // Rows that leave out the last member get 0 trophies.
    struct Case {
        BaseReward reward;
        std::string expected;
        int32_t trophies = 0;  // the player's best trophy count: which arenas' cards a chest may give
    };
    // The whole line is compared, so a reward that also changes a part its row does not name
    // fails. The None row carries a count of 30 and must still change nothing, and the random-card
    // rows require the knight's count to stay put. In the bundle, 600 gold is 500 from the chest
    // plus 100 of its own.
    const Case cases[] = {
        {BaseReward(RewardType::None, "gold", 30), start},
        // chest_gold: 500 gold and 5 knights.
        {BaseReward(RewardType::Chest, "chest_gold", 1), With(start, {plus("gold", 500), plus("copies", 5), plus("knight", 5)})},
        {BaseReward(RewardType::Gold, "gold", 150), With(start, {plus("gold", 150)})},
        {BaseReward(RewardType::Card, "knight", 3), With(start, {plus("copies", 3), plus("knight", 3)})},
        {BaseReward(RewardType::Gem, "gems", 5), With(start, {plus("gems", 5)})},
        {BaseReward(RewardType::Exp, 120), With(start, {plus("exp", 120)})},
        {BaseReward(RewardType::Warpass, "warpass", 1), With(start, {{"premium", "yes"}})},
        {BaseReward(RewardType::AccessToQuests, "quests", 1), With(start, {{"quests", "yes"}})},
        {BaseReward(RewardType::AccessMap, "river", 0), With(start, {{"river", "yes"}})},
        {BaseReward(RewardType::AccessBattleMode, "KingOfTheHill", 0), With(start, {{"king", "yes"}})},
        {BaseReward(RewardType::TokenDoublers, 4), With(start, {plus("doublers", 4)})},
        // chest_wild: three copies of one rare card, from the arenas reached: the archer of arena 0
        // from the start, a rare card of arena 0 or 1 at 300 trophies.
        {BaseReward(RewardType::RandomCardByRarity, "chest_wild", 1), With(start, {plus("copies", 3)}), 300},
        {BaseReward(RewardType::RandomCardByRarity, "chest_wild", 1), With(start, {plus("copies", 3)})},
        {BaseReward(RewardType::Emoji, "angry", 1), With(start, {{"angry", "yes"}})},
        {BaseReward(RewardType::Rune, "Universal", 2), With(start, {plus("runes", 2)})},
        {BaseReward(RewardType::SupplyPack, "gems", 3), With(start, {plus("gems", 3)})},
        // A bundle of every member kind: a chest by its code, the war pass, and each single.
        {BaseReward(RewardType::Bundle,
                    R"({"chest_gold":"1","warpass":"x","gold":"100","gems":"7","tokenDoublers":"2","runes":"Universal-4"})", 0),
         With(start, {plus("gold", 600), plus("gems", 7), plus("doublers", 2), plus("copies", 5), plus("knight", 5),
                      plus("runes", 4), {"premium", "yes"}})},
    };
    for (const Case& c : cases) {
        // Adds the reward type's number to each failure in this pass, including the hash checks
        // made inside Execute.
        SCOPED_TRACE(static_cast<int>(c.reward.RewardType));
        BuiltInRun run;  // the replay on the server reaching the same hash is checked by Run
        // Set directly on the model, and before Run: Execute copies the model as it begins, so the
        // replay starts from the same trophy count. Set later, it would not affect the chest's
        // draw.
        run.model.gameProgression->TrophyRoadModel->MaximumAchievedTrophies->Value = c.trophies;
        run.Run<ApplyRewardCommand>(c.reward, 5, RewardSource::Shop);
        EXPECT_EQ(run.Standing(), c.expected);
    }
}
