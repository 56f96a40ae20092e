#pragma once
// Every chest definition, of any kind, in sheet order.
#include <optional>
#include <string_view>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/chests/BaseChestSettings.h"
#include "meta/rules/settings/chests/RandomChestSettings.h"
#include "meta/rules/settings/chests/StaticCardSettings.h"
#include "meta/rules/settings/chests/StaticChestSettings.h"
#include "meta/rules/settings/chests/WildChestSettings.h"
#include "platform/msgpack/Polymorphic.h"
#include "platform/msgpack/PolymorphicEnvelope.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class ChestSettings {
public:
    // Wire members, in order. Each element keeps its kind.
    std::optional<std::vector<Wire::Polymorphic<BaseChestSettings>>> chestSettings;

    // The first chest whose Code equals `code` exactly (a null code finds only a chest whose Code is
    // null); null when none does. Null elements are passed over.
    [[nodiscard]] const BaseChestSettings* GetChestSettingsByCode(std::optional<std::string_view> code) const;
    [[nodiscard]] BaseChestSettings* GetChestSettingsByCode(std::optional<std::string_view> code);

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"chestSettings">(&ChestSettings::chestSettings));
    }

    friend bool operator==(const ChestSettings&, const ChestSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
