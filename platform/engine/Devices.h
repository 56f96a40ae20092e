#pragma once
// The devices as plain settable state: the screen, input, render settings and device facts. The
// platform back end (or a test) writes them; the client reads them.
#include <cstdint>
#include <optional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/mathf/Vector.h"

namespace Halvrek::Engine {

struct Resolution {
    int width = 0;
    int height = 0;
    friend bool operator==(const Resolution&, const Resolution&) = default;
};

// One entry of a resolution table: native heights in (minHeight, maxHeight] are scaled by coefficient.
struct ResolutionBand {
    float minHeight = 0;
    float maxHeight = 0;
    float coefficient = 1;
};

// The resolution for a native screen: the first band (in list order) holding the native height gives
// the native size times its coefficient, each cut toward zero; no band (or no table) keeps the native size.
[[nodiscard]] Resolution PickResolution(const std::vector<ResolutionBand>& bands, Resolution native);

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
} // namespace SleepTimeout

struct ScreenState {
    // The current render size (what SetResolution last set; the native size at first).
    int width = 1920;
    int height = 1080;
    Resolution nativeResolution{1920, 1080};
    bool fullScreen = true;
    // Seconds, or SleepTimeout::NeverSleep / SystemSetting.
    int sleepTimeout = SleepTimeout::SystemSetting;
    float dpi = 160;

    void SetResolution(int w, int h, bool full) {
        width = w;
        height = h;
        fullScreen = full;
    }
    [[nodiscard]] Resolution currentResolution() const { return {width, height}; }
    // Width over height as 32-bit floats.
    [[nodiscard]] float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f; }
};

struct Touch {
    int fingerId = 0;
    Mathf::Vector2 position;
    Mathf::Vector2 deltaPosition;
};

enum class KeyCode : int32_t { None = 0, Escape = 27, Space = 32, Return = 13, Backspace = 8, Alpha1 = 49, A = 97, E = 101, Q = 113, Z = 122, F1 = 282 };

// Edge flags (down, up) hold for one frame: the back end sets them, EndFrame clears them.
struct InputState {
    // The pointer id UI events carry for the mouse; a touch's pointer id is its finger id.
    static constexpr int MousePointerId = -1;

    Mathf::Vector2 mousePosition;
    std::vector<Touch> touches;
    bool pointerHeld = false;
    bool pointerDown = false;
    bool pointerReleased = false;
    std::set<KeyCode> keysHeld, keysDown, keysUp;

    [[nodiscard]] int touchCount() const { return static_cast<int>(touches.size()); }
    [[nodiscard]] bool GetMouseButtonUp(int button) const { return button == 0 && pointerReleased; }
    [[nodiscard]] bool GetMouseButtonDown(int button) const { return button == 0 && pointerDown; }
    [[nodiscard]] bool GetMouseButton(int button) const { return button == 0 && pointerHeld; }
    [[nodiscard]] bool GetKey(KeyCode k) const { return keysHeld.count(k) != 0; }
    [[nodiscard]] bool GetKeyDown(KeyCode k) const { return keysDown.count(k) != 0; }
    [[nodiscard]] bool GetKeyUp(KeyCode k) const { return keysUp.count(k) != 0; }
    // Named input axes ("Mouse X": the pointer's horizontal movement this frame); 0 for an unset one.
    std::map<std::string, float, std::less<>> axes;
    [[nodiscard]] float GetAxis(std::string_view name) const {
        auto it = axes.find(name);
        return it == axes.end() ? 0.0f : it->second;
    }

    void PressPointer(Mathf::Vector2 at) {
        mousePosition = at;
        pointerDown = pointerHeld = true;
    }
    void ReleasePointer(Mathf::Vector2 at) {
        mousePosition = at;
        pointerHeld = false;
        pointerReleased = true;
    }
    void PressKey(KeyCode k) {
        keysHeld.insert(k);
        keysDown.insert(k);
    }
    void ReleaseKey(KeyCode k) {
        keysHeld.erase(k);
        keysUp.insert(k);
    }
    void EndFrame() {
        pointerDown = pointerReleased = false;
        keysDown.clear();
        keysUp.clear();
    }
};

enum class ShadowQuality : uint8_t { Disable, HardOnly, All };
enum class GraphicsDeviceType : uint8_t { Null, OpenGLES3, Vulkan };

struct RenderSettings {
    int targetFrameRate = -1; // -1: the platform's default
    int vSyncCount = 0;
    int globalTextureMipmapLimit = 0;
    ShadowQuality shadows = ShadowQuality::All;
    int antiAliasing = 0; // multisample count
    int skinWeights = 4;  // bones per vertex
    bool fog = false;
    Mathf::Color fogColor;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    float renderScale = 1.0f;
};

enum class NetworkReachability : uint8_t { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

struct DeviceInfo {
    std::string deviceUniqueIdentifier = "headless-device";
    std::string graphicsDeviceName = "headless";
    GraphicsDeviceType graphicsDeviceType = GraphicsDeviceType::Null;
    float batteryLevel = -1; // -1: unknown
    NetworkReachability internetReachability = NetworkReachability::ViaLocalAreaNetwork;
    std::string regionName = "US";
    std::string clipboard;
    std::vector<std::string> openedUrls; // what OpenURL asked the system browser to open
    void OpenURL(std::string url) { openedUrls.push_back(std::move(url)); }

    // What the system's share sheet was asked to offer, oldest first.
    struct ShareRequest {
        std::string title;
        std::string subject;
        std::string text;
        friend bool operator==(const ShareRequest&, const ShareRequest&) = default;
    };
    std::vector<ShareRequest> shared;
    void Share(std::string title, std::string subject, std::string text) {
        shared.push_back({std::move(title), std::move(subject), std::move(text)});
    }
};

} // namespace Halvrek::Engine
