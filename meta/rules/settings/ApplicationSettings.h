/*
 * Holds one nullable link as a settings record, described to the serializer by key and compared
 * member by member.
 */
#pragma once
// Application-wide links.
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class ApplicationSettings {
public:
    // Wire members, in order.
    NullableString DiscordLink;  // community invitation link

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        // The string is the wire key, so renaming the C++ member alone leaves the wire name
        // unchanged.
        return MapRecord(Key<"DiscordLink">(&ApplicationSettings::DiscordLink));
    }

    friend bool operator==(const ApplicationSettings&, const ApplicationSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
