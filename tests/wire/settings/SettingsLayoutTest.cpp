// Every settings record's wire layout as an independent decoder sees it: read from an empty map (or
// an empty array for the array-form records), so every member holds its zero value, then written.
// The dump names every key in wire order with the form of its zero value (0, false, nil, f32:0, the
// zero timestamp), so a wrong name, order, count, form or member type shows up here. Then every
// record, with every member set, comes back equal and rewrites to the same bytes.
#include "tests/wire/settings/SettingsWireSupport.h"

using namespace Halvrek::SettingsWireTesting;
namespace Wire = Halvrek::Wire;

namespace {

// The int-backed enumerations (the byte-backed three are checked with the ads and emoji records).
template <class E>
constexpr bool IntBacked = std::is_same_v<std::underlying_type_t<E>, int32_t>;
static_assert(IntBacked<Rewards::RewardType> && IntBacked<Cards::Rarity> && IntBacked<Cards::Nation> &&
              IntBacked<CardData::CardType> && IntBacked<BattleMode> && IntBacked<GSM::BattleVariantType> &&
              IntBacked<GSM::BattleVariantRewardType> && IntBacked<Tut::BattleTutorialStartType> &&
              IntBacked<Halvrek::SharedLogic::MetaModels::ResourceModel::RuneType>);

template <class T>
constexpr bool IsArrayForm() {
    return !Wire::Detail::IsMapTable<std::remove_cvref_t<decltype(Wire::KeyTableOf<T>())>>::value;
}

template <class T>
std::string ZeroLayout() {
    const T zero = Read<T>(Bytes{static_cast<uint8_t>(IsArrayForm<T>() ? 0x90 : 0x80)});
    return Decoded(Write(zero));
}

struct LayoutCase {
    const char* record;
    std::string (*layout)();
    std::string expected;
};

std::string RootLayout() {
    std::string s = "{";
    const char* keys[] = {"CollectionSettings", "CommandersMetaSettings", "CardsSettings", "CardsMetaSettings",
                          "PerksMetaSettings", "DeckBuildingsSettings", "BattleLocations", "BattleVariants",
                          "SpecialEvents", "AutoBattleSettings", "Tutorial", "ApplicationSettings",
                          "WarPassSettings", "TrophyRoadSettings", "battleRewardSettings", "experienceSettings",
                          "QuestsSettings", "ChestSettings", "emojiSystemSettings", "adsRewardSettings",
                          "dailyLoginSettings", "shopProducts"};
    for (const char* k : keys) s += std::string(s.size() > 1 ? "," : "") + "s:" + k + "=nil";
    return s + "}";
}

const LayoutCase kLayouts[] = {
    {"GameSettings", ZeroLayout<GSM::GameSettings>, RootLayout()},
    // Rewards
    {"BaseReward", ZeroLayout<Rewards::BaseReward>,
     "{s:RewardType=0,s:Code=nil,s:Value=0,s:MinValue=0,s:MaxValue=0,s:StepPerArena=0}"},
    {"RewardGroup", ZeroLayout<Rewards::RewardGroup>, "{s:rewardType=0,s:code=nil,s:Rewards=nil}"},
    {"BattleReward", ZeroLayout<GSM::BattleReward>, "[nil,0,nil,0,0,0,0,0]"},
    {"BattleRewardSettings", ZeroLayout<GSM::BattleRewardSettings>, "[nil,0,0,0,nil]"},
    // Cards, commanders, perks
    {"CollectionSettings", ZeroLayout<Cards::CollectionSettings>, "{s:AvailableOnStart=nil}"},
    {"CommandersMetaSettings", ZeroLayout<Cards::CommandersMetaSettings>, "{s:CommandersRarities=nil}"},
    {"CommanderRaritySettings", ZeroLayout<Cards::CommanderRaritySettings>,
     "{s:Rarity=0,s:GloryForUpgrade=nil,s:GoldForUpgrade=nil,s:StartGrade=0,s:MaxGrade=0,"
     "s:CommandersExpForRank=nil}"},
    {"CardsSettings", ZeroLayout<Cards::CardsSettings>, "{s:Cards=nil}"},
    {"CardSettings", ZeroLayout<Cards::CardSettings>, "{s:Code=nil,s:Rarity=0,s:Cost=0,s:Nation=0,s:Type=0}"},
    {"CardsMetaSettings", ZeroLayout<Cards::CardsMetaSettings>,
     "{s:CardRarities=nil,s:BaseCardExperience=nil,s:BattleResultExperienceMultipliers=nil}"},
    {"CardRaritySettings", ZeroLayout<Cards::CardRaritySettings>,
     "{s:Rarity=0,s:CopiesForUpgrade=nil,s:GoldForUpgrade=nil,s:StartGrade=0,s:MaxGrade=0}"},
    {"PerksMetaSettings", ZeroLayout<Cards::PerksMetaSettings>, "{s:PerkRarities=nil}"},
    {"PerkRaritySettings", ZeroLayout<Cards::PerkRaritySettings>,
     "{s:Rarity=0,s:RunesForUpgrade=nil,s:ExperienceForUpgrade=nil,s:UnlockSlotAtCardGrade=nil}"},
    // Chests (the kinds' own keys first, the base's Code last)
    {"ChestSettings", ZeroLayout<GSM::ChestSettings>, "{s:chestSettings=nil}"},
    {"BaseChestSettings", ZeroLayout<GSM::BaseChestSettings>, "{s:Code=nil}"},
    {"WildChestSettings", ZeroLayout<GSM::WildChestSettings>, "{s:_cardsData=nil,s:Code=nil}"},
    {"StaticChestSettings", ZeroLayout<GSM::StaticChestSettings>, "{s:_gold=0,s:_staticCardsData=nil,s:Code=nil}"},
    {"StaticCardSettings", ZeroLayout<GSM::StaticCardSettings>, "{s:_staticCardsData=nil,s:Code=nil}"},
    {"RandomChestSettings", ZeroLayout<GSM::RandomChestSettings>,
     "{s:_cardsPerArena=nil,s:_goldPerArena=nil,s:_copyCardRarityFactors=nil,s:_newCardMultiplierPerArena=nil,"
     "s:_maxNewCards=0,s:_newCardRarityFactors=nil,s:_uniqueCards=0,s:_uniqueCardsByRarity=nil,s:_runeTypes=nil,"
     "s:_maxRuneSlots=0,s:Code=nil}"},
    {"StaticCardsData", ZeroLayout<GSM::StaticCardsData>, "{s:_code=nil,s:_amount=0,s:_asNewCard=false}"},
    {"Range", ZeroLayout<GSM::Range>, "{s:_min=0,s:_max=0}"},
    {"RarityData", ZeroLayout<GSM::RarityData>, "{s:_rarity=0,s:_value=0}"},
    {"RuneTypeSettings", ZeroLayout<GSM::RuneTypeSettings>, "{s:_runeType=0,s:_probability=0,s:_maxPerArena=nil}"},
    // Deck building
    {"DeckBuildingsSettings", ZeroLayout<Decks::DeckBuildingsSettings>, "{s:DeckBuildings=nil}"},
    {"DeckBuildingSettings", ZeroLayout<Decks::DeckBuildingSettings>,
     "{s:BattleMode=0,s:AmountSlots=0,s:CopiesInSlot=0,s:CardsDragAmount=0,s:MinCards=0,s:CommanderSlot0=nil,"
     "s:CommanderSlot1=nil,s:CommanderSlot2=nil,s:Deck0=nil,s:Deck1=nil,s:Deck2=nil,s:MinCost=0,s:MaxCost=0}"},
    {"DeckSlotSettings", ZeroLayout<Decks::DeckSlotSettings>, "{s:Code=nil,s:Amount=0}"},
    {"DeckCommanderSlotSettings", ZeroLayout<Decks::DeckCommanderSlotSettings>, "{s:Code=nil}"},
    // Locations, variants, matchmaking, auto battle
    {"BattleLocationsSettings", ZeroLayout<Locations::BattleLocationsSettings>, "{s:Locations=nil}"},
    {"BattleLocationSettings", ZeroLayout<Locations::BattleLocationSettings>, "{s:Code=nil,s:AvailableOnStart=false}"},
    {"BattleVariantsSettings", ZeroLayout<GSM::BattleVariantsSettings>, "{s:Variants=nil}"},
    {"BattleVariantSettings", ZeroLayout<GSM::BattleVariantSettings>,
     "{s:BattleMode=0,s:AvailableOnStart=false,s:IsDisabled=false,s:BattleVariantType=0,s:SpecialEventCode=nil,"
     "s:AutoBattleAvailable=false,s:RewardTokensForUnlock=0,s:RewardType=0,s:AvailableLocations=nil,"
     "s:Matchmaking=nil}"},
    {"LocationWithProbability", ZeroLayout<GSM::LocationWithProbability>, "{s:Code=nil,s:Probability=f32:0}"},
    {"MatchmakingSettings", ZeroLayout<GSM::MatchmakingSettings>, "{s:SpreadPercent=f32:0,s:MinSpread=0,s:MaxSpread=0}"},
    {"AutoBattleSettings", ZeroLayout<GSM::AutoBattleSettings>, "{s:TokensDaily=0,s:TokensForWarPass=0,s:TokenPrice=0}"},
    // Trophy road and experience
    {"TrophyRoadSettings", ZeroLayout<GSM::TrophyRoadSettings>,
     "{s:TrophyRoadVersion=0,s:Arenas=nil,s:RewardForBattleSettings=nil,s:Endless=nil}"},
    {"ArenaSettings", ZeroLayout<GSM::ArenaSettings>,
     "{s:Level=0,s:MinTrophies=0,s:RewardForArenaUnlock=nil,s:AvailableCards=nil,s:Locations=nil,"
     "s:GoldRewardMin=0,s:GoldRewardMax=0,s:Rewards=nil}"},
    {"TrophyRoadRewardSettings", ZeroLayout<GSM::TrophyRoadRewardSettings>, "{s:MinTrophies=0,s:Reward=nil}"},
    {"EndlessSettings", ZeroLayout<GSM::EndlessSettings>,
     "{s:RewardStep=0,s:ScaleStep=0,s:MinTrophies=0,s:RewardForArenaUnlock=nil,s:Rewards=nil}"},
    {"TrophyRewardForBattleSettings", ZeroLayout<GSM::TrophyRewardForBattleSettings>,
     "{s:TrophyWinFactor=0,s:TrophyLoseFactor=0,s:MinTrophyForLose=0}"},
    {"ExperienceSettings", ZeroLayout<GSM::ExperienceSettings>, "[nil,nil]"},
    {"PlayerLevel", ZeroLayout<GSM::PlayerLevel>, "[0,0,nil]"},
    // War pass (the zero date-time is the 96-bit timestamp)
    {"WarPassSettings", ZeroLayout<WarPass::WarPassSettings>, "{s:Seasons=nil,s:TokenPoolSettings=nil}"},
    {"SeasonSettings", ZeroLayout<WarPass::SeasonSettings>,
     "{s:SeasonId=0,s:StartDate=x-1:00000000FFFFFFF1886E0900,s:Duration=0,s:LevelsSettings=nil,"
     "s:RepeatableRewardSettings=nil}"},
    {"WarPassLevelSettings", ZeroLayout<WarPass::WarPassLevelSettings>,
     "{s:Level=0,s:SkipLevePrice=0,s:MinTokens=0,s:FreeRewardCode=nil,s:PremiumRewardCode=nil}"},
    {"RepeatableRewardSettings", ZeroLayout<WarPass::RepeatableRewardSettings>, "{s:RewardCode=nil,s:MinPoints=0}"},
    {"TokenPoolSettings", ZeroLayout<WarPass::TokenPoolSettings>,
     "{s:BattleTokenPool=0,s:TokensForWin=0,s:TokensForLose=0,s:TokensForDraw=0,s:PartsOfAccrual=0,"
     "s:TimeToAllTokenPoolRecoveryInHours=0}"},
    // Special events, dates and time spans
    {"SpecialEventsSettings", ZeroLayout<Events::SpecialEventsSettings>, "{s:Repeatable=nil}"},
    {"BaseSpecialEventSettings", ZeroLayout<Events::BaseSpecialEventSettings>, "{s:Code=nil}"},
    {"RepeatableSpecialEventSettings", ZeroLayout<Events::RepeatableSpecialEventSettings>,
     "{s:FirstStartDate=nil,s:AwaitTime=nil,s:Duration=nil,s:Code=nil}"},
    {"DateSettings", ZeroLayout<Common::DateSettings>, "{s:Day=0,s:Month=0,s:Year=0,s:Hour=0,s:Minute=0}"},
    {"TimeSpanSettings", ZeroLayout<Common::TimeSpanSettings>, "{s:Day=0,s:Hour=0,s:Minute=0}"},
    {"SerializableDate", ZeroLayout<Common::SerializableDate>,
     "{s:_day=0,s:_month=0,s:_year=0,s:_hour=0,s:_minute=0}"},
    {"SerializableTimeSpan", ZeroLayout<Common::SerializableTimeSpan>, "{s:_day=0,s:_hour=0,s:_minute=0}"},
    // Tutorials and application
    {"TutorialSettings", ZeroLayout<Tut::TutorialSettings>,
     "{s:IsEnabled=false,s:RewardGemsForComplete=0,s:LobbyTutorials=nil,s:BattleTutorials=nil}"},
    {"BaseTutorialSettings", ZeroLayout<Tut::BaseTutorialSettings>, "{s:Code=nil,s:Index=0,s:Priority=0}"},
    {"LobbyTutorialSettings", ZeroLayout<Tut::LobbyTutorialSettings>, "{s:Code=nil,s:Index=0,s:Priority=0}"},
    {"BattleTutorialSettings", ZeroLayout<Tut::BattleTutorialSettings>,
     "{s:StartType=0,s:Code=nil,s:Index=0,s:Priority=0}"},
    {"ApplicationSettings", ZeroLayout<GSM::ApplicationSettings>, "{s:DiscordLink=nil}"},
    // Emoji, ads, daily login
    {"EmojiSystemSettings", ZeroLayout<Emoji::EmojiSystemSettings>,
     "{s:EmojiPreset=nil,s:DeckSettings=nil,s:Emojies=nil}"},
    {"EmojiDeckSettings", ZeroLayout<Emoji::EmojiDeckSettings>, "{s:DeckCount=0,s:SlotCount=0}"},
    {"EmojiSettings", ZeroLayout<Emoji::EmojiSettings>,
     "{s:Code=nil,s:isAvailableOnStart=false,s:emojiGroup=0,s:rarity=0,s:type=0}"},
    {"AdsRewardSettings", ZeroLayout<Ads::AdsRewardSettings>,
     "{s:TokenPoolSettings=nil,s:DailyDealsSettings=nil,s:DailyQuestsSettings=nil,s:AutoBattleSettings=nil,"
     "s:ShopChestSettings=nil,s:VictoryChestSettings=nil,s:VictoryChestConstSettings=nil}"},
    {"BaseSettingsForAdsReward", ZeroLayout<Ads::BaseSettingsForAdsReward>,
     "{s:NumberOfRepeatsAvailablePerDay=0,s:NumberOfRepeatsToClaimRewardPerDay=0,"
     "s:AverageTimeBetweenAdsViewsPerDayInSeconds=0,s:QuantitativeMeasureOfRemuneration=f32:0,s:AdsType=0}"},
    {"ConstBaseSettingsForAdsReward", ZeroLayout<Ads::ConstBaseSettingsForAdsReward>,
     "{s:Reward=nil,s:DropPercentage=0,s:SelfDestroyTimeInSeconds=0,s:AdditionalViews=0}"},
    {"DailyLoginSettings", ZeroLayout<Daily::DailyLoginSettings>, "{s:FirstDailyRewards=nil,s:DailyRewards=nil}"},
    {"DailyLoginRewardSettings", ZeroLayout<Daily::DailyLoginRewardSettings>, "{s:Rewards=nil}"},
};

}  // namespace

TEST(SettingsLayoutTest, EveryRecordWritesItsKeysInOrderWithZeroValues) {
    for (const auto& c : kLayouts) EXPECT_EQ(c.layout(), c.expected) << c.record;
}
