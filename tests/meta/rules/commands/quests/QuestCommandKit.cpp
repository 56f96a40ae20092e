// The quest commands' settings and player, compiled once for both quest command test files.
#include "tests/meta/rules/commands/quests/QuestCommandKit.h"

namespace Halvrek::SharedLogic::QuestCommandTesting {

// Builds the whole catalogue in one fixed order. Entry's defaults are pool 0, war pass allowed and
// a count of 10, so only the quests that differ spell out the later arguments.
GameSettingsModels::GameSettings QuestSettings() {
    GameSettingsModels::GameSettings s = Testing::NewPlayerSettings();
    auto& q = s.QuestsSettings.Emplace();
    auto& c = q.Quests.emplace();
    // Each daily pool from 1 to 3 has two quests, so pool 1 still offers d1 while d2 is in use as
    // a preset.
    c.push_back(Entry<Q::WinBattleQuestSettings>("d1", QuestType::Daily, 1));
    c.push_back(Entry<Q::PlayBattleQuestSettings>("d2", QuestType::Daily, 1));
    c.push_back(Entry<Q::OpenChestQuestSettings>("d3", QuestType::Daily, 2));
    c.push_back(Entry<Q::SpendGoldQuestSettings>("d4", QuestType::Daily, 2, false, 100));
    c.push_back(Entry<Q::SpendGemsQuestSettings>("d5", QuestType::Daily, 3, true, 50));
    c.push_back(Entry<Q::WatchAdsQuestSettings>("d6", QuestType::Daily, 3));
    c.push_back(Entry<Q::FlagCaptureQuestSettings>("s1", QuestType::Season, 1));
    c.push_back(Entry<Q::DefeatAnyUnitsQuestSettings>("s2", QuestType::Season, 1));
    c.push_back(Entry<Q::MakeCardUpgradeQuestSettings>("s3", QuestType::Season, 2));
    c.push_back(Entry<Q::CaptureOpponentsFlagQuestSettings>("s4", QuestType::Season, 2));
    c.push_back(Entry<Q::WinBeforeTimeRunsOutQuestSettings>("s5", QuestType::Season, 2));
    c.push_back(Entry<Q::AddFriendQuestSettings>("g1", QuestType::Special, 0, false, 3));
    // Index 11 is g1: six daily quests take 0 to 5 and five season quests 6 to 10. Inserting a
    // quest above it shifts the index and would mark the wrong entry.
    c.at(11)->Guaranteed = true;
    c.at(11)->Disposable = true;
    // Only x1 and x3 may fill the war-pass special slot; x2 is barred from it, which is why the
    // init test accepts either of those two codes there.
    c.push_back(Entry<Q::WinByDefeatingAllEnemySquadsQuestSettings>("x1", QuestType::Special, 0, true));
    c.push_back(Entry<Q::WinByEarningPointsQuestSettings>("x2", QuestType::Special, 0, false));
    c.push_back(Entry<Q::WinByCapturingAllFlagsQuestSettings>("x3", QuestType::Special, 0, true));
    // Event quests are filled in by hand because Entry has no parameter for BattleMode.
    Q::PlayInBattleModeQuestSettings e1;
    e1.Code = "e1";
    e1.QuestType = QuestType::Event;
    e1.BattleMode = BattleMode::KingOfTheHill;
    c.push_back(Q::QuestSettingsRef(e1));
    Q::WinInBattleModeQuestSettings e2;
    e2.Code = "e2";
    e2.QuestType = QuestType::Event;
    e2.BattleMode = BattleMode::KingOfTheHill;
    c.push_back(Q::QuestSettingsRef(e2));
    // The copy keeps the type and mode of e1, so only the code has to change. Three event quests
    // are enough to show war-pass and free entries alternating, as in e1*, e2, e3*.
    Q::PlayInBattleModeQuestSettings e3 = e1;
    e3.Code = "e3";
    c.push_back(Q::QuestSettingsRef(e3));

    auto& presets = q.PresetQuests.Emplace();
    // "s1" is a season quest placed in the daily list on purpose: the init test expects it to be
    // left out and only d2 to be given.
    presets.FirstDailyQuests = std::vector<GeneratedQuestRef>{std::make_shared<const GeneratedQuest>("d2", true),
                                                              std::make_shared<const GeneratedQuest>("s1", false)};
    presets.FirstSeasonQuests = std::vector<GeneratedQuestRef>{std::make_shared<const GeneratedQuest>("s3", false)};
    // All three counts need their lists. The planning tests show that removing the daily count,
    // the season count or the special war-pass slots stops planning altogether.
    auto& counts = q.QuestsCountSettings.Emplace();
    counts.dailyQuestsCount.Emplace().freeQuestsPoolTypes = Slots({1, 2});
    counts.dailyQuestsCount->warpassQuestsPoolTypes = Slots({-1});
    counts.seasonQuestsCount.Emplace().freeQuestsPoolTypes = Slots({1});
    counts.seasonQuestsCount->warpassQuestsPoolTypes = Slots({2});
    counts.specialQuestsCount.Emplace().freeQuestsPoolTypes = Slots({0, 0});
    counts.specialQuestsCount->warpassQuestsPoolTypes = Slots({0});

    auto& season = s.WarPassSettings.Emplace().Seasons.emplace();
    GameSettingsModels::WarPass::SeasonSettings three;
    three.SeasonId = 3;
    three.StartDate = Utc(2024, 3, 1);
    // The season ends on 29 March. From 1 March 10:00 that leaves 27 days and 14 hours, which
    // gives the 14 calendar slots the init test expects, dated 1 to 27 March.
    three.Duration = 28;
    season.emplace_back(three);

    auto& variants = s.BattleVariants.Emplace().Variants.emplace();
    GameSettingsModels::BattleVariantSettings koth;
    koth.BattleMode = BattleMode::KingOfTheHill;
    koth.BattleVariantType = GameSettingsModels::BattleVariantType::SpecialEvent;
    // The same text as event.Code below; the two have to change together.
    koth.SpecialEventCode = "KingOfTheHill";
    variants.emplace_back(koth);
    auto& events = s.SpecialEvents.Emplace().Repeatable.emplace();
    SpecialEvents::RepeatableSpecialEventSettings event;
    event.Code = "KingOfTheHill";  // event quests find their event by the mode name
    Common::DateSettings first;
    first.Year = 2024;
    first.Month = 3;
    first.Day = 1;
    event.FirstStartDate = first;
    Common::TimeSpanSettings day;
    day.Day = 1;
    // One span serves as both wait and duration, so the event waits on 1 March and runs on 2
    // March.
    event.AwaitTime = day;
    event.Duration = day;
    events.emplace_back(event);
    return s;
}

QuestPlayer::QuestPlayer() : RulesCommandRun(QuestSettings()) {
    // Equal to the SeasonId in QuestSettings, the only season configured there.
    model.gameProgression->WarPassModel->CurrenSeasonId = 3;
    MetaModels::Battle::BattleVariantModel v;
    v.BattleModeId = static_cast<int32_t>(BattleMode::KingOfTheHill);
    v.IsUnlocked = true;
    v.IsRewardReceived = true;
    model.battleVariants->Variants->emplace_back(std::move(v));
}

// Keeps the list's order, so tests can compare positions. A quest without a code shows as "<nil>"
// instead of throwing, and a war-pass d2 becomes "d2*".
std::vector<std::string> Listed(const Quests::GeneratedQuestList& list) {
    std::vector<std::string> out;
    for (const auto& q : *list) out.push_back(q->code.value_or("<nil>") + (q->isWarpass ? "*" : ""));
    return out;
}

}  // namespace Halvrek::SharedLogic::QuestCommandTesting
