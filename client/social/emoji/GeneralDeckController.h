/*
 * Splits deck editing between a controller, which holds the view list, the selection and the
 * asynchronous build, and a drag helper, which tells listeners about movement and the end of a
 * drag through two events. The controller keeps the deck list, factory, deck model, drag helper,
 * audio, header and frame loop as raw pointers, so all of them have to outlive it. Show work runs
 * as a coroutine tied to a cancellation source, and the event tokens and listener ids are stored
 * so that the same subscriptions can be undone later.
 */
#pragma once
// The emoji deck strip of the emoji panel: one view per filled slot of every deck, the current deck's
// views kept in step with the model, the tabs, selecting and removing a deck emoji (its remove button or
// a drag out of the deck area) and the slot shakes. The drag controller moves the copy that follows the
// finger; the strip and the collection grid share one.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/collection/CollectionPorts.h"
#include "client/collection/GenericDeck.h"
#include "client/social/emoji/EmojiDeckList.h"
#include "client/social/emoji/EmojiPlayerDecks.h"
#include "client/social/emoji/EmojiViewFactories.h"
#include "meta/model/Event.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::Social {

class EmojiDragController {
public:
    enum class DragState : int32_t { None = 0, Drag = 1 };
    explicit EmojiDragController(BaseUIEmojiFactory& factory) : factory_(&factory) {}

    SharedLogic::Event<Mathf::Vector2> OnDrag;
    SharedLogic::Event<> OnFinishDrag;

    void SetDragRoot(Engine::Transform* root) { dragRoot = root; }
    void StartDrag(const std::string& code, Engine::Vector3 startPosition);
    void Drag(const Halvrek::UI::PointerEventData& eventData);
    void FinishDrag();
    [[nodiscard]] bool UseDrag() const { return useDrag_; }
    [[nodiscard]] DragState CurrentDragState() const { return currentDragState; }
    [[nodiscard]] EmojiBaseUI* CurrentEmojiUI() const { return currentEmojiUI.Get(); }

private:
    BaseUIEmojiFactory* factory_;
    Engine::Ref<EmojiBaseUI> currentEmojiUI;
    // Null until SetDragRoot is called, since the constructor takes only the factory.
    Engine::Transform* dragRoot = nullptr;
    DragState currentDragState = DragState::None;
    bool useDrag_ = true;
};

using Collection::IDeckController;

template <class T>
class GeneralDeckController final : public IDeckController<T> {
public:
    using Log = std::function<void(const std::string&)>;

    GeneralDeckController(DeckList<T>& deckList, BaseUIEmojiFactory& factory, EmojiPlayerDecks& playerDecks,
                          EmojiDragController& dragController, Collection::ICollectionAudio& audio,
                          Collection::IDeckHeaderUI& deckHeader, Tasks::FrameLoop& loop, Log log = {});
    ~GeneralDeckController() override;

    void Initialize() override;
    void Dispose() override;
    void Show() override;
    void EnableAllSlotsShake() override;
    void DisableAllSlotsShake() override;
    // The deck is read at the moment of the call. An enable and its matching disable reach the
    // same slot only while the current deck stays the same: slot 3 enabled on deck 0 is not the
    // slot 3 addressed once deck 1 is current.
    void EnableSlotShake(int32_t idSlot) override { deckList_->EnableSlotShake(playerDecks_->IdCurrentDeck(), idSlot); }
    void DisableSlotShake(int32_t idSlot) override { deckList_->DisableSlotShake(playerDecks_->IdCurrentDeck(), idSlot); }
    void SetUseAndRemoveEmoji(T* newEmoji) override;
    // A null emoji stands for "nothing chosen", so a background click takes the same path as a
    // selection.
    void OnClickBG() override { SetUseAndRemoveEmoji(nullptr); }
    void Obscure(bool, const std::string&) override {}
    // Only stores the code; nothing is highlighted by this call itself.
    void SetHighlightedEmojiCode(const std::string& emojiCode) override { highlightedEmojiCode = emojiCode; }
    void HighlightArmyBg(bool highlight) override { deckList_->HighlightArmyBg(highlight); }

    [[nodiscard]] T* SelectedEmoji() const { return selectedEmoji.Get(); }
    [[nodiscard]] const std::vector<Engine::Ref<T>>& EmojiDeck() const { return emojiDeck; }
    // Both tests are needed: the optional is empty before a build has been started, and a finished
    // task may still sit in it.
    [[nodiscard]] bool Building() const { return showTask_.has_value() && !showTask_->IsCompleted(); }

private:
    struct ItemHandlers {
        int down = 0, up = 0, drag = 0, endDrag = 0;
    };

    // The source is passed by value, so the coroutine frame holds its own share. It stays valid
    // across suspensions even when the member is replaced by a newer source.
    Tasks::Task<void> ShowAsync(std::shared_ptr<Tasks::CancellationTokenSource> source);
    Tasks::Task<void> FillDecks(std::shared_ptr<Tasks::CancellationTokenSource> source);
    bool TryBuildSlotView(DeckView<T>& view, int32_t slotIndex, const std::string& code);
    void OnAddEmoji();
    void UpdateActiveDeck(int32_t index);
    void RefreshHeader();
    void HighlightEmoji();
    void Deselect(T& emoji);
    void ProceedEmojiAction(EmojiAction action, DeckItemUI* item);
    void OnPointerDown(DeckItemUI* item);
    void OnPointerUp(DeckItemUI* item);
    void EmojiBeginDrag(const Halvrek::UI::PointerEventData& eventData, DeckItemUI* item);
    void EmojiEndDrag(const Halvrek::UI::PointerEventData& eventData, DeckItemUI* item);
    void Subscribe(T& item);
    void ReleaseItem(T& item);
    void DisposeSlotItem(DeckSlot<T>& slot);
    [[nodiscard]] int32_t CurrentSlotCount() const;
    // An empty result means the code is in no slot, which keeps that case apart from slot index 0.
    [[nodiscard]] std::optional<int32_t> CurrentSlotOf(const std::string& code) const;

    DeckList<T>* deckList_;
    BaseUIEmojiFactory* factory_;
    EmojiPlayerDecks* playerDecks_;
    EmojiDragController* dragController_;
    Collection::ICollectionAudio* audio_;
    Collection::IDeckHeaderUI* deckHeader_;
    Tasks::FrameLoop* loop_;
    Log log_;

    std::vector<Engine::Ref<T>> emojiDeck;
    Engine::Ref<T> selectedEmoji;
    DeckSlot<T>* selectedEmojiCacheParent = nullptr;
    std::shared_ptr<Tasks::CancellationTokenSource> cancellationTokenSource;
    std::optional<Tasks::Task<void>> showTask_;
    std::optional<std::string> highlightedEmojiCode;
    // Keyed by address, so an entry has to go before its item is freed; a later item could be
    // given the same address and match the stale ids.
    std::map<const DeckItemUI*, ItemHandlers> handlers_;
    int selectedActionListener_ = 0;

    // Subscriptions made by Initialize.
    SharedLogic::Event<Mathf::Vector2>::Token dragToken_ = 0;
    SharedLogic::Event<>::Token finishToken_ = 0, deckIdToken_ = 0;
    SharedLogic::Event<int32_t>::Token tabToken_ = 0;
    // Each token is stored with its slot because it has meaning only for the event that issued it.
    std::vector<std::pair<SharedLogic::MetaModels::Emoji::EmojiDeckSlot*, SharedLogic::Event<>::Token>> slotTokens_;
    SharedLogic::MetaModels::Emoji::EmojiDeckSetModel* deckSet_ = nullptr;
};

// Members without a body here are instantiated for EmojiBaseUI in one source file. Another T needs
// an explicit instantiation of its own.
extern template class GeneralDeckController<EmojiBaseUI>;

}  // namespace Halvrek::Client::Social
