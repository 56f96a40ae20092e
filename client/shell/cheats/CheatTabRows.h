#pragma once
// Filling a tab's dropdowns, input fields and labels; shared by the tabs' files.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "client/shell/cheats/CheatPanel.h"

namespace Halvrek::Client::Cheats {

inline void Fill(Dropdown* dropdown, std::vector<std::string> options, int selected) {
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->options = std::move(options);
    dropdown->SetValue(selected);
    dropdown->RefreshShownValue();
}

inline void Write(UI::InputField* input, int32_t value) {
    if (input) input->SetText(std::to_string(value));
}
inline void Write(UI::Text* text, const std::string& value) {
    if (text) text->text = value;
}

} // namespace Halvrek::Client::Cheats
