// The lobby's screen set, first half: compiled once for the lobby's test program.
#include "tests/client/lobby/LobbyScreenSet.h"

#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::Lobby::Testing {

// The list is split over two source files, and both must be linked in, since each defines one of
// these calls. The first half goes in before the second, which keeps one fixed order for the whole
// set.
LobbyScreenSet::LobbyScreenSet() {
    AddFirstHalf();
    AddSecondHalf();
}

void LobbyScreenSet::AddFirstHalf() {
    Add<MainLobbyPanel, MainLobbyPanelMediatorUI>();
    Add<LoadingLobbyPanel, LoadingLobbyPanelMediatorUI>();
    Add<PopoutLobbyPanel, PopoutLobbyPanelMediatorUI>();
    Add<PopupLobbyPanel, PopupLobbyPanelMediatorUI>();
    Add<BattleHistoryPanel, BattleHistoryPanelMediatorUI>();
    Add<ConsolationPrizeLobbyPanel, ConsolationPrizeLobbyPanelMediatorUI>();
    Add<DiscordInvitationLobbyPanel, DiscordInvitationLobbyPanelMediatorUI>();
    Add<TutorialLobbyPanel, TutorialLobbyPanelMediatorUI>();
    Add<DailyLoginRewardsPanel, DailyLoginRewardsPanelMediatorUI>();
    Add<TrophyRoadLobbyPanel, TrophyRoadLobbyPanelMediatorUI>();
    Add<OptionsLobbyPanel, OptionsLobbyPanelMediatorUI>();
    Add<LeaderboardLobbyPanel, LeaderboardLobbyPanelMediatorUI>();
    Add<WarPassLobbyPanel, WarPassLobbyPanelMediatorUI>();
    Add<DataWipePopupLobbyPanel, DataWipePopupLobbyPanelMediatorUI>();
}

std::vector<Client::Testing::ContentEntry> LobbyScreenSet::Content() const {
    std::vector<Client::Testing::ContentEntry> entries;
    // The file name comes from the position in keys and not from the key: the first key gets
    // "s0.bin", the second "s1.bin". Names therefore stay distinct even for equal keys, but they
    // shift when a key is put in ahead of others. No keys gives an empty list.
    for (size_t i = 0; i < keys.size(); ++i) entries.push_back({keys[i], "s" + std::to_string(i) + ".bin", {}, "view"});
    return entries;
}

}  // namespace Halvrek::Client::Lobby::Testing
