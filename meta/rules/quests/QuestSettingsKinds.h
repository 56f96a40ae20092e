/*
 * Ties each concrete quest settings class to its runtime state class through a shared base that
 * takes both as template arguments. The settings are serialized through MessagePackKeys, compared
 * through Equals and the defaulted operator, and asked for a state type when a quest state is
 * created. A new kind needs a class with its extern declaration here, an explicit instantiation in
 * QuestSettingsKinds.cpp and a place in the list of QuestSettingsTypes::Register. Its Kind, key
 * names and field set have to agree across those uses.
 */
#pragma once
// The 23 quest kinds of the catalogue, in id order (27 to 49). Each adds Count (the target) and at
// most one parameter; each names its own state class.
#include <cstdint>
#include <string>
#include <string_view>

#include "meta/model/quests/QuestSquadType.h"
#include "meta/model/quests/QuestStates.h"
#include "meta/rules/quests/BaseQuestSettings.h"
#include "meta/rules/settings/battle/BattleMode.h"

namespace Halvrek::SharedLogic::GameSettingsModels::Quest {

// KindName, Equals and the state class for a concrete kind whose state class is State.
template <class Self, class State>
class QuestSettingsKind : public BaseQuestSettings {
public:
    using StateType = State;

    // Defined and instantiated once for the 23 kinds in QuestSettingsKinds.cpp (see the extern
    // declarations after each kind), rather than in every file that makes a kind.
    [[nodiscard]] const QuestStateType* GetQuestStateType() const override;
    // Returns Self::Kind, so a derived class has to declare a static Kind, or its instantiation
    // does not compile.
    [[nodiscard]] std::string_view KindName() const override;
    // Compares by exact dynamic type and then by the derived class's own operator==, so fields
    // added in a derived class take part through a base reference.
    [[nodiscard]] bool Equals(const BaseQuestSettings& other) const override;
};

// The simplest shape, repeated by the other kinds: the class passes itself as Self, which lets the
// base cast down to it. It is final, so the exact type test in Equals cannot be defeated by a
// further subclass.
class AddFriendQuestSettings final : public QuestSettingsKind<AddFriendQuestSettings, Quests::AddFriendQuestState> {
public:
    // Used both by KindName and as the name given to the registry in QuestSettingsTypes.cpp.
    // Renaming it therefore changes more than a label.
    static constexpr std::string_view Kind = "AddFriendQuestSettings";
    // Starts at 0, so an entry built without a value is still well defined and comparable.
    int32_t Count = 0;

    // The base's keys come first and this kind's are appended, so fields of BaseQuestSettings are
    // not listed again. A field left out here would still count in operator== but would not be
    // covered by the serialization keys.
    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = AddFriendQuestSettings;
        // The quoted key is the serialized name and the member pointer is its target. The member
        // could be renamed without changing the data, but the key could not.
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count));
    }

    // The defaulted comparison covers the base part and then Count. Equals relies on it: without
    // it the call there could fall back to a comparison of the base part, and entries with Count 3
    // and Count 5 could look equal.
    friend bool operator==(const AddFriendQuestSettings&, const AddFriendQuestSettings&) = default;
};
// Tells including files that the instantiation lives elsewhere. It has to name the same Self and
// State as the class above and the line in QuestSettingsKinds.cpp.
extern template class QuestSettingsKind<AddFriendQuestSettings, Quests::AddFriendQuestState>;

// Same fields as FlagCaptureQuestSettings but a different state class and Kind, so the two are
// separate quests and are not interchangeable in data.
class CaptureOpponentsFlagQuestSettings final : public QuestSettingsKind<CaptureOpponentsFlagQuestSettings, Quests::CaptureOpponentsFlagQuestState> {
public:
    static constexpr std::string_view Kind = "CaptureOpponentsFlagQuestSettings";
    int32_t Count = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = CaptureOpponentsFlagQuestSettings;
        // Adds one key to the base's set; the pointer goes through S, the alias for this class, so
        // a copied block needs its alias changed as well.
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count));
    }

    friend bool operator==(const CaptureOpponentsFlagQuestSettings&, const CaptureOpponentsFlagQuestSettings&) = default;
};
extern template class QuestSettingsKind<CaptureOpponentsFlagQuestSettings, Quests::CaptureOpponentsFlagQuestState>;

// Carries no squad or card type, in contrast to the two kinds that follow it, which narrow the
// target with a second field.
class DefeatAnyUnitsQuestSettings final : public QuestSettingsKind<DefeatAnyUnitsQuestSettings, Quests::DefeatAnyUnitsQuestState> {
public:
    static constexpr std::string_view Kind = "DefeatAnyUnitsQuestSettings";
    int32_t Count = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = DefeatAnyUnitsQuestSettings;
        // Count is the sole addition, since this kind has no filter to store.
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count));
    }

    friend bool operator==(const DefeatAnyUnitsQuestSettings&, const DefeatAnyUnitsQuestSettings&) = default;
};
extern template class QuestSettingsKind<DefeatAnyUnitsQuestSettings, Quests::DefeatAnyUnitsQuestState>;

// Adds a squad code to the target, so two entries with Count 10 and different codes are different
// settings.
class DefeatSquadQuestSettings final : public QuestSettingsKind<DefeatSquadQuestSettings, Quests::DefeatSquadQuestState> {
public:
    static constexpr std::string_view Kind = "DefeatSquadQuestSettings";
    int32_t Count = 0;
    // Nullable, so an entry without a code can be told apart from one whose code is empty. Code
    // reading it has to handle the null case.
    NullableString SquadCode;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = DefeatSquadQuestSettings;
        // Both own fields must be listed: a missing SquadCode key would lose the filter while
        // leaving the target in place.
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count), Key<"SquadCode">(&S::SquadCode));
    }

    friend bool operator==(const DefeatSquadQuestSettings&, const DefeatSquadQuestSettings&) = default;
};
extern template class QuestSettingsKind<DefeatSquadQuestSettings, Quests::DefeatSquadQuestState>;

// Filters by a group of card types rather than by a single code. Kind repeats the class name
// letter for letter, and that spelling is what the registration passes on.
class DefeatUnitsWhitCardTypeQuestSettings final : public QuestSettingsKind<DefeatUnitsWhitCardTypeQuestSettings, Quests::DefeatUnitsWhitCardTypeQuestState> {
public:
    static constexpr std::string_view Kind = "DefeatUnitsWhitCardTypeQuestSettings";
    int32_t Count = 0;
    // A group can span several card types: in QuestUtils::questSquadTypes, Swordsman covers both
    // Swordsman and HorseSwordsman. This default is an ordinary group, not a marker for an unset
    // value.
    Quests::QuestSquadType cardType = Quests::QuestSquadType::Swordsman;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = DefeatUnitsWhitCardTypeQuestSettings;
        // The second key begins with a lower-case letter, unlike Count. It has to keep that exact
        // spelling to match the stored data.
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count), Key<"cardType">(&S::cardType));
    }

    friend bool operator==(const DefeatUnitsWhitCardTypeQuestSettings&, const DefeatUnitsWhitCardTypeQuestSettings&) = default;
};
extern template class QuestSettingsKind<DefeatUnitsWhitCardTypeQuestSettings, Quests::DefeatUnitsWhitCardTypeQuestState>;

// Unlike CaptureOpponentsFlagQuestSettings it creates a FlagCaptureQuestState; the fields alone
// would not show which of the two an entry is.
class FlagCaptureQuestSettings final : public QuestSettingsKind<FlagCaptureQuestSettings, Quests::FlagCaptureQuestState> {
public:
    static constexpr std::string_view Kind = "FlagCaptureQuestSettings";
    int32_t Count = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = FlagCaptureQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count));
    }

    friend bool operator==(const FlagCaptureQuestSettings&, const FlagCaptureQuestSettings&) = default;
};
extern template class QuestSettingsKind<FlagCaptureQuestSettings, Quests::FlagCaptureQuestState>;

// Has no card code, so the settings put no limit on a particular card.
class MakeCardUpgradeQuestSettings final : public QuestSettingsKind<MakeCardUpgradeQuestSettings, Quests::MakeCardUpgradeQuestState> {
public:
    static constexpr std::string_view Kind = "MakeCardUpgradeQuestSettings";
    int32_t Count = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = MakeCardUpgradeQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count));
    }

    friend bool operator==(const MakeCardUpgradeQuestSettings&, const MakeCardUpgradeQuestSettings&) = default;
};
extern template class QuestSettingsKind<MakeCardUpgradeQuestSettings, Quests::MakeCardUpgradeQuestState>;

// Holds a target and no chest parameter; anything that told chests apart would need a new field, a
// new key and therefore a change of data.
class OpenChestQuestSettings final : public QuestSettingsKind<OpenChestQuestSettings, Quests::OpenChestQuestState> {
public:
    static constexpr std::string_view Kind = "OpenChestQuestSettings";
    int32_t Count = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = OpenChestQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count));
    }

    friend bool operator==(const OpenChestQuestSettings&, const OpenChestQuestSettings&) = default;
};
extern template class QuestSettingsKind<OpenChestQuestSettings, Quests::OpenChestQuestState>;

// Differs from WinBattleQuestSettings in type and state class only, as both store a single Count.
// The type test in Equals is what keeps them apart.
class PlayBattleQuestSettings final : public QuestSettingsKind<PlayBattleQuestSettings, Quests::PlayBattleQuestState> {
public:
    static constexpr std::string_view Kind = "PlayBattleQuestSettings";
    int32_t Count = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = PlayBattleQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count));
    }

    friend bool operator==(const PlayBattleQuestSettings&, const PlayBattleQuestSettings&) = default;
};
extern template class QuestSettingsKind<PlayBattleQuestSettings, Quests::PlayBattleQuestState>;

// Has the same two fields as DefeatUnitsWhitCardTypeQuestSettings, yet creates its own state
// class, so equal values in both still mean different quests.
class PlayCardWithCardTypeQuestSettings final : public QuestSettingsKind<PlayCardWithCardTypeQuestSettings, Quests::PlayCardWithCardTypeQuestState> {
public:
    static constexpr std::string_view Kind = "PlayCardWithCardTypeQuestSettings";
    int32_t Count = 0;
    // Uses the quest grouping, not the card's own type. A HorseArcher card, for example, belongs
    // to both the Archer and the Horse group.
    Quests::QuestSquadType cardType = Quests::QuestSquadType::Swordsman;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = PlayCardWithCardTypeQuestSettings;
        // Keeps the lower-case spelling of the second key, as the other kind with a card group
        // does.
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count), Key<"cardType">(&S::cardType));
    }

    friend bool operator==(const PlayCardWithCardTypeQuestSettings&, const PlayCardWithCardTypeQuestSettings&) = default;
};
extern template class QuestSettingsKind<PlayCardWithCardTypeQuestSettings, Quests::PlayCardWithCardTypeQuestState>;

// Besides the target it names a battle mode, and it overrides GetSpecialEventCode so that callers
// holding the base can learn that mode as text.
class PlayInBattleModeQuestSettings final : public QuestSettingsKind<PlayInBattleModeQuestSettings, Quests::PlayInBattleModeQuestState> {
public:
    static constexpr std::string_view Kind = "PlayInBattleModeQuestSettings";
    int32_t Count = 0;
    // The member has the same name as its type, so the type is written out in full. The default is
    // a real mode, and an entry that leaves it unset cannot be told from one that chose
    // FlagCapture.
    PlayerData::CardsData::BattleMode BattleMode = PlayerData::CardsData::BattleMode::FlagCapture;

    // The argument is the member, not the type. The returned string follows the current field
    // value and is not stored, so it cannot drift from BattleMode.
    [[nodiscard]] std::string GetSpecialEventCode() const override { return PlayerData::CardsData::ToString(BattleMode); }

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = PlayInBattleModeQuestSettings;
        // BattleMode has its own key, but the special event code has none, since it is derived
        // from the mode on request.
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count), Key<"BattleMode">(&S::BattleMode));
    }

    friend bool operator==(const PlayInBattleModeQuestSettings&, const PlayInBattleModeQuestSettings&) = default;
};
extern template class QuestSettingsKind<PlayInBattleModeQuestSettings, Quests::PlayInBattleModeQuestState>;

// Its parameter is a CardCode, whereas DefeatSquadQuestSettings uses SquadCode; the keys differ,
// so the two records cannot be read as each other.
class PlaySquadQuestSettings final : public QuestSettingsKind<PlaySquadQuestSettings, Quests::PlaySquadQuestState> {
public:
    static constexpr std::string_view Kind = "PlaySquadQuestSettings";
    int32_t Count = 0;
    // Null when no card is given, and a null code takes part in the comparison like any other
    // value.
    NullableString CardCode;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = PlaySquadQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count), Key<"CardCode">(&S::CardCode));
    }

    friend bool operator==(const PlaySquadQuestSettings&, const PlaySquadQuestSettings&) = default;
};
extern template class QuestSettingsKind<PlaySquadQuestSettings, Quests::PlaySquadQuestState>;

// Count is a plain 32-bit integer, so the target amount has to fit its range.
class SpendGemsQuestSettings final : public QuestSettingsKind<SpendGemsQuestSettings, Quests::SpendGemsQuestState> {
public:
    static constexpr std::string_view Kind = "SpendGemsQuestSettings";
    int32_t Count = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = SpendGemsQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count));
    }

    friend bool operator==(const SpendGemsQuestSettings&, const SpendGemsQuestSettings&) = default;
};
extern template class QuestSettingsKind<SpendGemsQuestSettings, Quests::SpendGemsQuestState>;

// Kept apart from SpendGemsQuestSettings by type, not by a currency field, so equal amounts of
// each never compare equal.
class SpendGoldQuestSettings final : public QuestSettingsKind<SpendGoldQuestSettings, Quests::SpendGoldQuestState> {
public:
    static constexpr std::string_view Kind = "SpendGoldQuestSettings";
    int32_t Count = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = SpendGoldQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count));
    }

    friend bool operator==(const SpendGoldQuestSettings&, const SpendGoldQuestSettings&) = default;
};
extern template class QuestSettingsKind<SpendGoldQuestSettings, Quests::SpendGoldQuestState>;

// Follows the count-only shape, with no field for the kind or place of an ad.
class WatchAdsQuestSettings final : public QuestSettingsKind<WatchAdsQuestSettings, Quests::WatchAdsQuestState> {
public:
    static constexpr std::string_view Kind = "WatchAdsQuestSettings";
    int32_t Count = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = WatchAdsQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count));
    }

    friend bool operator==(const WatchAdsQuestSettings&, const WatchAdsQuestSettings&) = default;
};
extern template class QuestSettingsKind<WatchAdsQuestSettings, Quests::WatchAdsQuestState>;

// The unrestricted form of the winning quests: the later kinds either add a parameter or differ by
// their state class.
class WinBattleQuestSettings final : public QuestSettingsKind<WinBattleQuestSettings, Quests::WinBattleQuestState> {
public:
    static constexpr std::string_view Kind = "WinBattleQuestSettings";
    int32_t Count = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = WinBattleQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count));
    }

    friend bool operator==(const WinBattleQuestSettings&, const WinBattleQuestSettings&) = default;
};
extern template class QuestSettingsKind<WinBattleQuestSettings, Quests::WinBattleQuestState>;

// Same field layout as PlaySquadQuestSettings, including the CardCode key. Only the concrete type
// says which state class to create.
class WinBattleWithCardQuestSettings final : public QuestSettingsKind<WinBattleWithCardQuestSettings, Quests::WinBattleWithCardQuestState> {
public:
    static constexpr std::string_view Kind = "WinBattleWithCardQuestSettings";
    int32_t Count = 0;
    NullableString CardCode;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = WinBattleWithCardQuestSettings;
        // CardCode needs its own key here, because the layout is not inherited from the other kind
        // that uses it.
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count), Key<"CardCode">(&S::CardCode));
    }

    friend bool operator==(const WinBattleWithCardQuestSettings&, const WinBattleWithCardQuestSettings&) = default;
};
extern template class QuestSettingsKind<WinBattleWithCardQuestSettings, Quests::WinBattleWithCardQuestState>;

// Stores no time limit of its own; this class adds just the target to what the base holds.
class WinBeforeTimeRunsOutQuestSettings final : public QuestSettingsKind<WinBeforeTimeRunsOutQuestSettings, Quests::WinBeforeTimeRunsOutQuestState> {
public:
    static constexpr std::string_view Kind = "WinBeforeTimeRunsOutQuestSettings";
    int32_t Count = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = WinBeforeTimeRunsOutQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count));
    }

    friend bool operator==(const WinBeforeTimeRunsOutQuestSettings&, const WinBeforeTimeRunsOutQuestSettings&) = default;
};
extern template class QuestSettingsKind<WinBeforeTimeRunsOutQuestSettings, Quests::WinBeforeTimeRunsOutQuestState>;

// The condition in the name is not data: it is expressed by the choice of state class, and the
// settings hold the target alone.
class WinByCapturingAllFlagsQuestSettings final : public QuestSettingsKind<WinByCapturingAllFlagsQuestSettings, Quests::WinByCapturingAllFlagsQuestState> {
public:
    static constexpr std::string_view Kind = "WinByCapturingAllFlagsQuestSettings";
    int32_t Count = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = WinByCapturingAllFlagsQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count));
    }

    friend bool operator==(const WinByCapturingAllFlagsQuestSettings&, const WinByCapturingAllFlagsQuestSettings&) = default;
};
extern template class QuestSettingsKind<WinByCapturingAllFlagsQuestSettings, Quests::WinByCapturingAllFlagsQuestState>;

// Separate from WinByCapturingAllFlagsQuestSettings by type, so both can carry Count 1 without
// being the same setting.
class WinByDefeatingAllEnemySquadsQuestSettings final : public QuestSettingsKind<WinByDefeatingAllEnemySquadsQuestSettings, Quests::WinByDefeatingAllEnemySquadsQuestState> {
public:
    static constexpr std::string_view Kind = "WinByDefeatingAllEnemySquadsQuestSettings";
    int32_t Count = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = WinByDefeatingAllEnemySquadsQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count));
    }

    friend bool operator==(const WinByDefeatingAllEnemySquadsQuestSettings&, const WinByDefeatingAllEnemySquadsQuestSettings&) = default;
};
extern template class QuestSettingsKind<WinByDefeatingAllEnemySquadsQuestSettings, Quests::WinByDefeatingAllEnemySquadsQuestState>;

// Adds no points threshold; Count is the single number that this class contributes.
class WinByEarningPointsQuestSettings final : public QuestSettingsKind<WinByEarningPointsQuestSettings, Quests::WinByEarningPointsQuestState> {
public:
    static constexpr std::string_view Kind = "WinByEarningPointsQuestSettings";
    int32_t Count = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = WinByEarningPointsQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count));
    }

    friend bool operator==(const WinByEarningPointsQuestSettings&, const WinByEarningPointsQuestSettings&) = default;
};
extern template class QuestSettingsKind<WinByEarningPointsQuestSettings, Quests::WinByEarningPointsQuestState>;

// Narrows the quest by a location code, which is held as text and not as an enum value.
class WinInBattleLocationQuestSettings final : public QuestSettingsKind<WinInBattleLocationQuestSettings, Quests::WinInBattleLocationQuestState> {
public:
    static constexpr std::string_view Kind = "WinInBattleLocationQuestSettings";
    int32_t Count = 0;
    // Null means that no code was supplied; nothing in this class turns it into a default
    // location.
    NullableString BattleLocationCode;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = WinInBattleLocationQuestSettings;
        // The key repeats the member's full name, and both fields are needed to rebuild an equal
        // entry.
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count), Key<"BattleLocationCode">(&S::BattleLocationCode));
    }

    friend bool operator==(const WinInBattleLocationQuestSettings&, const WinInBattleLocationQuestSettings&) = default;
};
extern template class QuestSettingsKind<WinInBattleLocationQuestSettings, Quests::WinInBattleLocationQuestState>;

// Mirrors PlayInBattleModeQuestSettings field for field, override included; the state class makes
// the difference.
class WinInBattleModeQuestSettings final : public QuestSettingsKind<WinInBattleModeQuestSettings, Quests::WinInBattleModeQuestState> {
public:
    static constexpr std::string_view Kind = "WinInBattleModeQuestSettings";
    int32_t Count = 0;
    PlayerData::CardsData::BattleMode BattleMode = PlayerData::CardsData::BattleMode::FlagCapture;

    // Has to stay in step with the battle mode override of the playing kind, so that both report
    // the same text for the same mode.
    [[nodiscard]] std::string GetSpecialEventCode() const override { return PlayerData::CardsData::ToString(BattleMode); }

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = WinInBattleModeQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count), Key<"BattleMode">(&S::BattleMode));
    }

    friend bool operator==(const WinInBattleModeQuestSettings&, const WinInBattleModeQuestSettings&) = default;
};
extern template class QuestSettingsKind<WinInBattleModeQuestSettings, Quests::WinInBattleModeQuestState>;

}  // namespace Halvrek::SharedLogic::GameSettingsModels::Quest
