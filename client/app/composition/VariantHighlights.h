#pragma once
// The battle-variant notifications' rules over the battle variants director and the special events:
// the modes of the running special events the player has not looked at yet, taken when the main
// screen's battle-mode button is pressed, after which they count as viewed, and the banner by that
// button. Until a main screen shows its banner (and after it is gone) the rules run on a banner that is
// shown nowhere.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/lobby/variants/BattleVariantsNotifications.h"

namespace Halvrek::Client {

class SpecialEventsManager;
namespace Services {
class BattleVariantsDirector;
}

class LobbySpecialEvents final : public Lobby::ISpecialEventVariants {
public:
    LobbySpecialEvents(const Services::BattleVariantsDirector& variants, const SpecialEventsManager& events)
        : variants_(&variants), events_(&events) {}
    [[nodiscard]] bool HasCurrentVariant() const override;
    [[nodiscard]] bool CurrentIsSpecialEvent() const override;
    [[nodiscard]] int32_t CurrentTimeToDeactivation() const override;
    [[nodiscard]] std::vector<RunningEvent> GetActiveSpecialEvents() const override;
    [[nodiscard]] std::optional<int32_t> TryGetBattleModeBySpecialEventCode(const std::string& code) const override;
    [[nodiscard]] std::optional<int32_t> TryGetNearestNotActiveSpecialEventTime() const override;

private:
    const Services::BattleVariantsDirector* variants_;
    const SpecialEventsManager* events_;
};

class VariantHighlights {
public:
    VariantHighlights(std::shared_ptr<Services::BattleVariantsDirector> variants, std::shared_ptr<SpecialEventsManager> events,
                      std::shared_ptr<Meta::IKeyValueStore> prefs);
    VariantHighlights(const VariantHighlights&) = delete;
    VariantHighlights& operator=(const VariantHighlights&) = delete;
    // The modes to highlight; everything running counts as viewed afterwards.
    std::vector<int32_t> Take();
    // Shows the notification that applies on the main screen's banner.
    void Show(Lobby::BattleVariantsNotificationViewUI& banner);

private:
    Lobby::BattleVariantsNotificationController& Current();

    std::shared_ptr<Services::BattleVariantsDirector> variantsOwner_;
    std::shared_ptr<SpecialEventsManager> eventsOwner_;
    std::shared_ptr<Meta::IKeyValueStore> prefs_;
    LobbySpecialEvents events_;
    Lobby::BattleVariantsNotificationViewUI banner_;
    Lobby::BattleVariantsNotificationController controller_;
    std::unique_ptr<Lobby::BattleVariantsNotificationController> shown_;
    Engine::Ref<Lobby::BattleVariantsNotificationViewUI> shownBanner_;
};

} // namespace Halvrek::Client
