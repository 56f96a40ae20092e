/*
 * Puts the battle scene's settings into the container as shared instances. Empty objects take the
 * place of unloaded scene UI and client settings, so these bindings are never null.
 */
#include "client/battle/scene/BattleSettingsInstaller.h"

#include "client/shell/settings/ClientSettingsAssets.h"

namespace Halvrek::Client::Battle {

void BattleSettingsInstaller::InstallBindings(DI::DiContainer& container) {
    auto sceneUI = assets_.battleSceneUI ? assets_.battleSceneUI : std::make_shared<const BattleSceneUISO>();
    auto client = assets_.clientSettings ? assets_.clientSettings : std::make_shared<const ClientSettingsSO>();
    // The const is cast off so that each asset is bound under its plain type; the object itself is
    // still shared, not copied.
    container.BindInstance(std::const_pointer_cast<BattleSceneUISO>(sceneUI));
    container.BindInstance(std::const_pointer_cast<ClientSettingsSO>(client));
    // The control record lives inside the client settings; the binding keeps them alive together.
    container.BindInstance(std::shared_ptr<ClientSettingsSO::Control>(std::const_pointer_cast<ClientSettingsSO>(client),
                                                                      &std::const_pointer_cast<ClientSettingsSO>(client)->_container._control));
    container.BindInstance(std::make_shared<BattleViewSettings>(assets_.views));
}

}  // namespace Halvrek::Client::Battle
