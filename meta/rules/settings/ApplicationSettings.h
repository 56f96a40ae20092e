#pragma once
// Application-wide links.
#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class ApplicationSettings {
public:
    // Wire members, in order.
    NullableString DiscordLink;  // community invitation link

    friend bool operator==(const ApplicationSettings&, const ApplicationSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
