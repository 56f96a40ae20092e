/*
 * Turns the ad enums into text for log lines, with one switch per enum and the decimal number as
 * the fallback after it.
 */
#include "client/integrations/ads/AdsRewardType.h"
#include "client/integrations/ads/IRewardedAdService.h"

namespace Halvrek::Client::Integrations::Ads {

std::string AdsRewardTypeName(AdsRewardType type) {
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new one; until it gets a case here it prints as its number.
    switch (type) {
        case AdsRewardType::TokenPool: return "TokenPool";
        case AdsRewardType::DailyDeals: return "DailyDeals";
        case AdsRewardType::DailyQuests: return "DailyQuests";
        case AdsRewardType::ShopProduct: return "ShopProduct";
        case AdsRewardType::AutoBattle: return "AutoBattle";
        case AdsRewardType::VictoryChest: return "VictoryChest";
    }
    return std::to_string(static_cast<int>(type));
}

std::string AdServiceErrorName(AdServiceErrorCode code) {
    switch (code) {
        case AdServiceErrorCode::Unspecified: return "Unspecified";
        case AdServiceErrorCode::NoFill: return "NoFill";
        case AdServiceErrorCode::AdLoadFailed: return "AdLoadFailed";
        case AdServiceErrorCode::AdDisplayFailed: return "AdDisplayFailed";
        case AdServiceErrorCode::NetworkError: return "NetworkError";
        case AdServiceErrorCode::NetworkTimeout: return "NetworkTimeout";
        case AdServiceErrorCode::NoNetwork: return "NoNetwork";
        case AdServiceErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
        case AdServiceErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
    }
    // Reached by a code outside the list, such as one cast from a raw number: 42 gives "42", and
    // the signed cast keeps a minus sign.
    return std::to_string(static_cast<int32_t>(code));
}

}  // namespace Halvrek::Client::Integrations::Ads
