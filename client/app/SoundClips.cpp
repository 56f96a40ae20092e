/*
 * Loads the downloadable sound clips into the sound back end and plays the click of a pressed
 * widget. Pump waits for the catalog, starts the load once and later logs the count, with two
 * flags marking how far it has come.
 */
#include "client/app/SoundClips.h"

#include <fmt/format.h>

#include "client/shell/audio/AudioControllers.h"
#include "platform/log/EngineLog.h"
#include "platform/di/DiContainer.h"
#include "platform/sound/SdlAudio.h"

namespace Halvrek::Client::App {

void SoundClipLoader::Pump() {
    if (started_ && !reported_ && done()) {
        reported_ = true;
        Log::EngineLog::Info(fmt::format("Sound: {} clips from the downloadable content", loaded_));
    }
    if (started_ || !catalog_->initialized()) return;
    started_ = true;
    handles_ = catalog_->LoadAssetsAsync(SoundsLabel, [this](const std::string& key, const std::string& bytes) {
        // "Sounds/ui/click" loses its seven leading characters and becomes "ui/click"; a key
        // without the prefix is kept whole.
        const std::string clip = key.starts_with(SoundsFolder) ? key.substr(SoundsFolder.size()) : key;
        if (audio_->LoadClipFromMemory(clip, bytes)) ++loaded_;
    });
}

bool SoundClipLoader::done() const {
    if (!started_) return false;
    // With no handles the loop is skipped and the load counts as done, so zero clips are still
    // reported.
    for (const auto& h : handles_)
        if (!h.IsDone()) return false;
    return true;
}

void PlayClickSound(UIAudioController* ui, Engine::Component& widget) {
    if (!ui || widget.gameObject().GetComponent<AudioButtonClick>()) return;  // it plays its own
    ui->PlayButtonStandard();
}

void PlayClickSound(DI::DiContainer& application, Engine::Component& widget) {
    PlayClickSound(application.TryResolve<UIAudioController>().get(), widget);
}

}  // namespace Halvrek::Client::App
