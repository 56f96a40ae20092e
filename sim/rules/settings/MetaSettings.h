#pragma once
// The meta game's card and perk grade limits that the battle needs (above all for the computer
// opponent's deck). Read-only; named by RuntimeConfig.Meta.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/SimAsset.h"
#include "sim/rules/settings/SettingsJsonForward.h"
#include "sim/schema/components/Rarity.h"

namespace Halvrek::Systems {

class MetaSettings : public SimKit::AssetBase<MetaSettings> {
public:
    static constexpr std::string_view ClassName = "MetaSettings";

    struct CardRaritySettings {
        Systems::Rarity Rarity = Systems::Rarity::Common;
        std::vector<int32_t> CopiesForUpgrade;
        std::vector<int32_t> GoldForUpgrade;
        int32_t StartGrade = 0;  // grade index a card of this rarity starts at
        int32_t MaxGrade = 0;    // highest grade index
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"Rarity", &CardRaritySettings::Rarity},
            SimKit::Field{"CopiesForUpgrade", &CardRaritySettings::CopiesForUpgrade},
            SimKit::Field{"GoldForUpgrade", &CardRaritySettings::GoldForUpgrade},
            SimKit::Field{"StartGrade", &CardRaritySettings::StartGrade},
            SimKit::Field{"MaxGrade", &CardRaritySettings::MaxGrade},
        };
    };
    struct CardsSettingsContainer {
        std::vector<CardRaritySettings> CardRarities;
        std::vector<int32_t> BaseCardExperience;
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"CardRarities", &CardsSettingsContainer::CardRarities},
            SimKit::Field{"BaseCardExperience", &CardsSettingsContainer::BaseCardExperience},
        };
    };
    struct PerkRaritySettings {
        Systems::Rarity Rarity = Systems::Rarity::Common;
        std::vector<int32_t> RunesForUpgrade;
        std::vector<int32_t> ExperienceForUpgrade;   // one entry per perk grade
        std::vector<int32_t> UnlockSlotAtCardGrade;  // card grade at which each perk slot opens
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"Rarity", &PerkRaritySettings::Rarity},
            SimKit::Field{"RunesForUpgrade", &PerkRaritySettings::RunesForUpgrade},
            SimKit::Field{"ExperienceForUpgrade", &PerkRaritySettings::ExperienceForUpgrade},
            SimKit::Field{"UnlockSlotAtCardGrade", &PerkRaritySettings::UnlockSlotAtCardGrade},
        };
    };
    struct PerksSettingsContainer {
        std::vector<PerkRaritySettings> PerkRarities;
        static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"PerkRarities", &PerksSettingsContainer::PerkRarities}};
    };

    CardsSettingsContainer Cards;
    PerksSettingsContainer Perks;
    int32_t MaxPlayerLevelIndex = 0;

    // StartGrade of the first card rarity entry of that rarity; 0 when there is none.
    [[nodiscard]] int32_t GetStartIdGrade(Systems::Rarity rarity) const;
    // MaxGrade of the first card rarity entry, whatever its rarity; 0 without entries.
    [[nodiscard]] int32_t GetMaxIdGrade() const;
    // UnlockSlotAtCardGrade of the first perk rarity entry of that rarity; [0] when there is none.
    [[nodiscard]] std::vector<int32_t> GetPerksUnlockSlots(Systems::Rarity rarity) const;
    // Length of ExperienceForUpgrade minus 1 of that rarity's first entry; 0 when there is none.
    [[nodiscard]] int32_t GetPerkMaxIdGrade(Systems::Rarity rarity) const;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Cards", &MetaSettings::Cards},
        SimKit::Field{"Perks", &MetaSettings::Perks},
        SimKit::Field{"MaxPlayerLevelIndex", &MetaSettings::MaxPlayerLevelIndex},
    };

private:
    [[nodiscard]] const PerkRaritySettings* FindPerkRarity(Systems::Rarity rarity) const;
};

}  // namespace Halvrek::Systems
