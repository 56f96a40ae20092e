#pragma once
// Short-lived marks of what the player has just seen or unlocked since the application started:
// quests unlocked, a newly opened battle location (to play on and to show), the battle variant shown
// last, card codes that received copies. Nothing is persisted; soft restarts keep the marks.
#include <string>
#include <vector>

#include "meta/rules/settings/battle/BattleMode.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client {

class UserActionsCollector {
public:
    using BattleMode = SharedLogic::PlayerData::CardsData::BattleMode;

    explicit UserActionsCollector(Signals::SignalHub& hub) : hub_(hub) {}
    // Subscribes to OnAddCardCopiesSignal, QuestsUnlockedSignal and LocationUnlockedSignal.
    void Initialize();
    void Dispose() { subscriptions_.clear(); }

    void ResetQuestsUnlocked() { questsUnlocked_ = false; }
    void OnQuestUnlockAnimated() { questUnlockAnimated_ = true; }
    // Clears the play mark only for the stored location.
    void TryResetNeedPlayOnNewLocation(const std::string& code);
    [[nodiscard]] bool TryGetNeedPlayOnNewLocation(std::string& code) const;
    void ResetNeedDisplayNewLocation() { needDisplayNewLocation_ = false; }
    [[nodiscard]] bool TryGetNeedDisplayNewLocation(std::string& code) const;
    void SetPreviousBattleVariant(BattleMode mode) { previousBattleVariant_ = mode; }
    [[nodiscard]] bool IsRecentlyReceivedCardCopies(const std::string& cardCode) const;
    void ResetRecentlyReceivedCardCopies() { newCardCopies_.clear(); }

    [[nodiscard]] bool QuestsUnlocked() const { return questsUnlocked_; }
    [[nodiscard]] bool QuestUnlockAnimated() const { return questUnlockAnimated_; }
    [[nodiscard]] BattleMode PreviousBattleVariant() const { return previousBattleVariant_; }

private:
    Signals::SignalHub& hub_;
    std::vector<Signals::SignalSubscription> subscriptions_;
    bool questsUnlocked_ = false;
    bool questUnlockAnimated_ = false;
    BattleMode previousBattleVariant_ = BattleMode::FlagCapture;
    bool needPlayOnNewLocation_ = false;
    std::string needPlayOnNewLocationCode_;
    bool needDisplayNewLocation_ = false;
    std::string needDisplayNewLocationCode_;
    std::vector<std::string> newCardCopies_;
};

}  // namespace Halvrek::Client
