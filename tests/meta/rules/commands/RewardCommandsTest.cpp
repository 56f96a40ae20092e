#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/rules/commands/rewards/ApplyBundleRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyRewardCommand.h"
#include "meta/rules/commands/rewards/BundleRewardsFactory.h"
#include "meta/rules/commands/rewards/ClaimedCompensationChangingGraphicsRewardCommand.h"
#include "meta/rules/commands/rewards/DiscordInvitationPrizeReceivedCommand.h"
#include "meta/rules/commands/rewards/RewardCodeParser.h"
#include "meta/rules/commands/rewards/RewardUtils.h"
#include "tests/meta/rules/commands/RulesCommandKit.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::MetaModels::Commands;
using Halvrek::SharedLogic::RulesTesting::StandInCalls;
using Halvrek::SharedLogic::RulesTesting::World;
using MetaModels::ResourceModel::RuneType;
using Source::RewardData::BaseReward;
using Source::RewardData::RewardGroup;
using Source::RewardData::RewardType;

namespace {

// The notices of one run, as text, in the order the queue fires them.
struct Notices {
    std::vector<std::string> log;
    // The handlers capture this, so the object must not move, and it has to exist for as long as
    // its world runs commands.
    explicit Notices(World& w) {
        auto& r = *w.model.gameResources;
        r.Gold->OnChange.Subscribe([this](int32_t v) { log.push_back("gold " + std::to_string(v)); });
        r.Gems->OnChange.Subscribe([this](int32_t v) { log.push_back("gems " + std::to_string(v)); });
        r.TokenDoublers->OnChange.Subscribe([this](int32_t v) { log.push_back("doublers " + std::to_string(v)); });
        r.OnCurrencyAccrual.Subscribe([this](Shop::CurrencyType c, int32_t a, RewardSource s) {
            log.push_back("accrual " + std::to_string(static_cast<int>(c)) + " " + std::to_string(a) + " " +
                          std::to_string(static_cast<int>(s)));
        });
        // Logs "applied 7: [2 gold 2/gold/150]": the id, then for each group its type and code,
        // followed by type/code/value for every reward in it. A missing code is written as null.
        w.model.rewardsModel->OnRewardGroupApplied.Subscribe([this](const std::vector<RewardGroup>& groups, int32_t id) {
            std::string text = "applied " + std::to_string(id) + ":";
            for (const auto& g : groups) {
                text += " [" + std::to_string(static_cast<int>(g.rewardType)) + " " + g.code.value_or("null");
                for (const auto& r : *g.Rewards)
                    text += " " + std::to_string(static_cast<int>(r->RewardType)) + "/" + r->Code.value_or("null") + "/" +
                            std::to_string(r->Value);
                text += "]";
            }
            log.push_back(text);
        });
    }
};

// Writes groups in the same bracket form as the notices but with no id and no space between
// groups. Every group must hold a reward list, because it is dereferenced without a check.
std::string GroupsText(const std::vector<RewardGroup>& groups) {
    std::string text;
    for (const auto& g : groups) {
        text += "[" + std::to_string(static_cast<int>(g.rewardType)) + " " + g.code.value_or("null");
        for (const auto& r : *g.Rewards)
            text += " " + std::to_string(static_cast<int>(r->RewardType)) + "/" + r->Code.value_or("null") + "/" +
                    std::to_string(r->Value);
        text += "]";
    }
    return text;
}

}  // namespace

// The gold command's own notices come first and the group report last, so a listener that hears of
// the group already finds the gold in the model.
TEST(RewardCommandsTest, AGoldRewardRunsTheGoldCommandThenReportsTheGroup) {
    World w;
    Notices n(w);
    w.Run<ApplyRewardCommand>(BaseReward(RewardType::Gold, "gold", 150), 7, RewardSource::TrophyRoad);
    EXPECT_EQ(w.model.gameResources->Gold->Value, 150);
    EXPECT_EQ(n.log, (std::vector<std::string>{"gold 150", "accrual 2 150 2", "applied 7: [2 gold 2/gold/150]"}));
}

TEST(RewardCommandsTest, EachRewardTypeReachesItsCommand) {
    struct Case {
        BaseReward reward;
        std::vector<std::string> calls;  // stand-ins reached
        int32_t gold, gems, doublers, points;
        std::vector<std::string> notices;
    };
    // A supply pack picks its currency by the exact code, so "Gold" with a capital pays nothing
    // but is still reported. Battle modes accept a name or a number: KingOfTheHill reaches variant
    // 4, and " 9 " is read as 9 while the notice keeps the spaces. Type None neither pays nor
    // reports. Experience shows only the group notice because this recorder does not listen to the
    // experience model.
    const Case cases[] = {
        {BaseReward(RewardType::Gem, "gems", 5), {}, 0, 5, 0, 0, {"gems 5", "accrual 1 5 1", "applied 3: [4 gems 4/gems/5]"}},
        {BaseReward(RewardType::TokenDoublers, 4), {}, 0, 0, 4, 0, {"doublers 4", "applied 3: [11 null 11/null/4]"}},
        {BaseReward(RewardType::Exp, 120), {}, 0, 0, 0, 120, {"applied 3: [5 null 5/null/120]"}},
        {BaseReward(RewardType::Card, "knight", 3), {"AddCopiesCard(knight, 3)"}, 0, 0, 0, 0, {"applied 3: [3 knight 3/knight/3]"}},
        {BaseReward(RewardType::AccessMap, "desert", 0), {"UnlockBattleLocation(desert)"}, 0, 0, 0, 0, {"applied 3: [9 desert 9/desert/0]"}},
        {BaseReward(RewardType::AccessBattleMode, "KingOfTheHill", 0), {"UnlockBattleVariant(4)"}, 0, 0, 0, 0, {"applied 3: [10 KingOfTheHill 10/KingOfTheHill/0]"}},
        {BaseReward(RewardType::AccessBattleMode, " 9 ", 0), {"UnlockBattleVariant(9)"}, 0, 0, 0, 0, {"applied 3: [10  9  10/ 9 /0]"}},
        {BaseReward(RewardType::Warpass, "warpass", 1), {"ActivatePremiumPass()"}, 0, 0, 0, 0, {"applied 3: [7 warpass 7/warpass/1]"}},
        {BaseReward(RewardType::SupplyPack, "gold", 30), {}, 30, 0, 0, 0, {"gold 30", "accrual 2 30 1", "applied 3: [17 gold 17/gold/30]"}},
        {BaseReward(RewardType::SupplyPack, "tokenDoublers", 2), {}, 0, 0, 2, 0, {"doublers 2", "applied 3: [17 tokenDoublers 17/tokenDoublers/2]"}},
        {BaseReward(RewardType::SupplyPack, "Gold", 30), {}, 0, 0, 0, 0, {"applied 3: [17 Gold 17/Gold/30]"}},
        {BaseReward(RewardType::None, "gold", 30), {}, 0, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        World w;
        Notices n(w);
        // Source Shop is the trailing 1 in the accrual notices above, and 3 is the id in the group
        // notices.
        w.Run<ApplyRewardCommand>(c.reward, 3, RewardSource::Shop);
        // Adds the reward type to any failure message, as the checks below don't say which case
        // they belong to.
        SCOPED_TRACE(static_cast<int>(c.reward.RewardType));
        EXPECT_EQ(StandInCalls(), c.calls);
        EXPECT_EQ(w.model.gameResources->Gold->Value, c.gold);
        EXPECT_EQ(w.model.gameResources->Gems->Value, c.gems);
        EXPECT_EQ(w.model.gameResources->TokenDoublers->Value, c.doublers);
        EXPECT_EQ(w.model.gameProgression->ExperienceModel->points, c.points);
        EXPECT_EQ(n.log, c.notices);
    }
}

// "Celt" and "7" mean the same rune type, so both rewards land in one stack: 2 + 3 = 5.
TEST(RewardCommandsTest, RuneCodesAreNamesOrNumbers) {
    World w;
    w.Run<ApplyRewardCommand>(BaseReward(RewardType::Rune, "Celt", 2), -1, RewardSource::None);
    w.Run<ApplyRewardCommand>(BaseReward(RewardType::Rune, "7", 3), -1, RewardSource::None);
    ASSERT_EQ(w.model.gameResources->Runes->size(), 1u);
    EXPECT_EQ((*w.model.gameResources->Runes)[0]->TypeId, 7);
    EXPECT_EQ((*w.model.gameResources->Runes)[0]->Amount, 5);

    // Names must match exactly, including case, with nothing after them. Numbers must be whole and
    // fit in int32, which 99999999999 does not.
    for (const char* bad : {"celt", "Celt7", "", "7.0", "99999999999"}) {
        const std::string before = w.Hash();
        ApplyRewardCommand command(BaseReward(RewardType::Rune, bad, 1), -1, RewardSource::None);
        EXPECT_THROW(w.Run(command), RewardCodeError) << bad;
        EXPECT_EQ(w.Hash(), before) << bad;
    }
    // A missing code raises the same error as an unreadable one, here for a battle mode, and no
    // unlock is attempted.
    ApplyRewardCommand nullCode(BaseReward(RewardType::AccessBattleMode, std::nullopt, 0), -1, RewardSource::None);
    EXPECT_THROW(w.Run(nullCode), RewardCodeError);
    EXPECT_TRUE(StandInCalls().empty());
}

// The reward carries a valid gold code and amount, so the type alone causes the failure. The
// unchanged hash shows that no gold was paid on the way.
TEST(RewardCommandsTest, TypesWithoutACommandFailBeforeAnyChange) {
    for (RewardType t : {RewardType::Random, RewardType::Arena, static_cast<RewardType>(40)}) {
        World w;
        const std::string before = w.Hash();
        ApplyRewardCommand command(BaseReward(t, "gold", 10), 1, RewardSource::None);
        auto run = [&] { w.Run(command); };
        EXPECT_THROW(run(), MissingRewardCommandError);
        EXPECT_EQ(w.Hash(), before);
    }
}

TEST(RewardCommandsTest, VisualIdsRunThroughTwoHundredFiftySevenValues) {
    // The counter is static and keeps its value between calls, so it is set to a known start here.
    RewardUtils::visualRewardId = 0;
    std::vector<int32_t> ids;
    // The counter moves before it is returned, so the first id is 1. It climbs to 256, wraps to 0
    // and begins again: 258 calls cover one full cycle of 257 values and one more.
    for (int i = 0; i < 258; ++i) ids.push_back(RewardUtils::GetVisualRewardId());
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[255], 256);
    EXPECT_EQ(ids[256], 0);
    EXPECT_EQ(ids[257], 1);
}

// Each prize is guarded by a received flag in the statistics, and once the flag is set, running
// the command again pays nothing.
TEST(RewardCommandsTest, OneTimePrizes) {
    World w;
    Notices n(w);
    // With false the flag is set but no gems are paid, which also uses up the prize for the call
    // with true that follows.
    w.Run<ClaimedCompensationChangingGraphicsRewardCommand>(false);
    EXPECT_TRUE(w.model.gameStatistics->CompensationChangingGraphicsReceived);
    w.Run<ClaimedCompensationChangingGraphicsRewardCommand>(true);
    EXPECT_EQ(w.model.gameResources->Gems->Value, 0) << "already received: nothing paid";

    // A second world whose flag is still unset shows that true does pay, 35 gems. Its notices do
    // not reach the log, which listens to the first world only.
    World fresh;
    fresh.Run<ClaimedCompensationChangingGraphicsRewardCommand>(true);
    EXPECT_EQ(fresh.model.gameResources->Gems->Value, 35);

    w.Run<DiscordInvitationPrizeReceivedCommand>();
    w.Run<DiscordInvitationPrizeReceivedCommand>();
    EXPECT_EQ(w.model.gameResources->Gems->Value, 100);
    EXPECT_TRUE(w.model.gameStatistics->DiscordInvitationPrizeReceived);
    // One payment of 100 for two runs, with nothing logged for the compensation commands before
    // them.
    EXPECT_EQ(n.log, (std::vector<std::string>{"gems 100", "accrual 1 100 8"}));
}

// The reward is argument 0, the id argument 1 and the source argument 2, the same order as in the
// constructor. Rebuilding from these arguments must give back an equal reward.
TEST(RewardCommandsTest, ArgumentsTravelInConstructorOrder) {
    World w;
    ApplyRewardCommand command(BaseReward(RewardType::Gold, "gold", 150), 7, RewardSource::Battle);
    w.Run(command);
    const auto t = command.CreateTransaction();
    ASSERT_EQ(t->GetArgs()->size(), 3u);
    EXPECT_EQ((*t->GetArgs())[1].AsInteger(), 7);
    EXPECT_EQ((*t->GetArgs())[2].AsInteger(), 4);
    const auto rebuilt = w.table.Create(*t->GetCommandType(), *t->GetArgs(), MetaModels::ArgumentOrder::Transaction);
    EXPECT_EQ(dynamic_cast<const ApplyRewardCommand&>(*rebuilt).Reward, command.Reward);
}

// ---- bundles --------------------------------------------------------------------------------

TEST(BundleRewardsTest, GroupsComeAsChestsThenWarPassThenSingles) {
    // The three dependencies are null because parsing these texts does not need them.
    const BundleRewardsFactory factory(nullptr, nullptr, nullptr);
    struct Case {
        std::string text;
        bool result;
        std::string groups;
    };
    // Keys that are not known reward names are taken as chest codes and share one group, while
    // each single reward gets its own. The war pass ignores its text and counts as 1. Runes are
    // "name-amount" pairs split at commas, and a third part, as in "Common-20-7", is dropped.
    // Amounts may have spaces and a sign, and triple quotes around the whole text are accepted.
    const Case cases[] = {
        {R"({"gold":"100","A":"2","gems":"5","warpass":"whatever","B":"1"})", true,
         "[1 null 1/A/2 1/B/1][7 null 7/warpass/1][2 null 2/gold/100][4 null 4/gems/5]"},
        {R"({"runes":"Common-20,Rome-5"})", true, "[14 null 14/Common/20][14 null 14/Rome/5]"},
        {R"({"runes":"Common-20-7"})", true, "[14 null 14/Common/20]"},
        {R"({"tokenDoublers":" -3 "})", true, "[11 null 11/tokenDoublers/-3]"},
        {R"("""{"gold":"100"}""")", true, "[2 null 2/gold/100]"},
        {"{}", false, ""},
    };
    for (const auto& c : cases) {
        std::optional<std::vector<RewardGroup>> groups;
        EXPECT_EQ(factory.TryParseBundleRewards(c.text, groups), c.result) << c.text;
        // "{}" returns false but still hands back an empty list. That separates an empty bundle
        // from an unreadable one, which leaves no list at all.
        ASSERT_TRUE(groups.has_value()) << c.text;
        EXPECT_EQ(GroupsText(*groups), c.groups) << c.text;
    }
    // Missing text, broken JSON, an array and values that are not strings give false without
    // throwing. A bare number counts as such a value: "gold" needs "100", not 100.
    for (const std::optional<std::string>& bad :
         {std::optional<std::string>(), std::optional<std::string>("{"), std::optional<std::string>("[]"),
          std::optional<std::string>(R"({"gold":{"a":"1"}})"), std::optional<std::string>(R"({"gold":100})")}) {
        std::optional<std::vector<RewardGroup>> groups;
        EXPECT_FALSE(factory.TryParseBundleRewards(bad, groups));
        EXPECT_FALSE(groups.has_value());
    }
    // These are well-formed JSON with strings as values, but the strings can't be read: a
    // fraction, an empty entry after the comma, a rune without an amount, and a number above the
    // int32 limit of 2,147,483,647. They throw rather than return false.
    for (const char* thrown : {R"({"gold":"1.5"})", R"({"runes":"Common-20,"})", R"({"runes":"Common"})",
                                     R"({"A":"3000000000"})"}) {
        std::optional<std::vector<RewardGroup>> groups;
        EXPECT_THROW(factory.TryParseBundleRewards(thrown, groups), BundleFormatError) << thrown;
    }
}

TEST(BundleRewardsTest, ApplyRewardRunsEveryRewardAndReportsAllButTheChests) {
    World w;
    Notices n(w);
    const std::string text = R"({"gold":"100","nochest":"2","gems":"5","warpass":"x","runes":"Celt-4"})";
    w.Run<ApplyRewardCommand>(BaseReward(RewardType::Bundle, text, 0), 9, RewardSource::Shop);
    EXPECT_EQ(w.model.gameResources->Gold->Value, 100);
    EXPECT_EQ(w.model.gameResources->Gems->Value, 5);
    EXPECT_EQ(w.model.gameResources->GetRunes(RuneType::Celt), 4);
    EXPECT_EQ(StandInCalls(), std::vector<std::string>{"ActivatePremiumPass()"});
    // The whole bundle gives one group notice, sent after the currency notices. Its groups follow
    // the factory's order, so the war pass comes first although the text names it after gold and
    // gems.
    EXPECT_EQ(n.log, (std::vector<std::string>{
                         "gold 100", "accrual 2 100 1", "gems 5", "accrual 1 5 1",
                         "applied 9: [7 null 7/warpass/1] [2 null 2/gold/100] [4 null 4/gems/5] [14 null 14/Celt/4]"}));
}

// Here every reward is applied as a group of its own: its currency notices are followed at once by
// its own report, and the group carries the reward's code instead of null. Gems come before gold,
// as in the text.
TEST(BundleRewardsTest, TheBundleCommandReportsEachRewardOnItsOwn) {
    World w;
    Notices n(w);
    w.Run<ApplyBundleRewardCommand>(BaseReward(RewardType::Bundle, R"({"gems":"5","gold":"7"})", 0), 2,
                                    RewardSource::DailyLogin);
    EXPECT_EQ(n.log, (std::vector<std::string>{"gems 5", "accrual 1 5 9", "applied 2: [4 gems 4/gems/5]", "gold 7",
                                               "accrual 2 7 9", "applied 2: [2 gold 2/gold/7]"}));
}

// An empty bundle counts as applied and reports its id with no groups, so a caller waiting for
// that id still gets an answer.
TEST(BundleRewardsTest, AnEmptyBundleStillReportsAndABadOneChangesNothing) {
    World w;
    Notices n(w);
    w.Run<ApplyRewardCommand>(BaseReward(RewardType::Bundle, "{}", 0), 4, RewardSource::None);
    EXPECT_EQ(n.log, std::vector<std::string>{"applied 4:"});

    const std::string before = w.Hash();
    // In the first and last text the gold entry is valid and a later entry is not, so the hash
    // check would catch gold that stayed paid. "Celtic-2" has the right form but names no rune.
    for (const char* bad : {R"({"gold":"5","gems":"1.5"})", "not json", R"({"gold":"5","runes":"Celtic-2"})"}) {
        // Both bundle commands get the same bad text, because each must leave the model untouched
        // by itself.
        for (int which = 0; which < 2; ++which) {
            const BaseReward reward(RewardType::Bundle, bad, 0);
            std::unique_ptr<MetaModels::BaseMetaCommand> command;
            if (which == 0)
                command = std::make_unique<ApplyRewardCommand>(reward, 1, RewardSource::None);
            else
                command = std::make_unique<ApplyBundleRewardCommand>(reward, 1, RewardSource::None);
            EXPECT_ANY_THROW(w.Run(*command)) << bad;
            EXPECT_EQ(w.Hash(), before) << bad << " " << which;
        }
    }
}
