// The reward type to command map, the reward codes and the bundle texts: apart from the reward
// commands, which need the whole meta model, so that neither file compiles both it and the JSON reader.
#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "meta/rules/commands/rewards/AccessBattleModeCommand.h"
#include "meta/rules/commands/rewards/AccessMapRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyBundleRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyCardRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyExperienceRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyGemRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyGoldRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyRuneRewardCommand.h"
#include "meta/rules/commands/rewards/ApplySupplyPackRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyTokenDoublersRewardCommand.h"
#include "meta/rules/commands/rewards/BundleRewardsFactory.h"
#include "meta/rules/commands/rewards/OtherAreaCommandNames.h"
#include "meta/rules/commands/rewards/RewardCodeParser.h"
#include "meta/rules/commands/rewards/RewardUtils.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

using Source::RewardData::BaseReward;
using Source::RewardData::RewardGroup;
using Source::RewardData::RewardType;

// ---- reward map and visual ids -------------------------------------------------------------

std::optional<std::string_view> RewardUtils::ApplyRewardCommands(RewardType type) {
    // Two kinds of "no command" stay apart here: None yields an empty name, which
    // ApplyRewardCommand treats as nothing to do, while a type that falls to the default yields no
    // value, which GetApplyRewardCommand turns into an exception.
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
        // Runs the same command as Chest; the reward passed along still carries its own type.
        case RewardType::RandomCardByRarity: return CommandNames::OpenChestCommand;
        case RewardType::Emoji: return CommandNames::EmojiRewardCommand;
        case RewardType::Rune: return ApplyRuneRewardCommand::CommandTypeName;
        case RewardType::SupplyPack: return ApplySupplyPackRewardCommand::CommandTypeName;
        default: return std::nullopt;  // Random, Arena and values outside the enumeration
    }
}

std::string_view RewardUtils::GetApplyRewardCommand(RewardType type) {
    const auto name = ApplyRewardCommands(type);
    // Tests for a missing entry, not for an empty name: None passes and returns an empty view, so
    // a caller must check for that before running a command by the name.
    if (!name)
        throw MissingRewardCommandError("no command applies reward type " +
                                        std::to_string(static_cast<int32_t>(type)));
    return *name;
}

int32_t RewardUtils::GetVisualRewardId() {
    // Stepped before it is returned, so the first id is 1; at 256 the step gives 257, which is
    // over the limit and becomes 0.
    ++visualRewardId;
    if (visualRewardId > maxVisualRewardId) visualRewardId = 0;
    return visualRewardId;
}

// ---- reward codes ---------------------------------------------------------------------------

std::optional<int32_t> RewardCodeParser::TryParseInt32(std::string_view t) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    // std::from_chars reads a leading minus but no plus, so the plus is dropped by hand.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty() || t.front() == '+') return std::nullopt;
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The number must fill the whole text: "12a" stops before the end and "2147483648" is out of
    // range, and both give none.
    if (ec != std::errc{} || end != t.data() + t.size()) return std::nullopt;
    return value;
}

// ---- bundles --------------------------------------------------------------------------------

namespace {

// Turns a bad amount into an exception instead of a false result, so "2.5" or an empty text stops
// the whole bundle, while " 25 " gives 25.
int32_t BundleInt(const std::string& text) {
    const auto n = RewardCodeParser::TryParseInt32(text);
    if (!n) throw BundleFormatError("bundle amount is not a 32-bit integer: " + text);
    return *n;
}

// Keeps empty parts and returns at least one: "a,,b" gives "a", "", "b", and an empty text gives
// one empty part.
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
    // Cleared first, so a false return or an exception leaves the caller with no groups from an
    // earlier call.
    parsedRewardGroups.reset();
    if (!rewardsText) return false;
    std::string_view text = *rewardsText;
    while (!text.empty() && text.front() == '"') text.remove_prefix(1);
    while (!text.empty() && text.back() == '"') text.remove_suffix(1);

    // Parsed without exceptions: malformed text comes back as a discarded value and is reported as
    // false below. The ordered type keeps the keys in the order of the text, which sets the order
    // of the rewards.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    // The values are all checked before one is read, so a number or nested object makes the call
    // return false; get<std::string>() below would throw on it.
    for (const auto& [name, value] : json.items())
        if (!value.is_string()) return false;

    // Chests are gathered into one group and war passes into another, while each entry of singles
    // later gets a group of its own.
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
            // A list of code-amount pairs: "a-5,b-10" gives 5 of rune a and 10 of rune b. The
            // codes are kept as text here; ReadBundle checks that they name runes. An empty list
            // still yields one empty item, which fails the check for an amount.
            for (const std::string& item : Split(v, ',')) {
                const auto parts = Split(item, '-');
                if (parts.size() < 2) throw BundleFormatError("rune item without an amount: \"" + item + "\"");
                singles.emplace_back(RewardType::Rune, parts[0], BundleInt(parts[1]));
            }
        } else if (name == "warpass") {
            // The text given for this key is not read; the amount is fixed at 1.
            warPasses.emplace_back(BaseReward(RewardType::Warpass, "warpass", 1));
        } else {
            // Every key not matched above is taken as a chest code, so a new kind of reward needs
            // its own branch before this one.
            chests.emplace_back(BaseReward(RewardType::Chest, name, BundleInt(v)));
        }
    }

    // The groups come out as chests, war passes, then singles, whatever the order of the keys. For
    // {"gold":"100","x":"2","runes":"a-1,b-2"} they are one chest group with x, then gold, rune a
    // and rune b, four in all.
    std::vector<RewardGroup> groups;
    if (!chests.empty()) groups.emplace_back(RewardType::Chest, chests, std::nullopt);
    if (!warPasses.empty()) groups.emplace_back(RewardType::Warpass, warPasses, std::nullopt);
    for (const BaseReward& r : singles) groups.emplace_back(r.RewardType, RewardGroup::RewardArray{r}, std::nullopt);
    parsedRewardGroups = std::move(groups);
    // An empty object returns false yet leaves an empty list in parsedRewardGroups; a caller can
    // tell it from unreadable text, for which the output holds no value.
    return !parsedRewardGroups->empty();
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
