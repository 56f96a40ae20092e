/*
 * Draws a computer opponent's rating around the player's own trophies, using the spread of the
 * chosen difficulty, or no spread when that strength has no difficulty.
 */
#include "client/room/BotClientData.h"

#include <algorithm>

#include "sim/rules/settings/BotBattleSettings.h"

namespace Halvrek::Client {

namespace {
int64_t FloorUnits(SimKit::FixedPoint v) { return v.FloorToInt(); }
}  // namespace

int32_t BotClientData::GetRating(const Systems::BotBattleSettings& settings, int32_t strength) {
    const int64_t t = profile_.Trophies();
    const auto* d = settings.GetDifficulty(strength);
    const int64_t lo = t + (d != nullptr ? FloorUnits(d->RatingModifier.X) : 0);
    const int64_t hi = t + (d != nullptr ? FloorUnits(d->RatingModifier.Y) : 0);
    // The sums are made in 64 bits and limited here, so an extreme modifier cannot wrap when
    // narrowed.
    const auto clampI = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    const int32_t rating = random_.Range(clampI(lo), clampI(hi));
    return std::clamp(rating, 0, 10000);
}

}  // namespace Halvrek::Client
