/*
 * Gives each quest state kind the same shape: a final class that passes itself to QuestStateKind,
 * adds its counter, and supplies Kind, SameCounters and MessagePackKeys. QuestStateKind turns
 * these into the virtual Clone and Equals of BaseQuestState, so code with a base pointer can copy
 * and compare a state without knowing its kind. QuestStateTypes uses Kind to register the class,
 * and MessagePackKeys ties members to array positions. The classes hold progress only: nothing
 * here sets a target, advances a counter or completes a quest.
 */
#pragma once
// The 23 quest progress states. Each is the base record plus its counter; on the wire a state is an
// array whose positions carry the members: 0 to 3 the base, 30 the counter (31 the applied-card flag
// of WinBattleWithCardQuestState), nil in between. Declared in id order (0 to 22).
#include <cstdint>
#include <memory>
#include <string_view>

#include "meta/model/quests/BaseQuestState.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Quests {

// Clone and Equals for a concrete kind: defined and instantiated once for the 23 kinds in
// QuestStateTypes.cpp (see the extern declarations after each kind), not in every file that makes one.
template <class Self>
class QuestStateKind : public BaseQuestState {
public:
    // Self must be the very class that derives from this template, because the bodies cast *this
    // down to Self with an unchecked static_cast. Naming a different kind there would compile and
    // then treat the object as something it is not.
    [[nodiscard]] std::unique_ptr<BaseQuestState> Clone() const override;
    // Relies on Self having SameCounters, which is called last, after the kind and the base fields
    // have matched.
    [[nodiscard]] bool Equals(const BaseQuestState& other) const override;
};

// The positions of the base members and of the counter in a state's array.
inline constexpr int QuestStateCounterIndex = 30;

// Sets the pattern for the kinds that follow. Being final, it cannot be derived from further, so
// the exact typeid test in Equals is enough to identify it.
class AddFriendQuestState final : public QuestStateKind<AddFriendQuestState> {
public:
    // RegisterKinds passes this string to PolymorphicSerialization::Register together with the
    // type name, so changing the text changes the registration and not just a label.
    static constexpr std::string_view Kind = "AddFriendQuestState";
    int32_t Count = 0;

    // Covers this kind's own member only; the four base fields are compared by BaseEquals.
    [[nodiscard]] bool SameCounters(const AddFriendQuestState& o) const { return Count == o.Count; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = AddFriendQuestState;
        // With Count 3 and the three flags false, the array has 31 positions: the code, false,
        // false, false, then 26 nils for positions 4 to 29, then 3 at position 30.
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::Count));
    }
};
// The bodies of Clone and Equals are not in this header, so this declaration needs its counterpart
// in QuestStateTypes.cpp, which holds them.
extern template class QuestStateKind<AddFriendQuestState>;

// A kind apart from FlagCaptureQuestState, although both keep one flag counter at position 30.
// Equals gives false between the two even when code, flags and count all agree.
class CaptureOpponentsFlagQuestState final : public QuestStateKind<CaptureOpponentsFlagQuestState> {
public:
    static constexpr std::string_view Kind = "CaptureOpponentsFlagQuestState";
    int32_t CountOfCapturedFlags = 0;

    [[nodiscard]] bool SameCounters(const CaptureOpponentsFlagQuestState& o) const { return CountOfCapturedFlags == o.CountOfCapturedFlags; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = CaptureOpponentsFlagQuestState;
        // A member is identified on the wire by its position, not its name. CountOfCapturedFlags
        // can be renamed without touching stored data, but moving it off position 30 would break
        // the reading of it.
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::CountOfCapturedFlags));
    }
};
extern template class QuestStateKind<CaptureOpponentsFlagQuestState>;

class DefeatAnyUnitsQuestState final : public QuestStateKind<DefeatAnyUnitsQuestState> {
public:
    static constexpr std::string_view Kind = "DefeatAnyUnitsQuestState";
    // A single total; the units that made it up are not recorded.
    int32_t DefeatCount = 0;

    [[nodiscard]] bool SameCounters(const DefeatAnyUnitsQuestState& o) const { return DefeatCount == o.DefeatCount; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = DefeatAnyUnitsQuestState;
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::DefeatCount));
    }
};
extern template class QuestStateKind<DefeatAnyUnitsQuestState>;

// The squad to defeat is not a member. Of the stored fields, only Code points to a particular
// quest.
class DefeatSquadQuestState final : public QuestStateKind<DefeatSquadQuestState> {
public:
    static constexpr std::string_view Kind = "DefeatSquadQuestState";
    int32_t DefeatCount = 0;

    [[nodiscard]] bool SameCounters(const DefeatSquadQuestState& o) const { return DefeatCount == o.DefeatCount; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = DefeatSquadQuestState;
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::DefeatCount));
    }
};
extern template class QuestStateKind<DefeatSquadQuestState>;

class DefeatUnitsWhitCardTypeQuestState final : public QuestStateKind<DefeatUnitsWhitCardTypeQuestState> {
public:
    // The spelling Whit also stands in the class name. RegisterKinds passes this string on, so
    // altering it for looks would change the registered name.
    static constexpr std::string_view Kind = "DefeatUnitsWhitCardTypeQuestState";
    int32_t DefeatCount = 0;

    [[nodiscard]] bool SameCounters(const DefeatUnitsWhitCardTypeQuestState& o) const { return DefeatCount == o.DefeatCount; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = DefeatUnitsWhitCardTypeQuestState;
        // The same layout as DefeatAnyUnitsQuestState and DefeatSquadQuestState: a count of 5 is a
        // 5 at position 30 in all three, so the envelope has to say which class to build.
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::DefeatCount));
    }
};
extern template class QuestStateKind<DefeatUnitsWhitCardTypeQuestState>;

class FlagCaptureQuestState final : public QuestStateKind<FlagCaptureQuestState> {
public:
    static constexpr std::string_view Kind = "FlagCaptureQuestState";
    int32_t FlagsCaptured = 0;

    // Exact equality, with no notion of further or less far: 2 against 3 flags simply makes the
    // states unequal.
    [[nodiscard]] bool SameCounters(const FlagCaptureQuestState& o) const { return FlagsCaptured == o.FlagsCaptured; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = FlagCaptureQuestState;
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::FlagsCaptured));
    }
};
extern template class QuestStateKind<FlagCaptureQuestState>;

class MakeCardUpgradeQuestState final : public QuestStateKind<MakeCardUpgradeQuestState> {
public:
    static constexpr std::string_view Kind = "MakeCardUpgradeQuestState";
    // Only the number is kept. The cards behind it cannot be recovered from a stored state.
    int32_t CardsUpgraded = 0;

    [[nodiscard]] bool SameCounters(const MakeCardUpgradeQuestState& o) const { return CardsUpgraded == o.CardsUpgraded; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = MakeCardUpgradeQuestState;
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::CardsUpgraded));
    }
};
extern template class QuestStateKind<MakeCardUpgradeQuestState>;

class OpenChestQuestState final : public QuestStateKind<OpenChestQuestState> {
public:
    static constexpr std::string_view Kind = "OpenChestQuestState";
    int32_t Count = 0;

    [[nodiscard]] bool SameCounters(const OpenChestQuestState& o) const { return Count == o.Count; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = OpenChestQuestState;
        // Each kind lists the base positions itself and inherits no shared list. A new base member
        // could take a free position from 4 to 29, but it would have to be added to the array of
        // every kind, and to BaseEquals.
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::Count));
    }
};
extern template class QuestStateKind<OpenChestQuestState>;

class PlayBattleQuestState final : public QuestStateKind<PlayBattleQuestState> {
public:
    static constexpr std::string_view Kind = "PlayBattleQuestState";
    // Declared in this class and not in the base, so code that holds a BaseQuestState has to
    // establish the kind before it can reach the number.
    int32_t Count = 0;

    [[nodiscard]] bool SameCounters(const PlayBattleQuestState& o) const { return Count == o.Count; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = PlayBattleQuestState;
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::Count));
    }
};
extern template class QuestStateKind<PlayBattleQuestState>;

// The card type is not stored. Two states of this kind for different types, with equal flags and
// counts, are told apart by Code alone.
class PlayCardWithCardTypeQuestState final : public QuestStateKind<PlayCardWithCardTypeQuestState> {
public:
    static constexpr std::string_view Kind = "PlayCardWithCardTypeQuestState";
    int32_t PlayCount = 0;

    [[nodiscard]] bool SameCounters(const PlayCardWithCardTypeQuestState& o) const { return PlayCount == o.PlayCount; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = PlayCardWithCardTypeQuestState;
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::PlayCount));
    }
};
extern template class QuestStateKind<PlayCardWithCardTypeQuestState>;

// Keeps how many battles, not the mode they were played in. WinInBattleModeQuestState has the same
// layout with a counter of its own.
class PlayInBattleModeQuestState final : public QuestStateKind<PlayInBattleModeQuestState> {
public:
    static constexpr std::string_view Kind = "PlayInBattleModeQuestState";
    int32_t BattlesPlayedInGameMode = 0;

    [[nodiscard]] bool SameCounters(const PlayInBattleModeQuestState& o) const { return BattlesPlayedInGameMode == o.BattlesPlayedInGameMode; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = PlayInBattleModeQuestState;
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::BattlesPlayedInGameMode));
    }
};
extern template class QuestStateKind<PlayInBattleModeQuestState>;

class PlaySquadQuestState final : public QuestStateKind<PlaySquadQuestState> {
public:
    static constexpr std::string_view Kind = "PlaySquadQuestState";
    int32_t NumberOfUses = 0;

    [[nodiscard]] bool SameCounters(const PlaySquadQuestState& o) const { return NumberOfUses == o.NumberOfUses; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = PlaySquadQuestState;
        // Positions must not repeat within a record. With 30 taken by NumberOfUses, a second
        // member would go to 31, as in WinBattleWithCardQuestState.
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::NumberOfUses));
    }
};
extern template class QuestStateKind<PlaySquadQuestState>;

class SpendGemsQuestState final : public QuestStateKind<SpendGemsQuestState> {
public:
    static constexpr std::string_view Kind = "SpendGemsQuestState";
    // Signed overflow is undefined in C++, so code that adds to Count has to keep it at or below
    // 2147483647.
    int32_t Count = 0;

    [[nodiscard]] bool SameCounters(const SpendGemsQuestState& o) const { return Count == o.Count; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = SpendGemsQuestState;
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::Count));
    }
};
extern template class QuestStateKind<SpendGemsQuestState>;

// Which currency is meant is carried by the class, not by a field; the record is otherwise the
// same as SpendGemsQuestState.
class SpendGoldQuestState final : public QuestStateKind<SpendGoldQuestState> {
public:
    static constexpr std::string_view Kind = "SpendGoldQuestState";
    int32_t Count = 0;

    [[nodiscard]] bool SameCounters(const SpendGoldQuestState& o) const { return Count == o.Count; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = SpendGoldQuestState;
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::Count));
    }
};
extern template class QuestStateKind<SpendGoldQuestState>;

class WatchAdsQuestState final : public QuestStateKind<WatchAdsQuestState> {
public:
    static constexpr std::string_view Kind = "WatchAdsQuestState";
    int32_t AdsViewed = 0;

    // Has to be public: QuestStateKind calls it, and a base class has no access to the private
    // members of a class derived from it.
    [[nodiscard]] bool SameCounters(const WatchAdsQuestState& o) const { return AdsViewed == o.AdsViewed; }

    // Static, because the table is built from member pointers and describes the class; it can be
    // had without a state object.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = WatchAdsQuestState;
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::AdsViewed));
    }
};
extern template class QuestStateKind<WatchAdsQuestState>;

class WinBattleQuestState final : public QuestStateKind<WinBattleQuestState> {
public:
    static constexpr std::string_view Kind = "WinBattleQuestState";
    // Does not drive IsComplete. The two are stored and compared separately, so Count 10 with
    // IsComplete false is a valid state.
    int32_t Count = 0;

    [[nodiscard]] bool SameCounters(const WinBattleQuestState& o) const { return Count == o.Count; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = WinBattleQuestState;
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::Count));
    }
};
extern template class QuestStateKind<WinBattleQuestState>;

// The one kind with two members of its own, a flag beside the counter.
class WinBattleWithCardQuestState final : public QuestStateKind<WinBattleWithCardQuestState> {
public:
    static constexpr std::string_view Kind = "WinBattleWithCardQuestState";
    int32_t BattlesWonWithCardCount = 0;
    // Part of the stored state at position 31, so its value lasts through writing and reading the
    // model.
    bool isCardHasBeenApplied = false;

    // Both members take part: 2 wins with the flag set and 2 wins without it are unequal. A member
    // left out here would let Equals miss a change to it.
    [[nodiscard]] bool SameCounters(const WinBattleWithCardQuestState& o) const { return BattlesWonWithCardCount == o.BattlesWonWithCardCount && isCardHasBeenApplied == o.isCardHasBeenApplied; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = WinBattleWithCardQuestState;
        // One position longer than the arrays of the other kinds: 32 in all, with nils from 4 to
        // 29, the count at 30 and the flag at 31.
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::BattlesWonWithCardCount),
                           Index<31>(&S::isCardHasBeenApplied));
    }
};
extern template class QuestStateKind<WinBattleWithCardQuestState>;

// The time limit is not a member, so the state cannot tell whether a win came in time. That has to
// be settled before the counter is raised.
class WinBeforeTimeRunsOutQuestState final : public QuestStateKind<WinBeforeTimeRunsOutQuestState> {
public:
    static constexpr std::string_view Kind = "WinBeforeTimeRunsOutQuestState";
    int32_t BattlesWonCount = 0;

    [[nodiscard]] bool SameCounters(const WinBeforeTimeRunsOutQuestState& o) const { return BattlesWonCount == o.BattlesWonCount; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = WinBeforeTimeRunsOutQuestState;
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::BattlesWonCount));
    }
};
extern template class QuestStateKind<WinBeforeTimeRunsOutQuestState>;

class WinByCapturingAllFlagsQuestState final : public QuestStateKind<WinByCapturingAllFlagsQuestState> {
public:
    static constexpr std::string_view Kind = "WinByCapturingAllFlagsQuestState";
    // WinBeforeTimeRunsOutQuestState, WinByDefeatingAllEnemySquadsQuestState and
    // WinInBattleLocationQuestState use the same member name, but each class declares its own;
    // there is no common field to reach through the base.
    int32_t BattlesWonCount = 0;

    [[nodiscard]] bool SameCounters(const WinByCapturingAllFlagsQuestState& o) const { return BattlesWonCount == o.BattlesWonCount; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = WinByCapturingAllFlagsQuestState;
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::BattlesWonCount));
    }
};
extern template class QuestStateKind<WinByCapturingAllFlagsQuestState>;

class WinByDefeatingAllEnemySquadsQuestState final : public QuestStateKind<WinByDefeatingAllEnemySquadsQuestState> {
public:
    static constexpr std::string_view Kind = "WinByDefeatingAllEnemySquadsQuestState";
    int32_t BattlesWonCount = 0;

    // Takes this exact kind, so a direct call with another one does not compile. Comparison
    // through base references goes to Equals, which tests the kind at run time.
    [[nodiscard]] bool SameCounters(const WinByDefeatingAllEnemySquadsQuestState& o) const { return BattlesWonCount == o.BattlesWonCount; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = WinByDefeatingAllEnemySquadsQuestState;
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::BattlesWonCount));
    }
};
extern template class QuestStateKind<WinByDefeatingAllEnemySquadsQuestState>;

class WinByEarningPointsQuestState final : public QuestStateKind<WinByEarningPointsQuestState> {
public:
    static constexpr std::string_view Kind = "WinByEarningPointsQuestState";
    // Holds wins, not points; no points total is stored in this kind.
    int32_t WinCount = 0;

    [[nodiscard]] bool SameCounters(const WinByEarningPointsQuestState& o) const { return WinCount == o.WinCount; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = WinByEarningPointsQuestState;
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::WinCount));
    }
};
extern template class QuestStateKind<WinByEarningPointsQuestState>;

// Needs no copy code of its own: the members are plain values, and the implicit copy constructor,
// which Clone uses, can reach the protected one of BaseQuestState.
class WinInBattleLocationQuestState final : public QuestStateKind<WinInBattleLocationQuestState> {
public:
    static constexpr std::string_view Kind = "WinInBattleLocationQuestState";
    int32_t BattlesWonCount = 0;

    [[nodiscard]] bool SameCounters(const WinInBattleLocationQuestState& o) const { return BattlesWonCount == o.BattlesWonCount; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = WinInBattleLocationQuestState;
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::BattlesWonCount));
    }
};
extern template class QuestStateKind<WinInBattleLocationQuestState>;

// Last in id order, at 22. A new kind goes after it, here and in Register, so that declaration
// order stays id order.
class WinInBattleModeQuestState final : public QuestStateKind<WinInBattleModeQuestState> {
public:
    static constexpr std::string_view Kind = "WinInBattleModeQuestState";
    int32_t BattlesWonInGameMode = 0;

    [[nodiscard]] bool SameCounters(const WinInBattleModeQuestState& o) const { return BattlesWonInGameMode == o.BattlesWonInGameMode; }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using S = WinInBattleModeQuestState;
        return ArrayRecord(Index<0>(&BaseQuestState::Code), Index<1>(&BaseQuestState::IsComplete),
                           Index<2>(&BaseQuestState::IsViewedQuest), Index<3>(&BaseQuestState::IsWarpass),
                           Index<QuestStateCounterIndex>(&S::BattlesWonInGameMode));
    }
};
extern template class QuestStateKind<WinInBattleModeQuestState>;

}  // namespace Halvrek::SharedLogic::Quests
