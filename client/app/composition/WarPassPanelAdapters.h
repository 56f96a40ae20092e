#pragma once
// The war pass screen's ports over the lobby's services: the lobby conductor and the row's cell
// templates.
#include <memory>
#include <optional>
#include <string>

#include "client/quests/ui/WarPassLobbyPanelMediatorUI.h"

namespace Halvrek::Client {

class TemplatesProvider;
namespace Lobby {
class LobbyConductorUI;
}

// The lobby conductor as the war pass screen reaches it.
class WarPassConductor final : public WarPass::IWarPassNavigation {
public:
    explicit WarPassConductor(Lobby::LobbyConductorUI& conductor) : conductor_(&conductor) {}
    void ClosePanel() override;
    void OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) override;
    void OpenConfirmationPanel() override;
    void CloseAllExcept(int32_t count) override;
    void OpenQuestPanel(const std::optional<std::string>& questCode) override;
    [[nodiscard]] float WidthFactor() const override;

private:
    Lobby::LobbyConductorUI* conductor_;
};

// The row's two cell templates, loaded by key and kept until the scene's pool is cleared.
class WarPassCells final : public WarPass::IWarPassCellTemplates {
public:
    explicit WarPassCells(std::shared_ptr<TemplatesProvider> templates) : templates_(std::move(templates)) {}
    [[nodiscard]] WarPass::WarPassItemUI* LoadLevelCell() override;
    [[nodiscard]] WarPass::WarPassRepeatableItemUI* LoadRepeatableCell() override;

private:
    std::shared_ptr<TemplatesProvider> templates_;
};

} // namespace Halvrek::Client
