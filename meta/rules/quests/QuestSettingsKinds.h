#pragma once
// The 23 quest kinds of the catalogue, in id order (27 to 49). Each adds Count (the target) and at
// most one parameter; each names its own state class.
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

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

    [[nodiscard]] const QuestStateType* GetQuestStateType() const override {
        static constexpr QuestStateType type{State::Kind, [] {
                                                 return Wire::Polymorphic<Quests::BaseQuestState>::Make<State>();
                                             }};
        return &type;
    }
    [[nodiscard]] std::string_view KindName() const override { return Self::Kind; }
    [[nodiscard]] bool Equals(const BaseQuestSettings& other) const override {
        return typeid(other) == typeid(Self) &&
               static_cast<const Self&>(*this) == static_cast<const Self&>(other);
    }
};

class AddFriendQuestSettings final : public QuestSettingsKind<AddFriendQuestSettings, Quests::AddFriendQuestState> {
public:
    static constexpr std::string_view Kind = "AddFriendQuestSettings";
    int32_t Count = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = AddFriendQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count));
    }

    friend bool operator==(const AddFriendQuestSettings&, const AddFriendQuestSettings&) = default;
};

class CaptureOpponentsFlagQuestSettings final : public QuestSettingsKind<CaptureOpponentsFlagQuestSettings, Quests::CaptureOpponentsFlagQuestState> {
public:
    static constexpr std::string_view Kind = "CaptureOpponentsFlagQuestSettings";
    int32_t Count = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = CaptureOpponentsFlagQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count));
    }

    friend bool operator==(const CaptureOpponentsFlagQuestSettings&, const CaptureOpponentsFlagQuestSettings&) = default;
};

class DefeatAnyUnitsQuestSettings final : public QuestSettingsKind<DefeatAnyUnitsQuestSettings, Quests::DefeatAnyUnitsQuestState> {
public:
    static constexpr std::string_view Kind = "DefeatAnyUnitsQuestSettings";
    int32_t Count = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = DefeatAnyUnitsQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count));
    }

    friend bool operator==(const DefeatAnyUnitsQuestSettings&, const DefeatAnyUnitsQuestSettings&) = default;
};

class DefeatSquadQuestSettings final : public QuestSettingsKind<DefeatSquadQuestSettings, Quests::DefeatSquadQuestState> {
public:
    static constexpr std::string_view Kind = "DefeatSquadQuestSettings";
    int32_t Count = 0;
    NullableString SquadCode;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = DefeatSquadQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count), Key<"SquadCode">(&S::SquadCode));
    }

    friend bool operator==(const DefeatSquadQuestSettings&, const DefeatSquadQuestSettings&) = default;
};

class DefeatUnitsWhitCardTypeQuestSettings final : public QuestSettingsKind<DefeatUnitsWhitCardTypeQuestSettings, Quests::DefeatUnitsWhitCardTypeQuestState> {
public:
    static constexpr std::string_view Kind = "DefeatUnitsWhitCardTypeQuestSettings";
    int32_t Count = 0;
    Quests::QuestSquadType cardType = Quests::QuestSquadType::Swordsman;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = DefeatUnitsWhitCardTypeQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count), Key<"cardType">(&S::cardType));
    }

    friend bool operator==(const DefeatUnitsWhitCardTypeQuestSettings&, const DefeatUnitsWhitCardTypeQuestSettings&) = default;
};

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

class PlayCardWithCardTypeQuestSettings final : public QuestSettingsKind<PlayCardWithCardTypeQuestSettings, Quests::PlayCardWithCardTypeQuestState> {
public:
    static constexpr std::string_view Kind = "PlayCardWithCardTypeQuestSettings";
    int32_t Count = 0;
    Quests::QuestSquadType cardType = Quests::QuestSquadType::Swordsman;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = PlayCardWithCardTypeQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count), Key<"cardType">(&S::cardType));
    }

    friend bool operator==(const PlayCardWithCardTypeQuestSettings&, const PlayCardWithCardTypeQuestSettings&) = default;
};

class PlayInBattleModeQuestSettings final : public QuestSettingsKind<PlayInBattleModeQuestSettings, Quests::PlayInBattleModeQuestState> {
public:
    static constexpr std::string_view Kind = "PlayInBattleModeQuestSettings";
    int32_t Count = 0;
    PlayerData::CardsData::BattleMode BattleMode = PlayerData::CardsData::BattleMode::FlagCapture;

    [[nodiscard]] std::string GetSpecialEventCode() const override { return PlayerData::CardsData::ToString(BattleMode); }

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = PlayInBattleModeQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count), Key<"BattleMode">(&S::BattleMode));
    }

    friend bool operator==(const PlayInBattleModeQuestSettings&, const PlayInBattleModeQuestSettings&) = default;
};

class PlaySquadQuestSettings final : public QuestSettingsKind<PlaySquadQuestSettings, Quests::PlaySquadQuestState> {
public:
    static constexpr std::string_view Kind = "PlaySquadQuestSettings";
    int32_t Count = 0;
    NullableString CardCode;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = PlaySquadQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count), Key<"CardCode">(&S::CardCode));
    }

    friend bool operator==(const PlaySquadQuestSettings&, const PlaySquadQuestSettings&) = default;
};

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

class WinBattleWithCardQuestSettings final : public QuestSettingsKind<WinBattleWithCardQuestSettings, Quests::WinBattleWithCardQuestState> {
public:
    static constexpr std::string_view Kind = "WinBattleWithCardQuestSettings";
    int32_t Count = 0;
    NullableString CardCode;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = WinBattleWithCardQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count), Key<"CardCode">(&S::CardCode));
    }

    friend bool operator==(const WinBattleWithCardQuestSettings&, const WinBattleWithCardQuestSettings&) = default;
};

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

class WinInBattleLocationQuestSettings final : public QuestSettingsKind<WinInBattleLocationQuestSettings, Quests::WinInBattleLocationQuestState> {
public:
    static constexpr std::string_view Kind = "WinInBattleLocationQuestSettings";
    int32_t Count = 0;
    NullableString BattleLocationCode;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = WinInBattleLocationQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count), Key<"BattleLocationCode">(&S::BattleLocationCode));
    }

    friend bool operator==(const WinInBattleLocationQuestSettings&, const WinInBattleLocationQuestSettings&) = default;
};

class WinInBattleModeQuestSettings final : public QuestSettingsKind<WinInBattleModeQuestSettings, Quests::WinInBattleModeQuestState> {
public:
    static constexpr std::string_view Kind = "WinInBattleModeQuestSettings";
    int32_t Count = 0;
    PlayerData::CardsData::BattleMode BattleMode = PlayerData::CardsData::BattleMode::FlagCapture;

    [[nodiscard]] std::string GetSpecialEventCode() const override { return PlayerData::CardsData::ToString(BattleMode); }

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = WinInBattleModeQuestSettings;
        return ExtendMapRecord(BaseQuestSettings::MessagePackKeys(), Key<"Count">(&S::Count), Key<"BattleMode">(&S::BattleMode));
    }

    friend bool operator==(const WinInBattleModeQuestSettings&, const WinInBattleModeQuestSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels::Quest
