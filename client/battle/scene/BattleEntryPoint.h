#pragma once
// The battle scene's entry object: once, when it receives its services, it tells the battle room that
// this client has loaded the scene, then makes the entity views come out of the templates factory so
// that their scripts receive the battle scope's services. A failure of either step is logged; the scene
// goes on.
#include <memory>

#include "client/battle/scene/BattleGameInfo.h"
#include "client/battlefield/views/EntityViewUpdater.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "platform/engine/GameObject.h"

namespace Halvrek::Client::Battle {

class BattleEntryPoint final : public Engine::Behaviour<BattleEntryPoint>, public IInjectable {
public:
    // Resolves the game director's port, the templates factory and the entity-view updater, then loads.
    void InjectDependencies(DI::DiContainer& container) override;
    // The load step; a second call does nothing.
    void Load();
    [[nodiscard]] bool Loaded() const { return loaded_; }

private:
    std::shared_ptr<IBattleGameInfo> gameDirector_;
    std::shared_ptr<TemplatesFactory> templatesFactory_;
    std::shared_ptr<EntityViewUpdater> viewUpdater_;
    bool loaded_ = false;
};

}  // namespace Halvrek::Client::Battle
