/*
 * Turns the tabs of a settings sheet, fetched as CSV through an HTTP client, into one GameSettings
 * object. Two kinds of trouble are kept apart: a cell or row that can be left out is added to the
 * problem list and loading goes on, while a GameSettingsLoadError ends the load and leaves the
 * result without settings. Tabs with one JSON cell go through CellPart; tabs made of rows or
 * several cells are put together by methods of their own. Problems carry zero-based rows and
 * columns, with -1 for an unknown place.
 */
#include "meta/rules/loader/GameSettingsLoader.h"

#include "meta/rules/commands/chests/ChestUtils.h"
#include "meta/rules/loader/QuestSettingsReader.h"
#include "meta/rules/loader/SheetRecords.h"
#include "meta/rules/settings/chests/RandomChestSettings.h"
#include "meta/rules/settings/chests/StaticCardSettings.h"
#include "meta/rules/settings/chests/StaticChestSettings.h"
#include "meta/rules/settings/chests/WildChestSettings.h"

#include <map>

namespace Halvrek::SharedLogic::Settings {

using namespace Utils::Sheets;
using GameSettingsModels::GameSettings;

namespace {
// Writes a zero-based column as spreadsheet letters. These have no zero digit, so the loop starts
// from column + 1 and takes 1 off before each division: 25 gives Z, 26 gives AA and 27 gives AB.
std::string ColumnLetters(int32_t column) {
    std::string s;
    for (int32_t c = column + 1; c > 0; c = (c - 1) / 26) s.insert(s.begin(), static_cast<char>('A' + (c - 1) % 26));
    return s;
}

// Some callers pass -1 for an unknown place although the parameters are size_t; the casts bring it
// back to -1, which ToString then leaves out.
[[noreturn]] void Fail(std::string_view tab, size_t row, size_t column, std::string message) {
    throw GameSettingsLoadError(
        SheetProblem{std::string(tab), static_cast<int32_t>(row), static_cast<int32_t>(column), std::move(message)});
}

// A part read from one cell: null, and a problem, when the cell cannot be read.
template <class T>
Box<T> CellPart(std::string_view tab, const Table& table, size_t row, size_t column,
                std::vector<SheetProblem>& problems) {
    // Receives the reason when the cell cannot be read. The load goes on with a null member, so
    // code that uses the part has to expect it to be absent.
    std::string error;
    auto value = DeserializeCell<T>(table, row, column, &error);
    if (!value) {
        problems.push_back({std::string(tab), static_cast<int32_t>(row), static_cast<int32_t>(column),
                            "left null: " + error});
        return {};
    }
    return Box<T>(std::move(*value));
}

// Moves parsed values into boxes, as the settings lists hold boxed entries. The vector is taken by
// value, so callers hand over a temporary or move theirs in.
template <class T>
RecordArray<T> Boxed(std::vector<T> items) {
    std::vector<Box<T>> out;
    out.reserve(items.size());
    for (auto& item : items) out.emplace_back(std::move(item));
    return out;
}

// The chest kinds, read from the cleaned JSON of a chest row.
Wire::Polymorphic<GameSettingsModels::BaseChestSettings> ReadChest(std::string_view kind, const std::string& json) {
    using namespace GameSettingsModels;
    // The kind is an explicit template argument because the lambda has no parameter to deduce it
    // from. A null value gives an empty Polymorphic, which LoadChestSettings reports as an error.
    const auto read = [&]<class K>() -> Wire::Polymorphic<BaseChestSettings> {
        auto value = ReadSettingsJson<K>(json);
        return value ? Wire::Polymorphic<BaseChestSettings>(std::move(*value)) : Wire::Polymorphic<BaseChestSettings>();
    };
    // These kinds have to cover the ones ChestUtils::ChestTypes accepts. A kind known there but
    // not here would fall through to the empty result and stop the load with a message about a
    // null cell.
    if (kind == StaticChestSettings::Kind) return read.operator()<StaticChestSettings>();
    if (kind == RandomChestSettings::Kind) return read.operator()<RandomChestSettings>();
    if (kind == WildChestSettings::Kind) return read.operator()<WildChestSettings>();
    if (kind == StaticCardSettings::Kind) return read.operator()<StaticCardSettings>();
    return {};
}

// Names the first card code given twice, with the two places.
std::optional<std::string> TwiceGivenCardCode(const Box<Source::GameSettings::CardsSettings::CardsSettings>& cards) {
    // Runs after a cell that may have been left null, so missing cards are no error here; entries
    // that are null or have no code are skipped below.
    if (!cards.HasValue() || !cards->Cards) return std::nullopt;
    std::map<std::string, size_t> seen;
    const auto& list = *cards->Cards;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].HasValue() || !list[i]->Code) continue;
        // emplace keeps the entry that is already there, so it->second is still the first index.
        // Codes A, B, A stop at index 2 and name $.Cards[2] as the repeat of $.Cards[0].
        const auto [it, fresh] = seen.emplace(*list[i]->Code, i);
        if (!fresh)
            return "$.Cards[" + std::to_string(i) + "].Code: '" + it->first + "' is given twice (first at $.Cards[" +
                   std::to_string(it->second) + "])";
    }
    return std::nullopt;
}

// Strips any run of double quotes from both ends and leaves inner ones alone, so ""[1,2]"" becomes
// [1,2]. The result points into the caller's text, which has to outlive it.
std::string_view TrimQuotes(std::string_view s) {
    while (!s.empty() && s.front() == '"') s.remove_prefix(1);
    while (!s.empty() && s.back() == '"') s.remove_suffix(1);
    return s;
}

// The size is written out here and in the two arrays below and must change with the list: too many
// names do not compile, while too few leave empty names at the end.
constexpr std::array<std::string_view, 8> ShopCategoryNames{"Gems",        "SpecialOffers", "Gold",      "DailyOffers",
                                                            "Chests",      "Resources",     "WarPass",   "Content"};
constexpr std::array<std::string_view, 18> RewardTypeNames{
    "None",      "Chest",          "Gold",      "Card",
    "Gem",       "Exp",            "Bundle",    "Warpass",
    "AccessToQuests", "AccessMap", "AccessBattleMode", "TokenDoublers",
    "RandomCardByRarity", "Emoji", "Rune",      "Random",
    "Arena",     "SupplyPack"};
constexpr std::array<std::string_view, 6> CurrencyNames{"Money", "Gems", "Gold", "Free", "TokenDoublers", "Ads"};
}  // namespace

// Leaves out the places that are unknown. Row 1 and column 2 of WarPass read "WarPass, row 1,
// column 2 (C2): ...": the numbers stay zero-based, while the name in brackets counts rows from 1
// as a spreadsheet does.
std::string SheetProblem::ToString() const {
    std::string s = Tab;
    if (Row >= 0) s += ", row " + std::to_string(Row);
    if (Column >= 0) s += ", column " + std::to_string(Column);
    if (Row >= 0 && Column >= 0) s += " (" + ColumnLetters(Column) + std::to_string(Row + 1) + ")";
    return s + ": " + Message;
}

// Fetches a tab's CSV text. A transfer error is rethrown as a load error that names the tab,
// because LoadGameSettings catches that type and stores it in the result.
std::string GameSettingsLoader::LoadText(std::string_view tab, std::string_view url) {
    try {
        return httpClient.GetText(SheetTables::CsvExportUrl(url));
    } catch (const HttpError& e) {
        throw GameSettingsLoadError(SheetProblem{std::string(tab), -1, -1, e.what()});
    }
}

// Splits a tab into rows of cells. Empty rows at the end are dropped until one row is left; blank
// rows in the middle stay, which keeps the reported row numbers true to the sheet.
Table GameSettingsLoader::LoadTable(std::string_view tab, std::string_view url) {
    const std::string csv = LoadText(tab, url);
    Table table;
    if (!SheetTables::TryGetDataTable(csv, table))
        throw GameSettingsLoadError(SheetProblem{std::string(tab), -1, -1, "the tab gives no table"});
    // Files saved by editors end in a line feed; the empty line after it is not a row.
    while (table.size() > 1 && table.back().size() == 1 && table.back()[0].empty()) table.pop_back();
    return table;
}

// Reads the tabs one after another into a local object. The first tab that throws ends the load,
// so the order here decides which error is reported when several tabs are broken; problems noted
// up to then stay in the result.
GameSettingsLoadResult GameSettingsLoader::LoadGameSettings() {
    GameSettingsLoadResult result;
    auto& problems = result.Problems;
    GameSettings s;
    const GameSettingsURLs& u = gameSettingsURLs;
    try {
        // Common path of the tabs whose settings are one JSON cell at row 0, column 0. A tab that
        // cannot be fetched ends the load, but an unreadable cell just leaves the member null.
        const auto cell = [&]<class T>(Box<T>& member, std::string_view tab, const std::string& url) {
            const Table table = LoadTable(tab, url);
            member = CellPart<T>(tab, table, 0, 0, problems);
        };
        cell(s.CollectionSettings, "Collection", u.Collection);
        cell(s.CommandersMetaSettings, "CommandersMeta", u.CommandersMeta);
        cell(s.CardsSettings, "Cards", u.Cards);
        if (auto twice = TwiceGivenCardCode(s.CardsSettings)) {
            // Lookups take the first card of a code, so a second one would be silently ignored.
            problems.push_back({"Cards", 0, 0, "left null: " + *twice});
            // The whole card list is dropped, not just the second card, and the load goes on with
            // the next tab.
            s.CardsSettings.Reset();
        }
        cell(s.CardsMetaSettings, "CardsMeta", u.CardsMeta);
        cell(s.PerksMetaSettings, "PerksMeta", u.PerksMeta);
        cell(s.DeckBuildingsSettings, "DeckBuilding", u.DeckBuilding);
        cell(s.BattleLocations, "BattleLocations", u.BattleLocations);
        cell(s.BattleVariants, "BattleVariants", u.BattleVariants);
        cell(s.SpecialEvents, "SpecialEvents", u.SpecialEvents);
        cell(s.AutoBattleSettings, "AutoBattle", u.AutoBattle);
        cell(s.Tutorial, "Tutorial", u.Tutorial);
        cell(s.battleRewardSettings, "MetaBattleReward", u.MetaBattleReward);
        {
            const Table table = LoadTable("MetaExperience", u.MetaExperience);
            GameSettingsModels::ExperienceSettings experience;
            try {
                // Row 0 holds an integer array and row 1 the player levels. Both are required, and
                // the row is reported as -1 because one handler serves the two reads and cannot
                // tell which of them failed.
                experience._experiencePerCardUpgradeLevel = SheetTables::LoadIntArrayFromTable(table, 0, 0);
                experience._levels = Boxed(LoadArrayFromTable<GameSettingsModels::PlayerLevel>(table, 1, 0));
            } catch (const SheetTableError& e) {
                throw GameSettingsLoadError(SheetProblem{"MetaExperience", -1, 0, e.what()});
            }
            s.experienceSettings = std::move(experience);
        }
        s.shopProducts = LoadShopSettings(u.Shop, problems);
        s.WarPassSettings = LoadWarPassSettings(problems);
        s.TrophyRoadSettings = LoadTrophyRoadSettings(problems);
        s.emojiSystemSettings = LoadEmojiSettings(problems);
        s.QuestsSettings = LoadQuestsSettings();
        s.ApplicationSettings = LoadApplicationSettings();
        s.ChestSettings = LoadChestSettings(problems);
        s.adsRewardSettings = LoadAdsRewardSettings(problems);
        s.dailyLoginSettings = LoadDailyLoginSettings(problems);
    } catch (const GameSettingsLoadError& e) {
        // Settings stays unset, so the parts gathered in s are discarded and no half-filled
        // settings reach the caller.
        result.Error = e.Problem;
        return result;
    }
    result.Settings = std::move(s);
    return result;
}

Box<GameSettingsModels::TrophyRoadSettings> GameSettingsLoader::LoadTrophyRoadSettings(
    std::vector<SheetProblem>& problems) {
    const Table table = LoadTable("TrophyRoad", gameSettingsURLs.TrophyRoad);
    return CellPart<GameSettingsModels::TrophyRoadSettings>("TrophyRoad", table, 0, 0, problems);
}

Box<SharedLogics::EmojiSystemSettings> GameSettingsLoader::LoadEmojiSettings(std::vector<SheetProblem>& problems) {
    const Table table = LoadTable("Emoji", gameSettingsURLs.Emoji);
    return CellPart<SharedLogics::EmojiSystemSettings>("Emoji", table, 0, 0, problems);
}

Box<Source::GameSettings::DailyLogins::DailyLoginSettings> GameSettingsLoader::LoadDailyLoginSettings(
    std::vector<SheetProblem>& problems) {
    const Table table = LoadTable("DailyLogin", gameSettingsURLs.DailyLogin);
    return CellPart<Source::GameSettings::DailyLogins::DailyLoginSettings>("DailyLogin", table, 0, 0, problems);
}

Box<Source::GameSettings::Ads::AdsRewardSettings> GameSettingsLoader::LoadAdsRewardSettings(
    std::vector<SheetProblem>& problems) {
    const Table table = LoadTable("AdsRewardSettings", gameSettingsURLs.AdsRewardSettings);
    // This cell is taken from row 1, unlike the other one-cell tabs, which use row 0.
    return CellPart<Source::GameSettings::Ads::AdsRewardSettings>("AdsRewardSettings", table, 1, 0, problems);
}

// Puts the pass together from two places: the general settings at row 1, column 0, and the seasons
// in column 2, one to a row. Unreadable general settings end the load, while a broken season costs
// that season alone.
Box<GameSettingsModels::WarPass::WarPassSettings> GameSettingsLoader::LoadWarPassSettings(std::vector<SheetProblem>& problems) {
    constexpr std::string_view tab = "WarPass";
    const Table table = LoadTable(tab, gameSettingsURLs.WarPass);
    std::string error;
    auto settings = DeserializeCell<GameSettingsModels::WarPass::WarPassSettings>(table, 1, 0, &error);
    if (!settings) Fail(tab, 1, 0, "the war pass cannot be read: " + error);
    std::vector<Box<GameSettingsModels::WarPass::SeasonSettings>> seasons;
    // Starts at row 0, so a season may stand in any row, also beside the general settings. A
    // heading fails to parse as well, but its text does not start with a brace and is passed over
    // without a problem entry.
    for (size_t r = 0; r < table.size(); ++r) {
        auto season = DeserializeCell<GameSettingsModels::WarPass::SeasonSettings>(table, r, 2, &error);
        if (season) {
            seasons.emplace_back(std::move(*season));
        } else if (table[r].size() > 2 && SheetTables::GetCleanJSON(table[r][2]).starts_with('{')) {
            // Headers and empty cells are not seasons; a broken season is worth telling.
            problems.push_back({std::string(tab), static_cast<int32_t>(r), 2, "season left out: " + error});
        }
    }
    // Replaces whatever season list the general cell carried, even when no season was found and
    // the new list is empty.
    settings->Seasons = std::move(seasons);
    return Box<GameSettingsModels::WarPass::WarPassSettings>(std::move(*settings));
}

Box<GameSettingsModels::ApplicationSettings> GameSettingsLoader::LoadApplicationSettings() {
    const Table table = LoadTable("Application", gameSettingsURLs.Application);
    // The link is the second cell of the first row and is taken as plain text, so a single-cell
    // row cannot supply it.
    if (table[0].size() < 2) Fail("Application", 0, 1, "no cell");
    GameSettingsModels::ApplicationSettings settings;
    settings.DiscordLink = table[0][1];
    return Box<GameSettingsModels::ApplicationSettings>(std::move(settings));
}

// A chest row is kind, code and JSON. An unknown kind is reported and skipped, but a known kind
// with an empty, null or unreadable cell ends the load. So does a row of fewer than three cells,
// even a blank one, since the width is tested first.
Box<GameSettingsModels::ChestSettings> GameSettingsLoader::LoadChestSettings(std::vector<SheetProblem>& problems) {
    constexpr std::string_view tab = "ChestSettings";
    const Table table = LoadTable(tab, gameSettingsURLs.ChestSettings);
    std::vector<Wire::Polymorphic<GameSettingsModels::BaseChestSettings>> chests;
    for (size_t r = 0; r < table.size(); ++r) {
        const Row& row = table[r];
        if (row.size() < 3) Fail(tab, r, row.size(), "a chest row needs three cells");
        if (!GameSettingsModels::ChestUtils::ChestTypes(row[0]).HasValue()) {
            // The header and blank rows are not chests; any other kind is a chest no code can open.
            const bool header = r == 0 && row[0] == "Kind";
            if (!header && !row[0].empty())
                problems.push_back({std::string(tab), static_cast<int32_t>(r), 0,
                                    "row left out: '" + row[0] + "' names no chest kind"});
            continue;
        }
        const std::string json = SheetTables::GetCleanJSON(row[2]);
        // An empty or null cell would make a chest of zeros that fails only when it is opened.
        if (json.empty()) Fail(tab, r, 2, "no chest: the cell is empty");
        try {
            auto chest = ReadChest(row[0], json);
            if (!chest.HasValue()) Fail(tab, r, 2, "no chest: the cell holds null");
            // The code column wins over any code given in the JSON.
            chest->Code = row[1];
            chests.push_back(std::move(chest));
        } catch (const Utils::Json::JsonBindError& e) {
            Fail(tab, r, 2, e.what());
        }
    }
    GameSettingsModels::ChestSettings settings;
    settings.chestSettings = std::move(chests);
    return Box<GameSettingsModels::ChestSettings>(std::move(settings));
}

// Reads quests from the rows and two further settings blocks from column 6 of rows 0 and 2. A row
// whose first cell is empty is no quest, but its column 6 still counts. There is no problem list
// here: a broken quest ends the load.
Box<Source::GameSettings::QuestsSettings::QuestsSettings> GameSettingsLoader::LoadQuestsSettings() {
    constexpr std::string_view tab = "Quests";
    using namespace Source::GameSettings::QuestsSettings;
    const Table table = LoadTable(tab, gameSettingsURLs.Quests);
    QuestsSettings settings;
    std::vector<QuestsSettings::QuestSettingsRef> quests;
    for (size_t r = 0; r < table.size(); ++r) {
        const Row& row = table[r];
        if (row.empty() || row[0].empty()) continue;
        if (row.size() < 4) Fail(tab, r, row.size(), "a quest row needs four cells");
        QuestSettingsReader read = nullptr;
        try {
            // The fourth cell decides the concrete quest type and so the reader, which has to be
            // known before the third cell can be parsed.
            read = GetQuestSettingsType(SheetTables::GetCleanJSON(row[3]));
        } catch (const SheetTableError& e) {
            Fail(tab, r, 3, e.what());
        }
        const std::string& cell = row[2];
        // The JSON stands between two enclosing characters that are cut off without being looked
        // at, so the cell needs at least two. A cell of '{"a":1}' with its single quotes becomes
        // {"a":1}.
        if (cell.size() < 2) Fail(tab, r, 2, "no quoted JSON");
        try {
            quests.push_back(read(SheetTables::GetCleanJSON(std::string_view(cell).substr(1, cell.size() - 2))));
        } catch (const Utils::Json::JsonBindError& e) {
            Fail(tab, r, 2, e.what());
        }
    }
    settings.Quests = std::move(quests);
    // Has to come before side is used, which indexes rows 0 and 2 directly. LoadTable has already
    // dropped blank lines from the end, so those do not count.
    if (table.size() < 3) Fail(tab, -1, 6, "the quest tab needs three rows");
    // Column 6 is the seventh cell, so a row of six or fewer ends the load here instead of being
    // read past its end.
    const auto side = [&](size_t r) {
        if (table[r].size() <= 6) Fail(tab, r, 6, "no cell");
        return SheetTables::GetCleanJSON(table[r][6]);
    };
    try {
        // An empty result from the reader keeps the default PresetQuests, while unreadable JSON
        // ends the load. The counts below follow the same rule.
        if (auto preset = ReadPresetQuests(side(0))) settings.PresetQuests = std::move(*preset);
    } catch (const Utils::Json::JsonBindError& e) {
        Fail(tab, 0, 6, e.what());
    }
    try {
        if (auto count = ReadQuestsCountSettings(side(2))) settings.QuestsCountSettings = std::move(*count);
    } catch (const Utils::Json::JsonBindError& e) {
        Fail(tab, 2, 6, e.what());
    }
    return Box<QuestsSettings>(std::move(settings));
}

// Builds products from the active rows. A bad cell costs its own row and is reported, but a text
// that cannot be split into rows with headers ends the load.
RecordArray<Shop::PurchasableProduct> GameSettingsLoader::LoadShopSettings(std::string_view url,
                                                                           std::vector<SheetProblem>& problems) {
    constexpr std::string_view tab = "Shop";
    std::vector<TableWithHeaders> rows;
    try {
        // Straight from the text, line by line: a whole split table beside the rows cost about ten
        // times the tab's size.
        rows = TableWithHeaders::FromCsv(LoadText(tab, url));
    } catch (const SheetTableError& e) {
        Fail(tab, -1, -1, e.what());
    }
    std::vector<Box<Shop::PurchasableProduct>> products;
    for (size_t i = 0; i < rows.size(); ++i) {
        const TableWithHeaders& row = rows[i];
        // Tested before the other cells, so an inactive row may be unfinished without causing a
        // problem entry. The match is exact: "true" in small letters counts as inactive.
        if (row.GetText("IsActive", "FALSE") != "TRUE") continue;
        try {
            Shop::PurchasableProduct p;
            const std::string days = row.GetText("DaysInterval", "");
            if (!days.empty()) {
                try {
                    p.daysInterval = ReadSettingsJson<std::vector<uint8_t>>(TrimQuotes(days));
                } catch (const Utils::Json::JsonBindError& e) {
                    // Converted so that the handler below drops this row alone; that handler looks
                    // for SheetTableError, the type the other cell readers use. The prefix names
                    // the cell, as the problem entry has no column.
                    throw SheetTableError(std::string("DaysInterval: ") + e.what());
                }
            }
            p.productId = row.GetText("ProductId", "");
            p.category = row.GetEnum<Shop::ShopItemCategory>("Category", ShopCategoryNames);
            Source::RewardData::BaseReward reward;
            reward.RewardType = row.GetEnum<Source::RewardData::RewardType>("RewardType", RewardTypeNames);
            reward.Value = row.GetInt("Amount", 0);
            reward.MinValue = row.GetInt("MinAmount", 0);
            reward.MaxValue = row.GetInt("MaxAmount", 0);
            reward.StepPerArena = row.GetInt("StepAmount", 0);
            reward.Code = row.GetText("RewardCode", "");
            // Price and TimeLimit stay text, so this loader does not check that they hold numbers.
            p.price = row.GetText("Price", "0");
            p.currency = row.GetEnum<Shop::CurrencyType>("CurrencyType", CurrencyNames);
            p.startSaleDay = row.GetDate("StartSaleDay", Wire::DateTime{});
            p.endSale = row.GetDate("EndSaleTime", Wire::DateTime{});
            p.previousPrice = row.GetFloat("PreviousPrice", 0.0f);
            p.label = row.GetText("Label", "");
            p.itemTemplateKey = row.GetText("TemplateKey", "");
            p.ftpBonusMultiplier = row.GetFloat("FTPBonus", 1.0f);
            p.activationTrigger = row.GetText("ActivationTrigger", "");
            p.duration = row.GetText("TimeLimit", "0");
            p.isActive = true;
            p.reward = std::move(reward);
            // Reached once the row's cells have been read, so a row that throws halfway adds no
            // partial product.
            products.emplace_back(std::move(p));
        } catch (const SheetTableError& e) {
            // The header is row 0 of the sheet, so the first product row, i = 0, is reported as
            // row 1.
            problems.push_back({std::string(tab), static_cast<int32_t>(i + 1), -1, std::string("row left out: ") + e.what()});
        }
    }
    return products;
}

}  // namespace Halvrek::SharedLogic::Settings
