/*
 * Builds the table of quest entries with the two answers expected for each, one while the timed
 * event runs and one while it waits. Plain makes an entry with default fields and With sets a
 * parameter on it first. The codes and modes used here get their meaning from World() in
 * QuestAvailabilityWorld.h, against which the test checks each entry, so a change to that world
 * can change the right answers here.
 */
#include "tests/meta/rules/quests/QuestAvailabilityCases.h"

#include <functional>

namespace Halvrek::SharedLogic::QuestTesting {

namespace {

// K can't be deduced from a lambda, so each caller names it. The std::function parameter then
// fixes the argument as K&, which is what lets the setters be written with `auto& k`.
template <class K>
Q::QuestSettingsRef With(std::function<void(K&)> set) {
    K k;
    set(k);
    // Moved only after the setter has run, so the reference holds the finished entry. It also
    // keeps the concrete kind, by which the checker is chosen.
    return Q::QuestSettingsRef(std::move(k));
}
// Serves the kinds that need no parameter, and also the case where a parameter is left out, as in
// "PlaySquad no code".
template <class K>
Q::QuestSettingsRef Plain() {
    return Q::QuestSettingsRef(K{});
}

}  // namespace

// Makes a new table on every call. The names are printed when a check fails, so each should tell
// its row apart from the others of the same kind.
std::vector<Case> Cases() {
    using S = QuestSquadType;
    // The answers follow from World(). "harcher" is added at grade 0 and passes, "sword" at -1 is
    // locked, and "spell" and "far" are not there at all, so they fail like locked ones.
    // DefeatSquad is different: its unknown card "none" still passes. WinPoints is unlocked but
    // its reward is not taken, which gives false. Only the two KingOfTheHill rows differ between
    // the columns, because that mode is open on 2 January and closed on 3 January.
    std::vector<Case> c{
        {"AddFriend", Plain<Q::AddFriendQuestSettings>(), true, true},
        {"CaptureOpponentsFlag", Plain<Q::CaptureOpponentsFlagQuestSettings>(), true, true},
        {"DefeatAnyUnits", Plain<Q::DefeatAnyUnitsQuestSettings>(), true, true},
        {"DefeatSquad unknown card", With<Q::DefeatSquadQuestSettings>([](auto& k) { k.SquadCode = "none"; }), true, true},
        {"DefeatUnitsWhitCardType no such card",
         With<Q::DefeatUnitsWhitCardTypeQuestSettings>([](auto& k) { k.cardType = S::Spell; }), true, true},
        {"FlagCapture", Plain<Q::FlagCaptureQuestSettings>(), true, true},
        {"MakeCardUpgrade", Plain<Q::MakeCardUpgradeQuestSettings>(), true, true},
        {"OpenChest", Plain<Q::OpenChestQuestSettings>(), true, true},
        {"PlayBattle", Plain<Q::PlayBattleQuestSettings>(), true, true},
        {"PlayCardWithCardType horse", With<Q::PlayCardWithCardTypeQuestSettings>([](auto& k) { k.cardType = S::Horse; }), true, true},
        {"PlayCardWithCardType archer", With<Q::PlayCardWithCardTypeQuestSettings>([](auto& k) { k.cardType = S::Archer; }), true, true},
        {"PlayCardWithCardType locked swordsman",
         With<Q::PlayCardWithCardTypeQuestSettings>([](auto& k) { k.cardType = S::Swordsman; }), false, false},
        {"PlayInBattleMode default mode", With<Q::PlayInBattleModeQuestSettings>([](auto& k) { k.BattleMode = BattleMode::FlagCapture; }), true, true},
        {"PlayInBattleMode event mode", With<Q::PlayInBattleModeQuestSettings>([](auto& k) { k.BattleMode = BattleMode::KingOfTheHill; }), true, false},
        {"PlayInBattleMode reward not taken", With<Q::PlayInBattleModeQuestSettings>([](auto& k) { k.BattleMode = BattleMode::WinPoints; }), false, false},
        {"PlaySquad unlocked", With<Q::PlaySquadQuestSettings>([](auto& k) { k.CardCode = "harcher"; }), true, true},
        {"PlaySquad locked", With<Q::PlaySquadQuestSettings>([](auto& k) { k.CardCode = "sword"; }), false, false},
        {"PlaySquad missing", With<Q::PlaySquadQuestSettings>([](auto& k) { k.CardCode = "spell"; }), false, false},
        {"PlaySquad no code", Plain<Q::PlaySquadQuestSettings>(), false, false},
        {"SpendGems", Plain<Q::SpendGemsQuestSettings>(), true, true},
        {"SpendGold", Plain<Q::SpendGoldQuestSettings>(), true, true},
        {"WatchAds", Plain<Q::WatchAdsQuestSettings>(), true, true},
        {"WinBattle", Plain<Q::WinBattleQuestSettings>(), true, true},
        {"WinBattleWithCard unlocked", With<Q::WinBattleWithCardQuestSettings>([](auto& k) { k.CardCode = "harcher"; }), true, true},
        {"WinBattleWithCard locked", With<Q::WinBattleWithCardQuestSettings>([](auto& k) { k.CardCode = "sword"; }), false, false},
        {"WinBeforeTimeRunsOut", Plain<Q::WinBeforeTimeRunsOutQuestSettings>(), true, true},
        {"WinByCapturingAllFlags", Plain<Q::WinByCapturingAllFlagsQuestSettings>(), true, true},
        {"WinByDefeatingAllEnemySquads", Plain<Q::WinByDefeatingAllEnemySquadsQuestSettings>(), true, true},
        {"WinByEarningPoints reward not taken", Plain<Q::WinByEarningPointsQuestSettings>(), false, false},
        {"WinInBattleLocation unlocked", With<Q::WinInBattleLocationQuestSettings>([](auto& k) { k.BattleLocationCode = "open"; }), true, true},
        {"WinInBattleLocation locked", With<Q::WinInBattleLocationQuestSettings>([](auto& k) { k.BattleLocationCode = "shut"; }), false, false},
        {"WinInBattleLocation unknown", With<Q::WinInBattleLocationQuestSettings>([](auto& k) { k.BattleLocationCode = "far"; }), false, false},
        {"WinInBattleMode event mode", With<Q::WinInBattleModeQuestSettings>([](auto& k) { k.BattleMode = BattleMode::KingOfTheHill; }), true, false},
        {"WinInBattleMode closed mode", With<Q::WinInBattleModeQuestSettings>([](auto& k) { k.BattleMode = BattleMode::EndlessDeck; }), false, false},
    };
    return c;
}

}  // namespace Halvrek::SharedLogic::QuestTesting
