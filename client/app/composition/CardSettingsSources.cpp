// The card groups of the settings provider's authored assets: apart from the other card adapters because
// the battle card headers are costly to compile.
#include "client/app/composition/CardAdapters.h"

#include "client/app/composition/BattleScopeAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/util/StringExtensions.h"
#include "sim/rules/settings/CardSettings.h"

namespace Halvrek::Client {

std::vector<Cards::CardSettingsGroup> AuthoredCardSettingsGroups(const SettingsProvider& provider) {
    std::vector<Cards::CardViewSO> views;
    for (const auto& so : provider.CardsSOs()) {
        if (!so) continue;
        Cards::CardViewSO view;
        view._code = so->_code;
        view._isHidden = so->_isHidden;
        const auto& authored = so->_container;
        view._container._nation = authored._nation;
        view._container._rarity = authored._rarity;
        view._container._cardType = authored._cardType;
        view._container._cardRoleType = static_cast<Cards::CardRoleType>(authored._cardRoleType);
        view._container._mainAttackKey = authored._mainAttackKey;
        view._container._squadParameters = {authored._squadParameters._offense, authored._squadParameters._defense,
                                            authored._squadParameters._speed, authored._squadParameters._range};
        view.smallIconRef.RuntimeKey = so->smallIconRef.RuntimeKey;
        view.smallIconRef.SubObjectName = so->smallIconRef.SubObjectName;
        view.largeIconRef.RuntimeKey = so->largeIconRef.RuntimeKey;
        view.largeIconRef.SubObjectName = so->largeIconRef.SubObjectName;
        views.push_back(std::move(view));
    }
    std::vector<Cards::CardSettingsHolderEntry> holders;
    for (const auto& holder : provider.CardsSettingsAssets()) {
        // An empty entry keeps its place so that it is reported like any unknown holder.
        if (!holder || !holder->Settings) {
            holders.push_back({});
            continue;
        }
        holders.push_back({std::string(holder->HolderClassName()), holder->Settings->Code});
    }
    auto groups = Cards::CardsDirector::GetCardSettingsGroups(views, holders);
    // A squad's perk slot is upgradable when its effect's view says so; the effects come with the client
    // settings database, which loads after the cards are built, so the slot is looked up at each ask.
    for (auto& group : groups) {
        if (group.PrototypeType != Cards::CardPrototypeType::Squad) continue;
        group.EffectSlotNotUpgradable = [&provider, code = group.Code()](int32_t slot) {
            const Systems::CardSettings* card = FindCardSettings(provider, code);
            if (!card || slot < 0 || slot >= static_cast<int32_t>(card->EffectSlots.size())) return true;
            std::shared_ptr<const EffectData> effect;
            const std::string& key = card->EffectSlots[static_cast<size_t>(slot)];
            if (!provider.TryGetSquadEffect(Extensions::StringExtensions::BasePartOfComplexKey(key), effect) || !effect || !effect->view)
                return true;
            return effect->view->_isNotUpgradable;
        };
    }
    return groups;
}

} // namespace Halvrek::Client
