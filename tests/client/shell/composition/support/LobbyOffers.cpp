// The lobby's offers: here so that the model and settings headers are compiled once.
#include "tests/client/shell/composition/support/LobbyOffers.h"

#include <functional>

#include "client/hub/HubPayloads.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/shell/composition/CompositionRig.h"
#include "tests/client/shell/composition/support/LobbyStanding.h"

namespace Halvrek::Client::Testing {
namespace {

using SharedLogic::Shop::CurrencyType;
using SharedLogic::Shop::PurchasableProduct;
using SharedLogic::Shop::ShopItemCategory;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;

// Builds an active offer whose reward is a type and an amount. A reward that also needs a code,
// such as a chest, gets it from the caller afterwards.
PurchasableProduct Offer(const char* id, ShopItemCategory category, CurrencyType currency, int32_t price, RewardType type,
                         int32_t amount) {
    PurchasableProduct p;
    p.productId = std::string(id);
    p.isActive = true;
    p.category = category;
    p.currency = currency;
    // The product holds its price as text, so a price of 20 becomes "20".
    p.price = std::to_string(price);
    p.reward = BaseReward(type, amount);
    p.duration = std::string("0");
    p.itemTemplateKey = std::string(OfferTileKey);
    return p;
}

} // namespace

// Serves the player's gold and gems first, then adds two offers to the settings that the provider
// holds after that step.
void ServeShop(CompositionRig& rig, int32_t gold, int32_t gems) {
    ServeStanding(rig, Standing{0, gold, gems, 0});
    auto provider = rig.client->Application().Resolve<SettingsProvider>();
    // The offers go into a copy, so the settings object that others may already share is not
    // changed under them; SetGameSettings then puts the copy in place.
    auto settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>(*provider->GameSettings());
    // The list is created if absent and otherwise kept, so the new offers follow products that are
    // already there.
    if (!settings->shopProducts) settings->shopProducts.emplace();
    settings->shopProducts->emplace_back(
        Offer(GemsForGoldOffer, ShopItemCategory::Gems, CurrencyType::Gold, GemsForGoldPrice, RewardType::Gem, GemsForGoldAmount));
    // The reverse exchange: 20 gems buy 500 gold.
    settings->shopProducts->emplace_back(Offer(GoldForGemsOffer, ShopItemCategory::Gold, CurrencyType::Gems, 20, RewardType::Gold, 500));
    provider->SetGameSettings(settings);
}

namespace {

// The new account's settings with the "wooden" static chest.
std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> WithWoodenChest() {
    auto settings = CompositionRig::NewGameSettings();
    SharedLogic::GameSettingsModels::StaticChestSettings chest;
    chest.Code = std::string("wooden");
    chest._gold = ConsolationChestGold;
    // The card list is present but empty, so the chest's settings name gold and no static cards.
    chest._staticCardsData = std::vector<SharedLogic::Box<SharedLogic::GameSettingsModels::StaticCardsData>>{};
    // Both levels are optional, and the outer one must exist before the inner one can be tested.
    // Chests already present are kept and the wooden one goes last.
    if (!settings->ChestSettings) settings->ChestSettings.Emplace();
    if (!settings->ChestSettings->chestSettings) settings->ChestSettings->chestSettings.emplace();
    settings->ChestSettings->chestSettings->push_back(std::move(chest));
    return settings;
}

// Gives the client the settings and the hub a model built from those same settings, so both agree
// on codes such as "wooden". The callback adjusts the model after its defaults are set and before
// it is serialized; a change made later would not reach the hub's bytes.
void Serve(CompositionRig& rig, const std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings>& settings,
           const std::function<void(SharedLogic::MetaModels::MetaModel&)>& standing) {
    rig.client->Application().Resolve<SettingsProvider>()->SetGameSettings(settings);
    SharedLogic::MetaModels::MetaModel model(*settings);
    model.randomSeed = 11;
    model.lastRandomState = SharedLogic::RandomExtensions::GetState(SharedLogic::MetaRandom(77));
    standing(model);
    rig.hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
}

} // namespace

// Sets the two halves of the prize: the settings say what it is, one wooden chest, and the model's
// tutorials flag says that this player has it.
void ServeConsolationPrize(CompositionRig& rig) {
    auto settings = WithWoodenChest();
    // The reward refers to the chest by code, so this string must match the one in
    // WithWoodenChest.
    settings->battleRewardSettings->_consolationPrize = BaseReward(RewardType::Chest, std::string("wooden"), 1);
    Serve(rig, settings, [](SharedLogic::MetaModels::MetaModel& model) { model.tutorials->HasConsolationPrize = true; });
}

// Offers one wooden chest for gold to a player who holds the given amount, so a test can choose a
// balance above or below ChestForGoldPrice.
void ServeChestOffer(CompositionRig& rig, int32_t gold) {
    auto settings = WithWoodenChest();
    if (!settings->shopProducts) settings->shopProducts.emplace();
    auto offer = Offer(ChestForGoldOffer, ShopItemCategory::Chests, CurrencyType::Gold, ChestForGoldPrice, RewardType::Chest, 1);
    // Offer takes no reward code, so the chest's code is filled in here, before the offer is moved
    // into the list.
    offer.reward->Code = std::string("wooden");
    settings->shopProducts->emplace_back(std::move(offer));
    Serve(rig, settings, [gold](SharedLogic::MetaModels::MetaModel& model) { model.gameResources->Gold->Value = gold; });
}

} // namespace Halvrek::Client::Testing
