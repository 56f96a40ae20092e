/*
 * Runs the emoji collection grid and turns taps and drags into changes of the current deck.
 * FillContent builds the views and listens for presses; a press adds release and begin-drag
 * listeners, and whichever fires first settles whether it was a tap, a drag to the deck or a
 * scroll, then removes both. Taps pass through SetUseOrRemoveEmoji, which keeps at most one view
 * raised, and its use button adds the emoji or waits for a slot to replace. Slot changes,
 * subscribed to in Initialize, repaint the check marks from the deck model. Dispose drops the
 * views and the subscriptions.
 */
#include "client/social/emoji/EmojiContentController.h"

#include <algorithm>
#include <cmath>

#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/Logger.h"
#include "client/shell/util/StringExtensions.h"

namespace Halvrek::Client::Social {

using Extensions::StringExtensions::Localize;

// Takes the content out of automatic layout before FillContent adds cells. ActivateFitter must
// follow, or the scroll view stays disabled. A missing widget just skips the steps that need it.
void EmojiContentViewUI::DeactivateFitter() {
    auto* scroll = Scroll();
    auto* content = Content();
    if (scroll) {
        scroll->SetEnabled(false);
        scroll->SetVerticalNormalizedPosition(1);
    }
    if (auto* fitter = _fitter.Get(*this)) fitter->SetEnabled(false);
    // The scroll view is its own viewport: the grid takes the viewport's own rectangle (the viewport's place
    // in its parent would shift the grid by as much inside it).
    if (content && scroll)
        if (auto* viewport = dynamic_cast<Engine::RectTransform*>(&scroll->transform())) {
            content->SetLocalPosition({0, 0, 0});
            content->sizeDelta = viewport->sizeDelta;
            content->pivot = viewport->pivot;
        }
}

// Turns scrolling and fitting back on once the cells exist. SetLayout runs before sizeDelta is
// read, so that the offset below uses the height as the fitter left it.
void EmojiContentViewUI::ActivateFitter() {
    auto* scroll = Scroll();
    auto* content = Content();
    if (scroll) scroll->SetEnabled(true);
    if (auto* fitter = _fitter.Get(*this)) {
        fitter->SetEnabled(true);
        fitter->SetLayout();
    }
    if (content) {
        auto* grid = _grid.Get(*this);
        const float cell = grid ? grid->cellSize.y : 0;
        const float spacing = grid ? grid->spacing.y : 0;
        const Engine::Vector3 p = content->localPosition();
        // The local y goes down by half the height plus one row. With a height of 600, cells of
        // 200 and a spacing of 20 it becomes -(300 + 200 + 20) = -520; without a grid the row
        // counts as 0 and it is -300.
        content->SetLocalPosition({p.x, -(content->sizeDelta.y / 2 + cell + spacing), p.z});
    }
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

// The grid rests at its start: its top edge on the viewport's, whatever the pivots of the two (a local y of 0
// put a centred grid's middle there, so a single row floated mid-panel).
void EmojiContentViewUI::FixScroll() {
    auto* scroll = Scroll();
    if (!scroll) return;
    // The grid lays its new cells out at once (they sat where they were made, in its middle).
    if (scroll->content) Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*scroll->content);
    scroll->SetVerticalNormalizedPosition(1);
}

// Copies the spacing from the grid to the group, so the grid stays the one place where it is set.
void EmojiContentViewUI::SetGridSpacing() {
    auto* group = _gridGroup.Get(*this);
    auto* grid = _grid.Get(*this);
    if (group && grid) group->spacing = grid->spacing;
}

// Uses the same scale as the other methods here, where 1 is the top of the list.
void EmojiContentViewUI::SetScrollPosition() {
    if (auto* scroll = Scroll()) scroll->SetVerticalNormalizedPosition(normalizedPosition);
}

// Compares the length of the velocity, so direction does not matter: (3, 4) counts as 5. A speed
// equal to ScrollingSpeed is not scrolling yet, and without a scroll view the answer is false,
// which lets presses count as taps.
bool EmojiContentViewUI::IsScrolling() const {
    const auto* scroll = Scroll();
    if (!scroll) return false;
    const float speed = std::sqrt(scroll->velocity.x * scroll->velocity.x + scroll->velocity.y * scroll->velocity.y);
    return speed > ScrollingSpeed;
}

void EmojiContentViewUI::StopMovement() {
    if (auto* scroll = Scroll()) scroll->StopMovement();
}

// Moves the content by the pointer's vertical step and leaves x alone: from y 100, a step of 30
// leads to 130. The sideways part of the movement is dropped.
void EmojiContentViewUI::OnScrollDrag(const Halvrek::UI::PointerEventData& e) {
    auto* scroll = Scroll();
    if (!scroll || !scroll->content) return;
    const Engine::Vector3 p = scroll->content->localPosition();
    scroll->content->SetLocalPosition({p.x, p.y + e.delta.y, p.z});
}

EmojiContentController::EmojiContentController(EmojiContentViewUI& viewUI, EmojiPlayerDecks& playerDecks,
                                               EmojiDirector& emojiDirector, BaseUIEmojiFactory& factory,
                                               Collection::ICollectionAudio& audio, EmojiDragController& dragController,
                                               DeckList<EmojiBaseUI>& deckList, IEmojiRewardSources& rewards,
                                               Engine::Transform* tooltipObservableRoot, DummyFakeGO& fakeTooltip)
    : viewUI_(&viewUI), playerDecks_(&playerDecks), emojiDirector_(&emojiDirector), factory_(&factory), audio_(&audio),
      dragController_(&dragController), deckList_(&deckList), rewards_(&rewards), tooltipObservableRoot_(tooltipObservableRoot),
      fakeTooltip_(&fakeTooltip) {}

// The callbacks capture this controller and must be gone before it is. After Dispose the token is
// 0 and the slot list is empty, so nothing is unsubscribed twice.
EmojiContentController::~EmojiContentController() {
    if (replaceToken_) deckList_->OnReplaceCard.Unsubscribe(replaceToken_);
    for (auto& [slot, token] : slotTokens_) slot->OnChanged.Unsubscribe(token);
}

// Subscribes to the slots of all decks, not just the current one, so switching decks needs no new
// subscriptions. Call it once: a second call would subscribe each slot again. Decks without slots
// and empty slot entries are skipped.
void EmojiContentController::Initialize(DummyFakeEmoji& fakeEmoji) {
    fakeEmoji_ = &fakeEmoji;
    for (auto* deck : playerDecks_->AllDecks()) {
        if (!deck || !deck->Slots) continue;
        for (auto& slot : *deck->Slots)
            if (slot) slotTokens_.emplace_back(slot.Get(), slot->OnChanged.Subscribe([this] { UpdateSelectedContent(); }));
    }
}

// Searches the list from the front. Null means either that the code is unknown or that its view no
// longer exists.
EmojiBaseUI* EmojiContentController::View(const std::string& code) const {
    for (const auto& [key, view] : emojiKeyValue)
        if (key == code) return view.Get();
    return nullptr;
}

// Adds the views that are still missing, so it can be called again when the collection grows. The
// fitter is off while cells are made and comes back before the scroll position is fixed, since
// both later steps need the finished cells.
void EmojiContentController::FillContent() {
    viewUI_->DeactivateFitter();
    for (const EmojiModel* model : playerDecks_->GetEmojiCollection()) {
        const std::string code = model->Code.value_or(std::string());
        // Skips a model without a code and a code that already has a view, which also keeps
        // duplicates in the collection from showing twice.
        if (code.empty() || View(code)) continue;
        EmojiBaseUI* view = nullptr;
        if (!factory_->TryCreateCollectionEmojiUI(code, viewUI_->Content(), view)) continue;
        emojiKeyValue.emplace_back(code, view);
        // The press is the one event listened to from the start; release, drag and button
        // listeners come and go with each gesture.
        view->OnPointerDownHandler.AddListener([this](const auto&, DeckItemUI* item) {
            if (auto* v = dynamic_cast<EmojiBaseUI*>(item)) OnPress(*v);
        });
    }
    viewUI_->ActivateFitter();
    viewUI_->FixScroll();
    UpdateSelectedContent();
}

// Does nothing for an emoji that is not new, so callers may pass a view without checking first.
void EmojiContentController::SetViewed(EmojiBaseUI& view) {
    if (!view.Emoji.IsNew) return;
    emojiDirector_->SetEmojiViewed(view.Emoji.Code);
    view.SetActiveInfo(false);
}

// Repaints from the deck model and not from the selection. An emoji in the current deck also
// counts as viewed, so it loses its info badge without being tapped.
void EmojiContentController::UpdateSelectedContent() {
    for (const auto& [code, ref] : emojiKeyValue) {
        EmojiBaseUI* view = ref.Get();
        if (!view) continue;
        if (playerDecks_->GetSlotFromCurrentDeck(code)) {
            view->SetActiveCheckMark(true);
            view->SetAsNotSelectedImage();
            SetViewed(*view);
        } else {
            view->SetActiveCheckMark(false);
            view->SetAsSelectedImage();
        }
    }
}

// Removes one kind of listener from a view; the member pointer tells both which id to read and
// which event it belongs to. An id of 0 means not attached, so detaching twice is harmless, and
// writing 0 back lets the next press attach again.
void EmojiContentController::Detach(EmojiBaseUI& view, int Handlers::*which) {
    Handlers& h = handlers_[&view];
    const int id = h.*which;
    if (!id) return;
    if (which == &Handlers::up) view.OnPointerUpHandler.RemoveListener(id);
    if (which == &Handlers::beginDrag) view.OnBeginDragHandler.RemoveListener(id);
    if (which == &Handlers::drag) view.OnDragHandler.RemoveListener(id);
    if (which == &Handlers::endDrag) view.OnEndDragHandler.RemoveListener(id);
    if (which == &Handlers::action) view.OnDeckItemButtonHandler.RemoveListener(id);
    h.*which = 0;
}

void EmojiContentController::OnPress(EmojiBaseUI& view) {
    // Read before StopMovement, because a list that has been stopped would no longer count as
    // scrolling. A press that halts a moving list must not select the emoji under it.
    skipSelectEmoji = viewUI_->IsScrolling();
    viewUI_->StopMovement();
    if (view.Emoji.CanUse) view.OnDeckItemPressed();
    Handlers& h = handlers_[&view];
    // The id checks keep repeated presses from adding the same listener twice, which would make
    // one release toggle the selection twice and so undo itself.
    if (!h.up)
        h.up = view.OnPointerUpHandler.AddListener([this](const auto&, DeckItemUI* item) {
            if (auto* v = dynamic_cast<EmojiBaseUI*>(item)) OnRelease(*v);
        });
    if (!h.beginDrag)
        h.beginDrag = view.OnBeginDragHandler.AddListener([this](const auto& e, DeckItemUI* item) {
            if (auto* v = dynamic_cast<EmojiBaseUI*>(item)) OnBeginDrag(e, *v);
        });
    audio_->PlayCollectionCardClick();
}

// Ends a press that did not become a drag. A press that stopped the list just restores the view, a
// usable emoji toggles its selection, and a locked one clears the selection and toggles its
// tooltip instead.
void EmojiContentController::OnRelease(EmojiBaseUI& view) {
    if (skipSelectEmoji) {
        view.OnNormalDeckItemChanged();
    } else if (view.Emoji.CanUse) {
        SetUseOrRemoveEmoji(&view);
        CloseTooltip();
    } else {
        SetUseOrRemoveEmoji(nullptr);
        view.transform().SetLocalScale({1, 1, 1});
        ToggleTooltip(view);
    }
    // Both go, because a begin-drag listener left behind would belong to a gesture that is already
    // over.
    Detach(view, &Handlers::up);
    Detach(view, &Handlers::beginDrag);
    skipSelectEmoji = false;
}

void EmojiContentController::Raise(EmojiBaseUI& view) {
    // Remembered before the placeholder goes in, since Lower needs this index to put the view back
    // in its old place in the grid.
    selectedEmojiCacheParent = view.transform().GetSiblingIndex();
    if (fakeEmoji_) {
        fakeEmoji_->TargetEmoji = &view.transform();
        fakeEmoji_->ReplaceToFakeEmoji(viewUI_->Content(), deckList_->ObservableRoot, selectedEmojiCacheParent);
    }
    view.OnDeckItemScaleUp();
    view.SetUseButtonActive(true);
    view.SetRemoveButtonActive(false);
    view.SetBackgroundActive(true);
    // The copy of this emoji in the deck is dimmed while the view is raised; Lower lifts that
    // again.
    if (playerDecks_->HasEmojiInCurrentDeck(view.Code())) OnObscureDeckEmoji.Invoke(true, view.Code());
    Handlers& h = handlers_[&view];
    if (!h.action) h.action = view.OnDeckItemButtonHandler.AddListener([this](EmojiAction action, DeckItemUI*) { OnUseAction(action); });
    OnCollectionEmojiSelect.Invoke();
}

// Undoes Raise. The placeholder is exchanged back just when it stands for this very view, so
// lowering one emoji cannot disturb another's placeholder. The undimming is sent without asking
// whether the emoji is in the deck, as its membership may have changed since Raise.
void EmojiContentController::Lower(EmojiBaseUI& view) {
    if (fakeEmoji_ && fakeEmoji_->TargetEmoji.Get() == &view.transform())
        fakeEmoji_->ReestablishEmoji(viewUI_->Content(), deckList_->ObservableRoot, selectedEmojiCacheParent);
    view.OnDeckItemScaleDown();
    view.SetUseButtonActive(false);
    view.SetRemoveButtonActive(false);
    view.SetBackgroundActive(false);
    Detach(view, &Handlers::action);
    OnObscureDeckEmoji.Invoke(false, view.Code());
}

// Sole place where the raised view changes. Passing the raised view lowers it, passing another
// lowers the old one and raises the new, and null just lowers. With A raised, a tap on B leaves B
// raised, and a second tap on B leaves none.
void EmojiContentController::SetUseOrRemoveEmoji(EmojiBaseUI* newEmoji) {
    EmojiBaseUI* selected = selectedEmoji.Get();
    if (newEmoji && newEmoji == selected) {
        Lower(*selected);
        selectedEmoji = {};
        OnDisableAllSlotsShake.Invoke();
    } else {
        if (selected) {
            Lower(*selected);
            OnDisableAllSlotsShake.Invoke();
        }
        selectedEmoji = newEmoji;
        if (newEmoji) Raise(*newEmoji);
    }
    if (newEmoji) SetViewed(*newEmoji);
}

// A key without a translation sends an empty text instead of failing.
void EmojiContentController::Message(const char* key) {
    OnMessageAddingToDeck.Invoke(LocalizationTable::Current().Text(key).value_or(std::string()));
}

// Handles the button of the raised emoji. Remove just ends the selection and leaves the deck
// alone; use adds the emoji, reports that it is already there, or, with a full deck, starts
// waiting for a slot to replace.
void EmojiContentController::OnUseAction(EmojiAction action) {
    switch (action) {
        case EmojiAction::OnClickRemove:
            SetUseOrRemoveEmoji(nullptr);
            return;
        case EmojiAction::OnClickUse: break;
        default:
            Logger::LogError(std::string("Not implement switch fo action ") + EmojiActionName(action));
            return;
    }
    EmojiBaseUI* selected = selectedEmoji.Get();
    if (!selected) return;
    const bool inDeck = playerDecks_->HasEmojiInCurrentDeck(selected->Code());
    selected->OnEnlargedDeckItemChanged();
    EmojiDeckSlot* freeSlot = nullptr;
    const bool hasFree = emojiDirector_->HasFreeSlotFromCurrentDeck(freeSlot);
    // Membership is tested along with the free slot, so an emoji already in the deck is not added
    // again even when there is room.
    if (!inDeck && hasFree) {
        const auto slots = playerDecks_->GetCurrentSlots();
        // The director returns a slot pointer but the deck wants an index, so the slot is looked
        // up in the current list: the third slot gives 2.
        const auto index = static_cast<int32_t>(std::find(slots.begin(), slots.end(), freeSlot) - slots.begin());
        playerDecks_->AddEmojiIntoCurrentDeck(selected->Code(), index);
        selected->SetActiveCheckMark(true);
        selected->SetAsNotSelectedImage();
        SetViewed(*selected);
        SetUseOrRemoveEmoji(nullptr);
    } else if (inDeck) {
        Message(AddExistEmoji);
        SetViewed(*selected);
        SetUseOrRemoveEmoji(nullptr);
    } else {
        Message(AddEmojiToFullDeck);
        OnEnableAllSlotsShake.Invoke();
        // The emoji stays raised while the player picks a slot, and ReplaceStep takes it from
        // here. The token check keeps a second press of the button from subscribing twice.
        lastSelectedEmoji = selected;
        if (!replaceToken_) replaceToken_ = deckList_->OnReplaceCard.Subscribe([this](Mathf::Vector2 p) { ReplaceStep(p); });
    }
}

// Gives the first slot whose rectangle holds the position. A slot without a rectangle is passed
// over, and the result is empty when the current deck has no view or the position lies between
// slots.
std::optional<int32_t> EmojiContentController::SlotIndexUnder(Mathf::Vector2 position) const {
    DeckView<EmojiBaseUI>* view = nullptr;
    if (!deckList_->TryGetDeck(playerDecks_->IdCurrentDeck(), view)) return std::nullopt;
    const auto count = static_cast<int32_t>(playerDecks_->GetCurrentSlots().size());
    for (int32_t i = 0; i < count; ++i) {
        Engine::RectTransform* rect = nullptr;
        if (view->TryGetSlotRect(i, rect) && DeckList<EmojiBaseUI>::PositionInSlotRect(position, *rect)) return i;
    }
    return std::nullopt;
}

void EmojiContentController::ReplaceStep(Mathf::Vector2 position) {
    // One position is enough: the subscription ends before anything is checked, so a tap outside
    // the deck cancels the waiting instead of leaving it open.
    if (replaceToken_) deckList_->OnReplaceCard.Unsubscribe(replaceToken_);
    replaceToken_ = 0;
    OnDisableAllSlotsShake.Invoke();
    if (!deckList_->PositionInDeckRect(position)) return;
    EmojiBaseUI* waiting = lastSelectedEmoji.Get();
    if (!waiting) return;
    if (const std::optional<int32_t> slot = SlotIndexUnder(position)) {
        // The old emoji leaves the slot before the new one enters, and both calls use the same
        // index. A tap on the third slot replaces index 2 and leaves the other slots as they are.
        playerDecks_->RemoveEmojiFromCurrentDeck(*slot);
        playerDecks_->AddEmojiIntoCurrentDeck(waiting->Code(), *slot);
        SetViewed(*waiting);
    }
}

// Decides by direction what the gesture is: a movement to the right picks up a usable emoji when
// dragging is enabled, and anything else scrolls the list. A movement of length 0 has no direction
// and scrolls too.
void EmojiContentController::OnBeginDrag(const Halvrek::UI::PointerEventData& e, EmojiBaseUI& view) {
    CloseTooltip();
    const float length = std::sqrt(e.delta.x * e.delta.x + e.delta.y * e.delta.y);
    bool rightwards = false;
    if (length > 0) {
        // The signed angle from (-1, 0) to the movement, in 0..360: 180 points to the right.
        float angle = std::atan2(-e.delta.y / length, -e.delta.x / length) * 180.0f / 3.14159265f;
        if (angle < 0) angle += 360;
        // Accepts less than 45 degrees to either side of right. A step of (2, 1) gives about
        // 206.6, which is 26.6 away and starts a drag; straight up gives 270, which is 90 away and
        // scrolls.
        rightwards = std::fabs(angle - 180) < 45;
    }
    Handlers& h = handlers_[&view];
    if (rightwards && view.Emoji.CanUse && dragController_->UseDrag()) {
        // Another raised emoji is lowered first. The dragged one may stay raised, so afterwards
        // the selection is either this view or nothing.
        if (selectedEmoji.Get() && selectedEmoji.Get() != &view) SetUseOrRemoveEmoji(nullptr);
        dragController_->StartDrag(view.Code(), view.transform().position());
        OnCollectionEmojiBeginDrag.Invoke();
        // Tells the two remaining cases apart: a raised view gets the enlarged handling, a resting
        // one the normal handling.
        if (selectedEmoji.Get())
            selectedEmoji.Get()->OnEnlargedDeckItemChanged();
        else
            view.OnNormalDeckItemChanged();
        if (playerDecks_->HasEmojiInCurrentDeck(view.Code())) OnObscureDeckEmoji.Invoke(true, view.Code());
        OnEnableAllSlotsShake.Invoke();
        OnHighlightArmyBg.Invoke(true);
        h.drag = view.OnDragHandler.AddListener([this](const auto& ev, DeckItemUI*) { OnEmojiDrag(ev); });
        h.endDrag = view.OnEndDragHandler.AddListener([this](const auto& ev, DeckItemUI* item) {
            if (auto* v = dynamic_cast<EmojiBaseUI*>(item)) OnEmojiEndDrag(ev, *v);
        });
        audio_->PlayCollectionCardDrag();
    } else {
        // The view took the pointer, so the scroll start, steps and end are passed on by hand for
        // the list to follow.
        viewUI_->OnScrollBeginDrag(e);
        view.OnNormalDeckItemChanged();
        h.drag = view.OnDragHandler.AddListener([this](const auto& ev, DeckItemUI*) { viewUI_->OnScrollDrag(ev); });
        h.endDrag = view.OnEndDragHandler.AddListener([this](const auto& ev, DeckItemUI* item) {
            if (auto* v = dynamic_cast<EmojiBaseUI*>(item)) OnScrollEnd(ev, *v);
        });
    }
    // With the release listener gone, letting go after a drag or scroll is not taken for a tap.
    Detach(view, &Handlers::up);
    Detach(view, &Handlers::beginDrag);
}

void EmojiContentController::OnEmojiDrag(const Halvrek::UI::PointerEventData& e) {
    OnHighlightArmyBg.Invoke(true);
    dragController_->Drag(e);
}

// Finishes a drag to the deck. A drop inside it adds or replaces, or explains why not; a drop
// elsewhere changes no deck. The clean-up below runs in both cases.
void EmojiContentController::OnEmojiEndDrag(const Halvrek::UI::PointerEventData& e, EmojiBaseUI& view) {
    const std::string code = view.Code();
    if (deckList_->PositionInDeckRect(e.position) && dragController_->UseDrag()) {
        const char* message = nullptr;
        EmojiDeckSlot* freeSlot = nullptr;
        if (playerDecks_->HasEmojiInCurrentDeck(code)) {
            message = AddExistEmoji;
        } else if (emojiDirector_->HasFreeSlotFromCurrentDeck(freeSlot)) {
            const auto slots = playerDecks_->GetCurrentSlots();
            const auto index = static_cast<int32_t>(std::find(slots.begin(), slots.end(), freeSlot) - slots.begin());
            playerDecks_->AddEmojiIntoCurrentDeck(code, index);
            SetUseOrRemoveEmoji(nullptr);
            SetViewed(view);
        } else if (const std::optional<int32_t> slot = SlotIndexUnder(e.position)) {
            playerDecks_->RemoveEmojiFromCurrentDeck(*slot);
            playerDecks_->AddEmojiIntoCurrentDeck(code, *slot);
            SetUseOrRemoveEmoji(nullptr);
            SetViewed(view);
        } else {
            // Reached with a full deck and a drop between the slots, where there is nothing to
            // replace.
            message = AddEmojiToFullDeck;
        }
        if (message) {
            Message(message);
            SetViewed(view);
        }
    }
    // An emoji that is still raised keeps its deck copy dimmed until Lower, so the reset is sent
    // when nothing is selected.
    if (!selectedEmoji.Get()) OnObscureDeckEmoji.Invoke(false, std::string());
    OnDisableAllSlotsShake.Invoke();
    OnHighlightArmyBg.Invoke(false);
    Detach(view, &Handlers::drag);
    Detach(view, &Handlers::endDrag);
    dragController_->FinishDrag();
    // Brings check marks and backgrounds in line with the deck, whichever way the drop went.
    UpdateSelectedContent();
}

// Scrolling ends a selection, so no raised view stays behind after the list has moved.
void EmojiContentController::OnScrollEnd(const Halvrek::UI::PointerEventData& e, EmojiBaseUI& view) {
    SetUseOrRemoveEmoji(nullptr);
    OnCollectionEmojiSelect.Invoke();
    Detach(view, &Handlers::drag);
    Detach(view, &Handlers::endDrag);
    viewUI_->OnScrollEndDrag(e);
}

// Names one source even if several offer the emoji, in the order shop, trophy road, current
// season, previous season. An emoji found in none of them gets the text about future seasons.
std::string EmojiContentController::TooltipText(const std::string& code) const {
    int32_t arena = 0, reward = 0, currentLevel = 0, prevLevel = 0;
    bool currentPremium = false, prevPremium = false;
    const bool shop = rewards_->TryGetProductWithEmoji(code);
    const bool road = rewards_->TryGetArenaAndRewardIndexWithEmoji(code, arena, reward);
    const bool current = rewards_->TryGetLevelIndexWithEmojiCurrentSeason(code, currentLevel, currentPremium);
    const bool prev = rewards_->TryGetLevelIndexWithEmojiPrevSeason(code, prevLevel, prevPremium);
    if (shop) return Localize("Emoji/CanBeBuyInShop");
    // The arena index starts at 0 and is shown from 1, so index 2 reads as 3. The season levels
    // below are printed as they come.
    if (road) return Localize("Emoji/CanBeObtainedInTheTrophyRoad") + " " + std::to_string(arena + 1);
    if (current)
        return Localize(currentPremium ? "Emoji/CanBeObtainedInTheCurrentWarpassSeason" : "Emoji/CanBeObtainedInTheCurrentRewardsSeason") +
               " " + std::to_string(currentLevel);
    if (prev)
        return Localize(prevPremium ? "Emoji/CanBeObtainedInThePrevWarpassSeason" : "Emoji/CanBeObtainedInThePrevRewardsSeason") + " " +
               std::to_string(prevLevel);
    return Localize("Emoji/ComingInFutureSeasons");
}

// A second tap on the same locked emoji closes its tooltip and does not open it again.
void EmojiContentController::ToggleTooltip(EmojiBaseUI& view) {
    if (displayedEmoji.Get() == &view) {
        CloseTooltip();
        return;
    }
    // Closes the tooltip of another emoji first, so at most one is open and one sprite animation
    // started here keeps playing.
    CloseTooltip();
    Engine::Transform* center = nullptr;
    view.ShowTooltip("", TooltipText(view.Code()), false, center);
    fakeTooltip_->SetTarget(&view.transform());
    fakeTooltip_->UpdateFakeGo();
    view.SetTooltipActive(true, tooltipObservableRoot_);
    view.PlaySpriteAnimation({});
    displayedEmoji = &view;
}

// Does nothing when no tooltip is open or its view is gone, so callers need not check. The
// animation stops too, because ToggleTooltip started it along with the tooltip.
void EmojiContentController::CloseTooltip() {
    EmojiBaseUI* shown = displayedEmoji.Get();
    if (!shown) return;
    shown->SetTooltipActive(false, tooltipObservableRoot_);
    shown->StopSpriteAnimation();
    displayedEmoji = {};
}

// Builds an order without moving any view. Id 0 sorts the whole collection by one rule; the other
// order puts groups one after another and sorts inside each.
std::vector<Engine::Ref<EmojiBaseUI>> EmojiContentController::BuildSort(int32_t idSort) const {
    std::vector<EmojiBaseUI*> all;
    for (const auto& [code, ref] : emojiKeyValue)
        if (EmojiBaseUI* v = ref.Get()) all.push_back(v);
    std::vector<Engine::Ref<EmojiBaseUI>> out;
    auto rarity = [](const EmojiBaseUI* v) { return static_cast<int32_t>(v->Emoji.Rarity); };
    if (idSort == 0) {
        std::stable_sort(all.begin(), all.end(), [&](const EmojiBaseUI* a, const EmojiBaseUI* b) {
            // Lower rarity first, then usable before locked, then the higher group value. A locked
            // emoji of rarity 1 thus still comes before a usable one of rarity 2.
            if (rarity(a) != rarity(b)) return rarity(a) < rarity(b);
            if (a->Emoji.CanUse != b->Emoji.CanUse) return a->Emoji.CanUse;
            return static_cast<int>(a->Emoji.Group) > static_cast<int>(b->Emoji.Group);
        });
        for (EmojiBaseUI* v : all) out.emplace_back(v);
        return out;
    }
    const char* words[] = {ShuGuardsmanStartedCode, PictFiannStartedCode, AfroNeithprincessStartedCode, RomPrincipesStartedCode};
    auto group = [&](bool usable, EmojiGroup kind, const char* word) {
        std::vector<EmojiBaseUI*> part;
        for (EmojiBaseUI* v : all) {
            if (v->Emoji.CanUse != usable || v->Emoji.Group != kind) continue;
            // Image emojis are grouped by a word found anywhere in the name of their image
            // content; text emojis pass null and skip this test.
            if (word && v->ImageContentName().find(word) == std::string::npos) continue;
            part.push_back(v);
        }
        std::stable_sort(part.begin(), part.end(), [&](const EmojiBaseUI* a, const EmojiBaseUI* b) {
            if (rarity(a) != rarity(b)) return rarity(a) < rarity(b);
            // Text emojis of equal rarity run by code from high to low, so b comes before a. For
            // images neither side is smaller, and the stable sort keeps their collection order.
            if (kind == EmojiGroup::Text) return a->Emoji.Code > b->Emoji.Code;
            return false;
        });
        for (EmojiBaseUI* v : part) out.emplace_back(v);
    };
    // Gives eight image groups: the usable ones word by word, then the locked ones in the same
    // order of words. The text emojis follow, usable first.
    for (bool usable : {true, false})
        for (const char* word : words) group(usable, EmojiGroup::Image, word);
    group(true, EmojiGroup::Text, nullptr);
    group(false, EmojiGroup::Text, nullptr);
    return out;
}

// Builds each order at its first request and keeps it until Dispose, so fill the collection before
// asking. Ids other than 0 and 1 return an empty list, held in a member because the result is a
// reference.
const std::vector<Engine::Ref<EmojiBaseUI>>& EmojiContentController::GetSortedCollection(int32_t idSort) {
    if (idSort != 0 && idSort != 1) {
        emptySort_.clear();
        return emptySort_;
    }
    auto it = cachedCollectionSorts.find(idSort);
    if (it == cachedCollectionSorts.end()) it = cachedCollectionSorts.emplace(idSort, BuildSort(idSort)).first;
    return it->second;
}

void EmojiContentController::SortNext(int32_t idSort) {
    // A raised emoji has a placeholder in the grid, so it has to be back in its own place before
    // the indices are dealt out.
    SetUseOrRemoveEmoji(nullptr);
    const auto& sorted = GetSortedCollection(idSort);
    // Indices are set in rising order, so placing one view does not push those already placed out
    // of position. A view that no longer exists is skipped.
    for (size_t i = 0; i < sorted.size(); ++i)
        if (EmojiBaseUI* v = sorted[i].Get()) v->transform().SetSiblingIndex(i);
}

// The tooltip closes while its view is still in use, before the views are disposed of.
void EmojiContentController::Dispose() {
    CloseTooltip();
    if (replaceToken_) deckList_->OnReplaceCard.Unsubscribe(replaceToken_);
    // Set to 0 so that the destructor does not unsubscribe a second time.
    replaceToken_ = 0;
    selectedEmoji = {};
    for (auto& [code, ref] : emojiKeyValue)
        if (EmojiBaseUI* v = ref.Get()) v->Dispose();
    emojiKeyValue.clear();
    cachedCollectionSorts.clear();
    // The records are keyed by view address and hold listener ids, so they must not outlast the
    // views: an old id would make a later press skip attaching its listeners.
    handlers_.clear();
    for (auto& [slot, token] : slotTokens_) slot->OnChanged.Unsubscribe(token);
    slotTokens_.clear();
}

}  // namespace Halvrek::Client::Social
