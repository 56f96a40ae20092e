/*
 * Gathers the running special events for the notification controller and chooses which controller
 * answers. One is bound to the real banner last shown, the other to the unseen banner_ member, and
 * both are given the same events_ and prefs_. Show installs or refreshes the real one, and Current
 * falls back to the unseen one once that banner has gone.
 */
#include "client/app/composition/VariantHighlights.h"

#include "client/services/BattleVariantsDirector.h"
#include "client/services/SpecialEventsManager.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"

namespace Halvrek::Client {

bool LobbySpecialEvents::HasCurrentVariant() const { return variants_->CurrentVariant() != nullptr; }

bool LobbySpecialEvents::CurrentIsSpecialEvent() const {
    const auto* current = variants_->CurrentVariant();
    return current && current->Type() == SharedLogic::GameSettingsModels::BattleVariantType::SpecialEvent;
}

int32_t LobbySpecialEvents::CurrentTimeToDeactivation() const {
    const auto* current = variants_->CurrentVariant();
    // 0 also stands for no current variant, so HasCurrentVariant is needed to tell the two apart.
    return current ? current->TimeToDeactivation() : 0;
}

std::vector<Lobby::ISpecialEventVariants::RunningEvent> LobbySpecialEvents::GetActiveSpecialEvents() const {
    std::vector<RunningEvent> running;
    for (const auto& event : variants_->GetActiveSpecialEvents()) {
        if (!event) continue;
        const std::string code = event->Code();
        const auto* proxy = events_->TryGetSpecialEventInfo(code);
        // An event unknown to the events manager is still listed, with repetition id 0.
        running.push_back({code, proxy ? proxy->GetCurrentRepetitionId() : 0});
    }
    return running;
}

std::optional<int32_t> LobbySpecialEvents::TryGetBattleModeBySpecialEventCode(const std::string& code) const {
    Systems::BattleMode mode{};
    if (!variants_->TryGetBattleModeBySpecialEventCode(code, mode)) return std::nullopt;
    return static_cast<int32_t>(mode);
}

std::optional<int32_t> LobbySpecialEvents::TryGetNearestNotActiveSpecialEventTime() const {
    Services::BattleVariant* nearest = nullptr;
    if (!variants_->TryGetNearestNotActiveSpecialEvent(nearest) || !nearest) return std::nullopt;
    return nearest->TimeToActivation();
}

// Members are built in the order the header declares them, not the order written here: events_
// needs the two owners and controller_ needs banner_, events_ and prefs_, so those must stay
// declared ahead of it.
VariantHighlights::VariantHighlights(std::shared_ptr<Services::BattleVariantsDirector> variants, std::shared_ptr<SpecialEventsManager> events,
                                     std::shared_ptr<Meta::IKeyValueStore> prefs)
    : variantsOwner_(std::move(variants)), eventsOwner_(std::move(events)), prefs_(std::move(prefs)),
      events_(*variantsOwner_, *eventsOwner_), controller_(banner_, events_, *prefs_) {}

Lobby::BattleVariantsNotificationController& VariantHighlights::Current() {
    // shown_ was built on its banner, so it must not be used once the engine reference reads null.
    if (shown_ && shownBanner_.Get()) return *shown_;
    shown_.reset();
    return controller_;
}

std::vector<int32_t> VariantHighlights::Take() {
    Lobby::BattleVariantsNotificationController& controller = Current();
    std::vector<int32_t> modes;
    if (!controller.TryGetBattleModeToHighlight(modes)) modes.clear();
    // The modes are read before this call, since marking them viewed first would leave nothing new
    // to report.
    controller.SetViewed();
    return modes;
}

void VariantHighlights::Show(Lobby::BattleVariantsNotificationViewUI& banner) {
    // The same banner keeps its controller and is only refreshed; a different one gets a new
    // controller.
    if (!shown_ || shownBanner_.Get() != &banner) {
        shown_ = std::make_unique<Lobby::BattleVariantsNotificationController>(banner, events_, *prefs_);
        shownBanner_ = Engine::Ref<Lobby::BattleVariantsNotificationViewUI>(&banner);
    }
    shown_->UpdateView();
}

void ProjectInstaller::BindVariantHighlights(DI::DiContainer& container) {
    container.Bind<VariantHighlights>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<VariantHighlights>(c.Resolve<Services::BattleVariantsDirector>(), c.Resolve<SpecialEventsManager>(),
                                                   c.Resolve<Meta::IKeyValueStore>());
    });
}

} // namespace Halvrek::Client
