// The battle history's fixture: its recorded battles and its set-up, compiled once for the history's test
// files.
#include "tests/client/lobby/history/BattleHistoryFixture.h"

#include "client/shell/util/LocalizationTable.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"

namespace Halvrek::Client::Lobby::Testing::History {

// Builds one side with fixed trophies, costs and avatar; the caller varies identity, team, trophy
// change and deck size. The trophy change may be negative, as for the rival's -7.
PlayerBattleData Side(const std::string& userId, const std::string& nick, int32_t team, int32_t gained, int cards) {
    PlayerBattleData p;
    p.userId = userId;
    p.nickname = nick;
    p.teamId = team;
    p.avatar = "7";
    p.trophy = 300;
    p.trophyGained = gained;
    // The cell tests expect this to show as 4.8, so the text cuts 4.875 after one decimal where
    // rounding would give 4.9.
    p.armyCostAvg = 4.875f;
    p.armyCost = 39;
    // The card list is optional, so it must be created before cards are added; a count of 0 leaves
    // a list that is present but empty.
    p.selectedCards.emplace();
    for (int i = 0; i < cards; ++i) {
        SharedLogic::Messages::CardBattleInfo card;
        card.cardCode = "card" + std::to_string(i);
        card.cardSlotAmount = 1;
        // Grades repeat 0, 1, 2. The cell tests expect card2, with grade 2, to show level 3, one
        // above its grade.
        card.grade = i % 3;
        p.selectedCards->push_back(card);
    }
    return p;
}

// The winner is a team id: 0 is the player's side, 1 the opponent's, and 2 matches neither, which
// the cell tests use as the draw. The cards argument sets the player's deck alone; the opponent is
// given eight.
BattleResultData Record(int32_t winner, bool friendly, const std::string& opponentId, int cards) {
    BattleResultData r;
    r.map = "meadow";
    r.battleMode = 2;
    r.winnerId = winner;
    r.isFriendlyBattle = friendly;
    // 187 seconds are 3 minutes and 7 seconds, shown as 03:07.
    r.battleTimeLength = Wire::TimeSpan::FromSeconds(187);
    r.players.emplace();
    // The recorded name differs from the service's "New name", so a test can tell whether a cell
    // shows the player as they are now or as recorded.
    r.players->push_back(Side("me", "Old name", 0, 12, cards));
    r.players->push_back(Side(opponentId, "Rival", 1, -7, 8));
    return r;
}

HistoryRig::HistoryRig() = default;
HistoryRig::~HistoryRig() = default;

void HistoryRig::SetUp() {
    Start<>();
    // The table is reached through a shared accessor, so entries from an earlier test could
    // remain. With it empty, the cell tests expect keys such as BattleMode/FlagPoints/Name to
    // appear as the text.
    LocalizationTable::Current().Clear();
    conductor = OpenConductor(held, release);
    conductor->OpenPopupPanel();
    root = &rig.world.CreateUIObject("BattleHistoryPanel");
    auto child = [this](const std::string& name, Engine::GameObject& parent) -> Engine::GameObject& {
        auto& object = rig.world.CreateUIObject(name);
        object.transform().SetParent(&parent.transform());
        return object;
    };
    // A list wide enough for three cells of 400, scrolling from its top-left corner as the product's does.
    auto& scroller = child("_battleHistoryScroller", *root);
    auto& content = child("Content", scroller);
    auto& scroll = scroller.AddComponent<Halvrek::UI::ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.content = dynamic_cast<Engine::RectTransform*>(&content.transform());
    scroll.content->pivot = {0, 1};
    scroll.content->sizeDelta = {1200, 500};
    dynamic_cast<Engine::RectTransform&>(scroller.transform()).sizeDelta = {1200, 500};
    dynamic_cast<Engine::RectTransform&>(scroller.transform()).pivot = {0, 1};
    list = &scroller.AddComponent<Progression::RecycledCellScroller>();
    for (const char* name : {"_emptyLogInformationText", "_loader", "_completedInviteSentNotification"}) child(name, *root);
    // Starts hidden, so that seeing it later proves an invite was sent.
    FindDescendant(root->transform(), "_completedInviteSentNotification")->SetActive(false);
    auto& view = root->AddComponent<BattleHistoryPanelViewUI>();
    // Called by hand, and after the named children exist.
    view.Awake();

    // The cell template: banner, texts, both sides with their areas and eight slots, the add-friend button.
    auto& cell = rig.world.CreateUIObject("BattleHistoryItemBase");
    // The template stays inactive, as it is a source for cells and not a cell to be shown.
    cell.SetActive(false);
    dynamic_cast<Engine::RectTransform&>(cell.transform()).sizeDelta = {400, 500};
    cell.AddComponent<Halvrek::UI::CanvasGroup>();
    child("_topSprite", cell).AddComponent<Halvrek::UI::Image>();
    child("_iconGameMode", cell).AddComponent<Halvrek::UI::Image>();
    for (const char* text : {"_battleResult", "_battlePastTime", "_typeGameModeText", "_mapNameText", "_timeLenght"})
        child(text, cell).AddComponent<Halvrek::UI::Text>();
    auto& friendButton = child("_addFriendButtonRoot", cell);
    dynamic_cast<Engine::RectTransform&>(friendButton.transform()).sizeDelta = {40, 40};
    // With centred pivots the button covers y from -220 to -180, below the sides, which end at
    // -150. A tap on it therefore falls on neither side.
    friendButton.transform().SetLocalPosition({0, -200, 0});
    // At 180 wide, the sides cover x from -190 to -10 and from 10 to 190, so a point belongs to
    // one of them at most.
    for (auto [name, x] : {std::pair{"_playerData", -100.0f}, std::pair{"_opponentData", 100.0f}}) {
        auto& side = child(name, cell);
        side.transform().SetLocalPosition({x, 0, 0});
        dynamic_cast<Engine::RectTransform&>(side.transform()).sizeDelta = {180, 300};
        for (const char* text : {"nickname", "level", "rating", "additionalTrophy", "armyCostText", "averageCostText"})
            child(text, side).AddComponent<Halvrek::UI::Text>();
        child("avatar", side).AddComponent<Halvrek::UI::Image>();
        child("pressedAnimation", side);
        auto& grid = child("gridLayoutGroup", side);
        grid.AddComponent<Halvrek::UI::GridLayoutGroup>();
        // Slot names count from 1, while the tests index the view's slots from 0: slots[2] is
        // Slot3.
        for (int i = 1; i <= 8; ++i) {
            auto& slot = child("Slot" + std::to_string(i), grid);
            child("card", slot).AddComponent<Halvrek::UI::Text>();
            child("cardLevel", slot).AddComponent<Halvrek::UI::Text>();
        }
    }
    auto& item = cell.AddComponent<BattleHistoryItemViewUI>();
    // There is no entry for a draw, which lets the cell tests check the look of a result without
    // settings.
    item._resultSettings = {{BattleResult::Victory, "banner/win", {0, 1, 0, 1}, {0, 0.5f, 0, 1}},
                            {BattleResult::Defeat, "banner/lose", {1, 0, 0, 1}, {0.5f, 0, 0, 1}}};
    // Three columns hold six cards in two rows, and four columns hold eight. A deck of seven
    // therefore needs the wider grid.
    item._cardSettings6.constraintCount = 3;
    item._cardSettings8.constraintCount = 4;
    services->cellTemplate = &item;
    // The mediator is built but not initialized, which leaves each test free to fill the services'
    // results first.
    screen = std::make_unique<Lobby::BattleHistoryPanelMediatorUI>(view, conductor, services);
}

}  // namespace Halvrek::Client::Lobby::Testing::History
