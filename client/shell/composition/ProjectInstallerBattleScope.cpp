// The application ports the battle scope still took from nowhere: the asset providers' card lookup and
// settings, the banners' icons and the emoji views' settings; apart from the other installers so that no one
// file compiles every binding.
#include "client/room/GameDirector.h"
#include "client/services/CardsDirector.h"
#include "client/shell/composition/BattleMetaPorts.h"
#include "client/shell/composition/BattleScopeAdapters.h"
#include "client/shell/composition/LobbyAdapters.h"
#include "client/shell/composition/ProviderSettingsAdapter.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/ui/common/UIDataProvider.h"

namespace Halvrek::Client {

void BindBattleScopePorts(DI::DiContainer& container) {
    container.BindInterfacesTo<CardsDirectorBattleLookup, Battle::IBattleCardLookup>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<CardsDirectorBattleLookup>(c.Resolve<Cards::CardsDirector>(), c.Resolve<SettingsProvider>());
    });
    container.BindInterfacesTo<CardSettingsBannerIcons, Battle::IBannerIcons>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<CardSettingsBannerIcons>(c.Resolve<SettingsProvider>(), c.Resolve<UI::Common::UIDataProvider>());
    });
    container.BindInterfacesTo<SettingsProviderBattleSettings, Battle::IProviderSettings>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<SettingsProviderBattleSettings>(SettingsProviderBattleSettings::Sources{
            c.Resolve<Cards::CardsDirector>(), c.Resolve<SettingsProvider>(), c.Resolve<GameDirector>(), c.Resolve<Engine::World>()});
    });
    // The lobby binds its own for its factory; the battle's emoji factory reads the application's.
    container.BindInterfacesTo<SettingsEmojiView, Social::IEmojiViewSource>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<SettingsEmojiView>(c.Resolve<SettingsProvider>()); });
}

}  // namespace Halvrek::Client
