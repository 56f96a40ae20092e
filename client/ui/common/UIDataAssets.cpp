/*
 * Turns the JSON text of a UI data asset into its record by walking tables of key names and member
 * pointers. ReadAsset parses the text, starts from a default record and calls Read; ReadRecord
 * then goes through Fields<T> and picks a Read overload by member type, recursing into lists and
 * nested records. On the way down a path such as nationData[2]._nationNameColor is built up, and
 * Fail throws it with what was expected there. A new record member needs an entry in its table;
 * without one it silently keeps its default.
 */
#include "client/ui/common/UIDataAssets.h"

#include <nlohmann/json.hpp>

#include "platform/engine/JsonText.h"

#include <stdexcept>
#include <tuple>
#include <type_traits>

namespace Halvrek::Client::UI::Common {
namespace {

using Json = nlohmann::json;

// One table entry: a JSON key and the member it fills. The key is spelled out on its own, so
// renaming a member leaves the asset format alone.
template <class T, class M>
struct Field {
    const char* name;
    M T::*member;
};
template <class T, class M>
constexpr Field<T, M> F(const char* name, M T::*member) {
    return {name, member};
}

// Each record's fields, once: their JSON names and members.
template <class T>
struct Fields;
template <>
struct Fields<Gradient::ColorKey> {
    static constexpr auto value = std::make_tuple(F("time", &Gradient::ColorKey::time), F("color", &Gradient::ColorKey::color));
};
template <>
struct Fields<Gradient> {
    static constexpr auto value = std::make_tuple(F("colorKeys", &Gradient::colorKeys));
};
// cardType is the lookup key; an entry that omits it keeps the default CardType::Swordsman and is
// then found as that type.
template <>
struct Fields<CardTypeIcon> {
    static constexpr auto value = std::make_tuple(F("cardType", &CardTypeIcon::cardType), F("_mainSprite", &CardTypeIcon::_mainSprite),
                                                  F("_secondarySprite", &CardTypeIcon::_secondarySprite),
                                                  F("_bannerSprite", &CardTypeIcon::_bannerSprite));
};
template <>
struct Fields<CardRarityCommonData> {
    using R = CardRarityCommonData;
    static constexpr auto value =
        std::make_tuple(F("_cardSpecCircleSprite", &R::_cardSpecCircleSprite), F("_handCardCopies", &R::_handCardCopies),
                        F("_namesColor", &R::_namesColor), F("_descriptionColor", &R::_descriptionColor), F("_levelColor", &R::_levelColor));
};
// The icons are searched by cardType and may come in any order. The rarity entries carry no rarity
// of their own and are indexed by its value, so removing one would shift all later ones.
template <>
struct Fields<CommonCardDataSO> {
    static constexpr auto value =
        std::make_tuple(F("cardTypeIcons", &CommonCardDataSO::cardTypeIcons), F("rarityDatas", &CommonCardDataSO::rarityDatas));
};
// Here too the rarity is the position in the list. Both copies arrays need exactly four names, one
// for each result of CopiesIndex, and the key WildCard is written without a leading underscore.
template <>
struct Fields<CardRarityLobbyData> {
    using R = CardRarityLobbyData;
    static constexpr auto value = std::make_tuple(
        F("_detailsSpecCircleSprite", &R::_detailsSpecCircleSprite), F("_rarityAndTypeBGSprite", &R::_rarityAndTypeBGSprite),
        F("_levelBGImage", &R::_levelBGImage), F("_cardInfoBgSprite", &R::_cardInfoBgSprite),
        F("_effectLevelBgSprite", &R::_effectLevelBgSprite), F("_effectBgSprite", &R::_effectBgSprite),
        F("_effectMaxLevelBgSprite", &R::_effectMaxLevelBgSprite), F("_contentCardCopies", &R::_contentCardCopies),
        F("_deckCardCopies", &R::_deckCardCopies), F("_popoutCard", &R::_popoutCard), F("_shirtCard", &R::_shirtCard),
        F("WildCard", &R::WildCard));
};
template <>
struct Fields<LobbyCardDataSO> {
    static constexpr auto value = std::make_tuple(F("rarityDatas", &LobbyCardDataSO::rarityDatas));
};
template <>
struct Fields<ProgressUpgradeData> {
    using R = ProgressUpgradeData;
    static constexpr auto value = std::make_tuple(
        F("_upgradeColor", &R::_upgradeColor), F("_normalColor", &R::_normalColor), F("_upgradeArrowSprite", &R::_upgradeArrowSprite),
        F("_normalArrowSprite", &R::_normalArrowSprite), F("_upgradeProgressSprite", &R::_upgradeProgressSprite),
        F("_normalProgressSprite", &R::_normalProgressSprite), F("_skewedUpgradeProgressColor", &R::_skewedUpgradeProgressColor),
        F("_skewedNormalProgressColor", &R::_skewedNormalProgressColor));
};
template <>
struct Fields<UpgradeButtonData> {
    using R = UpgradeButtonData;
    static constexpr auto value = std::make_tuple(
        F("_inactiveUpgradeSprite", &R::_inactiveUpgradeSprite), F("_inactivePressedUpgradeSprite", &R::_inactivePressedUpgradeSprite),
        F("_activeUpgradeSprite", &R::_activeUpgradeSprite), F("_activePressedUpgradeSprite", &R::_activePressedUpgradeSprite),
        F("_activeUpgradeColor", &R::_activeUpgradeColor), F("_inactiveUpgradeColor", &R::_inactiveUpgradeColor),
        F("_activeCostColor", &R::_activeCostColor), F("_inactiveCostColor", &R::_inactiveCostColor),
        F("_notEnoughGoldColor", &R::_notEnoughGoldColor));
};
template <>
struct Fields<LevelUpButtonData> {
    using R = LevelUpButtonData;
    static constexpr auto value = std::make_tuple(
        F("_inactiveLevelUpSprite", &R::_inactiveLevelUpSprite), F("_inactivePressedLevelUpSprite", &R::_inactivePressedLevelUpSprite),
        F("_activeLevelUpSprite", &R::_activeLevelUpSprite), F("_activePressedLevelUpSprite", &R::_activePressedLevelUpSprite),
        F("_activeLevelUpColor", &R::_activeLevelUpColor), F("_inactiveLevelUpColor", &R::_inactiveLevelUpColor),
        F("_activeCostColor", &R::_activeCostColor), F("_notEnoughExpColor", &R::_notEnoughExpColor));
};
// The provider searches by _cardNation; an entry that omits it keeps the default and is found as
// Nation::Rome.
template <>
struct Fields<NationData> {
    static constexpr auto value = std::make_tuple(F("_cardNation", &NationData::_cardNation),
                                                  F("_nationFlagSprite", &NationData::_nationFlagSprite),
                                                  F("_nationNameColor", &NationData::_nationNameColor));
};
template <>
struct Fields<RuneData> {
    using R = RuneData;
    static constexpr auto value =
        std::make_tuple(F("_runeName", &R::_runeName), F("_runeType", &R::_runeType), F("_runeColor", &R::_runeColor),
                        F("_textColor", &R::_textColor), F("_runeIcon", &R::_runeIcon), F("_runeMaterial", &R::_runeMaterial));
};
// Unlike the card rarity lists, this record carries its rarity, so the entries may stand in any
// order; one without _rarity counts as Common.
template <>
struct Fields<UpgradeRarityData> {
    using R = UpgradeRarityData;
    static constexpr auto value = std::make_tuple(
        F("_rarity", &R::_rarity), F("_gradientColor", &R::_gradientColor), F("_fxBgIdleColor", &R::_fxBgIdleColor),
        F("_fxBgIdleStartColor", &R::_fxBgIdleStartColor), F("_shieldFillSprite", &R::_shieldFillSprite),
        F("_shieldInColor", &R::_shieldInColor), F("_shieldOutColor", &R::_shieldOutColor), F("_fxBgLightColor", &R::_fxBgLightColor));
};
template <>
struct Fields<MapUIData> {
    using R = MapUIData;
    static constexpr auto value =
        std::make_tuple(F("_mapCode", &R::_mapCode), F("_mapSprite", &R::_mapSprite), F("_lockedMapBgSprite", &R::_lockedMapBgSprite),
                        F("_availableMapBgSprite", &R::_availableMapBgSprite), F("_obtainedMapBgSprite", &R::_obtainedMapBgSprite));
};
template <>
struct Fields<LobbyUIDataSO> {
    using R = LobbyUIDataSO;
    static constexpr auto value = std::make_tuple(
        F("progressUpgradeData", &R::progressUpgradeData), F("upgradeButtonData", &R::upgradeButtonData),
        F("levelUpButtonData", &R::levelUpButtonData), F("nationData", &R::nationData), F("runeDatas", &R::runeDatas),
        F("upgradeRarityData", &R::upgradeRarityData), F("mapDatas", &R::mapDatas));
};
template <>
struct Fields<SpriteContainerSO> {
    static constexpr auto value = std::make_tuple(F("_sprites", &SpriteContainerSO::_sprites));
};

// True for a type with a Fields specialisation, since the primary template has no definition. The
// specialisation must stand before the first check of its type.
template <class T>
concept Record = requires { Fields<T>::value; };

[[noreturn]] void Fail(const std::string& where, const char* what) { throw std::runtime_error(where + ": " + what); }

// Declared ahead because the list and array readers below call Read on elements that may be
// records, and would not find a definition further down.
template <class T>
void Read(const Json& j, T& out, const std::string& where);

void Read(const Json& j, std::string& out, const std::string& where) {
    if (!j.is_string()) Fail(where, "expected a text");
    out = j.get<std::string>();
}
// Integers pass too, so 1 reads as 1.0, but a number inside quotes is refused.
void Read(const Json& j, float& out, const std::string& where) {
    if (!j.is_number()) Fail(where, "expected a number");
    out = j.get<float>();
}
// The components are read under the colour's own path, so a message names the colour and not the
// bad component. Three numbers without the alpha fail.
void Read(const Json& j, Color& out, const std::string& where) {
    if (!j.is_array() || j.size() != 4) Fail(where, "expected a colour [r, g, b, a]");
    float c[4];
    for (size_t i = 0; i < 4; ++i) Read(j[i], c[i], where);
    out = {c[0], c[1], c[2], c[3]};
}
template <class E>
    requires std::is_enum_v<E>
void Read(const Json& j, E& out, const std::string& where) {
    // Only JSON integers count: 2 passes, while 2.0 and an enumerator's name are refused.
    if (!j.is_number_integer()) Fail(where, "expected an enumeration value");
    const auto v = j.get<int64_t>();
    // Tested before the cast, so 3000000000 fails instead of turning into a negative value.
    // Whether an enumerator has the number is not checked.
    if (v < INT32_MIN || v > INT32_MAX) Fail(where, "enumeration value out of range");
    out = static_cast<E>(static_cast<int32_t>(v));
}
// Earlier content is replaced and every element starts as T{}, so keys missing in an element leave
// its defaults. An empty array gives an empty list.
template <class T>
void Read(const Json& j, std::vector<T>& out, const std::string& where) {
    if (!j.is_array()) Fail(where, "expected an array");
    out.assign(j.size(), T{});
    for (size_t i = 0; i < j.size(); ++i) Read(j[i], out[i], where + "[" + std::to_string(i) + "]");
}
template <class T, size_t N>
void Read(const Json& j, std::array<T, N>& out, const std::string& where) {
    if (!j.is_array() || j.size() != N) Fail(where, ("expected an array of " + std::to_string(N)).c_str());
    for (size_t i = 0; i < N; ++i) Read(j[i], out[i], where + "[" + std::to_string(i) + "]");
}
// The comma fold runs the lambda for each table entry in table order, so of two bad members the
// one listed earlier is reported.
template <Record T>
void ReadRecord(const Json& j, T& out, const std::string& where) {
    if (!j.is_object()) Fail(where, "expected an object");
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    auto it = j.find(field.name);
                    // An absent key is skipped, but a key holding null counts as present and fails
                    // in its reader. At the top level the path is the bare key; below it the parts
                    // are joined, as in cardTypeIcons[0].cardType.
                    if (it != j.end()) Read(*it, out.*(field.member), where.empty() ? field.name : where + "." + field.name);
                }(),
                ...);
        },
        Fields<T>::value);
}
// The fallback among the overloads: those for texts, numbers, colours, enumerations, lists and
// arrays fit their types better. The assertion depends on T, so it stops the build only when a
// member type without a reader is actually used.
template <class T>
void Read(const Json& j, T& out, const std::string& where) {
    if constexpr (Record<T>) {
        ReadRecord(j, out, where);
    } else {
        static_assert(Record<T>, "no reader for this type");
    }
}

template <class T>
T ReadAsset(std::string_view text) {
    Json j;
    try {
        j = Halvrek::Engine::ParseJson(text);
    } catch (const Json::parse_error& e) {
        // The library's parse_error does not derive from std::runtime_error; rethrowing it as one
        // keeps malformed text and wrong members under the same exception type.
        throw std::runtime_error(std::string("not JSON: ") + e.what());
    }
    // Filled locally and returned only after the whole asset has read, so a failure hands no
    // half-filled record to the caller.
    T out{};
    Read(j, out, "");
    return out;
}

} // namespace

// These throw at the first thing that does not read; UIDataProvider::Load catches that and falls
// back to an empty asset.
CommonCardDataSO ReadCommonCardData(std::string_view json) { return ReadAsset<CommonCardDataSO>(json); }
LobbyCardDataSO ReadLobbyCardData(std::string_view json) { return ReadAsset<LobbyCardDataSO>(json); }
LobbyUIDataSO ReadLobbyUIData(std::string_view json) { return ReadAsset<LobbyUIDataSO>(json); }
SpriteContainerSO ReadSpriteContainer(std::string_view json) { return ReadAsset<SpriteContainerSO>(json); }

} // namespace Halvrek::Client::UI::Common
