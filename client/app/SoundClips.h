#pragma once
// The game's sound clips come with the downloadable content: the files under Sounds/ (catalog key
// "Sounds/<clip>", label "Sounds") are loaded into the sound back end under their clip names ("ui/click"),
// the names the sound tables give. In a window the back end plays them; headless it has no device but
// the clips are loaded all the same, so a clip that does not resolve is reported either way.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ContentCatalog.h"

namespace Halvrek::Sound {
class SdlAudio;
}
namespace Halvrek::Engine {
class Component;
}
namespace Halvrek::DI {
class DiContainer;
}

namespace Halvrek::Client {
class UIAudioController;
}

namespace Halvrek::Client::App {

inline constexpr std::string_view SoundsLabel = "Sounds";
inline constexpr std::string_view SoundsFolder = "Sounds/";

// Starts loading every clip once the catalog has read its index (the client's start-up reads it); call once
// a frame. Each clip that loads is handed to the back end; one that does not read is logged by it; the
// count is logged (information) once all are in.
class SoundClipLoader {
public:
    SoundClipLoader(Engine::ContentCatalog& catalog, ::Halvrek::Sound::SdlAudio& audio) : catalog_(&catalog), audio_(&audio) {}
    void Pump();
    [[nodiscard]] bool started() const { return started_; }
    // Every clip asked for has been handed over (or failed).
    [[nodiscard]] bool done() const;
    [[nodiscard]] size_t loaded() const { return loaded_; }

private:
    Engine::ContentCatalog* catalog_;
    ::Halvrek::Sound::SdlAudio* audio_;
    bool started_ = false;
    bool reported_ = false;
    size_t loaded_ = 0;
    std::vector<Engine::CatalogHandle> handles_;
};

// A button or toggle clicked through the pointer: its own click sound when it carries one (an
// AudioButtonClick), else the interface's standard click.
void PlayClickSound(DI::DiContainer& application, Engine::Component& widget);
void PlayClickSound(UIAudioController* ui, Engine::Component& widget);

}  // namespace Halvrek::Client::App
