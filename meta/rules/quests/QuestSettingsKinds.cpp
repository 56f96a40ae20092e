/*
 * Supplies the virtual overrides that the concrete quest kinds inherit from QuestSettingsKind, and
 * generates them once for each kind. Through a base reference a caller can obtain the kind's name,
 * compare two entries, or reach the factory for the matching state; QuestUtils::AddQuestState
 * takes that last path. The bodies stay in this translation unit, so the instantiations at the
 * bottom are what the linker finds for them.
 */
#include "meta/rules/quests/QuestSettingsKinds.h"

#include <typeinfo>

namespace Halvrek::SharedLogic::GameSettingsModels::Quest {

template <class Self, class State>
const QuestStateType* QuestSettingsKind<Self, State>::GetQuestStateType() const {
    // One descriptor exists per Self and State pair. It is static because the caller receives its
    // address, which has to stay valid after the return.
    static constexpr QuestStateType type{State::Kind,
                                         [] { return Wire::Polymorphic<Quests::BaseQuestState>::Make<State>(); }};
    // Never null for these kinds, so the null check in AddQuestState does not reject them.
    return &type;
}

// The returned view points at the class's static Kind constant, so it does not depend on the
// lifetime of the settings object.
template <class Self, class State>
std::string_view QuestSettingsKind<Self, State>::KindName() const {
    return Self::Kind;
}

// The exact type test comes first because it makes the cast of other valid. Two kinds with equal
// fields, say Count 5 in both, still compare unequal.
template <class Self, class State>
bool QuestSettingsKind<Self, State>::Equals(const BaseQuestSettings& other) const {
    return typeid(other) == typeid(Self) && static_cast<const Self&>(*this) == static_cast<const Self&>(other);
}

// Every kind needs its line here, matching the extern declaration in the header. Without it the
// overrides have no definition and the link fails.
template class QuestSettingsKind<AddFriendQuestSettings, Quests::AddFriendQuestState>;
template class QuestSettingsKind<CaptureOpponentsFlagQuestSettings, Quests::CaptureOpponentsFlagQuestState>;
template class QuestSettingsKind<DefeatAnyUnitsQuestSettings, Quests::DefeatAnyUnitsQuestState>;
template class QuestSettingsKind<DefeatSquadQuestSettings, Quests::DefeatSquadQuestState>;
template class QuestSettingsKind<DefeatUnitsWhitCardTypeQuestSettings, Quests::DefeatUnitsWhitCardTypeQuestState>;
template class QuestSettingsKind<FlagCaptureQuestSettings, Quests::FlagCaptureQuestState>;
template class QuestSettingsKind<MakeCardUpgradeQuestSettings, Quests::MakeCardUpgradeQuestState>;
template class QuestSettingsKind<OpenChestQuestSettings, Quests::OpenChestQuestState>;
template class QuestSettingsKind<PlayBattleQuestSettings, Quests::PlayBattleQuestState>;
template class QuestSettingsKind<PlayCardWithCardTypeQuestSettings, Quests::PlayCardWithCardTypeQuestState>;
template class QuestSettingsKind<PlayInBattleModeQuestSettings, Quests::PlayInBattleModeQuestState>;
template class QuestSettingsKind<PlaySquadQuestSettings, Quests::PlaySquadQuestState>;
template class QuestSettingsKind<SpendGemsQuestSettings, Quests::SpendGemsQuestState>;
template class QuestSettingsKind<SpendGoldQuestSettings, Quests::SpendGoldQuestState>;
template class QuestSettingsKind<WatchAdsQuestSettings, Quests::WatchAdsQuestState>;
template class QuestSettingsKind<WinBattleQuestSettings, Quests::WinBattleQuestState>;
template class QuestSettingsKind<WinBattleWithCardQuestSettings, Quests::WinBattleWithCardQuestState>;
template class QuestSettingsKind<WinBeforeTimeRunsOutQuestSettings, Quests::WinBeforeTimeRunsOutQuestState>;
template class QuestSettingsKind<WinByCapturingAllFlagsQuestSettings, Quests::WinByCapturingAllFlagsQuestState>;
template class QuestSettingsKind<WinByDefeatingAllEnemySquadsQuestSettings, Quests::WinByDefeatingAllEnemySquadsQuestState>;
template class QuestSettingsKind<WinByEarningPointsQuestSettings, Quests::WinByEarningPointsQuestState>;
template class QuestSettingsKind<WinInBattleLocationQuestSettings, Quests::WinInBattleLocationQuestState>;
template class QuestSettingsKind<WinInBattleModeQuestSettings, Quests::WinInBattleModeQuestState>;

}  // namespace Halvrek::SharedLogic::GameSettingsModels::Quest
