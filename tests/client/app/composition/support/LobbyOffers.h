#pragma once
// What the lobby offers a player, for the shop's and the rewards' screens' tests: two currency offers in
// the game settings drawn with one tile template, a consolation prize waiting in the model, and a chest
// sold for gold.
#include <cstdint>

namespace Halvrek::SharedLogic::GameSettingsModels {
class GameSettings;
}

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

// The "wooden" chest that both the consolation prize and the chest offer below give: a static chest of
// this much gold.
inline constexpr int32_t ConsolationChestGold = 30;
// The consolation prize is one "wooden" chest: the new account's settings with the prize and its chest go
// to the settings provider; the hub serves a model in which the prize waits.
void ServeConsolationPrize(CompositionRig& rig);

// One "wooden" chest for this much gold, on the chests page.
inline constexpr const char* ChestForGoldOffer = "local.halvrek.chest.wooden";
inline constexpr int32_t ChestForGoldPrice = 10;
// The new account's settings with the chest offer and its chest; the hub serves the model with the gold.
void ServeChestOffer(CompositionRig& rig, int32_t gold);
// The settings gain the "wooden" chest.
void AddWoodenChest(SharedLogic::GameSettingsModels::GameSettings& settings);

} // namespace Halvrek::Client::Testing
