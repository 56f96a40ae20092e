/*
 * Holds what the placement controllers share: borrowing instances from the pool and giving them
 * back. The active scene's name selects a location view, which supplies both the border's template
 * key and the height at which it lies.
 */
#include "client/battlefield/sceneui/BaseBattleSceneUIController.h"

#include "client/shell/util/Logger.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Battle {

BaseBattleSceneUIController::BaseBattleSceneUIController(Services services)
    : root(services.root),
      battleSceneUISO(services.battleSceneUISO),
      pool(services.pool),
      settingsProvider(services.battleLocations),
      assets_(services.assets) {}

Effects::BasePooledObject* BaseBattleSceneUIController::TakeMapBorder() {
    if (root == nullptr) return nullptr;
    // Battle scenes are named by their location code.
    const std::string& location = root->world().activeScene().name();
    // Without a settings provider or a record for this location the error is logged and the caller
    // gets null, so derived controllers must cope with a missing border.
    const BattleLocationView* view = settingsProvider ? settingsProvider->GetLocationView(location) : nullptr;
    if (view == nullptr) {
        Logger::LogError("No battle location view for " + location);
        return nullptr;
    }
    Effects::BasePooledObject* border = TakeFromPool<Effects::BasePooledObject>(view->_mapBorderKey);
    if (border != nullptr) border->SetWorldPosition({0, view->_averageZHeight, 0});
    return border;
}

void BaseBattleSceneUIController::Give(Effects::BasePooledObject* object) {
    if (object != nullptr) object->Dispose();
}

}  // namespace Halvrek::Client::Battle
