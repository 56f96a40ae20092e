/*
 * Answers whether a quest settings entry can be handed out, by picking a checker from the entry's
 * dynamic class. CheckQuestAvailable passes the entry's typeid to GetChecker, which scans one
 * shared list built on first use and only read afterwards. The checker found either says yes
 * outright or casts the entry to its own class and runs a small predicate over the model, the
 * settings and the date. A class without a checker throws instead of counting as unavailable.
 */
#include "meta/rules/quests/QuestAvailabilityHelper.h"

#include "meta/rules/quests/QuestSettingsKinds.h"
#include "meta/rules/quests/QuestUtils.h"
#include "platform/msgpack/TypeName.h"

namespace Halvrek::SharedLogic::Quests {

namespace {
namespace Q = GameSettingsModels::Quest;
using BattleMode = PlayerData::CardsData::BattleMode;
using Helper = QuestAvailabilityHelper;
using MetaModel = MetaModels::MetaModel;
using GameSettings = GameSettingsModels::GameSettings;

// A checker that reads a parameter of its kind; an entry of another class is never available.
template <class T, bool (*Check)(const T&, const MetaModel&, const GameSettings&, Wire::DateTime)>
class ParameterChecker final : public Helper::QuestAvailabilityChecker<T> {
public:
    [[nodiscard]] bool CheckQuestAvailable(const Helper::Settings& settings, const MetaModel& metaModel,
                                           const GameSettings& gameSettings, Wire::DateTime date) const override {
        // GetChecker matches the exact class, so on that path the cast succeeds. The null test
        // covers a checker called directly with an entry of another class, and it applies even to
        // predicates that ignore the entry.
        const auto* own = dynamic_cast<const T*>(&settings);
        return own != nullptr && Check(*own, metaModel, gameSettings, date);
    }
};

template <class T>
bool CardTypeOpen(const T& s, const MetaModel& m, const GameSettings& g, Wire::DateTime) {
    return QuestUtils::IsCardOfTypeAvailable(m, g, s.cardType);
}
// The mode comes from the entry itself, so playing in a mode and winning in a mode share this
// predicate. The date is passed on because a mode can depend on a running event.
template <class T>
bool ModeOpen(const T& s, const MetaModel& m, const GameSettings& g, Wire::DateTime date) {
    return QuestUtils::IsBattleModeAvailable(m, g, s.BattleMode, date);
}
// An entry without a card code is unavailable. The code is tested first, so neither it nor the
// collection is dereferenced in that case.
template <class T>
bool CardUnlocked(const T& s, const MetaModel& m, const GameSettings&, Wire::DateTime) {
    return s.CardCode && Detail::Deref(m.collection).IsCardUnlocked(*s.CardCode);
}
// For kinds whose class already implies the mode: the mode is a template argument and the entry is
// not read.
template <class T, BattleMode Mode>
bool FixedModeOpen(const T&, const MetaModel& m, const GameSettings& g, Wire::DateTime date) {
    return QuestUtils::IsBattleModeAvailable(m, g, Mode, date);
}
bool LocationUnlocked(const Q::WinInBattleLocationQuestSettings& s, const MetaModel& m, const GameSettings&,
                      Wire::DateTime) {
    const auto& locations = Detail::Deref(Detail::Deref(m.battleLocations).Locations);
    // A location that is absent from the list counts as locked, and null elements are passed over.
    // A match that is still locked does not end the search.
    for (const auto& l : locations)
        if (l.HasValue() && l->Code == s.BattleLocationCode && l->IsUnlocked) return true;
    return false;
}

// The base checker is used as it stands; the type argument matters only for the class it reports
// to GetChecker.
template <class T>
using Always = Helper::QuestAvailabilityChecker<T>;

template <class C>
void Add(std::vector<std::unique_ptr<Helper::IQuestAvailabilityChecker>>& list) {
    list.push_back(std::make_unique<C>());
}
}  // namespace

const std::vector<std::unique_ptr<QuestAvailabilityHelper::IQuestAvailabilityChecker>>&
QuestAvailabilityHelper::checkers() {
    // A function-local static is initialised once, even with concurrent first calls. The checkers
    // then stay in place, so the references GetChecker returns remain valid.
    static const auto list = [] {
        std::vector<std::unique_ptr<IQuestAvailabilityChecker>> l;
        // Each settings class appears once, so the position does not affect which checker is
        // found. A new settings class needs its own line here, or the first availability check of
        // such an entry throws.
        Add<Always<Q::CaptureOpponentsFlagQuestSettings>>(l);
        Add<Always<Q::DefeatAnyUnitsQuestSettings>>(l);
        Add<Always<Q::DefeatSquadQuestSettings>>(l);
        Add<Always<Q::DefeatUnitsWhitCardTypeQuestSettings>>(l);
        Add<Always<Q::FlagCaptureQuestSettings>>(l);
        Add<Always<Q::MakeCardUpgradeQuestSettings>>(l);
        Add<Always<Q::WinBeforeTimeRunsOutQuestSettings>>(l);
        Add<Always<Q::WinByDefeatingAllEnemySquadsQuestSettings>>(l);
        Add<ParameterChecker<Q::PlayCardWithCardTypeQuestSettings, &CardTypeOpen<Q::PlayCardWithCardTypeQuestSettings>>>(l);
        Add<ParameterChecker<Q::PlayInBattleModeQuestSettings, &ModeOpen<Q::PlayInBattleModeQuestSettings>>>(l);
        Add<ParameterChecker<Q::PlaySquadQuestSettings, &CardUnlocked<Q::PlaySquadQuestSettings>>>(l);
        Add<ParameterChecker<Q::WinBattleWithCardQuestSettings, &CardUnlocked<Q::WinBattleWithCardQuestSettings>>>(l);
        Add<ParameterChecker<Q::WinByCapturingAllFlagsQuestSettings,
                             &FixedModeOpen<Q::WinByCapturingAllFlagsQuestSettings, BattleMode::FlagCapture>>>(l);
        Add<ParameterChecker<Q::WinByEarningPointsQuestSettings,
                             &FixedModeOpen<Q::WinByEarningPointsQuestSettings, BattleMode::WinPoints>>>(l);
        Add<ParameterChecker<Q::WinInBattleLocationQuestSettings, &LocationUnlocked>>(l);
        Add<ParameterChecker<Q::WinInBattleModeQuestSettings, &ModeOpen<Q::WinInBattleModeQuestSettings>>>(l);
        Add<Always<Q::WatchAdsQuestSettings>>(l);
        Add<Always<Q::AddFriendQuestSettings>>(l);
        Add<Always<Q::WinBattleQuestSettings>>(l);
        Add<Always<Q::PlayBattleQuestSettings>>(l);
        Add<Always<Q::SpendGoldQuestSettings>>(l);
        Add<Always<Q::SpendGemsQuestSettings>>(l);
        Add<Always<Q::OpenChestQuestSettings>>(l);
        return l;
    }();
    return list;
}

const QuestAvailabilityHelper::IQuestAvailabilityChecker& QuestAvailabilityHelper::GetChecker(
    const std::type_info& settingsType) {
    // Compares exact types: an entry of a class derived from a listed one does not match its
    // parent's checker.
    for (const auto& c : checkers())
        if (c->GetSettingsType() == settingsType) return *c;
    throw QuestCheckerNotImplementedError("Checker not implemented for settings type: " +
                                          Wire::DottedTypeName(settingsType));
}

bool QuestAvailabilityHelper::CheckQuestAvailable(const Settings& settings, const MetaModels::MetaModel& metaModel,
                                                  const GameSettingsModels::GameSettings& gameSettings,
                                                  Wire::DateTime date) {
    // The settings base is polymorphic, so typeid on the reference gives the class of the actual
    // object, not the base.
    return GetChecker(typeid(settings)).CheckQuestAvailable(settings, metaModel, gameSettings, date);
}

}  // namespace Halvrek::SharedLogic::Quests
