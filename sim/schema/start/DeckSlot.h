#pragma once
// One deck entry and the deck text that carries a deck in the start data:
//
//     slots joined by ";", each "Code,IdGrade,Amount,PerkGrades" with the perk grades written one digit
//     each, without separators:  "K,8,2,102;A,7,1,"  (K: grade 8, 2 copies, perks 1 0 2; A: no perks)
//
// A deck comes from a peer, so reading is strict and bounded (see the limits below): text that breaks
// any rule makes the whole deck unreadable. Writing refuses a deck that would not read back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/simkit/BitBuffer.h"
#include "platform/simkit/JsonTraits.h"

namespace Halvrek::Systems {

struct DeckSlot {
    // Copies of one card in a deck. Every copy becomes an army slot with its own id, so a peer must
    // not be able to make that number large.
    static constexpr int32_t MaxAmount = 16;
    // Copies of all cards of a deck together.
    static constexpr int32_t MaxDeckCopies = 128;
    // Perk slots of one card.
    static constexpr int32_t MaxPerkGrades = 16;

    std::string Code;
    int32_t IdGrade = 0;
    int32_t Amount = 0;
    std::vector<int32_t> PerkGrades;

    DeckSlot() = default;
    DeckSlot(std::string code, int32_t idGrade, int32_t amount, std::vector<int32_t> perkGrades)
        : Code(std::move(code)), IdGrade(idGrade), Amount(amount), PerkGrades(std::move(perkGrades)) {}

    bool operator==(const DeckSlot&) const = default;

    // The slot's own text ("K,8,2,102"), whether or not it would read back.
    [[nodiscard]] std::string ToText() const;

    // The deck text of the slots, or nullopt with the reason when the text would not read back as the
    // same slots: an empty deck, a code holding ";" or ",", a perk grade outside 0 to 9, an amount outside
    // 1 to MaxAmount, more than MaxDeckCopies copies or MaxPerkGrades perks.
    [[nodiscard]] static std::optional<std::string> TryBuildText(const std::vector<DeckSlot>& slots,
                                                                 std::string* error = nullptr);

    // Participant data: every slot needs its four parts (the perk part may be empty).
    // staticDeck: the relaxed form of the configuration's static decks, where the perk part may be
    // left out. Nullopt with the reason when the text does not read or breaks a limit.
    [[nodiscard]] static std::optional<std::vector<DeckSlot>> TryParseText(std::string_view text,
                                                                           bool staticDeck,
                                                                           std::string* error = nullptr);

    // Writing: builds the deck text of slots, stores it in deck and writes it; throws BitBufferError
    // when the deck would not read back. Reading: reads the text into deck and parses it into slots;
    // throws BitBufferError when it does not read.
    static void SerializeArray(const std::vector<DeckSlot>& slots, std::optional<std::string>& deck,
                               SimKit::BitBuffer& buffer);
    static void DeserializeArray(std::optional<std::string>& deck, std::vector<DeckSlot>& slots,
                                 SimKit::BitBuffer& buffer);
};

}  // namespace Halvrek::Systems

namespace Halvrek::SimKit {

// A deck slot in the settings by its keys Code, IdGrade, Amount and PerkGrades, within the limits a
// start configuration's deck has (read by the settings library).
template <>
struct JsonTraits<Systems::DeckSlot> {
    static bool Read(const nlohmann::json& j, Systems::DeckSlot& out, std::string& error);
};

}  // namespace Halvrek::SimKit
