/*
 * Opens chests and works out which cards they may hold. OpenChestCommand finds the settings record
 * by the reward's code, picks a maker by the record's kind and runs one opening command per chest.
 * The opening commands shown here grant cards through AddCopiesCard while building a matching
 * reward list, then queue that list as a notice for after execution. The battle and developer
 * commands enter through ApplyRewardCommand with a chest reward.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/random/MetaRandom.h"
#include "meta/rules/commands/chests/ChestUtils.h"
#include "meta/rules/commands/chests/CheatOpenChestMetaCommand.h"
#include "meta/rules/commands/chests/OpenBattleRewardChestCommand.h"
#include "meta/rules/commands/chests/OpenChestCommand.h"
#include "meta/rules/commands/chests/OpenRandomChestCommand.h"
#include "meta/rules/commands/chests/OpenStaticCardCommand.h"
#include "meta/rules/commands/chests/OpenStaticChestCommand.h"
#include "meta/rules/commands/chests/OpenWildCardChestCommand.h"
#include "meta/rules/commands/resources/AddGoldCommand.h"
#include "meta/rules/commands/rewards/ApplyRewardCommand.h"
#include "meta/rules/commands/rewards/OtherAreaCommandNames.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

using Source::GameSettings::CardsSettings::Rarity;

// Joins the card lists of every arena from level 0 up to and including the player's, so level 2
// reads arenas 0, 1 and 2. The arena follows the highest trophies ever reached, so losing trophies
// takes no card away. Codes listed in several arenas stay repeated in the result.
std::vector<NullableString> ChestUtils::GetAvailableCards(const MetaModels::MetaModel& metaModel,
                                                          const GameSettings& gameSettings) {
    const TrophyRoadSettings& road = *gameSettings.TrophyRoadSettings;
    const ArenaSettings* arena =
        road.GetArenaByTrophies(metaModel.gameProgression->TrophyRoadModel->MaximumAchievedTrophies->Value);
    if (!arena) throw NullReferenceError("no arena for the player's trophies");
    const auto& arenas = Detail::Deref(road.Arenas);
    std::vector<NullableString> cards;
    for (int32_t i = 0; i <= arena->Level; ++i) {
        if (i < 0 || static_cast<size_t>(i) >= arenas.size()) throw std::out_of_range("arena level past the arena table");
        const auto& codes = Detail::Deref(Detail::Deref(arenas[static_cast<size_t>(i)]).AvailableCards);
        cards.insert(cards.end(), codes.begin(), codes.end());
    }
    return cards;
}

// Picks one card of the given rarity among those available to the player. Candidates are gathered
// in the order of the settings, so the order of that table decides which card a given random
// number selects.
bool ChestUtils::TryGetRandomCardFromCurrentArena(const MetaModels::MetaModel& metaModel,
                                                  const GameSettings& gameSettings, MetaRandom& random, Rarity rarity,
                                                  NullableString& card) {
    const std::vector<NullableString> available = GetAvailableCards(metaModel, gameSettings);
    std::vector<const NullableString*> candidates;
    for (const auto& c : Detail::Deref(Detail::Deref(gameSettings.CardsSettings).Cards))
        if (c->Rarity == rarity && std::find(available.begin(), available.end(), c->Code) != available.end())
            candidates.push_back(&c->Code);
    card.reset();
    // Leaves before drawing, so a failed search does not advance the random sequence; the card
    // stays null.
    if (candidates.empty()) return false;
    card = *candidates[static_cast<size_t>(random.Next(0, static_cast<int32_t>(candidates.size())))];
    return true;
}

// Maps a kind name to an empty settings object of that kind; an unknown name gives an empty
// holder. A new chest kind also needs a branch in GetArgs and in ChestOpenCommands.
Wire::Polymorphic<BaseChestSettings> ChestUtils::ChestTypes(std::string_view kindName) {
    if (kindName == StaticChestSettings::Kind) return StaticChestSettings{};
    if (kindName == RandomChestSettings::Kind) return RandomChestSettings{};
    if (kindName == WildChestSettings::Kind) return WildChestSettings{};
    if (kindName == StaticCardSettings::Kind) return StaticCardSettings{};
    return {};
}

}  // namespace Halvrek::SharedLogic::GameSettingsModels

namespace Halvrek::SharedLogic::MetaModels::Commands {

using GameSettingsModels::BaseChestSettings;
using Source::GameSettings::CardsSettings::Rarity;
using Source::RewardData::BaseReward;
using Source::RewardData::RewardGroup;
using Source::RewardData::RewardType;

CommandArgs BaseOpenChestCommand::GetArgs() const {
    using namespace GameSettingsModels;
    // Finds the concrete kind so that the whole record is copied, not just its base part. Null
    // settings leave the copy empty.
    Wire::Polymorphic<BaseChestSettings> copy;
    if (chestSettings) {
        if (const auto* s = dynamic_cast<const RandomChestSettings*>(chestSettings)) copy = *s;
        else if (const auto* s = dynamic_cast<const StaticChestSettings*>(chestSettings)) copy = *s;
        else if (const auto* s = dynamic_cast<const StaticCardSettings*>(chestSettings)) copy = *s;
        else if (const auto* s = dynamic_cast<const WildChestSettings*>(chestSettings)) copy = *s;
    }
    return CommandArguments::Args(Reward, copy, VisualId, RewardSource);
}

void BaseOpenChestCommand::AddCopiesCard(const std::string& code, int32_t amount) const {
    executioner().ExecuteCommand(CommandNames::AddCopiesCardCommand, CommandArguments::Args(code, amount));
}

void BaseOpenChestCommand::QueueChestNotice(RewardGroup group) {
    RewardsModel& rewards = *metaModel().rewardsModel;
    // The group and visual id are captured by value because the event runs after the command has
    // finished. The rewards model is captured by reference and must outlive the queued event.
    AddPostExecutionEvents([&rewards, groups = std::vector<RewardGroup>{std::move(group)}, id = VisualId] {
        rewards.OnApplyRewardGroup(groups, id);
    });
}

namespace {
// Gives every opening command the same function signature, so that ChestOpenCommands can return a
// plain pointer to the right instantiation.
template <class Command>
std::unique_ptr<BaseOpenChestCommand> Make(BaseChestSettings* settings, const BaseReward& reward, int32_t visualId,
                                           RewardSource source) {
    return std::make_unique<Command>(settings, reward, visualId, source);
}
}  // namespace

OpenChestCommand::ChestCommandMaker OpenChestCommand::ChestOpenCommands(const BaseChestSettings& settings) {
    using namespace GameSettingsModels;
    // typeid compares the exact dynamic type, so a class derived from one of these kinds would
    // match nothing and get no maker.
    const std::type_info& kind = typeid(settings);
    if (kind == typeid(StaticChestSettings)) return &Make<OpenStaticChestCommand>;
    if (kind == typeid(RandomChestSettings)) return &Make<OpenRandomChestCommand>;
    if (kind == typeid(WildChestSettings)) return &Make<OpenWildCardChestCommand>;
    if (kind == typeid(StaticCardSettings)) return &Make<OpenStaticCardCommand>;
    return nullptr;
}

void OpenChestCommand::Execute() {
    const std::optional<std::string_view> code =
        Reward.Code ? std::optional<std::string_view>(*Reward.Code) : std::nullopt;
    if (!gameSettings().ChestSettings) throw NullReferenceError("no chest settings");
    BaseChestSettings* settings = gameSettings().ChestSettings->GetChestSettingsByCode(code);
    if (!settings) return;
    const ChestCommandMaker make = ChestOpenCommands(*settings);
    if (!make) return;
    // Each chest gets its own command: a Value of 3 runs three openings, and zero or a negative
    // Value opens none. All of them share one settings record.
    for (int32_t i = 0; i < Reward.Value; ++i) executioner().ExecuteCommand(make(settings, Reward, VisualId, RewardSource));
}

void OpenStaticChestCommand::Execute() {
    // The reference cast throws when the record is of another kind; the maker table pairs this
    // command with its own kind.
    const auto& chest = dynamic_cast<const GameSettingsModels::StaticChestSettings&>(*chestSettings);
    RewardGroup::RewardArray rewards;
    for (const auto& entry : Detail::Deref(chest._staticCardsData)) {
        rewards.emplace_back(BaseReward(RewardType::Card, entry->_code, entry->_amount));
        // The notice keeps a null code as null, while the copies command needs a string and
        // receives an empty one.
        AddCopiesCard(entry->_code.value_or(std::string()), entry->_amount);
    }
    if (chest._gold != 0) {
        rewards.emplace_back(BaseReward(RewardType::Gold, std::nullopt, chest._gold));
        executioner().ExecuteCommand(std::make_unique<AddGoldCommand>(chest._gold, RewardSource));
    }
    QueueChestNotice(RewardGroup(Reward.RewardType, rewards, Reward.Code));
}

int32_t OpenStaticCardCommand::GetCardAmountByRarity(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common: return 50;
        case Rarity::Rare: return 10;
        case Rarity::Epic: return 2;
        default: return 1;  // Legendary, Hero and anything else
    }
}

void OpenStaticCardCommand::Execute() {
    auto& chest = dynamic_cast<GameSettingsModels::StaticCardSettings&>(*chestSettings);
    const auto& cards = Detail::Deref(gameSettings().CardsSettings);
    RewardGroup::RewardArray rewards;
    if (!chest._staticCardsData) throw NullReferenceError("null card list of a chest");
    for (auto& entry : *chest._staticCardsData) {
        int32_t amount = entry->_amount;
        // An entry marked as a new card ignores its configured amount and takes the one for its
        // rarity: an Epic entry configured with 7 grants 2. An unknown card counts as Common and
        // grants 50.
        if (entry->_asNewCard) {
            Rarity rarity = Rarity::Common;
            if (!cards.TryGetCardRarity(entry->_code, rarity)) rarity = Rarity::Common;
            amount = GetCardAmountByRarity(rarity);
            // The flag stays set, so later openings of this record work the amount out again from
            // the rarity.
            entry->_amount = amount;
        }
        rewards.emplace_back(BaseReward(RewardType::Card, entry->_code, amount));
        AddCopiesCard(entry->_code.value_or(std::string()), amount);
    }
    QueueChestNotice(RewardGroup(Reward.RewardType, rewards, Reward.Code));
}

void OpenWildCardChestCommand::Execute() {
    const auto& chest = dynamic_cast<const GameSettingsModels::WildChestSettings&>(*chestSettings);
    const auto& cards = Detail::Deref(gameSettings().CardsSettings);
    std::vector<NullableString> available = GameSettingsModels::ChestUtils::GetAvailableCards(metaModel(), gameSettings());
    RewardGroup::RewardArray rewards;
    for (const auto& entry : Detail::Deref(chest._cardsData)) {
        // Candidates are rebuilt for each entry from what earlier entries left. With two available
        // Rare cards, a first Rare entry takes one, a second takes the other, and a third finds
        // none and is skipped without a draw.
        std::vector<NullableString> candidates;
        for (const auto& code : available) {
            const Source::GameSettings::CardsSettings::CardSettings* card = nullptr;
            if (cards.TryGetCard(code, card) && card->Rarity == entry->_rarity) candidates.push_back(code);
        }
        if (candidates.empty()) continue;
        const NullableString code =
            candidates[static_cast<size_t>(random().Next(0, static_cast<int32_t>(candidates.size())))];
        // Removes one occurrence of the drawn code, so a code listed once cannot come twice from
        // the same chest. The code was copied above, so it does not depend on the erased element.
        available.erase(std::find(available.begin(), available.end(), code));
        rewards.emplace_back(BaseReward(RewardType::Card, code, entry->_value));
        AddCopiesCard(code.value_or(std::string()), entry->_value);
    }
    QueueChestNotice(RewardGroup(RewardType::Chest, rewards, chest.Code));
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands

namespace Halvrek::SharedLogic::Commands::Battle {

void OpenBattleRewardChestCommand::Execute() {
    auto& variants = *metaModel().battleVariants;
    if (!variants.RewardChest || variants.RewardChest->empty()) return;
    // Must be a copy, as the next statement overwrites the field it comes from. The field is
    // emptied before the chest is opened, so commands nested in the opening no longer see it as
    // waiting.
    const std::string code = *variants.RewardChest;
    variants.RewardChest = std::string();
    try {
        executioner().ExecuteCommand(std::make_unique<MetaModels::Commands::ApplyRewardCommand>(
            Source::RewardData::BaseReward(Source::RewardData::RewardType::Chest, code, 1), -1,
            MetaModels::Commands::RewardSource::Battle));
    } catch (...) {
        // A chest that could not be opened stays to be opened later.
        variants.RewardChest = code;
        // Rethrown so that the caller still learns of the failure after the chest code has been
        // put back.
        throw;
    }
}

}  // namespace Halvrek::SharedLogic::Commands::Battle

namespace Halvrek::SharedLogic::Commands::Rewards::Chest {

// Uses the same reward route as the battle chest, so the chest is granted with value 1 and visual
// id -1, but with ConsolationPrize as its source.
void CheatOpenChestMetaCommand::Execute() {
    executioner().ExecuteCommand(std::make_unique<MetaModels::Commands::ApplyRewardCommand>(
        Source::RewardData::BaseReward(Source::RewardData::RewardType::Chest, Code, 1), -1,
        MetaModels::Commands::RewardSource::ConsolationPrize));
}

}  // namespace Halvrek::SharedLogic::Commands::Rewards::Chest
