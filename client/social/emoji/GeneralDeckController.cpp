/*
 * Keeps the slot views of the emoji decks in step with the deck model and turns pointer events on
 * them into selection, drags and edits. Show fills the decks one slot per frame; after that, slot
 * changes in the model reach OnAddEmoji, which rebuilds the views that differ. User edits go to
 * EmojiPlayerDecks first, and the views follow through those change signals. DisposeSlotItem takes
 * a view out of its slot, clears the controller's records of it and disposes of it. Initialize
 * makes the outside subscriptions and Dispose must undo them before destruction, because their
 * handlers hold this.
 */
#include "client/social/emoji/GeneralDeckController.h"

#include "client/shell/util/Logger.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Social {

using HeaderButton = Collection::IDeckHeaderUI::ButtonType;

// Lets a separate copy of the emoji follow the pointer while the slot's own view stays where it
// is. The state becomes Drag after the copy exists, so a failed creation does not block the next
// drag.
void EmojiDragController::StartDrag(const std::string& code, Engine::Vector3 startPosition) {
    if (!useDrag_) return;
    if (currentDragState == DragState::Drag) {
        Logger::Log("Something is dragging right now. Can't drag two things simultaneously.");
        return;
    }
    EmojiBaseUI* view = nullptr;
    if (!factory_->TryCreateDeckEmojiUI(code, dragRoot, view)) return;
    currentEmojiUI = view;
    // The root is moved rather than the copy, and Drag does the same, so the copy follows as its
    // child.
    if (dragRoot) dragRoot->SetPosition(startPosition);
    currentDragState = DragState::Drag;
}

void EmojiDragController::Drag(const Halvrek::UI::PointerEventData& eventData) {
    if (!useDrag_) return;
    if (dragRoot) dragRoot->SetPosition({eventData.position.x, eventData.position.y, 0});
    OnDrag.Invoke(eventData.position);
}

void EmojiDragController::FinishDrag() {
    if (!useDrag_) return;
    EmojiBaseUI* copy = currentEmojiUI.Get();
    if (!copy) {
        Logger::Log("Drag finished and current emoji is null");
        return;
    }
    // The copy and the state are cleared before OnFinishDrag, so a handler of that event sees no
    // drag in progress.
    copy->Dispose();
    currentEmojiUI = {};
    currentDragState = DragState::None;
    OnFinishDrag.Invoke();
}

template <class T>
GeneralDeckController<T>::GeneralDeckController(DeckList<T>& deckList, BaseUIEmojiFactory& factory, EmojiPlayerDecks& playerDecks,
                                                EmojiDragController& dragController, Collection::ICollectionAudio& audio,
                                                Collection::IDeckHeaderUI& deckHeader, Tasks::FrameLoop& loop, Log log)
    : deckList_(&deckList), factory_(&factory), playerDecks_(&playerDecks), dragController_(&dragController), audio_(&audio),
      deckHeader_(&deckHeader), loop_(&loop), log_(std::move(log)) {
    if (!log_) log_ = [](const std::string& text) { Logger::Log(text); };
}

template <class T>
GeneralDeckController<T>::~GeneralDeckController() {
    // A build still running must not resume into a controller that is gone.
    showTask_.reset();
}

// Call it once before each Dispose: a second call would overwrite the tokens needed to unsubscribe
// the first set. Without a deck set the drag and tab subscriptions are still made, and Dispose
// copes with the rest being absent.
template <class T>
void GeneralDeckController<T>::Initialize() {
    dragToken_ = dragController_->OnDrag.Subscribe([this](Mathf::Vector2) {
        // The deck list's slot highlight has no visible effect; the empty slots are asked for all the same.
        const auto slots = playerDecks_->GetCurrentSlots();
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i]->IsEmpty()) deckList_->HighlightSlot(static_cast<int32_t>(i), true);
    });
    finishToken_ = dragController_->OnFinishDrag.Subscribe([this] {
        for (int32_t i = 0; i < CurrentSlotCount(); ++i) deckList_->HighlightSlot(i, false);
    });
    tabToken_ = deckList_->OnClickDeckTab.Subscribe([this](int32_t index) { UpdateActiveDeck(index); });
    deckSet_ = playerDecks_->DeckSetModel();
    if (!deckSet_) return;
    // Listens to the slots of every deck, not just the current one. The raw slot pointers are kept
    // for unsubscribing, so the slots must live until Dispose.
    for (auto* deck : playerDecks_->AllDecks()) {
        if (!deck || !deck->Slots) continue;
        for (auto& slot : *deck->Slots)
            if (slot) slotTokens_.emplace_back(slot.Get(), slot->OnChanged.Subscribe([this] { OnAddEmoji(); }));
    }
    deckIdToken_ = deckSet_->OnChangedDeckId.Subscribe([this] { UpdateActiveDeck(playerDecks_->IdCurrentDeck()); });
}

template <class T>
void GeneralDeckController<T>::Dispose() {
    // A token of 0 means not subscribed. Clearing the tokens afterwards lets a second Dispose pass
    // over them.
    if (dragToken_) dragController_->OnDrag.Unsubscribe(dragToken_);
    if (finishToken_) dragController_->OnFinishDrag.Unsubscribe(finishToken_);
    if (tabToken_) deckList_->OnClickDeckTab.Unsubscribe(tabToken_);
    dragToken_ = finishToken_ = tabToken_ = 0;
    for (auto& [slot, token] : slotTokens_) slot->OnChanged.Unsubscribe(token);
    slotTokens_.clear();
    if (deckSet_ && deckIdToken_) deckSet_->OnChangedDeckId.Unsubscribe(deckIdToken_);
    deckIdToken_ = 0;
    // The selection is dropped first, so the disposal below does not move a view back under its
    // slot.
    selectedEmoji = {};
    selectedEmojiCacheParent = nullptr;
    for (DeckView<T>& view : deckList_->View())
        for (DeckSlot<T>& slot : view.Slots()) DisposeSlotItem(slot);
    emojiDeck.clear();
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
    showTask_.reset();
}

template <class T>
void GeneralDeckController<T>::Show() {
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
    // Each build gets its own source, so cancelling an old build cannot stop the new one.
    cancellationTokenSource = std::make_shared<Tasks::CancellationTokenSource>();
    auto source = cancellationTokenSource;
    // A previous build stops here, before its next slot: its frame is dropped without resuming.
    showTask_.reset();
    showTask_.emplace(ShowAsync(source));
}

template <class T>
Tasks::Task<void> GeneralDeckController<T>::ShowAsync(std::shared_ptr<Tasks::CancellationTokenSource> source) {
    // The selector is off while the views are built and comes back at the end unless this build
    // was cancelled.
    deckList_->SetActiveDeckSelector(false);
    UpdateActiveDeck(playerDecks_->IdCurrentDeck());
    // Views that already exist are reused: the fill runs only while emojiDeck is empty.
    if (emojiDeck.empty()) co_await FillDecks(source);
    if (!source->IsCancellationRequested()) deckList_->SetActiveDeckSelector(true);
}

template <class T>
bool GeneralDeckController<T>::TryBuildSlotView(DeckView<T>& view, int32_t slotIndex, const std::string& code) {
    Engine::Transform* root = nullptr;
    T* item = nullptr;
    // The slot root is looked up first, so no view is taken from the pool for a slot that does not
    // exist.
    if (!view.TryGetSlotRoot(slotIndex, root) || !factory_->TryCreateDeckEmojiUI(code, root, item)) return false;
    const Engine::Vector3 p = item->transform().position();
    // Lifts the view by 10 in y from where its parent put it: 100 becomes 110.
    item->transform().SetPosition({p.x, p.y + 10, p.z});
    view.SetItem(slotIndex, item);
    emojiDeck.emplace_back(item);
    Subscribe(*item);
    return true;
}

// The index of a deck in the model is also its index in the deck list. Decks without slots or
// without a view are skipped.
template <class T>
Tasks::Task<void> GeneralDeckController<T>::FillDecks(std::shared_ptr<Tasks::CancellationTokenSource> source) {
    const auto decks = playerDecks_->AllDecks();
    for (size_t d = 0; d < decks.size(); ++d) {
        DeckView<T>* view = nullptr;
        if (!decks[d] || !decks[d]->Slots || !deckList_->TryGetDeck(static_cast<int32_t>(d), view)) continue;
        const auto slotCount = static_cast<int32_t>(decks[d]->Slots->size());
        view->Setup(slotCount);
        for (int32_t s = 0; s < slotCount; ++s) {
            // Checked again for each slot, because a cancellation can arrive during the frame wait
            // at the end of the loop.
            if (source->IsCancellationRequested()) co_return;
            // The model may have changed while this build waited a frame.
            if (!decks[d]->Slots || s >= static_cast<int32_t>(decks[d]->Slots->size())) break;
            // The reference is used only before the next wait, and the code is copied, so a later
            // change to the slots cannot reach them.
            const auto& slot = (*decks[d]->Slots)[static_cast<size_t>(s)];
            const std::string code = slot && slot->Code ? *slot->Code : std::string();
            T* existing = nullptr;
            // OnAddEmoji may have filled this slot during a wait; checking for an existing view
            // prevents a second one.
            if (!code.empty() && !view->TryGetCardView(s, existing)) TryBuildSlotView(*view, s, code);
            // Empty slots wait a frame too, so two decks of 8 slots take 16 frames.
            co_await loop_->NextFrame();
        }
    }
    // Reached after all decks are done; a cancelled build returns before it.
    HighlightEmoji();
    RefreshHeader();
}

// Handles additions, removals and exchanges alike by comparing each slot of the current deck with
// its view. A change in another deck just rechecks the current one.
template <class T>
void GeneralDeckController<T>::OnAddEmoji() {
    DeckView<T>* view = nullptr;
    if (!deckList_->TryGetDeck(playerDecks_->IdCurrentDeck(), view)) return;
    const auto slots = playerDecks_->GetCurrentSlots();
    for (size_t i = 0; i < slots.size(); ++i) {
        DeckSlot<T>* viewSlot = nullptr;
        if (!view->TryGetSlot(static_cast<int32_t>(i), viewSlot)) continue;
        const std::string code = slots[i]->Code ? *slots[i]->Code : std::string();
        // This must come before the next test. If the view shows A and the model holds B, A is
        // disposed of here, the slot counts as free, and the branch below builds B. A view that
        // already matches is left alone.
        if (!code.empty() && viewSlot->HasTarget() && viewSlot->Target()->Code() != code) DisposeSlotItem(*viewSlot);
        if (code.empty() && viewSlot->HasTarget())
            DisposeSlotItem(*viewSlot);
        else if (!code.empty() && !viewSlot->HasTarget())
            TryBuildSlotView(*view, static_cast<int32_t>(i), code);
    }
    HighlightEmoji();
    RefreshHeader();
}

// Sets the id first and then reads it back for the list, so the deck shown is the one the model
// reports, whatever index was asked for.
template <class T>
void GeneralDeckController<T>::UpdateActiveDeck(int32_t index) {
    playerDecks_->UpdateIdCurrentDeck(index);
    // Clears the selection, so a view lifted out of the previous deck returns to its slot.
    SetUseAndRemoveEmoji(nullptr);
    deckList_->UpdateDeckSelector(playerDecks_->IdCurrentDeck(), 1, 0);
    deckList_->SetActiveDeck(playerDecks_->IdCurrentDeck());
    this->OnDeckChanged.Invoke();
    RefreshHeader();
}

template <class T>
void GeneralDeckController<T>::RefreshHeader() {
    // Both buttons are enabled first and then disabled for an empty deck, so no earlier state
    // needs to be known.
    deckHeader_->SetInteractButton(HeaderButton::Copy);
    deckHeader_->SetInteractButton(HeaderButton::Clear);
    if (playerDecks_->CurrentDeckIsEmpty()) {
        deckHeader_->SetNotInteractButton(HeaderButton::Copy);
        deckHeader_->SetNotInteractButton(HeaderButton::Clear);
    }
}

// Does nothing when the emoji is not in the current deck or its view is not built yet. The fill
// and each slot refresh call it again, so a view that appears later is still found.
template <class T>
void GeneralDeckController<T>::HighlightEmoji() {
    if (!highlightedEmojiCode || highlightedEmojiCode->empty()) return;
    const std::optional<int32_t> slot = CurrentSlotOf(*highlightedEmojiCode);
    DeckView<T>* view = nullptr;
    T* item = nullptr;
    if (slot && deckList_->TryGetDeck(playerDecks_->IdCurrentDeck(), view) && view->TryGetCardView(*slot, item))
        SetUseAndRemoveEmoji(item);
}

// Three cases: the selected view again switches the selection off, another view replaces it, and
// null just clears it.
template <class T>
void GeneralDeckController<T>::SetUseAndRemoveEmoji(T* newEmoji) {
    T* selected = selectedEmoji.Get();
    if (newEmoji && newEmoji == selected) {
        Deselect(*selected);
        selectedEmoji = {};
    } else {
        // Must run before selectedEmojiCacheParent is reset, because Deselect uses that slot to
        // return the old view to its parent.
        if (selected) Deselect(*selected);
        selectedEmoji = newEmoji;
        selectedEmojiCacheParent = nullptr;
        if (newEmoji) {
            newEmoji->OnDeckItemScaleUp();
            newEmoji->SetUseButtonActive(false);
            newEmoji->SetRemoveButtonActive(true);
            newEmoji->SetBackgroundActive(true);
            // Remembers the slot that holds the view before the view is moved under another
            // parent; Deselect needs it for the way back.
            for (DeckView<T>& view : deckList_->View())
                for (DeckSlot<T>& slot : view.Slots())
                    if (slot.Target() == newEmoji) selectedEmojiCacheParent = &slot;
            if (Engine::Transform* root = deckList_->ObservableRoot) {
                // The world position is saved and set again after the change of parent, so the
                // view does not jump on screen.
                const Engine::Vector3 world = newEmoji->transform().position();
                newEmoji->transform().SetParent(root);
                newEmoji->transform().SetPosition(world);
            }
            // The action listener exists for the selected view alone; Deselect removes it through
            // this token.
            selectedActionListener_ =
                newEmoji->OnDeckItemButtonHandler.AddListener([this](EmojiAction action, DeckItemUI* item) { ProceedEmojiAction(action, item); });
            this->OnDeckEmojiSelect.Invoke();
        }
    }
    deckList_->StopCompletedCopyNotification(playerDecks_->IdCurrentDeck(), CurrentSlotCount());
}

// Undoes what selection did to the view: the listener, the buttons, the background, the parent and
// the scale. Clearing selectedEmoji is left to the caller.
template <class T>
void GeneralDeckController<T>::Deselect(T& emoji) {
    if (selectedActionListener_) emoji.OnDeckItemButtonHandler.RemoveListener(selectedActionListener_);
    selectedActionListener_ = 0;
    emoji.SetUseButtonActive(false);
    emoji.SetRemoveButtonActive(false);
    emoji.SetBackgroundActive(false);
    if (selectedEmojiCacheParent)
        if (Engine::Transform* parent = selectedEmojiCacheParent->SelfRectTransform()) emoji.transform().SetParent(parent);
    emoji.OnDeckItemScaleDown();
}

template <class T>
void GeneralDeckController<T>::ProceedEmojiAction(EmojiAction action, DeckItemUI* item) {
    T* selected = selectedEmoji.Get();
    // The selection decides which emoji is meant; the item that sent the event is used when
    // nothing is selected.
    const std::string code = selected ? selected->Code() : (item ? item->Code() : std::string());
    const std::optional<int32_t> slot = CurrentSlotOf(code);
    if (!slot) {
        log_(std::string("In action ") + EmojiActionName(action) + " for " + (item ? item->Code() : std::string()) +
             " can't find slot in current deck");
        return;
    }
    if (action == EmojiAction::OnClickRemove && selected) {
        // Copied before the removal, since the view may be back in the pool and no longer selected
        // when the event below is sent.
        const std::string removed = selected->Code();
        playerDecks_->RemoveEmojiFromCurrentDeck(*slot);
        // The refresh that the removal caused has put the view back into the pool and dropped the selection.
        if (T* still = selectedEmoji.Get()) still->OnEnlargedDeckItemChanged();
        this->OnDeckEmojiChanged.Invoke(removed);
        audio_->PlayCollectionCardPut();
    } else if (action == EmojiAction::OnClickUse && selected) {
        playerDecks_->AddEmojiIntoCurrentDeck(code, *slot);
        selected->OnEnlargedDeckItemChanged();
        this->OnDeckEmojiChanged.Invoke(code);
    }
    RefreshHeader();
}

// Keeps the token of the press listener because press and release listeners are swapped during
// use. The drag listener stays in place, so its token is not kept.
template <class T>
void GeneralDeckController<T>::Subscribe(T& item) {
    ItemHandlers& h = handlers_[&item];
    h.down = item.OnPointerDownHandler.AddListener([this](const auto&, DeckItemUI* i) { OnPointerDown(i); });
    item.OnBeginDragHandler.AddListener([this](const auto& e, DeckItemUI* i) { EmojiBeginDrag(e, i); });
}

// Swaps the press listener for a release listener, so a tap is one press followed by one release.
// The token tests keep either from being added twice.
template <class T>
void GeneralDeckController<T>::OnPointerDown(DeckItemUI* item) {
    ItemHandlers& h = handlers_[item];
    if (h.down) item->OnPointerDownHandler.RemoveListener(h.down);
    h.down = 0;
    if (!h.up) h.up = item->OnPointerUpHandler.AddListener([this](const auto&, DeckItemUI* i) { OnPointerUp(i); });
    item->OnDeckItemPressed();
    audio_->PlayCollectionCardClick();
}

template <class T>
void GeneralDeckController<T>::OnPointerUp(DeckItemUI* item) {
    ItemHandlers& h = handlers_[item];
    if (h.up) item->OnPointerUpHandler.RemoveListener(h.up);
    h.up = 0;
    if (!h.down) h.down = item->OnPointerDownHandler.AddListener([this](const auto&, DeckItemUI* i) { OnPointerDown(i); });
    // Comes last, after the press listener is back. A second tap on the same view switches the
    // selection off again.
    SetUseAndRemoveEmoji(dynamic_cast<T*>(item));
}

template <class T>
void GeneralDeckController<T>::EmojiBeginDrag(const Halvrek::UI::PointerEventData&, DeckItemUI* item) {
    this->OnDeckEmojiBeginDrag.Invoke();
    if (T* selected = selectedEmoji.Get()) selected->OnEnlargedDeckItemChanged();
    ItemHandlers& h = handlers_[item];
    // Without its release listener the view is not selected when the pointer is let go after a
    // drag. The press listener is put back at once for the next tap.
    if (h.up) {
        item->OnPointerUpHandler.RemoveListener(h.up);
        h.up = 0;
    }
    if (!h.down) h.down = item->OnPointerDownHandler.AddListener([this](const auto&, DeckItemUI* i) { OnPointerDown(i); });
    if (auto* view = dynamic_cast<T*>(item)) dragController_->StartDrag(view->Code(), view->transform().position());
    // Added at the first drag and removed in EmojiEndDrag; the token tests prevent doubles. They
    // are added even if StartDrag made no copy.
    if (!h.endDrag) h.endDrag = item->OnEndDragHandler.AddListener([this](const auto& e, DeckItemUI* i) { EmojiEndDrag(e, i); });
    if (!h.drag) h.drag = item->OnDragHandler.AddListener([this](const auto& e, DeckItemUI*) { dragController_->Drag(e); });
    audio_->PlayCollectionCardDrag();
}

template <class T>
void GeneralDeckController<T>::EmojiEndDrag(const Halvrek::UI::PointerEventData& eventData, DeckItemUI* item) {
    // Copied now, because the removal below can send the item back to the pool while the code is
    // still needed for the event.
    const std::string code = item->Code();
    // Dropping outside the deck area removes the emoji; dropping inside leaves the deck as it was.
    // With dragging switched off the position has no effect.
    if (!deckList_->PositionInDeckRect(eventData.position) && dragController_->UseDrag()) {
        if (const std::optional<int32_t> slot = CurrentSlotOf(code)) {
            playerDecks_->RemoveEmojiFromCurrentDeck(*slot);
            this->OnDeckEmojiChanged.Invoke(code);
        }
    }
    // The removal may have sent the item back to the pool, which dropped its handlers already.
    auto it = handlers_.find(item);
    // The lookup uses find, since indexing would create a new record for a view that was just
    // released.
    if (it != handlers_.end()) {
        if (it->second.endDrag) item->OnEndDragHandler.RemoveListener(it->second.endDrag);
        if (it->second.drag) item->OnDragHandler.RemoveListener(it->second.drag);
        it->second.endDrag = it->second.drag = 0;
    }
    dragController_->FinishDrag();
    RefreshHeader();
}

// Forgets a view before it returns to the pool. handlers_ is keyed by address, so a leftover
// release token would make OnPointerDown skip adding that listener when the same view is used
// again.
template <class T>
void GeneralDeckController<T>::ReleaseItem(T& item) {
    handlers_.erase(&item);
    // Also sweeps out references whose view no longer exists.
    std::erase_if(emojiDeck, [&item](const Engine::Ref<T>& ref) { return ref.Get() == &item || !ref.Get(); });
    if (selectedEmoji.Get() == &item) {
        // A view going back to the pool is never moved by a later deselection.
        selectedEmoji = {};
        selectedEmojiCacheParent = nullptr;
        selectedActionListener_ = 0;
    }
}

// The order matters: the slot lets go first, then the controller's records, and the view is
// disposed of last, when nothing here refers to it. An empty slot passes through without effect.
template <class T>
void GeneralDeckController<T>::DisposeSlotItem(DeckSlot<T>& slot) {
    T* item = slot.Target();
    slot.Remove();
    if (!item) return;
    ReleaseItem(*item);
    item->Dispose();
}

template <class T>
int32_t GeneralDeckController<T>::CurrentSlotCount() const {
    // Without a deck set the count is 0, so the highlight loop does not run and the slots are not
    // asked for.
    if (!playerDecks_->DeckSetModel()) return 0;
    return static_cast<int32_t>(playerDecks_->GetCurrentSlots().size());
}

// Returns the position in GetCurrentSlots(), counted from 0. An empty code never matches, so this
// cannot be used to find a free slot.
template <class T>
std::optional<int32_t> GeneralDeckController<T>::CurrentSlotOf(const std::string& code) const {
    if (code.empty() || !playerDecks_->DeckSetModel()) return std::nullopt;
    const auto slots = playerDecks_->GetCurrentSlots();
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i]->Code && *slots[i]->Code == code) return static_cast<int32_t>(i);
    return std::nullopt;
}

// Shakes a full deck only: one empty slot is enough to end the call.
template <class T>
void GeneralDeckController<T>::EnableAllSlotsShake() {
    for (auto* slot : playerDecks_->GetCurrentSlots())
        if (slot->IsEmpty()) return;
    deckList_->EnableAllSlotsShake(playerDecks_->IdCurrentDeck());
}

template <class T>
void GeneralDeckController<T>::DisableAllSlotsShake() {
    deckList_->DisableAllSlotsShake(playerDecks_->IdCurrentDeck());
}

// The template bodies are in this source file, so a controller for another view type needs its own
// line here.
template class GeneralDeckController<EmojiBaseUI>;

}  // namespace Halvrek::Client::Social
