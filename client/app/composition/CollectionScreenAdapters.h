#pragma once
// The collection screens' ports over the lobby's conductor and the application's services: the
// navigation the collection screen calls, its texts and emoji badge, and the lobby's face of the
// collection's confirmation dialog.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/collection/CardInfoPorts.h"
#include "client/collection/CollectionScreenPorts.h"
#include "client/lobby/conductor/LobbyScreens.h"
#include "client/app/composition/LobbyScreenGroups.h"
#include "client/ui/dialogs/Dialogs.h"

namespace Halvrek::Client {

namespace Lobby {
class LobbyConductorUI;
}
namespace Social {
class EmojiDirector;
}

// The collection's confirmation set-up as the lobby's record: the dialog reads its header (the description's
// key) and its confirm caption from it. Every screen that asks for the dialog converts through this.
Lobby::ConfirmationConfig ConfirmationRecord(Collection::ConfirmationCollectionConfig config);

// The lobby conductor as the collection screen reaches it. The lobby names a tab of a pair by the tab to
// show: the other one is where the switch comes from.
class LobbyCollectionConductor final : public Collection::ICollectionConductor {
public:
    explicit LobbyCollectionConductor(std::shared_ptr<Lobby::LobbyConductorUI> conductor) : conductor_(std::move(conductor)) {}
    void ClosePanel() override;
    void CloseAllExcept(size_t amount) override;
    void OpenConfirmationCollectionPanel(std::function<void(bool)> callback, Collection::ConfirmationCollectionConfig config) override;
    void OpenEmojiPanel(Collection::TabStartup<Collection::CollectionTabType> startup) override;
    void OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) override;

private:
    std::shared_ptr<Lobby::LobbyConductorUI> conductor_;
};

// The lobby conductor as the card details screen reaches it.
class LobbyCardInfoConductor final : public Collection::ICardInfoConductor {
public:
    explicit LobbyCardInfoConductor(std::shared_ptr<Lobby::LobbyConductorUI> conductor) : conductor_(std::move(conductor)) {}
    void ClosePanel() override;
    void CloseAllExcept(size_t amount) override;
    void OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) override;
    void OpenQuestPanel(std::optional<std::string> targetQuestCode) override;

private:
    std::shared_ptr<Lobby::LobbyConductorUI> conductor_;
};

// The localisation helper's battle-mode names and add-card messages.
class LobbyCollectionTexts final : public Collection::ICollectionTexts {
public:
    [[nodiscard]] std::string GetBattleModeNameLocalization(BattleMode mode) const override;
    bool TryGetCollectionAddCardFeedbackMessage(AddCardResultType type, const Decks::DeckBuildingSettings& rules,
                                                std::string& text) const override;
};

class EmojiDirectorCounter final : public Collection::IEmojiCounter {
public:
    explicit EmojiDirectorCounter(std::shared_ptr<Social::EmojiDirector> emojis) : emojis_(std::move(emojis)) {}
    [[nodiscard]] int32_t CountNorViewEmoji() const override;

private:
    std::shared_ptr<Social::EmojiDirector> emojis_;
};

namespace LobbyDialogs {

// The collection's confirmation dialog under the lobby's set-up contract. It carries the dialog's own
// name, since a screen's template is named after its mediator. The lobby's record keeps the dialog's two
// keys as its header (the description's key) and its confirm caption.
class ConfirmationCollectionPanelMediatorUI final : public UI::BaseMediatorUI<UI::Lobby::Panels::ConfirmationCollectionPanelViewUI>,
                                                    public Lobby::IConfirmationCollectionPanel {
public:
    using Dialog = UI::Lobby::Panels::Collection::ConfirmationCollectionPanelMediatorUI;
    ConfirmationCollectionPanelMediatorUI(UI::Lobby::Panels::ConfirmationCollectionPanelViewUI& view,
                                          std::shared_ptr<UI::ILobbyConductorUI> conductor)
        : BaseMediatorUI(view), dialog_(view, std::move(conductor)) {}
    void Initialize() override { dialog_.Initialize(); }
    void Show() override { dialog_.Show(); }
    void Hide() override { dialog_.Hide(); }
    void Dispose() override { dialog_.Dispose(); }
    void SetConfirmAction(std::function<void(bool)> confirmAction) override { dialog_.SetConfirmAction(std::move(confirmAction)); }
    void OverrideConfirmationPanel(const Lobby::ConfirmationConfig& config) override {
        dialog_.OverrideConfirmationPanel(Dialog::Config{config.header, config.confirmText});
    }
    [[nodiscard]] Dialog& Inner() { return dialog_; }

private:
    Dialog dialog_;
};

} // namespace LobbyDialogs

} // namespace Halvrek::Client
