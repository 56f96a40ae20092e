// The state check of the kinds AddFriend to PlaySquad (the others are in QuestStateChecksLate.cpp).
#include "tests/meta/rules/quests/QuestStateCheckBody.h"

namespace Halvrek::SharedLogic::QuestTesting {

// QuestStatesTest.cpp includes just the declaration of ExpectStateOf, so its calls link against
// the instantiations made here. A kind that is called there but instantiated nowhere fails at link
// time, not at compile time.
template void ExpectStateOf<Q::AddFriendQuestSettings>(std::string_view);
template void ExpectStateOf<Q::CaptureOpponentsFlagQuestSettings>(std::string_view);
template void ExpectStateOf<Q::DefeatAnyUnitsQuestSettings>(std::string_view);
template void ExpectStateOf<Q::DefeatSquadQuestSettings>(std::string_view);
template void ExpectStateOf<Q::DefeatUnitsWhitCardTypeQuestSettings>(std::string_view);
template void ExpectStateOf<Q::FlagCaptureQuestSettings>(std::string_view);
template void ExpectStateOf<Q::MakeCardUpgradeQuestSettings>(std::string_view);
template void ExpectStateOf<Q::OpenChestQuestSettings>(std::string_view);
template void ExpectStateOf<Q::PlayBattleQuestSettings>(std::string_view);
template void ExpectStateOf<Q::PlayCardWithCardTypeQuestSettings>(std::string_view);
// This kind is exempt from the empty event code check in the body, because its code is the name of
// its battle mode.
template void ExpectStateOf<Q::PlayInBattleModeQuestSettings>(std::string_view);
template void ExpectStateOf<Q::PlaySquadQuestSettings>(std::string_view);

}  // namespace Halvrek::SharedLogic::QuestTesting
