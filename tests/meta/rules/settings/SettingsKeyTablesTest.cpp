// The settings records carry their key tables; a round trip through the wire core must give back an
// equal record for every member kind the tables use (nested records, nullable arrays and texts,
// enums of both widths, dates, derived records and the array form). The exact bytes are tested with
// the game-settings wire format.
#include <gtest/gtest.h>

#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/battle/BattleVariantsSettings.h"
#include "meta/rules/settings/decks/DeckBuildingsSettings.h"
#include "meta/rules/settings/emoji/EmojiSystemSettings.h"
#include "meta/rules/settings/progression/ExperienceSettings.h"
#include "meta/rules/settings/specialevents/SpecialEventsSettings.h"
#include "meta/rules/settings/tutorials/TutorialSettings.h"
#include "meta/rules/settings/warpass/TokenPoolSettings.h"
#include "platform/msgpack/MessagePackSerializer.h"

using namespace Halvrek::SharedLogic;
namespace Wire = Halvrek::Wire;

namespace {

// Serializes the value and reads the bytes back as the same type. A member whose value equals what
// an absent key reads as would still compare equal if its key were gone, so a member is covered
// here just when a test gives it a telling value.
template <class T>
T RoundTrip(const T& value) {
    const auto bytes = Wire::MessagePackSerializer::Serialize(value);
    return Wire::MessagePackSerializer::Deserialize<T>(bytes);
}

}  // namespace

TEST(SettingsKeyTablesTest, RecordsComeBackEqual) {
    Source::GameSettings::DeckBuildingsSettings::DeckBuildingsSettings decks;
    // emplace_back returns a reference into the vector. It stays valid while no further deck is
    // added, since growth may move the entries.
    auto& rules = decks.DeckBuildings.emplace().emplace_back(
        Source::GameSettings::DeckBuildingsSettings::DeckBuildingSettings{});
    rules->BattleMode = PlayerData::CardsData::BattleMode::KingOfTheHill;
    rules->AmountSlots = 8;
    rules->CommanderSlot1 = Source::GameSettings::DeckBuildingsSettings::DeckCommanderSlotSettings{"caesar"};
    rules->Deck0.emplace().emplace_back(
        Source::GameSettings::DeckBuildingsSettings::DeckSlotSettings{"archer", 3});
    // Present with no entries, which the trip must not turn into null.
    rules->Deck1.emplace();
    rules->MaxCost = -1;
    EXPECT_EQ(RoundTrip(decks), decks);

    SpecialEvents::SpecialEventsSettings events;
    SpecialEvents::RepeatableSpecialEventSettings event;
    event.Code = "weekend";
    event.FirstStartDate = Common::DateSettings{1, 3, 2023, 10, 0};
    event.AwaitTime = Common::TimeSpanSettings{5, 0, 0};
    events.Repeatable.emplace().emplace_back(event);
    // A null entry has to keep its place, so two entries come back and not one.
    events.Repeatable->emplace_back(nullptr);
    EXPECT_EQ(RoundTrip(events), events);

    Tutorials::TutorialSettings tutorials;
    tutorials.IsEnabled = true;
    Tutorials::BattleTutorialSettings battle;
    battle.Code = "first_battle";
    battle.Index = 2;
    battle.StartType = Tutorials::BattleTutorialStartType::PressPlay;
    tutorials.BattleTutorials.emplace().emplace_back(battle);
    tutorials.LobbyTutorials.emplace();
    EXPECT_EQ(RoundTrip(tutorials), tutorials);

    GameSettingsModels::BattleVariantsSettings variants;
    GameSettingsModels::BattleVariantSettings variant;
    variant.BattleVariantType = GameSettingsModels::BattleVariantType::SpecialEvent;
    variant.SpecialEventCode = "weekend";
    variant.AvailableLocations.emplace().emplace_back(
        GameSettingsModels::LocationWithProbability{"hills", 0.25f});
    variant.Matchmaking = GameSettingsModels::MatchmakingSettings{0.1f, 50, 200};
    variants.Variants.emplace().emplace_back(variant);
    EXPECT_EQ(RoundTrip(variants), variants);

    Halvrek::SharedLogics::EmojiSystemSettings emojis;
    // The null in the middle must stay a null entry: dropping it would shift the text behind it.
    emojis.EmojiPreset = std::vector<NullableString>{"smile", std::nullopt, ""};
    emojis.Emojies.emplace().emplace_back(Halvrek::SharedLogics::EmojiSettings{
        "smile", true, Halvrek::SharedLogics::EmojiGroup::Image,
        Source::GameSettings::CardsSettings::Rarity::Epic, Halvrek::SharedLogics::EmojiType::Rage});
    EXPECT_EQ(RoundTrip(emojis), emojis);

    GameSettingsModels::ExperienceSettings experience;  // array form
    // In the array form members are told apart by position and carry no key names, so their order
    // must match on writing and reading. The second level has a null text, which still takes up
    // its position.
    experience._levels.emplace().emplace_back(GameSettingsModels::PlayerLevel{0, 0, "recruit"});
    experience._levels->emplace_back(GameSettingsModels::PlayerLevel{1, 100, std::nullopt});
    experience._experiencePerCardUpgradeLevel = std::vector<int32_t>{1, 2, 3};
    EXPECT_EQ(RoundTrip(experience), experience);
}

TEST(SettingsKeyTablesTest, TheWireSetsEveryMemberSoAbsentOnesLoseTheirDefaults) {
    // An empty map: every member reads as 0, not as the in-memory defaults.
    const std::vector<uint8_t> emptyMap{0x80};
    const auto pool =
        Wire::MessagePackSerializer::Deserialize<GameSettingsModels::WarPass::TokenPoolSettings>(emptyMap);
    EXPECT_EQ(pool.BattleTokenPool, 0);
    EXPECT_EQ(pool.TimeToAllTokenPoolRecoveryInHours, 0);
    // Here the defaults are written out as ordinary values, so they survive; a default is lost
    // just when its key is not in the data.
    EXPECT_EQ(RoundTrip(GameSettingsModels::WarPass::TokenPoolSettings{}),
              GameSettingsModels::WarPass::TokenPoolSettings{});
}

TEST(SettingsKeyTablesTest, RootWritesAllTwentyTwoKeysAndComesBackEqual) {
    GameSettingsModels::GameSettings root;
    // 0xDE 0x00 0x16, then per member its one-byte-header key and nil: 406 bytes in all.
    const auto nullRoot = Wire::MessagePackSerializer::Serialize(root);
    // The size adds up as 3 bytes of map header, 22 key headers, 22 nils and 359 bytes of key
    // text: 3 + 22 + 22 + 359 = 406. Renaming a key to another length changes the sum. ASSERT
    // stops the test before the indexing below if the size is off.
    ASSERT_EQ(nullRoot.size(), 406u);
    // A one-byte MessagePack map header holds at most 15 entries, so 22 members take the 0xDE form
    // with a two-byte big-endian count, whose low byte is 0x16.
    EXPECT_EQ(nullRoot[0], 0xDE);
    EXPECT_EQ(nullRoot[2], 0x16);
    EXPECT_EQ(RoundTrip(root), root);

    root.ChestSettings.Emplace().chestSettings.emplace();
    root.TrophyRoadSettings.Emplace().Arenas.emplace().emplace_back(GameSettingsModels::ArenaSettings{});
    (*root.TrophyRoadSettings->Arenas)[0]->RewardForArenaUnlock =
        Source::RewardData::BaseReward(Source::RewardData::RewardType::Card, std::string("archer"), 2);
    root.WarPassSettings.Emplace().TokenPoolSettings.Emplace();
    root.battleRewardSettings.Emplace()._minRatingForLose = 30;
    // Its constructor makes empty lists, not null ones, so this part checks that empty calendars
    // return as empty.
    root.dailyLoginSettings.Emplace();
    root.shopProducts.emplace();
    EXPECT_EQ(RoundTrip(root), root);
}
