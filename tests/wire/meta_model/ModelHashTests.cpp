// The model hash over the meta model's bytes moves with every stored member of every record
// (a new player's model: ModelHashNewPlayerTests.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/hashing/Hashing.h"
#include "tests/platform/msgpack/Hex.h"
#include "tests/wire/meta_model/Samples.h"
#include "tests/wire/meta_model/ModelHashWalker.h"
#include "tests/wire/meta_model/Wire.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::SharedLogic::MetaModels {
namespace {

namespace S = WireSamples;
namespace E = Wire::Testing::Expect;
namespace Serializer = Wire::MessagePackSerializer;
using Wire::DateTime;
using Wire::DateTimeKind;
using HashWalkTesting::Walker;

// Works in two phases. A first walk without a target lists every place that can be changed; then,
// for each index, a new Walker changes just that place in a new copy, and the hash has to move.
// The indices agree between walks only while the walk order is the same for equal models, so every
// walk starts from a copy of base.
TEST(MetaModelHash, EveryStoredMemberOfEveryRecordMovesTheHash) {
    const MetaModel base = S::Model();
    // Taken before any walk, so the later comparisons have a reference that no change can have
    // touched.
    const auto baseBytes = Serializer::Serialize(base);
    const std::string baseHash = Hashing::GenerateHash(base);
    Walker walker;
    MetaModel listed = base;
    walker.Walk<MetaModel>(listed, "model");
    // The listing pass must only look. If it altered values, the places it recorded would describe
    // a different model from the one changed below.
    EXPECT_EQ(Serializer::Serialize(listed), baseBytes) << "listing the places changed the model";

    // Every round walks, serializes and reads the whole model again, so the running time grows
    // with both the number of places and the size of the sample.
    for (size_t i = 0; i < walker.places.size(); ++i) {
        const std::string& place = walker.places[i];
        // A fresh copy for each place keeps exactly one difference from base. With changes piling
        // up, a member left out of the hash would go unnoticed behind an earlier one.
        MetaModel changed = base;
        Walker change;
        // Selects the place by its position in the list from the first walk.
        change.target = i;
        change.Walk<MetaModel>(changed, "model");
        // Stops the test here, because an unapplied change would leave the hash equal and the next
        // check would wrongly blame the member.
        ASSERT_TRUE(change.applied) << place;
        const auto bytes = Serializer::Serialize(changed);
        // Compared with the hash of base and not with the previous round's, so each place is
        // judged by itself.
        EXPECT_NE(Hashing::GenerateHash(changed), baseHash) << place;
        // The change survives a read, so the server's re-hash of what it received agrees.
        EXPECT_EQ(Serializer::Serialize(Serializer::Deserialize<MetaModel>(bytes)), bytes) << place;
    }
    // Copies of the model must be deep. If a copy shared a nested record with base, changing it
    // would alter base too, and later rounds would start from a changed model. One check after the
    // loop is enough, as baseBytes was saved before it.
    EXPECT_EQ(Serializer::Serialize(base), baseBytes) << "a change to a copy reached the original";

    // The walk reached every record of the model, under the names the layouts give.
    const std::set<std::string> expected = {
        "Halvrek.SharedLogic.MetaModels.MetaModel",
        "Halvrek.SharedLogic.MetaModels.ResourceModel.GameResources",
        "Halvrek.SharedLogic.MetaModels.ResourceModel.BaseResourceModel",
        "Halvrek.SharedLogic.MetaModels.ResourceModel.TypeRuneModel",
        "Halvrek.SharedLogic.MetaModels.ResourceModel.TypeBookModel",
        "Halvrek.SharedLogic.MetaModels.GameProgression",
        "Halvrek.SharedLogic.MetaModels.RewardsModel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.ExperienceModel.ExperienceModel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.TrophyRoadModel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.ArenaModel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.TrophyRoadRewardModel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.EndlessModel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.WarPassModel.WarPassModel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.WarPassModel.SeasonModel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.WarPassModel.WarPassLevel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.WarPassModel.WarPassRewardModel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.WarPassModel.TokenPoolModel",
        "Halvrek.SharedLogic.MetaModels.CardsModel.CollectionModel.CollectionModel",
        "Halvrek.SharedLogic.MetaModels.CardsModel.CollectionModel.CardModel",
        "Halvrek.SharedLogic.MetaModels.Cards.Decks.DeckSetsModel",
        "Halvrek.SharedLogic.MetaModels.Cards.Decks.DeckSetModel",
        "Halvrek.SharedLogic.MetaModels.Cards.Decks.DeckModel",
        "Halvrek.SharedLogic.MetaModels.Cards.Decks.DeckSlotModel",
        "Halvrek.SharedLogic.MetaModels.Cards.Decks.DeckCommanderSlotModel",
        "Halvrek.SharedLogic.MetaModels.Nations.NationsModel",
        "Halvrek.SharedLogic.MetaModels.Nations.NationModel",
        "Halvrek.SharedLogic.MetaModels.Battle.BattleLocationsModel",
        "Halvrek.SharedLogic.MetaModels.Battle.BattleLocationModel",
        "Halvrek.SharedLogic.MetaModels.Battle.BattleVariantsModel",
        "Halvrek.SharedLogic.MetaModels.Battle.BattleVariantModel",
        "Halvrek.SharedLogic.MetaModels.Battle.BattleVariantStatisticsModel",
        "Halvrek.SharedLogic.MetaModels.GameStatisticsModel.GameStatistics",
        "Halvrek.SharedLogic.MetaModels.GameStatisticsModel.WarPassStatistics",
        "Halvrek.SharedLogic.MetaModels.GameStatisticsModel.WarPassSeasonStatistics",
        "Halvrek.SharedLogic.MetaModels.Shop.ShopModel",
        "Halvrek.SharedLogic.MetaModels.Shop.ShopItems",
        "Halvrek.SharedLogic.MetaModels.Shop.GeneratedDailyProduct",
        "Halvrek.SharedLogic.MetaModels.Shop.SupplyPackState",
        "Halvrek.SharedLogic.MetaModels.Chests.ChestsModel",
        "Halvrek.SharedLogic.MetaModels.Chests.ChestFine",
        "Halvrek.SharedLogic.MetaModels.Chests.FineTypeGroup",
        "Halvrek.SharedLogic.MetaModels.Chests.Fine",
        "Halvrek.SharedLogic.MetaModels.Ads.AdsModel",
        "Halvrek.SharedLogic.MetaModels.Ads.BaseAdsRewardState",
        "Halvrek.SharedLogic.MetaModels.Ads.ConstAdsRewardState",
        "Halvrek.SharedLogic.MetaModels.Emoji.EmojiCollectionModel",
        "Halvrek.SharedLogic.MetaModels.Emoji.EmojiModel",
        "Halvrek.SharedLogic.MetaModels.Emoji.EmojiDeckSetModel",
        "Halvrek.SharedLogic.MetaModels.Emoji.EmojiDeckModel",
        "Halvrek.SharedLogic.MetaModels.Emoji.EmojiDeckSlot",
        "Halvrek.SharedLogic.MetaModels.Tutorials.TutorialsModel",
        "Halvrek.SharedLogic.MetaModels.Tutorials.TutorialModel",
        "Halvrek.SharedLogic.MetaModels.DailyLogins.DailyLoginModel",
        "Halvrek.SharedLogic.MetaModels.DailyLogins.DailyLoginRewardModel",
        "Halvrek.SharedLogic.Common.MetaGameTriggers",
        "Halvrek.SharedLogic.Common.GameTrigger",
        "Halvrek.SharedLogic.Common.ChangeLogModel",
        "Halvrek.SharedLogic.MetaModels.AutoBattle.AutoBattleModel",
    };
    // Checks one direction only: a listed record that was not reached fails by name, but a reached
    // record missing from the list is not reported. A new record type therefore has to be added to
    // the list by hand. Names are compared as whole strings, dots included.
    for (const auto& name : expected) EXPECT_TRUE(walker.records.count(name)) << "not reached: " << name;
    // A floor and not an exact count, so new members do not break the test. It guards against a
    // walk that lists too little: with no places at all, the loop above would run zero times and
    // check nothing.
    EXPECT_GT(walker.places.size(), 250u);
}

}  // namespace
}  // namespace Halvrek::SharedLogic::MetaModels
