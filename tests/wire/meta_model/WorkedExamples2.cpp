// The worked examples from the game statistics to the auto-battle model.
#include "tests/wire/meta_model/WorkedExample.h"

#include "tests/wire/meta_model/Wire.h"

namespace Halvrek::SharedLogic::MetaModels::WorkedExamples {
namespace {

using Wire::DateTime;
using Wire::DateTimeKind;
using Wire::Testing::ZeroDateHex;
namespace WP = GameProgressionModel::WarPassModel;

using Wire::Testing::Z;

}  // namespace

// Builds the second list of examples, in the same form as the first: a lambda that makes a record
// and the bytes its layout must give. Many entries serialize a new record and so pin its defaults
// as well as its keys; others set a few members to reach a longer integer form, a date or a null.
// The list order is the order in which the test compares the records, and the name is what a
// failed comparison prints.
std::vector<Example> StatisticsShopAndOtherExamples() {
    // The statistics record has 14 keys, header 8E. A one-byte map header ends at 15 keys, so a
    // second added member would need the three-byte form DE 00 10. Its key of 36 letters is past
    // the 31 that fit a one-byte text header, hence D9 24. Some entries below give their keys in
    // hex instead of quotes; W() yields the same bytes either way. Default dates differ by record:
    // the ad and daily-login models start at the zero date, Z(), while the auto-battle model
    // starts at 1 January 1970, D6 FF and four zero bytes.
    return {
        Ex<GameStatisticsModel::GameStatistics>(
            "statistics of a new model", [] { return GameStatisticsModel::GameStatistics{}; },
            "8E AC 'TotalBattles' 00 AE 'TotalVictories' 00 A9 'TotalDraw' 00 B1 'DynamicsVictories' FE "
            "AF 'VictoriesStrike' 00 D9 24 'CompensationChangingGraphicsReceived' C2 "
            "BE 'IsFirstFlagCaptureBattlePlayed' C2 B6 'NoticeChangeNameViewed' C2 B9 'NoticeLeaveFeedbackViewed' C2 "
            "B6 'NoticeTermsOfUseViewed' C2 BE 'DiscordInvitationPrizeReceived' C2 B7 'DiscordInvitationViewed' C2 "
            "B1 'WarPassStatistics' 82 B2 'WarpassBoughtTimes' 00 B9 'WarPassSeasonStatisticses' 90 "
            "AD 'AdsWatchCount' 00"),
        Ex<GameStatisticsModel::WarPassSeasonStatistics>(
            "season 5: 150 tokens from battles, 20 doubled",
            [] {
                // The constructor argument becomes SeasonId, 05. WarpassLevelSkipCount is not set
                // and is still written, as 00.
                GameStatisticsModel::WarPassSeasonStatistics s(5);
                // 150 is 96 in hex and above 127, so it needs the CC prefix, while the 20 below
                // fits in the single byte 14. The pair covers both forms in one record.
                s.WarTokensFromBattles = 150;
                s.WarTokensDoubledFromBattles = 20;
                return s;
            },
            "84 A8 'SeasonId' 05 B4 'WarTokensFromBattles' CC 96 BB 'WarTokensDoubledFromBattles' 14 "
            "B5 'WarpassLevelSkipCount' 00"),
        Ex<MetaModels::Shop::ShopItems>(
            "catalogue of eight empty lists", [] { return MetaModels::Shop::ShopItems{}; },
            "88 AD 'specialOffers' 90 AB 'dailyOffers' 90 A6 'chests' 90 AD 'tokenDoublers' 90 A7 'warPass' 90 "
            "A4 'gems' 90 A4 'gold' 90 A7 'content' 90"),
        Ex<MetaModels::Shop::GeneratedDailyProduct>(
            "daily offer picked at midnight UTC of 1 May 2023",
            [] {
                MetaModels::Shop::GeneratedDailyProduct d;
                d.productId = "daily";
                // 500 is 01 F4 in hex and does not fit in one byte, so it takes the two-byte form
                // CD 01 F4.
                d.price = 500;
                d.amount = 10;
                // Midnight UTC of that day is 1,682,899,200 seconds after 1970, or 64 4F 01 00.
                // Whole seconds in the unsigned 32-bit range take the short timestamp, D6 FF and
                // four bytes. The kind must be Utc: a local time is converted when written, so the
                // bytes would depend on the time zone of the machine running the test.
                d.time = DateTime(2023, 5, 1, 0, 0, 0, DateTimeKind::Utc);
                return d;
            },
            "84 A9 'productId' A5 'daily' A5 'price' CD 01 F4 A6 'amount' 0A A4 'time' D6 FF 64 4F 01 00"),
        Ex<MetaModels::Shop::ShopModel>(
            "new shop: empty lists, offset 0", [] { return MetaModels::Shop::ShopModel{}; },
            "86 A8 'products' 88 AD 'specialOffers' 90 AB 'dailyOffers' 90 A6 'chests' 90 AD 'tokenDoublers' 90 "
            "A7 'warPass' 90 A4 'gems' 90 A4 'gold' 90 A7 'content' 90 B1 'purchasedProducts' 90 "
            "BA 'generatedFreeDailyProducts' 90 BA 'generatedPaidDailyProducts' 90 B0 'supplyPackStates' 90 "
            "B3 'currentRandomOffset' 00"),
        Ex<Chests::Fine>("fine 3 = 250",
                         [] {
                             // The constructor argument becomes TypeId, 03; the value is set
                             // separately and is written as CC FA, since 250 is above 127.
                             Chests::Fine f(3);
                             f.Value = 250;
                             return f;
                         },
                         "82 A6 54 79 70 65 49 64 03 A5 56 61 6C 75 65 CC FA"),
        Ex<Chests::FineTypeGroup>("fine group 1 holding that fine",
                                  [] {
                                      Chests::FineTypeGroup g(1);
                                      // The value is set through what AddFine returns, and the
                                      // expected bytes show that it must reach the fine held by
                                      // the group. After the array header 91 come the same 17
                                      // bytes as in the example before.
                                      g.AddFine(3).Value = 250;
                                      return g;
                                  },
                                  "82 A6 54 79 70 65 49 64 01 A5 46 69 6E 65 73 91 "
                                  "82 A6 54 79 70 65 49 64 03 A5 56 61 6C 75 65 CC FA"),
        Ex<Chests::ChestsModel>("no chest fines", [] { return Chests::ChestsModel{}; }, "81 AA 'ChestFines' 90"),
        Ex<Chests::ChestsModel>("null chest fines",
                                [] {
                                    Chests::ChestsModel c;
                                    // A null list gives C0 where the default one above gives 90,
                                    // so a reader can tell the two apart.
                                    c.ChestFines = std::nullopt;
                                    return c;
                                },
                                "81 AA 'ChestFines' C0"),
        Ex<Chests::ChestFine>("a new chest fine", [] { return Chests::ChestFine("wood"); },
                              "82 A4 'Code' A4 'wood' AE 'FineTypeGroups' 90"),
        Ex<Ads::ConstAdsRewardState>("victory-chest state with nothing on offer", [] { return Ads::ConstAdsRewardState{}; },
                                     "82 AF 'DateOfReceiving' " + Z() + " AC 'ActiveReward' C0"),
        Ex<Ads::BaseAdsRewardState>("a new ad counter", [] { return Ads::BaseAdsRewardState{}; },
                                    "82 B1 'CountTodayShowAds' 00 B3 'LastDateTimeShowAds' " + Z()),
        Ex<DailyLogins::DailyLoginRewardModel>("obtained, not unlocked",
                                               [] {
                                                   DailyLogins::DailyLoginRewardModel r;
                                                   // Just one of the two flags is set, so swapped keys
                                                   // or values would show: C3 (true) has to follow the
                                                   // first key and C2 (false) the second.
                                                   r.IsObtained = true;
                                                   return r;
                                               },
                                               "82 AA 49 73 4F 62 74 61 69 6E 65 64 C3 AA 49 73 55 6E 6C 6F 63 6B 65 64 C2"),
        Ex<DailyLogins::DailyLoginModel>("a new daily-login model", [] { return DailyLogins::DailyLoginModel{}; },
                                         "85 AF 'RewardIteration' FF B4 'CurrentSettingsIndex' 00 B3 'StartActivationDate' " +
                                             Z() + " B3 'LastViewRewardsDate' " + Z() + " AD 'ActiveRewards' C0"),
        Ex<Emoji::EmojiDeckSlot>("empty slot of a new emoji deck", [] { return *Emoji::EmojiDeckModel(1).Slots->front(); },
                                 "81 A4 43 6F 64 65 C0"),
        Ex<Emoji::EmojiDeckSlot>("slot cleared to the empty text",
                                 [] {
                                     Emoji::EmojiDeckSlot s;
                                     // The slot of a new deck has a null code and writes C0; a
                                     // slot cleared to the empty text writes A0. The two examples
                                     // keep these states from being merged.
                                     s.Code = "";
                                     return s;
                                 },
                                 "81 A4 'Code' A0"),
        Ex<Tutorials::TutorialsModel>("new tutorials",
                                      [] { return Tutorials::TutorialsModel{}; },
                                      "85 B9 'RewardForCompleteReceived' C2 B8 'ConsolationPrizeReceived' C2 "
                                      "B3 'HasConsolationPrize' C2 AE 'LobbyTutorials' 90 AF 'BattleTutorials' 90"),
        Ex<Common::ChangeLogModel>("change log of a new model", [] { return Common::ChangeLogModel{}; },
                                   "81 B3 4C 61 73 74 56 69 65 77 65 64 43 68 61 6E 67 65 4C 6F 67 A0"),
        Ex<Common::ChangeLogModel>("null change log text",
                                   [] {
                                       Common::ChangeLogModel c;
                                       // Here the default is the other way round from the emoji
                                       // slot: a new change log holds the empty text, A0, and null
                                       // has to be set by hand to get C0.
                                       c.LastViewedChangeLog = std::nullopt;
                                       return c;
                                   },
                                   "81 B3 4C 61 73 74 56 69 65 77 65 64 43 68 61 6E 67 65 4C 6F 67 C0"),
        Ex<Common::MetaGameTriggers>("no triggers", [] { return Common::MetaGameTriggers{}; }, "81 A6 'values' 90"),
        Ex<Common::GameTrigger>("arena 3 unlocked at midnight UTC of 1 May 2023",
                                [] {
                                    Common::GameTrigger t;
                                    // The helper builds the text from the arena number: 3 gives
                                    // Arena3_Unlock, 13 letters, header AD. A change to that text
                                    // changes the stored id and fails here.
                                    t.triggerId = Common::GameTrigger::GetArenaUnlockTrigger(3);
                                    // The same instant as in the daily offer, so the same bytes,
                                    // D6 FF 64 4F 01 00.
                                    t.activationDate = DateTime(2023, 5, 1, 0, 0, 0, DateTimeKind::Utc);
                                    return t;
                                },
                                "82 A9 'triggerId' AD 'Arena3_Unlock' AE 'activationDate' D6 FF 64 4F 01 00"),
        Ex<AutoBattle::AutoBattleModel>("a new auto-battle model: 1 January 1970, empty id",
                                        [] { return AutoBattle::AutoBattleModel{}; },
                                        "83 A6 'Tokens' 00 B9 'DateLastUpdateDailyTokens' D6 FF 00 00 00 00 "
                                        "B0 'ActiveBattleGuid' A0"),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels::WorkedExamples
