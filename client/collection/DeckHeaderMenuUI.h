#pragma once
// The deck header of the collection and emoji screens as the screens see it: the header widget on the
// same object, its actions and clipboard kinds passed through by value (both share their numbers).
#include "client/collection/CollectionScreenPorts.h"
#include "platform/engine/GameObject.h"

namespace Halvrek::Client::UI::Lobby::Panels::Elements {
class DeckHeaderUI;
}

namespace Halvrek::Client::Collection {

class DeckHeaderMenuUI final : public Engine::Cloneable<DeckHeaderMenuUI>, public IDeckHeaderMenu {
public:
    DeckHeaderMenuUI() = default;
    // A clone listens to its own widget.
    DeckHeaderMenuUI(const DeckHeaderMenuUI& other) : Cloneable(other) {}
    // Listens to its widget once, whichever of the two was added first.
    void Awake() override { Listen(); }
    void Start() override { Listen(); }
    void OnDestroy() override;

    [[nodiscard]] bool ContextMenuIsOpened() const override;
    void OpenContextMenu() override;
    void CloseContextMenu() override;
    void SetContextMenuAsLastParent(Engine::Transform* parent) override;
    void SetInteractButton(ButtonType type) override;
    void SetNotInteractButton(ButtonType type) override;

private:
    [[nodiscard]] UI::Lobby::Panels::Elements::DeckHeaderUI* Header() const;
    void Listen();
    int listener_ = 0;
};

}  // namespace Halvrek::Client::Collection
