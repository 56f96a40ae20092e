#pragma once
// The battle scene's developer panel: three tabs (common actions, graphics quality, audio) on the
// cheat panel's row builder, its mediator and its director, whose actions have no effect; the graphics
// and audio rows act on the engine's render settings and the audio settings directly. Beside it: an
// empty marker and a stand-alone back-to-lobby button.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "client/shell/audio/AudioDirector.h"
#include "client/shell/cheats/CheatPanel.h"
#include "client/ui/MediatorUI.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Battle::Cheats {

using Client::BaseCheatTabViewUI;
using Client::ICheatTopUIConductor;

// What the panel reads and sets of the graphics quality service.
class ICheatGraphicsQuality {
public:
    virtual ~ICheatGraphicsQuality() = default;
    [[nodiscard]] virtual float CurrentResolutionFactor() const = 0;
    [[nodiscard]] virtual bool IsVSyncActive() const = 0;
    virtual void SetVSyncActive(bool value) = 0;
};

class BattleCheatsDirector {
public:
    static constexpr float MinResolutionFactor = 0.5f;
    static constexpr float StepResolutionFactor = 0.05f;
    enum class ResolutionFactor : int32_t {
        _0_50 = 0, _0_55 = 1, _0_60 = 2, _0_65 = 3, _0_70 = 4, _0_75 = 5, _0_80 = 6, _0_85 = 7, _0_90 = 8, _0_95 = 9, Native = 10
    };
    static constexpr std::array<std::string_view, 11> ResolutionFactorNames{"_0_50", "_0_55", "_0_60", "_0_65", "_0_70", "_0_75",
                                                                           "_0_80", "_0_85", "_0_90", "_0_95", "Native"};

    explicit BattleCheatsDirector(ICheatGraphicsQuality& graphicsQualityDirector) : graphics_(&graphicsQualityDirector) {}

    // The dropdown index of the current resolution factor.
    [[nodiscard]] int32_t CurrentResolutionFactorIndex() const;
    // The panel's actions: none has an effect in this client.
    void SetCurrentResolutionFactor(int32_t) {}
    void SetAntiAliasing(int32_t) {}
    void SetSharpen(float) {}
    void EndBattle(bool) {}
    void OpenProfile() {}
    void RestartGame() {}
    void DebugSquads() {}
    void DebugUnits() {}
    void Crash() {}

private:
    ICheatGraphicsQuality* graphics_;
};

// A tab of the battle panel.
class BaseCheatBattleTabViewUI : public BaseCheatTabViewUI {
public:
    enum class TabType : int32_t { Common = 0, GraphicsQuality = 1, Audio = 2 };
    [[nodiscard]] virtual TabType Type() const = 0;
};

class CommonCheatBattleTabViewUI final : public Engine::Cloneable<CommonCheatBattleTabViewUI, BaseCheatBattleTabViewUI> {
public:
    struct DebugColors {
        Mathf::Color squadRadius, unitRadius;
    };
    Engine::Ref<Halvrek::UI::Image> squadDebugButton, unitDebugButton;

    [[nodiscard]] TabType Type() const override { return TabType::Common; }
    void ResolveDependency(std::shared_ptr<BattleCheatsDirector> director, std::function<std::optional<DebugColors>()> debugColors) {
        cheatsDirector = std::move(director);
        colors = std::move(debugColors);
    }
    void Show() override;
    void OnClickEndBattle(bool localWinner) { if (cheatsDirector) cheatsDirector->EndBattle(localWinner); }
    void OnClickOpenProfiler() { if (cheatsDirector) cheatsDirector->OpenProfile(); }
    void OnClickRestartGame() { if (cheatsDirector) cheatsDirector->RestartGame(); }
    void OnClickDebugSquads() { if (cheatsDirector) cheatsDirector->DebugSquads(); }
    void OnClickDebugUnits() { if (cheatsDirector) cheatsDirector->DebugUnits(); }
    void OnClickCrash() { if (cheatsDirector) cheatsDirector->Crash(); }

private:
    std::shared_ptr<BattleCheatsDirector> cheatsDirector;
    std::function<std::optional<DebugColors>()> colors;
};

class GraphicsQualityCheatBattleTabViewUI final
    : public Engine::Cloneable<GraphicsQualityCheatBattleTabViewUI, BaseCheatBattleTabViewUI> {
public:
    enum class ShadowQuality : int32_t { Disable = 0, HardOnly = 1, All = 2 };
    static constexpr std::array<std::string_view, 3> ShadowQualityNames{"Disable", "HardOnly", "All"};
    enum class AntiAliasing : int32_t { Disabled = 0, X2 = 1, X4 = 2, X8 = 3 };
    static constexpr std::array<std::string_view, 4> AntiAliasingNames{"Disabled", "X2", "X4", "X8"};
    enum class SkinWeights : int32_t { None = 0, OneBone = 1, TwoBones = 2, FourBones = 3, Unlimited = 4 };
    static constexpr std::array<std::string_view, 5> SkinWeightsNames{"None", "OneBone", "TwoBones", "FourBones", "Unlimited"};
    // Bones per vertex of each skin-weights choice.
    static constexpr std::array<int, 5> SkinWeightsValues{0, 1, 2, 4, 255};

    [[nodiscard]] TabType Type() const override { return TabType::GraphicsQuality; }
    // Whether the object's first component of the kind is enabled (false without one), and setting it.
    template <class T>
    [[nodiscard]] static bool IsComponentEnabled(const Engine::GameObject& object) {
        const T* component = object.GetComponent<T>();
        return component && component->enabled();
    }
    template <class T>
    static void SetComponentEnabled(Engine::GameObject& object, bool value) {
        if (T* component = object.GetComponent<T>()) component->SetEnabled(value);
    }
    void ResolveDependency(std::shared_ptr<BattleCheatsDirector> director, ICheatGraphicsQuality& graphicsQualityDirector) {
        cheatsDirector = std::move(director);
        graphics = &graphicsQualityDirector;
    }
    void Show() override;

private:
    std::shared_ptr<BattleCheatsDirector> cheatsDirector;
    ICheatGraphicsQuality* graphics = nullptr;
};

class AudioCheatBattleTabViewUI final : public Engine::Cloneable<AudioCheatBattleTabViewUI, BaseCheatBattleTabViewUI> {
public:
    [[nodiscard]] TabType Type() const override { return TabType::Audio; }
    void ResolveDependency(std::shared_ptr<AudioSettingsSO> settings) { audioSettings = std::move(settings); }
    void Show() override;

private:
    std::shared_ptr<AudioSettingsSO> audioSettings;
};

class CheatBattlePanelViewUI final : public Engine::Cloneable<CheatBattlePanelViewUI, UI::BaseViewUI> {
public:
    struct Tab {
        Engine::Ref<Halvrek::UI::Image> _buttonImage;
        Engine::Ref<BaseCheatBattleTabViewUI> _tabView;
    };
    std::vector<Tab> _tabs;
    std::array<Mathf::Color, 2> _tabButtonColors{};  // 0: an unselected tab's button, 1: the selected one's
    Halvrek::UI::UIEvent<> CloseCheats;

    void Initialize() { OnClickTab(0); }
    void OnClickTab(int32_t id);
    void OnClickCloseCheats() { CloseCheats.Invoke(); }
};

class CheatBattlePanelMediatorUI final : public UI::BaseMediatorUI<CheatBattlePanelViewUI> {
public:
    CheatBattlePanelMediatorUI(CheatBattlePanelViewUI& view, ICheatTopUIConductor& topUIConductor)
        : BaseMediatorUI(view), topUIConductor(&topUIConductor) {}
    void Show() override;
    void Hide() override;

private:
    ICheatTopUIConductor* topUIConductor;
    int closeListener = 0;
};

// A marker for the simulation profiler; no behaviour.
class SimulationProfilerTag final : public Engine::Cloneable<SimulationProfilerTag> {};

// A button that loads the lobby scene directly (outside the client's scene flow).
class BackToLobbyButtonUI final : public Engine::Cloneable<BackToLobbyButtonUI> {
public:
    static constexpr const char* LobbySceneName = "Lobby";
    Engine::SceneManager* scenes = nullptr;
    void Awake() override;
    void OnDestroy() override;

private:
    int listener = 0;
};

}  // namespace Halvrek::Client::Battle::Cheats
