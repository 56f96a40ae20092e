// The model: a new player's model and the empty model's keys (hashing, round trip and copies are
// in MetaModelCopyTest.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/hashing/Hashing.h"
#include "tests/meta/model/SettingsStandIn.h"
#include "tests/meta/model/TestQueue.h"
#include "tests/platform/msgpack/Hex.h"
#include "platform/msgpack/MessagePackSerializer.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::MetaModels;
using Halvrek::SharedLogic::MetaModels::Testing::TestQueue;
using Halvrek::Wire::DateTime;
using Halvrek::Wire::Testing::Hex;
namespace Serializer = Halvrek::Wire::MessagePackSerializer;

namespace {

using SettingsStandIn = Halvrek::SharedLogic::MetaModels::Testing::GameSettingsStandIn;

// Builds a MessagePack short string: one header byte, A0 combined with the length, then the
// characters. "shop" gives A4 73 68 6F 70. The length has to fit in five bits, so a key may have
// at most 31 characters; the longest used here, "questPlannerModel", has 17 and gives B1.
std::vector<uint8_t> KeyBytes(const std::string& key) {
    std::vector<uint8_t> out{static_cast<uint8_t>(0xA0 | key.size())};
    out.insert(out.end(), key.begin(), key.end());
    return out;
}

}  // namespace

// Pins the starting values of a model built from settings. Several are not zero or empty, such as
// the -1 ids and the -2 victories, so a change in any default shows up here before it reaches
// stored data and hashes.
TEST(MetaModelTest, NewPlayerModel) {
    const MetaModel m{SettingsStandIn{}};
    EXPECT_EQ(m.randomSeed, 0);
    // A new model has no generator state, which is why the command tests store one themselves
    // before running anything.
    EXPECT_FALSE(m.lastRandomState.HasValue());
    EXPECT_EQ(m.loadTime, DateTime::MinValue);
    EXPECT_EQ(m.gameResources->Gold->Value, 0);
    EXPECT_TRUE(m.gameResources->Runes->empty() && m.gameResources->Books->empty());
    EXPECT_EQ(m.gameProgression->WarPassModel->CurrenSeasonId, -1);
    EXPECT_EQ(m.gameProgression->ExperienceModel->points, 0);
    EXPECT_EQ(m.gameProgression->TrophyRoadModel->CurrentTrophyRoadVersion, 5);
    // This assertion stops the test on a wrong size, so the index 1 used next is in range.
    ASSERT_EQ(m.gameProgression->TrophyRoadModel->ArenaModels->size(), 2u);
    EXPECT_EQ((*m.gameProgression->TrophyRoadModel->ArenaModels)[1]->rewardModels->size(), 2u);
    EXPECT_TRUE(m.collection->Cards->empty() && m.nations->Nations->empty() && m.deckSets->DeckSets->empty());
    EXPECT_TRUE(m.battleLocations->Locations->empty() && m.battleVariants->Variants->empty());
    EXPECT_EQ(m.battleVariants->SelectedBattleModeId, -1);
    EXPECT_EQ(m.gameStatistics->DynamicsVictories, -2);
    EXPECT_TRUE(m.tutorials->LobbyTutorials->empty() && m.tutorials->BattleTutorials->empty());
    EXPECT_TRUE(m.emojiCollection->Emojies->empty());
    EXPECT_EQ(m.emojiDeckSet->CurrentDeckId, 0);
    // Again a hard stop, since the third deck is read by index just below.
    ASSERT_EQ(m.emojiDeckSet->Decks->size(), 3u);
    EXPECT_EQ((*m.emojiDeckSet->Decks)[2]->Slots->size(), 4u);
    EXPECT_TRUE(m.shop->products->content->empty());
    EXPECT_TRUE(m.metaGameTriggers->values->empty());
    EXPECT_FALSE(m.questsModel->questsEnabled);
    EXPECT_TRUE(m.questPlannerModel->dailyQuests->empty());
    EXPECT_TRUE(m.chestsModel->ChestFines->empty());
    EXPECT_EQ(m.changeLogModel->LastViewedChangeLog, "");
    EXPECT_EQ(m.adsModel->TokenPool->CountTodayShowAds, 0);
    EXPECT_FALSE(m.adsModel->VictoryChestState->ActiveReward.HasValue());
    // This date starts at the Unix epoch, unlike loadTime, which starts at DateTime::MinValue.
    EXPECT_EQ(m.autoBattle->DateLastUpdateDailyTokens, DateTime(1970, 1, 1));
    EXPECT_EQ(m.dailyLogin->RewardIteration, -1);
    EXPECT_FALSE(m.dailyLogin->ActiveRewards.has_value()) << "no reward states before the first cycle";
}

// Builds the expected bytes by hand and compares them with the serializer's output, so a missing,
// extra, renamed or reordered key fails the test.
TEST(MetaModelTest, EmptyModelWritesTheTwentyFourKeysInOrderWithNilSubModels) {
    // Default construction leaves the sub-models null, while construction from settings, as in the
    // test above, creates them.
    const MetaModel empty;
    const char* keys[] = {"randomSeed", "lastRandomState", "loadTime", "gameResources", "gameProgression",
                          "collection", "nations", "deckSets", "battleLocations", "battleVariants",
                          "gameStatistics", "tutorials", "emojiCollection", "emojiDeckSet", "shop",
                          "metaGameTriggers", "questsModel", "questPlannerModel", "rewardsModel", "chestsModel",
                          "changeLogModel", "adsModel", "autoBattle", "dailyLogin"};
    // DE is a map header with a 16-bit count, and hex 18 is 24. The one-byte map header holds at
    // most 15 entries, so it cannot be used here.
    std::vector<uint8_t> expected = Hex("DE 00 18");
    for (const char* key : keys) {
        const auto k = KeyBytes(key);
        expected.insert(expected.end(), k.begin(), k.end());
        // The two plain values, the seed and the load time, have no null form and are written as
        // their defaults. The other 22 keys get C0, which is nil.
        if (std::string(key) == "randomSeed")
            expected.push_back(0x00);
        else if (std::string(key) == "loadTime") {
            // A MessagePack timestamp in its 12-byte form: C7 0C gives the length, FF is extension
            // type -1, then come four bytes of nanoseconds and eight of signed seconds. The
            // seconds are -62135596800, counted from 1970 back to the first day of year 1, which
            // is DateTime::MinValue.
            const auto zero = Hex("C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00");
            expected.insert(expected.end(), zero.begin(), zero.end());
        } else
            expected.push_back(0xC0);
    }
    EXPECT_EQ(Serializer::Serialize(empty), expected);
}
