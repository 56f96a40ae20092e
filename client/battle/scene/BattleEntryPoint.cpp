/*
 * Runs the scene's start-up steps when the container injects its services. The services must be
 * stored before Load runs, because Load works only once and skips a step whose service is null.
 */
#include "client/battle/scene/BattleEntryPoint.h"

#include "client/shell/util/Logger.h"

namespace Halvrek::Client::Battle {

void BattleEntryPoint::InjectDependencies(DI::DiContainer& container) {
    gameDirector_ = container.Resolve<IBattleGameInfo>();
    templatesFactory_ = container.Resolve<TemplatesFactory>();
    viewUpdater_ = container.Resolve<EntityViewUpdater>();
    Load();
}

void BattleEntryPoint::Load() {
    if (loaded_) return;
    // Set before the work, so a step that fails is logged and not tried again.
    loaded_ = true;
    try {
        if (gameDirector_) gameDirector_->ConfirmPlayerIsReady();
    } catch (const std::exception& error) {
        Logger::LogError(error);
    }
    try {
        if (viewUpdater_ && templatesFactory_) {
            // The hook holds a plain pointer; the shared pointer in this object keeps the factory
            // alive for it.
            TemplatesFactory* factory = templatesFactory_.get();
            viewUpdater_->SetCreateHook(
                [factory](const Engine::GameObject& viewTemplate) -> Engine::GameObject& { return factory->InstantiateTemplate(viewTemplate); });
        }
    } catch (const std::exception& error) {
        Logger::LogError(error);
    }
}

}  // namespace Halvrek::Client::Battle
