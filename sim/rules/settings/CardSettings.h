#pragma once
// The base of every card asset: what all cards share. The kinds (squad, commander, tower, portal,
// the spells) add what their troop needs. Balance values arrive as one JSON row per card through
// SetJSONData; codes, references, code lists and attacks are authored asset data.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/SimAsset.h"
#include "sim/rules/settings/SettingsJsonForward.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/CardType.h"
#include "sim/schema/components/Rarity.h"

namespace Halvrek::Systems {

// The row keys every card kind shares.
struct CardSettingsAdapter {
    int32_t Mana = 0;
    Systems::Rarity Rarity = Systems::Rarity::Common;
    Systems::CardType CardType = Systems::CardType::Swordsman;
    std::string StaticEffectSlot;
    std::string EffectSlots;  // codes joined by ","
    SimKit::FixedPoint ExperienceMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Mana", &CardSettingsAdapter::Mana},
        SimKit::Field{"Rarity", &CardSettingsAdapter::Rarity},
        SimKit::Field{"CardType", &CardSettingsAdapter::CardType},
        SimKit::Field{"StaticEffectSlot", &CardSettingsAdapter::StaticEffectSlot},
        SimKit::Field{"EffectSlots", &CardSettingsAdapter::EffectSlots},
        SimKit::Field{"ExperienceMultiplier", &CardSettingsAdapter::ExperienceMultiplier},
    };
};

class CardSettings : public SimKit::AssetBase<CardSettings> {
public:
    static constexpr std::string_view ClassName = "CardSettings";

    std::string Code;  // unique within the cards group; the key of decks, hands and statistics
    int32_t Mana = 0;
    Systems::Rarity Rarity = Systems::Rarity::Common;
    Systems::CardType CardType = Systems::CardType::Swordsman;
    std::string StaticEffectSlot;          // effect every copy has, at grade 0; empty for none
    std::vector<std::string> EffectSlots;  // entry k is applied with the card's perk grade k
    AssetRefCardSettings ParentCard;       // when set, this card's efficiency is credited to it
    SimKit::FixedPoint ExperienceMultiplier;

    // True only when the asset is exactly a SquadCardSettings (no derived class counts).
    [[nodiscard]] bool IsSquad() const;

    // Copies the shared row values.
    void SetCardSettings(const CardSettingsAdapter& adapter);

    // Reads one balance row of this card kind; false with the failing member in error, the card
    // then unchanged.
    virtual bool SetJSONData(std::string_view json, std::string& error) = 0;

    // The effect-slot text split at every ",", empty pieces dropped, nothing trimmed.
    [[nodiscard]] static std::vector<std::string> SplitEffectSlots(std::string_view text);

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Code", &CardSettings::Code},
        SimKit::Field{"Mana", &CardSettings::Mana},
        SimKit::Field{"Rarity", &CardSettings::Rarity},
        SimKit::Field{"CardType", &CardSettings::CardType},
        SimKit::Field{"StaticEffectSlot", &CardSettings::StaticEffectSlot},
        SimKit::Field{"EffectSlots", &CardSettings::EffectSlots},
        SimKit::Field{"ParentCard", &CardSettings::ParentCard},
        SimKit::Field{"ExperienceMultiplier", &CardSettings::ExperienceMultiplier},
    };

protected:
    // Reads a row into a fresh adapter and, when it all read, hands it to apply.
    template <class Adapter, class Apply>
    static bool ReadAndApply(std::string_view json, std::string& error, Apply&& apply) {
        Adapter adapter;
        if (!SettingsJson::ReadRow(json, adapter, error)) return false;
        apply(adapter);
        return true;
    }
};

}  // namespace Halvrek::Systems
