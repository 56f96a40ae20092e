// The sign-in (the guest over the HTTP API; no platform sign-in on this machine) and the top layer's
// ports that reach it: apart from ProjectInstaller.cpp so that the sign-in's headers compile here alone.
#include "client/battle/screen/ScreenAdapters.h"
#include "client/integrations/analytics/UserInfo.h"
#include "client/app/composition/AuthAdapters.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/scenes/GameRestartDirector.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/ui/LoginServices.h"
#include "platform/engine/Localization.h"
#include "platform/prefs/PrefsStore.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

namespace Auth = ::Halvrek::Integrations::Auth;

namespace {

std::shared_ptr<Engine::Localization> SignInTexts() {
    auto texts = std::make_shared<Engine::Localization>();
    const std::string language = texts->language();
    const std::string table = "UI";
    texts->SetDefaultTable(table);
    texts->AddEntry(language, table, "Auth/AccountModalHeader", "ACCOUNT");
    texts->AddEntry(language, table, "Auth/UnlinkAccountError", "Can't unlink account!");
    texts->MarkReady();
    return texts;
}

} // namespace

void ProjectInstaller::BindAuth(DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<Auth::AuthDirector, IAuthDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto session = c.Resolve<::Halvrek::Network::WebRequests::AuthSession>();
        auto backend = c.Resolve<Network::BackendDirector>();
        auto top = c.Resolve<Auth::IAuthTopUI>();
        auto userInfo = std::make_shared<UserInfoRegistration>(*c.Resolve<Integrations::Analytics::IAnalyticsUserInfo>());
        auto info = c.Resolve<Integrations::Analytics::IAnalyticsUserInfo>();
        auto restarter = std::make_shared<AuthGameRestarter>(*c.Resolve<GameRestartDirector>());
        auto restart = c.Resolve<GameRestartDirector>();
        auto world = c.Resolve<Engine::World>();
        auto prefs = c.Resolve<Prefs::PrefsStore>();
        // The client's texts (the shell's localisation table) come first; the director's own table holds
        // its dialogs' default texts.
        auto localization = SignInTexts();
        Auth::AuthDirectorServices s;
        s.loop = &c.Loop();
        s.session = session.get();
        s.backend = backend.get();
        s.topUI = top.get();
        s.signals = c.Hub();
        s.userInfo = userInfo.get();
        s.restarter = restarter.get();
        s.device = &world->device;
        s.localization = localization.get();
        s.prefs = prefs.get();
        auto director = std::make_unique<Auth::AuthDirector>(s, std::make_unique<UnavailablePlatformSignIn>());
        director->SetClientTexts([](std::string_view key) { return LocalizationTable::Current().Text(key); });
        // The second arena arms the offer to link a sign-in service; the subscription ends with the director.
        Auth::AuthDirector* auth = director.get();
        auto levelUps = std::make_shared<Signals::SignalSubscription>(c.Hub()->Subscribe<TrophyRoadLevelUpSignal>(
            std::function<void(const TrophyRoadLevelUpSignal&)>([auth](const TrophyRoadLevelUpSignal& up) { auth->OnTrophyLevelUp(up.Level); })));
        return Keeping(std::move(director), levelUps, session, backend, top, userInfo, info, restarter, restart, world, prefs, localization);
    });
    // The sign-in screen's and the battle loading screen's views of the director.
    container.BindInterfacesTo<UI::LoginServices, UI::ILoginServices>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto auth = c.Resolve<Auth::AuthDirector>();
        auto player = c.Resolve<Services::PlayerData>();
        auto settings = c.Resolve<SettingsProvider>();
        return Keeping(std::make_unique<UI::LoginServices>(*auth, *player, *settings), auth, player, settings);
    });
    container.BindInterfacesTo<Battle::Screens::AuthDirectorConnectOffer, Battle::Screens::IAuthConnectOffer>().AsSingle().FromMethod(
        [](DI::DiContainer& c) {
            auto auth = c.Resolve<Auth::AuthDirector>();
            return Keeping(std::make_unique<Battle::Screens::AuthDirectorConnectOffer>(*auth), auth);
        });
}

} // namespace Halvrek::Client
