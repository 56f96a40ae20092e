/*
 * Checks that a typed asset reference behaves as a plain 64-bit id carrying its type at compile
 * time. The tests cover its hash, text, equality, conversion from assets, snapshot bits and JSON
 * reading, and they share no state. A second group pins the hash seeds: a table fixes chosen
 * values, and a walk over the seed list looks for duplicates and forbidden values. The hash is the
 * type's seed times 31 plus the id's two 32-bit halves XORed together, so the expected numbers
 * follow from the seeds in that table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/simkit/AssetLoader.h"
#include "platform/simkit/BitBuffer.h"
#include "platform/simkit/SnapshotSerializer.h"
#include "sim/schema/assets/AssetRefs.h"
#include "tests/sim/schema/TestAssets.h"

namespace Halvrek::Systems {
namespace {

using SimKit::SimAssetId;

TEST(AssetRef, NoneReferenceHashesToSeedTimes31AndPrintsZeros) {
    const AssetRefCardSettings none;
    // The seed of this type is 241 and an id of 0 folds to 0, so the hash is 241 * 31 + 0 = 7471.
    EXPECT_EQ(none.GetHashCode(), 7471);
    EXPECT_EQ(none.ToString(), "Id: [0000000000000000]");
    EXPECT_TRUE(none == AssetRefCardSettings(static_cast<const CardSettings*>(nullptr)));
}

TEST(AssetRef, HashFoldsTheTwoHalvesOfTheId) {
    const AssetRefCardSettings max{SimAssetId{std::numeric_limits<int64_t>::max()}};
    // The low half is 0xFFFFFFFF and the high half 0x7FFFFFFF. Their XOR is 0x80000000, which is
    // -2^31 as a signed 32-bit number.
    EXPECT_EQ(max.GetHashCode(), 7471 - (int64_t{1} << 31));
    const AssetRefCardSettings minusOne{SimAssetId{-1}};
    EXPECT_EQ(minusOne.GetHashCode(), 7471);  // the halves XOR to 0
    // Id -1 hashes like the none reference but is not equal to it, so a matching hash must not be
    // taken for equality.
    EXPECT_FALSE(minusOne == AssetRefCardSettings{});
    // The halves are 5 and 3, and 5 XOR 3 is 6.
    EXPECT_EQ(AssetRefCardSettings{SimAssetId{0x0000000500000003}}.GetHashCode(), 7471 + 6);
    // Wrapping: a large seed times 31 plus a large fold stays in signed 32-bit arithmetic.
    EXPECT_EQ(AssetRefTutorialSettings{SimAssetId{0x7FFFFFFF}}.GetHashCode(),
              static_cast<int32_t>(1013u * 31u + 0x7FFFFFFFu));
}

TEST(AssetRef, TextFormIsSixteenUpperCaseHexDigits) {
    EXPECT_EQ(AssetRefCardSettings{SimAssetId{255}}.ToString(), "Id: [00000000000000FF]");
    // Negative ids print as their two's complement bits, without a sign.
    EXPECT_EQ(AssetRefCardSettings{SimAssetId{-1}}.ToString(), "Id: [FFFFFFFFFFFFFFFF]");
    EXPECT_EQ(AssetRefAttackSettings{SimAssetId{0x1234ABCD5678EF90}}.ToString(), "Id: [1234ABCD5678EF90]");
}

TEST(AssetRef, EqualityWithAnyValueNeedsTheSameReferenceType) {
    const AssetRefCardSettings card{SimAssetId{42}};
    const AssetRefAttackSettings attack{SimAssetId{42}};
    EXPECT_TRUE(card.Equals(AssetRefCardSettings{SimAssetId{42}}));
    // The id is 42 on both sides, so the reference type alone makes this false. A bare id or
    // integer of the same value is refused below as well.
    EXPECT_FALSE(card.Equals(attack));
    EXPECT_FALSE(card.Equals(SimAssetId{42}));
    EXPECT_FALSE(card.Equals(int64_t{42}));
    EXPECT_TRUE(card != AssetRefCardSettings{SimAssetId{43}});
    // The assets derive from one another but their references do not, so neither direction
    // converts implicitly.
    static_assert(!std::is_convertible_v<AssetRefSquadCardSettings, AssetRefCardSettings>);
    static_assert(!std::is_convertible_v<AssetRefCardSettings, AssetRefSquadCardSettings>);
    static_assert(sizeof(AssetRefCardSettings) == 8 && std::is_trivially_copyable_v<AssetRefCardSettings>);

    std::unordered_set<AssetRefCardSettings> set{card, AssetRefCardSettings{SimAssetId{42}},
                                                 AssetRefCardSettings{}};
    // Three references go in, but the two with id 42 are equal and collapse into one, which leaves
    // 42 and none.
    EXPECT_EQ(set.size(), 2u);
}

TEST(AssetRef, ConvertsFromItsAssetOrADerivedOne) {
    SquadCardSettings squad;
    squad.Id = SimAssetId{9001};
    // A pointer to a derived asset converts here, and the next line converts from the object
    // itself. The id has to be set before either, because the reference takes it at that moment.
    const AssetRefCardSettings asCard = &squad;
    const AssetRefSquadCardSettings asSquad = squad;
    EXPECT_EQ(asCard.Id.Value, 9001);
    EXPECT_EQ(asSquad.Id.Value, 9001);
}

TEST(AssetRef, SerializesTheIdAsOne64BitIntegerForEveryValue) {
    // The values include both ends of the range. 0x00000001FFFFFFFF has a low half of all ones
    // under a small high half, so losing or sign-extending a half would show.
    for (int64_t id : {int64_t{0}, int64_t{1}, int64_t{-1}, std::numeric_limits<int64_t>::min(),
                       std::numeric_limits<int64_t>::max(), int64_t{0x00000001FFFFFFFF}}) {
        SimKit::BitBuffer out = SimKit::BitBuffer::ForWriting();
        AssetRefCardSettings ref{SimAssetId{id}};
        auto writer = SimKit::SnapshotSerializer::ForWriting(out, nullptr);
        AssetRefCardSettings::Serialize(&ref, writer);
        EXPECT_EQ(out.BitPosition(), 64u);

        // The same bits as a plain 64-bit integer, and as a field of a record.
        SimKit::BitBuffer in = SimKit::BitBuffer::ForReading(out.ToArray());
        int64_t raw = 0;
        in.Serialize(raw);
        EXPECT_EQ(raw, id);

        // The first reader has already consumed its 64 bits, so the second pass starts from a
        // fresh buffer.
        SimKit::BitBuffer again = SimKit::BitBuffer::ForReading(out.ToArray());
        AssetRefCardSettings back;
        auto reader = SimKit::SnapshotSerializer::ForReading(again, nullptr);
        reader.Serialize(back);
        EXPECT_EQ(back, ref);
    }
}

TEST(AssetRef, SeedsOfTheReferencesThatBattleDataHolds) {
    struct Case {
        int32_t seed;
        int32_t expected;
    };
    // Seeds feed the hash codes, so a changed seed changes the hash of that type's references: 241
    // gives 7471 for none, while 809 would give 25079.
    const Case cases[] = {
        {AssetRefCardSettings::HashSeed, 241},
        {AssetRefSquadCardSettings::HashSeed, 809},
        {AssetRefChainLightningSpellCardSettings::HashSeed, 257},
        {AssetRefAttackSettings::HashSeed, 137},
        {AssetRefEffectSettings::HashSeed, 421},
        {AssetRefBotActionsPreset::HashSeed, 199},
        {AssetRefBaseBotActionSettings::HashSeed, 181},
        {AssetRefControlPointBotActionSettings::HashSeed, 373},
        {AssetRefSquadDestructionBotActionSettings::HashSeed, 823},
        {AssetRefBaseTutorialStep::HashSeed, 191},
        {AssetRefPrototypeAssetRefs::HashSeed, 659},
        {AssetRefMapSettings::HashSeed, 593},
        {AssetRefBotMapSettings::HashSeed, 233},
        {AssetRefBattleSettings::HashSeed, 193},
        {AssetRefBotBattleSettings::HashSeed, 211},
        {AssetRefAISettings::HashSeed, 97},
        {AssetRefCardsGroupAsset::HashSeed, 251},
        {AssetRefPerkGroupAsset::HashSeed, 631},
        {AssetRefAuraGroupAsset::HashSeed, 149},
        {AssetRefMetaSettings::HashSeed, 607},
        {AssetRefBotCardsSettings::HashSeed, 223},
        {AssetRefBotStaticDecksSettings::HashSeed, 239},
        {AssetRefBotEmojisSettings::HashSeed, 229},
        {AssetRefBotEmojiReactionSettings::HashSeed, 227},
        {AssetRefTutorialSettings::HashSeed, 1013},
        {AssetRefUnitUpdateLookAtEnemyPositionAction::HashSeed, 1093},
        {AssetRefHawkEyeAuraSettings::HashSeed, 499},
        {AssetRefFreeApplyCardTutorialStep::HashSeed, 457},
    };
    for (const Case& c : cases) EXPECT_EQ(c.seed, c.expected);
}

TEST(AssetRef, EverySeedIsADistinctPrimeOutsideTheBotAiOnes) {
    std::unordered_set<int32_t> seen;
    for (size_t i = 0; i < AssetRefSeeds::Names.size(); ++i) {
        const int32_t seed = AssetRefSeeds::SeedAt(i);
        EXPECT_TRUE(AssetRefSeeds::IsPrime(seed)) << AssetRefSeeds::Names[i];
        EXPECT_FALSE(AssetRefSeeds::IsBotAiSeed(seed)) << AssetRefSeeds::Names[i];
        // The insert reports false for a seed that is already present, and the message then names
        // the second type that uses it.
        EXPECT_TRUE(seen.insert(seed).second) << AssetRefSeeds::Names[i];
    }
    // Adding or removing a named reference type means updating this count.
    EXPECT_EQ(seen.size(), 148u);
}

// A reference type of this file alone, so that the reader below is the one this file instantiates:
// it must read the content's plain ids though this file sees no settings header.
struct JsonOnlyAsset : SimKit::SimAsset {};
using JsonOnlyRef = AssetRef<JsonOnlyAsset, 991>;

TEST(AssetRef, ReadsAsAPlainIdOrAnIdObjectWhereverTheLoaderIsIncluded) {
    // Integers and objects with an integer Id are readable, and 0 is a valid id. A quoted number,
    // a fraction and an object without Id are refused. The 0 in those rows is a filler that is not
    // compared.
    const std::tuple<const char*, bool, int64_t> cases[] = {
        {"1101", true, 1101},          {R"({"Id": 1101})", true, 1101}, {"0", true, 0},
        {R"("1101")", false, 0},       {"1.5", false, 0},               {R"({"Ref": 3})", false, 0},
    };
    for (const auto& [text, readable, id] : cases) {
        JsonOnlyRef ref;
        std::string error;
        EXPECT_EQ(SimKit::JsonRead::Value(nlohmann::json::parse(text), ref, error), readable) << text << ": " << error;
        if (readable) {
            EXPECT_EQ(ref.Id.Value, id) << text;
        }
    }
    std::vector<JsonOnlyRef> list;
    std::string error;
    // One array may mix both forms, since its elements are read one by one by the same rules.
    ASSERT_TRUE(SimKit::JsonRead::Value(nlohmann::json::parse(R"([7, {"Id": 8}])"), list, error)) << error;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].Id.Value, 8);
}

}  // namespace
}  // namespace Halvrek::Systems
