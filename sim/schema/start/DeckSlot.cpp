/*
 * Turns decks into deck text and back, under the same copy and perk limits in both directions.
 * TryBuildText and TryParseText stop at the first slot that breaks a rule and return nullopt with
 * a reason; SerializeArray and DeserializeArray wrap them for a BitBuffer and turn that reason
 * into a BitBufferError. Each caller keeps the running copy total and passes it to CountCopies
 * slot by slot.
 */
#include "sim/schema/start/DeckSlot.h"

#include <fmt/format.h>
#include <charconv>

namespace Halvrek::Systems {

namespace {

// Returns false so that a bool helper can report and leave in one statement; with a null error
// pointer the text is dropped.
bool Fail(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
    return false;
}

// A decimal 32-bit integer, optionally signed, nothing else around it.
bool ParseInt(std::string_view text, int32_t& value) {
    // from_chars takes a minus but no plus, so one leading plus is removed here and a second one
    // is refused below.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Comparing ptr with end refuses leftovers such as "12x"; a number too large for 32 bits shows
    // up in ec.
    return ec == std::errc{} && ptr == end;
}

// The parts are views into text, so its characters must outlive them. There is at least one part:
// empty text gives one empty part, and a closing separator adds an empty part at the end.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The slot's copies within a slot's bounds and, added to those of the slots before it, within a deck's.
bool CountCopies(const DeckSlot& slot, size_t i, int32_t& copies, std::string* error) {
    if (slot.Amount < 0 || slot.Amount > DeckSlot::MaxAmount)
        return Fail(error, fmt::format("slot {}: {} copies (0 to {})", i, slot.Amount, DeckSlot::MaxAmount));
    // The amount is checked before it is added, so the sum cannot overflow: at most 128 from
    // earlier slots plus 16 gives 144, which the next test refuses.
    copies += slot.Amount;
    if (copies > DeckSlot::MaxDeckCopies)
        return Fail(error, fmt::format("more than {} copies in the deck", DeckSlot::MaxDeckCopies));
    return true;
}

}  // namespace

std::string DeckSlot::ToText() const {
    std::string text = fmt::format("{},{},{},", Code, IdGrade, Amount);
    for (int32_t grade : PerkGrades) text += std::to_string(grade);
    return text;
}

std::optional<std::string> DeckSlot::TryBuildText(const std::vector<DeckSlot>& slots, std::string* error) {
    if (slots.empty()) {
        Fail(error, "an empty deck cannot be written");
        return std::nullopt;
    }
    int32_t copies = 0;
    std::string text;
    for (size_t i = 0; i < slots.size(); ++i) {
        const DeckSlot& slot = slots[i];
        // A separator inside the code would shift the parts when the text is split again.
        if (slot.Code.find_first_of(";,") != std::string::npos) {
            Fail(error, fmt::format("slot {}: card code '{}' holds ';' or ','", i, slot.Code));
            return std::nullopt;
        }
        if (!CountCopies(slot, i, copies, error)) return std::nullopt;
        if (slot.PerkGrades.size() > static_cast<size_t>(MaxPerkGrades)) {
            Fail(error, fmt::format("slot {}: {} perk grades (at most {})", i, slot.PerkGrades.size(),
                                    MaxPerkGrades));
            return std::nullopt;
        }
        for (int32_t grade : slot.PerkGrades) {
            // ToText writes grades without separators, so a grade of 12 would read back as the two
            // grades 1 and 2.
            if (grade < 0 || grade > 9) {
                Fail(error, fmt::format("slot {}: perk grade {} is not a single digit", i, grade));
                return std::nullopt;
            }
        }
        if (i > 0) text += ';';
        text += slot.ToText();
    }
    return text;
}

std::optional<std::vector<DeckSlot>> DeckSlot::TryParseText(std::string_view text, bool staticDeck,
                                                            std::string* error) {
    std::vector<DeckSlot> slots;
    int32_t copies = 0;
    const std::vector<std::string_view> slotTexts = Split(text, ';');
    for (size_t i = 0; i < slotTexts.size(); ++i) {
        const std::vector<std::string_view> parts = Split(slotTexts[i], ',');
        // "K,8,2" is enough for a static deck; participant data needs at least "K,8,2,", whose
        // fourth part is empty.
        const size_t needed = staticDeck ? 3 : 4;
        // A closing ';' leaves an empty last slot with one part, so it fails here, as does empty
        // text.
        if (parts.size() < needed) {
            Fail(error,
                 fmt::format("slot {} ('{}') has {} parts, needs {}", i, slotTexts[i], parts.size(), needed));
            return std::nullopt;
        }
        DeckSlot slot;
        slot.Code = std::string(parts[0]);
        if (!ParseInt(parts[1], slot.IdGrade) || !ParseInt(parts[2], slot.Amount)) {
            Fail(error,
                 fmt::format("slot {} ('{}'): grade or amount is not a decimal integer", i, slotTexts[i]));
            return std::nullopt;
        }
        if (!CountCopies(slot, i, copies, error)) return std::nullopt;
        if (parts.size() > 3) {
            const std::string_view perks = parts[3];
            if (perks.size() > static_cast<size_t>(MaxPerkGrades)) {
                Fail(error,
                     fmt::format("slot {}: {} perk grades (at most {})", i, perks.size(), MaxPerkGrades));
                return std::nullopt;
            }
            for (char c : perks) {
                if (c < '0' || c > '9') {
                    Fail(error, fmt::format("slot {}: perk grade '{}' is not a digit", i, c));
                    return std::nullopt;
                }
                slot.PerkGrades.push_back(c - '0');
            }
        }
        slots.push_back(std::move(slot));
    }
    return slots;
}

void DeckSlot::SerializeArray(const std::vector<DeckSlot>& slots, std::optional<std::string>& deck,
                              SimKit::BitBuffer& buffer) {
    std::string error;
    std::optional<std::string> text = TryBuildText(slots, &error);
    if (!text) throw SimKit::BitBufferError("deck not written: " + error);
    // Replaced only after the build succeeded, so a refused deck leaves the old text in place.
    deck = std::move(text);
    buffer.Serialize(deck);
}

void DeckSlot::DeserializeArray(std::optional<std::string>& deck, std::vector<DeckSlot>& slots,
                                SimKit::BitBuffer& buffer) {
    buffer.Serialize(deck);
    if (!deck || deck->empty()) throw SimKit::BitBufferError("deck text is empty");
    std::string error;
    std::optional<std::vector<DeckSlot>> parsed = TryParseText(*deck, false, &error);
    if (!parsed) throw SimKit::BitBufferError("deck text does not read: " + error);
    // Replaced only once the whole text has parsed; when parsing throws, slots is unchanged
    // although deck already holds the text read.
    slots = std::move(*parsed);
}

}  // namespace Halvrek::Systems
