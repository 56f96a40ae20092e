/*
 * Shows the input field's text in its label, or a localized hint at half opacity while the field
 * is empty.
 */
#include "client/ui/common/InputTextUI.h"

#include "client/shell/util/StringExtensions.h"

namespace Halvrek::Client::UI::Common {

void InputTextUI::Show() {
    auto* field = gameObject().GetComponent<Halvrek::UI::InputField>();
    auto* label = gameObject().GetComponent<Halvrek::UI::Text>();
    if (!field || !label) return;
    // Remembered once, before any dimming, so 0.8 gives 0.4 for the hint and returns to 0.8 for
    // text.
    if (alpha_ < 0) alpha_ = label->color.a;
    const bool hint = field->text().empty() && !hintKey.empty();
    label->text = hint ? Extensions::StringExtensions::Localize(hintKey) : field->text();
    if (hint != hinting_) label->color.a = hint ? alpha_ * 0.5f : alpha_;
    hinting_ = hint;
}

}  // namespace Halvrek::Client::UI::Common
