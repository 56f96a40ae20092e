/*
 * Relays tab calls to the strip widget on the same object and turns its clicks into this
 * interface's own event. The strip is looked up on each call, and without one the call does
 * nothing.
 */
#include "client/collection/CollectionTabsUI.h"

#include "client/ui/common/TabSwitchers.h"

namespace Halvrek::Client::Collection {

using StripTab = UI::Lobby::Elements::CollectionTabType;

namespace {
// Casts by number, so reordering either enum alone would open the wrong tab.
StripTab ToStrip(CollectionTabType tab) { return static_cast<StripTab>(tab); }
}  // namespace

UI::Lobby::Elements::CollectionSwitcherUI* CollectionTabsUI::Strip() const { return gameObject().GetComponent<UI::Lobby::Elements::CollectionSwitcherUI>(); }

void CollectionTabsUI::Listen() {
    auto* strip = Strip();
    // Awake may run before the strip exists; listener_ then stays 0 and Start tries again.
    if (!strip || listener_ != 0) return;
    listener_ = strip->OnClickTabButton.AddListener([this](StripTab tab) { OnClickTabButton.Invoke(static_cast<CollectionTabType>(tab)); });
}

void CollectionTabsUI::OnDestroy() {
    if (auto* strip = Strip(); strip && listener_ != 0) strip->OnClickTabButton.RemoveListener(listener_);
    listener_ = 0;
}

void CollectionTabsUI::OpenTab(CollectionTabType tab) {
    if (auto* strip = Strip()) strip->OpenTab(ToStrip(tab));
}

void CollectionTabsUI::OpenTabSmooth(CollectionTabType oldTab, CollectionTabType newTab) {
    if (auto* strip = Strip()) strip->OpenTabSmooth(ToStrip(oldTab), ToStrip(newTab));
}

void CollectionTabsUI::SetActiveTabNotification(CollectionTabType tab, bool shown) {
    if (auto* strip = Strip()) strip->SetActiveTabNotification(ToStrip(tab), shown);
}

void CollectionTabsUI::SetNotificationText(CollectionTabType tab, const std::string& text) {
    if (auto* strip = Strip()) strip->SetNotificationText(ToStrip(tab), text);
}

}  // namespace Halvrek::Client::Collection
