#pragma once
// Builds one complete GameSettings from the 22 design tabs, fetched one after another through the
// given client. A cell that cannot be read leaves its part null (or its row out) and is reported with
// its tab, row and column; a table that breaks the tab's layout ends the load with an error.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "meta/rules/loader/GameSettingsURLs.h"
#include "meta/rules/loader/IHttpClient.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/sheets/SheetTables.h"

namespace Halvrek::SharedLogic::Settings {

// Where a problem lies: the tab's property name and the 0-based row and column (-1 for the whole
// tab or row).
struct SheetProblem {
    std::string Tab;
    int32_t Row = -1;
    int32_t Column = -1;
    std::string Message;

    // "Cards, row 0, column 0 (A1): <message>".
    [[nodiscard]] std::string ToString() const;
    friend bool operator==(const SheetProblem&, const SheetProblem&) = default;
};

class GameSettingsLoadError : public std::runtime_error {
public:
    explicit GameSettingsLoadError(SheetProblem problem)
        : std::runtime_error(problem.ToString()), Problem(std::move(problem)) {}
    SheetProblem Problem;
};

struct GameSettingsLoadResult {
    std::optional<GameSettingsModels::GameSettings> Settings;  // none when the load ended with Error
    std::vector<SheetProblem> Problems;                        // parts left null, rows left out
    std::optional<SheetProblem> Error;                         // what ended the load
};

class GameSettingsLoader {
public:
    GameSettingsLoader(GameSettingsURLs gameSettingsURLs, Utils::Sheets::IHttpClient& httpClient)
        : gameSettingsURLs(std::move(gameSettingsURLs)), httpClient(httpClient) {}

    // The 22 steps in order; a failing step ends the load and later tabs are not fetched.
    [[nodiscard]] GameSettingsLoadResult LoadGameSettings();

    // The per-part loaders; problems go to `problems`, a broken layout throws GameSettingsLoadError.
    [[nodiscard]] Box<GameSettingsModels::WarPass::WarPassSettings> LoadWarPassSettings(std::vector<SheetProblem>& problems);
    [[nodiscard]] Box<GameSettingsModels::TrophyRoadSettings> LoadTrophyRoadSettings(std::vector<SheetProblem>& problems);
    [[nodiscard]] Box<SharedLogics::EmojiSystemSettings> LoadEmojiSettings(std::vector<SheetProblem>& problems);
    [[nodiscard]] Box<Source::GameSettings::QuestsSettings::QuestsSettings> LoadQuestsSettings();
    [[nodiscard]] Box<GameSettingsModels::ApplicationSettings> LoadApplicationSettings();
    [[nodiscard]] Box<GameSettingsModels::ChestSettings> LoadChestSettings(std::vector<SheetProblem>& problems);
    [[nodiscard]] Box<Source::GameSettings::Ads::AdsRewardSettings> LoadAdsRewardSettings(std::vector<SheetProblem>& problems);
    [[nodiscard]] Box<Source::GameSettings::DailyLogins::DailyLoginSettings> LoadDailyLoginSettings(
        std::vector<SheetProblem>& problems);
    [[nodiscard]] RecordArray<Shop::PurchasableProduct> LoadShopSettings(std::string_view url,
                                                                         std::vector<SheetProblem>& problems);

    // A tab's table: the address rewritten to its CSV export, fetched and split. Empty lines at the
    // end (a last line feed) are dropped. A failed fetch or an empty text throws GameSettingsLoadError.
    [[nodiscard]] std::string LoadText(std::string_view tab, std::string_view url);
    [[nodiscard]] Utils::Sheets::Table LoadTable(std::string_view tab, std::string_view url);

private:
    GameSettingsURLs gameSettingsURLs;
    Utils::Sheets::IHttpClient& httpClient;
};

}  // namespace Halvrek::SharedLogic::Settings
