#pragma once
// The meta game's card catalogue, in sheet order.
#include <optional>
#include <string_view>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/cards/CardSettings.h"
#include "meta/rules/settings/cards/Rarity.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings {

class CardsSettings {
public:
    // Wire members, in order.
    RecordArray<CardSettings> Cards;

    // The first card whose Code equals `code` exactly (a null code finds only a card whose Code is
    // null); false and null when none does, also for a missing catalogue.
    [[nodiscard]] bool TryGetCard(std::optional<std::string_view> code,
                                  const CardSettings*& cardSettings) const;
    [[nodiscard]] bool TryGetCard(std::optional<std::string_view> code, CardSettings*& cardSettings);
    // The found card's Rarity; Common and false when there is no such card.
    [[nodiscard]] bool TryGetCardRarity(std::optional<std::string_view> cardCode, Rarity& rarity) const;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"Cards">(&CardsSettings::Cards));
    }

    friend bool operator==(const CardsSettings&, const CardsSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings
