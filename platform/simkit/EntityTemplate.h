#pragma once
// A stored blueprint of an entity: one ComponentTemplate per component. Templates are assets
// (read-only, shared); materialising one into a frame adds its components to a new entity.
#include <memory>
#include <span>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/SimAsset.h"

namespace Halvrek::SimKit {

class Frame;

// Resolves the template's references to entities of the map's scene (1-based, 0 = none) to the
// entities created for them in the same load.
class MaterializationContext {
public:
    MaterializationContext() = default;
    explicit MaterializationContext(std::vector<EntityHandle> mapEntities) : mapEntities_(std::move(mapEntities)) {}

    // 0 gives none; a reference beyond the load's map entities gives none; a reference to an
    // entity that no longer exists gives none with a logged error.
    [[nodiscard]] EntityHandle ResolveMapEntity(const Frame& frame, int32_t mapEntityRef) const;

private:
    std::vector<EntityHandle> mapEntities_;
};

class ComponentTemplate {
public:
    virtual ~ComponentTemplate() = default;
    // Builds the component and stores it on entity with Frame::Set. True exactly when it was added
    // (false when it replaced one, or the entity does not exist).
    virtual bool AddToEntity(Frame& frame, EntityHandle entity, const MaterializationContext& context) const = 0;
};

// The template of a component whose materialisation is a plain copy of its value.
template <class T>
class ValueComponentTemplate : public ComponentTemplate {
public:
    ValueComponentTemplate() = default;
    explicit ValueComponentTemplate(const T& value) : Value(value) {}
    bool AddToEntity(Frame& frame, EntityHandle entity, const MaterializationContext& context) const override;

    T Value{};
};

class EntityTemplate : public AssetBase<EntityTemplate> {
public:
    static constexpr std::string_view ClassName = "EntityTemplate";

    std::vector<std::unique_ptr<ComponentTemplate>> Components;
};

}  // namespace Halvrek::SimKit

#include "platform/simkit/Frame.h"

namespace Halvrek::SimKit {
template <class T>
bool ValueComponentTemplate<T>::AddToEntity(Frame& frame, EntityHandle entity, const MaterializationContext&) const {
    return frame.Set(entity, Value) == SetResult::ComponentAdded;
}
}  // namespace Halvrek::SimKit
