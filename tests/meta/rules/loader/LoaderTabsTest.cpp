// The settings loader over canned tabs: the built-in tables, edge-case tabs from the test folder,
// broken cells and broken layouts.
#include <cstdlib>
#include <gmock/gmock.h>

#include "BuiltInSettingsInCode.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "meta/rules/loader/SheetFilesClient.h"
#include "meta/rules/quests/QuestSettingsKinds.h"
#include "meta/rules/settings/chests/RandomChestSettings.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::Settings;
using namespace Halvrek::SharedLogic::Utils::Sheets;
using GameSettingsModels::GameSettings;

namespace {
// The root for the test's data files, taken from the environment, or the working directory when
// the variable is not set. The null test is needed because a std::string must not be built from a
// null pointer.
std::string SourceDir() {
    const char* dir = std::getenv("HALVREK_SOURCE_DIR");
    return dir ? dir : ".";
}

using LoaderTests::Bytes;

// Shows a null text as "<null>", so that in a comparison it differs from an empty text.
std::string Str(const NullableString& v) { return v.value_or("<null>"); }

// The built-in tabs with some replaced; counts the requests.
class CannedTabs final : public IHttpClient {
public:
    CannedTabs() {
        for (const auto& [name, text] : BuiltInGameSettings::EmbeddedTabs()) texts[name] = text;
    }
    std::string GetText(std::string_view url) override {
        requested.emplace_back(url);
        const auto it = texts.find(std::string(url));
        // An unknown URL raises the same exception type as a failed request, so the loader reports
        // it as an error of that tab.
        if (it == texts.end()) throw HttpError("no tab at " + std::string(url));
        return it->second;
    }
    std::map<std::string, std::string> texts;
    // URLs in the order asked for, with repeats kept, so a tab fetched twice would show.
    std::vector<std::string> requested;
};

GameSettingsLoadResult Load(CannedTabs& tabs) {
    return GameSettingsLoader(BuiltInGameSettings::URLs(), tabs).LoadGameSettings();
}
}  // namespace

TEST(GameSettingsLoaderTest, BuiltInTablesGiveTheSettingsWrittenInCode) {
    const GameSettingsLoadResult loaded = BuiltInGameSettings::Load();
    // The error is checked first, so that its text is printed when the load fails instead of only
    // a missing value.
    ASSERT_FALSE(loaded.Error.has_value()) << loaded.Error->ToString();
    EXPECT_THAT(loaded.Problems, ::testing::IsEmpty());
    ASSERT_TRUE(loaded.Settings.has_value());
    const GameSettings expected = LoaderTests::BuiltInSettingsInCode();
    // Compared twice on purpose of coverage: the byte form gives a check that does not depend on
    // operator==, and the next line tests the operator itself.
    EXPECT_EQ(Bytes(*loaded.Settings), Bytes(expected));
    EXPECT_TRUE(*loaded.Settings == expected);

    // The same files read from the folder through the file client, one request per tab, in step order.
    SheetFilesClient files(SourceDir() + "/content/settings");
    // The embedded tabs and the files in the content folder are both held against the settings in
    // code, so a tab edited in one place only fails here.
    const GameSettingsLoadResult fromFiles = GameSettingsLoader(BuiltInGameSettings::URLs(), files).LoadGameSettings();
    ASSERT_TRUE(fromFiles.Settings.has_value());
    EXPECT_EQ(Bytes(*fromFiles.Settings), Bytes(expected));
    CannedTabs canned;
    (void)Load(canned);
    // The exact list fixes both the order and one request per tab. A new tab belongs here at its
    // step, and the request counts in the tests of broken cells and of loading over HTTP depend on
    // the same order and number.
    EXPECT_THAT(canned.requested,
                ::testing::ElementsAre("Collection.csv", "CommandersMeta.csv", "Cards.csv", "CardsMeta.csv", "PerksMeta.csv",
                                       "DeckBuilding.csv", "BattleLocations.csv", "BattleVariants.csv",
                                       "SpecialEvents.csv", "AutoBattle.csv", "Tutorial.csv", "MetaBattleReward.csv",
                                       "MetaExperience.csv", "Shop.csv", "WarPass.csv", "TrophyRoad.csv", "Emoji.csv",
                                       "Quests.csv", "Application.csv", "ChestSettings.csv", "AdsRewardSettings.csv",
                                       "DailyLogin.csv"));
}

// Picks one value per row that is read, to show that it reaches its own part. The test above
// compares everything at once; this one names the tab and row when a value goes astray.
TEST(GameSettingsLoaderTest, EachTabFillsItsPartFromTheRowsItReads) {
    const GameSettings s = *BuiltInGameSettings::Load().Settings;
    struct Case {
        const char* tab;
        // Used only in the failure message. The lambda decides what is read, so the number has to
        // be kept in step by hand.
        int row;
        std::string expected;
        // A plain function pointer, which works because the lambdas capture nothing; they see the
        // settings only through the argument.
        std::string (*actual)(const GameSettings&);
    };
    // Several values are joined into one text: "ballista/4/3/6" is code, cost, nation and type,
    // with enums as their numbers, and the "10" of BattleLocations is two flags, 1 and 0, not ten.
    // List indexes differ from sheet rows: Shop row 3 is product 1 and row 5 is product 3. The
    // fraction 0.25 prints as "0.250000" and is cut to four characters.
    const std::vector<Case> cases{
        {"Collection", 0, "commander", [](const GameSettings& g) { return Str((*g.CollectionSettings->AvailableOnStart)[3]); }},
        {"CommandersMeta", 0, "500", [](const GameSettings& g) { return std::to_string((*g.CommandersMetaSettings->CommandersRarities)[0]->CommandersExpForRank->back()); }},
        {"Cards", 0, "ballista/4/3/6", [](const GameSettings& g) {
             const auto& c = *(*g.CardsSettings->Cards)[4];
             return Str(c.Code) + "/" + std::to_string(c.Cost) + "/" + std::to_string(int(c.Nation)) + "/" + std::to_string(int(c.Type));
         }},
        {"CardsMeta", 0, "6", [](const GameSettings& g) { return std::to_string((*g.CardsMetaSettings->CardRarities)[4]->StartGrade); }},
        {"PerksMeta", 0, "10", [](const GameSettings& g) { return std::to_string((*g.PerksMetaSettings->PerkRarities)[0]->UnlockSlotAtCardGrade->back()); }},
        {"DeckBuilding", 0, "commander/null", [](const GameSettings& g) {
             const auto& d = *(*g.DeckBuildingsSettings->DeckBuildings)[0];
             return Str(d.CommanderSlot0->Code) + (d.CommanderSlot1.HasValue() ? "/set" : "/null");
         }},
        {"BattleLocations", 0, "10", [](const GameSettings& g) {  // TRUE and FALSE cleaned to booleans
             const auto& l = *g.BattleLocations->Locations;
             return std::to_string(l[0]->AvailableOnStart) + std::to_string(l[1]->AvailableOnStart);
         }},
        {"BattleVariants", 0, "hill_weekend/2", [](const GameSettings& g) {
             const auto& v = *(*g.BattleVariants->Variants)[1];
             return Str(v.SpecialEventCode) + "/" + std::to_string(int(v.RewardType));
         }},
        {"SpecialEvents", 0, "2027-01-03T10:00:00.0000000", [](const GameSettings& g) { return (*g.SpecialEvents->Repeatable)[0]->FirstStartDate->DateTime().ToString(); }},
        {"AutoBattle", 0, "10", [](const GameSettings& g) { return std::to_string(g.AutoBattleSettings->TokenPrice); }},
        {"Tutorial", 0, "upgrade_card", [](const GameSettings& g) { return Str((*g.Tutorial->LobbyTutorials)[1]->Code); }},
        {"MetaBattleReward", 0, "100", [](const GameSettings& g) { return std::to_string(g.battleRewardSettings->_minRatingForLose); }},
        {"MetaExperience", 0, "80", [](const GameSettings& g) { return std::to_string(g.experienceSettings->_experiencePerCardUpgradeLevel->back()); }},
        {"MetaExperience", 21, "20000/general", [](const GameSettings& g) {
             const auto& l = *g.experienceSettings->_levels->back();
             return std::to_string(l.MinExperience) + "/" + Str(l.LevelRank);
         }},
        {"Shop", 3, "gold_pack", [](const GameSettings& g) { return Str((*g.shopProducts)[1]->productId); }},  // row 3 inactive
        {"Shop", 4, "1,15", [](const GameSettings& g) {
             const auto& d = *(*g.shopProducts)[2]->daysInterval;
             return std::to_string(d[0]) + "," + std::to_string(d[1]);
         }},
        {"Shop", 5, "2029-01-01/0", [](const GameSettings& g) {
             const auto& p = *(*g.shopProducts)[3];
             return p.endSale.ToString().substr(0, 10) + "/" + std::to_string(p.endSaleTime.Ticks());
         }},
        {"WarPass", 1, "200/24", [](const GameSettings& g) {
             const auto& t = *g.WarPassSettings->TokenPoolSettings;
             return std::to_string(t.BattleTokenPool) + "/" + std::to_string(t.TimeToAllTokenPoolRecoveryInHours);
         }},
        {"WarPass", 2, "2", [](const GameSettings& g) { return std::to_string((*g.WarPassSettings->Seasons)[1]->SeasonId); }},
        {"TrophyRoad", 0, "1000", [](const GameSettings& g) { return std::to_string(g.TrophyRoadSettings->Endless->MinTrophies); }},
        {"Emoji", 0, "angry/1", [](const GameSettings& g) {
             const auto& e = *(*g.emojiSystemSettings->Emojies)[2];
             return Str(e.Code) + "/" + std::to_string(int(e.emojiGroup));
         }},
        {"Quests", 3, "WinBattleWithCardQuestSettings/knight", [](const GameSettings& g) {
             const auto& q = (*g.QuestsSettings->Quests)[3];
             return std::string(q->KindName()) + "/" + *q.As<GameSettingsModels::Quest::WinBattleWithCardQuestSettings>()->CardCode;
         }},
        {"Quests", 2, "-1", [](const GameSettings& g) { return std::to_string(g.QuestsSettings->QuestsCountSettings->dailyQuestsCount->warpassQuestsPoolTypes->at(0)); }},
        {"Application", 0, "https://community.example.org/halvrek", [](const GameSettings& g) { return Str(g.ApplicationSettings->DiscordLink); }},
        {"ChestSettings", 3, "WildChestSettings/chest_wild", [](const GameSettings& g) {
             const auto& c = (*g.ChestSettings->chestSettings)[2];
             return std::string(c->KindName()) + "/" + Str(c->Code);
         }},
        {"AdsRewardSettings", 1, "0.25", [](const GameSettings& g) { return std::to_string(g.adsRewardSettings->VictoryChestSettings->QuantitativeMeasureOfRemuneration).substr(0, 4); }},
        {"DailyLogin", 0, "chest_01", [](const GameSettings& g) { return Str((*g.dailyLoginSettings->FirstDailyRewards->Rewards)[2]->Code); }},
    };
    // EXPECT rather than ASSERT, so one wrong value does not hide the cases after it.
    for (const Case& c : cases) EXPECT_EQ(c.actual(s), c.expected) << c.tab << ", row " << c.row;
}

TEST(GameSettingsLoaderTest, EdgeCaseTabsFromTheTestFolder) {
    CannedTabs tabs;
    SheetFilesClient folder(SourceDir() + "/tests/meta/rules/loader/tabs");
    // Just these three tabs are replaced. The others stay built in and load without problems, so
    // the problems counted below come from the test folder.
    for (const char* name : {"Shop.csv", "WarPass.csv", "ChestSettings.csv"}) tabs.texts[name] = folder.GetText(name);
    const GameSettingsLoadResult r = Load(tabs);
    ASSERT_TRUE(r.Settings.has_value()) << r.Error->ToString();
    const GameSettings& s = *r.Settings;

    // Shop: lower-case "true" skipped silently; an empty Category and an unknown reward are rows left
    // out and reported; names in any letter case; no FTPBonus or Price column gives 1 and "0".
    ASSERT_EQ(s.shopProducts->size(), 2u);
    const auto& plain = *(*s.shopProducts)[0];
    EXPECT_EQ(plain.productId, "plain");
    EXPECT_EQ(plain.ftpBonusMultiplier, 1.0f);
    EXPECT_EQ(plain.price, "0");
    EXPECT_EQ(plain.duration, "0");
    EXPECT_TRUE(plain.isActive);
    const auto& anyCase = *(*s.shopProducts)[1];
    EXPECT_EQ(anyCase.category, Shop::ShopItemCategory::Gold);
    EXPECT_EQ(anyCase.reward->RewardType, Source::RewardData::RewardType::Gem);
    EXPECT_EQ(anyCase.currency, Shop::CurrencyType::Gems);
    ASSERT_EQ(r.Problems.size(), 3u);  // the two shop rows and the chest row; text that is no season is no problem
    EXPECT_EQ(r.Problems[0].Tab, "Shop");
    // Rows count from 0 with the header as row 0, so row 3 is the fourth line of the file.
    EXPECT_EQ(r.Problems[0].Row, 3);
    EXPECT_THAT(r.Problems[0].Message, ::testing::HasSubstr("Category"));
    EXPECT_EQ(r.Problems[1].Row, 4);
    // A problem that concerns a whole Shop row is printed without a column, unlike the chest
    // problem below, which points at one cell.
    EXPECT_THAT(r.Problems[1].ToString(), ::testing::StartsWith("Shop, row 4: row left out: 'Treasure' names no member"));

    // War pass: rows 0 and 3 hold no season; the pool keeps its constructor values beside the one set.
    std::vector<int32_t> seasons;
    // Each entry is dereferenced without a check: rows without a season are dropped from the list
    // and leave no null in it. The ids come out in the order of the rows.
    for (const auto& season : *s.WarPassSettings->Seasons) seasons.push_back(season->SeasonId);
    EXPECT_THAT(seasons, ::testing::ElementsAre(1, 2, 4));
    EXPECT_EQ(s.WarPassSettings->TokenPoolSettings->TokensForWin, 25);
    // 200 is the constructor's value, the same one the binder gives for a pool that does not name
    // this member.
    EXPECT_EQ(s.WarPassSettings->TokenPoolSettings->BattleTokenPool, 200);

    // Chests: the code column wins over the JSON's Code; a row of another kind is left out and reported.
    EXPECT_EQ(r.Problems[2].ToString(), "ChestSettings, row 2, column 0 (A3): row left out: 'Notes' names no chest kind");
    ASSERT_EQ(s.ChestSettings->chestSettings->size(), 1u);
    const auto* chest = (*s.ChestSettings->chestSettings)[0].As<GameSettingsModels::RandomChestSettings>();
    // The cast gives null for a chest of another kind; the assertion ends the test before the
    // pointer is used.
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->Code, "chest_01");
    EXPECT_EQ(chest->_maxNewCards, 2);
}
