#pragma once
// The Collection and Emoji tabs as the collection and emoji screens see them: the tab strip on the
// same object, its tab kinds passed through by value (both share their numbers).
#include "client/collection/CollectionScreenPorts.h"
#include "platform/engine/GameObject.h"

namespace Halvrek::Client::UI::Lobby::Elements {
class CollectionSwitcherUI;
}

namespace Halvrek::Client::Collection {

class CollectionTabsUI final : public Engine::Cloneable<CollectionTabsUI>, public ICollectionSwitcher {
public:
    CollectionTabsUI() = default;
    // A clone listens to its own strip.
    CollectionTabsUI(const CollectionTabsUI& other) : Cloneable(other) {}
    // Listens to its widget once, whichever of the two was added first.
    void Awake() override { Listen(); }
    void Start() override { Listen(); }
    void OnDestroy() override;

    void OpenTab(CollectionTabType tab) override;
    void OpenTabSmooth(CollectionTabType oldTab, CollectionTabType newTab) override;
    void SetActiveTabNotification(CollectionTabType tab, bool shown) override;
    void SetNotificationText(CollectionTabType tab, const std::string& text) override;

private:
    [[nodiscard]] UI::Lobby::Elements::CollectionSwitcherUI* Strip() const;
    void Listen();
    int listener_ = 0;
};

}  // namespace Halvrek::Client::Collection
