/*
 * Turns game events into quest progress, one processor per quest kind, with most of the logic
 * shared through the CountingQuestProcessor template. MakeContext adds facts that the event lacks,
 * and the kind's static Accepts then decides from settings, state, event and context whether the
 * event counts. For an accepted event ProceedQuestStateExternalThread builds an action that fires
 * the kind's meta signal, while PredictQuestState repeats the test without a state and advances
 * the predicted counter. CheckComplete compares the stored counter with the settings' Count.
 * Processors keep references to the services they were built with, so those must outlive them and
 * any action they have handed out.
 */
#pragma once
// The 23 quest kinds: for each, its quest data class and its processor (which event it listens to,
// when the event advances a quest, the prediction and the meta signal that counts the progress).
// `ClientQuestUtils` maps the squad types of quests to the card types they cover.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/quests/QuestProcessor.h"
#include "client/quests/WarPassSystem.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "meta/model/rewards/RewardGroup.h"
#include "meta/rules/quests/QuestSettingsKinds.h"

namespace Halvrek::Client::Quests {

namespace Q = SharedLogic::Quests;
namespace QS = SharedLogic::GameSettingsModels::Quest;

class ClientQuestUtils {
public:
    // True when the card type is one of the squad type's card types.
    [[nodiscard]] static bool IsAnQuestSquadType(QuestSquadType squadType, CardType cardType);
};

// A kind whose state has one counter, complete when it reaches the settings' Count. Self supplies
// `static constexpr std::string_view MetaSignal` and `Accepts` (settings, state or none for the
// prediction, event, context); it may hide `Predict` and `MakeAction`.
template <class Self, class TData, int32_t TData::StateType::*Counter>
class CountingQuestProcessor
    : public QuestProcessor<TData, typename TData::SettingsType, typename TData::StateType> {
public:
    using Settings = typename TData::SettingsType;
    using State = typename TData::StateType;
    using Base = QuestProcessor<TData, Settings, State>;
    using Base::Base;

    // Default step for kinds where one event is one unit of progress, so the event is ignored. A
    // kind whose event carries an amount or a total hides this method with its own.
    void Predict(State& predicted, const std::any&) const { ++(predicted.*Counter); }
    // The action holds its own copy of the code but only a pointer to the processor, so the
    // processor must still exist when the action runs. The event is not captured; a kind that
    // needs a value from it has to copy that value out here.
    std::function<void()> MakeAction(const std::string& code, const std::any&) const {
        return [this, code] { this->metaSignals.FireMetaSignal(Self::MetaSignal, Base::Args(code)); };
    }

protected:
    // With Count 5, a counter of 4 is not complete, while 5 and 7 both are. The test is >= because
    // spend kinds add whole amounts and can step over the target. A quest without a state is never
    // complete.
    [[nodiscard]] bool CheckComplete(const TData& data) const override {
        const State* state = data.State();
        return state && state->*Counter >= data.Settings.Count;
    }
    // Only builds the action and leaves running it to the caller. When the event is rejected,
    // action stays as the caller passed it, so it may be used only after a true result.
    bool ProceedQuestStateExternalThread(const Settings& settings, const State& state, const std::any& event,
                                         const QuestEventContext& context, std::function<void()>& action) const override {
        // The cast is valid only if Self is the class that derives from this template. Accepts,
        // Predict and MakeAction are not virtual; calling them through self is what makes a kind's
        // own version win over the default.
        const Self& self = static_cast<const Self&>(*this);
        if (!self.Accepts(settings, &state, event, context)) return false;
        // Settings without a code yield an action that carries an empty code instead of throwing
        // on the unset optional.
        action = self.MakeAction(settings.Code.value_or(std::string()), event);
        return true;
    }
    // Changes PredictedState alone and fires no meta signal. Accepts gets a null state here, so a
    // kind that looks at its state must handle null and treat that check as passed.
    void PredictQuestState(TData& data, const std::any& event, const QuestEventContext& context) override {
        const Self& self = static_cast<const Self&>(*this);
        if (self.Accepts(data.Settings, nullptr, event, context)) self.Predict(data.PredictedState, event);
    }
};

// The won flag and the finish type of a battle's end.
[[nodiscard]] inline const FinishBattleSignal* FinishOf(const std::any& event) {
    // The pointer form of any_cast gives null for an empty event or one of another type, where the
    // reference form would throw. The result points into event and is valid only as long as event
    // is.
    return std::any_cast<FinishBattleSignal>(&event);
}

// The battle's mode against a quest's: the battle and the settings name the same modes by the same numbers.
[[nodiscard]] inline bool SameBattleMode(Systems::BattleMode played, BattleMode wanted) {
    // The two enums are separate types, so the compiler cannot catch a mismatch: renumbering a
    // mode in one of them without the other would silently match the wrong battles.
    return static_cast<int32_t>(played) == static_cast<int32_t>(wanted);
}

// Pastes the name into three types: PlayBattle gives PlayBattleQuestData, built on
// QS::PlayBattleQuestSettings and Q::PlayBattleQuestState. A new kind therefore needs its settings
// and state named by the same pattern.
#define HALVREK_QUEST_DATA(Name)                                                                    \
    class Name##QuestData final : public QuestData<QS::Name##QuestSettings, Q::Name##QuestState> {}

HALVREK_QUEST_DATA(PlayBattle);
HALVREK_QUEST_DATA(WinBattle);
HALVREK_QUEST_DATA(WinBattleWithCard);
HALVREK_QUEST_DATA(PlayCardWithCardType);
HALVREK_QUEST_DATA(PlaySquad);
HALVREK_QUEST_DATA(PlayInBattleMode);
HALVREK_QUEST_DATA(WinInBattleMode);
HALVREK_QUEST_DATA(WinInBattleLocation);
HALVREK_QUEST_DATA(WinByEarningPoints);
HALVREK_QUEST_DATA(WinByCapturingAllFlags);
HALVREK_QUEST_DATA(WinByDefeatingAllEnemySquads);
HALVREK_QUEST_DATA(WinBeforeTimeRunsOut);
HALVREK_QUEST_DATA(FlagCapture);
HALVREK_QUEST_DATA(CaptureOpponentsFlag);
HALVREK_QUEST_DATA(DefeatSquad);
HALVREK_QUEST_DATA(DefeatAnyUnits);
HALVREK_QUEST_DATA(DefeatUnitsWhitCardType);
HALVREK_QUEST_DATA(OpenChest);
HALVREK_QUEST_DATA(MakeCardUpgrade);
HALVREK_QUEST_DATA(AddFriend);
HALVREK_QUEST_DATA(WatchAds);
HALVREK_QUEST_DATA(SpendGold);
HALVREK_QUEST_DATA(SpendGems);
#undef HALVREK_QUEST_DATA

// Battle-end kinds: the test reads the copied end-of-battle signal.
#define HALVREK_BATTLE_END_KIND(Name, CounterMember, SignalName, Test)                                          \
    class Name##QuestProcessor final                                                                           \
        : public CountingQuestProcessor<Name##QuestProcessor, Name##QuestData, &Q::Name##QuestState::CounterMember> { \
    public:                                                                                                    \
        static constexpr std::string_view MetaSignal = SignalName;                                             \
        explicit Name##QuestProcessor(const QuestProcessorServices& services);                                 \
        static bool Accepts([[maybe_unused]] const Settings& settings, [[maybe_unused]] const State* state,    \
                            const std::any& event, [[maybe_unused]] const QuestEventContext& context) {        \
            const FinishBattleSignal* finish = FinishOf(event);                                                \
            return finish && (Test);                                                                           \
        }                                                                                                      \
    }

using FinishType = BattleFinishType;
// Test may use finish without a null check, because the generated Accepts evaluates it only after
// finish is known to be non-null. The signal name is passed in full because the names do not all
// follow one pattern: some contain Quest and others do not.
HALVREK_BATTLE_END_KIND(PlayBattle, Count, "PlayBattleQuestMetaSignal", true);
HALVREK_BATTLE_END_KIND(WinBattle, Count, "WinBattleQuestMetaSignal", finish->LocalPlayerWin);
// The kinds are tested independently, so one battle can advance several. A win that ends by Flags
// counts here, in WinBattle and in WinBeforeTimeRunsOut, but not in WinByDefeatingAllEnemySquads.
HALVREK_BATTLE_END_KIND(WinByCapturingAllFlags, BattlesWonCount, "WinByCapturingAllFlagsMetaSignal",
                        finish->LocalPlayerWin && finish->BattleResultInfo.FinishType == FinishType::Flags);
HALVREK_BATTLE_END_KIND(WinByDefeatingAllEnemySquads, BattlesWonCount, "WinByDefeatingAllEnemySquadsMetaSignal",
                        finish->LocalPlayerWin && finish->BattleResultInfo.FinishType == FinishType::Extermination);
// Takes a win with every finish type except Time, so a finish type added to the enum later would
// count here without any change to this test.
HALVREK_BATTLE_END_KIND(WinBeforeTimeRunsOut, BattlesWonCount, "WinBeforeTimeRunsOutMetaSignal",
                        finish->LocalPlayerWin && finish->BattleResultInfo.FinishType != FinishType::Time);
#undef HALVREK_BATTLE_END_KIND

// Counts battles played in the quest's mode, lost ones included, since LocalPlayerWin is not
// tested. WinInBattleModeQuestProcessor is the same kind with that test added.
class PlayInBattleModeQuestProcessor final
    : public CountingQuestProcessor<PlayInBattleModeQuestProcessor, PlayInBattleModeQuestData,
                                    &Q::PlayInBattleModeQuestState::BattlesPlayedInGameMode> {
public:
    static constexpr std::string_view MetaSignal = "PlayInBattleModeMetaSignal";
    explicit PlayInBattleModeQuestProcessor(const QuestProcessorServices& services);
    static bool Accepts(const Settings& settings, const State*, const std::any& event, const QuestEventContext&) {
        const FinishBattleSignal* finish = FinishOf(event);
        return finish && SameBattleMode(finish->BattleMode, settings.BattleMode);
    }
    // Returns false for a code that is not one of this processor's quests. battleMode is written
    // in that case too, so only the result tells whether the value belongs to a quest.
    bool TryGetQuestBattleMode(const std::string& questCode, BattleMode& battleMode) const override;
};

class WinByEarningPointsQuestProcessor final
    : public CountingQuestProcessor<WinByEarningPointsQuestProcessor, WinByEarningPointsQuestData,
                                    &Q::WinByEarningPointsQuestState::WinCount> {
public:
    static constexpr std::string_view MetaSignal = "WinByEarningPointsMetaSignal";
    explicit WinByEarningPointsQuestProcessor(const QuestProcessorServices& services);
    static bool Accepts(const Settings&, const State*, const std::any& event, const QuestEventContext&) {
        const FinishBattleSignal* finish = FinishOf(event);
        // The finish type has to be Points: a win in the same mode that ends by Time or Flags does
        // not count.
        return finish && finish->LocalPlayerWin && finish->BattleResultInfo.FinishType == FinishType::Points;
    }
    // Points are won in the win-points mode, whatever the quest.
    bool TryGetQuestBattleMode(const std::string&, BattleMode& battleMode) const override {
        // The code is not looked up, so this answers true even for a code this processor does not
        // hold. A caller that asks several processors must first know that the quest is of this
        // kind.
        battleMode = BattleMode::WinPoints;
        return true;
    }
};

class WinInBattleModeQuestProcessor final
    : public CountingQuestProcessor<WinInBattleModeQuestProcessor, WinInBattleModeQuestData,
                                    &Q::WinInBattleModeQuestState::BattlesWonInGameMode> {
public:
    static constexpr std::string_view MetaSignal = "WinInBattleModeMetaSignal";
    explicit WinInBattleModeQuestProcessor(const QuestProcessorServices& services);
    static bool Accepts(const Settings& settings, const State*, const std::any& event, const QuestEventContext&) {
        const FinishBattleSignal* finish = FinishOf(event);
        // The win is tested before the mode, but the order has no effect on the result. Only
        // finish must come first, since the other operands dereference it.
        return finish && finish->LocalPlayerWin && SameBattleMode(finish->BattleMode, settings.BattleMode);
    }
    bool TryGetQuestBattleMode(const std::string& questCode, BattleMode& battleMode) const override;
};


// The only battle-end kind here that needs a fact from outside the signal. MakeContext supplies
// the location code, because the static Accepts cannot reach the game director.
class WinInBattleLocationQuestProcessor final
    : public CountingQuestProcessor<WinInBattleLocationQuestProcessor, WinInBattleLocationQuestData,
                                    &Q::WinInBattleLocationQuestState::BattlesWonCount> {
public:
    static constexpr std::string_view MetaSignal = "WinInBattleLocationMetaSignal";
    explicit WinInBattleLocationQuestProcessor(const QuestProcessorServices& services);
    static bool Accepts(const Settings& settings, const State*, const std::any& event, const QuestEventContext& context) {
        const FinishBattleSignal* finish = FinishOf(event);
        // Both codes must be set before they are compared. The empty check keeps a battle whose
        // location is an empty string from matching a quest whose code is empty too. The
        // comparison is exact, including case.
        return finish && finish->LocalPlayerWin && context.battleLocation && !context.battleLocation->empty() &&
               settings.BattleLocationCode && *settings.BattleLocationCode == *context.battleLocation;
    }

protected:
    QuestEventContext MakeContext(const std::any& event) override;
};

// Progress takes two steps. Playing the quest's card during a battle asks the model to set
// isCardHasBeenApplied, and a win then counts only if that mark is in the state. The finish signal
// does not say which cards were played, so without the mark every win would count.
class WinBattleWithCardQuestProcessor final
    : public CountingQuestProcessor<WinBattleWithCardQuestProcessor, WinBattleWithCardQuestData,
                                    &Q::WinBattleWithCardQuestState::BattlesWonWithCardCount> {
public:
    static constexpr std::string_view MetaSignal = "WinBattleWithCardMetaSignal";
    explicit WinBattleWithCardQuestProcessor(const QuestProcessorServices& services);
    // The prediction passes no state: the mark was tested when the event was evaluated.
    static bool Accepts(const Settings&, const State* state, const std::any& event, const QuestEventContext&) {
        const FinishBattleSignal* finish = FinishOf(event);
        // A null state passes, so the prediction depends on the win alone. With a state, a win
        // without the mark is rejected.
        return finish && finish->LocalPlayerWin && (!state || state->isCardHasBeenApplied);
    }
    bool TryGetRequiredCardCode(const std::string& questCode, std::string& cardCode) const override;
    [[nodiscard]] std::optional<std::vector<std::string>> GetRequiredQuestsByCardCode(const std::string& cardCode) const override;

private:
    // Sets the mark and does not count anything, which is why it bypasses Accepts and MakeAction.
    void OnApplyCard(const OnApplyCardLocalPlayerSignal& signal);
};

// Counts played cards by type. The signal carries only the card's code, so MakeContext looks the
// type up and Accepts compares it with the squad type in the settings.
class PlayCardWithCardTypeQuestProcessor final
    : public CountingQuestProcessor<PlayCardWithCardTypeQuestProcessor, PlayCardWithCardTypeQuestData,
                                    &Q::PlayCardWithCardTypeQuestState::PlayCount> {
public:
    static constexpr std::string_view MetaSignal = "PlayCardWithCardTypeMetaSignal";
    PlayCardWithCardTypeQuestProcessor(const QuestProcessorServices& services, const IQuestCardTypes& cardsDirector);
    static bool Accepts(const Settings& settings, const State*, const std::any& event, const QuestEventContext& context) {
        // An unset cardType means that the lookup failed, and such a card counts for no quest. The
        // check also guards the dereference that follows.
        return std::any_cast<OnApplyCardLocalPlayerSignal>(&event) && context.cardType &&
               ClientQuestUtils::IsAnQuestSquadType(settings.cardType, *context.cardType);
    }
    // Gives the squad type a quest asks for; false means that the code is unknown here and
    // squadType is only a filler value.
    bool TryGetRequiredQuestSquadType(const std::string& questCode, QuestSquadType& squadType) const override;
    [[nodiscard]] std::optional<std::vector<std::string>> GetRequiredQuestsByCardType(CardType cardType) const override;

protected:
    QuestEventContext MakeContext(const std::any& event) override;

private:
    // Held by reference, not owned: the cards director must outlive this processor.
    const IQuestCardTypes& cardsDirector_;
};

class PlaySquadQuestProcessor final
    : public CountingQuestProcessor<PlaySquadQuestProcessor, PlaySquadQuestData, &Q::PlaySquadQuestState::NumberOfUses> {
public:
    static constexpr std::string_view MetaSignal = "PlaySquadMetaSignal";
    explicit PlaySquadQuestProcessor(const QuestProcessorServices& services);
    static bool Accepts(const Settings& settings, const State*, const std::any& event, const QuestEventContext&) {
        const auto* applied = std::any_cast<OnApplyCardLocalPlayerSignal>(&event);
        // Each play of the named card counts once, whatever the battle's result. A quest without a
        // card code never advances.
        return applied && settings.CardCode && *settings.CardCode == applied->Code;
    }
    bool TryGetRequiredCardCode(const std::string& questCode, std::string& cardCode) const override;
    [[nodiscard]] std::optional<std::vector<std::string>> GetRequiredQuestsByCardCode(const std::string& cardCode) const override;
};

class FlagCaptureQuestProcessor final
    : public CountingQuestProcessor<FlagCaptureQuestProcessor, FlagCaptureQuestData, &Q::FlagCaptureQuestState::FlagsCaptured> {
public:
    static constexpr std::string_view MetaSignal = "FlagCaptureMetaSignal";
    explicit FlagCaptureQuestProcessor(const QuestProcessorServices& services);
    static bool Accepts(const Settings&, const State*, const std::any& event, const QuestEventContext&) {
        const auto* flag = std::any_cast<OnFlagCapturedSignal>(&event);
        // A capture counts when the flag's owner in the signal is the local player, whoever held
        // the flag before. Captures made by other players are ignored.
        return flag && flag->ownerId == flag->localPlayerId;
    }
};

// A narrower form of FlagCapture: the flag must also be marked as an opponent's in the context.
// With ownerId 1 and localPlayerId 1 but no such mark, FlagCapture advances and this kind does
// not.
class CaptureOpponentsFlagQuestProcessor final
    : public CountingQuestProcessor<CaptureOpponentsFlagQuestProcessor, CaptureOpponentsFlagQuestData,
                                    &Q::CaptureOpponentsFlagQuestState::CountOfCapturedFlags> {
public:
    // What is remembered of one flag. The defaults, owner -1 and isOpponentFlag false, keep a flag
    // that has not been filled in from passing as an opponent's.
    struct FlagData {
        int32_t flagId = 0;
        int32_t ownerId = -1;
        bool isOpponentFlag = false;
    };
    static constexpr std::string_view MetaSignal = "CaptureOpponentsFlagMetaSignal";
    explicit CaptureOpponentsFlagQuestProcessor(const QuestProcessorServices& services);
    static bool Accepts(const Settings&, const State*, const std::any& event, const QuestEventContext& context) {
        const auto* flag = std::any_cast<OnFlagCapturedSignal>(&event);
        return flag && context.isOpponentFlag && flag->ownerId == flag->localPlayerId;
    }

protected:
    // Not const, so it can use and update flags_. Accepts is static and sees only the resulting
    // isOpponentFlag.
    QuestEventContext MakeContext(const std::any& event) override;

private:
    // Lasts as long as the processor, not just one event, so its entries can carry over from one
    // capture to the next.
    std::map<int32_t, FlagData> flags_;
};

class DefeatSquadQuestProcessor final
    : public CountingQuestProcessor<DefeatSquadQuestProcessor, DefeatSquadQuestData, &Q::DefeatSquadQuestState::DefeatCount> {
public:
    static constexpr std::string_view MetaSignal = "DefeatSquadMetaSignal";
    explicit DefeatSquadQuestProcessor(const QuestProcessorServices& services);
    static bool Accepts(const Settings& settings, const State*, const std::any& event, const QuestEventContext&) {
        const auto* squad = std::any_cast<OnSquadDefeatSignal>(&event);
        // Squads of the local player are excluded first, so losing one's own squad with the
        // quest's code gives no progress. Quests without a squad code never match.
        return squad && !squad->IsLocalPlayerSquad && settings.SquadCode && *settings.SquadCode == squad->Code;
    }
};

class DefeatAnyUnitsQuestProcessor final
    : public CountingQuestProcessor<DefeatAnyUnitsQuestProcessor, DefeatAnyUnitsQuestData,
                                    &Q::DefeatAnyUnitsQuestState::DefeatCount> {
public:
    static constexpr std::string_view MetaSignal = "DefeatAnyUnitsMetaSignal";
    explicit DefeatAnyUnitsQuestProcessor(const QuestProcessorServices& services);
    static bool Accepts(const Settings&, const State*, const std::any& event, const QuestEventContext&) {
        const auto* unit = std::any_cast<OnUnitDefeatSignal>(&event);
        // Counts single units, not squads, and any unit that is not the local player's qualifies,
        // whatever its code.
        return unit && !unit->IsLocalPlayerUnit;
    }
};

// Combines the enemy test of DefeatAnyUnits with the squad type test of PlayCardWithCardType, so
// both use the same table of card types.
class DefeatUnitsWhitCardTypeQuestProcessor final
    : public CountingQuestProcessor<DefeatUnitsWhitCardTypeQuestProcessor, DefeatUnitsWhitCardTypeQuestData,
                                    &Q::DefeatUnitsWhitCardTypeQuestState::DefeatCount> {
public:
    static constexpr std::string_view MetaSignal = "DefeatUnitsWithCardMetaSignal";
    DefeatUnitsWhitCardTypeQuestProcessor(const QuestProcessorServices& services, const IQuestCardTypes& cardsDirector);
    static bool Accepts(const Settings& settings, const State*, const std::any& event, const QuestEventContext& context) {
        const auto* unit = std::any_cast<OnUnitDefeatSignal>(&event);
        // A unit whose card type could not be found is not counted, even if it belongs to the
        // enemy.
        return unit && !unit->IsLocalPlayerUnit && context.cardType &&
               ClientQuestUtils::IsAnQuestSquadType(settings.cardType, *context.cardType);
    }

protected:
    QuestEventContext MakeContext(const std::any& event) override;

private:
    const IQuestCardTypes& cardsDirector_;
};

class OpenChestQuestProcessor final
    : public CountingQuestProcessor<OpenChestQuestProcessor, OpenChestQuestData, &Q::OpenChestQuestState::Count> {
public:
    static constexpr std::string_view MetaSignal = "OpenChestQuestMetaSignal";
    explicit OpenChestQuestProcessor(const QuestProcessorServices& services);
    // Evaluated with no event object, once per chest group.
    static bool Accepts(const Settings&, const State*, const std::any&, const QuestEventContext&) { return true; }

private:
    // Accepts lets everything through and the default Predict adds one per evaluation, so choosing
    // the groups that count has to happen before the evaluation: three chest groups need three
    // evaluations.
    void OnRewardGroupApplied(const std::vector<SharedLogic::Source::RewardData::RewardGroup>& groups);
    Signals::SignalSubscription modelUpdated_;
};

class MakeCardUpgradeQuestProcessor final
    : public CountingQuestProcessor<MakeCardUpgradeQuestProcessor, MakeCardUpgradeQuestData,
                                    &Q::MakeCardUpgradeQuestState::CardsUpgraded> {
public:
    static constexpr std::string_view MetaSignal = "MakeCardUpgradeMetaSignal";
    explicit MakeCardUpgradeQuestProcessor(const QuestProcessorServices& services);
    static bool Accepts(const Settings&, const State*, const std::any& event, const QuestEventContext&) {
        // Any upgrade counts once, whichever card it is for; only the event's type is tested.
        return std::any_cast<CardUpgradeSignal>(&event) != nullptr;
    }
};

// The event carries the total number of friends, so the prediction and the meta signal pass on
// that total where other kinds add to a counter.
class AddFriendQuestProcessor final
    : public CountingQuestProcessor<AddFriendQuestProcessor, AddFriendQuestData, &Q::AddFriendQuestState::Count> {
public:
    static constexpr std::string_view MetaSignal = "AddFriendsQuestMetaSignal";
    explicit AddFriendQuestProcessor(const QuestProcessorServices& services);
    // The count is a level, not an increment.
    static bool Accepts(const Settings&, const State* state, const std::any& event, const QuestEventContext&) {
        const auto* friends = std::any_cast<FriendsCountChangedSignal>(&event);
        // With Count 3 in the state, a signal of 5 is accepted and sets 5, not 8. A repeated
        // signal of 3 is rejected, which avoids sending the same total again. A drop from 5 to 4
        // differs too and is sent.
        return friends && (!state || state->Count != friends->count);
    }
    void Predict(State& predicted, const std::any& event) const {
        // This form of any_cast throws on another type, so Predict and MakeAction may run only
        // after Accepts has passed the same event.
        predicted.Count = std::any_cast<FriendsCountChangedSignal>(event).count;
    }
    std::function<void()> MakeAction(const std::string& code, const std::any& event) const {
        // Copied out now because the action may run after the event is gone.
        const int32_t count = std::any_cast<FriendsCountChangedSignal>(event).count;
        return [this, code, count] { metaSignals.FireMetaSignal(MetaSignal, Args(code, count)); };
    }
};

class WatchAdsQuestProcessor final
    : public CountingQuestProcessor<WatchAdsQuestProcessor, WatchAdsQuestData, &Q::WatchAdsQuestState::AdsViewed> {
public:
    static constexpr std::string_view MetaSignal = "WatchAdsMetaSignal";
    WatchAdsQuestProcessor(const QuestProcessorServices& services, const Services::IMetaClock& timeDirector);
    static bool Accepts(const Settings&, const State*, const std::any& event, const QuestEventContext&) {
        return std::any_cast<WatchAdsSignal>(&event) != nullptr;
    }
    // The viewing date is the clock's now when the action runs.
    std::function<void()> MakeAction(const std::string& code, const std::any&) const {
        // The date comes before the code in the arguments, unlike in the other kinds, so the order
        // must stay as the receiver of this signal expects it.
        return [this, code] { metaSignals.FireMetaSignal(MetaSignal, Args(timeDirector_.GetNow(), code)); };
    }

private:
    // Read when the action runs, so the clock must outlive both the processor and its pending
    // actions.
    const Services::IMetaClock& timeDirector_;
};

// Shared by the gold and gems kinds, which differ only in data, signal type and meta signal name.
// Self is passed on to the counting template so that its cast reaches the final class and finds
// MetaSignal there.
template <class Self, class TData, class SpendSignal>
class SpendQuestProcessor : public CountingQuestProcessor<Self, TData, &TData::StateType::Count> {
public:
    using Base = CountingQuestProcessor<Self, TData, &TData::StateType::Count>;
    using Base::Base;
    static bool Accepts(const typename Base::Settings&, const typename Base::State*, const std::any& event,
                        const QuestEventContext&) {
        return std::any_cast<SpendSignal>(&event) != nullptr;
    }
    // No cap here; the command caps the stored counter at Count.
    void Predict(typename Base::State& predicted, const std::any& event) const {
        // Adds the amount spent: from 90, spending 30 gives 120. With Count 100 that is past the
        // target, and CheckComplete's >= would still accept it.
        predicted.Count += std::any_cast<SpendSignal>(event).count;
    }
    std::function<void()> MakeAction(const std::string& code, const std::any& event) const {
        // The amount of this one purchase, not a running total, so each action must run exactly
        // once for the sum to be right.
        const int32_t count = std::any_cast<SpendSignal>(event).count;
        return [this, code, count] { this->metaSignals.FireMetaSignal(Self::MetaSignal, Base::Args(code, count)); };
    }
};

class SpendGoldQuestProcessor final : public SpendQuestProcessor<SpendGoldQuestProcessor, SpendGoldQuestData, GoldSpendedSignal> {
public:
    static constexpr std::string_view MetaSignal = "SpendGoldQuestMetaSignal";
    explicit SpendGoldQuestProcessor(const QuestProcessorServices& services);
};

class SpendGemsQuestProcessor final : public SpendQuestProcessor<SpendGemsQuestProcessor, SpendGemsQuestData, GemsSpendedSignal> {
public:
    static constexpr std::string_view MetaSignal = "SpendGemsQuestMetaSignal";
    explicit SpendGemsQuestProcessor(const QuestProcessorServices& services);
};

// The 23 processors in the director's registration order.
struct QuestProcessorSet {
    // Owns the processors; destroying the set ends them all. The order of the vector is the
    // registration order, so a new kind's position matters.
    std::vector<std::unique_ptr<IQuestProcessor>> processors;
    // The returned pointers do not own anything and must not be used after the set is gone.
    [[nodiscard]] std::vector<IQuestProcessor*> InOrder() const;
};
// The cards director goes to the two kinds that test card types and the clock to WatchAds. They
// keep references, so both arguments must outlive the returned set.
[[nodiscard]] QuestProcessorSet CreateQuestProcessors(const QuestProcessorServices& services,
                                                      const IQuestCardTypes& cardsDirector,
                                                      const Services::IMetaClock& timeDirector);

}  // namespace Halvrek::Client::Quests
