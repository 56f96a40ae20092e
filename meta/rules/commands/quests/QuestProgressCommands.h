/*
 * Gives each quest action its own command type on top of shared bases. QuestCodeCommand holds the
 * quest code, returns it as the command's arguments and looks up the state; CountQuestCommand adds
 * the counting Execute, so a counting command supplies only its state type, counter and name. The
 * other commands declare Execute here and have it defined in QuestCommands.cpp. Command fields are
 * const: the constructor fills them, and Execute then works on the model. A command with more than
 * a code to carry overrides GetArgs to return its values in constructor order.
 */
#pragma once
// The quest progress commands: one counting command per quest kind (the caller has decided that the
// action counts for the quest), the amount commands, marking, removing and wiping, opening quests
// and the new-player mark. A command whose state, kind or catalogue entry is missing changes nothing.
// None draws.
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/model/MetaModel.h"
#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/model/quests/QuestStates.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Quests {

namespace Q = ::Halvrek::SharedLogic::Quests;

// Base of the commands that take one quest code.
class QuestCodeCommand : public BaseMetaCommand {
public:
    // Const, so the code used for the lookup is the same one that GetArgs returns.
    const std::string code;

protected:
    // Protected, as the class serves only as a base. The string is taken by value and moved, which
    // spares a copy for temporaries.
    explicit QuestCodeCommand(std::string code) : code(std::move(code)) {}
    // A derived command with further fields must override this, or those fields would be missing
    // from its arguments.
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(code); }
    // The first state with the code, as a State; null when missing or of another kind.
    template <class State>
    [[nodiscard]] State* FoundState() const {
        // A missing quests model gives null just like a missing state, so callers have a single
        // case to test. The pointer is for use within the running command; RemoveQuestState or
        // WipeQuestStates may later drop the state behind it.
        auto& quests = metaModel().questsModel;
        return quests.HasValue() ? quests->GetQuestState<State>(code) : nullptr;
    }
};

// Adds 1 to the counter of the quest's state; a counter at the 32-bit limit stays there.
template <class Self, class State, int32_t State::*Counter>
class CountQuestCommand : public QuestCodeCommand {
public:
    // Public because the derived commands take it over with a using-declaration, and an inherited
    // constructor keeps its access.
    explicit CountQuestCommand(std::string code) : QuestCodeCommand(std::move(code)) {}
    // Self is still incomplete when it is named as an argument of its own base, so its name is
    // read inside a member body and not at class level.
    [[nodiscard]] std::string_view GetCommandType() const override { return Self::CommandTypeName; }
    void Execute() override {
        // A code that belongs to a quest of another kind gives null here, and nothing is counted.
        if (State* s = FoundState<State>()) {
            // The limit is tested before the increment because signed overflow is undefined. The
            // quest's target plays no part: a counter of 10 with target 10 still becomes 11.
            if (s->*Counter < INT32_MAX) ++(s->*Counter);
        }
    }
};

// Works on a different state type from FlagCapture, so each of the two ignores the other's quests.
class CaptureOpponentsFlagCommand final : public CountQuestCommand<CaptureOpponentsFlagCommand, Q::CaptureOpponentsFlagQuestState, &Q::CaptureOpponentsFlagQuestState::CountOfCapturedFlags> {
public:
    // Returned by GetCommandType through Self. The text is written out by hand, so renaming or
    // moving the class does not change it.
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.CaptureOpponentsFlagCommand";
    using CountQuestCommand::CountQuestCommand;
};

// The counters of the three Defeat commands share the name DefeatCount, but each belongs to its
// own state type; the member pointer has to match the state named before it.
class DefeatAnyUnitsCommand final : public CountQuestCommand<DefeatAnyUnitsCommand, Q::DefeatAnyUnitsQuestState, &Q::DefeatAnyUnitsQuestState::DefeatCount> {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.DefeatAnyUnitsCommand";
    using CountQuestCommand::CountQuestCommand;
};

// One run adds 1, so two defeated squads take two commands.
class DefeatSquadCommand final : public CountQuestCommand<DefeatSquadCommand, Q::DefeatSquadQuestState, &Q::DefeatSquadQuestState::DefeatCount> {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.DefeatSquadCommand";
    using CountQuestCommand::CountQuestCommand;
};

// Neither the card nor the units are passed, only the quest code, so matching them to the quest
// has to be done before the command is made.
class DefeatUnitsWithCardCommand final : public CountQuestCommand<DefeatUnitsWithCardCommand, Q::DefeatUnitsWhitCardTypeQuestState, &Q::DefeatUnitsWhitCardTypeQuestState::DefeatCount> {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.DefeatUnitsWithCardCommand";
    using CountQuestCommand::CountQuestCommand;
};

// Adds to FlagsCaptured, by 1 for each run.
class FlagCaptureCommand final : public CountQuestCommand<FlagCaptureCommand, Q::FlagCaptureQuestState, &Q::FlagCaptureQuestState::FlagsCaptured> {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.FlagCaptureCommand";
    using CountQuestCommand::CountQuestCommand;
};

// Carries neither the card nor its new level; an upgrade counts as 1 whatever it was.
class MakeCardUpgradeCommand final : public CountQuestCommand<MakeCardUpgradeCommand, Q::MakeCardUpgradeQuestState, &Q::MakeCardUpgradeQuestState::CardsUpgraded> {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.MakeCardUpgradeCommand";
    using CountQuestCommand::CountQuestCommand;
};

// Its counter is named Count like that of SpendGems, but it is not held at the target.
class OpenChestQuestCommand final : public CountQuestCommand<OpenChestQuestCommand, Q::OpenChestQuestState, &Q::OpenChestQuestState::Count> {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.OpenChestQuestCommand";
    using CountQuestCommand::CountQuestCommand;
};

// The outcome of the battle is not passed, so a win and a loss count alike once the command is
// run.
class PlayBattleQuestCommand final : public CountQuestCommand<PlayBattleQuestCommand, Q::PlayBattleQuestState, &Q::PlayBattleQuestState::Count> {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.PlayBattleQuestCommand";
    using CountQuestCommand::CountQuestCommand;
};

// The card type is not an argument; a caller that sends the code for a card of the wrong type
// would still be counted.
class PlayCardWithCardTypeCommand final : public CountQuestCommand<PlayCardWithCardTypeCommand, Q::PlayCardWithCardTypeQuestState, &Q::PlayCardWithCardTypeQuestState::PlayCount> {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.PlayCardWithCardTypeCommand";
    using CountQuestCommand::CountQuestCommand;
};

// The battle mode is not passed and is not compared with the quest here.
class PlayInBattleModeCommand final : public CountQuestCommand<PlayInBattleModeCommand, Q::PlayInBattleModeQuestState, &Q::PlayInBattleModeQuestState::BattlesPlayedInGameMode> {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.PlayInBattleModeCommand";
    using CountQuestCommand::CountQuestCommand;
};

// NumberOfUses grows by one use for each command, even when the same squad is played again.
class PlaySquadCommand final : public CountQuestCommand<PlaySquadCommand, Q::PlaySquadQuestState, &Q::PlaySquadQuestState::NumberOfUses> {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.PlaySquadCommand";
    using CountQuestCommand::CountQuestCommand;
};

// Each command serves one quest code, so a win that counts for three quests takes three commands.
class WinBattleQuestCommand final : public CountQuestCommand<WinBattleQuestCommand, Q::WinBattleQuestState, &Q::WinBattleQuestState::Count> {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.WinBattleQuestCommand";
    using CountQuestCommand::CountQuestCommand;
};

// Shares its state type with the Applied and DenyAllCards commands below, yet does not read
// isCardHasBeenApplied. The caller has to test that flag before sending this.
class WinBattleWithCardCommand final : public CountQuestCommand<WinBattleWithCardCommand, Q::WinBattleWithCardQuestState, &Q::WinBattleWithCardQuestState::BattlesWonWithCardCount> {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.WinBattleWithCardCommand";
    using CountQuestCommand::CountQuestCommand;
};

// No battle time is passed, so the time limit has to be checked by the caller.
class WinBeforeTimeRunsOutCommand final : public CountQuestCommand<WinBeforeTimeRunsOutCommand, Q::WinBeforeTimeRunsOutQuestState, &Q::WinBeforeTimeRunsOutQuestState::BattlesWonCount> {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.WinBeforeTimeRunsOutCommand";
    using CountQuestCommand::CountQuestCommand;
};

// The field name BattlesWonCount recurs in several states of the Win commands; each is a separate
// counter, and a win for one leaves the others as they are.
class WinByCapturingAllFlagsCommand final : public CountQuestCommand<WinByCapturingAllFlagsCommand, Q::WinByCapturingAllFlagsQuestState, &Q::WinByCapturingAllFlagsQuestState::BattlesWonCount> {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.WinByCapturingAllFlagsCommand";
    using CountQuestCommand::CountQuestCommand;
};

// Counts won battles, not squads: a win adds 1 however many squads were defeated in it.
class WinByDefeatingAllEnemySquadsCommand final : public CountQuestCommand<WinByDefeatingAllEnemySquadsCommand, Q::WinByDefeatingAllEnemySquadsQuestState, &Q::WinByDefeatingAllEnemySquadsQuestState::BattlesWonCount> {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.WinByDefeatingAllEnemySquadsCommand";
    using CountQuestCommand::CountQuestCommand;
};

// Counts wins, not points, so the size of the score makes no difference to the counter.
class WinByEarningPointsCommand final : public CountQuestCommand<WinByEarningPointsCommand, Q::WinByEarningPointsQuestState, &Q::WinByEarningPointsQuestState::WinCount> {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.WinByEarningPointsCommand";
    using CountQuestCommand::CountQuestCommand;
};

// The location is not passed; a code of another kind of quest, such as WinInBattleMode, finds no
// matching state and changes nothing.
class WinInBattleLocationCommand final : public CountQuestCommand<WinInBattleLocationCommand, Q::WinInBattleLocationQuestState, &Q::WinInBattleLocationQuestState::BattlesWonCount> {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.WinInBattleLocationCommand";
    using CountQuestCommand::CountQuestCommand;
};

// Counts wins separately from the battles counted by PlayInBattleMode, which uses another state
// type.
class WinInBattleModeCommand final : public CountQuestCommand<WinInBattleModeCommand, Q::WinInBattleModeQuestState, &Q::WinInBattleModeQuestState::BattlesWonInGameMode> {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.WinInBattleModeCommand";
    using CountQuestCommand::CountQuestCommand;
};

// SpendGems and SpendGold add the amount up to the entry's target; AddFriend sets it (capped).
class SpendGemsQuestCommand final : public QuestCodeCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.SpendGemsQuestCommand";
    // The amount of this spending, not a running total: with counter 30, count 20 and target 100
    // the counter becomes 50.
    const int32_t count;
    SpendGemsQuestCommand(std::string code, int32_t count) : QuestCodeCommand(std::move(code)), count(count) {}
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    // Needs the catalogue entry as well as the state, because the target is read from the entry.
    void Execute() override;

protected:
    // The code comes first, as in the constructor and in the CodeCount entry of the command table.
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(code, count); }
};

// Has its own state and settings types, so a SpendGems code given here changes nothing.
class SpendGoldQuestCommand final : public QuestCodeCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.SpendGoldQuestCommand";
    const int32_t count;
    SpendGoldQuestCommand(std::string code, int32_t count) : QuestCodeCommand(std::move(code)), count(count) {}
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(code, count); }
};

class AddFriendQuestCommand final : public QuestCodeCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.AddFriendQuestCommand";
    // The new total, not an increase: with counter 2 and a high enough target, count 3 gives 3 and
    // not 5.
    const int32_t count;
    AddFriendQuestCommand(std::string code, int32_t count) : QuestCodeCommand(std::move(code)), count(count) {}
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(code, count); }
};

// The quest's card was played in the battle now running.
class WinBattleWithCardAppliedCommand final : public QuestCodeCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.WinBattleWithCardAppliedCommand";
    explicit WinBattleWithCardAppliedCommand(std::string code) : QuestCodeCommand(std::move(code)) {}
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    // The flag stays set until WinBattleWithCardDenyAllCards clears it; running this twice has no
    // further effect.
    void Execute() override;
};

// Clears the applied-card flag of every WinBattleWithCard state.
class WinBattleWithCardDenyAllCardsCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.WinBattleWithCardDenyAllCardsCommand";
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    // No other command here sets the flag back to false on a state that stays, so without this run
    // it would carry over to later battles.
    void Execute() override;
};

// Sets the mark without comparing the counter with the target. The quest stays in the lists and
// keeps its state until the remove commands are run.
class QuestCompleteCommand final : public QuestCodeCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.QuestCompleteCommand";
    explicit QuestCompleteCommand(std::string code) : QuestCodeCommand(std::move(code)) {}
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

// Independent of completion: either mark can be set without the other.
class QuestViewedCommand final : public QuestCodeCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.QuestViewedCommand";
    explicit QuestViewedCommand(std::string code) : QuestCodeCommand(std::move(code)) {}
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

// A claimed quest leaves the current lists; its state stays.
class RemoveQuestFromListsCommand final : public QuestCodeCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.RemoveQuestFromListsCommand";
    explicit RemoveQuestFromListsCommand(std::string code) : QuestCodeCommand(std::move(code)) {}
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    // Goes through the daily, season, special and event lists and takes out each entry with the
    // code. Pools and the season calendar are not touched.
    void Execute() override;
};

// Leaves the quest in the planner's lists. Afterwards progress commands for the code find no state
// and do nothing until one is created again.
class RemoveQuestStateCommand final : public QuestCodeCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.RemoveQuestStateCommand";
    explicit RemoveQuestStateCommand(std::string code) : QuestCodeCommand(std::move(code)) {}
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

// Drops all quest data but the planned event, the given disposable quests and the open flag.
class WipeQuestStatesCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.WipeQuestStatesCommand";
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    // Containers are emptied in place and not reset to null, because later commands treat a null
    // list as an error.
    void Execute() override;
};

// Opens quests; the unlock notice is raised after the outermost command.
class ProvideAccessToQuestsCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.ProvideAccessToQuestsCommand";
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    // The open flag is set at once, so it is already true for commands that run before the notice
    // is raised.
    void Execute() override;
};

// The mark decides where the season calendar starts, so it takes effect only when set before
// InitQuests builds the calendar; slots that already exist are not moved.
class QuestsGeneratedForNewUserCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.QuestsGeneratedForNewUserCommand";
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Quests

namespace Halvrek::SharedLogic::MetaModels::Commands::Ads {

// A rewarded ad was watched for the quest; the viewing date is carried but not read.
class WatchAdsCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Ads.WatchAdsCommand";
    // Kept so that GetArgs can return it.
    const Wire::DateTime viewingDate;
    // Held here because the class does not derive from QuestCodeCommand; Execute does the state
    // lookup itself.
    const std::string code;
    WatchAdsCommand(Wire::DateTime viewingDate, std::string code) : viewingDate(viewingDate), code(std::move(code)) {}
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    // The date comes before the code, as in the constructor and in the command's table entry.
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(viewingDate, code); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Ads
