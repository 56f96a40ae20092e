/*
 * Joins the emoji tab's widgets, deck strip and collection grid. The view binds its widgets in
 * Awake and passes their clicks on as its own events from Start; the mediator turns those events
 * into calls on the two controllers, the player's decks and the conductor. Initialize does the
 * wiring and must come before the first Show, which refills both halves and is called again after
 * each confirmed deck change. The sort choice lives in idSort, read from the preferences in
 * Initialize and written back in Dispose.
 */
#include "client/social/emoji/EmojiPanelMediatorUI.h"

#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/util/LocalizationTable.h"

namespace Halvrek::Client::Social {

namespace {

using HeaderButton = Collection::IDeckHeaderUI::ButtonType;

// Does nothing on purpose: the deck controller takes its header by reference, so a view without a
// deck header still needs an object to pass.
class NoHeader final : public Collection::IDeckHeaderUI {
public:
    void SetInteractButton(ButtonType) override {}
    void SetNotInteractButton(ButtonType) override {}
};
// It has no state, so one instance can serve every panel, and it lives as long as the program, so
// the controller's reference to it stays valid.
NoHeader noHeader;

// The fallback is used only when the table returns no value; an entry that exists but is empty is
// shown as it is.
std::string TableText(const char* key, const char* fallback) {
    return LocalizationTable::Current().Text(key).value_or(fallback);
}

}  // namespace

void EmojiPanelViewUI::ShowNotification(const std::string& text) {
    if (_notificationText) _notificationText->text = text;
    if (!_notificationGO) return;
    // Deactivating first restarts a running animation.
    if (_notificationAnimation && _notificationAnimation->isPlaying()) _notificationGO->SetActive(false);
    _notificationGO->SetActive(true);
    if (_notificationAnimation) _notificationAnimation->Play();
    // If there is no animation, or Play() did not start it, the object is hidden again in the same
    // call, so the text does not stay on screen without an animation running.
    if (!_notificationAnimation || !_notificationAnimation->isPlaying()) _notificationGO->SetActive(false);
}

// The change is relative, so every call shrinks and lowers the part once more; Show therefore
// calls it only on the first set-up. 1920 by 1080 gives 1.78 and changes nothing, while 1600 by
// 1000 gives 1.6 and applies the offset. The height check comes first to keep the division from a
// zero height.
void EmojiPanelViewUI::SetBottomPartOffset(float screenWidth, float screenHeight) {
    if (!_bottomPartRectTransform || screenHeight <= 0 || screenWidth / screenHeight >= 1.7f) return;
    _bottomPartRectTransform->sizeDelta.y -= 40;
    const Engine::Vector3 p = _bottomPartRectTransform->localPosition();
    _bottomPartRectTransform->SetLocalPosition({p.x, p.y - 20, p.z});
}

// Has to run before Start, which subscribes to the widgets found here, and before the mediator is
// built, which dereferences the content view and the deck list.
void EmojiPanelViewUI::Awake() {
    const Engine::Transform& r = transform();
    Lobby::RebindChild(r, "_sortText", _sortText);
    Lobby::RebindChild(r, "_currencyText", _currencyText);
    if (Engine::GameObject* drag = Lobby::FindDescendant(r, "_dragRoot")) _dragRoot = &drag->transform();
    Lobby::RebindChild(r, "contentView", contentView);
    Lobby::RebindChild(r, "_deckHeader", _deckHeader);
    Lobby::RebindChild(r, "_deckList", _deckList);
    Lobby::RebindChild(r, "_currencyDisplayUI", _currencyDisplayUI);
    Lobby::RebindChild(r, "_collectionSwitcher", _collectionSwitcher);
    Lobby::RebindObject(r, "_notificationGO", _notificationGO);
    // The animation is looked up under the notification object's name, not under the name of its
    // own field.
    Lobby::RebindChild(r, "_notificationGO", _notificationAnimation);
    Lobby::RebindChild(r, "_notificationText", _notificationText);
    Lobby::RebindChild(r, "_horizontalLayoutGroup", _horizontalLayoutGroup);
    if (Engine::GameObject* bottom = Lobby::FindDescendant(r, "_bottomPartRectTransform"))
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&bottom->transform())) _bottomPartRectTransform = rect;
    if (Engine::GameObject* tooltips = Lobby::FindDescendant(r, "_tooltipObservableRoot")) _tooltipObservableRoot = &tooltips->transform();
    std::vector<EmojiButton*> buttons;
    Lobby::CollectComponents(r, buttons);
    // An empty search result leaves the existing list in place instead of clearing it.
    if (!buttons.empty()) _navigationButtons = std::move(buttons);
}

// Each token is kept so that OnDestroy can remove exactly these listeners. A cloned view starts
// with empty tokens, because copying Tokens copies nothing; otherwise the clone would remove the
// template's subscriptions.
void EmojiPanelViewUI::Start() {
    HideNotification();
    for (EmojiButton* button : _navigationButtons)
        if (button)
            tokens_.buttons.emplace_back(button, button->OnCollectionActions.AddListener([this](EmojiAction a) { OnClickNavigationButton.Invoke(a); }));
    if (_deckHeader)
        tokens_.header = _deckHeader->OnClickHeaderButton.Subscribe([this](DeckHeaderAction a) { OnClickHeaderButton.Invoke(a); });
    if (_collectionSwitcher)
        tokens_.tabs = _collectionSwitcher->OnClickTabButton.Subscribe([this](CollectionTabType t) { OnClickTabButton.Invoke(t); });
}

void EmojiPanelViewUI::Update() {
    _fakeEmoji.UpdateFakeEmoji();
    _fakeTooltip.UpdateFakeGo();
}

// Clearing the tokens afterwards makes a second call do nothing. The header and the switcher are
// touched only if Start really subscribed to them.
void EmojiPanelViewUI::OnDestroy() {
    for (auto& [button, id] : tokens_.buttons) button->OnCollectionActions.RemoveListener(id);
    tokens_.buttons.clear();
    if (_deckHeader && tokens_.header) _deckHeader->OnClickHeaderButton.Unsubscribe(*tokens_.header);
    if (_collectionSwitcher && tokens_.tabs) _collectionSwitcher->OnClickTabButton.Unsubscribe(*tokens_.tabs);
    tokens_.header.reset();
    tokens_.tabs.reset();
}

// Only the currencies, the presets and the preferences may be null in the services; the others are
// dereferenced here or later without a check. The struct is copied, but the objects it points to
// must outlive the panel.
EmojiPanelMediatorUI::EmojiPanelMediatorUI(EmojiPanelViewUI& view, Services services) : BaseMediatorUI(view), s_(services) {
    // The cast gives both branches of the conditional one type, since the header menu and NoHeader
    // share only this base.
    Collection::IDeckHeaderUI* header = view.DeckHeader() ? static_cast<Collection::IDeckHeaderUI*>(view.DeckHeader()) : &noHeader;
    decksController = std::make_unique<GeneralDeckController<EmojiBaseUI>>(view.List(), *s_.emojiFactory, *s_.emojiPlayerDecks,
                                                                           *s_.dragController, *s_.audioController, *header, *s_.loop);
    contentController = std::make_unique<EmojiContentController>(*view.ContentView(), *s_.emojiPlayerDecks, *s_.emojiDirector,
                                                                 *s_.emojiFactory, *s_.audioController, *s_.dragController,
                                                                 view.List(), *s_.rewards, view._tooltipObservableRoot,
                                                                 view.FakeTooltip());
}

// Covers a panel destroyed without Dispose. After Dispose the list is already empty, so no undo
// runs twice. The sort choice is not saved here.
EmojiPanelMediatorUI::~EmojiPanelMediatorUI() {
    *alive_ = false;
    for (auto& undo : unsubscribe_) undo();
}

void EmojiPanelMediatorUI::Initialize() {
    EmojiPanelViewUI* view = View.Get();
    if (!view) return;
    const auto nav = view->OnClickNavigationButton.Subscribe([this](EmojiAction a) { OnClickNavigationButton(a); });
    const auto head = view->OnClickHeaderButton.Subscribe([this](DeckHeaderAction a) { OnClickHeaderButton(a); });
    const auto tab = view->OnClickTabButton.Subscribe([this](CollectionTabType t) { OnClickTabButton(t); });
    // The undo step holds this reference and not a plain pointer, so it is skipped when the view
    // has been destroyed before the mediator.
    Engine::Ref<EmojiPanelViewUI> ref(view);
    unsubscribe_.emplace_back([ref, nav, head, tab] {
        if (EmojiPanelViewUI* v = ref.Get()) {
            v->OnClickNavigationButton.Unsubscribe(nav);
            v->OnClickHeaderButton.Unsubscribe(head);
            v->OnClickTabButton.Unsubscribe(tab);
        }
    });
    // Without a stored value the sort starts at 1, which OnSortContent maps to the type caption.
    idSort = s_.prefs ? s_.prefs->GetInt(EmojiSortTypeKey, 1) : 1;
    decksController->Initialize();
    contentController->Initialize(view->FakeEmoji());
    view->ContentView()->normalizedPosition = 1;
    view->SetupHorizontalLayoutGroupState(s_.screenMatchMode);

    // The handlers below capture the two controllers directly. They need no entry in unsubscribe_,
    // because the events belong to the controllers and the mediator owns both.
    auto& grid = *contentController;
    auto& strip = *decksController;
    // Selecting or dragging in one half clears the selection in the other, so the grid and the
    // strip do not both offer actions for an emoji at the same time.
    grid.OnCollectionEmojiSelect.Subscribe([&strip] { strip.SetUseAndRemoveEmoji(nullptr); });
    grid.OnCollectionEmojiBeginDrag.Subscribe([&strip] { strip.SetUseAndRemoveEmoji(nullptr); });
    strip.OnDeckEmojiSelect.Subscribe([&grid] { grid.SetUseOrRemoveEmoji(nullptr); });
    strip.OnDeckEmojiBeginDrag.Subscribe([&grid] { grid.SetUseOrRemoveEmoji(nullptr); });
    strip.OnDeckChanged.Subscribe([&grid] { grid.UpdateSelectedContent(); });
    grid.OnObscureDeckEmoji.Subscribe([&strip](bool status, const std::string& code) { strip.Obscure(status, code); });
    grid.OnEnableAllSlotsShake.Subscribe([&strip] { strip.EnableAllSlotsShake(); });
    grid.OnDisableAllSlotsShake.Subscribe([&strip] { strip.DisableAllSlotsShake(); });
    grid.OnHighlightArmyBg.Subscribe([&strip](bool on) { strip.HighlightArmyBg(on); });
    grid.OnMessageAddingToDeck.Subscribe([ref](const std::string& text) {
        if (EmojiPanelViewUI* v = ref.Get()) v->ShowNotification(text);
    });
    // The player's decks are a service from outside and can outlive this panel, so this
    // subscription must be undone, unlike those on the controllers. The tutorial lock's message
    // reaches the notification line through it.
    auto* decks = s_.emojiPlayerDecks;
    const auto message = decks->OnShowCollectionMessage.Subscribe([ref](const std::string& text) {
        if (EmojiPanelViewUI* v = ref.Get()) v->ShowNotification(text);
    });
    unsubscribe_.emplace_back([decks, message] { decks->OnShowCollectionMessage.Unsubscribe(message); });
}

// Also serves as the refresh after paste, clear and preset, so anything that must happen once is
// guarded by isFirstSetup. A call after Dispose or without a view does nothing.
void EmojiPanelMediatorUI::Show() {
    EmojiPanelViewUI* view = View.Get();
    if (!view || disposed_) return;
    const int32_t gold = s_.playerResourceDirector ? s_.playerResourceDirector->Gold() : 0;
    const int32_t gems = s_.playerResourceDirector ? s_.playerResourceDirector->Gems() : 0;
    view->UpdateGoldAndGems(gold, gems);
    s_.dragController->SetDragRoot(view->_dragRoot);
    decksController->Show();
    contentController->FillContent();
    view->SetCurrency(gold);
    view->ContentView()->SetGridSpacing();
    contentController->SetUseOrRemoveEmoji(nullptr);
    // Only the first opening sets the scroll position; later refreshes leave it alone here.
    if (isFirstSetup) {
        view->ContentView()->SetScrollPosition();
        isNormalizePosSet = true;
    }
    // A step of 0 applies the current sort to the freshly filled grid without moving on to the
    // next one.
    OnSortContent(0);
    if (isFirstSetup) {
        view->SetBottomPartOffset(s_.screenWidth, s_.screenHeight);
        // Cleared only here, because both first-time blocks in this method depend on it.
        isFirstSetup = false;
    }
    if (auto* header = view->DeckHeader()) {
        // Paste is enabled first and then switched off when nothing has been copied, so the button
        // is right whatever state it was in before.
        header->SetInteractButton(HeaderButton::Paste);
        if (!s_.emojiPlayerDecks->HasSavedDeck()) header->SetNotInteractButton(HeaderButton::Paste);
    }
}

// idSort itself is not wrapped, only the index taken from it. With two captions, 1 plus a step of
// 1 gives 2 and index 0, rarity; the next click gives 3 and index 1, type. Adding count before the
// second remainder keeps negatives in range: -1 gives -1, then 1. A new caption also needs a
// matching order in SortNext.
void EmojiPanelMediatorUI::OnSortContent(int32_t step) {
    idSort += step;
    const std::vector<std::string> captions{TableText("SortByRarity", "RARITY"), TableText("SortByType", "TYPE")};
    const int32_t count = static_cast<int32_t>(captions.size());
    const int32_t index = ((idSort % count) + count) % count;
    if (EmojiPanelViewUI* view = View.Get()) view->SetSortText(captions[static_cast<size_t>(index)]);
    contentController->SortNext(index);
}

void EmojiPanelMediatorUI::OnClickNavigationButton(EmojiAction action) {
    switch (action) {
        case EmojiAction::OnClickBack:
        case EmojiAction::OnClickHome: s_.conductorUI->ClosePanel(); break;
        case EmojiAction::OnClickGold: s_.conductorUI->OpenShopPanel(SharedLogic::Shop::ShopItemCategory::Gold); break;
        case EmojiAction::OnClickGems: s_.conductorUI->OpenShopPanel(SharedLogic::Shop::ShopItemCategory::Gems); break;
        // A click on the background has to clear both halves, since either may hold the selection.
        case EmojiAction::OnClickBackground:
            contentController->SetUseOrRemoveEmoji(nullptr);
            decksController->OnClickBG();
            break;
        case EmojiAction::OnClickSort: OnSortContent(1); break;
        default: break;
    }
}

// Passes the current deck's id and slot count, the same pair that the copy action gives when it
// shows the notification.
void EmojiPanelMediatorUI::StopCopyNotification() {
    if (EmojiPanelViewUI* view = View.Get())
        view->List().StopCompletedCopyNotification(s_.emojiPlayerDecks->IdCurrentDeck(),
                                                   static_cast<int32_t>(s_.emojiPlayerDecks->GetCurrentSlots().size()));
}

void EmojiPanelMediatorUI::CloseContextMenuIfOpen() {
    EmojiPanelViewUI* view = View.Get();
    if (auto* header = view ? view->DeckHeader() : nullptr; header && header->ContextMenuIsOpened()) header->CloseContextMenu();
}

// The answer may come after the panel is gone, and onConfirm captures the mediator. The callback
// therefore holds only a weak reference to alive_ and runs onConfirm just when the panel still
// exists and the player agreed.
void EmojiPanelMediatorUI::Confirm(const char* mainKey, const char* confirmKey, std::function<void()> onConfirm) {
    std::weak_ptr<bool> alive = alive_;
    s_.conductorUI->OpenConfirmationCollectionPanel(
        [alive, onConfirm = std::move(onConfirm)](bool confirmed) {
            if (auto a = alive.lock(); a && *a && confirmed) onConfirm();
        },
        Collection::ConfirmationCollectionConfig{mainKey, confirmKey});
}

void EmojiPanelMediatorUI::OnClickHeaderButton(DeckHeaderAction action) {
    EmojiPlayerDecks& decks = *s_.emojiPlayerDecks;
    const auto slotCount = static_cast<int32_t>(decks.GetCurrentSlots().size());
    switch (action) {
        case DeckHeaderAction::OnClickPreset:
            // TryProceedTutorialLock() returns true when the change is blocked, and has then
            // already shown its message, so returning is all that is left to do.
            if (decks.TryProceedTutorialLock()) return;
            StopCopyNotification();
            Confirm("Presets", "Generate", [this] { ApplyPreset(); });
            CloseContextMenuIfOpen();
            break;
        case DeckHeaderAction::OnClickMenu: {
            if (decks.TryProceedTutorialLock()) return;
            StopCopyNotification();
            EmojiPanelViewUI* view = View.Get();
            if (auto* header = view ? view->DeckHeader() : nullptr) {
                if (header->ContextMenuIsOpened())
                    header->CloseContextMenu();
                else
                    header->OpenContextMenu();
            }
            break;
        }
        case DeckHeaderAction::OnClickCopy: {
            // The empty check comes first, so a click on an empty deck ends silently, without the
            // tutorial message.
            if (decks.CurrentDeckIsEmpty() || decks.TryProceedTutorialLock()) return;
            decks.CopyDeck(decks.GetCurrentSlots());
            EmojiPanelViewUI* view = View.Get();
            // CopyDeck leaves out locked emojis, so even a deck with emojis may yield nothing to
            // paste. The saved state is asked for again before the paste button and the
            // notification announce a copy.
            if (decks.HasSavedDeck() && view) {
                if (auto* header = view->DeckHeader()) header->SetInteractButton(HeaderButton::Paste);
                view->List().ShowCompletedCopyNotification(decks.IdCurrentDeck(), slotCount, {});
            }
            CloseContextMenuIfOpen();
            break;
        }
        case DeckHeaderAction::OnClickPaste:
            if (!decks.HasSavedDeck() || decks.TryProceedTutorialLock()) return;
            // The copied codes are read when the player confirms, not when the dialog opens.
            Confirm("Paste", "Paste", [this] {
                s_.emojiPlayerDecks->PasteCopyDeck();
                Show();
            });
            CloseContextMenuIfOpen();
            break;
        case DeckHeaderAction::OnClickClear:
            if (decks.CurrentDeckIsEmpty() || decks.TryProceedTutorialLock()) return;
            // Clearing uses the same replace call as paste and preset, and Show() then redraws the
            // strip and the grid.
            Confirm("Clear", "Clear", [this] {
                s_.emojiPlayerDecks->ReplaceEmojiAtCurrentDeck({std::string()});
                Show();
            });
            CloseContextMenuIfOpen();
            break;
    }
}

// Settings and models are copied by value with null entries skipped, so the generator works on its
// own snapshot while the deck changes.
void EmojiPanelMediatorUI::ApplyPreset() {
    std::vector<EmojiSettings> settings;
    for (const EmojiSettings* s : s_.emojiDirector->GetAllSettings())
        if (s) settings.push_back(*s);
    std::vector<EmojiModel> models;
    for (const EmojiModel* m : s_.emojiDirector->GetEmojiCollection())
        if (m) models.push_back(*m);
    // Static so that it outlives the generator, which is given a reference to it when the services
    // hold no presets.
    static const EmojiPresetsAsset noPresets;
    EmojiPresetGenerator generator(s_.presets ? *s_.presets : noPresets, std::move(settings), std::move(models), *s_.random);
    const auto slots = static_cast<int32_t>(s_.emojiPlayerDecks->GetCurrentSlots().size());
    const std::vector<std::string> proposal = generator.GetRandomDeckCode(slots);
    // Without a proposal the current deck stays as it is and nothing is marked as viewed.
    if (proposal.empty()) return;
    for (const std::string& code : proposal) s_.emojiDirector->SetEmojiViewed(code);
    s_.emojiPlayerDecks->ReplaceEmojiAtCurrentDeck(proposal);
    Show();
}

void EmojiPanelMediatorUI::OnClickTabButton(CollectionTabType tab) {
    // The emoji tab is the one already on screen, so only the collection tab leads anywhere.
    if (tab != CollectionTabType::Collection) return;
    s_.conductorUI->OpenCollectionInsteadTop({CollectionTabType::Emoji, CollectionTabType::Collection});
}

// With a start-up record the switcher moves from the old tab to the new one; without it the emoji
// tab is opened directly.
void EmojiPanelMediatorUI::SetCollectionSwitcher(const std::optional<Collection::TabStartup<CollectionTabType>>& tabStartup) {
    EmojiPanelViewUI* view = View.Get();
    auto* switcher = view ? view->CollectionSwitcher() : nullptr;
    if (!switcher) return;
    if (tabStartup)
        switcher->OpenTabSmooth(tabStartup->OldCollectionTab, tabStartup->NewCollectionTab);
    else
        switcher->OpenTab(CollectionTabType::Emoji);
}

void EmojiPanelMediatorUI::SetLobbyTab(std::optional<Lobby::TabStartup> tab) {
    if (!tab) {
        SetCollectionSwitcher(std::optional<Collection::TabStartup<CollectionTabType>>());
        return;
    }
    // Any value other than the collection's counts as the emoji tab. A request for the collection
    // gives a move from emoji to collection; any other gives collection to emoji.
    const auto shown = tab->tab == static_cast<int32_t>(CollectionTabType::Collection) ? CollectionTabType::Collection : CollectionTabType::Emoji;
    const auto from = shown == CollectionTabType::Emoji ? CollectionTabType::Collection : CollectionTabType::Emoji;
    SetCollectionSwitcher(Collection::TabStartup<CollectionTabType>{from, shown});
}

// The flag is set first, so a repeated call returns at once and Show does nothing from here on.
// Outside subscriptions are undone before the controllers are disposed, so no click or message
// reaches them half torn down.
void EmojiPanelMediatorUI::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    for (auto& undo : unsubscribe_) undo();
    unsubscribe_.clear();
    contentController->Dispose();
    decksController->Dispose();
    // Stores the unwrapped counter; a saved 5 comes back as index 1.
    if (s_.prefs) s_.prefs->SetInt(EmojiSortTypeKey, idSort);
    EmojiPanelViewUI* view = View.Get();
    if (view && view->ContentView()) view->ContentView()->normalizedPosition = 1;
    BaseMediatorUI::Dispose();
}

}  // namespace Halvrek::Client::Social
