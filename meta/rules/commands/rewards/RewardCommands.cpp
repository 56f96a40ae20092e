#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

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

// ---- reward map and visual ids -------------------------------------------------------------

std::optional<std::string_view> RewardUtils::ApplyRewardCommands(RewardType type) {
    switch (type) {
        case RewardType::None: return std::string_view{};
        case RewardType::Chest: return CommandNames::OpenChestCommand;
        case RewardType::Gold: return ApplyGoldRewardCommand::CommandTypeName;
        case RewardType::Card: return ApplyCardRewardCommand::CommandTypeName;
        case RewardType::Gem: return ApplyGemRewardCommand::CommandTypeName;
        case RewardType::Exp: return ApplyExperienceRewardCommand::CommandTypeName;
        case RewardType::Bundle: return ApplyBundleRewardCommand::CommandTypeName;
        case RewardType::Warpass: return CommandNames::ActivatePremiumPassWarPassCommandRewardCommand;
        case RewardType::AccessToQuests: return CommandNames::AccessToQuestsRewardCommand;
        case RewardType::AccessMap: return AccessMapRewardCommand::CommandTypeName;
        case RewardType::AccessBattleMode: return AccessBattleModeCommand::CommandTypeName;
        case RewardType::TokenDoublers: return ApplyTokenDoublersRewardCommand::CommandTypeName;
        case RewardType::RandomCardByRarity: return CommandNames::OpenChestCommand;
        case RewardType::Emoji: return CommandNames::EmojiRewardCommand;
        case RewardType::Rune: return ApplyRuneRewardCommand::CommandTypeName;
        case RewardType::SupplyPack: return ApplySupplyPackRewardCommand::CommandTypeName;
        default: return std::nullopt;  // Random, Arena and values outside the enumeration
    }
}

std::string_view RewardUtils::GetApplyRewardCommand(RewardType type) {
    const auto name = ApplyRewardCommands(type);
    if (!name)
        throw MissingRewardCommandError("no command applies reward type " +
                                        std::to_string(static_cast<int32_t>(type)));
    return *name;
}

int32_t RewardUtils::GetVisualRewardId() {
    ++visualRewardId;
    if (visualRewardId > maxVisualRewardId) visualRewardId = 0;
    return visualRewardId;
}

// ---- reward codes ---------------------------------------------------------------------------

std::optional<int32_t> RewardCodeParser::TryParseInt32(std::string_view t) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty() || t.front() == '+') return std::nullopt;
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc{} || end != t.data() + t.size()) return std::nullopt;
    return value;
}

// ---- bundles --------------------------------------------------------------------------------

namespace {

int32_t BundleInt(const std::string& text) {
    const auto n = RewardCodeParser::TryParseInt32(text);
    if (!n) throw BundleFormatError("bundle amount is not a 32-bit integer: " + text);
    return *n;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

bool BundleRewardsFactory::TryParseBundleRewards(const std::optional<std::string>& rewardsText,
                                                 std::optional<std::vector<RewardGroup>>& parsedRewardGroups) const {
    parsedRewardGroups.reset();
    if (!rewardsText) return false;
    std::string_view text = *rewardsText;
    while (!text.empty() && text.front() == '"') text.remove_prefix(1);
    while (!text.empty() && text.back() == '"') text.remove_suffix(1);

    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    for (const auto& [name, value] : json.items())
        if (!value.is_string()) return false;

    RewardGroup::RewardArray chests, warPasses;
    std::vector<BaseReward> singles;
    for (const auto& [name, value] : json.items()) {
        const std::string v = value.get<std::string>();
        if (name == "gold") {
            singles.emplace_back(RewardType::Gold, "gold", BundleInt(v));
        } else if (name == "gems") {
            singles.emplace_back(RewardType::Gem, "gems", BundleInt(v));
        } else if (name == "tokenDoublers") {
            singles.emplace_back(RewardType::TokenDoublers, "tokenDoublers", BundleInt(v));
        } else if (name == "runes") {
            for (const std::string& item : Split(v, ',')) {
                const auto parts = Split(item, '-');
                if (parts.size() < 2) throw BundleFormatError("rune item without an amount: \"" + item + "\"");
                singles.emplace_back(RewardType::Rune, parts[0], BundleInt(parts[1]));
            }
        } else if (name == "warpass") {
            warPasses.emplace_back(BaseReward(RewardType::Warpass, "warpass", 1));
        } else {
            chests.emplace_back(BaseReward(RewardType::Chest, name, BundleInt(v)));
        }
    }

    std::vector<RewardGroup> groups;
    if (!chests.empty()) groups.emplace_back(RewardType::Chest, chests, std::nullopt);
    if (!warPasses.empty()) groups.emplace_back(RewardType::Warpass, warPasses, std::nullopt);
    for (const BaseReward& r : singles) groups.emplace_back(r.RewardType, RewardGroup::RewardArray{r}, std::nullopt);
    parsedRewardGroups = std::move(groups);
    return !parsedRewardGroups->empty();
}

namespace {

// Reads the bundle of `reward` or fails; the rune codes are checked before anything is applied, so
// a bad one leaves the model as it was.
std::vector<RewardGroup> ReadBundle(const BaseReward& reward, GameSettingsModels::GameSettings* settings,
                                    MetaModel* model, MetaRandom* random) {
    const BundleRewardsFactory factory(settings, model, random);
    std::optional<std::vector<RewardGroup>> groups;
    factory.TryParseBundleRewards(reward.Code, groups);
    if (!groups) throw BundleFormatError("bundle text is not a JSON object of strings");
    for (const RewardGroup& g : *groups)
        for (const auto& r : *g.Rewards)
            if (r->RewardType == RewardType::Rune)
                (void)RewardCodeParser::ParseEnum<ResourceModel::RuneType>(r->Code, ResourceModel::RuneKindNames);
    return std::move(*groups);
}

void QueueRewardNotice(BaseMetaCommand& command, RewardsModel& rewards, std::vector<RewardGroup> groups,
                       int32_t visualId) {
    command.AddPostExecutionEvents(
        [&rewards, groups = std::move(groups), visualId] { rewards.OnApplyRewardGroup(groups, visualId); });
}

}  // namespace

// ---- the reward commands --------------------------------------------------------------------

void ApplyRewardCommand::Execute() {
    const RewardType type = Reward.RewardType;
    (void)RewardUtils::GetApplyRewardCommand(type);
    if (type == RewardType::None) return;

    auto runMapped = [this](const BaseReward& reward) {
        const std::string_view name = RewardUtils::GetApplyRewardCommand(reward.RewardType);
        if (name.empty()) return;
        executioner().ExecuteCommand(name, CommandArguments::Args(reward, VisualId, RewardSource));
    };

    if (type == RewardType::Bundle) {
        std::vector<RewardGroup> groups = ReadBundle(Reward, &gameSettings(), &metaModel(), &random());
        for (const RewardGroup& g : groups)
            for (const auto& r : *g.Rewards) runMapped(*r);
        std::erase_if(groups, [](const RewardGroup& g) { return g.rewardType == RewardType::Chest; });
        QueueRewardNotice(*this, *metaModel().rewardsModel, std::move(groups), VisualId);
        return;
    }

    runMapped(Reward);
    if (type == RewardType::Chest) return;
    QueueRewardNotice(*this, *metaModel().rewardsModel, {RewardGroup(Reward)}, VisualId);
}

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
    const auto type = RewardCodeParser::ParseEnum<ResourceModel::RuneType>(Reward.Code, ResourceModel::RuneKindNames);
    executioner().ExecuteCommand(std::make_unique<Runes::AddRunesMetaCommand>(static_cast<int32_t>(type), Reward.Value));
}

void ApplySupplyPackRewardCommand::Execute() {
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
    const auto mode = RewardCodeParser::ParseEnum<BattleMode>(Reward.Code, PlayerData::CardsData::BattleModeNames);
    executioner().ExecuteCommand(CommandNames::UnlockBattleVariantCommand,
                                 CommandArguments::Args(static_cast<int32_t>(mode)));
}

void ClaimedCompensationChangingGraphicsRewardCommand::Execute() {
    auto& statistics = *metaModel().gameStatistics;
    if (statistics.CompensationChangingGraphicsReceived) return;
    if (IsIssueAward)
        executioner().ExecuteCommand(
            std::make_unique<AddGemsCommand>(CompensationGems, RewardSource::CompensationChangingGraphics));
    statistics.CompensationChangingGraphicsReceived = true;
}

void DiscordInvitationPrizeReceivedCommand::Execute() {
    auto& statistics = *metaModel().gameStatistics;
    if (statistics.DiscordInvitationPrizeReceived) return;
    statistics.DiscordInvitationPrizeReceived = true;
    executioner().ExecuteCommand(std::make_unique<AddGemsCommand>(DiscordJoinPrize, RewardSource::DiscordInvitation));
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
