/*
 * Turns three hub signals into marks that callers poll and clear later. Each handler captures
 * this, so the collector must stay at the same address while subscribed, and a second Initialize
 * without Dispose would register the handlers twice.
 */
#include "client/services/UserActionsCollector.h"

#include <algorithm>

#include "client/shell/contracts/ClientSignals.h"

namespace Halvrek::Client {

void UserActionsCollector::Initialize() {
    subscriptions_.push_back(hub_.Subscribe<OnAddCardCopiesSignal>(
        std::function<void(const OnAddCardCopiesSignal&)>([this](const OnAddCardCopiesSignal& s) {
            // Keeps each code once, in order of first arrival.
            if (std::find(newCardCopies_.begin(), newCardCopies_.end(), s.CardCode) == newCardCopies_.end())
                newCardCopies_.push_back(s.CardCode);
        })));
    subscriptions_.push_back(
        hub_.Subscribe<QuestsUnlockedSignal>(std::function<void()>([this] { questsUnlocked_ = true; })));
    subscriptions_.push_back(hub_.Subscribe<LocationUnlockedSignal>(
        std::function<void(const LocationUnlockedSignal&)>([this](const LocationUnlockedSignal& s) {
            // One unlock raises two marks, cleared separately: showing the location leaves the
            // play mark set.
            needPlayOnNewLocation_ = true;
            needDisplayNewLocation_ = true;
            needPlayOnNewLocationCode_ = s.Code;
            needDisplayNewLocationCode_ = s.Code;
        })));
}

// If B unlocks after A, the stored code is B, and a reset for A changes nothing.
void UserActionsCollector::TryResetNeedPlayOnNewLocation(const std::string& code) {
    if (code == needPlayOnNewLocationCode_) needPlayOnNewLocation_ = false;
}

// Writes the code even when returning false, so rely on the result.
bool UserActionsCollector::TryGetNeedPlayOnNewLocation(std::string& code) const {
    code = needPlayOnNewLocationCode_;
    return needPlayOnNewLocation_;
}

bool UserActionsCollector::TryGetNeedDisplayNewLocation(std::string& code) const {
    code = needDisplayNewLocationCode_;
    return needDisplayNewLocation_;
}

bool UserActionsCollector::IsRecentlyReceivedCardCopies(const std::string& cardCode) const {
    return std::find(newCardCopies_.begin(), newCardCopies_.end(), cardCode) != newCardCopies_.end();
}

}  // namespace Halvrek::Client
