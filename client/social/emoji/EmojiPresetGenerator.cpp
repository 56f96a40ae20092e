/*
 * Turns textual preset patterns into emoji types and draws a random deck of owned emojis from
 * them. EnumPresets splits a pattern and reads each entry, first as a known number, then as a name
 * or any byte. The generator counts its available emojis per type, keeps the patterns those counts
 * can fill, picks one and draws an unused code for each position. When few emojis are owned it
 * skips the patterns and shuffles the available list.
 */
#include "client/social/emoji/EmojiPresetGenerator.h"

#include <algorithm>
#include <charconv>

#include "client/shell/util/Logger.h"

namespace Halvrek::Client::Social {

// --- the pattern reader ---

template <class T>
bool EnumPresets<T>::TryParseFromByte(std::string_view text, T& value) {
    int number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || end != text.data() + text.size() || number < 0 || number > 255) return false;
    // Bounds the number by the name table: with the 11 names of EmojiType, 0 to 10 pass and 12 is
    // logged and refused.
    if (number >= static_cast<int>(std::size(EnumNames<T>::Names))) {
        Logger::Log("Some error in preset in " + std::string(text) + " type. Parse skipped");
        return false;
    }
    value = static_cast<T>(number);
    return true;
}

template <class T>
bool EnumPresets<T>::TryParseFromString(std::string_view text, T& value) {
    const auto& names = EnumNames<T>::Names;
    for (size_t i = 0; i < std::size(names); ++i)
        if (text == names[i]) {
            value = static_cast<T>(i);
            return true;
        }
    int number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // There is no check against the name table here, so 12 is accepted although TryParseFromByte
    // refused it.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || number < 0 || number > 255) return false;
    value = static_cast<T>(number);
    return true;
}

template <class T>
std::vector<T> EnumPresets<T>::GetByteEnumPresets(std::string_view text, int32_t countRestrict) {
    std::string compact;
    // Drops spaces inside entries too, so "Kissing Heart" reads as KissingHeart. Tabs are kept and
    // make an entry unreadable.
    for (char c : text)
        if (c != ' ') compact.push_back(c);
    std::vector<std::string> pieces;
    size_t start = 0;
    // Empty pieces are kept, so the result holds one more entry than there are commas: "1,,3"
    // gives three, and an empty text gives one.
    for (;;) {
        const size_t comma = compact.find(',', start);
        pieces.push_back(compact.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // The result is as long as the pattern, not as countRestrict. "1,2,3" with a limit of 2 gives
    // the values 1, 2 and 0, since the third entry is never read.
    std::vector<T> out(pieces.size(), static_cast<T>(0));
    const size_t read = std::min(pieces.size(), static_cast<size_t>(std::max(0, countRestrict)));
    for (size_t i = 0; i < read; ++i) {
        T value{};
        if (TryParseFromByte(pieces[i], value) || TryParseFromString(pieces[i], value)) {
            out[i] = value;
            continue;
        }
        Logger::Log(std::string("Using unsupported parsing type: ") + EnumNames<T>::Names[0] + ". Use default presets");
    }
    return out;
}

template <class T>
std::vector<T> EnumPresets<T>::GetAllEnums() {
    std::vector<T> out;
    for (size_t i = 0; i < std::size(EnumNames<T>::Names); ++i) out.push_back(static_cast<T>(i));
    return out;
}

// The template bodies live in this source file, so another enumeration needs its own instantiation
// line here besides its EnumNames.
template class EnumPresets<EmojiType>;

// --- the generator ---

EmojiPresetGenerator::EmojiPresetGenerator(const EmojiPresetsAsset& presets, std::vector<EmojiSettings> settings,
                                           std::vector<EmojiModel> models, Services::ISharedRandom& random)
    : presets_(presets), settings_(std::move(settings)), models_(std::move(models)), random_(random) {
    // models_ stays complete beside this list, because GetRandomDeckCode compares the two sizes.
    for (const auto& m : models_)
        if (m.IsAvailable) available_.push_back(m);
}

const EmojiSettings* EmojiPresetGenerator::SettingsOf(const std::string& code) const {
    // The first match wins. The pointer leads into settings_, so it is good while the generator
    // lives.
    for (const auto& s : settings_)
        if (s.Code && *s.Code == code) return &s;
    return nullptr;
}

std::vector<std::string> EmojiPresetGenerator::QualifyingPresets(int32_t slotsLength) {
    std::vector<int> owned(std::size(EnumNames<EmojiType>::Names), 0);
    // Models without settings are not counted, as no type is known for them.
    for (const auto& m : available_)
        if (const auto* s = SettingsOf(m.Code.value_or(std::string())); s && static_cast<size_t>(s->type) < owned.size())
            ++owned[static_cast<size_t>(s->type)];
    std::vector<std::string> out;
    for (const auto& pattern : presets_._presets) {
        const auto types = EnumPresets<EmojiType>::GetByteEnumPresets(pattern, slotsLength);
        bool fits = true;
        // A pattern fits when no type occurs in it more often than it is owned: two Wink entries
        // need two available Wink emojis.
        for (size_t v = 0; v < owned.size() && fits; ++v)
            fits = std::count(types.begin(), types.end(), static_cast<EmojiType>(v)) <= owned[v];
        if (fits) out.push_back(pattern);
    }
    // With no fitting pattern one is picked at random anyway, so the result is empty just when the
    // asset has no presets. The deck drawn from it can then come out short.
    if (out.empty() && !presets_._presets.empty())
        out.push_back(presets_._presets[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(presets_._presets.size())))]);
    return out;
}

std::vector<std::string> EmojiPresetGenerator::GetRandomDeckCode(int32_t slotsCount) {
    std::vector<std::string> codes;
    // With 30 models and 10 available, 10.0 >= 10 takes the shuffle; with 11 available the
    // patterns are used.
    if (static_cast<double>(models_.size()) / 3.0 >= static_cast<double>(available_.size())) {
        const auto n = static_cast<int32_t>(available_.size());
        // A Fisher-Yates shuffle of available_ itself. Range must exclude its upper bound here and
        // below, since its results are used as indexes.
        for (int32_t i = 0; i + 1 < n; ++i) std::swap(available_[static_cast<size_t>(i)], available_[static_cast<size_t>(random_.Range(i, n))]);
        for (int32_t i = 0; i < std::min(slotsCount, n); ++i) codes.push_back(available_[static_cast<size_t>(i)].Code.value_or(std::string()));
        return codes;
    }
    std::vector<EmojiType> pattern;
    if (!presets_._presets.empty()) {
        const auto qualifying = QualifyingPresets(slotsCount);
        if (qualifying.empty()) return codes;
        const auto& chosen = qualifying[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(qualifying.size())))];
        pattern = EnumPresets<EmojiType>::GetByteEnumPresets(chosen, slotsCount);
    }
    for (size_t i = 0; i < pattern.size() && static_cast<int32_t>(i) < slotsCount; ++i) {
        std::vector<const EmojiSettings*> pool;
        for (const auto& m : available_) {
            const std::string code = m.Code.value_or(std::string());
            const auto* s = SettingsOf(code);
            if (!s || s->type != pattern[i]) continue;
            // Keeps a code from entering the deck twice; the check below keeps an emoji from
            // entering the pool twice and doubling its chance.
            if (std::find(codes.begin(), codes.end(), code) != codes.end()) continue;
            if (std::find(pool.begin(), pool.end(), s) != pool.end()) continue;
            pool.push_back(s);
        }
        // A position with no candidate left is skipped without a gap, so the caller may get fewer
        // codes than slotsCount.
        if (pool.empty()) continue;
        codes.push_back(pool[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(pool.size())))]->Code.value_or(std::string()));
    }
    return codes;
}

}  // namespace Halvrek::Client::Social
