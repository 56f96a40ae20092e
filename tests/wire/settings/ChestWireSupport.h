#pragma once
// Pieces of the chest wire tests: a chest list's bytes, a settings record holding chests, and a
// stand-in of another polymorphic family.
#include <utility>
#include <vector>

#include "tests/wire/settings/SettingsWireSupport.h"

namespace Halvrek::SettingsWireTesting {

using Chest = Wire::Polymorphic<GSM::BaseChestSettings>;

inline Bytes ChestList(const Bytes& elements) { return Concat({Hex("81"), K("chestSettings"), elements}); }

inline Bytes WildW() {
    return Concat({Hex("92 D2 00 00 00 17 82"), K("_cardsData"), Hex("C0"), K("Code"), Hex("A1 57")});
}

inline GSM::ChestSettings Holding(std::vector<Chest> chests) {
    GSM::ChestSettings settings;
    settings.chestSettings = std::move(chests);
    return settings;
}

// A stand-in for a quest-settings kind: another polymorphic family whose id (27) is registered.
class StandInQuestSettings {
public:
    using PolymorphicRoot = StandInQuestSettings;
    virtual ~StandInQuestSettings() = default;
    static constexpr auto MessagePackKeys() { return Wire::MapRecord(); }
};

}  // namespace Halvrek::SettingsWireTesting
