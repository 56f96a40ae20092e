// The state check of the kinds SpendGems to WinInBattleMode.
#include "tests/meta/rules/quests/QuestStateCheckBody.h"

namespace Halvrek::SharedLogic::QuestTesting {

// A kind belongs in one of the two instantiating files, not both: a program may hold one explicit
// instantiation definition per specialization.
template void ExpectStateOf<Q::SpendGemsQuestSettings>(std::string_view);
template void ExpectStateOf<Q::SpendGoldQuestSettings>(std::string_view);
template void ExpectStateOf<Q::WatchAdsQuestSettings>(std::string_view);
template void ExpectStateOf<Q::WinBattleQuestSettings>(std::string_view);
template void ExpectStateOf<Q::WinBattleWithCardQuestSettings>(std::string_view);
template void ExpectStateOf<Q::WinBeforeTimeRunsOutQuestSettings>(std::string_view);
template void ExpectStateOf<Q::WinByCapturingAllFlagsQuestSettings>(std::string_view);
template void ExpectStateOf<Q::WinByDefeatingAllEnemySquadsQuestSettings>(std::string_view);
template void ExpectStateOf<Q::WinByEarningPointsQuestSettings>(std::string_view);
template void ExpectStateOf<Q::WinInBattleLocationQuestSettings>(std::string_view);
// The exemption from the event code check is an ordinary if, so its branch is still compiled for
// this kind, which therefore needs QuestType and GetSpecialEventCode too.
template void ExpectStateOf<Q::WinInBattleModeQuestSettings>(std::string_view);

}  // namespace Halvrek::SharedLogic::QuestTesting
