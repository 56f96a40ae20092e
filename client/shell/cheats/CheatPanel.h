#pragma once
// The developer cheat panel of the lobby: a tab strip over tab views that build their rows of controls
// when shown and destroy them when hidden. Nothing binds or opens it in a player's client; its rows act
// only in a development build (-DHALVREK_DEVELOPMENT_BUILD=1).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/msgpack/TypeName.h"
#include "platform/signals/SignalHub.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/Widgets.h"

#ifndef HALVREK_DEVELOPMENT_BUILD
#define HALVREK_DEVELOPMENT_BUILD 0
#endif

namespace Halvrek::Client {

inline constexpr bool CheatsDevelopmentBuild = HALVREK_DEVELOPMENT_BUILD != 0;

enum class CheatsTabType : uint8_t { Close = 0, Common = 1, Meta = 2, MetaSimulation = 3, Simulation = 4, Ads = 5, Audio = 6, Chests = 7 };

// A dropdown list as plain state: its options, the selected index (-1: none) and the shown text.
class Dropdown final : public Engine::Cloneable<Dropdown, Halvrek::UI::Selectable> {
public:
    std::vector<std::string> options;
    std::string captionText;
    Halvrek::UI::UIEvent<int> onValueChanged;
    [[nodiscard]] int value() const { return value_; }
    // Listeners run when the selection changes.
    void SetValue(int index);
    void RefreshShownValue() { captionText = value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_] : ""; }
    void ClearOptions() { options.clear(); }

private:
    int value_ = 0;
};

// Row views. Their widgets are found on the row's own object and its children, so that a clone of a
// template points at its own widgets: the label is the child "Label", a slider's value label "Value".
class ButtonDisplayUI final : public Engine::Cloneable<ButtonDisplayUI> {
public:
    Halvrek::UI::Button* _button = nullptr;
    Halvrek::UI::Text* _text = nullptr;
    void Bind();
};
class DropdownDisplayUI final : public Engine::Cloneable<DropdownDisplayUI> {
public:
    Dropdown* _dropdown = nullptr;
    Halvrek::UI::Text* _text = nullptr;
    void Bind();
};
class InputDisplayUI final : public Engine::Cloneable<InputDisplayUI> {
public:
    Halvrek::UI::InputField* _inputField = nullptr;
    Halvrek::UI::Button* _button = nullptr;
    Halvrek::UI::Text* _text = nullptr;
    void Bind();
};
class SliderDisplayUI final : public Engine::Cloneable<SliderDisplayUI> {
public:
    Halvrek::UI::Slider* _slider = nullptr;
    Halvrek::UI::Text* _value = nullptr;
    Halvrek::UI::Text* _text = nullptr;
    void Bind();
    void OnValueChanged(float value);
};
class ToggleDisplayUI final : public Engine::Cloneable<ToggleDisplayUI> {
public:
    Halvrek::UI::Toggle* _toggle = nullptr;
    Halvrek::UI::Text* _text = nullptr;
    void Bind();
};

// The height a spacer row asks of its column's layout.
using LayoutElement = Halvrek::UI::LayoutElement;

// The row builder the cheat tabs derive from.
class BaseCheatTabViewUI : public Engine::Component {
public:
    Engine::Ref<DropdownDisplayUI> _dropdownTemplate;
    Engine::Ref<ToggleDisplayUI> _toggleTemplate;
    Engine::Ref<InputDisplayUI> _inputTemplate;
    Engine::Ref<ButtonDisplayUI> _buttonTemplate;
    Engine::Ref<SliderDisplayUI> _sliderTemplate;
    Engine::Ref<Engine::Transform> _leftRoot;
    Engine::Ref<Engine::Transform> _rightRoot;
    std::vector<Engine::GameObject*> dynamicItems;
    // Outside a development build no row is ever built.
    bool developmentBuild = CheatsDevelopmentBuild;

    virtual void Show();
    virtual void Hide();

    void InitButton(const std::string& name, bool isLeft, std::function<void()> action);
    void InitToggle(const std::string& name, bool currentValue, bool isLeft, std::function<void(bool)> action);
    void InitInput(const std::string& name, int32_t currentValue, bool isLeft, std::function<void(int32_t)> action);
    void InitSlider(const std::string& name, float currentValue, float minValue, float maxValue, bool isLeft,
                    std::function<void(float)> action);
    // A dropdown of an enumeration's value names in ascending value order, titled with the type's short name.
    void InitDropDown(std::string_view fullTypeName, const std::vector<std::string>& valueNames,
                      const std::string& currentValueText, bool isLeft, std::function<void(int)> action);
    // The same for an enumeration whose names table is indexed by value (0, 1, 2...).
    template <class T, size_t N>
    void InitDropDown(T currentValue, const std::array<std::string_view, N>& valueNames, bool isLeft,
                      std::function<void(int)> action) {
        const std::vector<std::string> names(valueNames.begin(), valueNames.end());
        const auto index = static_cast<size_t>(currentValue);
        InitDropDown(Wire::DottedTypeName(typeid(T)), names, index < N ? names[index] : std::string(), isLeft,
                     std::move(action));
    }
    void InitSpacer(float height, bool isLeft);
    void ClearSettings();

    // The type name cut after its last '.', then after its last '+'.
    [[nodiscard]] static std::string ShortTypeName(std::string_view fullTypeName);

private:
    template <class T>
    T* InstantiateDisplayUI(const Engine::Ref<T>& rowTemplate, bool isLeft);
    [[nodiscard]] Engine::Transform* GetRoot(bool isLeft) const { return isLeft ? _leftRoot.Get() : _rightRoot.Get(); }
    void Place(Engine::GameObject& row, bool isLeft);
};

// What the panel needs of the top UI layer: closing its top panel.
class ICheatTopUIConductor {
public:
    virtual ~ICheatTopUIConductor() = default;
    virtual void CloseTopPanel() = 0;
};

class CheatLobbyPanelViewUI final : public Engine::Component {
public:
    struct Tab {
        CheatsTabType _type = CheatsTabType::Common;
        BaseCheatTabViewUI* _tabView = nullptr;
    };
    std::vector<Tab> _tabs;
    Halvrek::UI::UIEvent<CheatsTabType> OnClickTabButton;
    // The tab the strip shows and whether it got there animated (the strip's look is the layout's business).
    CheatsTabType shownStripTab = CheatsTabType::Common;
    bool lastOpenAnimated = false;

    void OpenTab(CheatsTabType tabType);
    void OpenTabSmooth(CheatsTabType fromTabType, CheatsTabType toTabType);
    void OpenCheatTabView(CheatsTabType tabType);
    // A click on the strip.
    void ClickTabButton(CheatsTabType tabType) { OnClickTabButton.Invoke(tabType); }
};

class CheatLobbyPanelMediatorUI {
public:
    CheatLobbyPanelMediatorUI(CheatLobbyPanelViewUI& view, ICheatTopUIConductor& topUIConductor, Signals::SignalHub& hub,
                              bool developmentBuild = CheatsDevelopmentBuild)
        : view_(&view), topUIConductor(&topUIConductor), signalHub(&hub), developmentBuild_(developmentBuild) {}
    ~CheatLobbyPanelMediatorUI() { Unsubscribe(); }
    CheatLobbyPanelMediatorUI(const CheatLobbyPanelMediatorUI&) = delete;
    CheatLobbyPanelMediatorUI& operator=(const CheatLobbyPanelMediatorUI&) = delete;

    void Initialize();
    // Stops listening to the view and destroys it.
    void Dispose();
    void ClickTabButton(CheatsTabType newTabType);
    void CloseCheats();
    [[nodiscard]] CheatsTabType ActiveTab() const { return activeTab; }

private:
    void Unsubscribe();
    Engine::Ref<CheatLobbyPanelViewUI> view_;
    ICheatTopUIConductor* topUIConductor;
    Signals::SignalHub* signalHub;
    CheatsTabType activeTab = CheatsTabType::Common;
    bool developmentBuild_;
    int subscription_ = 0;
};

} // namespace Halvrek::Client
