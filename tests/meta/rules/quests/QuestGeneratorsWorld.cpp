/*
 * Builds the catalogue, slot counts and presets that the generator tests start from, and turns
 * generated lists into short strings they can compare. DailyWorld extends a plain QuestWorld and
 * returns it by value, so each test changes its own. Its catalogue order matters, because scripted
 * draws are indexes into lists built from it.
 */
#include "tests/meta/rules/quests/QuestGeneratorsWorld.h"

namespace Halvrek::SharedLogic::QuestTesting {

// The list itself must be present, as it is dereferenced unchecked; only a missing code is
// handled. A war-pass quest "e" becomes "e*".
std::vector<std::string> Listed(const Quests::GeneratedQuestList& list) {
    std::vector<std::string> out;
    for (const auto& q : *list) out.push_back(q->code.value_or("<nil>") + (q->isWarpass ? "*" : ""));
    return out;
}

QS::QuestsCountSettings::QuestsCount Count(std::vector<int32_t> free, std::vector<int32_t> warpass) {
    QS::QuestsCountSettings::QuestsCount c;
    c.freeQuestsPoolTypes = std::move(free);
    c.warpassQuestsPoolTypes = std::move(warpass);
    return c;
}

QuestWorld DailyWorld() {
    QuestWorld w;
    w.AddPoolRecords();
    // The preset test expects this season number in the planner's list of released presets.
    w.model.gameProgression.Emplace().WarPassModel.Emplace().CurrenSeasonId = 3;
    auto& c = w.Catalogue();
    c.push_back(Entry<Q::WinBattleQuestSettings>("a", QuestType::Daily, 1, true));
    c.push_back(Entry<Q::PlayBattleQuestSettings>("b", QuestType::Daily, 1, true));
    c.push_back(Entry<Q::OpenChestQuestSettings>("c", QuestType::Daily, 2, true));
    c.push_back(Entry<Q::SpendGoldQuestSettings>("d", QuestType::Daily, 2, false));
    c.push_back(Entry<Q::SpendGemsQuestSettings>("e", QuestType::Daily, 3, true));
    c.push_back(Entry<Q::WatchAdsQuestSettings>("f", QuestType::Daily, 3, false));
    auto& counts = w.settings.QuestsSettings->QuestsCountSettings.Emplace();
    counts.dailyQuestsCount = Count({1, -1}, {-1});
    counts.seasonQuestsCount = Count({}, {});
    counts.specialQuestsCount = Count({0, 0}, {0});
    auto& presets = w.settings.QuestsSettings->PresetQuests.Emplace();
    // "zz" is deliberately not in the catalogue, so the presets also cover an unknown code, which
    // is left out of the daily list.
    presets.FirstDailyQuests = std::vector<GeneratedQuestRef>{Gq("c", true), Gq("zz", false), Gq("a", false)};
    presets.FirstSeasonQuests.emplace();
    return w;
}

}  // namespace Halvrek::SharedLogic::QuestTesting
