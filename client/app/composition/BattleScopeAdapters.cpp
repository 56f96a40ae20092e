/*
 * Answers the battle scope's questions about cards, banners, voices and auras from the settings
 * provider, with the cards director deciding a card's kind. Simulation settings and authored card
 * views are separate lists, both searched by card code, and the first match counts. Unknown codes
 * and empty entries end in an empty result instead of an error. The squads' voices are the one
 * thing kept here: they are converted on first request and then served from a map.
 */
#include "client/app/composition/BattleScopeAdapters.h"

#include <algorithm>

#include "client/battle/input/CounterPerkTypes.h"
#include "client/services/CardsDirector.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/util/StringExtensions.h"
#include "client/ui/common/UIDataProvider.h"
#include "platform/engine/World.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/EffectSettings.h"

namespace Halvrek::Client {

// Walks the whole list on each call and returns the first match. The pointer is owned by the
// holder, so it must not be kept beyond the provider's settings.
const Systems::CardSettings* FindCardSettings(const SettingsProvider& provider, const std::string& code) {
    for (const auto& holder : provider.CardsSettingsAssets())
        if (holder && holder->Settings && holder->Settings->Code == code) return holder->Settings.get();
    return nullptr;
}

namespace {

// A code without a group is of no kind, so both the squad and the spell question answer false for
// it.
bool IsOfKind(const Cards::CardsDirector& cards, const std::string& code, Cards::CardPrototypeType kind) {
    const Cards::CardSettingsGroup* group = cards.TryGetCardSettingsGroup(code);
    return group != nullptr && group->PrototypeType == kind;
}

}  // namespace

bool CardsDirectorBattleLookup::IsSquadCard(const std::string& code) const {
    return IsOfKind(*cards_, code, Cards::CardPrototypeType::Squad);
}
bool CardsDirectorBattleLookup::IsSpellCard(const std::string& code) const {
    return IsOfKind(*cards_, code, Cards::CardPrototypeType::Spell);
}

std::vector<std::string> CardsDirectorBattleLookup::GetDependentSquads(const std::string& code) const {
    std::vector<std::string> squads;
    // The kind is checked first, so a spell or unknown code returns an empty list without a search
    // through the settings.
    const Systems::CardSettings* card = IsSquadCard(code) ? FindCardSettings(*settings_, code) : nullptr;
    if (card == nullptr) return squads;
    auto addFrom = [&](const std::string& key) {
        std::shared_ptr<const EffectData> effect;
        // The effect is found by the base part of the key, but the full key goes to its settings
        // below, since that is what selects the perk's squads. Keys without a known effect add
        // nothing.
        if (settings_->TryGetSquadEffect(Extensions::StringExtensions::BasePartOfComplexKey(key), effect) && effect && effect->settings)
            effect->settings->GetPerkDependentSquads(key, squads);
    };
    if (!card->StaticEffectSlot.empty()) addFrom(card->StaticEffectSlot);
    for (const std::string& key : card->EffectSlots) addFrom(key);
    return squads;
}

std::optional<Battle::SquadCardTypes> CardSettingsSquadTypes::TryGetSquadCard(const std::string& code) const {
    if (!IsOfKind(*cards_, code, Cards::CardPrototypeType::Squad)) return std::nullopt;
    const Systems::CardSettings* card = FindCardSettings(*settings_, code);
    if (card == nullptr) return std::nullopt;
    Battle::SquadCardTypes types;
    types.CardType = static_cast<int32_t>(card->CardType);
    // A squad without a static effect is still a valid answer: it has its card type and leaves
    // EffectiveAgainst at its default.
    if (card->StaticEffectSlot.empty()) return types;
    std::string effectCode, dataKey;
    Extensions::StringExtensions::SplitComplexKey(card->StaticEffectSlot, effectCode, dataKey);
    std::shared_ptr<const EffectData> effect;
    // An unknown effect also keeps the card type, so the caller gets no value just for a card that
    // is not a squad or has no settings.
    if (settings_->TryGetSquadEffect(effectCode, effect) && effect)
        types.EffectiveAgainst = Battle::EffectiveAgainstTypes(effect->settings.get(), dataKey);
    return types;
}

std::optional<std::string> CardSettingsBannerIcons::SquadTypeBannerIcon(const std::string& cardCode) const {
    const Systems::CardSettings* card = FindCardSettings(*settings_, cardCode);
    if (card == nullptr) return std::nullopt;
    return data_->GetSquadTypeBannerIcon(static_cast<UI::Common::CardType>(card->CardType));
}

std::optional<Mathf::Vector3> SettingsBannerPlacements::TeamBannerOffset(const std::string& cardCode, int side) const {
    // Refused before the cast below, which would turn -1 into a huge index. With two authored
    // offsets, sides 0 and 1 get a value and side 2 gets none.
    if (side < 0) return std::nullopt;
    for (const auto& view : settings_->CardsSOs())
        if (view && view->_code == cardCode)
            return static_cast<size_t>(side) < view->_teamBannerOffset.size() ? std::optional(view->_teamBannerOffset[static_cast<size_t>(side)])
                                                                               : std::nullopt;
    return std::nullopt;
}

std::optional<float> SettingsUnitCardViews::StayOnGroundAfterDeathProbability(const std::string& cardCode) const {
    // The authored chance is limited to the range 0 to 1, so 1.3 is returned as 1.0.
    for (const auto& view : settings_->CardsSOs())
        if (view && view->_code == cardCode) return std::clamp(view->_stayOnGroundAfterDeathProbability, 0.0f, 1.0f);
    return std::nullopt;
}

const Battle::SquadCardAudioSettings* SettingsUnitCardViews::AudioSettings(const std::string& cardCode) const {
    // Just successful conversions are stored; a card without voices is searched for again on each
    // call. Stored voices do not follow later changes to the authored view.
    if (auto it = voices_.find(cardCode); it != voices_.end()) return &it->second;
    for (const auto& view : settings_->CardsSOs()) {
        // A matching view without audio settings does not end the search, so a later view with the
        // same code can still supply the voices.
        if (!view || view->_code != cardCode || !view->_audioSettings) continue;
        const CardViewSO::AudioSettings& authored = *view->_audioSettings;
        Battle::SquadCardAudioSettings voices;
        voices._spawn = authored._spawn;
        voices._selection = authored._selection;
        for (const auto& order : authored._orders) voices._orders.push_back({order._orderType, order._sounds});
        voices._minDeltaTimePlayNextSound = authored._minDeltaTimePlayNextSound;
        // Map nodes do not move when others are added, so the returned pointer stays valid for as
        // long as this object lives.
        return &voices_.emplace(cardCode, std::move(voices)).first->second;
    }
    return nullptr;
}

std::optional<Battle::BuildingBannerPlacement> SettingsBannerPlacements::BuildingBanner(Battle::Troops::TroopType type, int side) const {
    using Battle::Troops::TroopType;
    const auto& locations = settings_->BattleLocationViews();
    // Location views may be absent, and troop types other than portal and tower have no authored
    // building banner.
    if (!locations || side < 0 || (type != TroopType::Portal && type != TroopType::Tower)) return std::nullopt;
    // Battle scenes are named by their location code.
    const BattleLocationView* view = locations->GetLocationView(world_->activeScene().name());
    // The side indexes the location's list of positions, so a scene without a view or with too few
    // entries gives no placement.
    if (view == nullptr || static_cast<size_t>(side) >= view->_battleObjetPositions.size()) return std::nullopt;
    const BattleObjetPositions& places = view->_battleObjetPositions[static_cast<size_t>(side)];
    const BannerPosition& p = type == TroopType::Portal ? places._portalBannerPosition : places._towerBannerPosition;
    return Battle::BuildingBannerPlacement{p._offset, p._position, p._rotation};
}

bool SettingsAuraLookup::TryGetSquadAura(std::string_view code, std::shared_ptr<const AuraData>& aura) const {
    return settings_->TryGetSquadAura(code, aura);
}

}  // namespace Halvrek::Client
