// The cards' game settings from the settings provider: apart from the other card adapters because the
// game settings headers are costly to compile.
#include "client/app/composition/CardAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client {

Cards::CardsFactory::SettingsSource HeldGameSettings(const SettingsProvider& provider) {
    auto handedOut = std::make_shared<std::vector<std::shared_ptr<const Cards::GameSettings>>>();
    return [provider = &provider, handedOut]() -> const Cards::GameSettings& {
        static const Cards::GameSettings none;
        const auto& current = provider->GameSettings();
        if (!current) return none;
        if (handedOut->empty() || handedOut->back() != current) handedOut->push_back(current);
        return *current;
    };
}

} // namespace Halvrek::Client
