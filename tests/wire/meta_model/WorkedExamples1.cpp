// The worked examples from the experience model to the battle variants.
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

// Builds a list of records paired with the bytes they must serialize to. Ex() keeps the lambda and
// runs it when written() is called, so building the list makes and serializes no record; the test
// that walks the list does that. In the expected strings a quoted key stands for its text alone,
// and its length header is written by hand in front of it: A6 'points' is A0 plus 6 letters.
// Renaming a key therefore means correcting that header too, and adding a member raises the map
// header, 85 to 86 for instance.
std::vector<Example> ProgressionCardsAndBattleExamples() {
    using ResourceModel::BaseResourceModel;
    // The lambdas return by value, which lets the deck entries dereference a slot of a temporary
    // DeckModel: the slot is copied out before the deck is destroyed. Small negative defaults take
    // one byte, FF for -1 and FE for -2.
    return {
        Ex<GameProgressionModel::ExperienceModel::ExperienceModel>(
            "experience of 0 points still has its key", [] { return GameProgressionModel::ExperienceModel::ExperienceModel{}; },
            "81 A6 'points' 00"),
        Ex<ResourceModel::GameResources>(
            "resources: 250 gold, no gems, 3 doublers, no runes, null books",
            [] {
                // 250 is above 127, the largest one-byte positive integer, so it is written as CC
                // FA; 0 and 3 are written as 00 and 03. Runes is left alone and gives the empty
                // array 90.
                ResourceModel::GameResources r(250, 0, 3);
                // A null list keeps its key and is written as nil, C0, so the map header still
                // counts five keys; an empty list would give 90, as Runes does.
                r.Books = std::nullopt;
                return r;
            },
            "85 A4 'Gold' 81 A5 'Value' CC FA A4 'Gems' 81 A5 'Value' 00 AD 'TokenDoublers' 81 A5 'Value' 03 "
            "A5 'Runes' 90 A5 'Books' C0"),
        Ex<ResourceModel::TypeRuneModel>("rune stack 11 x 300", [] { return ResourceModel::TypeRuneModel(11, 300); },
                                         "82 A6 'TypeId' 0B A6 'Amount' CD 01 2C"),
        Ex<ResourceModel::TypeBookModel>("book stack, same layout", [] { return ResourceModel::TypeBookModel(1, -1); },
                                         "82 A6 'TypeId' 01 A6 'Amount' FF"),
        Ex<GameProgressionModel::ArenaModel>(
            "arena 0 without rewards",
            [] {
                GameProgressionModel::ArenaModel a;
                // Puts an empty list in the optional, which is written as 90 and not as nil.
                a.rewardModels.emplace();
                return a;
            },
            "85 A5 'Level' 00 AA 'IsUnlocked' C2 A8 'IsViewed' C2 BE 'IsRewardForArenaUnlockObtained' C2 "
            "AC 'rewardModels' 90"),
        Ex<GameProgressionModel::TrophyRoadModel>(
            "trophy road whose maximum date was never set",
            [] {
                // DateMaximumTrophies is left at its default, the zero date. It lies
                // 62,135,596,800 seconds before 1970, which no 32-bit timestamp can hold, so Z()
                // gives the 12-byte form that starts with C7 0C FF.
                GameProgressionModel::TrophyRoadModel t;
                t.Trophies = BaseResourceModel(0);
                t.MaximumAchievedTrophies = BaseResourceModel(0);
                // With a value present the member is written as a nested map of three keys, 83,
                // instead of nil.
                t.EndlessModel = GameProgressionModel::EndlessModel{};
                t.ArenaModels.emplace();
                return t;
            },
            "86 A8 'Trophies' 81 A5 'Value' 00 B7 'MaximumAchievedTrophies' 81 A5 'Value' 00 "
            "AC 'EndlessModel' 83 B5 'AvailableRewardsIndex' 00 B4 'CountObtainedRewards' 00 B0 'HasEndlessReward' C2 "
            "AB 'ArenaModels' 90 B8 'CurrentTrophyRoadVersion' 00 B3 'DateMaximumTrophies' " + Z()),
        Ex<ResourceModel::RuneType>("rune type without a name", [] { return static_cast<ResourceModel::RuneType>(12); }, "0C"),
        Ex<MetaModels::RewardsModel>("rewards model", [] { return MetaModels::RewardsModel{}; }, "80"),
        Ex<Box<MetaModels::RewardsModel>>("null rewards model", [] { return Box<MetaModels::RewardsModel>{}; }, "C0"),
        Ex<WP::WarPassModel>("a new player's war pass", [] { return WP::WarPassModel{}; },
                             "83 AE 'CurrenSeasonId' FF A7 'Seasons' 90 A9 'TokenPool' 82 A6 'Tokens' 00 "
                             "B4 'nextPoolRecoveryTime' " + Z()),
        Ex<WP::WarPassLevel>("war-pass level with both reward states null",
                             [] {
                                 WP::WarPassLevel l;
                                 // Both rewards are null, yet both keys are written with C0 after
                                 // them, so the header stays 83.
                                 l.freeRewardModel = nullptr;
                                 l.premiumRewardModel = nullptr;
                                 return l;
                             },
                             "83 AA 'IsUnlocked' C2 AF 'freeRewardModel' C0 B2 'premiumRewardModel' C0"),
        Ex<WP::RepeatableReward>("repeatable reward", [] { return WP::RepeatableReward{}; }, "80"),
        Ex<CardsModel::CollectionModel::CardModel>(
            "card as the card commands create it before unlocking",
            [] {
                CardsModel::CollectionModel::CardModel c;
                // The code has to be set for A1 'k' to appear: a card whose code is left alone
                // writes nil there.
                c.Code = "k";
                // The expected bytes pin both locked constants to -1, written as FF after 'Grade'
                // and 'Rank'; changing either constant breaks this example.
                c.Grade = CardsModel::CollectionModel::CardModel::LockedGrade;
                c.Rank = CardsModel::CollectionModel::CardModel::LockedRank;
                return c;
            },
            "89 A4 'Code' A1 'k' A6 'Copies' 00 A5 'Grade' FF A5 'IsNew' C2 B0 'RecentlyReceived' C2 "
            "AA 'Experience' 00 A5 'Glory' 00 A9 'PerkSlots' 90 A4 'Rank' FF"),
        Ex<Cards::Decks::DeckSlotModel>("card slot of a new deck", [] { return *Cards::Decks::DeckModel(1).Slots->front(); },
                                        "82 A8 'CardCode' A0 A6 'Amount' 00"),
        Ex<Cards::Decks::DeckCommanderSlotModel>("commander slot of a new deck",
                                                 [] { return *Cards::Decks::DeckModel(0).CommanderSlot; },
                                                 "81 A4 'Code' A0"),
        Ex<Battle::BattleVariantStatisticsModel>(
            "new battle-variant statistics", [] { return Battle::BattleVariantStatisticsModel{}; },
            "84 AC 'TotalBattles' 00 AE 'TotalVictories' 00 A9 'TotalDraw' 00 AB 'BotStrength' FE"),
        Ex<Battle::BattleVariantsModel>("new battle variants: mode -1, empty chest text",
                                        [] { return Battle::BattleVariantsModel{}; },
                                        "83 B4 'SelectedBattleModeId' FF A8 'Variants' 90 AB 'RewardChest' A0"),
        Ex<Battle::BattleVariantsModel>("null reward chest",
                                        [] {
                                            Battle::BattleVariantsModel m;
                                            // The default is the empty text, written as A0 in the
                                            // example before; null must stay distinct from it and
                                            // gives C0.
                                            m.RewardChest = std::nullopt;
                                            return m;
                                        },
                                        "83 B4 'SelectedBattleModeId' FF A8 'Variants' 90 AB 'RewardChest' C0"),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels::WorkedExamples
