/*
 * Adds a card list to the base chest and makes the kind visible through a base reference: KindName
 * reports it and Equals compares it.
 */
#pragma once
// A fixed card chest: exact cards.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/chests/BaseChestSettings.h"
#include "meta/rules/settings/chests/StaticCardsData.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class StaticCardSettings : public BaseChestSettings {
public:
    static constexpr std::string_view Kind = "StaticCardSettings";

    // Wire members, in order; on the wire they come first, then the base's Code.
    RecordArray<StaticCardsData> _staticCardsData;

    [[nodiscard]] std::string_view KindName() const override { return Kind; }
    // The cast gives access to this class's members but would also accept a class derived from it;
    // the typeid test refuses that, so a.Equals(b) and b.Equals(a) agree.
    [[nodiscard]] bool Equals(const BaseChestSettings& other) const override {
        const auto* o = dynamic_cast<const StaticCardSettings*>(&other);
        return o != nullptr && typeid(*this) == typeid(other) && *this == *o;
    }

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        // The base's keys are passed first although its Code is written last.
        return ExtendMapRecord(BaseChestSettings::MessagePackKeys(),
                               Key<"_staticCardsData">(&StaticCardSettings::_staticCardsData));
    }

    friend bool operator==(const StaticCardSettings&, const StaticCardSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
