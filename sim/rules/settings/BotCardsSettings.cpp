/*
 * Answers the computer opponent's card and emoji lookups by card code and reads deck slots from
 * JSON. The two counter card queries share Find and then filter the same list, one by level and
 * one by the DontUse mark. The lookups scan in table order, so the first of several equal codes
 * decides.
 */
#include "sim/rules/settings/BotCardsSettings.h"

#include "sim/rules/settings/SettingsJson.h"

#include "sim/rules/settings/BotEmojisSettings.h"
#include "sim/rules/settings/BotStaticDecksSettings.h"

namespace Halvrek::Systems {

// [2, 5] covers levels 2 to 5 and [3] only level 3. An empty list, or one with three or more
// values, matches no level, and neither does a reversed pair such as [5, 2].
bool BotCardsSettings::CounterCard::IsOnLevel(int32_t level) const {
    if (VisibleOnLevels.size() == 2) return VisibleOnLevels[0] <= level && level <= VisibleOnLevels[1];
    if (VisibleOnLevels.size() == 1) return level == VisibleOnLevels[0];
    return false;
}

const BotCardsSettings::Card* BotCardsSettings::Find(std::string_view code) const {
    for (const Card& card : Cards) {
        if (card.Code == code) return &card;
    }
    return nullptr;
}

bool BotCardsSettings::TryGetCounterCards(int32_t level, std::string_view code,
                                          std::vector<std::string>& counterCodes) const {
    // Cleared first, so codes from an earlier call do not survive when the card is unknown.
    counterCodes.clear();
    if (const Card* card = Find(code); card != nullptr) {
        for (const CounterCard& counter : card->EffectiveAgainstCards) {
            if (counter.IsOnLevel(level)) counterCodes.push_back(counter.Code);
        }
    }
    return !counterCodes.empty();
}

std::vector<std::string> BotCardsSettings::GetDontUseCards(std::string_view code) const {
    std::vector<std::string> codes;
    if (const Card* card = Find(code); card != nullptr) {
        for (const CounterCard& counter : card->EffectiveAgainstCards) {
            if (counter.DontUse) codes.push_back(counter.Code);
        }
    }
    return codes;
}

bool BotEmojisSettings::TryGetEmojiType(const SimKit::Frame& /*frame*/, std::string_view code, EmojiType& type) const {
    for (const Emoji& emoji : Container.Emojis) {
        if (emoji.Code == code) {
            type = emoji.Type;
            return true;
        }
    }
    // The output is set on failure too, so callers must go by the return value: type 0 alone does
    // not show whether a match was found.
    type = static_cast<EmojiType>(0);
    return false;
}

}  // namespace Halvrek::Systems

namespace Halvrek::SimKit {

bool JsonTraits<Systems::DeckSlot>::Read(const nlohmann::json& j, Systems::DeckSlot& out, std::string& error) {
    if (!j.is_object()) {
        error = "expected an object";
        return false;
    }
    // Members are read into a local slot, and out is assigned only after every check has passed.
    Systems::DeckSlot slot;
    auto member = [&](const char* name, auto& value) {
        auto it = j.find(name);
        // A missing member is not an error; the slot keeps its default for it.
        if (it == j.end()) return true;
        if (!JsonRead::Value(*it, value, error)) {
            // Prefixes the member's name, so the message tells where reading failed.
            error = std::string(name) + ": " + error;
            return false;
        }
        return true;
    };
    // Reading stops at the first failure, which keeps that member's error from being overwritten.
    if (!member("Code", slot.Code) || !member("IdGrade", slot.IdGrade) || !member("Amount", slot.Amount) ||
        !member("PerkGrades", slot.PerkGrades)) {
        return false;
    }
    // The same bounds as a deck that arrives in a start configuration.
    if (slot.Amount < 0 || slot.Amount > Systems::DeckSlot::MaxAmount) {
        error = "Amount: " + std::to_string(slot.Amount) + " is outside 0.." + std::to_string(Systems::DeckSlot::MaxAmount);
        return false;
    }
    // Exactly MaxPerkGrades entries are still accepted. The cast makes both sides of the
    // comparison unsigned.
    if (slot.PerkGrades.size() > static_cast<size_t>(Systems::DeckSlot::MaxPerkGrades)) {
        error = "PerkGrades: more than " + std::to_string(Systems::DeckSlot::MaxPerkGrades) + " grades";
        return false;
    }
    out = std::move(slot);
    return true;
}

}  // namespace Halvrek::SimKit
