// The options screen and the privacy-policy popup: apart from the other screens so that their headers
// are compiled in a file of their own.
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/LobbyPopupAdapters.h"
#include "client/app/composition/LobbyScreenGroups.h"
#include "client/app/composition/ScreenFlyIns.h"
#include "client/app/composition/OptionsAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/web/WebApiConfig.h"
#include "meta/rules/commands/rewards/ClaimedCompensationChangingGraphicsRewardCommand.h"
#include "platform/engine/World.h"
#include "platform/log/EngineLog.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

namespace {
using Progression::OptionsLobbyPanelMediatorUI;
using Progression::OptionsLobbyPanelViewUI;
using Progression::PrivacyPolicyPanelViewUI;
using PrivacyPanel = LobbyFaces::PrivacyPolicyPanelMediatorUI;
using Compensation = SharedLogic::MetaModels::Commands::ClaimedCompensationChangingGraphicsRewardCommand;

// Builds the options screen and the privacy-policy popup, registers both with the screen table and
// binds the ports they resolve. Each maker gathers services from the container, wraps the lobby
// conductor in a ProgressionConductor and returns the mediator through Keeping with handles to the
// objects it refers to. AddOptionsScreens ties the makers to the panel types the lobby opens.
// BindOptionsPorts supplies the sign-in, language and web page objects, so it must have run on the
// container before either screen is made.
std::shared_ptr<OptionsLobbyPanelMediatorUI> MakeOptions(DI::DiContainer& c, OptionsLobbyPanelViewUI& view) {
    auto loader = c.Resolve<Services::PlayerDataLoader>();
    auto audio = c.Resolve<AudioDirector>();
    auto conductor = std::make_shared<ProgressionConductor>(c.Resolve<Lobby::LobbyConductorUI>());
    auto graphicsDirector = c.Resolve<GraphicsQualityDirector>();
    // This adapter refers to the graphics director, so the Keeping call below lists both the
    // adapter and the director.
    auto graphics = std::make_shared<Progression::GraphicsQualityOptions>(*graphicsDirector);
    auto auth = c.Resolve<Progression::IOptionsAuth>();
    auto signals = c.Resolve<Services::IMetaSignalPort>();
    auto languages = c.Resolve<Progression::IOptionsLanguages>();
    auto resources = c.Resolve<Services::PlayerResourceDirector>();
    auto world = c.Resolve<Engine::World>();
    auto routines = c.Resolve<Tasks::StepRoutines>();
    auto settings = c.Resolve<SettingsProvider>();
    // The record is filled by position, mostly with references. Its order must match the
    // declaration of Services; two neighbouring values of the same type, such as the two version
    // strings, could be swapped without a compile error.
    OptionsLobbyPanelMediatorUI::Services s{*loader,
                                            *audio,
                                            *conductor,
                                            *graphics,
                                            *auth,
                                            *signals,
                                            *languages,
                                            *resources,
                                            world->device,
                                            *routines,
                                            *c.Resolve<Progression::UsagePages>(),
                                            c.Resolve<::Halvrek::Network::WebRequests::WebApiConfig>()->ApplicationVersion,
                                            settings->ReleaseVersion(),
                                            // The lobby reward asset's amount, the one the claim pays.
                                            settings->LobbyReward() ? settings->LobbyReward()->_compensationChangingGraphicsReward.Value
                                                                    : Compensation::CompensationGems,
                                            false};
    SetUpScreenFlyIns(c, view.gameObject());
    return Keeping(std::make_unique<OptionsLobbyPanelMediatorUI>(view, std::move(s)), loader, audio, conductor, graphicsDirector, graphics,
                   auth, signals, languages, resources, world, routines);
}

// Unlike the options screen, the popup sets up no fly-ins and takes its services as separate
// constructor arguments.
std::shared_ptr<PrivacyPanel> MakePrivacyPolicy(DI::DiContainer& c, PrivacyPolicyPanelViewUI& view) {
    auto conductor = std::make_shared<ProgressionConductor>(c.Resolve<Lobby::LobbyConductorUI>());
    auto signals = c.Resolve<Services::IMetaSignalPort>();
    auto world = c.Resolve<Engine::World>();
    auto panel = std::make_unique<PrivacyPanel>(view, *conductor, *signals, world->device, *c.Resolve<Progression::UsagePages>());
    // The conductor adapter exists only in this function, so the returned handle has to carry it
    // along with the signals and the world.
    return Keeping(std::move(panel), conductor, signals, world);
}
} // namespace

void AddOptionsScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens) {
    // AddMade takes a maker function because Services mixes references, settings values and a
    // fallback amount, which a plain list of constructor types could not express.
    table.AddMade<OptionsLobbyPanelMediatorUI, OptionsLobbyPanelViewUI>(&MakeOptions);
    screens.Register<Lobby::OptionsLobbyPanel, OptionsLobbyPanelMediatorUI>();
    table.AddMade<PrivacyPanel, PrivacyPolicyPanelViewUI>(&MakePrivacyPolicy);
    screens.Register<Lobby::IPrivacyPolicyPanel, PrivacyPanel>();
}

void BindOptionsPorts(DI::DiContainer& container) {
    container.BindInterfacesTo<OptionsAuth, Progression::IOptionsAuth>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<OptionsAuth>(c.Resolve<::Halvrek::Integrations::Auth::AuthDirector>());
    });
    // This port needs nothing from the container, hence the unnamed parameter.
    container.BindInterfacesTo<ShellLanguages, Progression::IOptionsLanguages>().AsSingle().FromMethod(
        [](DI::DiContainer&) { return std::make_shared<ShellLanguages>(); });
    // A host that is not an https origin opens no page at all.
    container.Bind<Progression::UsagePages>().AsSingle().FromMethod([](DI::DiContainer& c) {
        // The host is looked up by name and may be unbound; a missing entry is treated like an
        // empty one, so both go through the same check.
        const auto configured = c.TryResolve<std::string>("UsagePagesHost");
        const std::string value = configured ? *configured : std::string();
        auto host = UsagePagesHost(value);
        // A rejected host is only logged. Since the binding is single, the check and its message
        // belong to making the object, not to each opening of a screen.
        if (!host) Log::EngineLog::Info("The usage pages' web host is not an https origin; the privacy and terms pages stay closed");
        // An object is made even without a usable host, so both makers above can resolve and
        // dereference UsagePages.
        return std::make_shared<Progression::UsagePages>(Progression::UsagePages{host.value_or(std::string())});
    });
}

} // namespace Halvrek::Client
