/*
 * Passes sound tables from the settings provider to the audio controllers, through hub
 * subscriptions, directly, or both. Handlers fetch the table when the signal fires, not when they
 * are connected. They hold this feed and the controller by address, so neither may move or die
 * while a handler can still run.
 */
#include "client/shell/settings/AudioTablesFeed.h"

namespace Halvrek::Client {

void AudioTablesFeed::Connect(BackgroundAudioController& controller) {
    subscriptions_.push_back(hub_->Subscribe<OnClientSettingsLoad>(std::function<void()>([this, &controller] {
        if (auto table = provider_->BackgroundAudioSO()) controller.OnClientSettingsLoad(*table);
    })));
}

void AudioTablesFeed::Connect(UIAudioController& controller) {
    // With the database already loaded, the table is handed over once and no subscription is made,
    // so later announcements do not reach this controller.
    if (provider_->ClientSettingsLoaded()) {
        if (auto table = provider_->UIAudioSO()) controller.OnClientSettingsLoad(*table);
        return;
    }
    subscriptions_.push_back(hub_->Subscribe<OnClientSettingsLoad>(std::function<void()>([this, &controller] {
        if (auto table = provider_->UIAudioSO()) controller.OnClientSettingsLoad(*table);
    })));
}

void AudioTablesFeed::Connect(EffectsAudioController& controller) {
    subscriptions_.push_back(hub_->Subscribe<OnClientSettingsLoad>(
        std::function<void()>([this, &controller] { controller.OnClientSettingsLoad(provider_->EffectsAudioSO()); })));
    if (provider_->ClientSettingsLoaded()) controller.OnClientSettingsLoad(provider_->EffectsAudioSO());
}

std::unique_ptr<BattleAudioController> AudioTablesFeed::MakeBattleAudio(AudioDirector& director, const SettingsProvider& provider,
                                                                        BattleAudioController::Pick pick) {
    return std::make_unique<BattleAudioController>(director, provider.SquadAudioSO(), std::move(pick));
}

} // namespace Halvrek::Client
