/*
 * Checks the server first and starts nothing unless it answers Ok. After that the first matching
 * case wins, so the tutorial goes before a new location, and that before the introduction's fake
 * match and the cached search.
 */
#include "client/room/GameEntryDirector.h"

namespace Halvrek::Client {

bool GameEntryDirector::CanStartFromNewLocation(std::string& code) const {
    const auto wanted = services_.TryGetNeedPlayOnNewLocation();
    if (!wanted) return false;
    // The code is written even when the answer turns out false.
    code = *wanted;
    return locations_.IsAvailableForCurrentBattleVariant(code);
}

Tasks::Task<void> GameEntryDirector::FindPVP() {
    const ServerCommunicationResult result = co_await services_.CheckServerAvailability();
    if (result != ServerCommunicationResult::Ok) co_return;
    std::string code;
    if (services_.CanPressPlayStartBattle()) StartTutorial();
    else if (CanStartFromNewLocation(code)) game_.FindFakePVPFromStaticLocation(code);
    else if (IsOnIntroduction()) game_.FindFakePVP();
    else game_.FindPVPFromCached();
}

}  // namespace Halvrek::Client
