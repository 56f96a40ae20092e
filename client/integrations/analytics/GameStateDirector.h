#pragma once
// A short trail of what the player did last (screens opened, scenes loaded, the current battle, cards
// played), kept in bounded queues and rewritten to the preferences store after every entry so that it
// is on disk when a crash follows. Entries longer than MaxEntryLength are cut, so the stored text stays
// small whatever a caller passes.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/util/FixedSizeQueue.h"
#include "client/ui/ConductorUI.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client::Integrations::Analytics {

using GameStateEventType = UI::GameStateEventType;

class GameStateDirector final : public UI::IGameStateDirector {
public:
    static constexpr const char* SaveKey = "gameStateLog";
    static constexpr size_t MaxEntryLength = 1024;

    // Keeps the trail the previous run left behind before anything of this run replaces it.
    GameStateDirector(Signals::SignalHub& hub, Prefs::PrefsStore& prefs);

    void SendEvent(GameStateEventType type, std::string_view data) override;
    // The battle entry: "location: ...; battleMode: ...; gameType: ...; playerDeck: ...; opponentDeck: ...".
    void SendBattleInfo(std::string_view line) { SendEvent(GameStateEventType::BattleInfo, line); }

    // The stored trail, or empty text when none is stored.
    [[nodiscard]] static std::string GetLog(const Prefs::PrefsStore& prefs) { return prefs.GetString(SaveKey, ""); }
    [[nodiscard]] const std::string& PreviousRunLog() const { return previousRunLog_; }
    [[nodiscard]] std::vector<std::string> Entries(GameStateEventType type) const;

private:
    void SaveDict();

    Prefs::PrefsStore& prefs_;
    std::string previousRunLog_;
    std::map<GameStateEventType, FixedSizeQueue<std::string>> dictionary;
    std::vector<Signals::SignalSubscription> subscriptions_;
};

}  // namespace Halvrek::Client::Integrations::Analytics
