/*
 * Checks the bot settings assets in three ways: on hand-built tables, through the JSON import, and
 * as loaded from the built-in content. The early tests fill settings objects directly and pin down
 * level lookup, preset choice, mirrored positions, area borders and activation conditions. The
 * content tests load the whole asset database and follow references from map to difficulty to
 * preset to action, as a battle would. Preset choice and time conditions also need a frame, which
 * carries the random generator, the battle mode and the timer. The last test adds one damaged file
 * to good content and expects the whole load to fail with a precise message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/ai/BotUtilityAISystem.h"
#include "sim/ai/nodes/BattleAiNodes.h"
#include "platform/simkit/AssetDatabase.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/rules/settings/BotActionsPreset.h"
#include "sim/rules/settings/BotBattleSettings.h"
#include "sim/rules/settings/BotCardsSettings.h"
#include "sim/rules/settings/BotEmojiReactionSettings.h"
#include "sim/rules/settings/BotEmojisSettings.h"
#include "sim/rules/settings/BotMapSettings.h"
#include "sim/rules/settings/BotStaticDecksSettings.h"
#include "sim/rules/settings/ControlPointBotActionSettings.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/rules/settings/SquadDestructionBotActionSettings.h"
#include "tests/sim/rules/RulesFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::FixedPoint;
using SimKit::FixedVector3;

// Whole numbers convert to fixed point without rounding, so the position tests can compare vectors
// for plain equality.
FixedVector3 V(int x, int y, int z) { return {FixedPoint::FromInt(x), FixedPoint::FromInt(y), FixedPoint::FromInt(z)}; }

// The tag is 100 plus the index in the list, so a test can tell which entry a lookup returned even
// when levels repeat. For {-3, 1, 3} the entry of level 1 carries 101.
BotBattleSettings WithLevels(const std::vector<int32_t>& levels) {
    BotBattleSettings settings;
    int32_t tag = 100;
    for (int32_t level : levels) {
        BotBattleSettings::DifficultySettings d;
        d.Level = level;
        d.CostDelta = tag++;  // tells equal levels apart
        settings.Container.Difficulties.Difficulties.push_back(d);
    }
    return settings;
}

// An exact level wins. Otherwise the lookup takes the smallest absolute level in the table and
// searches again for that number, so a missing level does not go to its nearest neighbour: 9 gives
// level 0 here, not 7.
TEST(BotBattleSettings, DifficultyByLevelFallsBackToTheLevelNearestZero) {
    const BotBattleSettings table = WithLevels({-2, -1, 0, 1, 2, 3, 4, 5, 6, 7});
    struct Case {
        int32_t level;
        int32_t expectedLevel;
    };
    // Levels -5 and 9 lie outside the table on either side and take the fallback, while -2 and 7
    // are its two ends and must still match directly.
    for (const Case c : {Case{-5, 0}, Case{9, 0}, Case{-2, -2}, Case{7, 7}, Case{3, 3}}) {
        const BotBattleSettings::DifficultySettings* d = table.GetDifficulty(c.level);
        ASSERT_NE(d, nullptr) << c.level;
        EXPECT_EQ(d->Level, c.expectedLevel) << c.level;
    }
    const BotBattleSettings repeated = WithLevels({0, 3, 3});
    EXPECT_EQ(repeated.GetDifficulty(3)->CostDelta, 101);  // the first level-3 entry
    // The fallback looks for the smallest absolute level: -1 in a table of -1 and 2 is not +1.
    EXPECT_EQ(WithLevels({-1, 2}).GetDifficulty(5), nullptr);
    // The absolute levels are 3, 1 and 3, so the fallback searches for 1. That entry exists at
    // index 1 and carries tag 101.
    EXPECT_EQ(WithLevels({-3, 1, 3}).GetDifficulty(9)->CostDelta, 101);
    // With no entries there is nothing to fall back to, so the result is null even for level 0.
    EXPECT_EQ(WithLevels({}).GetDifficulty(0), nullptr);
}

// Reading and importing are separate steps: the adapter first holds the containers of all modes,
// then the import copies over the one whose mode equals the mode already set on the settings.
TEST(BotBattleSettings, ImportTurnsTheExportsDecimalsIntoFixedPoint) {
    BotBattleSettings::BotBattleSettingsAdapter adapter;
    std::string error;
    // The first container is a decoy for mode 0 with one slot. The 8 slots expected below can only
    // come from the second container.
    ASSERT_TRUE(adapter.Read(R"({"ContainerSettingsAdapters": [
        {"BattleMode": 0, "Deck": {"AmountSlots": 1}},
        {"BattleMode": 1, "Deck": {"AmountSlots": 8, "CopiesInSlot": 2, "MaxCost": 30, "ExcludedCards": ["ballista"]},
         "Difficulties": {"Difficulties": [
            {"Level": 2, "PlayerLevelDelta": -1, "CostDelta": 3, "GradeDelta": 1, "TargetAccumulationMana": 6,
             "ProbabilityAccumulateMana": 0.1, "MaxNumberOfApplyCardCancellation": 2,
             "SpellAdjustmentTimeApplyMin": 1.5, "SpellAdjustmentTimeApplyMax": 2.25,
             "RatingModifierMin": -1, "RatingModifierMax": 3}]}}]})",
                             error))
        << error;
    BotBattleSettings settings;
    // The mode must be set before the import, because it is the key that selects the container.
    settings.BattleMode = BattleMode::WinPoints;
    ASSERT_TRUE(settings.ImportFrom(adapter));
    EXPECT_EQ(settings.Deck().AmountSlots, 8);
    EXPECT_EQ(settings.Deck().ExcludedCards, std::vector<std::string>{"ballista"});
    const auto& d = settings.Container.Difficulties.Difficulties.at(0);
    EXPECT_EQ(d.PlayerLevelDelta, -1);
    EXPECT_EQ(d.TargetAccumulationMana, 6);
    // Decimals become raw values in steps of 1/65536 and the rest is cut off: 0.1 x 65536 = 6553.6
    // gives 6553. The values 1.5 and 2.25 convert without loss, to 98304 and 147456.
    EXPECT_EQ(d.ProbabilityAccumulateMana.RawValue, 6553);
    // The Min and Max members of the export end up as X and Y of one pair.
    EXPECT_EQ(d.SpellAdjustmentTimeApply.X.RawValue, 98304);
    EXPECT_EQ(d.SpellAdjustmentTimeApply.Y.RawValue, 147456);
    EXPECT_EQ(d.RatingModifier.X.RawValue, -65536);
    EXPECT_EQ(d.RatingModifier.Y.RawValue, 196608);
    // The adapter has containers for modes 0 and 1 only, so for this mode there is nothing to
    // import and the call reports false.
    settings.BattleMode = BattleMode::EndlessDeck;
    EXPECT_FALSE(settings.ImportFrom(adapter));
    // Each level of nesting puts its member name before the message, with the index for list
    // entries, so the text leads straight to the bad value.
    EXPECT_FALSE(adapter.Read(R"({"ContainerSettingsAdapters": [{"Difficulties": {"Difficulties": [{"Level": "two"}]}}]})",
                              error));
    EXPECT_EQ(error, "ContainerSettingsAdapters[0]: Difficulties: Difficulties[0]: Level: expected an integer");
    EXPECT_EQ(adapter.ContainerSettingsAdapters.size(), 2u);  // a refused read changes nothing
}

// Provides a database with two presets under neighbouring ids, so that a drawn index n can be
// checked as id 81 + n.
class BotMapSettingsTest : public ::testing::Test {
protected:
    // The database is filled through a modifiable pointer and then kept as a pointer to const, so
    // the tests cannot change the assets afterwards.
    BotMapSettingsTest() {
        auto db = std::make_shared<SimKit::AssetDatabase>();
        AddAsset<BotActionsPreset>(*db, 81)->Name = "first";
        AddAsset<BotActionsPreset>(*db, 82)->Name = "second";
        assets = db;
    }
    // The name is never empty here, so a record from this helper differs from a default one even
    // at level 0. The empty-entry test relies on that difference.
    static BotMapSettings::DifficultySettings Difficulty(int32_t level, std::vector<int64_t> presets, int32_t use) {
        BotMapSettings::DifficultySettings d;
        d.Name = "level " + std::to_string(level);
        d.Level = level;
        for (int64_t id : presets) d.ActionsPresets.push_back(AssetRefBotActionsPreset{SimKit::SimAssetId{id}});
        d.UseIdPreset = use;
        return d;
    }
    std::shared_ptr<const SimKit::AssetDatabase> assets;
};

// UseIdPreset picks a preset when it is a valid index into the list. A value past the end asks for
// a random preset instead, and an empty list gives none.
TEST_F(BotMapSettingsTest, PresetByIndexOrByOneDraw) {
    SimKit::Frame frame = MakeFrame(assets);
    // Both outputs start with values the call must replace, so an output left unwritten would fail
    // the checks below.
    bool random = true;
    int32_t id = 5;
    const auto byIndex = Difficulty(0, {81, 82}, 1);
    // This is a copy of the generator, not a reference, so it can be compared after the calls to
    // see how far the frame's own generator has moved.
    const SimKit::FrameRandom before = Globals(frame).RngSession;
    const BotActionsPreset* preset = byIndex.GetRandomActionsPreset(frame, random, id);
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->Name, "second");
    EXPECT_FALSE(random);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(Globals(frame).RngSession, before);  // no random number consumed

    // The list has indices 0 and 1, so 2 is the first value out of range and leads to the draw.
    const auto drawn = Difficulty(0, {81, 82}, 2);
    // A second copy makes the same draw by itself and so predicts the index. The upper bound 2 is
    // excluded, which leaves 0 or 1.
    SimKit::FrameRandom expected = before;
    const int32_t draw = expected.Next(0, 2);
    preset = drawn.GetRandomActionsPreset(frame, random, id);
    EXPECT_TRUE(random);
    EXPECT_EQ(id, draw);
    // Equal generators mean that one draw was used and no more. An extra draw would shift the
    // random numbers that later code takes from the same frame.
    EXPECT_EQ(Globals(frame).RngSession, expected);
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->Id.Value, 81 + draw);

    // Index 0 is out of range for an empty list, yet no draw is reported: the preset is null, the
    // id is -1 and the random flag is false.
    EXPECT_EQ(Difficulty(0, {}, 0).GetRandomActionsPreset(frame, random, id), nullptr);
    EXPECT_EQ(id, -1);
    EXPECT_FALSE(random);
}

// A record counts as empty only when it equals a default one as a whole. A matching level alone is
// therefore enough when the level is not 0, but a default record of level 0 is treated as not
// found.
TEST_F(BotMapSettingsTest, AnEmptyEntryOfTheLevelCountsAsNone) {
    BotMapSettings map;
    map.Difficulties = {BotMapSettings::DifficultySettings{}, Difficulty(3, {81}, 0), Difficulty(-1, {82}, 0)};
    map.Difficulties[0].Level = 5;  // of level 5 but otherwise empty: not the empty record
    EXPECT_EQ(map.GetDifficulty(5), &map.Difficulties[0]);
    map.Difficulties[0] = BotMapSettings::DifficultySettings{};  // the empty record, level 0
    // Adding an element may move the whole vector, so the expected addresses below are taken again
    // after this line.
    map.Difficulties.push_back(Difficulty(1, {81, 82}, 0));
    // Level 0 finds the empty record, so the fallback runs: smallest absolute level 0 again.
    EXPECT_EQ(map.GetDifficulty(0), &map.Difficulties[0]);
    EXPECT_EQ(map.GetDifficulty(3), &map.Difficulties[1]);
    // Level -7 is missing and the smallest absolute level is 0, so the caller gets the empty
    // record although levels -1 and 1 hold presets.
    EXPECT_EQ(map.GetDifficulty(-7), &map.Difficulties[0]);

    SimKit::Frame frame = MakeFrame(assets);
    bool random = false;
    int32_t id = 0;
    // This joins the two steps tested above: it finds the record for the level and then picks from
    // its presets. Level 3 has only preset 81 at index 0.
    const BotActionsPreset* preset = map.GetActionsPreset(frame, 3, random, id);
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->Name, "first");
    EXPECT_EQ(map.GetActionsPreset(frame, 0, random, id), nullptr);  // the empty record has no presets
    EXPECT_EQ(id, -1);
}

// Positions are stored as team 1 sees them. For team 0 the diagonal symmetry negates X and Z,
// while the transverse one negates Z alone.
TEST(BotActionSettings, PositionsMirrorForTeamZero) {
    const FixedVector3 p = V(2, 0, 5);
    EXPECT_EQ(BaseBotActionSettings::GetPosition(p, BotPointSymmetryType::Diagonal, 0), V(-2, 0, -5));
    EXPECT_EQ(BaseBotActionSettings::GetPosition(p, BotPointSymmetryType::Transverse, 0), V(2, 0, -5));
    EXPECT_EQ(BaseBotActionSettings::GetPosition(p, BotPointSymmetryType::Diagonal, 1), p);
    EXPECT_EQ(BaseBotActionSettings::GetPosition(p, BotPointSymmetryType::Transverse, 1), p);
    // An unknown symmetry value leaves the point where it is, even for team 0.
    EXPECT_EQ(BaseBotActionSettings::GetPosition(p, static_cast<BotPointSymmetryType>(7), 0), p);
    ControlPointBotActionSettings point;
    point.Position = p;
    // The member form applies the same mirroring to the action's own stored position.
    EXPECT_EQ(point.GetPosition(BotPointSymmetryType::Diagonal, 0), V(-2, 0, -5));
    SquadDestructionBotActionSettings destruction;
    destruction.Position = p;
    EXPECT_EQ(destruction.GetPosition(BotPointSymmetryType::Transverse, 0), V(2, 0, -5));
    EXPECT_EQ(destruction.Type(), BotActionType::SquadDestruction);
    EXPECT_EQ(point.Type(), BotActionType::ControlPoint);
}

// Borders belong to the area. Sizes are full lengths measured around the centre, so half of each
// counts on either side, and height is ignored.
TEST(BotActionSettings, AreasHoldTheirBorders) {
    SquadDestructionBotActionSettings a;
    // Each size is a pair, and the last argument of the area check chooses from it: true takes the
    // first value, false the second.
    a.Radius = {FixedPoint::FromInt(5), FixedPoint::FromInt(3)};
    a.XSize = {FixedPoint::FromInt(4), FixedPoint::FromInt(2)};
    a.ZSize = {FixedPoint::FromInt(6), FixedPoint::FromInt(2)};
    const FixedVector3 c = V(1, 0, 1);
    a.AreaType = BotAreaType::Circle;
    // The offset is 3 in X and 4 in Z, which makes a distance of 5 and equals the first radius.
    // The height of 9 plays no part. The next line repeats the point against radius 3.
    EXPECT_TRUE(a.IsPointAtArea(c, V(4, 9, 5), true));  // exactly 5 away on the ground
    EXPECT_FALSE(a.IsPointAtArea(c, V(4, 0, 5), false));
    a.AreaType = BotAreaType::Rectangle;
    // Sizes 4 and 6 allow offsets of 2 and 3, and this point uses up both. One more step in Z puts
    // it outside.
    EXPECT_TRUE(a.IsPointAtArea(c, V(3, 0, 4), true));   // exactly half of each size
    EXPECT_FALSE(a.IsPointAtArea(c, V(3, 0, 5), true));
    // With the second sizes the half width is 1, so an offset of 2 in X is already outside
    // although Z matches the centre.
    EXPECT_FALSE(a.IsPointAtArea(c, V(3, 0, 1), false));
    EXPECT_TRUE(a.IsPointAtCircle(c, V(4, 0, 5), true));  // whatever the area type says
    a.AreaType = static_cast<BotAreaType>(4);
    // An unknown area type contains no point, not even its own centre.
    EXPECT_FALSE(a.IsPointAtArea(c, c, true));

    // This action has a single size per axis, and its last argument is a number that extends the
    // reach: at distance 4 from the centre, 2 is enough and 1 is not.
    ControlPointBotActionSettings p;
    p.Radius = FixedPoint::FromInt(2);
    p.XSize = FixedPoint::FromInt(3);  // half: 1.5
    p.ZSize = FixedPoint::FromInt(4);
    EXPECT_TRUE(p.IsPointAtArea(c, V(1, 0, 5), FixedPoint::FromInt(2)));
    EXPECT_FALSE(p.IsPointAtArea(c, V(1, 0, 5), FixedPoint::One));
    p.AreaType = BotAreaType::Rectangle;
    // The offset of 3 in X is beyond the plain half width of 1.5, so the point is inside only
    // through the extended reach. The next line moves Z from 4 to 5 and leaves the area.
    EXPECT_TRUE(p.IsPointAtArea(c, V(4, 0, 5), FixedPoint::FromInt(2)));
    EXPECT_FALSE(p.IsPointAtArea(c, V(4, 0, 6), FixedPoint::FromInt(2)));
}

// The passed share is timer divided by total time, cut to a raw value, and it must be strictly
// greater than the limit. 90 of 180 is exactly 0.5 and does not count.
TEST(BotActionSettings, BattleTimeConditionHoldsOnlyPastTheFraction) {
    SimKit::Frame frame = MakeFrame(std::make_shared<SimKit::AssetDatabase>());
    ControlPointBotActionSettings action;
    action.PercentTimeStartCheckGameMode = FixedPoint::FromRaw(32768);  // 0.5
    BattleController& controller = Globals(frame).BattleController;
    controller.TotalBattleTime = 180;
    controller.BattleTimer = FixedPoint::FromInt(90);
    EXPECT_FALSE(action.IsPercentBattleTimePassed(frame));
    controller.BattleTimer = FixedPoint::FromRaw(90 * 65536 + 1);  // the fraction still truncates to 0.5
    EXPECT_FALSE(action.IsPercentBattleTimePassed(frame));
    // Adding 180 raw units to the timer raises the quotient by one raw unit, from 32768 to 32769,
    // the smallest step that passes.
    controller.BattleTimer = FixedPoint::FromRaw(90 * 65536 + 180);
    EXPECT_TRUE(action.IsPercentBattleTimePassed(frame));
    // A total time of zero gives false instead of a division by zero.
    controller.TotalBattleTime = 0;
    EXPECT_FALSE(action.IsPercentBattleTimePassed(frame));

    controller.TotalBattleTime = 180;
    // 100 of 180 is past one half, so the time share cannot be the reason when a condition below
    // fails.
    controller.BattleTimer = FixedPoint::FromInt(100);
    action.CommonConditionActivation = BotCommonConditionActivation::Always;
    EXPECT_TRUE(action.IsSatisfyCommonConditionActivation(frame, 0));
    Globals(frame).BattleMode = BattleMode::FlagCapture;
    action.CommonConditionActivation = BotCommonConditionActivation::LessPortalHealth;  // endless deck only
    EXPECT_FALSE(action.IsSatisfyCommonConditionActivation(frame, 0));
    action.CommonConditionActivation = BotCommonConditionActivation::LessPoints;  // point modes without armies
    Globals(frame).BattleMode = BattleMode::WinPoints;
    EXPECT_FALSE(action.IsSatisfyCommonConditionActivation(frame, 0));
    // An unknown condition is never satisfied, so the action stays inactive.
    action.CommonConditionActivation = static_cast<BotCommonConditionActivation>(12);
    EXPECT_FALSE(action.IsSatisfyCommonConditionActivation(frame, 0));
}

// The number of listed levels decides how they are read: two form a range with both ends included,
// one must match exactly, and none or three match no level.
TEST(BotCardsSettings, CounterCardsByLevel) {
    BotCardsSettings cards;
    BotCardsSettings::Card horseman;
    horseman.Code = "horseman";
    horseman.EffectiveAgainstCards = {{"spearman", false, {2, 4}}, {"knight", true, {3}}, {"archer", false, {}}};
    BotCardsSettings::Card again = horseman;
    // The range 0 to 9 would accept level 9, so the failed lookup below shows that only the first
    // card with a given code is used.
    again.EffectiveAgainstCards = {{"ballista", false, {0, 9}}};
    cards.Cards = {horseman, again};

    const BotCardsSettings::CounterCard& range = horseman.EffectiveAgainstCards[0];
    EXPECT_FALSE(range.IsOnLevel(1));
    EXPECT_TRUE(range.IsOnLevel(2));
    EXPECT_TRUE(range.IsOnLevel(3));
    EXPECT_TRUE(range.IsOnLevel(4));
    EXPECT_FALSE(range.IsOnLevel(5));
    EXPECT_TRUE(horseman.EffectiveAgainstCards[1].IsOnLevel(3));
    EXPECT_FALSE(horseman.EffectiveAgainstCards[1].IsOnLevel(2));
    EXPECT_FALSE(horseman.EffectiveAgainstCards[2].IsOnLevel(0));
    // Level 2 is in the list and still does not match. The extra parentheses keep the commas
    // inside the braces from splitting the macro's argument.
    EXPECT_FALSE((BotCardsSettings::CounterCard{"x", false, {1, 2, 3}}.IsOnLevel(2)));

    // The old entry shows that the output list is replaced, not added to. A failed lookup leaves
    // it empty.
    std::vector<std::string> codes{"stale"};
    EXPECT_TRUE(cards.TryGetCounterCards(3, "horseman", codes));
    EXPECT_EQ(codes, (std::vector<std::string>{"spearman", "knight"}));  // DontUse entries included
    EXPECT_FALSE(cards.TryGetCounterCards(9, "horseman", codes));     // the second entry is never read
    EXPECT_TRUE(codes.empty());
    EXPECT_FALSE(cards.TryGetCounterCards(3, "Horseman", codes));
    // This query takes no level. It returns just the codes whose flag is set, which is knight
    // here.
    EXPECT_EQ(cards.GetDontUseCards("horseman"), std::vector<std::string>{"knight"});
    EXPECT_TRUE(cards.GetDontUseCards("nobody").empty());
}

TEST(BotSettingsContent, TheBuiltInBotSettingsLoadAndAnswer) {
    std::string error;
    auto db = BattleContent::LoadDefault(BattleAiNodes::Registry(), error);
    ASSERT_NE(db, nullptr) << error;
    // Each battle mode has its own settings asset, and the mode stored in it must agree with the
    // mode used to look it up.
    for (int32_t mode = 0; mode <= 5; ++mode) {
        const auto* settings =
            db->Find<BotBattleSettings>(DefaultContent::BotBattleSettingsFor(static_cast<BattleMode>(mode)));
        ASSERT_NE(settings, nullptr) << mode;
        EXPECT_EQ(static_cast<int32_t>(settings->BattleMode), mode);
        // No built-in table has level -5, so this goes through the fallback and needs a level 0
        // entry in every mode.
        ASSERT_NE(settings->GetDifficulty(-5), nullptr);
        EXPECT_EQ(settings->GetDifficulty(-5)->Level, 0);
        EXPECT_EQ(settings->GetDifficulty(BotBattleSettings::MinBotLevel)->Level, BotBattleSettings::MinBotLevel);
        EXPECT_EQ(settings->GetDifficulty(BotBattleSettings::MaxBotLevel)->Level, BotBattleSettings::MaxBotLevel);
    }
    const auto* map = db->Find<BotMapSettings>(DefaultContent::BotMapSettings);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->SceneName, "meadow");
    SimKit::Frame frame = MakeFrame(db);
    bool random = false;
    int32_t id = 0;
    const BotActionsPreset* preset = map->GetActionsPreset(frame, -2, random, id);
    ASSERT_NE(preset, nullptr);
    ASSERT_FALSE(preset->ControlPointActions.empty());
    const auto* action = db->Find<ControlPointBotActionSettings>(preset->ControlPointActions[0].Id);
    ASSERT_NE(action, nullptr);
    // An asset can also be found through its base class. Type() then tells which concrete action
    // it is.
    const auto* asBase = db->Find<BaseBotActionSettings>(preset->DestructionActions.at(0).Id);
    ASSERT_NE(asBase, nullptr);
    EXPECT_EQ(asBase->Type(), BotActionType::SquadDestruction);

    // The start value differs from both expected results, so each lookup must write it. A failed
    // one resets it to 0, and names are case-sensitive.
    EmojiType type = EmojiType::Angry;
    const auto* emojis = db->Find<BotEmojisSettings>(DefaultContent::BotEmojis);
    ASSERT_NE(emojis, nullptr);
    EXPECT_TRUE(emojis->TryGetEmojiType(frame, "kiss", type));
    EXPECT_EQ(type, EmojiType::Kiss);
    EXPECT_FALSE(emojis->TryGetEmojiType(frame, "Kiss", type));
    EXPECT_EQ(static_cast<int32_t>(type), 0);
    const auto* decks = db->Find<BotStaticDecksSettings>(DefaultContent::BotStaticDecks);
    ASSERT_NE(decks, nullptr);
    ASSERT_NE(decks->GetDeck(0), nullptr);
    EXPECT_EQ(decks->GetDeck(0)->Slots.at(0).Code, "knight");
    // The gentle first deck, then a showcase deck per mode at three battles; a deck is found by both.
    EXPECT_EQ(decks->GetDeck(7), nullptr);
    EXPECT_EQ(decks->GetDeck(-1), nullptr);
    // Mode and battle count must both match exactly. Index 0 belongs to flag capture at 0 battles,
    // so win points finds nothing at 0, and nothing at 4 because its deck is listed for 3.
    EXPECT_EQ(decks->FindDeckIndex(BattleMode::FlagCapture, 0), 0);
    EXPECT_EQ(decks->FindDeckIndex(BattleMode::FlagCapture, 3), 1);
    EXPECT_EQ(decks->FindDeckIndex(BattleMode::AutoBattle, 3), 6);
    EXPECT_EQ(decks->GetDeck(2)->BattleMode, BattleMode::WinPoints);
    EXPECT_EQ(decks->FindDeckIndex(BattleMode::WinPoints, 0), -1);
    EXPECT_EQ(decks->FindDeckIndex(BattleMode::WinPoints, 4), -1);
    const auto* reactions = db->Find<BotEmojiReactionSettings>(DefaultContent::BotEmojiReactions);
    ASSERT_NE(reactions, nullptr);
    EXPECT_EQ(reactions->ByTimeSettings.at(0).Time, 60);
    EXPECT_EQ(reactions->ApplyCardSettings.at(0).CardTypes.at(0), static_cast<CardType>(6));
}

// A control point linked to a flag scores that flag's state and sends its squads to its own point, so
// on the computer's map the linked flag must stand inside the point's area, for either side.
TEST(BotSettingsContent, EveryFlagLinkedControlPointLiesAtItsFlagForBothSides) {
    std::string error;
    auto db = BattleContent::LoadDefault(BattleAiNodes::Registry(), error);
    ASSERT_NE(db, nullptr) << error;
    const auto* bots = db->Find<BotMapSettings>(DefaultContent::BotMapSettings);
    const auto* map = db->Find<MapSettings>(DefaultContent::MapSettings);
    ASSERT_NE(bots, nullptr);
    ASSERT_NE(map, nullptr);
    // Counts the linked points that were checked. Without the final test on it, content with no
    // linked points would pass with nothing verified.
    int32_t linked = 0;
    for (const auto& difficulty : bots->Difficulties) {
        for (const auto& presetRef : difficulty.ActionsPresets) {
            const auto* preset = db->Find<BotActionsPreset>(presetRef.Id);
            ASSERT_NE(preset, nullptr) << difficulty.Name;
            for (const auto& ref : preset->ControlPointActions) {
                const auto* action = db->Find<ControlPointBotActionSettings>(ref.Id);
                ASSERT_NE(action, nullptr) << preset->Name;
                // A simple point is tied to no flag, so there is nothing to compare.
                if (action->Link == BotControlPointLink::Simple) continue;
                ++linked;
                for (int32_t team = 0; team <= 1; ++team) {
                    // The mirroring uses the map's own symmetry, and the same team is used below
                    // to resolve the link, so point and flag are compared for the same side.
                    const FixedVector3 point = action->GetPosition(bots->PointSymmetryType, team);
                    int32_t flags = 0;
                    for (const MapSettings::FlagData& flag : map->Flags) {
                        if (!BotHelper::IsFlagAssignToLink(flag.Type, action->Link, team)) continue;
                        ++flags;
                        // The area is centred on the mirrored point and not on the stored
                        // position, which would be wrong for team 0.
                        EXPECT_TRUE(action->IsPointAtArea(point, flag.Point._position, FixedPoint::One))
                            << action->Name << " of team " << team << ": its flag stands outside its point";
                    }
                    // If no flag matched the link, the inner loop would check nothing, so the
                    // count must be one. It also rules out two flags answering to the same link.
                    EXPECT_EQ(flags, 1) << action->Name << " of team " << team;
                }
            }
        }
    }
    EXPECT_GT(linked, 0);
}

// The extra file joins the complete built-in set, so references in it can reach real assets and an
// error can come only from the added text.
std::vector<ContentFile> WithFile(const std::string& path, const std::string& text) {
    std::vector<ContentFile> files = BattleContent::EmbeddedFiles();
    files.push_back({path, text});
    return files;
}

// Two stages can refuse a file. Errors while reading name the asset by its position in the file,
// as "asset #0", while broken references are reported by id, as "asset 8900", with member and
// index.
TEST(BotSettingsContent, DamagedBotSettingsAreRefusedWholeWithFileAssetAndMember) {
    struct Case {
        std::string text;
        std::string message;
    };
    // The text stops inside the asset object. Each case appends its class and data and closes the
    // brackets.
    const std::string head = R"({"assets": [{"id": 8900, "path": "bots/test", )";
    // In the map case 8201 exists and 8999 does not, so the message names index 1. In the preset
    // case 8301 exists but has the wrong class. The last case shows that the base class, though
    // usable for lookups, cannot be created from a file.
    const Case cases[] = {
        {head + R"("class": "BotBattleSettings", "data": {"Container": {"Difficulties": {"Difficulties": [{"Level": 1}, {"Level": "x"}]}}}}]})",
         "extra/bots.json: asset #0 (id 8900, BotBattleSettings 'bots/test'): Container: Difficulties: Difficulties: Level: expected an integer"},
        {head + R"("class": "BotMapSettings", "data": {"Difficulties": [{"ActionsPresets": [8201, 8999]}]}}]})",
         "extra/bots.json: asset 8900 (BotMapSettings 'bots/test'): Difficulties[0].ActionsPresets[1]: id 8999 names no asset"},
        {head + R"("class": "BotActionsPreset", "data": {"DestructionActions": [8301]}}]})",
         "extra/bots.json: asset 8900 (BotActionsPreset 'bots/test'): DestructionActions[0]: id 8301 names a "
         "ControlPointBotActionSettings, not a SquadDestructionBotActionSettings"},
        {head + R"("class": "BotStaticDecksSettings", "data": {"Container": {"Decks": [{"Slots": [{"Code": "knight", "Amount": 999}]}]}}}]})",
         "extra/bots.json: asset #0 (id 8900, BotStaticDecksSettings 'bots/test'): Container: Decks: "},
        {head + R"("class": "BaseBotActionSettings", "data": {}}]})",
         "extra/bots.json: asset #0 (id 8900, BaseBotActionSettings 'bots/test'): unknown class"},
    };
    for (const Case& c : cases) {
        std::string error;
        // One bad asset makes the whole load return null, so there is no database that holds only
        // the good part.
        EXPECT_EQ(BattleContent(&BattleAiNodes::Registry()).Load(WithFile("extra/bots.json", c.text), error), nullptr) << c.text;
        // Only the beginning is compared, because the deck case gives its message just up to the
        // member path.
        EXPECT_TRUE(error.starts_with(c.message)) << error;
    }
}

}  // namespace
}  // namespace Halvrek::Systems::Test
