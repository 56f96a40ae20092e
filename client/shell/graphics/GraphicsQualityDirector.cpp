/*
 * Picks the graphics quality level, writes it to the render settings and the screen, and can lower
 * it when a battle runs slowly. The level comes from the player prefs or, on a first start, from
 * the chip's name. ApplyGlobal and OnSceneLoaded read level_, so they run after it changes;
 * OnSceneLoaded also runs on scene loads once ConnectSignals has been given a scene manager.
 * Battle signals start and stop a watch through the hooks, and a low performance signal leads to
 * SetLevel. FPSDisplay stands apart and builds a text of frame time and memory.
 */
#include "client/shell/graphics/GraphicsQualityDirector.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "client/shell/graphics/GraphicsSignals.h"
#include "client/shell/util/PlayerPrefsHelper.h"

namespace Halvrek::Client {

namespace {
// The search goes on from the place of the last cut. The text to remove must not be empty, as an
// empty one is found every time and the loop would not end.
void RemoveAll(std::string& text, std::string_view what) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}
using Settings = GraphicsQualitySettingsSO;
} // namespace

// "(TM)" is cut before lowercasing because the search is case-sensitive. "Chip (TM) X-10" becomes
// "Chip(TM)X-10", "Chip(TM)X10", "ChipX10" and at last "chipx10".
std::string NormaliseChipName(std::string_view name) {
    std::string text(name);
    RemoveAll(text, " ");
    RemoveAll(text, "-");
    RemoveAll(text, "(TM)");
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// An exact row wins at once, wherever it stands. Otherwise the rows whose _info contains the name
// compete and the largest enum value wins: for "chipx1", rows "chipx10" at 1 and "chipx12" at 2
// give 2. With no match the default is used. Only the chip name is normalised, so _info must
// already be stored in that form.
GraphicsQualityLevel DefaultLevelFor(const Settings::DefaultLevelSettings& s, std::string_view chipName) {
    const std::string name = NormaliseChipName(chipName);
    bool remembered = false;
    int32_t cheapest = 0;
    for (const auto& row : s._levelByGraphicsDeviceNames) {
        if (row._info == name) return row._level;
        if (row._info.find(name) != std::string::npos) {
            cheapest = remembered ? std::max(cheapest, static_cast<int32_t>(row._level)) : static_cast<int32_t>(row._level);
            remembered = true;
        }
    }
    return remembered ? static_cast<GraphicsQualityLevel>(cheapest) : s._default;
}

GraphicsQualityDirector::GraphicsQualityDirector(Engine::World& world, Settings settings, Hooks hooks)
    : world_(&world), settings_(std::move(settings)), hooks_(std::move(hooks)) {
    // Taken before OnSceneLoaded changes the resolution, so that factors apply to the starting
    // size and do not pile up: 2400x1080 at 0.75 gives 1800x810 on every load.
    source_ = world.screen.currentResolution();
    int32_t stored = 0;
    if (PlayerPrefsHelper::TryGetInt(LevelKey, stored)) {
        level_ = static_cast<GraphicsQualityLevel>(stored);
    } else {
        level_ = DefaultLevelFor(settings_._defaultLevelSettings, world.device.graphicsDeviceName);
        // Storing the choice means that later starts read it back and no longer consult the chip
        // table.
        PlayerPrefsHelper::Store().SetInt(LevelKey, static_cast<int32_t>(level_));
    }
    // Runs inside the constructor and before the level is applied, so the hook must not rely on a
    // finished director.
    if (hooks_.levelChanged) hooks_.levelChanged(level_);
    world.screen.sleepTimeout = 180;
    world.renderSettings.vSyncCount = 0;
    ApplyGlobal();
    OnSceneLoaded();
}

// Reading has a side effect: a missing flag is written as 0. SetLevel sets it to 1 for automatic
// and manual changes alike.
bool GraphicsQualityDirector::IsAutoLevelApplied() {
    bool applied = false;
    if (!PlayerPrefsHelper::TryGetBool(AutoLevelAppliedKey, applied)) {
        PlayerPrefsHelper::Store().SetInt(AutoLevelAppliedKey, 0);
        return false;
    }
    return applied;
}

const Settings::GraphicsQualityLevelSettings& GraphicsQualityDirector::GetCurrentLevelSettings() const {
    for (const auto& row : settings_._levelSettings)
        if (row._level == level_) return row;
    // A level without a row, such as an unknown stored number, falls back to empty_. The reference
    // points into this object and must not outlive it.
    return empty_;
}

const Settings::SceneSettings& GraphicsQualityDirector::GetCurrentLevelSceneSettings() const {
    const auto& row = GetCurrentLevelSettings();
    int index = world_->activeScene().buildIndex();
    // Build indices 0 and 1 take the lobby settings, any other index the battle settings.
    return index == 0 || index == 1 ? row._lobbySettings : row._battleSettings;
}

std::vector<GraphicsQualityLevel> GraphicsQualityDirector::GetAvailableLevelsForCurrentGraphicsDeviceType() const {
    std::vector<GraphicsQualityLevel> levels;
    for (const auto& row : settings_._levelSettings) {
        const auto& kinds = row._availableGraphicsDeviceTypes;
        // An empty list of device types means that the level is available on all of them.
        if (kinds.empty() || std::find(kinds.begin(), kinds.end(), world_->device.graphicsDeviceType) != kinds.end())
            levels.push_back(row._level);
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

// Holds the settings that do not depend on the scene; those read from the scene's settings are
// applied in OnSceneLoaded.
void GraphicsQualityDirector::ApplyGlobal() {
    const auto& row = GetCurrentLevelSettings();
    world_->renderSettings.globalTextureMipmapLimit = static_cast<int>(row._textureQuality);
    world_->renderSettings.shadows = row._disableShadows ? Engine::ShadowQuality::Disable : Engine::ShadowQuality::All;
    disableUIEffects_ = row._disableAdditionalUIEffects;
}

void GraphicsQualityDirector::OnSceneLoaded() {
    const auto& row = GetCurrentLevelSettings();
    const auto& scene = GetCurrentLevelSceneSettings();
    float factor = 1;
    const float height = static_cast<float>(source_.height);
    // Ranges include minHeight and exclude maxHeight, and the first match wins: with 720 to 1080
    // and 1080 to 1440, a height of 1080 takes the second. With no match the factor stays 1.
    for (const auto& r : scene._resolutionFactors)
        if (r.minHeight <= height && height < r.maxHeight) {
            factor = r._value;
            break;
        }
    resolutionFactor_ = factor;
    world_->screen.SetResolution(static_cast<int>(static_cast<float>(source_.width) * factor),
                                 static_cast<int>(height * factor), true);
    world_->renderSettings.targetFrameRate = scene._targetFrameRate;
    world_->renderSettings.skinWeights = scene._skinWeights;
    world_->renderSettings.fog = scene._fog;
    world_->renderSettings.antiAliasing = static_cast<int>(row._antiAliasing);
}

void GraphicsQualityDirector::SetLevel(GraphicsQualityLevel level) {
    // Must be set first, since ApplyGlobal and OnSceneLoaded look up their rows by level_.
    level_ = level;
    PlayerPrefsHelper::Store().SetInt(LevelKey, static_cast<int32_t>(level));
    PlayerPrefsHelper::Store().SetInt(AutoLevelAppliedKey, 1);
    ApplyGlobal();
    OnSceneLoaded();
    if (hooks_.levelChanged) hooks_.levelChanged(level_);
}

bool GraphicsQualityDirector::IsVSyncActive() const {
    return world_->renderSettings.targetFrameRate == GetCurrentLevelSceneSettings()._targetFrameRate;
}

// Works through the target frame rate alone and leaves vSyncCount as it is. The choice is not
// stored: the next OnSceneLoaded writes the scene's rate again.
void GraphicsQualityDirector::SetVSyncActive(bool on) {
    world_->renderSettings.targetFrameRate = on ? GetCurrentLevelSceneSettings()._targetFrameRate : 60;
}

const std::vector<Settings::LevelByFPS>* GraphicsQualityDirector::CurrentFpsRows() const {
    const auto& tables = settings_._autoLevelSettings._levelsByCurrentLevels;
    if (tables.empty()) return nullptr;
    for (const auto& t : tables)
        if (t._level == level_) return &t._levelsFPS;
    // A level without its own table uses the first one; null is returned only when there are no
    // tables.
    return &tables.front()._levelsFPS;
}

void GraphicsQualityDirector::OnBattleStarted() {
    if (IsAutoLevelApplied()) return;
    const auto& autoSettings = settings_._autoLevelSettings;
    if (!autoSettings._enabled || level_ == GraphicsQualityLevel::Lowest) return;
    const auto* rows = CurrentFpsRows();
    if (!rows || rows->empty()) return; // nothing to lower to: no watch
    float threshold = rows->front().y;
    // The watch gets the highest upper bound of the rows: bounds of 20 and 28 give a threshold of
    // 28.
    for (const auto& r : *rows) threshold = std::max(threshold, r.y);
    if (hooks_.startWatch) hooks_.startWatch({autoSettings._skipTime, autoSettings._measurementTime, threshold});
}

void GraphicsQualityDirector::OnBattleFinished() {
    if (hooks_.stopWatch) hooks_.stopWatch();
}

// Lowers the level at most once, because SetLevel sets the flag tested here and in
// OnBattleStarted.
void GraphicsQualityDirector::OnLowPerformanceDetected(double averageFps) {
    if (IsAutoLevelApplied() || level_ == GraphicsQualityLevel::Lowest) return;
    // Used when no row covers the average. Both bounds are inclusive and the first match wins, so
    // with rows 0 to 20 and 20 to 28 an average of 20 takes the first.
    GraphicsQualityLevel next = GraphicsQualityLevel::Lowest;
    if (const auto* rows = CurrentFpsRows())
        for (const auto& r : *rows)
            if (static_cast<double>(r.x) <= averageFps && averageFps <= static_cast<double>(r.y)) {
                next = r._level;
                break;
            }
    // Saved before SetLevel overwrites level_, as the hook and the listeners are told both levels.
    const GraphicsQualityLevel old = level_;
    SetLevel(next);
    if (hooks_.stopWatch) hooks_.stopWatch();
    if (hub_) hub_->Fire(AutoLevelGraphicsQualitySetSignal{});
    if (hooks_.onChangeQualityInBattle) hooks_.onChangeQualityInBattle(old, next);
    // A listener may remove itself while it is told.
    const auto listeners = inBattleListeners_;
    // The check skips a listener removed by an earlier one in this pass; one added meanwhile is
    // not in the copy and is not called.
    for (const auto& [id, listener] : listeners)
        if (inBattleListeners_.contains(id)) listener(old, next);
}

std::function<void()> GraphicsQualityDirector::AddQualityChangedInBattle(
    std::function<void(GraphicsQualityLevel, GraphicsQualityLevel)> handler) {
    const int id = nextInBattleListener_++;
    inBattleListeners_.emplace(id, std::move(handler));
    // The returned function removes the listener. The weak pointer turns it into a no-op once the
    // director is gone, and a second call finds nothing, as ids are not reused.
    return [this, id, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) inBattleListeners_.erase(id);
    };
}

bool GraphicsQualityDirector::NeedShowCompensationChangingGraphics() {
    const bool received = hooks_.compensationReceived && hooks_.compensationReceived();
    return IsAutoLevelApplied() && !received;
}

void GraphicsQualityDirector::SetLevelFromOptions(GraphicsQualityLevel level) {
    const bool received = hooks_.compensationReceived && hooks_.compensationReceived();
    // Tested before SetLevel, which sets the flag and would make this condition false.
    if (!IsAutoLevelApplied() && !received && hooks_.claimCompensation) hooks_.claimCompensation(false);
    SetLevel(level);
    if (hub_) hub_->Fire(ManuallyLevelGraphicsQualitySetSignal{});
}

// Call it once: a second call would subscribe again and overwrite sceneListener_, the only handle
// the destructor has. A null scenes skips the scene listener; otherwise the manager must outlive
// the director.
void GraphicsQualityDirector::ConnectSignals(Signals::SignalHub& hub, Engine::SceneManager* scenes) {
    hub_ = &hub;
    subscriptions_.push_back(hub.Subscribe<StartBattleSignal>(std::function<void()>([this] { OnBattleStarted(); })));
    subscriptions_.push_back(hub.Subscribe<FinishBattleSignal>(std::function<void()>([this] { OnBattleFinished(); })));
    subscriptions_.push_back(hub.Subscribe<LowPerformanceDetectedSignal>(std::function<void(const LowPerformanceDetectedSignal&)>(
        [this](const LowPerformanceDetectedSignal& s) { OnLowPerformanceDetected(s.AverageFPS); })));
    if (scenes) {
        scenes_ = scenes;
        sceneListener_ = scenes->AddSceneLoaded([this](Engine::Scene&, Engine::LoadSceneMode) { OnSceneLoaded(); });
    }
}

GraphicsQualityDirector::~GraphicsQualityDirector() {
    // The scene listener captures this, so it must be gone before the director is.
    if (scenes_) scenes_->RemoveSceneLoaded(sceneListener_);
}

void FPSDisplay::Update(float unscaledDeltaTime, double unscaledTime, int64_t allocatedBytes, int64_t reservedBytes) {
    // Moves a tenth of the way to the new frame time: from 0.020 a frame of 0.030 gives 0.021, so
    // single spikes hardly show.
    deltaTime_ += (unscaledDeltaTime - deltaTime_) * 0.1f;
    if (unscaledTime - lastCheck_ > CheckMemoryPeriod) {
        lastCheck_ = unscaledTime;
        allocatedMb_ = allocatedBytes / BytesInMb;
        reservedMb_ = reservedBytes / BytesInMb;
    }
}

std::string FPSDisplay::OnGUI(std::string_view graphicsApi, int screenWidth, int screenHeight) {
    const float fps = deltaTime_ > 0 ? 1.0f / deltaTime_ : 0.0f;
    // The average is taken over OnGUI calls, not over frames, and includes the 0 counted while no
    // frame time is known.
    sum_ += fps;
    ++passes_;
    // Rounds up to one decimal: 59.91 becomes 599.1, then 600, then 60. The count was raised
    // above, so it is not zero here.
    const double average = std::ceil(sum_ / static_cast<double>(passes_) * 10) / 10;
    char text[256];
    // The view need not end in a null character, so its length is passed with %.*s. Longer text is
    // cut to fit the buffer.
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps, %g avg.)\n%.*s   %dx%d\nMemory : %lld/%lldmb",
                  static_cast<double>(deltaTime_) * 1000, static_cast<double>(fps), average,
                  static_cast<int>(graphicsApi.size()), graphicsApi.data(), screenWidth, screenHeight,
                  static_cast<long long>(allocatedMb_), static_cast<long long>(reservedMb_));
    return text;
}

} // namespace Halvrek::Client
