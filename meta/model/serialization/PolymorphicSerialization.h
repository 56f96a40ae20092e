#pragma once
// The fixed ids of the classes that travel in the polymorphic envelope. They follow the shared library's
// declaration order (quest states, then chest settings, then quest settings, one counter across the three
// bases) and are part of the wire contract and of the hashed model: they never change.
//
// The classes themselves live in the meta rules; each registers once through Register<Base, Derived>(name),
// which looks its id up here by class name, so a class cannot take a wrong id.
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/msgpack/PolymorphicTypeRegistry.h"

namespace Halvrek::SharedLogic {

class PolymorphicSerialization {
public:
    struct Row {
        std::string_view Base;
        std::string_view Derived;
    };
    // Row i has id i.
    static constexpr std::array<Row, 50> Ids = {{
        {"BaseQuestState", "AddFriendQuestState"},
        {"BaseQuestState", "CaptureOpponentsFlagQuestState"},
        {"BaseQuestState", "DefeatAnyUnitsQuestState"},
        {"BaseQuestState", "DefeatSquadQuestState"},
        {"BaseQuestState", "DefeatUnitsWhitCardTypeQuestState"},
        {"BaseQuestState", "FlagCaptureQuestState"},
        {"BaseQuestState", "MakeCardUpgradeQuestState"},
        {"BaseQuestState", "OpenChestQuestState"},
        {"BaseQuestState", "PlayBattleQuestState"},
        {"BaseQuestState", "PlayCardWithCardTypeQuestState"},
        {"BaseQuestState", "PlayInBattleModeQuestState"},
        {"BaseQuestState", "PlaySquadQuestState"},
        {"BaseQuestState", "SpendGemsQuestState"},
        {"BaseQuestState", "SpendGoldQuestState"},
        {"BaseQuestState", "WatchAdsQuestState"},
        {"BaseQuestState", "WinBattleQuestState"},
        {"BaseQuestState", "WinBattleWithCardQuestState"},
        {"BaseQuestState", "WinBeforeTimeRunsOutQuestState"},
        {"BaseQuestState", "WinByCapturingAllFlagsQuestState"},
        {"BaseQuestState", "WinByDefeatingAllEnemySquadsQuestState"},
        {"BaseQuestState", "WinByEarningPointsQuestState"},
        {"BaseQuestState", "WinInBattleLocationQuestState"},
        {"BaseQuestState", "WinInBattleModeQuestState"},
        {"BaseChestSettings", "WildChestSettings"},
        {"BaseChestSettings", "StaticChestSettings"},
        {"BaseChestSettings", "StaticCardSettings"},
        {"BaseChestSettings", "RandomChestSettings"},
        {"BaseQuestSettings", "AddFriendQuestSettings"},
        {"BaseQuestSettings", "CaptureOpponentsFlagQuestSettings"},
        {"BaseQuestSettings", "DefeatAnyUnitsQuestSettings"},
        {"BaseQuestSettings", "DefeatSquadQuestSettings"},
        {"BaseQuestSettings", "DefeatUnitsWhitCardTypeQuestSettings"},
        {"BaseQuestSettings", "FlagCaptureQuestSettings"},
        {"BaseQuestSettings", "MakeCardUpgradeQuestSettings"},
        {"BaseQuestSettings", "OpenChestQuestSettings"},
        {"BaseQuestSettings", "PlayBattleQuestSettings"},
        {"BaseQuestSettings", "PlayCardWithCardTypeQuestSettings"},
        {"BaseQuestSettings", "PlayInBattleModeQuestSettings"},
        {"BaseQuestSettings", "PlaySquadQuestSettings"},
        {"BaseQuestSettings", "SpendGemsQuestSettings"},
        {"BaseQuestSettings", "SpendGoldQuestSettings"},
        {"BaseQuestSettings", "WatchAdsQuestSettings"},
        {"BaseQuestSettings", "WinBattleQuestSettings"},
        {"BaseQuestSettings", "WinBattleWithCardQuestSettings"},
        {"BaseQuestSettings", "WinBeforeTimeRunsOutQuestSettings"},
        {"BaseQuestSettings", "WinByCapturingAllFlagsQuestSettings"},
        {"BaseQuestSettings", "WinByDefeatingAllEnemySquadsQuestSettings"},
        {"BaseQuestSettings", "WinByEarningPointsQuestSettings"},
        {"BaseQuestSettings", "WinInBattleLocationQuestSettings"},
        {"BaseQuestSettings", "WinInBattleModeQuestSettings"},
    }};

    // The id of a class by its simple name; none for a class outside the table.
    [[nodiscard]] static constexpr std::optional<int32_t> IdOf(std::string_view derivedName) {
        for (size_t i = 0; i < Ids.size(); ++i)
            if (Ids[i].Derived == derivedName) return static_cast<int32_t>(i);
        return std::nullopt;
    }

    // Registers Derived (simple class name `derivedName`, dotted full name `fullName`) under its fixed id.
    // A name outside the table, or one whose base is not Base's name `baseName`, is an argument error.
    template <class Base, class Derived>
    static void Register(Wire::PolymorphicTypeRegistry& registry, std::string_view baseName, std::string_view derivedName,
                         std::string fullName) {
        const auto id = IdOf(derivedName);
        if (!id || Ids[static_cast<size_t>(*id)].Base != baseName) {
            throw std::invalid_argument("No polymorphic id for " + std::string(derivedName) + " under " +
                                        std::string(baseName));
        }
        registry.template Register<Base, Derived>(*id, std::move(fullName));
    }
};

} // namespace Halvrek::SharedLogic
