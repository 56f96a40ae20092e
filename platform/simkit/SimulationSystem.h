#pragma once
// Base of every simulation system. Systems hold only constants: all state lives in the frame,
// so one system object serves every frame (verified, predicted, copies) of a battle.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Halvrek::SimKit {

class Frame;
class SystemList;

class SimulationSystem {
public:
    SimulationSystem() = default;
    SimulationSystem(const SimulationSystem&) = delete;
    SimulationSystem& operator=(const SimulationSystem&) = delete;
    virtual ~SimulationSystem() = default;

    // Position in the flattened system list (parents before their children), set by the kit;
    // -1 until the system is part of a list.
    [[nodiscard]] virtual int32_t RuntimeIndex() const { return runtimeIndex_; }
    // Systems run right after this one and only while it is enabled.
    [[nodiscard]] virtual std::span<const std::unique_ptr<SimulationSystem>> ChildSystems() const { return children_; }
    // Whether the enabled bit is set when a frame is created.
    [[nodiscard]] virtual bool StartEnabled() const { return true; }
    // Once per frame creation, in list order, for every system (enabled or not).
    virtual void OnInit(Frame& /*frame*/) {}
    // Right after the system's bit is switched on / off.
    virtual void OnEnabled(Frame& /*frame*/) {}
    virtual void OnDisabled(Frame& /*frame*/) {}
    // Called once per tick while the system is enabled; the kinds below decide what it does.
    virtual void Schedule(Frame& frame) { Update(frame); }
    // The per-tick work of a frame system.
    virtual void Update(Frame& /*frame*/) {}

protected:
    // For group systems: adopts a child (before the list is built).
    SimulationSystem& AddChild(std::unique_ptr<SimulationSystem> child) {
        children_.push_back(std::move(child));
        return *children_.back();
    }

private:
    friend class SystemList;
    int32_t runtimeIndex_ = -1;
    std::vector<std::unique_ptr<SimulationSystem>> children_;
};

// A system updated once per tick on the whole frame.
class FrameSystem : public SimulationSystem {
public:
    void Schedule(Frame& frame) final { Update(frame); }
    void Update(Frame& frame) override = 0;
};

// A system that only reacts to signals: it has no per-tick call.
class SignalOnlySystem : public SimulationSystem {
public:
    void Schedule(Frame& /*frame*/) final {}
    void Update(Frame& /*frame*/) final {}
};

}  // namespace Halvrek::SimKit
