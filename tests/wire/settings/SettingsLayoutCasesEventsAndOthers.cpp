// The layout cases of special events, dates, tutorials, application, emoji, ads and daily login.
#include "tests/wire/settings/SettingsLayoutCase.h"

namespace Halvrek::SettingsWireTesting {

// Supplies the last block of layout rows, which kLayouts moves one by one to the end of its list.
// Every record here is in map form, so ZeroLayout reads it from the single byte 0x80, writes it
// back with all its keys and hands the bytes to the independent decoder. A key missing from the
// input therefore still appears in the dump with its zero value, and a member added to a record
// changes its row here.
std::vector<LayoutCase> EventsTutorialsAndOthersLayouts() {
    // Long dumps are split into adjacent literals that the compiler joins: the separating comma
    // belongs inside the quotes, since one between the literals would give the row a fourth
    // initialiser and fail to compile. DateSettings and SerializableDate hold the same five parts
    // in the same order but differ in key spelling (Day against _day), so their rows are not
    // interchangeable. RepeatableSpecialEventSettings and BattleTutorialSettings write their own
    // keys before the ones they share with the base rows, Code last in the first and Code, Index,
    // Priority in the second.
    return {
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
}

}  // namespace Halvrek::SettingsWireTesting
