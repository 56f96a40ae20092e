// What the quest kinds count from events during a battle: played cards, defeats and flags, through the
// real counting commands.
#include "tests/client/quests/QuestKindsFixture.h"

namespace Halvrek::Testing {
namespace {

// Fires battle events at quests of several kinds and checks which ones advance at the next frame.
// Each kind filters the event by its own setting: a card code, a squad type that may cover several
// card types, or who held a flag before. Advanced runs the frame, returns the sorted codes and
// clears them, so each check sees just the events since the one before.
TEST_F(QuestKindsTest, PlayedCardsCountByCodeAndBySquadType) {
    // Squad type quests need the card's type from this table; "unknown" is left out of it on
    // purpose.
    world.cardTypes.types = {{"rider", QK::CardType::HorseArcher}, {"general", QK::CardType::Commander}};
    world.Add<QSK::PlaySquadQuestSettings, QST::PlaySquadQuestState>("rider-quest", 9, [](auto& s) { s.CardCode = "rider"; });
    world.Add<QSK::PlayCardWithCardTypeQuestSettings, QST::PlayCardWithCardTypeQuestState>(
        "archers", 9, [](auto& s) { s.cardType = QST::QuestSquadType::Archer; });
    world.Add<QSK::PlayCardWithCardTypeQuestSettings, QST::PlayCardWithCardTypeQuestState>(
        "spears", 9, [](auto& s) { s.cardType = QST::QuestSquadType::Spearman; });
    world.Init();
    using V = std::vector<std::string>;
    world.Fire(Client::OnApplyCardLocalPlayerSignal{"rider"});
    // One card advances two quests: its code matches "rider-quest", and HorseArcher falls under
    // Archer. It does not fall under Spearman.
    EXPECT_EQ(Advanced(), (V{"archers", "rider-quest"}));
    world.Fire(Client::OnApplyCardLocalPlayerSignal{"general"});
    world.Fire(Client::OnApplyCardLocalPlayerSignal{"unknown"});
    // A commander belongs to neither squad type, and a card without a type matches nothing.
    EXPECT_EQ(Advanced(), V{});
}

TEST_F(QuestKindsTest, DefeatsCountOnlyTheOpponentsUnitsAndSquads) {
    world.cardTypes.types = {{"rider", QK::CardType::HorseArcher}};
    world.Add<QSK::DefeatAnyUnitsQuestSettings, QST::DefeatAnyUnitsQuestState>("any", 9);
    // Three quests of one kind that differ only in the squad type they ask for.
    for (auto [code, type] : {std::pair{"d-archer", QST::QuestSquadType::Archer}, std::pair{"d-horse", QST::QuestSquadType::Horse},
                              std::pair{"d-spear", QST::QuestSquadType::Spearman}})
        world.Add<QSK::DefeatUnitsWhitCardTypeQuestSettings, QST::DefeatUnitsWhitCardTypeQuestState>(
            code, 9, [type = type](auto& s) { s.cardType = type; });
    world.Add<QSK::DefeatSquadQuestSettings, QST::DefeatSquadQuestState>("squad", 9, [](auto& s) { s.SquadCode = "rider"; });
    world.Init();
    using V = std::vector<std::string>;
    // The second field is true for the local player's own losses, which count for no quest.
    world.Fire(Client::OnUnitDefeatSignal{"rider", true});
    world.Fire(Client::OnSquadDefeatSignal{"rider", true});
    EXPECT_EQ(Advanced(), V{});
    world.Fire(Client::OnUnitDefeatSignal{"rider", false});
    // HorseArcher falls under both Archer and Horse, so one defeat advances both quests. "squad"
    // waits for a squad defeat.
    EXPECT_EQ(Advanced(), (V{"any", "d-archer", "d-horse"}));
    world.Fire(Client::OnSquadDefeatSignal{"knight", false});
    world.Fire(Client::OnSquadDefeatSignal{"rider", false});
    // The defeated "knight" squad has the wrong code, and squad defeats do not advance "any",
    // which counts units.
    EXPECT_EQ(Advanced(), V{"squad"});
}

TEST_F(QuestKindsTest, OpponentsFlagsCountOnlyWhenTheOpponentHeldThem) {
    world.Add<QSK::FlagCaptureQuestSettings, QST::FlagCaptureQuestState>("capture", 9);
    world.Add<QSK::CaptureOpponentsFlagQuestSettings, QST::CaptureOpponentsFlagQuestState>("retake", 9);
    world.Init();
    using V = std::vector<std::string>;
    world.Fire<Client::StartBattleSignal>();
    // The first field is the flag and the second its new owner: 0 the local player, 1 the
    // opponent, -1 nobody.
    world.Fire(Client::OnFlagCapturedSignal{1, 0, 0});  // neutral straight to the local player
    EXPECT_EQ(Advanced(), V{"capture"});
    world.Fire(Client::OnFlagCapturedSignal{2, 1, 0});   // the opponent takes flag 2
    world.Fire(Client::OnFlagCapturedSignal{2, -1, 0});  // neutral again
    world.Fire(Client::OnFlagCapturedSignal{2, 0, 0});   // the local player takes it back
    // Flag 2 went 1, -1, 0. The neutral step does not erase that the opponent had held it, so the
    // last capture counts for both quests. The two steps before it count for neither.
    EXPECT_EQ(Advanced(), (V{"capture", "retake"}));
    world.Fire<Client::StartBattleSignal>();  // a new battle forgets the flags
    // The same flag as before, but nobody has held it in this battle, so it is a plain capture.
    world.Fire(Client::OnFlagCapturedSignal{2, 0, 0});
    EXPECT_EQ(Advanced(), V{"capture"});
}

}  // namespace
}  // namespace Halvrek::Testing
