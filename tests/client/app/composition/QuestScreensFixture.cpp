// The quests screen tests' settings and model, compiled once.
#include "tests/client/app/composition/QuestScreensFixture.h"

#include "client/hub/HubPayloads.h"
#include "meta/model/MetaModel.h"
#include "meta/model/quests/QuestStates.h"
#include "meta/rules/quests/QuestSettingsKinds.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/app/composition/QuestModelFixture.h"

namespace Halvrek::Client::Testing {

// The settings are changed in place and handed back in the result, so the caller's object gains
// the quests and the season too. It must not be null.
QuestScreensStanding MakeQuestScreensStanding(std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> settings) {
    namespace QS = SharedLogic::GameSettingsModels::Quest;
    namespace QST = SharedLogic::Quests;
    namespace WP = SharedLogic::GameSettingsModels::WarPass;
    namespace WPM = SharedLogic::MetaModels::GameProgressionModel::WarPassModel;
    // This empties the quest catalogue, so it has to run before the quests below are added; run
    // later, it would drop them.
    WithoutQuestGeneration(*settings);
    // With a season running, the daily quests' update gives the season's presets: there are none.
    settings->QuestsSettings->PresetQuests->FirstDailyQuests.emplace();
    settings->QuestsSettings->PresetQuests->FirstSeasonQuests.emplace();
    QS::PlayBattleQuestSettings play;
    play.Code = "daily-play";
    play.Count = 2;
    play.Tokens = 40;
    settings->QuestsSettings->Quests->emplace_back(play);
    QS::SpendGoldQuestSettings spend;
    spend.Code = "daily-gold";
    spend.Count = 100;
    // The season's 30 tokens and this quest's 20 make 50, still short of the 100 that level 1 asks
    // for.
    spend.Tokens = QuestScreensStanding::GoldQuestTokens;
    settings->QuestsSettings->Quests->emplace_back(spend);
    WP::SeasonSettings season;
    season.SeasonId = QuestScreensStanding::Season;
    season.StartDate = Wire::DateTime::UnixEpoch;
    season.Duration = 100000;
    season.LevelsSettings.emplace();
    // The level is also the index into FreeRewardGold, so it must stay within that array's two
    // entries. Level 0 gets MinTokens 0 and 15 gold, level 1 gets 100 and 35 gold.
    for (int32_t level : {0, 1}) {
        WP::WarPassLevelSettings row;
        row.Level = level;
        row.MinTokens = level * QuestScreensStanding::NextLevelTokens;
        row.SkipLevePrice = QuestScreensStanding::SkipPrice;
        row.FreeRewardCode = SharedLogic::Source::RewardData::BaseReward(SharedLogic::Source::RewardData::RewardType::Gold,
                                                                        QuestScreensStanding::FreeRewardGold[level]);
        season.LevelsSettings->emplace_back(row);
    }
    settings->WarPassSettings->Seasons->emplace_back(season);

    // QuestModel only plans the codes as daily quests; the states added below must carry the same
    // codes.
    auto model = QuestModel(*settings, {"daily-play", "daily-gold"});
    QST::PlayBattleQuestState playState;
    playState.Code = "daily-play";
    playState.Count = 1;
    model->questsModel->questStates->emplace_back(playState);
    QST::SpendGoldQuestState spendState;
    spendState.Code = "daily-gold";
    spendState.Count = 100;
    // Progress equals the target of 100, and the flag is set by hand because no quest processing
    // runs on this model here.
    spendState.IsComplete = true;
    model->questsModel->questStates->emplace_back(spendState);
    auto& pass = *model->gameProgression->WarPassModel;
    // The current season, the season model and the statistics all use the id given to the season
    // in the settings.
    pass.CurrenSeasonId = QuestScreensStanding::Season;
    WPM::SeasonModel seasonModel;
    seasonModel.SeasonId = QuestScreensStanding::Season;
    seasonModel.Tokens->Value = QuestScreensStanding::SeasonTokens;
    seasonModel.Levels.emplace();
    // One entry for each of the two level rows in the settings.
    seasonModel.Levels->emplace_back(WPM::WarPassLevel{});
    seasonModel.Levels->emplace_back(WPM::WarPassLevel{});
    pass.Seasons->emplace_back(seasonModel);
    model->gameStatistics->WarPassStatistics->CreateSeasonStatistics(QuestScreensStanding::Season);
    // 120 gems pay for two skips at 50 and leave 20.
    model->gameResources->Gems->Value = QuestScreensStanding::Gems;
    model->gameResources->Gold->Value = QuestScreensStanding::Gold;
    return {std::move(settings), SharedLogic::Hub::WritePayload(*model)};
}

} // namespace Halvrek::Client::Testing
