#pragma once
// A shop world: a trophy road of three arenas with cards, a player who owns some of them, a
// catalogue that each test fills, and a runner that executes one outermost command as the client
// does and replays its transaction through the wire on a copy of the earlier model as the server
// does (the hashes must agree).
//
// The shop runs the trophy-road arena check first, by name. Where the command table has no such
// command yet, a stand-in that changes nothing answers; the arena models are already unlocked as
// far as the current trophies reach, so the real check changes nothing either.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/model/commands/CommandTable.h"
#include "meta/model/serialization/ICommandTransaction.h"
#include "meta/model/random/MetaRandom.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/commands/shop/UpdateShopStateCommand.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/meta/rules/commands/NewPlayerModel.h"

namespace Halvrek::SharedLogic::ShopTesting {

using GameSettingsModels::GameSettings;
using ::Halvrek::SharedLogic::Shop::CurrencyType;
using ::Halvrek::SharedLogic::Shop::PurchasableProduct;
using ::Halvrek::SharedLogic::Shop::ShopItemCategory;
using Source::RewardData::BaseReward;
using Source::RewardData::RewardType;
using Wire::DateTime;

struct ArenaCheckStandIn final : MetaModels::BaseMetaCommand {
    static constexpr std::string_view CommandTypeName =
        MetaModels::Commands::Shop::UpdateShopStateCommand::CheckTrophyRoadArenaAndRewardUnlockCommandName;
    explicit ArenaCheckStandIn(DateTime) {}
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override {}
};

// The production table, with the stand-in where the arena check is missing.
const MetaModels::CommandTable& ShopTable();

// Arenas 0 (from 0 trophies: archer, knight), 1 (from 100: mage, archer) and 2 (from 200: none);
// archer is Common, knight Rare, mage Epic; one emoji deck; an empty catalogue.
GameSettings ShopSettings();

// An active catalogue entry with an integer price text.
PurchasableProduct Product(std::string id, ShopItemCategory category, CurrencyType currency, std::string price,
                           BaseReward reward);

inline DateTime At(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
                   int32_t second = 0) {
    return DateTime(year, month, day, hour, minute, second, Wire::DateTimeKind::Utc);
}

class ShopRun {
public:
    static constexpr int32_t Seed = 4242;

    explicit ShopRun(GameSettings gameSettings = ShopSettings());

    void Add(PurchasableProduct product) { settings.shopProducts->emplace_back(std::move(product)); }
    // The best trophy count ever reached selects the arena; the current count stays 0.
    void SetBestTrophies(int32_t trophies) {
        model.gameProgression->TrophyRoadModel->MaximumAchievedTrophies->Value = trophies;
    }

    // Executes the command as the outermost one, runs the queue, and checks the server's replay.
    std::unique_ptr<MetaModels::ICommandTransaction> Execute(MetaModels::BaseMetaCommand& command);
    template <class Command, class... Args>
    std::unique_ptr<MetaModels::ICommandTransaction> Run(Args&&... args) {
        Command command(std::forward<Args>(args)...);
        return Execute(command);
    }
    // The hash the server computes for the transaction read back from its bytes.
    std::optional<std::string> ServerHash(const MetaModels::MetaModel& start, const MetaModels::ICommandTransaction& sent);

    [[nodiscard]] std::string Hash() const;
    [[nodiscard]] MetaModels::Shop::ShopItems& Items() { return *model.shop->products; }
    [[nodiscard]] MetaModels::Shop::ShopModel& ShopState() { return *model.shop; }

    GameSettings settings;
    MetaModels::MetaModel model;
};

// The ids of a product list, in order.
std::vector<std::string> Ids(const RecordArray<PurchasableProduct>& list);
std::vector<std::string> Ids(const RecordArray<MetaModels::Shop::GeneratedDailyProduct>& list);

}  // namespace Halvrek::SharedLogic::ShopTesting
