#pragma once
// One deck: a commander slot and the card slots.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "meta/model/Event.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/cards/DeckCommanderSlotModel.h"
#include "meta/model/cards/DeckSlotModel.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Cards::Decks {

class DeckModel {
public:
    Event<> OnChanged;

    Box<DeckCommanderSlotModel> CommanderSlot;
    RecordArray<DeckSlotModel> Slots;

    // Sets nothing: the form the wire reader fills.
    DeckModel() = default;
    // An empty commander slot and that many empty card slots.
    explicit DeckModel(int32_t slotCount) : CommanderSlot(DeckCommanderSlotModel{}), Slots(std::vector<Box<DeckSlotModel>>{}) {
        for (int32_t i = 0; i < slotCount; ++i) Slots->emplace_back(DeckSlotModel{});
    }

    // Presets the deck from deck-building settings: the commander setting's Code, then each slot
    // below both counts takes the slot setting's Code and Amount. Extra slots keep their values,
    // extra settings are ignored. No notification.
    template <class CommanderSlotSettings, class SlotSettingsArray>
    void SetSettings(const CommanderSlotSettings& commander, const SlotSettingsArray& slots) {
        CommanderSlot->Code = Detail::Deref(commander).Code;
        const auto& settings = Detail::Deref(slots);
        if (!Slots) throw NullReferenceError("null deck slot array");
        const size_t n = std::min(Slots->size(), static_cast<size_t>(settings.size()));
        size_t i = 0;
        for (const auto& entry : settings) {
            if (i >= n) break;
            const auto& s = Detail::Deref(entry);
            auto& slot = *(*Slots)[i];
            slot.CardCode = s.Code;
            slot.Amount = s.Amount;
            ++i;
        }
    }

    void SetChanged() { OnChanged.Invoke(); }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"CommanderSlot">(&DeckModel::CommanderSlot),
                         Key<"Slots">(&DeckModel::Slots));
    }

    friend bool operator==(const DeckModel&, const DeckModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Cards::Decks
