/*
 * Swaps a label's authored text for its key's text; without a Text, a key or an entry, nothing
 * changes.
 */
#include "client/ui/templates/LocalizedText.h"

#include "client/shell/util/LocalizationTable.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::UI {

void LocalizedText::Apply() {
    auto* label = gameObject().GetComponent<Halvrek::UI::Text>();
    if (!label || key.empty()) return;
    if (auto text = LocalizationTable::Current().Text(key)) label->text = *text;
}

} // namespace Halvrek::Client::UI
