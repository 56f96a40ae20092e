#pragma once
// The kind of ad behind a reward place (byte-sized on the wire).
#include <cstdint>

namespace Halvrek::SharedLogic::Source::GameSettings::Ads {

enum class AdsType : uint8_t {
    Rewarded = 0,
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::Ads
