/*
 * Carries out rewards by turning them into smaller commands that change resources, cards or
 * unlocks. ApplyRewardCommand is the general entry: it looks up the command for the reward's type,
 * runs it by name and queues a notice for the rewards model. Bundles are read and checked in full
 * before their first reward runs. The last two commands stand apart: each grants a one-time gem
 * prize guarded by a flag in the game statistics.
 */
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/resources/RuneType.h"
#include "meta/rules/commands/resources/AddExperienceCommand.h"
#include "meta/rules/commands/resources/AddGemsCommand.h"
#include "meta/rules/commands/resources/AddGoldCommand.h"
#include "meta/rules/commands/resources/AddRunesMetaCommand.h"
#include "meta/rules/commands/resources/AddTokenDoublersCommand.h"
#include "meta/rules/commands/rewards/AccessBattleModeCommand.h"
#include "meta/rules/commands/rewards/AccessMapRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyBundleRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyCardRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyExperienceRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyGemRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyGoldRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyRuneRewardCommand.h"
#include "meta/rules/commands/rewards/ApplySupplyPackRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyTokenDoublersRewardCommand.h"
#include "meta/rules/commands/rewards/BundleRewardsFactory.h"
#include "meta/rules/commands/rewards/ClaimedCompensationChangingGraphicsRewardCommand.h"
#include "meta/rules/commands/rewards/DiscordInvitationPrizeReceivedCommand.h"
#include "meta/rules/commands/rewards/OtherAreaCommandNames.h"
#include "meta/rules/commands/rewards/RewardCodeParser.h"
#include "meta/rules/commands/rewards/RewardUtils.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/battle/BattleMode.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

using Source::RewardData::BaseReward;
using Source::RewardData::RewardGroup;
using Source::RewardData::RewardType;

namespace {

// Reads the bundle of `reward` or fails; the rune codes are checked before anything is applied, so
// a bad one leaves the model as it was.
std::vector<RewardGroup> ReadBundle(const BaseReward& reward, GameSettingsModels::GameSettings* settings,
                                    MetaModel* model, MetaRandom* random) {
    // The parser's result is ignored and the groups tested instead: an empty object returns false
    // but still sets an empty list, which counts as a bundle with nothing in it.
    const BundleRewardsFactory factory(settings, model, random);
    std::optional<std::vector<RewardGroup>> groups;
    factory.TryParseBundleRewards(reward.Code, groups);
    if (!groups) throw BundleFormatError("bundle text is not a JSON object of strings");
    // The enum values are thrown away; only the exception for an unknown code matters. Without
    // this pass, a bad rune code would surface in ApplyRuneRewardCommand, after earlier rewards
    // had been granted.
    for (const RewardGroup& g : *groups)
        for (const auto& r : *g.Rewards)
            if (r->RewardType == RewardType::Rune)
                (void)RewardCodeParser::ParseEnum<ResourceModel::RuneType>(r->Code, ResourceModel::RuneKindNames);
    return std::move(*groups);
}

// The notice owns its groups and id, so it does not depend on the command's fields when it runs;
// the rewards model is held by reference and must still exist then.
void QueueRewardNotice(BaseMetaCommand& command, RewardsModel& rewards, std::vector<RewardGroup> groups,
                       int32_t visualId) {
    command.AddPostExecutionEvents(
        [&rewards, groups = std::move(groups), visualId] { rewards.OnApplyRewardGroup(groups, visualId); });
}

}  // namespace

// ---- the reward commands --------------------------------------------------------------------

void ApplyRewardCommand::Execute() {
    // The lookup is made only for its exception: a type without a command fails here, before
    // anything is changed or queued.
    const RewardType type = Reward.RewardType;
    (void)RewardUtils::GetApplyRewardCommand(type);
    if (type == RewardType::None) return;

    // Passes the same visual id and source to each command, in the order of the argument list in
    // RewardCommandEntries.
    auto runMapped = [this](const BaseReward& reward) {
        const std::string_view name = RewardUtils::GetApplyRewardCommand(reward.RewardType);
        if (name.empty()) return;
        executioner().ExecuteCommand(name, CommandArguments::Args(reward, VisualId, RewardSource));
    };

    // Handled here and not through the mapped ApplyBundleRewardCommand, so that the whole bundle
    // gives a single notice.
    if (type == RewardType::Bundle) {
        std::vector<RewardGroup> groups = ReadBundle(Reward, &gameSettings(), &metaModel(), &random());
        for (const RewardGroup& g : groups)
            for (const auto& r : *g.Rewards) runMapped(*r);
        // Chests have already run above and are only left out of the notice, as a single chest is
        // below.
        std::erase_if(groups, [](const RewardGroup& g) { return g.rewardType == RewardType::Chest; });
        QueueRewardNotice(*this, *metaModel().rewardsModel, std::move(groups), VisualId);
        return;
    }

    // Runs before the notice is queued, so a command that throws leaves no notice behind.
    runMapped(Reward);
    if (type == RewardType::Chest) return;
    QueueRewardNotice(*this, *metaModel().rewardsModel, {RewardGroup(Reward)}, VisualId);
}

// Wraps each reward in its own ApplyRewardCommand, so each one that is not a chest queues a
// separate notice, unlike a bundle given straight to ApplyRewardCommand.
void ApplyBundleRewardCommand::Execute() {
    const std::vector<RewardGroup> groups = ReadBundle(Reward, &gameSettings(), &metaModel(), &random());
    for (const RewardGroup& g : groups)
        for (const auto& r : *g.Rewards)
            executioner().ExecuteCommand(std::make_unique<ApplyRewardCommand>(*r, VisualId, RewardSource));
}

void ApplyGoldRewardCommand::Execute() {
    executioner().ExecuteCommand(std::make_unique<AddGoldCommand>(Reward.Value, RewardSource));
}

void ApplyGemRewardCommand::Execute() {
    executioner().ExecuteCommand(std::make_unique<AddGemsCommand>(Reward.Value, RewardSource));
}

void ApplyCardRewardCommand::Execute() {
    // The code is the card's id and the value the number of copies; a missing code is passed as an
    // empty string.
    executioner().ExecuteCommand(CommandNames::AddCopiesCardCommand,
                                 CommandArguments::Args(Reward.Code.value_or(std::string()), Reward.Value));
}

void ApplyExperienceRewardCommand::Execute() {
    executioner().ExecuteCommand(std::make_unique<AddExperienceCommand>(Reward.Value));
}

void ApplyTokenDoublersRewardCommand::Execute() {
    executioner().ExecuteCommand(std::make_unique<AddTokenDoublersCommand>(Reward.Value));
}

void ApplyRuneRewardCommand::Execute() {
    // Parsed before the command is created, so a code that names no rune throws and adds nothing.
    // AddRunesMetaCommand takes the kind as its integer value.
    const auto type = RewardCodeParser::ParseEnum<ResourceModel::RuneType>(Reward.Code, ResourceModel::RuneKindNames);
    executioner().ExecuteCommand(std::make_unique<Runes::AddRunesMetaCommand>(static_cast<int32_t>(type), Reward.Value));
}

void ApplySupplyPackRewardCommand::Execute() {
    // The code, not the reward type, picks the resource. A missing code equals none of the three
    // names and, like any other text, adds nothing.
    if (Reward.Code == "gems")
        executioner().ExecuteCommand(std::make_unique<AddGemsCommand>(Reward.Value, RewardSource));
    else if (Reward.Code == "gold")
        executioner().ExecuteCommand(std::make_unique<AddGoldCommand>(Reward.Value, RewardSource));
    else if (Reward.Code == "tokenDoublers")
        executioner().ExecuteCommand(std::make_unique<AddTokenDoublersCommand>(Reward.Value));
}

void AccessMapRewardCommand::Execute() {
    executioner().ExecuteCommand(CommandNames::UnlockBattleLocationCommand,
                                 CommandArguments::Args(Reward.Code.value_or(std::string())));
}

void AccessBattleModeCommand::Execute() {
    using PlayerData::CardsData::BattleMode;
    // Accepts a mode name or its number; anything else throws before the unlock command runs.
    const auto mode = RewardCodeParser::ParseEnum<BattleMode>(Reward.Code, PlayerData::CardsData::BattleModeNames);
    executioner().ExecuteCommand(CommandNames::UnlockBattleVariantCommand,
                                 CommandArguments::Args(static_cast<int32_t>(mode)));
}

void ClaimedCompensationChangingGraphicsRewardCommand::Execute() {
    auto& statistics = *metaModel().gameStatistics;
    // Makes the claim one-time: later runs stop here, whatever IsIssueAward holds.
    if (statistics.CompensationChangingGraphicsReceived) return;
    if (IsIssueAward)
        executioner().ExecuteCommand(
            std::make_unique<AddGemsCommand>(CompensationGems, RewardSource::CompensationChangingGraphics));
    // Set whether or not gems were issued, so a run with IsIssueAward false also closes the claim.
    // It comes last, so an exception from the gem command leaves it open.
    statistics.CompensationChangingGraphicsReceived = true;
}

void DiscordInvitationPrizeReceivedCommand::Execute() {
    auto& statistics = *metaModel().gameStatistics;
    if (statistics.DiscordInvitationPrizeReceived) return;
    // Set before the gems are added, so whatever the gem command sets off already sees the prize
    // as claimed.
    statistics.DiscordInvitationPrizeReceived = true;
    executioner().ExecuteCommand(std::make_unique<AddGemsCommand>(DiscordJoinPrize, RewardSource::DiscordInvitation));
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
