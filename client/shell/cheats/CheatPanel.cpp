/*
 * Builds rows of cheat controls by cloning templates, shows one tab at a time and turns clicks on
 * the tab strip into tab changes. An Init method clones a template under the left or right root,
 * binds the clone's widgets, sets the label and starting value, attaches the action and records
 * the row in dynamicItems. Hiding a tab destroys the recorded rows, so a tab that wants them
 * builds them again at its next showing. The mediator listens to the strip from Initialize until
 * Unsubscribe and remembers the active tab.
 */
#include "client/shell/cheats/CheatPanel.h"

#include <charconv>
#include <sstream>
#include <system_error>

#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/MathExtended.h"
#include "platform/engine/World.h"

namespace Halvrek::Client {
namespace {

// Null when the row has no such child or the child has no Text, so callers test the result before
// writing.
UI::Text* ChildText(const Engine::GameObject& row, std::string_view name) {
    Engine::Transform* child = row.transform().Find(name);
    return child ? child->gameObject().GetComponent<UI::Text>() : nullptr;
}

// Shortest decimal text that reads back as the same float.
std::string DecimalText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

void Dropdown::SetValue(int index) {
    // Choosing the same index again tells no listener and leaves the caption as it was; code that
    // has replaced the options must call RefreshShownValue itself.
    if (index == value_) return;
    // Stored before the listeners run, so one that reads value() sees the new index.
    value_ = index;
    RefreshShownValue();
    onValueChanged.Invoke(index);
}

// A widget that is not found stays null, and the Init methods then skip the part of the row that
// needs it.
void ButtonDisplayUI::Bind() {
    _button = gameObject().GetComponentInChildren<UI::Button>();
    _text = ChildText(gameObject(), "Label");
}
void DropdownDisplayUI::Bind() {
    _dropdown = gameObject().GetComponentInChildren<Dropdown>();
    _text = ChildText(gameObject(), "Label");
}
void InputDisplayUI::Bind() {
    _inputField = gameObject().GetComponentInChildren<UI::InputField>();
    _button = gameObject().GetComponentInChildren<UI::Button>();
    _text = ChildText(gameObject(), "Label");
}
void SliderDisplayUI::Bind() {
    _slider = gameObject().GetComponentInChildren<UI::Slider>();
    _value = ChildText(gameObject(), "Value");
    _text = ChildText(gameObject(), "Label");
}
void SliderDisplayUI::OnValueChanged(float value) {
    if (_value) _value->text = DecimalText(MathExtended::Round(value, 4));
}
void ToggleDisplayUI::Bind() {
    _toggle = gameObject().GetComponentInChildren<UI::Toggle>();
    _text = ChildText(gameObject(), "Label");
}

// The templates are switched off because they are only patterns to clone. Rows of an earlier
// showing are not removed here: a derived Show that builds rows relies on a Hide in between.
void BaseCheatTabViewUI::Show() {
    for (Engine::GameObject* rowTemplate :
         {_dropdownTemplate ? &_dropdownTemplate->gameObject() : nullptr, _toggleTemplate ? &_toggleTemplate->gameObject() : nullptr,
          _inputTemplate ? &_inputTemplate->gameObject() : nullptr, _buttonTemplate ? &_buttonTemplate->gameObject() : nullptr,
          _sliderTemplate ? &_sliderTemplate->gameObject() : nullptr})
        if (rowTemplate) rowTemplate->SetActive(false);
    gameObject().SetActive(true);
}

void BaseCheatTabViewUI::Hide() {
    ClearSettings();
    gameObject().SetActive(false);
}

// The list holds plain pointers to rows that the world destroys, so it is emptied at once to keep
// none of them.
void BaseCheatTabViewUI::ClearSettings() {
    for (Engine::GameObject* item : dynamicItems) world().Destroy(*item);
    dynamicItems.clear();
}

void BaseCheatTabViewUI::Place(Engine::GameObject& row, bool isLeft) {
    row.transform().SetParent(GetRoot(isLeft));
    row.transform().SetLocalScale({1, 1, 1});
    // A clone comes from a template that Show has switched off, so the row is switched on here.
    row.SetActive(true);
}

// Returns a bound clone, or null when rows are disabled, the template or root is missing, or the
// clone lacks the view component. The caller must add the row to dynamicItems, or ClearSettings
// will not destroy it.
template <class T>
T* BaseCheatTabViewUI::InstantiateDisplayUI(const Engine::Ref<T>& rowTemplate, bool isLeft) {
    if (!developmentBuild || !rowTemplate || !GetRoot(isLeft)) return nullptr;
    Engine::GameObject& row = world().Instantiate(rowTemplate->gameObject(), GetRoot(isLeft));
    Place(row, isLeft);
    T* view = row.GetComponent<T>();
    if (!view) {
        world().Destroy(row);
        return nullptr;
    }
    // Looks the widgets up on the clone itself, so that text and listeners go to this row and not
    // to the template.
    view->Bind();
    return view;
}

void BaseCheatTabViewUI::InitButton(const std::string& name, bool isLeft, std::function<void()> action) {
    ButtonDisplayUI* row = InstantiateDisplayUI(_buttonTemplate, isLeft);
    if (!row) return;
    if (row->_text) row->_text->text = name;
    if (row->_button) row->_button->onClick.AddListener(std::move(action));
    dynamicItems.push_back(&row->gameObject());
}

void BaseCheatTabViewUI::InitToggle(const std::string& name, bool currentValue, bool isLeft, std::function<void(bool)> action) {
    ToggleDisplayUI* row = InstantiateDisplayUI(_toggleTemplate, isLeft);
    if (!row) return;
    if (row->_text) row->_text->text = name;
    if (row->_toggle) {
        row->_toggle->SetIsOn(currentValue); // before the action is attached: building never calls it
        row->_toggle->onValueChanged.AddListener(std::move(action));
    }
    dynamicItems.push_back(&row->gameObject());
}

void BaseCheatTabViewUI::InitInput(const std::string& name, int32_t currentValue, bool isLeft, std::function<void(int32_t)> action) {
    InputDisplayUI* row = InstantiateDisplayUI(_inputTemplate, isLeft);
    if (!row) return;
    if (row->_text) row->_text->text = name;
    UI::InputField* input = row->_inputField;
    if (input) input->SetText(std::to_string(currentValue));
    if (input && row->_button)
        row->_button->onClick.AddListener([input, action = std::move(action)] {
            const std::string& text = input->text();
            int32_t value = 0;
            const char* end = text.data() + text.size();
            // Parsing stops at the first character that is no digit: "12a" yields 12 with ptr at
            // the "a", which the check below refuses. "-5" is accepted.
            auto [ptr, ec] = std::from_chars(text.data(), end, value);
            // Anything but a whole decimal 32-bit number applies nothing.
            if (ec != std::errc() || ptr != end || text.empty()) return;
            action(value);
        });
    dynamicItems.push_back(&row->gameObject());
}

void BaseCheatTabViewUI::InitSlider(const std::string& name, float currentValue, float minValue, float maxValue, bool isLeft,
                                    std::function<void(float)> action) {
    SliderDisplayUI* row = InstantiateDisplayUI(_sliderTemplate, isLeft);
    if (!row) return;
    if (row->_text) row->_text->text = name;
    // Written directly, so the label has its starting text even if setting the slider below brings
    // no change event.
    if (row->_value) row->_value->text = DecimalText(currentValue);
    if (UI::Slider* slider = row->_slider) {
        slider->onValueChanged.AddListener(std::move(action));
        // Added after the action, as a second listener that only keeps the value label up to date.
        slider->onValueChanged.AddListener([row](float value) { row->OnValueChanged(value); });
        // Both listeners hear the range and the value being set: a value other than the template's reaches the action.
        const float before = slider->value();
        slider->minValue = minValue;
        // Setting the value to itself lets the slider apply the new bound. This call notifies
        // nobody, so a changed value is announced by hand on the next line.
        slider->SetValueWithoutNotify(slider->value());
        if (slider->value() != before) slider->onValueChanged.Invoke(slider->value());
        const float afterMin = slider->value();
        slider->maxValue = maxValue;
        slider->SetValueWithoutNotify(slider->value());
        if (slider->value() != afterMin) slider->onValueChanged.Invoke(slider->value());
        // Comes last, once both bounds are in place, so the wanted value is not measured against
        // the template's range.
        slider->SetValue(currentValue);
    }
    dynamicItems.push_back(&row->gameObject());
}

// "Game.Outer+Inner" becomes "Outer+Inner" and then "Inner"; a name with neither mark comes back
// whole.
std::string BaseCheatTabViewUI::ShortTypeName(std::string_view fullTypeName) {
    std::string_view name = fullTypeName;
    if (auto dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(dot + 1);
    if (auto plus = name.rfind('+'); plus != std::string_view::npos) name = name.substr(plus + 1);
    return std::string(name);
}

void BaseCheatTabViewUI::InitDropDown(std::string_view fullTypeName, const std::vector<std::string>& valueNames,
                                      const std::string& currentValueText, bool isLeft, std::function<void(int)> action) {
    DropdownDisplayUI* row = InstantiateDisplayUI(_dropdownTemplate, isLeft);
    if (!row) return;
    if (row->_text) row->_text->text = ShortTypeName(fullTypeName);
    if (Dropdown* dropdown = row->_dropdown) {
        dropdown->ClearOptions();
        dropdown->onValueChanged.AddListener(std::move(action));
        for (const std::string& option : valueNames) dropdown->options.push_back(option);
        // Stays -1, no selection, when the current text matches none of the options; with
        // duplicates the first one wins.
        int selected = -1;
        for (size_t i = 0; i < dropdown->options.size(); ++i)
            if (dropdown->options[i] == currentValueText) {
                selected = static_cast<int>(i);
                break;
            }
        // The action is already attached, so it is called here if the selection differs from the
        // clone's index: going from 0 to 2 calls it with 2, staying at 0 does not.
        dropdown->SetValue(selected);
        // Needed when the index did not change: SetValue then returns early and the caption would
        // still show the template's text.
        dropdown->RefreshShownValue();
    }
    dynamicItems.push_back(&row->gameObject());
}

// Has no template to clone, so it repeats the build and root checks that InstantiateDisplayUI
// makes for the other rows.
void BaseCheatTabViewUI::InitSpacer(float height, bool isLeft) {
    if (!developmentBuild || !GetRoot(isLeft)) return;
    Engine::GameObject& spacer = world().CreateUIObject("Spacer");
    spacer.AddComponent<LayoutElement>().preferredHeight = height;
    Place(spacer, isLeft);
    dynamicItems.push_back(&spacer);
}

void CheatLobbyPanelViewUI::OpenTab(CheatsTabType tabType) {
    shownStripTab = tabType;
    lastOpenAnimated = false;
    OpenCheatTabView(tabType);
}

void CheatLobbyPanelViewUI::OpenTabSmooth(CheatsTabType /*fromTabType*/, CheatsTabType toTabType) {
    shownStripTab = toTabType;
    lastOpenAnimated = true;
    OpenCheatTabView(toTabType);
}

// Each tab of another type is hidden, which also destroys its rows. A type that no tab has leaves
// them all hidden.
void CheatLobbyPanelViewUI::OpenCheatTabView(CheatsTabType tabType) {
    for (const Tab& tab : _tabs) {
        if (!tab._tabView) continue;
        if (tab._type == tabType)
            tab._tabView->Show();
        else
            tab._tabView->Hide();
    }
}

void CheatLobbyPanelMediatorUI::Initialize() {
    // A player's build never shows the panel, whoever opens it.
    if (!developmentBuild_ || subscription_ != 0 || !view_) return;
    subscription_ = view_->OnClickTabButton.AddListener([this](CheatsTabType tab) { ClickTabButton(tab); });
    view_->OpenTab(activeTab);
}

// Can be called repeatedly, as Dispose and the destructor both do. The listener captures this
// mediator, so it must be gone before the mediator is; the view is tested because it may have been
// destroyed first.
void CheatLobbyPanelMediatorUI::Unsubscribe() {
    if (subscription_ != 0 && view_) view_->OnClickTabButton.RemoveListener(subscription_);
    subscription_ = 0;
}

void CheatLobbyPanelMediatorUI::Dispose() {
    Unsubscribe();
    if (CheatLobbyPanelViewUI* view = view_.Get()) view->world().Destroy(view->gameObject());
}

void CheatLobbyPanelMediatorUI::ClickTabButton(CheatsTabType newTabType) {
    if (!developmentBuild_ || newTabType == activeTab) return;
    // Close returns before activeTab is set, so it never becomes the active tab and the equality
    // test above never swallows a click on it.
    if (newTabType == CheatsTabType::Close) {
        CloseCheats();
        return;
    }
    if (!view_) return;
    view_->OpenTabSmooth(activeTab, newTabType);
    // Updated after the call above, which still needs the previous tab as its starting point.
    activeTab = newTabType;
}

void CheatLobbyPanelMediatorUI::CloseCheats() {
    topUIConductor->CloseTopPanel();
    signalHub->Fire<UpdateActivePanelUISignal>();
}

} // namespace Halvrek::Client
