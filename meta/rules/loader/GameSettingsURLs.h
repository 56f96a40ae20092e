#pragma once
// The addresses of the 22 design tabs, each the tab's editor link (".../edit#gid=...") or any address
// the configured client understands (the built-in set and the test folders use the tab's file name).
#include <array>
#include <string>
#include <string_view>

namespace Halvrek::SharedLogic::Settings {

class GameSettingsURLs {
public:
    std::string Collection;
    std::string CommandersMeta;
    std::string Cards;
    std::string CardsMeta;
    std::string PerksMeta;
    std::string DeckBuilding;
    std::string BattleLocations;
    std::string BattleVariants;
    std::string SpecialEvents;
    std::string AutoBattle;
    std::string Tutorial;
    std::string MetaExperience;
    std::string MetaBattleReward;
    std::string Shop;
    std::string WarPass;
    std::string TrophyRoad;
    std::string Emoji;
    std::string Quests;
    std::string Application;
    std::string ChestSettings;
    std::string AdsRewardSettings;
    std::string DailyLogin;

    // The property names, in declaration order.
    static constexpr std::array<std::string_view, 22> TabNames{
        "Collection",      "CommandersMeta", "Cards",      "CardsMeta",       "PerksMeta",   "DeckBuilding",
        "BattleLocations", "BattleVariants", "SpecialEvents", "AutoBattle",   "Tutorial",    "MetaExperience",
        "MetaBattleReward", "Shop",          "WarPass",    "TrophyRoad",      "Emoji",       "Quests",
        "Application",     "ChestSettings",  "AdsRewardSettings", "DailyLogin"};

    // The address of a tab by its property name; null for another name.
    [[nodiscard]] std::string* ByName(std::string_view tab);
    // Every address set to `prefix` + tab name + `suffix` (for a folder of .csv files, or tests).
    [[nodiscard]] static GameSettingsURLs Named(std::string_view prefix = {}, std::string_view suffix = ".csv");
};

}  // namespace Halvrek::SharedLogic::Settings
