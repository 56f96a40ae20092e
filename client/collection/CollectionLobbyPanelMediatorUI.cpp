/*
 * Drives the collection screen: finds the view's widgets by name, relays their clicks and keeps
 * the card grid and the deck strip in step. A click travels from a widget through one of the
 * view's events to a Proceed method of the mediator, which acts on the decks, the conductor or the
 * two controllers. The constructor builds both controllers, Initialize wires them to each other
 * and to the deck events, and Show fills the screen, with a last part left for the end of the
 * frame. Show also serves as the refresh after a mode switch or a confirmed deck change. Dispose
 * undoes the wiring and ends the controllers' work.
 */
#include "client/collection/CollectionLobbyPanelMediatorUI.h"

#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/util/StringExtensions.h"
#include "client/ui/common/SoftTipViewUI.h"

namespace Halvrek::Client::Collection {

using Extensions::StringExtensions::Localize;

// The stored listener id doubles as the "already listening" mark, so a second Awake does not make
// one click report twice. A button set beforehand wins over the one on the same object; with
// neither, the component stays silent and a later Awake tries again.
void CollectionButton::Awake() {
    if (listener_) return;
    if (!_button) _button = gameObject().GetComponent<Halvrek::UI::Button>();
    if (_button) listener_ = _button->onClick.AddListener([this] { OnLobbyCollectionActions.Invoke(_action); });
}

// Text and object are handled separately: without a notification object the text is still written,
// but nothing is shown.
void CollectionLobbyPanelViewUI::ShowNotification(const std::string& text) {
    if (_notificationText) _notificationText->text = text;
    if (!_notificationGO) return;
    // A toast that arrives while the last one is still playing switches the object off first, so
    // the activation below is a real change from off to on and not a call on an object already
    // active.
    if (_notificationAnimation && _notificationAnimation->IsPlaying()) _notificationGO->SetActive(false);
    _notificationGO->SetActive(true);
    if (_notificationAnimation) _notificationAnimation->Play("Notification");
    // Without a clip player, or when the clip did not start, the toast is taken down at once;
    // otherwise it would stay on screen until Hide.
    if (!_notificationAnimation || !_notificationAnimation->IsPlaying()) _notificationGO->SetActive(false);
}

// Both changes are relative to the present values, so each further call would shrink and lower the
// part again; Show therefore calls this once only. A screen of 1600 by 1000 (1.6) is adjusted, one
// of 1920 by 1080 (about 1.78) is not. The height test must stand before the division.
void CollectionLobbyPanelViewUI::SetBottomPartOffset(float screenWidth, float screenHeight) {
    if (!_bottomPart || screenHeight <= 0 || screenWidth / screenHeight >= 1.7f) return;
    _bottomPart->sizeDelta.y -= 40;
    Engine::Vector2 p = _bottomPart->anchoredPosition();
    p.y -= 20;
    _bottomPart->SetAnchoredPosition(p);
}

namespace {
// When no object has the name, the field keeps the value it had, so a reference set in advance
// survives a failed search.
void RebindTransform(const Engine::Transform& root, std::string_view name, Engine::Transform*& field) {
    if (Engine::GameObject* object = Lobby::FindDescendant(root, name)) field = &object->transform();
}
// As above, with one more condition: an object whose transform is not a RectTransform also leaves
// the field alone.
void RebindRect(const Engine::Transform& root, std::string_view name, Engine::RectTransform*& field) {
    if (Engine::GameObject* object = Lobby::FindDescendant(root, name))
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&object->transform())) field = rect;
}
}  // namespace

// The strings must match the names of the scene objects: renaming an object, or a string here,
// silently leaves the field at its old value. This has to run before Start subscribes, or Start
// would listen to the widgets the fields pointed at before.
void CollectionLobbyPanelViewUI::Awake() {
    const Engine::Transform& r = transform();
    Lobby::RebindChild(r, "ContentView", ContentView);
    Lobby::RebindChild(r, "DecksView", DecksView);
    RebindTransform(r, "_dragRoot", _dragRoot);
    RebindTransform(r, "_squadsRoot", _squadsRoot);
    Lobby::RebindChild(r, "_currencyText", _currencyText);
    Lobby::RebindChild(r, "_battleModeNameText", _battleModeNameText);
    RebindRect(r, "_bottomPart", _bottomPart);
    Lobby::RebindChild(r, "_deckHeader", _deckHeader);
    Lobby::RebindObject(r, "_notificationGO", _notificationGO);
    Lobby::RebindChild(r, "_notificationText", _notificationText);
    // The clip player is looked up under the name of the notification object, not under its own
    // field's name.
    Lobby::RebindChild(r, "_notificationGO", _notificationAnimation);
    Lobby::RebindChild(r, "_collectionSwitcher", _collectionSwitcher);
    RebindTransform(r, "_contextMenuParent", _contextMenuParent);
    std::vector<CollectionButton*> buttons;
    Lobby::CollectComponents(r, buttons);
    // An empty search keeps the list as it was instead of wiping it.
    if (!buttons.empty()) collectionPanelButtons = std::move(buttons);
}

// Turns the events of the single widgets into the view's three, so the mediator needs to know the
// view alone. The flag keeps a second Start from subscribing again, which would make each click
// arrive twice.
void CollectionLobbyPanelViewUI::Start() {
    if (listening_) return;
    listening_ = true;
    for (CollectionButton* b : collectionPanelButtons)
        if (b) b->OnLobbyCollectionActions.Subscribe([this](LobbyCollectionAction a) { OnClickCollectionButton.Invoke(a); });
    if (_collectionSwitcher)
        _collectionSwitcher->OnClickTabButton.Subscribe([this](CollectionTabType t) { OnClickTabButton.Invoke(t); });
    if (_deckHeader)
        _deckHeader->OnClickHeaderButton.Subscribe([this](DeckHeaderAction a) { OnClickHeaderButton.Invoke(a); });
}

namespace {
// The header must exist: the deck strip reports to it.
class NoHeader final : public IDeckHeaderUI {
public:
    // Does nothing on purpose: with no header in the view there is no button to switch.
    void SetInteractButton(ButtonType) override {}
    void SetNotInteractButton(ButtonType) override {}
};
// One static instance serves every screen without a header. The deck strip is given a reference,
// so the object must outlive the constructor call that passes it.
NoHeader& NoHeaderInstance() {
    static NoHeader header;
    return header;
}
}  // namespace

// The view's ContentView and DecksView must be set before this runs, and the services dereferenced
// here must not be null. The tips factory, texts, emoji counter and gold source are optional:
// their uses are guarded by null checks.
CollectionLobbyPanelMediatorUI::CollectionLobbyPanelMediatorUI(CollectionLobbyPanelViewUI& view, Services services)
    : BaseMediatorUI(view), s_(services) {
    if (s_.softTips) softTips_ = s_.softTips->CreateController(Client::UI::Common::SoftTipViewUI::Below(view.transform()));
    // The battle mode is reset before either controller receives the decks, so neither is built
    // while a mode left from an earlier visit is still current.
    s_.playerDecks->ResetBattleModeToBattleVariant();
    contentController = std::make_unique<ContentController>(
        *view.ContentView, *view.DecksView, *s_.playerDecks, *s_.cardFactory, *s_.dragController, *s_.trophyRoadSystem,
        *s_.cardsDirector, *s_.signalBus, *s_.audioController, *s_.prefs);
    contentController->SetSoftTips(s_.cardSoftTips);
    IDeckHeaderUI& header = view._deckHeader ? static_cast<IDeckHeaderUI&>(*view._deckHeader) : NoHeaderInstance();
    decksController = std::make_unique<DecksController>(*view.DecksView, *s_.cardFactory, *s_.playerDecks,
                                                        *s_.dragController, *s_.signalBus, *s_.audioController, header);
}

// Covers a mediator destroyed without Dispose: the callbacks capture this and must not stay
// registered. After Dispose both tokens are empty, so nothing is unsubscribed twice.
CollectionLobbyPanelMediatorUI::~CollectionLobbyPanelMediatorUI() {
    subscriptions_.clear();
    if (s_.playerDecks) {
        if (resultToken_) s_.playerDecks->OnAddCardResult.Unsubscribe(*resultToken_);
        if (messageToken_) s_.playerDecks->OnShowCollectionMessage.Unsubscribe(*messageToken_);
    }
}

// Must run once, after construction: a second call would subscribe every handler again and
// overwrite the two tokens, leaving the first pair with no way to unsubscribe. The controllers are
// initialized even when the view is gone; the wiring below is not done then.
void CollectionLobbyPanelMediatorUI::Initialize() {
    decksController->Initialize();
    contentController->Initialize();
    CollectionLobbyPanelViewUI* view = ViewObject();
    if (!view) return;
    view->ContentView->ResetScrollPosition();
    view->SetupHorizontalLayoutGroupState(s_.uiRootMatchesWidthOrHeight);
    Signals::SignalHub& hub = *s_.signalBus;
    subscriptions_.push_back(hub.Subscribe<LockCollectionHorizontalLayoutGroupSignal>(
        [this](const LockCollectionHorizontalLayoutGroupSignal& sig) {
            // The signal reports a lock, the view expects "enabled", hence the negation: Status
            // true switches the side-by-side layout off.
            if (CollectionLobbyPanelViewUI* v = ViewObject()) v->SetupHorizontalLayoutGroupState(!sig.Status);
        }));
    subscriptions_.push_back(hub.Subscribe<NeedUpdateSoftTipsSignal>(std::function<void()>([this] { UpdateSoftTips(); })));
    resultToken_ = s_.playerDecks->OnAddCardResult.Subscribe(
        [this](AddCardResultType type, const std::string& code) { SetAddCardResult(type, code); });
    messageToken_ = s_.playerDecks->OnShowCollectionMessage.Subscribe([this](const std::string& t) { ShowCollectionMessage(t); });
    view->OnClickCollectionButton.Subscribe([this](LobbyCollectionAction a) { ProceedCollectionAction(a); });
    view->OnClickHeaderButton.Subscribe([this](DeckHeaderAction a) { ProceedHeaderAction(a); });
    view->OnClickTabButton.Subscribe([this](CollectionTabType t) { ProceedTabAction(t); });

    ContentController& grid = *contentController;
    DecksController& strip = *decksController;
    // Selecting or dragging a card in one half clears the Use and Details card of the other, here
    // and in the matching strip handlers below, so the two halves do not both keep one open. The
    // lambdas may hold plain references because both controllers are made in the constructor and
    // not replaced later.
    grid.OnCollectionCardSelect.Subscribe([&strip] { strip.SetUseAndDetailsCard(nullptr); });
    grid.OnObscureDeckCard.Subscribe([&strip](bool status, const std::string& code) { strip.Obscure(status, code); });
    grid.OnEnableAllSlotsShake.Subscribe([&strip] { strip.EnableAllSlotsShake(); });
    grid.OnDisableAllSlotsShake.Subscribe([&strip] { strip.DisableAllSlotsShake(); });
    grid.OnCollectionCardBeginDrag.Subscribe([&strip] { strip.SetUseAndDetailsCard(nullptr); });
    grid.OnHighlightArmyBg.Subscribe([&strip](bool on) { strip.HighlightArmyBg(on); });
    strip.OnDeckCardSelect.Subscribe([&grid] { grid.SetUseAndDetailsCard(nullptr); });
    strip.OnDeckCardChanged.Subscribe([&grid](const std::string& code) { grid.UpdateCardStatus(code); });
    strip.OnDeckChanged.Subscribe([&grid] { grid.UpdateContentCardsStatus(); });
    strip.OnDeckCardBeginDrag.Subscribe([&grid] { grid.SetUseAndDetailsCard(nullptr); });
}

// Runs on opening and again after a mode switch or a confirmed header action, so whatever is added
// here must bear repetition; one-time steps need a flag like the two below.
void CollectionLobbyPanelMediatorUI::Show() {
    CollectionLobbyPanelViewUI* view = ViewObject();
    if (!view) return;
    s_.dragController->SetDragRoot(view->_dragRoot);
    decksController->Show();
    contentController->Show();
    UpdatePanel();
    view->ContentView->SetGridSpacing();
    view->SetContextMenuParent();
    contentController->SetUseAndDetailsCard(nullptr);
    // The scroll position is set on the first Show only, so a refresh after a paste or a clear
    // does not set it again.
    if (!isNormilizePosSet) {
        isNormilizePosSet = true;
        view->ContentView->SetScrollPosition();
    }
    // Kept in a member so that Dispose can reset it and DeferredPending can report on it.
    deferred_ = DeferredShow();
    // The offset adds to the current size and position: without this flag a second Show would take
    // off another 40 units.
    if (isFirstSetup) {
        isFirstSetup = false;
        view->SetBottomPartOffset(view->world().screen.width, view->world().screen.height);
    }
    UpdatePasteButton();
    UpdateSoftTips();
}

// The mode name and the target card wait until the end of the frame. targetCardCode is read after
// the wait, so a code set between Show and that moment still counts.
Tasks::Task<void> CollectionLobbyPanelMediatorUI::DeferredShow() {
    co_await ViewObject()->world().loop().WaitForEndOfFrame();
    UpdateGameModeView();
    SelectTargetCard(targetCardCode);
}

// Enables first, then disables when the current battle mode has no saved deck. The answer depends
// on the mode, so this must follow each mode change; it does so through Show.
void CollectionLobbyPanelMediatorUI::UpdatePasteButton() {
    CollectionLobbyPanelViewUI* view = ViewObject();
    if (!view || !view->_deckHeader) return;
    view->_deckHeader->SetInteractButton(IDeckHeaderUI::ButtonType::Paste);
    if (!s_.playerDecks->HasSavedDeck(s_.playerDecks->CurrentBattleMode))
        view->_deckHeader->SetNotInteractButton(IDeckHeaderUI::ButtonType::Paste);
}

// Takes down the toast only; the controllers and subscriptions stay alive for the next Show.
void CollectionLobbyPanelMediatorUI::Hide() {
    if (CollectionLobbyPanelViewUI* view = ViewObject()) view->HideNotification();
}

// A second call does nothing. The same flag stops a confirmation answered late from showing the
// screen again.
void CollectionLobbyPanelMediatorUI::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    // Goes before the controllers are disposed, because the deferred part of Show works on them.
    deferred_.Reset();
    subscriptions_.clear();
    if (resultToken_) s_.playerDecks->OnAddCardResult.Unsubscribe(*resultToken_);
    if (messageToken_) s_.playerDecks->OnShowCollectionMessage.Unsubscribe(*messageToken_);
    // Emptied so that the destructor does not unsubscribe the same tokens again.
    resultToken_.reset();
    messageToken_.reset();
    decksController->Dispose();
    contentController->Dispose();
    if (CollectionLobbyPanelViewUI* view = ViewObject()) view->ContentView->ResetScrollPosition();
    if (softTips_) softTips_->Dispose();
    BaseMediatorUI::Dispose();
}

// With a startup pair the switcher moves smoothly from the old tab to the new one; without it the
// Collection tab opens directly. The emoji badge is refreshed in both cases, and a missing counter
// reads as 0, which turns the badge off.
void CollectionLobbyPanelMediatorUI::SetCollectionSwitcher(const std::optional<TabStartup<CollectionTabType>>& startup) {
    CollectionLobbyPanelViewUI* view = ViewObject();
    ICollectionSwitcher* switcher = view ? view->CollectionSwitcher() : nullptr;
    if (!switcher) return;
    if (startup)
        switcher->OpenTabSmooth(startup->OldCollectionTab, startup->NewCollectionTab);
    else
        switcher->OpenTab(CollectionTabType::Collection);
    const int32_t notViewed = s_.emojiDirector ? s_.emojiDirector->CountNorViewEmoji() : 0;
    switcher->SetActiveTabNotification(CollectionTabType::Emoji, notViewed > 0);
    switcher->SetNotificationText(CollectionTabType::Emoji, std::to_string(notViewed));
}

void CollectionLobbyPanelMediatorUI::SetCollectionSwitcher(std::optional<Lobby::TabStartup> tab) {
    if (!tab) {
        // The empty optional is spelled out with its type to pick the other overload; a bare
        // nullopt would fit both and not compile.
        SetCollectionSwitcher(std::optional<TabStartup<CollectionTabType>>());
        return;
    }
    // The pair has two tabs: the screen comes from the one it does not show.
    const auto shown = tab->tab == static_cast<int32_t>(CollectionTabType::Emoji) ? CollectionTabType::Emoji : CollectionTabType::Collection;
    // For the Emoji tab the pair becomes Collection to Emoji. Every other tab value counts as
    // Collection and gives Emoji to Collection.
    const auto from = shown == CollectionTabType::Emoji ? CollectionTabType::Collection : CollectionTabType::Emoji;
    SetCollectionSwitcher(std::optional<TabStartup<CollectionTabType>>(TabStartup<CollectionTabType>{from, shown}));
}

// Ignores a code with no card or a card that cannot be used. A card in the current deck is
// highlighted in the strip, any other in the grid; the slot is needed for the lookup call only,
// its value is not used.
void CollectionLobbyPanelMediatorUI::SelectTargetCard(const std::string& code) {
    Cards::Card* card = s_.cardsDirector->GetCard(code);
    if (!card || !card->CanUse()) return;
    int32_t slot = -1;
    if (s_.playerDecks->CurrentDeck().HasCardWithCode(code, slot))
        decksController->SetHighlightedCardCode(code);
    else
        contentController->HighlightCard(code);
}

// Without a text source the label keeps its former text.
void CollectionLobbyPanelMediatorUI::UpdateGameModeView() {
    if (CollectionLobbyPanelViewUI* view = ViewObject(); view && s_.texts)
        view->UpdateGameModeButton(s_.texts->GetBattleModeNameLocalization(s_.playerDecks->CurrentBattleMode));
}

// Copies the gold amount at this moment: the counter does not follow later changes until this is
// called again.
void CollectionLobbyPanelMediatorUI::UpdatePanel() {
    if (CollectionLobbyPanelViewUI* view = ViewObject(); view && s_.playerResourceDirector)
        view->SetCurrency(s_.playerResourceDirector->Gold());
}

void CollectionLobbyPanelMediatorUI::ProceedCollectionAction(LobbyCollectionAction action) {
    switch (action) {
        case LobbyCollectionAction::OnClickBack:
        case LobbyCollectionAction::OnClickHome:
            // Both exits reset the mode and close the open card before the panel goes, while the
            // controllers are still at hand.
            s_.playerDecks->ResetBattleModeToBattleVariant();
            contentController->SetUseAndDetailsCard(nullptr);
            if (action == LobbyCollectionAction::OnClickBack)
                s_.conductorUI->ClosePanel();
            else
                s_.conductorUI->CloseAllExcept(1);
            return;
        case LobbyCollectionAction::OnClickSort:
            if (CollectionLobbyPanelViewUI* view = ViewObject())
                contentController->SortNext(view->ContentView->OnClickSortButton());
            return;
        case LobbyCollectionAction::OnClickBackground:
            contentController->OnClickBG();
            decksController->OnClickBG();
            return;
        case LobbyCollectionAction::OnClickGameMode:
            // The whole screen is shown again because the mode name and the Paste button depend on
            // the mode; Hide first removes a toast that belonged to the old one.
            s_.playerDecks->GoToNextAvailableBattleMode();
            Hide();
            Show();
            return;
        case LobbyCollectionAction::OnClickGold:
            s_.conductorUI->OpenShopPanel(SharedLogic::Shop::ShopItemCategory::Gold);
            return;
        case LobbyCollectionAction::OnClickComingSoon:
            if (CollectionLobbyPanelViewUI* view = ViewObject())
                view->ShowNotification(Localize("MessageComingSoon", std::string("ComingSoon")));
            return;
    }
}

// Counterpart of the notice shown by the Copy action: it is addressed by the current deck's id and
// slot count, the same pair used to show it.
void CollectionLobbyPanelMediatorUI::StopCopyNotification() {
    if (CollectionLobbyPanelViewUI* view = ViewObject())
        view->DecksView->StopCompletedCopyNotification(
            s_.playerDecks->IdCurrentDeck(), static_cast<int32_t>(s_.playerDecks->CurrentDeck().Slots().size()));
}

void CollectionLobbyPanelMediatorUI::CloseContextMenuIfOpen() {
    CollectionLobbyPanelViewUI* view = ViewObject();
    if (view && view->_deckHeader && view->_deckHeader->ContextMenuIsOpened()) view->_deckHeader->CloseContextMenu();
}

// How a case ends matters: break goes on to close the context menu, return leaves it as it is. So
// a refused action, such as copying an empty deck, does not close an open menu. Preset, Paste and
// Clear change the deck only in the confirmation's callback, while the menu closes as soon as the
// question has been asked.
void CollectionLobbyPanelMediatorUI::ProceedHeaderAction(DeckHeaderAction action) {
    PlayerDecks& decks = *s_.playerDecks;
    // The screen may be gone when a confirmation answers.
    Engine::Ref<CollectionLobbyPanelViewUI> alive(ViewObject());
    auto reshow = [this, alive] {
        if (alive && !disposed_) Show();
    };
    switch (action) {
        case DeckHeaderAction::OnClickPreset:
            if (decks.TryProceedTutorialLock()) return;
            StopCopyNotification();
            s_.conductorUI->OpenConfirmationCollectionPanel(
                [this, reshow](bool yes) {
                    if (!yes) return;
                    s_.playerDecks->GenerateNewDeck();
                    reshow();
                },
                {"Presets", "Generate"});
            break;
        case DeckHeaderAction::OnClickMenu: {
            if (decks.TryProceedTutorialLock()) return;
            StopCopyNotification();
            CollectionLobbyPanelViewUI* view = ViewObject();
            if (!view || !view->_deckHeader) return;
            if (view->_deckHeader->ContextMenuIsOpened())
                view->_deckHeader->CloseContextMenu();
            else
                view->_deckHeader->OpenContextMenu();
            // Returns instead of breaking, or the closing step at the end would shut the menu just
            // opened.
            return;
        }
        case DeckHeaderAction::OnClickCopy:
            // The empty test stands first, so for an empty deck the tutorial lock is not called at
            // all; Paste and Clear use the same order.
            if (decks.CurrentDeck().IsEmpty() || decks.TryProceedTutorialLock()) return;
            decks.CopyDeck(decks.CurrentBattleMode, decks.CurrentDeck().Slots());
            // Asks again after copying: Paste is enabled and the notice shown only if a saved deck
            // is now really there for this mode.
            if (decks.HasSavedDeck(decks.CurrentBattleMode)) {
                if (CollectionLobbyPanelViewUI* view = ViewObject()) {
                    if (view->_deckHeader) view->_deckHeader->SetInteractButton(IDeckHeaderUI::ButtonType::Paste);
                    view->DecksView->ShowCompletedCopyNotification(decks.IdCurrentDeck(),
                                                                   static_cast<int32_t>(decks.CurrentDeck().Slots().size()));
                }
            }
            break;
        case DeckHeaderAction::OnClickPaste:
            if (!decks.HasSavedDeck(decks.CurrentBattleMode) || decks.TryProceedTutorialLock()) return;
            s_.conductorUI->OpenConfirmationCollectionPanel(
                [this, reshow](bool yes) {
                    if (!yes) return;
                    // The mode is read when the player answers, not when Paste was clicked.
                    s_.playerDecks->PasteCopyDeck(s_.playerDecks->CurrentBattleMode);
                    reshow();
                },
                {"Paste", "Paste"});
            break;
        case DeckHeaderAction::OnClickClear:
            if (decks.CurrentDeck().IsEmpty() || decks.TryProceedTutorialLock()) return;
            s_.conductorUI->OpenConfirmationCollectionPanel(
                [this, reshow](bool yes) {
                    if (!yes) return;
                    s_.playerDecks->ReplaceCardFromCurrentDeck(std::vector<std::string>{""}, std::vector<int32_t>{0});
                    reshow();
                },
                {"Clear", "Clear"});
            break;
    }
    CloseContextMenuIfOpen();
}

// The Collection tab is this screen itself, so choosing it opens nothing. The pair passed on is
// old tab, then new tab.
void CollectionLobbyPanelMediatorUI::ProceedTabAction(CollectionTabType tab) {
    if (tab == CollectionTabType::Emoji)
        s_.conductorUI->OpenEmojiPanel({CollectionTabType::Collection, CollectionTabType::Emoji});
}

// The three reactions are independent: the toast needs a text and a live view, the sound is
// requested for every result, and the signal goes out only when the card got into the deck.
void CollectionLobbyPanelMediatorUI::SetAddCardResult(AddCardResultType type, const std::string& code) {
    std::string text;
    if (s_.texts && s_.texts->TryGetCollectionAddCardFeedbackMessage(type, s_.playerDecks->CurrentDeckBuilding(), text))
        if (CollectionLobbyPanelViewUI* view = ViewObject()) view->ShowNotification(text);
    s_.audioController->PlayCollectionAddCardFeedback(type);
    if (ContentController::IsAddCardToDeckSuccess(type)) s_.signalBus->Fire(CollectionCardPutInDeckSignal{code});
}

// The text arrives ready to show, so unlike an add-card result it needs no lookup and brings no
// sound.
void CollectionLobbyPanelMediatorUI::ShowCollectionMessage(const std::string& text) {
    if (CollectionLobbyPanelViewUI* view = ViewObject()) view->ShowNotification(text);
}

}  // namespace Halvrek::Client::Collection
