/*
 * Serves tab texts by address, from a folder or from memory, and maps tab names to the addresses
 * to ask for. GameSettingsURLs::Named builds the addresses, and a client's GetText resolves them.
 * Both clients report failure as HttpError, so a caller handles them alike.
 */
#include "meta/rules/loader/SheetFilesClient.h"

#include <fstream>
#include <sstream>

#include "meta/rules/loader/BoundedFile.h"
#include "meta/rules/loader/GameSettingsURLs.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

// Only stores the folder; a wrong one shows up at the first GetText.
SheetFilesClient::SheetFilesClient(std::string directory) : directory_(std::move(directory)) {}

std::string SheetFilesClient::GetText(std::string_view url) {
    // Only the exact names "." and ".." are refused, so "..a.csv" passes while "../a.csv" fails on
    // its separator. The null character needs its own search because the C string given to
    // find_first_of ends at the first one.
    if (url.empty() || url == "." || url == ".." || url.find_first_of("/\\") != std::string_view::npos ||
        url.find('\0') != std::string_view::npos)
        throw HttpError("'" + std::string(url) + "' is not a file name of the settings folder");
    const std::string path = directory_ + "/" + std::string(url);
    std::string error;
    auto text = ReadBoundedFile(path, MaxSettingsFileBytes, error);
    if (!text) throw HttpError(error);
    // The move avoids copying the whole file text, since *text is not a local variable that would
    // be moved by itself.
    return std::move(*text);
}

std::string SheetTextsClient::GetText(std::string_view url) {
    // The map's std::less<> allows a search by string_view without building a std::string. The
    // match is exact, and the caller gets a copy that a later Set does not change.
    const auto it = texts_.find(url);
    if (it == texts_.end()) throw HttpError("no tab at '" + std::string(url) + "'");
    return it->second;
}

}  // namespace Halvrek::SharedLogic::Utils::Sheets

namespace Halvrek::SharedLogic::Settings {

// Entries pair with TabNames by position, so both lists must change together and in the same
// order; TabNames may not be longer than these 22 pointers. The result points into this object and
// is null for an unknown tab.
std::string* GameSettingsURLs::ByName(std::string_view tab) {
    std::string* all[] = {&Collection,      &CommandersMeta, &Cards,          &CardsMeta,     &PerksMeta,
                          &DeckBuilding,    &BattleLocations, &BattleVariants, &SpecialEvents, &AutoBattle,
                          &Tutorial,        &MetaExperience, &MetaBattleReward, &Shop,         &WarPass,
                          &TrophyRoad,      &Emoji,          &Quests,         &Application,   &ChestSettings,
                          &AdsRewardSettings, &DailyLogin};
    for (size_t i = 0; i < TabNames.size(); ++i)
        if (TabNames[i] == tab) return all[i];
    return nullptr;
}

GameSettingsURLs GameSettingsURLs::Named(std::string_view prefix, std::string_view suffix) {
    GameSettingsURLs urls;
    // ByName is dereferenced unchecked because each tab comes from TabNames itself. With prefix
    // "a_" and suffix ".csv", a tab "X" gets "a_X.csv".
    for (std::string_view tab : TabNames) *urls.ByName(tab) = std::string(prefix) + std::string(tab) + std::string(suffix);
    return urls;
}

}  // namespace Halvrek::SharedLogic::Settings
