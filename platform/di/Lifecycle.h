#pragma once
// The lifecycle operations a service bound under its interfaces may implement. The container calls
// Initialize once when the scope starts (after its eager services exist), Tick every frame, LateTick
// every frame after the late update, and Dispose once when the scope ends.
namespace Halvrek::DI {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Halvrek::DI
