/*
 * Passes the war pass screen's navigation straight to the lobby conductor and fetches its two row
 * cells from the templates provider. WarPassConductor holds a plain pointer and does not own the
 * conductor, which must outlive it, whereas WarPassCells shares ownership of its provider. No cell
 * is cached here, so each load asks the provider again.
 */
#include "client/app/composition/WarPassPanelAdapters.h"

#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

void WarPassConductor::ClosePanel() { conductor_->ClosePanel(); }
void WarPassConductor::OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) { conductor_->OpenShopPanel(category); }
void WarPassConductor::OpenConfirmationPanel() { conductor_->OpenConfirmationPanel(); }
void WarPassConductor::CloseAllExcept(int32_t count) { conductor_->CloseAllExcept(count); }
void WarPassConductor::OpenQuestPanel(const std::optional<std::string>& questCode) { conductor_->OpenQuestPanel(questCode); }
float WarPassConductor::WidthFactor() const { return conductor_->WidthFactor(); }

WarPass::WarPassItemUI* WarPassCells::LoadLevelCell() {
    WarPass::WarPassItemUI* cell = nullptr;
    // cell starts as null because the result flag is not passed on; the pointer alone tells the
    // caller of a failed load.
    templates_->TryGetModel(WarPass::WarPassLobbyPanelMediatorUI::BattlePassProgressItemUiKey, KeepObjectsType::DestroyOnClear, cell);
    return cell;
}

WarPass::WarPassRepeatableItemUI* WarPassCells::LoadRepeatableCell() {
    WarPass::WarPassRepeatableItemUI* cell = nullptr;
    templates_->TryGetModel(WarPass::WarPassLobbyPanelMediatorUI::BattlePassRepeatableItemUiKey, KeepObjectsType::DestroyOnClear, cell);
    return cell;
}

} // namespace Halvrek::Client
