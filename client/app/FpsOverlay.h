#pragma once
// The frame-time overlay of `halvrek client --fps`: a label over every screen with the smoothed frame time,
// the frame rate and its running average, the drawing back end and screen size, and the process's memory,
// in the screen's upper left part. It lives on a canvas of its own that outlasts every scene.
#include <cstdint>
#include <string>

#include "client/shell/graphics/GraphicsQualityDirector.h"
#include "platform/engine/GameObject.h"

namespace Halvrek::UI {
class Text;
}

namespace Halvrek::Client::App {

class FpsOverlay final : public Engine::Behaviour<FpsOverlay> {
public:
    // Drawn above every other canvas.
    static constexpr int SortingOrder = 30000;
    std::string graphicsApi;

    void Update() override;
    void LateUpdate() override;
    [[nodiscard]] const FPSDisplay& Display() const { return display_; }

private:
    FPSDisplay display_;
};

// The overlay's canvas and label, kept across scene loads.
FpsOverlay& CreateFpsOverlay(Engine::World& world, std::string graphicsApi);

// The process's resident and reserved (virtual) memory in bytes; 0 where the system does not tell.
void ProcessMemory(int64_t& resident, int64_t& reserved);

}  // namespace Halvrek::Client::App
