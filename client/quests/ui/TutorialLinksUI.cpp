/*
 * Answers the start of a lobby tutorial step with a highlight request. The base class subscribes
 * in Start, so the hub must be set before then. When a step starts, each derived class looks up
 * the signal's code in its own _stepsData and builds StepItems, either copied from the table or
 * resolved at that moment through hub requests or the war pass view. FireSignalHighlightElements
 * then sends the list back over the same hub.
 */
#include "client/quests/ui/TutorialLinksUI.h"

#include "client/collection/CollectionCardUI.h"
#include "client/collection/CollectionSignals.h"
#include "client/collection/DeckCardUI.h"
#include "client/quests/WarPassSystem.h"
#include "client/quests/ui/WarPassLobbyPanelViewUI.h"

namespace Halvrek::Client::Tutorial {

namespace {
using Collection::CardAction;
}  // namespace

void BaseLobbyTutorialLinksUI::Start() {
    if (!signalBus_) return;
    subscription_ = signalBus_->Subscribe<StartStepLobbyTutorialSignal>(
        std::function<void(const StartStepLobbyTutorialSignal&)>([this](const StartStepLobbyTutorialSignal& s) { OnStartStepLobbyTutorialSignal(s); }));
}

void BaseLobbyTutorialLinksUI::FireSignalHighlightElements(std::vector<StepItem> items) {
    if (signalBus_) signalBus_->Fire(Lobby::HighlightElementsLobbyTutorialSignal{std::move(items)});
}

void CommonLobbyTutorialLinksUI::OnStartStepLobbyTutorialSignal(const StartStepLobbyTutorialSignal& signal) {
    // The first entry with the code wins, so a later duplicate is never reached, and an unknown
    // code sends nothing. Unlike the run-time links below, a matching entry with no items still
    // fires, with an empty list.
    for (const auto& step : _stepsData)
        if (step._code == signal.Code) {
            FireSignalHighlightElements(step._items);
            return;
        }
}

CommonLobbyTutorialLinksUI::StepItem& CommonLobbyTutorialLinksUI::ItemAt(size_t step, size_t item) {
    // Growing on demand lets entries come in any order: ItemAt(2, 0) on an empty table makes
    // entries 0, 1 and 2, the first two with empty item lists. A later call that grows either
    // vector can move its elements, so use the returned reference before calling again.
    if (_stepsData.size() <= step) _stepsData.resize(step + 1);
    auto& items = _stepsData[step]._items;
    if (items.size() <= item) items.resize(item + 1);
    return items[item];
}

// Copied items still point at the source's transforms until they are remapped here.
void CommonLobbyTutorialLinksUI::RemapReferences(const Engine::CloneMap& map) {
    for (auto& step : _stepsData)
        for (auto& item : step._items) map.Remap(item._transform);
}

DynamicStepItem<CollectionLobbyTutorialLinksUI::DynamicItemType>& CollectionLobbyTutorialLinksUI::ItemAt(size_t step, size_t item) {
    if (_stepsData.size() <= step) _stepsData.resize(step + 1);
    auto& items = _stepsData[step]._items;
    if (items.size() <= item) items.resize(item + 1);
    return items[item];
}

// Resolves one table row against the cards on screen. The result is false when there is no hub, no
// card answers or the card lacks the wanted button, and the caller then drops the row.
bool CollectionLobbyTutorialLinksUI::TryMakeItem(DynamicItemType type, bool isLocked, const std::string& cardCode, StepItem& item) const {
    auto* hub = SignalBus();
    if (!hub) return false;
    item = StepItem{};
    item._isLocked = isLocked;
    item._actionType = StepItemActionType::Click;
    const auto collectionCard = [&](CardAction action) {
        Collection::CollectionCardUI* card = nullptr;
        // The answer comes through a callback that writes to a local, so it counts only if it
        // arrives before Fire returns; otherwise card stays null.
        hub->Fire(Collection::GetCollectionCardSignal{cardCode, action, [&card](Collection::CollectionCardUI* c) { card = c; }});
        return card;
    };
    const auto deckCard = [&](CardAction action) {
        Collection::DeckCardUI* card = nullptr;
        hub->Fire(Collection::GetDeckCardSignal{cardCode, action, [&card](Collection::DeckCardUI* c) { card = c; }});
        return card;
    };
    switch (type) {
        case DynamicItemType::SelectCollectionCard:
            if (auto* card = collectionCard(CardAction::OnClickDetails)) item._transform = &card->transform();
            break;
        case DynamicItemType::ClickDetailsCollectionCard:
            if (auto* card = collectionCard(CardAction::OnClickDetails))
                if (auto* button = card->GetCardInfoButton()) item._transform = &button->transform();
            break;
        case DynamicItemType::DragToDeckCollectionCard:
            if (auto* card = collectionCard(CardAction::OnClickUse)) {
                // A drag needs both ends: the card's transform as the start and the deck position
                // as the goal.
                item._actionType = StepItemActionType::Drag;
                item._transform = &card->transform();
                // No answer leaves the zero vector.
                Mathf::Vector3 position{};
                hub->Fire(Collection::GetDeckPositionSignal{[&position](Mathf::Vector3 p) { position = p; }});
                item._dragPosition = position;
            }
            break;
        case DynamicItemType::SelectDeckCard:
            if (auto* card = deckCard(CardAction::OnClickDetails)) item._transform = &card->transform();
            break;
        case DynamicItemType::ClickAddCopyDeckCard:
            if (auto* card = deckCard(CardAction::OnClickAdd))
                if (auto* button = card->GetAddCopyButton()) item._transform = &button->transform();
            break;
    }
    return item._transform != nullptr;
}

void CollectionLobbyTutorialLinksUI::OnStartStepLobbyTutorialSignal(const StartStepLobbyTutorialSignal& signal) {
    const CurrentDynamicStepData<DynamicItemType>* entry = nullptr;
    if (!TryGetStepData(_stepsData, signal.Code, entry)) return;
    std::vector<StepItem> items;
    for (const auto& d : entry->_items) {
        StepItem item;
        if (TryMakeItem(d._type, d._isLocked, signal.CardCode, item)) items.push_back(item);
    }
    // Rows that could not be resolved are left out, and if none is left no signal goes out.
    if (!items.empty()) FireSignalHighlightElements(std::move(items));
}

void BattlePassLobbyTutorialLinksUI::OnStartStepLobbyTutorialSignal(const StartStepLobbyTutorialSignal& signal) {
    const CurrentDynamicStepData<DynamicItemType>* entry = nullptr;
    if (!TryGetStepData(_stepsData, signal.Code, entry) || !_view || !warPassSystem_) return;
    std::vector<StepItem> items;
    for (const auto& d : entry->_items) {
        if (d._type != DynamicItemType::FreeChest) continue;
        const auto first = warPassSystem_->GetProgressItemById(0);
        if (!first) continue;
        // The view is asked by the item's level, not by the id 0 used to find it.
        auto* target = _view->GetRewardTransform(first->Level());
        if (!target) continue;
        StepItem item;
        item._actionType = StepItemActionType::Click;
        item._isLocked = d._isLocked;
        item._transform = target;
        items.push_back(item);
    }
    if (!items.empty()) FireSignalHighlightElements(std::move(items));
}

}  // namespace Halvrek::Client::Tutorial
