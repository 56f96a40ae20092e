// The meta command factory over the client's command table, and the player's experience over the
// model and the settings: apart from ProjectInstaller.cpp so that the command table compiles here alone.
#include "client/meta/MetaCommandFactory.h"
#include "client/quests/PlayerExperienceDirector.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "meta/rules/commands/MetaCommandTable.h"

namespace Halvrek::Client {

void ProjectInstaller::BindMetaCommandFactory(DI::DiContainer& container) {
    container.Bind<Common::MetaCommandFactory>().AsSingle().FromMethod(
        [](DI::DiContainer&) { return std::make_shared<Common::MetaCommandFactory>(SharedLogic::MetaModels::MetaCommandTable()); });
}

// Bound as itself: the container never calls its lifecycle operations.
void ProjectInstaller::BindPlayerExperience(DI::DiContainer& container) {
    container.Bind<Quests::PlayerExperienceDirector>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto models = c.Resolve<Services::IMetaModelFeed>();
        auto settings = c.Resolve<Services::IGameSettingsSource>();
        return Keeping(std::make_unique<Quests::PlayerExperienceDirector>(*models, *settings), models, settings);
    });
}

} // namespace Halvrek::Client
