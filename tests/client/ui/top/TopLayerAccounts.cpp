// Two accounts to choose from, with their players' models.
#include "tests/client/ui/top/TopLayerAccounts.h"

namespace Halvrek::Client::UI::Testing {

// The parts of each model are filled from the inside out: a part gets its values first and is then
// assigned to the one that holds it.
SharedLogic::Messages::AccountsList Accounts() {
    SharedLogic::Messages::AccountsList list;
    // The list is an optional, so it needs a vector, even an empty one, before the loop can push
    // through it.
    list.accounts = std::vector<SharedLogic::Box<SharedLogic::Messages::Account>>{};
    // Each tuple is the id, the name, the experience points and the trophies.
    for (auto [id, name, points, trophies] : {std::tuple{"u1", "Ada", 250, 100}, std::tuple{"u2", "Bo", 0, 450}}) {
        SharedLogic::Messages::Account account;
        account.userId = id;
        SharedLogic::Messages::UserData user;
        // The same id goes into the account and its user data, so both name the same player.
        user.userId = id;
        SharedLogic::Messages::SharedPlayerData player;
        player.Name = name;
        player.IdAvatar = 2;
        user.playerData = player;
        account.userData = user;
        SharedLogic::MetaModels::MetaModel model;
        SharedLogic::MetaModels::GameProgression progression;
        SharedLogic::MetaModels::GameProgressionModel::ExperienceModel::ExperienceModel experience;
        experience.points = points;
        progression.ExperienceModel = experience;
        SharedLogic::MetaModels::GameProgressionModel::TrophyRoadModel road;
        road.Trophies = SharedLogic::MetaModels::ResourceModel::BaseResourceModel(trophies);
        progression.TrophyRoadModel = road;
        model.gameProgression = progression;
        account.metaModel = model;
        // The account is local to one turn of the loop and not used again, so it can be moved into
        // its box.
        list.accounts->push_back(SharedLogic::Box(std::move(account)));
    }
    return list;
}

}  // namespace Halvrek::Client::UI::Testing
