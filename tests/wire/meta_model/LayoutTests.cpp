// Every record of the meta model against its key table: the filled samples' bytes, then each record
// read back and written again to the same bytes (and to an equal value).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/msgpack/Hex.h"
#include "tests/wire/meta_model/Samples.h"

namespace Halvrek::SharedLogic::MetaModels {
namespace {

namespace S = WireSamples;
namespace Serializer = Wire::MessagePackSerializer;
using Wire::Testing::ToHex;

struct LayoutCase {
    std::string name;
    std::function<std::vector<uint8_t>()> written;
    std::function<std::vector<uint8_t>()> expected;
    // Reads the expected bytes, checks the value equals the sample, and writes it again.
    std::function<std::vector<uint8_t>(const std::vector<uint8_t>&, bool&)> rewrite;
};

template <class T>
LayoutCase Case(std::string name, std::function<T()> sample, std::function<S::E::V()> expected) {
    return {std::move(name), [sample] { return Serializer::Serialize(sample()); },
            [expected] { return S::E::Bytes(expected()); },
            [sample](const std::vector<uint8_t>& bytes, bool& equal) {
                const T back = Serializer::Deserialize<T>(bytes);
                equal = back == sample();
                return Serializer::Serialize(back);
            }};
}

std::vector<LayoutCase> Cases() {
    using namespace WireSamples;
    return {
        Case<ResourceModel::GameResources>("GameResources", Resources, ResourcesBytes),
        Case<ResourceModel::BaseResourceModel>("BaseResourceModel", [] { return Resource(-32769); },
                                               [] { return ResourceBytes(-32769); }),
        Case<GameProgressionModel::WarPassModel::WarPassModel>("WarPassModel", WarPass, WarPassBytes),
        Case<GameProgressionModel::TrophyRoadModel>("TrophyRoadModel", TrophyRoad, TrophyRoadBytes),
        Case<GameProgression>("GameProgression", Progression, ProgressionBytes),
        Case<CardsModel::CollectionModel::CollectionModel>("CollectionModel", Collection, CollectionBytes),
        Case<Cards::Decks::DeckSetsModel>("DeckSetsModel", DeckSets, DeckSetsBytes),
        Case<Nations::NationsModel>("NationsModel", NationsSample, NationsBytes),
        Case<Battle::BattleLocationsModel>("BattleLocationsModel", Locations, LocationsBytes),
        Case<Battle::BattleVariantsModel>("BattleVariantsModel", Variants, VariantsBytes),
        Case<GameStatisticsModel::GameStatistics>("GameStatistics", Statistics, StatisticsBytes),
        Case<Tutorials::TutorialsModel>("TutorialsModel", TutorialsSample, TutorialsBytes),
        Case<Emoji::EmojiCollectionModel>("EmojiCollectionModel", Emojis, EmojisBytes),
        Case<Emoji::EmojiDeckSetModel>("EmojiDeckSetModel", EmojiDecks, EmojiDecksBytes),
        Case<DailyLogins::DailyLoginModel>("DailyLoginModel", DailyLogin, DailyLoginBytes),
        Case<MetaModels::Shop::ShopModel>("ShopModel", ShopSample, ShopBytes),
        Case<Chests::ChestsModel>("ChestsModel", ChestsSample, ChestsBytes),
        Case<Ads::AdsModel>("AdsModel", AdsSample, AdsBytes),
        Case<Common::MetaGameTriggers>("MetaGameTriggers", Triggers, TriggersBytes),
        Case<Common::ChangeLogModel>("ChangeLogModel", ChangeLog, ChangeLogBytes),
        Case<AutoBattle::AutoBattleModel>("AutoBattleModel", AutoBattleSample, AutoBattleBytes),
        Case<MetaModels::RewardsModel>("RewardsModel", [] { return MetaModels::RewardsModel{}; },
                                       [] { return S::E::Map({}); }),
        Case<GameProgressionModel::WarPassModel::RepeatableReward>(
            "RepeatableReward", [] { return GameProgressionModel::WarPassModel::RepeatableReward{}; },
            [] { return S::E::Map({}); }),
        Case<MetaModel>("MetaModel", Model, [] { return ModelBytes(Model()); }),
    };
}

TEST(MetaModelLayout, EveryRecordWritesItsKeyTable) {
    for (const auto& c : Cases()) {
        EXPECT_EQ(ToHex(c.written()), ToHex(c.expected())) << c.name;
    }
}

TEST(MetaModelLayout, EveryRecordReadsBackToTheSameBytesAndValue) {
    for (const auto& c : Cases()) {
        const auto bytes = c.expected();
        bool equal = false;
        EXPECT_EQ(ToHex(c.rewrite(bytes, equal)), ToHex(bytes)) << c.name;
        EXPECT_TRUE(equal) << c.name;
    }
}

TEST(MetaModelLayout, RootIsAMap16OfTwentyFourEntries) {
    const auto bytes = Serializer::Serialize(S::Model());
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(ToHex({bytes.begin(), bytes.begin() + 3}), "DE 00 18");
}

}  // namespace
}  // namespace Halvrek::SharedLogic::MetaModels
