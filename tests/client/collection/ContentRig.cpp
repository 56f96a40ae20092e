// The collection screen's content rig, compiled apart from the screen's tests.
#include "tests/client/collection/ContentRig.h"

namespace Halvrek::Testing {

// Lays out a card grid and a deck strip around a real content controller, so tests can press and
// drag cards and read the results from plain vectors. The constructor declares the signals,
// subscribes to card openings, builds both views and then creates the controller over them. Last,
// it listens to the controller's shake and highlight events. The integer lookup returns the
// caller's default for a key that was not set and adds nothing to the map.
int32_t MapPrefs::GetInt(const std::string& key, int32_t d) const {
    auto it = values.find(key);
    return it == values.end() ? d : it->second;
}

ContentRig::ContentRig(bool owned) : CollectionRig(owned, 2), cardFactory(*this), drag(cardFactory, [](const std::string&) {}) {
    hub.DeclareSignal<Col::OpenCardInfoSignal>().OptionalSubscriber();
    hub.DeclareSignal<Col::CollectionCardSelectedSignal>().OptionalSubscriber();
    hub.DeclareSignal<Col::GetCollectionCardSignal>();
    hub.DeclareSignal<Col::LockCollectionActionsSignal>();
    hub.DeclareSignal<Col::LockCollectionGridSignal>();
    // A signal without a card is stored as an empty code, so the number of entries still equals
    // the number of openings.
    opened = hub.Subscribe<Col::OpenCardInfoSignal>(std::function<void(const Col::OpenCardInfoSignal&)>(
        [this](const Col::OpenCardInfoSignal& s) { openedCards.push_back(s.Card ? s.Card->Code() : ""); }));

    Engine::GameObject& grid = world.CreateUIObject("Content");
    view = &grid.AddComponent<Col::ContentViewUI>();
    view->SetTweenManager(tweens);
    view->_scrollRect = &Child<UI::ScrollRect>(world, grid.transform(), "scroll");
    static_cast<Engine::RectTransform&>(view->_scrollRect->transform()).sizeDelta = {400, 600};
    view->_sortText = &Child<UI::Text>(world, grid.transform(), "sort");
    view->_amountFoundCardsText = &Child<UI::Text>(world, grid.transform(), "amount");
    view->_spacerGO = &ChildObject(world, grid.transform(), "spacer");
    // The same block is built twice, and the flag picks which pair of fields it is wired to. Two
    // cells of 150 take 300 of the 400 units of width.
    for (bool found : {true, false}) {
        Engine::GameObject& block = ChildObject(world, grid.transform(), found ? "found" : "notFound");
        auto& g = block.AddComponent<Col::GridLayoutGroup>();
        g.constraintCount = 2;
        g.cellSize = {150, 200};
        auto& fitter = block.AddComponent<Col::ContentSizeFitter>();
        static_cast<Engine::RectTransform&>(block.transform()).sizeDelta = {400, 0};
        (found ? view->_foundGridGroup : view->_notFoundGridGroup) = &g;
        (found ? view->_contentFoundSizeFitter : view->_contentNotFoundSizeFitter) = &fitter;
        (found ? view->_contentFoundCards : view->_contentNotFoundCards) =
            &static_cast<Engine::RectTransform&>(block.transform());
    }

    Engine::GameObject& list = world.CreateUIObject("DecksList");
    auto& rect = static_cast<Engine::RectTransform&>(list.transform());
    rect.sizeDelta = {400, 200};
    rect.SetLocalPosition({100, 100, 0});
    decksView = &list.AddComponent<Col::DecksListViewUI>();
    decksView->Awake();
    for (size_t d = 0; d < decks->CurrentDeckSet().Decks().size(); ++d) {
        auto& deck = ChildObject(world, list.transform(), "deck").AddComponent<Col::DeckViewUI>();
        for (int j = 0; j < 3; ++j) {
            Engine::GameObject& slotObject = ChildObject(world, deck.transform(), "slot");
            auto& slotRect = static_cast<Engine::RectTransform&>(slotObject.transform());
            slotRect.sizeDelta = {100, 100};
            // With the strip centred on x 100, slot j is centred on x 100 * j: 0, 100 and 200.
            slotRect.SetLocalPosition({100.0f * j - 100.0f, 0, 0});
            ChildObject(world, slotObject.transform(), "background");
            deck._slots.push_back(&slotObject.AddComponent<Col::DeckSlotViewUI>());
        }
        decksView->_decks.push_back(&deck);
    }
    controller = std::make_unique<Col::ContentController>(*view, *decksView, *decks, cardFactory, drag, arena,
                                                          *cards, hub, audio, prefs);
    // All four events go into one vector, so a test can check their order as well as their number.
    controller->OnEnableAllSlotsShake.Subscribe([this] { events.push_back("shake"); });
    controller->OnDisableAllSlotsShake.Subscribe([this] { events.push_back("unshake"); });
    controller->OnHighlightArmyBg.Subscribe([this](bool on) { events.push_back(on ? "highlight" : "unhighlight"); });
}

// Members are destroyed in reverse order of declaration, so the controller goes before the audio,
// preferences, arena and drag objects it was built with.
ContentRig::~ContentRig() = default;

}  // namespace Halvrek::Testing
