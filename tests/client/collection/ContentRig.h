#pragma once
// The grid and deck strip views of the collection screen laid out on the screen, with the grid's
// controller over real cards and decks.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/collection/ContentController.h"
#include "tests/client/collection/CollectionViews.h"

namespace Halvrek::Testing {

class ScriptedArena final : public Col::IArenaLevelSource {
public:
    int32_t GetCurrentArenaLevel() const override { return level; }
    int32_t level = 0;
};
class MapPrefs final : public Col::IIntPreferences {
public:
    int32_t GetInt(const std::string& key, int32_t d) const override;
    void SetInt(const std::string& key, int32_t v) override { values[key] = v; }
    std::map<std::string, int32_t> values;
};
class SilentAudio final : public Col::ICollectionAudio {
public:
    void PlayCollectionCardClick() override {}
    void PlayCollectionCardDrag() override {}
    void PlayCollectionCardPut() override {}
    void PlayCollectionAddCardFeedback(Client::AddCardResultType) override {}
};

// The grid of two columns; decks of two slots; the deck area spans x -100..300, y 0..200, slot 0
// x -50..50 and slot 1 x 50..150 (y 50..150).
class ContentRig : public CollectionRig {
public:
    explicit ContentRig(bool owned);
    ~ContentRig();
    [[nodiscard]] Col::CollectionCardUI* View(const std::string& code) const { return controller->GetCard(code); }
    void Tap(Col::CollectionCardUI* card) {
        card->OnPointerDownHandler({});
        card->OnPointerUpHandler();
    }
    // A press, then a drag that begins with the movement and ends at the point.
    void DragCard(Col::CollectionCardUI* card, Mathf::Vector2 movement, Mathf::Vector2 end) {
        card->OnPointerDownHandler({});
        card->OnBeginDragHandler({{0, 0}, movement});
        card->OnDragHandler({end, movement});
        card->OnEndDragHandler({end, {}});
    }
    [[nodiscard]] int32_t InDeck(const std::string& code) const { return decks->CurrentDeck().GetAmountCards(code); }

    LiveCardFactory cardFactory;
    Col::DragController drag;
    ScriptedArena arena;
    MapPrefs prefs;
    SilentAudio audio;
    Col::ContentViewUI* view = nullptr;
    Col::DecksListViewUI* decksView = nullptr;
    std::unique_ptr<Col::ContentController> controller;
    std::vector<std::string> events, openedCards;
    Signals::SignalSubscription opened;
};

}  // namespace Halvrek::Testing
