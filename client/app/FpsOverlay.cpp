#include "client/app/FpsOverlay.h"

#include <algorithm>
#include <fstream>

#include <unistd.h>

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::App {

void ProcessMemory(int64_t& resident, int64_t& reserved) {
    resident = reserved = 0;
    std::ifstream statm("/proc/self/statm");
    int64_t sizePages = 0, residentPages = 0;
    if (!(statm >> sizePages >> residentPages)) return;
    const long page = sysconf(_SC_PAGESIZE);
    resident = residentPages * page;
    reserved = sizePages * page;
}

void FpsOverlay::Update() {
    int64_t resident = 0, reserved = 0;
    ProcessMemory(resident, reserved);
    display_.Update(world().loop().UnscaledDeltaTime(), world().loop().UnscaledTime(), resident, reserved);
}

void FpsOverlay::LateUpdate() {
    auto* label = gameObject().GetComponentInChildren<Halvrek::UI::Text>();
    auto* rect = label ? label->rectTransform() : nullptr;
    if (rect == nullptr) return;
    const int w = world().screen.width, h = world().screen.height;
    // 300 pixels in from the left at the top, as wide as the screen and high enough for its three lines
    // (a drawn text is cut at its rectangle); the canvas is the screen in pixels about its middle.
    const int fontSize = 2 * h / 80;
    rect->pivot = {0, 1};
    rect->sizeDelta = {static_cast<float>(w), static_cast<float>(std::max(2 * h / 100, 4 * fontSize))};
    rect->SetLocalPosition({300.0f - static_cast<float>(w) / 2, static_cast<float>(h) / 2, 0});
    label->fontSize = static_cast<float>(fontSize);
    label->text = display_.OnGUI(graphicsApi, w, h);
}

FpsOverlay& CreateFpsOverlay(Engine::World& world, std::string graphicsApi) {
    Engine::GameObject& root = world.CreateUIObject("FpsOverlay");
    auto& canvas = root.AddComponent<Halvrek::UI::Canvas>();
    canvas.sortingOrder = FpsOverlay::SortingOrder;
    Engine::GameObject& labelObject = world.CreateUIObject("Label");
    labelObject.transform().SetParent(&root.transform());
    auto& label = labelObject.AddComponent<Halvrek::UI::Text>();
    label.color = {0, 0, 0.5f, 1};
    label.alignment = Halvrek::UI::TextAnchor::UpperLeft;
    label.richText = true;
    label.wrap = false;
    label.raycastTarget = false;  // the overlay never takes a touch from the screen under it
    auto& overlay = root.AddComponent<FpsOverlay>();
    overlay.graphicsApi = std::move(graphicsApi);
    world.DontDestroyOnLoad(root);
    return overlay;
}

}  // namespace Halvrek::Client::App
