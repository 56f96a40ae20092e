#pragma once
// Picks and applies the render quality level: on first start by the graphics chip's name, then the
// player's choice, or one automatic lowering after a battle ran too slowly while no level had been set.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client {

enum class GraphicsQualityLevel : int32_t { Fantastic = 0, High = 1, Medium = 2, Low = 3, Lowest = 4 };
enum class TextureQuality : int32_t { Full = 0, Half = 1, Quarter = 2, Eighth = 3 };
enum class AntiAliasingLevel : int32_t { Disabled = 0, X2MSAA = 2, X4MSAA = 4, X8MSAA = 8 };

struct GraphicsQualitySettingsSO {
    struct LevelBySystemInfo {
        GraphicsQualityLevel _level = GraphicsQualityLevel::Fantastic;
        std::string _info;
    };
    struct DefaultLevelSettings {
        GraphicsQualityLevel _default = GraphicsQualityLevel::Medium;
        std::vector<LevelBySystemInfo> _levelByGraphicsDeviceNames;
    };
    struct LevelByFPS {
        GraphicsQualityLevel _level = GraphicsQualityLevel::Fantastic;
        float x = 0, y = 0; // average frame rates, both ends inclusive
    };
    struct LevelsByCurrentLevel {
        GraphicsQualityLevel _level = GraphicsQualityLevel::Fantastic;
        std::vector<LevelByFPS> _levelsFPS;
    };
    struct AutoLevelSettings {
        bool _enabled = false;
        float _skipTime = 0;
        float _measurementTime = 0;
        std::vector<LevelsByCurrentLevel> _levelsByCurrentLevels;
    };
    struct ResolutionFactor {
        float _value = 1;
        float minHeight = 0, maxHeight = 0; // [min, max)
    };
    struct SceneSettings {
        int32_t _targetFrameRate = 0;
        std::vector<ResolutionFactor> _resolutionFactors;
        int32_t _skinWeights = 0;
        bool _fog = false;
    };
    struct GraphicsQualityLevelSettings {
        GraphicsQualityLevel _level = GraphicsQualityLevel::Fantastic;
        std::vector<Engine::GraphicsDeviceType> _availableGraphicsDeviceTypes; // empty: every kind
        TextureQuality _textureQuality = TextureQuality::Full;
        bool _disableShadows = false;
        AntiAliasingLevel _antiAliasing = AntiAliasingLevel::Disabled;
        bool _disableAdditionalUIEffects = false;
        SceneSettings _lobbySettings, _battleSettings;
    };
    DefaultLevelSettings _defaultLevelSettings;
    AutoLevelSettings _autoLevelSettings;
    std::vector<GraphicsQualityLevelSettings> _levelSettings;
};

// Spaces, "-" and "(TM)" removed, then lower case.
[[nodiscard]] std::string NormaliseChipName(std::string_view name);
// Exact match first; else the cheapest level among rows whose text contains the name; else the default.
[[nodiscard]] GraphicsQualityLevel DefaultLevelFor(const GraphicsQualitySettingsSO::DefaultLevelSettings& s,
                                                  std::string_view chipName);

class GraphicsQualityDirector {
public:
    static constexpr const char* LevelKey = "graphics_quality_level_key";
    static constexpr const char* AutoLevelAppliedKey = "graphics_quality_auto_applied_key";

    struct Watch {
        float skipTime = 0, measurementTime = 0, threshold = 0;
    };
    // Collaborators the composition wires (the frame-rate counter, the user info service, the signals).
    struct Hooks {
        std::function<void(const Watch&)> startWatch;
        std::function<void()> stopWatch;
        std::function<void(GraphicsQualityLevel)> levelChanged;
        std::function<void(GraphicsQualityLevel, GraphicsQualityLevel)> onChangeQualityInBattle;
        // The meta model's game statistics show the graphics-change compensation as recorded.
        std::function<bool()> compensationReceived;
        // Fires the meta signal that records the compensation (with or without the award).
        std::function<void(bool isIssueAward)> claimCompensation;
    };

    GraphicsQualityDirector(Engine::World& world, GraphicsQualitySettingsSO settings, Hooks hooks = {});
    ~GraphicsQualityDirector();
    GraphicsQualityDirector(const GraphicsQualityDirector&) = delete;
    GraphicsQualityDirector& operator=(const GraphicsQualityDirector&) = delete;

    // Listens to the battle start and end and to slow measuring windows on the hub, fires the level-set
    // signals there, and applies the scene settings after every scene load.
    void ConnectSignals(Signals::SignalHub& hub, Engine::SceneManager* scenes = nullptr);

    [[nodiscard]] GraphicsQualityLevel CurrentLevel() const { return level_; }
    [[nodiscard]] float CurrentResolutionFactor() const { return resolutionFactor_; }
    [[nodiscard]] bool DisableAdditionalUIEffects() const { return disableUIEffects_; }
    [[nodiscard]] bool IsAutoLevelApplied();
    [[nodiscard]] std::vector<GraphicsQualityLevel> GetAvailableLevelsForCurrentGraphicsDeviceType() const;
    void SetLevel(GraphicsQualityLevel level);
    // The player's choice: one picked before any automatic change gives up the compensation.
    void SetLevelFromOptions(GraphicsQualityLevel level);
    // A level was set after the first start and the compensation is not recorded yet.
    [[nodiscard]] bool NeedShowCompensationChangingGraphics();
    [[nodiscard]] const GraphicsQualitySettingsSO& GetPlatformSettings() const { return settings_; }
    [[nodiscard]] bool IsVSyncActive() const;
    void SetVSyncActive(bool on);
    [[nodiscard]] const GraphicsQualitySettingsSO::GraphicsQualityLevelSettings& GetCurrentLevelSettings() const;
    [[nodiscard]] const GraphicsQualitySettingsSO::SceneSettings& GetCurrentLevelSceneSettings() const;

    // Applies the scene settings for the scene now active (after every scene load).
    void OnSceneLoaded();
    void OnBattleStarted();
    void OnBattleFinished();
    void OnLowPerformanceDetected(double averageFps);
    // A further listener of the in-battle lowering (old level, new level), after the hook; the returned
    // function removes it (the battle scene's statistics live shorter than the director).
    std::function<void()> AddQualityChangedInBattle(std::function<void(GraphicsQualityLevel, GraphicsQualityLevel)> handler);

private:
    void ApplyGlobal();
    const std::vector<GraphicsQualitySettingsSO::LevelByFPS>* CurrentFpsRows() const;

    Engine::World* world_;
    GraphicsQualitySettingsSO settings_;
    Hooks hooks_;
    Engine::Resolution source_;
    GraphicsQualityLevel level_ = GraphicsQualityLevel::Fantastic;
    float resolutionFactor_ = 1;
    bool disableUIEffects_ = false;
    GraphicsQualitySettingsSO::GraphicsQualityLevelSettings empty_;
    Signals::SignalHub* hub_ = nullptr;
    std::vector<Signals::SignalSubscription> subscriptions_;
    Engine::SceneManager* scenes_ = nullptr;
    int sceneListener_ = 0;
    std::map<int, std::function<void(GraphicsQualityLevel, GraphicsQualityLevel)>> inBattleListeners_;
    int nextInBattleListener_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The debug overlay's numbers: smoothed frame time, running average frame rate, memory in megabytes.
class FPSDisplay {
public:
    static constexpr double CheckMemoryPeriod = 1.0;
    static constexpr int64_t BytesInMb = 1048576;
    void Update(float unscaledDeltaTime, double unscaledTime, int64_t allocatedBytes, int64_t reservedBytes);
    // One UI pass: the label's text.
    [[nodiscard]] std::string OnGUI(std::string_view graphicsApi, int screenWidth, int screenHeight);
    [[nodiscard]] float deltaTime() const { return deltaTime_; }

private:
    float deltaTime_ = 0;
    double lastCheck_ = 0;
    int64_t allocatedMb_ = 0, reservedMb_ = 0;
    double sum_ = 0;
    int64_t passes_ = 0;
};

} // namespace Halvrek::Client
