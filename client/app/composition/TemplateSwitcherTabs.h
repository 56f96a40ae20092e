// The template fields of a tab strip's configuration, shared by every strip component that holds one.
#pragma once

#include <cstddef>
#include <string>

#include "client/ui/common/TabSwitchers.h"
#include "client/ui/templates/TemplateComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

// `TTabs::_switcherConfiguration` as fields: the two looks, the sizes and the root, then `tabCount` tabs
// (`_tabs.<i>.` links), each tab of the type its index names.
template <class TTabs, class TTabType>
void AddSwitcherTabs(UI::TemplateComponents& components, const std::string& name, size_t tabCount) {
    using Strip = UI::Lobby::Elements::SwitcherConfiguration<TTabType>;
    namespace W = ::Halvrek::UI;
    // The component type and its name come from the caller, so this code fits any `TTabs` whose
    // `_switcherConfiguration` has the members used below.
    auto tabs = components.Add<TTabs>(name);
    // The two looks are stored as text and the four sizes are narrowed to `float`. Setters are
    // needed because the values sit in nested structs. The `.template` before `LinkAt` tells the
    // compiler that `<` opens a template argument list, since the type of `tabs` depends on
    // `TTabs`.
    tabs.Setter("_selectableTab", UI::FieldForm::Text, [](TTabs& t, const UI::FieldValue& v) { t._switcherConfiguration._selectableTab = v.text; })
        .Setter("_inactiveTab", UI::FieldForm::Text, [](TTabs& t, const UI::FieldValue& v) { t._switcherConfiguration._inactiveTab = v.text; })
        .Setter("_settings._selectableWidth", UI::FieldForm::Number,
                [](TTabs& t, const UI::FieldValue& v) { t._switcherConfiguration._settings._selectableWidth = static_cast<float>(v.number); })
        .Setter("_settings._inactiveWidth", UI::FieldForm::Number,
                [](TTabs& t, const UI::FieldValue& v) { t._switcherConfiguration._settings._inactiveWidth = static_cast<float>(v.number); })
        .Setter("_settings._heightOffset", UI::FieldForm::Number,
                [](TTabs& t, const UI::FieldValue& v) { t._switcherConfiguration._settings._heightOffset = static_cast<float>(v.number); })
        .Setter("_settings._normalHeight", UI::FieldForm::Number,
                [](TTabs& t, const UI::FieldValue& v) { t._switcherConfiguration._settings._normalHeight = static_cast<float>(v.number); })
        .template LinkAt<Engine::RectTransform>("_rootTabs", [](TTabs& t) -> auto& { return t._switcherConfiguration._rootTabs; });
    // With a `tabCount` of 0 no tab links are added and just the shared settings remain.
    for (size_t i = 0; i < tabCount; ++i) {
        // Captures the index by value so that copies outlive the loop pass, and returns a
        // reference so that links reach the strip's own tab.
        const auto tab = [i](TTabs& t) -> typename Strip::Tab& {
            auto& list = t._switcherConfiguration._tabs;
            // Reaching tab 2 first makes tabs 0 to 2; reaching tab 0 later changes no size.
            if (list.size() <= i) list.resize(i + 1);
            // Index 1 becomes the tab type with value 1, so the enum has to run from 0 in the
            // order of the template's tabs.
            list[i]._tabType = static_cast<TTabType>(i);
            return list[i];
        };
        const std::string at = "_tabs." + std::to_string(i) + ".";
        // Eight links per tab, so three tabs give 24. Tab 2's icon has the key "_tabs.2._icon".
        tabs.template LinkAt<Engine::RectTransform>(at + "_root", [tab](TTabs& t) -> auto& { return tab(t)._root; })
            .template LinkAt<W::Image>(at + "_background", [tab](TTabs& t) -> auto& { return tab(t)._background; })
            .template LinkAt<W::Button>(at + "_button", [tab](TTabs& t) -> auto& { return tab(t)._button; })
            .template LinkAt<Engine::RectTransform>(at + "_icon", [tab](TTabs& t) -> auto& { return tab(t)._icon; })
            .template LinkAt<W::CanvasGroup>(at + "_canvasGroupText", [tab](TTabs& t) -> auto& { return tab(t)._canvasGroupText; })
            .template LinkAt<W::Text>(at + "_name", [tab](TTabs& t) -> auto& { return tab(t)._name; })
            .template LinkAt<Engine::GameObject>(at + "_notificationRoot", [tab](TTabs& t) -> auto& { return tab(t)._notificationRoot; })
            .template LinkAt<W::Text>(at + "_notificationText", [tab](TTabs& t) -> auto& { return tab(t)._notificationText; });
    }
}

} // namespace Halvrek::Client
