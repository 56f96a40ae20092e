#include "meta/rules/loader/QuestSettingsReader.h"

#include <string>

#include "meta/rules/loader/JsonBinder.h"
#include "meta/rules/loader/SettingsJsonNames.h"
#include "meta/rules/quests/QuestSettingsKinds.h"
#include "meta/rules/settings/sheets/SheetTables.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

namespace {
using namespace GameSettingsModels::Quest;

template <class Kind>
QuestSettingsRef ReadKind(std::string_view json) {
    auto value = Json::ReadRecord<Kind>(json);
    if (!value) throw Json::JsonBindError("a quest entry is empty");
    return QuestSettingsRef(std::move(*value));
}

struct KindEntry {
    std::string_view Name;
    QuestSettingsReader Read;
};

template <class... Kinds>
constexpr std::array<KindEntry, sizeof...(Kinds)> Entries() {
    return {KindEntry{Kinds::Kind, &ReadKind<Kinds>}...};
}

constexpr auto QuestKinds =
    Entries<AddFriendQuestSettings, CaptureOpponentsFlagQuestSettings, DefeatAnyUnitsQuestSettings,
            DefeatSquadQuestSettings, DefeatUnitsWhitCardTypeQuestSettings, FlagCaptureQuestSettings,
            MakeCardUpgradeQuestSettings, OpenChestQuestSettings, PlayBattleQuestSettings,
            PlayCardWithCardTypeQuestSettings, PlayInBattleModeQuestSettings, PlaySquadQuestSettings,
            SpendGemsQuestSettings, SpendGoldQuestSettings, WatchAdsQuestSettings, WinBattleQuestSettings,
            WinBattleWithCardQuestSettings, WinBeforeTimeRunsOutQuestSettings, WinByCapturingAllFlagsQuestSettings,
            WinByDefeatingAllEnemySquadsQuestSettings, WinByEarningPointsQuestSettings,
            WinInBattleLocationQuestSettings, WinInBattleModeQuestSettings>();

constexpr std::string_view Suffix = "QuestSettings";
}  // namespace

QuestSettingsReader GetQuestSettingsType(std::string_view questPrototype) {
    for (const KindEntry& k : QuestKinds)
        if (k.Name.size() == questPrototype.size() + Suffix.size() && k.Name.starts_with(questPrototype) &&
            k.Name.ends_with(Suffix))
            return k.Read;
    throw SheetTableError("'" + std::string(questPrototype) + "' names no quest kind");
}

std::optional<Source::GameSettings::QuestsSettings::PresetQuests> ReadPresetQuests(std::string_view json) {
    return Json::ReadRecord<Source::GameSettings::QuestsSettings::PresetQuests>(json);
}

std::optional<Source::GameSettings::QuestsSettings::QuestsCountSettings> ReadQuestsCountSettings(
    std::string_view json) {
    return Json::ReadRecord<Source::GameSettings::QuestsSettings::QuestsCountSettings>(json);
}

}  // namespace Halvrek::SharedLogic::Utils::Sheets
