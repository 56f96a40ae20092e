/*
 * Passes calls from the screens to the header widget on the same object and raises the widget's
 * clicks again as its own event. The widget is looked up on each call and never stored, so a
 * missing one turns commands into no-ops and makes the menu count as closed.
 */
#include "client/collection/DeckHeaderMenuUI.h"

#include "client/ui/common/DeckHeaderUI.h"

namespace Halvrek::Client::Collection {

using Widget = UI::Lobby::Panels::Elements::DeckHeaderUI;

Widget* DeckHeaderMenuUI::Header() const { return gameObject().GetComponent<Widget>(); }

// A zero listener_ means not attached. If Awake() finds no widget yet, it stays zero and Start()
// tries again; once attached, further calls return early, so a click is not forwarded twice.
void DeckHeaderMenuUI::Listen() {
    Widget* header = Header();
    if (!header || listener_ != 0) return;
    listener_ = header->OnClickHeaderButton.AddListener([this](UI::Lobby::Buttons::DeckHeaderAction action) {
        OnClickHeaderButton.Invoke(static_cast<DeckHeaderAction>(action));
    });
}

void DeckHeaderMenuUI::OnDestroy() {
    if (Widget* header = Header(); header && listener_ != 0) header->OnClickHeaderButton.RemoveListener(listener_);
    listener_ = 0;
}

bool DeckHeaderMenuUI::ContextMenuIsOpened() const {
    Widget* header = Header();
    return header && header->ContextMenuIsOpened();
}

void DeckHeaderMenuUI::OpenContextMenu() {
    if (Widget* header = Header()) header->OpenContextMenu();
}

void DeckHeaderMenuUI::CloseContextMenu() {
    if (Widget* header = Header()) header->CloseContextMenu();
}

void DeckHeaderMenuUI::SetContextMenuAsLastParent(Engine::Transform* parent) {
    if (Widget* header = Header()) header->SetContextMenuAsLastParent(parent);
}

void DeckHeaderMenuUI::SetInteractButton(ButtonType type) {
    if (Widget* header = Header()) header->SetInteractButton(static_cast<Widget::ButtonType>(type));
}

void DeckHeaderMenuUI::SetNotInteractButton(ButtonType type) {
    if (Widget* header = Header()) header->SetNotInteractButton(static_cast<Widget::ButtonType>(type));
}

}  // namespace Halvrek::Client::Collection
