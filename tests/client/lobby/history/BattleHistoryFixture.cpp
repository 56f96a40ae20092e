// The battle history's fixture: its recorded battles and its set-up, compiled once for the history's test
// files.
#include "tests/client/lobby/history/BattleHistoryFixture.h"

#include "client/shell/util/LocalizationTable.h"

namespace Halvrek::Client::Lobby::Testing::History {

PlayerBattleData Side(const std::string& userId, const std::string& nick, int32_t team, int32_t gained, int cards) {
    PlayerBattleData p;
    p.userId = userId;
    p.nickname = nick;
    p.teamId = team;
    p.avatar = "7";
    p.trophy = 300;
    p.trophyGained = gained;
    p.armyCostAvg = 4.875f;
    p.armyCost = 39;
    p.selectedCards.emplace();
    for (int i = 0; i < cards; ++i) {
        SharedLogic::Messages::CardBattleInfo card;
        card.cardCode = "card" + std::to_string(i);
        card.cardSlotAmount = 1;
        card.grade = i % 3;
        p.selectedCards->push_back(card);
    }
    return p;
}

BattleResultData Record(int32_t winner, bool friendly, const std::string& opponentId, int cards) {
    BattleResultData r;
    r.map = "meadow";
    r.battleMode = 2;
    r.winnerId = winner;
    r.isFriendlyBattle = friendly;
    r.battleTimeLength = Wire::TimeSpan::FromSeconds(187);
    r.players.emplace();
    r.players->push_back(Side("me", "Old name", 0, 12, cards));
    r.players->push_back(Side(opponentId, "Rival", 1, -7, 8));
    return r;
}

HistoryRig::HistoryRig() = default;
HistoryRig::~HistoryRig() = default;

void HistoryRig::SetUp() {
    Start<>();
    LocalizationTable::Current().Clear();
    conductor = OpenConductor(held, release);
    conductor->OpenPopupPanel();
    root = &rig.world.CreateUIObject("BattleHistoryPanel");
    for (const char* name : {"_content", "_emptyLogInformationText", "_loader", "_completedInviteSentNotification"}) {
        auto& child = rig.world.CreateUIObject(name);
        child.transform().SetParent(&root->transform());
    }
    FindDescendant(root->transform(), "_completedInviteSentNotification")->SetActive(false);
    auto& view = root->AddComponent<BattleHistoryPanelViewUI>();
    view.Awake();
    screen = std::make_unique<Lobby::BattleHistoryPanelMediatorUI>(view, conductor, services);
    screen->createCell = [this](Engine::Transform* parent) {
        auto& cell = rig.world.CreateUIObject("Cell");
        cell.transform().SetParent(parent);
        return &cell.AddComponent<BattleHistoryItemViewUI>();
    };
}

}  // namespace Halvrek::Client::Lobby::Testing::History
