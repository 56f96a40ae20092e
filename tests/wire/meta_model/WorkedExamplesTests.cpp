// The byte examples of the meta-model layouts, written out as the layouts give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "tests/platform/msgpack/Hex.h"
#include "tests/wire/meta_model/WorkedExample.h"
#include "tests/wire/meta_model/WireBytes.h"
#include "tests/wire/meta_model/Wire.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::SharedLogic::MetaModels {
namespace {

namespace Serializer = Wire::MessagePackSerializer;
using Wire::DateTime;
using Wire::DateTimeKind;
using Wire::Testing::ToHex;
using Wire::Testing::W;
using Wire::Testing::ZeroDateHex;
namespace WP = GameProgressionModel::WarPassModel;

using Wire::Testing::Z;

// Gathers both example lists and checks them in one test, byte for byte; the tests after it check
// total lengths and the root model with null sub-models. Written bytes and W() literals both go
// through ToHex before they are compared, so a failure shows two readable hex strings.
std::vector<WorkedExamples::Example> Examples() {
    std::vector<WorkedExamples::Example> all = WorkedExamples::ProgressionCardsAndBattleExamples();
    // The temporary vector lives until the loop ends, so its elements can be moved out instead of
    // copied.
    for (auto& e : WorkedExamples::StatisticsShopAndOtherExamples()) all.push_back(std::move(e));
    return all;
}

TEST(MetaModelWorkedExamples, BytesAsTheLayoutsGiveThem) {
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, and the name tells which
    // example failed.
    for (const auto& e : Examples()) EXPECT_EQ(ToHex(e.written()), Expected(e.expected)) << e.name;
}

// The lengths are a second check on the layouts, counted as header, keys and values.
// Battle-variant statistics: 1 for the map header, then 14, 16, 11 and 13 bytes for the four key
// and value pairs, 55 in all.
TEST(MetaModelWorkedExamples, LengthsOfTheLongerExamples) {
    CardsModel::CollectionModel::CardModel card;
    card.Code = "k";
    // -1 takes one byte, so neither member adds more to the length than 0 would.
    card.Grade = card.Rank = -1;
    EXPECT_EQ(Serializer::Serialize(card).size(), 84u);
    EXPECT_EQ(Serializer::Serialize(Battle::BattleVariantStatisticsModel{}).size(), 55u);
    EXPECT_EQ(Serializer::Serialize(GameStatisticsModel::GameStatistics{}).size(), 362u);
    EXPECT_EQ(Serializer::Serialize(GameStatisticsModel::WarPassStatistics{}).size(), 48u);
    GameStatisticsModel::WarPassSeasonStatistics season(5);
    season.WarTokensFromBattles = 150;
    season.WarTokensDoubledFromBattles = 20;
    EXPECT_EQ(Serializer::Serialize(season).size(), 86u);
    EXPECT_EQ(Serializer::Serialize(MetaModels::Shop::ShopItems{}).size(), 82u);
    Common::GameTrigger trigger;
    trigger.triggerId = Common::GameTrigger::GetArenaUnlockTrigger(3);
    trigger.activationDate = DateTime(2023, 5, 1, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(Serializer::Serialize(trigger).size(), 46u);
    // The one str8 key: D9 24 and 36 bytes.
    const auto stats = Serializer::Serialize(GameStatisticsModel::GameStatistics{});
    const auto key = W("D9 24 'CompensationChangingGraphicsReceived'");
    EXPECT_EQ(key.size(), 38u);
    EXPECT_NE(std::search(stats.begin(), stats.end(), key.begin(), key.end()), stats.end());
}

// A model whose 21 sub-models are null: each key is still there, with nil.
TEST(MetaModelWorkedExamples, RootWithNullSubModels) {
    // DE 00 18 is the three-byte map header, needed above 15 keys: 24 here, the 21 sub-models and
    // the three members before them. A new member changes this count and also the prefix used in
    // IntegerFormsOfSignedMembers.
    const std::string expected =
        "DE 00 18 AA 'randomSeed' 00 AF 'lastRandomState' C0 A8 'loadTime' " + Z() +
        " AD 'gameResources' C0 AF 'gameProgression' C0 AA 'collection' C0 A7 'nations' C0 A8 'deckSets' C0"
        " AF 'battleLocations' C0 AE 'battleVariants' C0 AE 'gameStatistics' C0 A9 'tutorials' C0"
        " AF 'emojiCollection' C0 AC 'emojiDeckSet' C0 A4 'shop' C0 B0 'metaGameTriggers' C0 AB 'questsModel' C0"
        " B1 'questPlannerModel' C0 AC 'rewardsModel' C0 AB 'chestsModel' C0 AE 'changeLogModel' C0 A8 'adsModel' C0"
        " AA 'autoBattle' C0 AA 'dailyLogin' C0";
    EXPECT_EQ(Written(MetaModel{}), Expected(expected));
}

}  // namespace
}  // namespace Halvrek::SharedLogic::MetaModels
