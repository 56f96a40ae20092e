/*
 * Serves as a base for the hand test fixtures: it creates the objects, attaches the components and
 * sets by hand the links they need. Cards and view share one tween manager, and cards also share
 * the recording input, both injected before the card is set up. Slot and Handle wrap a card in the
 * form the strip and controller work with. Animations advance when a test asks the rig for a
 * frame.
 */
#pragma once
// A hand strip and hand cards built from plain scene objects, on a manual frame loop.
#include <memory>
#include <string>
#include <vector>

#include "client/battle/hud/HandCardUI.h"
#include "client/battle/hud/HandViewUI.h"
#include "platform/engine/World.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::Battle::Hud::Testing {

// Keeps the call order and the slot id, and drops the other arguments of SelectSlot.
struct RecordingInput final : IHandCardInput {
    std::vector<std::string> calls;
    void SelectSlot(int32_t id, int32_t, const HandCardPrototype&, int32_t) override { calls.push_back("select " + std::to_string(id)); }
    void DragSlot(int32_t id) override { calls.push_back("drag " + std::to_string(id)); }
    void UnselectSlot(int32_t id) override { calls.push_back("unselect " + std::to_string(id)); }
};

struct HandRig {
    Client::Testing::LoopRig rig;
    // Built on the rig's loop, so it must stay declared after rig.
    Engine::TweenManager tweens{rig.loop};
    std::shared_ptr<RecordingInput> input = std::make_shared<RecordingInput>();

    Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name) {
        auto& o = rig.world.CreateUIObject(name);
        o.transform().SetParent(&parent.transform());
        return o;
    }

    // The code comes from the cost, "card3" for 3 mana, so two cards of equal cost share a code.
    // Without ids the card belongs to no slot.
    HandCardUI& MakeCard(int32_t mana, std::vector<int32_t> ids = {}) {
        auto& object = rig.world.CreateUIObject("HandCardUI");
        auto& card = object.AddComponent<HandCardUI>();
        card.CustomInject(&tweens, input);
        card._cardTransform.Set(card, dynamic_cast<Engine::RectTransform*>(&Child(object, "Card").transform()));
        auto& cover = Child(object, "ManaProgress");
        // Starts hidden, so a test that finds the cover active knows the card switched it on.
        cover.SetActive(false);
        card._manaProgressImage.Set(card, &cover.AddComponent<Halvrek::UI::Image>());
        card.Setup(HandCardPrototype{"card" + std::to_string(mana), mana, false, 0, {}}, 1, 0);
        card.UpdateSlotIDs(ids);
        return card;
    }

    std::shared_ptr<IHandCard> Handle(HandCardUI& card) { return std::make_shared<HandCardHandle>(card); }

    // Every call wraps the card in a new handle; slots made from the same card still lead to the
    // same object.
    HandSlotData Slot(HandCardUI& card, std::vector<int32_t> ids, bool hard = false) {
        HandSlotData slot;
        slot.Indices = std::move(ids);
        slot.CardUI = Handle(card);
        slot.SetPositionHard = hard;
        return slot;
    }

    // Sets up links and layout numbers but no mana; a test calls SetupMana itself when it needs
    // some.
    HandViewUI& MakeView() {
        auto& object = rig.world.CreateUIObject("HandViewUI");
        auto& view = object.AddComponent<HandViewUI>();
        view.CustomInject(&tweens);
        view._manaPointsText.Set(view, &Child(object, "Mana").AddComponent<Halvrek::UI::Text>());
        view._maxManaPointsText.Set(view, &Child(object, "MaxMana").AddComponent<Halvrek::UI::Text>());
        view._manaPointsBarImage.Set(view, &Child(object, "ManaPointsBar").AddComponent<Halvrek::UI::Image>());
        view._manaBarImage.Set(view, &Child(object, "ManaBar").AddComponent<Halvrek::UI::Image>());
        view._manaPointsTransform.Set(view, &view._manaPointsText.Get(view)->transform());
        view._cardsSettings._root.Set(view, &Child(object, "Cards").transform());
        // Place k of the row lies at x = 100 * k, so the second card sits at 100.
        view._cardsSettings._offset = {100, 0, 0};
        view._cardsSettings._nextRoot.Set(view, &Child(object, "NextCards").transform());
        view._cardsSettings._nextHolder.Set(view, &Child(object, "NextHolder"));
        // Queue cards step up by 10 and shrink by 0.1 each: the third has y = 20 and scale 0.8.
        view._cardsSettings._nextCardOffset = {0, 10, 0};
        view._cardsSettings._nextCardDecreaseScale = {0.1f, 0.1f, 0.1f};
        auto& area = Child(object, "Area");
        auto* rect = dynamic_cast<Engine::RectTransform*>(&area.transform());
        rect->sizeDelta = {400, 200};
        // The drag test relies on this rectangle: the point (500, 100) counts as inside it and
        // (500, 900) as outside.
        rect->SetPosition({500, 100, 0});
        view._areaTransform.Set(view, rect);
        return view;
    }
};

}  // namespace Halvrek::Client::Battle::Hud::Testing
