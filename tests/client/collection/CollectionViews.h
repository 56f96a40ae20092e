#pragma once
// Views built the way their templates are laid out, and a card factory that builds them live.
#include <memory>
#include <string>

#include "client/collection/CollectionCardUI.h"
#include "client/collection/DeckCardUI.h"
#include "tests/client/collection/CollectionRig.h"

namespace Halvrek::Testing {

template <class T>
T& Child(Engine::World& world, Engine::Transform& parent, const std::string& name) {
    Engine::GameObject& o = world.CreateUIObject(name);
    o.transform().SetParent(&parent);
    return o.AddComponent<T>();
}
Engine::GameObject& ChildObject(Engine::World& world, Engine::Transform& parent, const std::string& name);

Col::DeckCardUI& BuildDeckCard(CollectionRig& rig, Engine::Transform* parent);

// Builds live views for known card codes.
class LiveCardFactory final : public Col::IUICardFactory {
public:
    explicit LiveCardFactory(CollectionRig& rig) : rig_(rig) {}
    bool TryCreateCollectionCardUI(const std::string& code, Engine::Transform* parent, Col::CollectionCardUI*& view) override;
    bool GetCollectionCard(Cards::Card& card, Engine::Transform* parent, Col::CollectionCardUI*& view) override;
    bool TryCreateDeckCardUI(const std::string& code, int32_t copies, Engine::Transform* parent, Col::DeckCardUI*& view) override;
    int created = 0;

private:
    CollectionRig& rig_;
};

}  // namespace Halvrek::Testing
