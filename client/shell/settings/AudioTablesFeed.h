#pragma once
// Hands the sound tables of the client settings database to the audio controllers, each as it takes
// them: the background music on every announcement of the database; the interface sounds at once when
// the database is already loaded, else on its announcement; the effect sounds on every announcement
// and at once when already loaded; the battle sounds when the controller is made (the database is
// loaded by then). The feed must not outlive the controllers it was given.
#include <memory>
#include <vector>

#include "client/shell/audio/AudioControllers.h"
#include "client/shell/settings/SettingsProvider.h"

namespace Halvrek::Client {

class AudioTablesFeed {
public:
    AudioTablesFeed(Signals::SignalHub& hub, const SettingsProvider& provider) : hub_(&hub), provider_(&provider) {}

    void Connect(BackgroundAudioController& controller);
    void Connect(UIAudioController& controller);
    void Connect(EffectsAudioController& controller);
    [[nodiscard]] static std::unique_ptr<BattleAudioController> MakeBattleAudio(AudioDirector& director, const SettingsProvider& provider,
                                                                                BattleAudioController::Pick pick = {});

private:
    Signals::SignalHub* hub_;
    const SettingsProvider* provider_;
    std::vector<Signals::SignalSubscription> subscriptions_;
};

} // namespace Halvrek::Client
