#pragma once
// The collection screen: the card grid and the deck strip side by side, wired to each other through
// the mediator, with the screen's buttons, the deck header's clipboard actions behind confirmations,
// the tab switch to the emoji collection, the add-card feedback toasts and the gold counter.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/collection/CardInfoPorts.h"
#include "client/collection/ClipPlayer.h"
#include "client/collection/CollectionScreenPorts.h"
#include "client/collection/ContentController.h"
#include "client/collection/DecksController.h"
#include "client/lobby/conductor/LobbyScreenFaces.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/ui/MediatorUI.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"

namespace Halvrek::Client::Collection {

// The lobby tutorial's lock fires the client's signal: the screen must hear that one.
using Client::LockCollectionHorizontalLayoutGroupSignal;

// A button of the screen that reports its action.
class CollectionButton final : public Engine::Behaviour<CollectionButton> {
public:
    Halvrek::UI::Button* _button = nullptr;
    LobbyCollectionAction _action = LobbyCollectionAction::OnClickBack;
    SharedLogic::Event<LobbyCollectionAction> OnLobbyCollectionActions;
    CollectionButton() = default;
    // A copy takes its own object's button, not the original's.
    CollectionButton(const CollectionButton& other)
        : Behaviour(other), _button(other.OwnButton() ? nullptr : other._button), _action(other._action) {}
    void Awake() override;

private:
    [[nodiscard]] bool OwnButton() const { return _button && _button == gameObject().GetComponent<Halvrek::UI::Button>(); }
    int listener_ = 0;
};

class CollectionLobbyPanelViewUI final : public Engine::Cloneable<CollectionLobbyPanelViewUI, Client::UI::BaseViewUI> {
public:
    ContentViewUI* ContentView = nullptr;
    DecksListViewUI* DecksView = nullptr;
    Engine::Transform* _dragRoot = nullptr;
    Engine::Transform* _squadsRoot = nullptr;
    Halvrek::UI::Text* _currencyText = nullptr;
    Halvrek::UI::Text* _battleModeNameText = nullptr;
    Engine::RectTransform* _bottomPart = nullptr;
    IDeckHeaderMenu* _deckHeader = nullptr;
    Engine::GameObject* _notificationGO = nullptr;
    Halvrek::UI::Text* _notificationText = nullptr;
    ClipPlayer* _notificationAnimation = nullptr;
    bool horizontalLayoutEnabled = true;  // the screen's halves side by side
    ICollectionSwitcher* _collectionSwitcher = nullptr;
    Engine::Transform* _contextMenuParent = nullptr;
    std::vector<CollectionButton*> collectionPanelButtons;

    SharedLogic::Event<LobbyCollectionAction> OnClickCollectionButton;
    SharedLogic::Event<DeckHeaderAction> OnClickHeaderButton;
    SharedLogic::Event<CollectionTabType> OnClickTabButton;

    [[nodiscard]] IDeckHeaderMenu* DeckHeader() const { return _deckHeader; }
    [[nodiscard]] ICollectionSwitcher* CollectionSwitcher() const { return _collectionSwitcher; }
    [[nodiscard]] Engine::Transform* ContentRoot() const { return _squadsRoot; }

    void SetCurrency(int32_t gold) {
        if (_currencyText) _currencyText->text = std::to_string(gold);
    }
    void ShowNotification(const std::string& text);
    void HideNotification() {
        if (_notificationGO) _notificationGO->SetActive(false);
    }
    void SetContextMenuParent() {
        if (_deckHeader) _deckHeader->SetContextMenuAsLastParent(_contextMenuParent);
    }
    // Below an aspect of 1.7 the bottom part is 40 units shorter and 20 lower.
    void SetBottomPartOffset(float screenWidth, float screenHeight);
    void SetupHorizontalLayoutGroupState(bool enabled) { horizontalLayoutEnabled = enabled; }
    void UpdateGameModeButton(const std::string& name) {
        if (_battleModeNameText) _battleModeNameText->text = name;
    }
    // A clone finds its own widgets: each field is the object below the view named like it, when there is one.
    void Awake() override;
    void Start() override;
    [[nodiscard]] bool WantsUpdate() const override { return true; }

private:
    bool listening_ = false;
};

class CollectionLobbyPanelMediatorUI final : public Client::UI::BaseMediatorUI<CollectionLobbyPanelViewUI>,
                                              public Lobby::ICollectionLobbyPanel {
public:
    struct Services {
        ICollectionConductor* conductorUI = nullptr;
        PlayerDecks* playerDecks = nullptr;
        DragController* dragController = nullptr;
        IArenaLevelSource* trophyRoadSystem = nullptr;
        Cards::CardsDirector* cardsDirector = nullptr;
        Signals::SignalHub* signalBus = nullptr;
        ICollectionAudio* audioController = nullptr;
        IGoldAmount* playerResourceDirector = nullptr;
        IEmojiCounter* emojiDirector = nullptr;
        IUICardFactory* cardFactory = nullptr;
        IIntPreferences* prefs = nullptr;
        ICollectionTexts* texts = nullptr;
        ICardInfoSoftTipsFactory* softTips = nullptr;
        UI::Common::ISoftTipsFactory* cardSoftTips = nullptr;  // the grid's tiles' tips
        // The lobby UI root's scaler matches width or height (its first screen-match mode).
        bool uiRootMatchesWidthOrHeight = true;
    };

    CollectionLobbyPanelMediatorUI(CollectionLobbyPanelViewUI& view, Services services);
    // For the screen table: the services record as the container holds it.
    CollectionLobbyPanelMediatorUI(CollectionLobbyPanelViewUI& view, const std::shared_ptr<Services>& services)
        : CollectionLobbyPanelMediatorUI(view, *services) {}
    ~CollectionLobbyPanelMediatorUI() override;

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void Dispose() override;

    void SetSortingType(int32_t index) override { contentController->SetSortingType(index); }
    void SetTargetCard(std::string code) { targetCardCode = std::move(code); }
    void SetCollectionSwitcher(const std::optional<TabStartup<CollectionTabType>>& startup);
    // The lobby's set-up: the tab to show, coming from the other tab of the pair.
    void SetTargetCardCode(std::optional<std::string> code) override { targetCardCode = code.value_or(std::string()); }
    void SetCollectionSwitcher(std::optional<Lobby::TabStartup> tab) override;
    void SelectTargetCard(const std::string& code);
    void UpdateGameModeView();
    void UpdatePanel();
    // The screen's tips, re-evaluated for no card in particular.
    void UpdateSoftTips() {
        if (softTips_) softTips_->Update({});
    }
    void ProceedCollectionAction(LobbyCollectionAction action);
    void ProceedHeaderAction(DeckHeaderAction action);
    void ProceedTabAction(CollectionTabType tab);
    void SetAddCardResult(AddCardResultType type, const std::string& code);
    void ShowCollectionMessage(const std::string& text);

    [[nodiscard]] ContentController& Content() const { return *contentController; }
    [[nodiscard]] DecksController& DecksStrip() const { return *decksController; }
    [[nodiscard]] bool DeferredPending() const { return deferred_.Valid() && !deferred_.IsCompleted(); }

private:
    Tasks::Task<void> DeferredShow();
    void CloseContextMenuIfOpen();
    void UpdatePasteButton();
    void StopCopyNotification();
    [[nodiscard]] CollectionLobbyPanelViewUI* ViewObject() const { return View.Get(); }

    Services s_;
    std::unique_ptr<ICardInfoSoftTips> softTips_;
    std::unique_ptr<ContentController> contentController;
    std::unique_ptr<DecksController> decksController;
    std::string targetCardCode;
    bool isNormilizePosSet = false;
    bool isFirstSetup = true;
    bool disposed_ = false;
    Tasks::Task<void> deferred_;
    std::vector<Signals::SignalSubscription> subscriptions_;
    std::optional<SharedLogic::Event<AddCardResultType, std::string>::Token> resultToken_;
    std::optional<SharedLogic::Event<std::string>::Token> messageToken_;
};

}  // namespace Halvrek::Client::Collection
