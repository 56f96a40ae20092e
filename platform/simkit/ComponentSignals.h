#pragma once
// Component signals: a system reacts to components of type T being added to or removed from an
// entity by implementing these interfaces. The frame raises them itself, with the same dispatch
// rule as every signal (enabled systems, list order). On removal the component still holds its
// data, lists included.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {

class Frame;

template <class T>
class ISignalOnComponentAdded {
public:
    virtual ~ISignalOnComponentAdded() = default;
    virtual void OnAdded(Frame& frame, EntityHandle entity, T* component) = 0;
};

template <class T>
class ISignalOnComponentRemoved {
public:
    virtual ~ISignalOnComponentRemoved() = default;
    virtual void OnRemoved(Frame& frame, EntityHandle entity, T* component) = 0;
};

}  // namespace Halvrek::SimKit
