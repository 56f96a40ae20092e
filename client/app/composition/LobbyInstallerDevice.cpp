// The lobby's device services (the store review and the local reminders) and the lobby tutorial's
// step processors: apart from the other lobby installer files so that none compiles every binding.
#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/integrations/device/MetaNotificationSources.h"
#include "client/integrations/device/NotificationDirector.h"
#include "client/integrations/device/StoreReviewDirector.h"
#include "client/quests/LobbyTutorialSteps.h"
#include "client/services/MetaServicePorts.h"
#include "client/app/composition/DeviceAdapters.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/contracts/LifecycleHooks.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

namespace Device = Integrations::Device;

// Binds the lobby tutorial's step factory, the store review with its director and, when the
// analytics user info is bound, the local reminders with theirs. The directors work against
// service interfaces, here bound to the Unavailable implementations, and read game progress
// through small adapters over the meta services. The user info has to be bound before this runs,
// because its absence ends the method early.
void LobbyInstaller::BindDevice(DI::DiContainer& container) {
    container.Bind<Tutorial::LobbyTutorialStepProcessorsFactory>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<Tutorial::LobbyTutorialStepProcessorsFactory>(*c.Hub(), c.Loop()); });

    container.BindInterfacesTo<UnavailableStoreReview, Device::IReviewService>().AsSingle();
    container.Bind<Device::StoreReviewDirector>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto warPass = c.Resolve<WarPass::WarPassSystem>();
        auto trophyRoad = c.Resolve<Services::TrophyRoadSystem>();
        // The milestones adapter refers to the war pass and the trophy road, so both are kept
        // along with the adapter and not just the adapter itself.
        auto milestones = std::make_shared<Device::MetaReviewMilestones>(*warPass, *trophyRoad);
        auto review = c.Resolve<Device::IReviewService>();
        return Keeping(std::make_unique<Device::StoreReviewDirector>(*c.Hub(), *milestones, *review), warPass, trophyRoad, milestones,
                       review);
    });
    BindInitializeHook<Device::StoreReviewDirector>(container);

    // The reminders are timed from the player's registration, which the analytics user info holds.
    if (!container.HasBinding<Integrations::Analytics::UserInfoDirector>()) return;
    // Bound after the check, so a scope without user info gets neither this service nor the
    // reminder director from here.
    container.BindInterfacesTo<UnavailableLocalNotifications, Device::ILocalNotificationService>().AsSingle();
    container.Bind<Device::NotificationDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto notifications = c.Resolve<Device::ILocalNotificationService>();
        auto shop = c.Resolve<Services::ShopDirector>();
        auto variants = c.Resolve<Services::BattleVariantsDirector>();
        auto sources = std::make_shared<Device::MetaNotificationSources>(*shop, *variants);
        auto userInfo = c.Resolve<Integrations::Analytics::UserInfoDirector>();
        auto prefs = c.Resolve<Prefs::PrefsStore>();
        // Not in the kept list below: the range callback captures this shared pointer by value and
        // so holds the generator itself.
        auto random = c.Resolve<Services::ISharedRandom>();
        // The text callback asks for the current localization table on each call, so it does not
        // hold on to one table. A key without a text comes back unchanged: if "reminder_title" is
        // not in the table, the reminder gets "reminder_title".
        return Keeping(std::make_unique<Device::NotificationDirector>(
                           *notifications, *sources, *c.Hub(), *userInfo, *prefs, c.Loop(),
                           [random](int32_t min, int32_t max) { return random->Range(min, max); },
                           [](const std::string& key) { return LocalizationTable::Current().Text(key).value_or(key); }),
                       notifications, shop, variants, sources, userInfo, prefs);
    });
    // The hook belongs after the early return, because without user info there is no reminder
    // director binding for it to initialize.
    BindInitializeHook<Device::NotificationDirector>(container);
}

} // namespace Halvrek::Client
