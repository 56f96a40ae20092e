/*
 * Builds eight layout cases, each pairing a record type with the function that makes its filled
 * sample and the function that gives its expected bytes. The functions are stored, not called, so
 * samples are built only when a test runs a case. LayoutTests.cpp appends this list second.
 */
#include "tests/wire/meta_model/LayoutCase.h"

namespace Halvrek::SharedLogic::MetaModels::WireSamples {

std::vector<LayoutCase> BattleAndShopLayoutCases() {
    return {
        Case<Battle::BattleLocationsModel>("BattleLocationsModel", Locations, LocationsBytes),
        Case<Battle::BattleVariantsModel>("BattleVariantsModel", Variants, VariantsBytes),
        Case<GameStatisticsModel::GameStatistics>("GameStatistics", Statistics, StatisticsBytes),
        Case<Tutorials::TutorialsModel>("TutorialsModel", TutorialsSample, TutorialsBytes),
        Case<Emoji::EmojiCollectionModel>("EmojiCollectionModel", Emojis, EmojisBytes),
        Case<Emoji::EmojiDeckSetModel>("EmojiDeckSetModel", EmojiDecks, EmojiDecksBytes),
        Case<DailyLogins::DailyLoginModel>("DailyLoginModel", DailyLogin, DailyLoginBytes),
        Case<MetaModels::Shop::ShopModel>("ShopModel", ShopSample, ShopBytes),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels::WireSamples
