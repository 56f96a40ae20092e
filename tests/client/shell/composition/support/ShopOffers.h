#pragma once
// Two currency offers in the game settings, drawn with one tile template, and a player's gold and gems
// on the hub peer, for the shop screens' tests.
#include <cstdint>

namespace Halvrek::Client::Testing {

struct CompositionRig;

// 10 gems for 100 gold, on the gems page.
inline constexpr const char* GemsForGoldOffer = "local.halvrek.gems.small";
inline constexpr int32_t GemsForGoldPrice = 100;
inline constexpr int32_t GemsForGoldAmount = 10;
// 500 gold for 20 gems, on the gold page.
inline constexpr const char* GoldForGemsOffer = "local.halvrek.gold.small";
inline constexpr const char* OfferTileKey = "UI/ShopItems/CurrencyPackUI";

// The standing's settings with the two offers go to the settings provider; the hub serves the model.
void ServeShop(CompositionRig& rig, int32_t gold, int32_t gems);

} // namespace Halvrek::Client::Testing
