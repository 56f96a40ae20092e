// The model hash of a new player's model: the layout's bytes, the same wherever and however often it
// is built and re-read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/hashing/Hashing.h"
#include "tests/platform/msgpack/Hex.h"
#include "tests/wire/meta_model/Samples.h"
#include "tests/wire/meta_model/Wire.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::SharedLogic::MetaModels {
namespace {

namespace S = WireSamples;
namespace E = Wire::Testing::Expect;
namespace Serializer = Wire::MessagePackSerializer;
using Wire::DateTime;
using Wire::DateTimeKind;
using Wire::Testing::ToHex;

// --- a new player's model ------------------------------------------------------------------------

struct ArenaSetting {
    // Comes back as the Level of the arena built from this setting; the settings below use 0 and
    // 1.
    int32_t Level = 0;
    // Only the number of entries shows in the expected bytes: each becomes one locked, unobtained
    // reward, and the int values themselves do not appear there.
    RecordArray<int> Rewards;
};
// The version comes back as CurrentTrophyRoadVersion and each arena as one ArenaModels entry, so a
// change here needs the matching edit in NewPlayerBytes.
struct TrophyRoadSetting {
    int32_t TrophyRoadVersion = 5;
    RecordArray<ArenaSetting> Arenas;
};
// Two decks of three slots: NewPlayerBytes lists emojiDeck twice, each with three slots whose Code
// is nil.
struct EmojiDeckSetting {
    int32_t DeckCount = 2;
    int32_t SlotCount = 3;
};
struct EmojiSystemSetting {
    Box<EmojiDeckSetting> DeckSettings = EmojiDeckSetting{};
};
// The settings a new player's model is built from. The emoji part comes from default member
// values, while the trophy road is filled in by the constructor because its arenas need a list.
struct Settings {
    Box<TrophyRoadSetting> TrophyRoadSettings;
    Box<EmojiSystemSetting> emojiSystemSettings = EmojiSystemSetting{};
    Settings() {
        TrophyRoadSetting road;
        // Two rewards for arena 0 and one for arena 1, matching arena(0, 2) and arena(1, 1) in the
        // expected bytes.
        road.Arenas = std::vector<Box<ArenaSetting>>{ArenaSetting{0, std::vector<Box<int>>{1, 2}},
                                                     ArenaSetting{1, std::vector<Box<int>>{3}}};
        TrophyRoadSettings = road;
    }
};

// The trophy road dates its maximum with the current time; the tests fix it to one instant.
MetaModel NewPlayer() {
    // Each call builds the model from new settings, so two calls give independent models whose
    // hashes can be compared.
    MetaModel m{Settings{}};
    // The pinned hash below depends on this: with the time of the build left in, the bytes would
    // differ from run to run. NewPlayerBytes expects the same instant through May2024Bytes.
    m.gameProgression->TrophyRoadModel->DateMaximumTrophies = S::May2024();
    return m;
}

// The new player's layout written out by hand, apart from the two quest records, whose entries are
// derived from m through S::Theirs. For that reason m has to be the very model whose bytes are
// compared, or one equal to it.
E::V NewPlayerBytes(const MetaModel& m) {
    const auto resource0 = S::ResourceBytes(0);
    // An empty list is the byte 90, an array of length zero, and not nil.
    const auto none = E::Arr({});
    auto reward = E::Map({{"IsObtained", E::Bool(false)}, {"IsUnlocked", E::Bool(false)}});
    // Builds one arena with the given number of equal rewards: arena(0, 2) holds two copies of the
    // reward map. The lambda refers to reward by reference, which holds because it is called only
    // inside this function.
    auto arena = [&](int32_t level, int rewards) {
        return E::Map({{"Level", E::Int(level)},
                       {"IsUnlocked", E::Bool(false)},
                       {"IsViewed", E::Bool(false)},
                       {"IsRewardForArenaUnlockObtained", E::Bool(false)},
                       {"rewardModels", E::Arr(std::vector<E::V>(static_cast<size_t>(rewards), reward))}});
    };
    // All six ad counters start alike, so one V stands for each of them below.
    auto adCounter = E::Map({{"CountTodayShowAds", E::Int(0)}, {"LastDateTimeShowAds", E::ZeroDate()}});
    auto emojiDeck = E::Map({{"Slots", E::Arr(std::vector<E::V>(3, E::Map({{"Code", E::Nil()}})))}});
    // Entries are packed in the order listed, so reordering them changes the bytes even when the
    // content is the same. The root has 24 entries, more than the 15 a one-byte map header can
    // count, hence the header DE 00 18. Nil and empty are kept apart: lastRandomState and
    // ActiveRewards are nil, RewardChest and ActiveBattleGuid are empty strings.
    // DateLastUpdateDailyTokens starts at the Unix epoch and takes the 32-bit form, unlike the
    // zero dates around it. In gameStatistics, 8E opens a map of 14 entries and FE is -2.
    return E::Map(
        {{"randomSeed", E::Int(0)},
         {"lastRandomState", E::Nil()},
         {"loadTime", E::ZeroDate()},
         {"gameResources", E::Map({{"Gold", resource0}, {"Gems", resource0}, {"TokenDoublers", resource0}, {"Runes", none}, {"Books", none}})},
         {"gameProgression",
          E::Map({{"WarPassModel", E::Map({{"CurrenSeasonId", E::Int(-1)},
                                           {"Seasons", none},
                                           {"TokenPool", E::Map({{"Tokens", E::Int(0)}, {"nextPoolRecoveryTime", E::ZeroDate()}})}})},
                  {"ExperienceModel", E::Map({{"points", E::Int(0)}})},
                  {"TrophyRoadModel", E::Map({{"Trophies", resource0},
                                              {"MaximumAchievedTrophies", resource0},
                                              {"EndlessModel", E::Map({{"AvailableRewardsIndex", E::Int(0)},
                                                                       {"CountObtainedRewards", E::Int(0)},
                                                                       {"HasEndlessReward", E::Bool(false)}})},
                                              {"ArenaModels", E::Arr({arena(0, 2), arena(1, 1)})},
                                              {"CurrentTrophyRoadVersion", E::Int(5)},
                                              {"DateMaximumTrophies", S::May2024Bytes()}})}})},
         {"collection", E::Map({{"Cards", none}})},
         {"nations", E::Map({{"Nations", none}})},
         {"deckSets", E::Map({{"DeckSets", none}})},
         {"battleLocations", E::Map({{"Locations", none}})},
         {"battleVariants", E::Map({{"SelectedBattleModeId", E::Int(-1)}, {"Variants", none}, {"RewardChest", E::Str("")}})},
         {"gameStatistics", E::Raw(Wire::Testing::W(
                                "8E AC 'TotalBattles' 00 AE 'TotalVictories' 00 A9 'TotalDraw' 00 B1 'DynamicsVictories' FE "
                                "AF 'VictoriesStrike' 00 D9 24 'CompensationChangingGraphicsReceived' C2 "
                                "BE 'IsFirstFlagCaptureBattlePlayed' C2 B6 'NoticeChangeNameViewed' C2 "
                                "B9 'NoticeLeaveFeedbackViewed' C2 B6 'NoticeTermsOfUseViewed' C2 "
                                "BE 'DiscordInvitationPrizeReceived' C2 B7 'DiscordInvitationViewed' C2 "
                                "B1 'WarPassStatistics' 82 B2 'WarpassBoughtTimes' 00 B9 'WarPassSeasonStatisticses' 90 "
                                "AD 'AdsWatchCount' 00"))},
         {"tutorials", E::Map({{"RewardForCompleteReceived", E::Bool(false)},
                               {"ConsolationPrizeReceived", E::Bool(false)},
                               {"HasConsolationPrize", E::Bool(false)},
                               {"LobbyTutorials", none},
                               {"BattleTutorials", none}})},
         {"emojiCollection", E::Map({{"Emojies", none}})},
         {"emojiDeckSet", E::Map({{"CurrentDeckId", E::Int(0)}, {"IsPresetSeted", E::Bool(false)}, {"Decks", E::Arr({emojiDeck, emojiDeck})}})},
         {"shop", E::Map({{"products", E::Map({{"specialOffers", none}, {"dailyOffers", none}, {"chests", none}, {"tokenDoublers", none},
                                               {"warPass", none}, {"gems", none}, {"gold", none}, {"content", none}})},
                          {"purchasedProducts", none},
                          {"generatedFreeDailyProducts", none},
                          {"generatedPaidDailyProducts", none},
                          {"supplyPackStates", none},
                          {"currentRandomOffset", E::Int(0)}})},
         {"metaGameTriggers", E::Map({{"values", none}})},
         {"questsModel", S::Theirs(m.questsModel)},
         {"questPlannerModel", S::Theirs(m.questPlannerModel)},
         {"rewardsModel", E::Map({})},
         {"chestsModel", E::Map({{"ChestFines", none}})},
         {"changeLogModel", E::Map({{"LastViewedChangeLog", E::Str("")}})},
         {"adsModel", E::Map({{"TokenPool", adCounter},
                              {"DailyDeals", adCounter},
                              {"DailyQuests", adCounter},
                              {"ShopChest", adCounter},
                              {"AutoBattle", adCounter},
                              {"VictoryChest", adCounter},
                              {"VictoryChestState", E::Map({{"DateOfReceiving", E::ZeroDate()}, {"ActiveReward", E::Nil()}})}})},
         {"autoBattle", E::Map({{"Tokens", E::Int(0)}, {"DateLastUpdateDailyTokens", E::UnixSeconds(0)}, {"ActiveBattleGuid", E::Str("")}})},
         {"dailyLogin", E::Map({{"RewardIteration", E::Int(-1)},
                                {"CurrentSettingsIndex", E::Int(0)},
                                {"StartActivationDate", E::ZeroDate()},
                                {"LastViewRewardsDate", E::ZeroDate()},
                                {"ActiveRewards", E::Nil()}})}});
}

// Compares the hex text first, so a failure shows which bytes differ and not just two unlike
// hashes. The second check ties the two GenerateHash overloads together: hashing a model must
// equal hashing its serialized bytes.
TEST(MetaModelHash, NewPlayersModelHasTheLayoutsBytes) {
    const MetaModel m = NewPlayer();
    const auto expected = E::Bytes(NewPlayerBytes(m));
    EXPECT_EQ(ToHex(Serializer::Serialize(m)), ToHex(expected));
    EXPECT_EQ(Hashing::GenerateHash(m), Hashing::GenerateHash(expected));
}

TEST(MetaModelHash, NewPlayersModelHashIsStable) {
    const std::string first = Hashing::GenerateHash(NewPlayer());
    // A SHA-1 digest has 20 bytes. In Base64 the first 18 give 24 characters, and the last two
    // give three more and one "=", 28 in all.
    EXPECT_EQ(first.size(), 28u);
    // Built again, copied, or written, read and written again: the same hash.
    EXPECT_EQ(Hashing::GenerateHash(NewPlayer()), first);
    // A named const object forces a real copy construction; passing NewPlayer() straight to
    // MetaModel would be elided and test nothing new.
    const MetaModel copy = NewPlayer();
    EXPECT_EQ(Hashing::GenerateHash(MetaModel(copy)), first);
    // An equal hash after the round trip means the reader dropped and altered nothing that the
    // writer puts out.
    const auto reread = Serializer::Deserialize<MetaModel>(Serializer::Serialize(NewPlayer()));
    EXPECT_EQ(Hashing::GenerateHash(reread), first);
    // Pinned: SHA-1 of these bytes taken outside this code base. It covers the whole model, the quest
    // models included, so any change of any layout shows here.
    EXPECT_EQ(first, "hPEAsS6+p2OOx+/oSPW3Cx8IvwA=");
}

// Each variation starts from its own NewPlayer, so one change cannot hide or cancel another, and h
// stays the common reference.
TEST(MetaModelHash, NullIsNotAnEmptyRecordAndEmptyIsNotNullText) {
    const std::string h = Hashing::GenerateHash(NewPlayer());
    MetaModel a = NewPlayer();
    // An empty record is written as 80 and a null one as C0. If the writer folded one into the
    // other, the hash would not move.
    a.rewardsModel.Reset();
    EXPECT_NE(Hashing::GenerateHash(a), h);
    MetaModel b = NewPlayer();
    // A new player's text here is empty (A0), so this step goes from empty to null (C0).
    b.changeLogModel->LastViewedChangeLog = std::nullopt;
    EXPECT_NE(Hashing::GenerateHash(b), h);
    MetaModel c = NewPlayer();
    // The opposite direction: this list starts as nil, and an empty list has to be written as 90.
    c.dailyLogin->ActiveRewards = std::vector<Box<DailyLogins::DailyLoginRewardModel>>{};
    EXPECT_NE(Hashing::GenerateHash(c), h);
    // The kind of a date is not on the wire: an unspecified and a UTC value of the same ticks hash alike.
    MetaModel d = NewPlayer();
    // NewPlayer already stored this instant, so the ticks stay the same and only the kind can
    // differ.
    d.gameProgression->TrophyRoadModel->DateMaximumTrophies =
        DateTime(S::May2024().Ticks(), DateTimeKind::Unspecified);
    EXPECT_EQ(Hashing::GenerateHash(d), h);
}

}  // namespace
}  // namespace Halvrek::SharedLogic::MetaModels
