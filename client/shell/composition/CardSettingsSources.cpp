// The card groups of the settings provider's authored assets: apart from the other card adapters because
// the battle card headers are costly to compile.
#include "client/shell/composition/CardAdapters.h"

#include "client/shell/settings/SettingsProvider.h"
#include "sim/rules/settings/CardSettings.h"

namespace Halvrek::Client {

std::vector<Cards::CardSettingsGroup> AuthoredCardSettingsGroups(const SettingsProvider& provider) {
    std::vector<Cards::CardViewSO> views;
    for (const auto& so : provider.CardsSOs()) {
        if (!so) continue;
        Cards::CardViewSO view;
        view._code = so->_code;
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
    return Cards::CardsDirector::GetCardSettingsGroups(views, holders);
}

} // namespace Halvrek::Client
