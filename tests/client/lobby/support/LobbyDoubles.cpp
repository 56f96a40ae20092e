// The held model's set-up, compiled once for the lobby's test program.
#include "tests/client/lobby/LobbyDoubles.h"

#include "meta/model/MetaModel.h"

namespace Halvrek::Client::Lobby::Testing {

HeldModel::HeldModel() : owned_(std::make_unique<SharedLogic::MetaModels::MetaModel>()), model(*owned_) {
    model.gameStatistics = SharedLogic::MetaModels::GameStatisticsModel::GameStatistics{};
    model.tutorials = SharedLogic::MetaModels::Tutorials::TutorialsModel{};
    model.changeLogModel = SharedLogic::Common::ChangeLogModel{};
    model.battleVariants = SharedLogic::MetaModels::Battle::BattleVariantsModel{};
}

HeldModel::~HeldModel() = default;

}  // namespace Halvrek::Client::Lobby::Testing
