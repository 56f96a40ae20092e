/*
 * Builds localisation keys from enum names and map codes, looks them up in the current table, and
 * turns seconds into short time texts. The functions keep no state. The overloads for the
 * simulation's battle mode convert the value by its number and pass it to the overloads for the
 * meta mode, so both enums must number the same mode alike.
 */
#include "client/ui/common/LocalizationHelper.h"

#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/StringExtensions.h"

namespace Halvrek::Client::UI::Localization {
namespace {

std::optional<std::string> Translation(const std::string& key) { return LocalizationTable::Current().Text(key); }

std::string_view ModeName(int32_t value) {
    return SharedLogic::PlayerData::CardsData::EnumName(static_cast<SharedLogic::PlayerData::CardsData::BattleMode>(value));
}

std::string_view AddCardResultName(LocalizationHelper::AddCardResultType type) {
    // The position in this list is the enum's number, so a new or moved enumerator needs the same
    // change here and in the bound of 9 below. A number outside the list gives an empty name.
    static constexpr std::string_view names[] = {"Empty",         "SuccessAddCopy", "SuccessFreeSlot", "SuccessReplace", "FailMaxCost",
                                                  "FailExceedCost", "FailMaxCopies", "FailNoSlots",     "FailOther"};
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < 9 ? names[i] : std::string_view{};
}

// The search resumes behind the inserted text, so a replacement that itself contains the pattern
// is not replaced again. The pattern must not be empty, since an empty one matches everywhere.
void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) text.replace(at, what.size(), with);
}

std::string Unit(int64_t value, const char* letterKey) {
    return std::to_string(value) + Client::Extensions::StringExtensions::Localize(letterKey);
}

} // namespace

std::optional<std::string> LocalizationHelper::GetBattleModeNameLocalization(MetaBattleMode battleMode) {
    return Translation("BattleMode/" + std::string(ModeName(static_cast<int32_t>(battleMode))) + "/Name");
}
std::optional<std::string> LocalizationHelper::GetBattleModeNameLocalization(Systems::BattleMode battleMode) {
    return GetBattleModeNameLocalization(static_cast<MetaBattleMode>(static_cast<int32_t>(battleMode)));
}
std::optional<std::string> LocalizationHelper::GetBattleModeDescriptionLocalization(MetaBattleMode battleMode) {
    return Translation("BattleMode/" + std::string(ModeName(static_cast<int32_t>(battleMode))) + "/Description");
}
std::optional<std::string> LocalizationHelper::GetBattleModeDescriptionLocalization(Systems::BattleMode battleMode) {
    return GetBattleModeDescriptionLocalization(static_cast<MetaBattleMode>(static_cast<int32_t>(battleMode)));
}
std::optional<std::string> LocalizationHelper::GetMapNameLocalization(std::string_view code) {
    return Translation("MainMap/" + std::string(code));
}

bool LocalizationHelper::TryGetCollectionAddCardFeedbackMessage(AddCardResultType resultType, const DeckBuildingSettings& settings,
                                                                std::string& message) {
    // The message is overwritten in every case; without a translation it becomes empty and the
    // result is false.
    message = Translation("Collection/Message/" + std::string(AddCardResultName(resultType))).value_or(std::string());
    // Just these two results carry a limit in their text: with CopiesInSlot at 3, "{0}" in the
    // FailMaxCopies text becomes "3".
    if (resultType == AddCardResultType::FailMaxCost) ReplaceAll(message, "{0}", std::to_string(settings.MaxCost));
    if (resultType == AddCardResultType::FailMaxCopies) ReplaceAll(message, "{0}", std::to_string(settings.CopiesInSlot));
    return !message.empty();
}

std::string LocalizationHelper::GetTime(int64_t seconds) {
    const int64_t days = seconds / 86400;
    // Each smaller unit is the remainder within the next larger one: 90000 seconds are 25 hours,
    // which gives 1 day and 1 hour.
    const int64_t hours = seconds / 3600 % 24;
    const int64_t minutes = seconds / 60 % 60;
    const int64_t secs = seconds % 60;
    // A second unit of zero is dropped, and anything below it is not shown: 86460 seconds give
    // "1D" although a minute is left over, and 7205 give "2H".
    if (days >= 1) return hours == 0 ? Unit(days, "D") : Unit(days, "D") + " " + Unit(hours, "H");
    if (seconds / 3600 >= 1) return minutes == 0 ? Unit(hours, "H") : Unit(hours, "H") + " " + Unit(minutes, "M");
    if (seconds / 60 >= 1) return secs == 0 ? Unit(minutes, "M") : Unit(minutes, "M") + " " + Unit(secs, "S");
    return Unit(secs, "S");
}

std::string LocalizationHelper::GetBattleTime(int64_t seconds) {
    // Minutes are not carried into hours, so 3725 seconds read "62:05".
    const int64_t minutes = seconds / 60;
    const int64_t secs = seconds % 60;
    const std::string two = (secs <= 9 ? "0" : "") + std::to_string(secs);
    return std::to_string(minutes) + ":" + two;
}

std::string LocalizationHelper::GetBattleResult(Lobby::BattleHistoryItemViewUI::BattleResult battleResult) {
    // The names stand in the order of the enum's numbers; a value outside them is looked up with
    // an empty key.
    static constexpr std::string_view names[] = {"Victory", "Defeat", "Draw"};
    const auto i = static_cast<int32_t>(battleResult);
    return Client::Extensions::StringExtensions::Localize(i >= 0 && i < 3 ? names[i] : std::string_view{});
}

} // namespace Halvrek::Client::UI::Localization
