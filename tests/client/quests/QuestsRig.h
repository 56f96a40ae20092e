#pragma once
// The quest, war-pass and tutorial services over the real meta commands: a season of war-pass rows,
// the real commands behind every meta signal the services fire, and the client signals declared. The
// model and the settings are only named here; a test file that reads them includes their headers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/quests/WarPassSystem.h"
#include "client/services/MetaSignals.h"
#include "client/services/PlayerResourceDirector.h"
#include "meta/model/MetaModelForward.h"
#include "meta/rules/settings/GameSettingsForward.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::SharedLogic::GameSettingsModels::WarPass {
class SeasonSettings;
}
namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel {
class SeasonModel;
}

namespace Halvrek::Testing {

namespace WarPassSettingsNs = SharedLogic::GameSettingsModels::WarPass;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;

// Rows at the given MinTokens (Level = index), each with a gold free reward of 10 × (index + 1), a
// gem premium reward and a skip price of 30; the repeatable reward gives 5 gold per `minPoints`.
WarPassSettingsNs::SeasonSettings SeasonOf(int32_t seasonId, Wire::DateTime start, std::vector<int32_t> minTokens,
                                           int32_t minPoints = 50);

class QuestsRig : public MetaServicesRig {
public:
    QuestsRig();
    ~QuestsRig() override;
    // Binds the quest commands (called by the constructor, between the war-pass and the tutorial commands).
    void RouteQuestCommands();

    // Records every fire of a signal the rig has declared.
    template <class S>
    std::vector<S>& Listen() {
        auto list = std::make_shared<std::vector<S>>();
        subscriptions.push_back(hub.Subscribe<S>(std::function<void(const S&)>([list](const S& s) { list->push_back(s); })));
        keep.push_back(list);
        return *list;
    }

    void AddSeason(const WarPassSettingsNs::SeasonSettings& season);
    // A season 1 that started a day ago, with rows at these MinTokens.
    void UseSeason(std::vector<int32_t> minTokens, int32_t minPoints = 50);
    SharedLogic::MetaModels::GameProgressionModel::WarPassModel::SeasonModel& Season();
    void SetTokens(int32_t tokens);
    void SetGems(int32_t gems);
    [[nodiscard]] int Count(const std::string& name) const {
        int n = 0;
        for (const auto& f : fired) n += f.name == name;
        return n;
    }

    Client::Services::PlayerResourceDirector resources{hub, *this, *this};
    Client::WarPass::WarPassSystem warPass{hub, *this, *this, *this, *this, resources};
};

}  // namespace Halvrek::Testing
