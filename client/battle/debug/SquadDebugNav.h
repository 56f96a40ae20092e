#pragma once
// The ring on the ground that shows a squad's radius while squad debugging is switched on.
#include "client/battlefield/views/SimEntityView.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Cheats {
class BattleDebugDirector;
}

namespace Halvrek::Client::Battle::Debug {

// The squad-debug switch (BattleDebugDirector) and the debug colours' squad radius colour.
class ISquadDebugNavSettings {
public:
    virtual ~ISquadDebugNavSettings() = default;
    [[nodiscard]] virtual bool SquadDebugEnabled() const = 0;
    [[nodiscard]] virtual Mathf::Color SquadRadiusColor() const = 0;
};

class BattleDebugNavSettings final : public ISquadDebugNavSettings {
public:
    BattleDebugNavSettings(const Cheats::BattleDebugDirector& director, Mathf::Color squadRadiusColor)
        : director_(director), colour_(squadRadiusColor) {}
    [[nodiscard]] bool SquadDebugEnabled() const override;
    [[nodiscard]] Mathf::Color SquadRadiusColor() const override { return colour_; }

private:
    const Cheats::BattleDebugDirector& director_;
    Mathf::Color colour_;
};

// A flat ring: its horizontal scale is the radius; the colour is its material's.
class DebugRadius final : public Engine::Cloneable<DebugRadius> {
public:
    void SetRadius(float r);
    Mathf::Color color{1, 1, 1, 1};
};

class SquadDebugNavModule final : public SimulationCallbacks<SquadDebugNavModule> {
public:
    const Engine::GameObject* _ringTemplate = nullptr;
    [[nodiscard]] DebugRadius* Ring() const { return ring.Get(); }
    void SetSettings(std::shared_ptr<ISquadDebugNavSettings> settings) { settings_ = std::move(settings); }
    // One update against the verified frame: the ring follows the switch, sized to the troop's radius.
    void Refresh(const SimKit::Frame& frame);

protected:
    void ResolveDependency(DI::DiContainer& container) override;
    void OnUpdateView(SimKit::SimulationSession& game) override;

private:
    std::shared_ptr<ISquadDebugNavSettings> settings_;
    bool isOn = false;
    Engine::Ref<DebugRadius> ring;
};

}  // namespace Halvrek::Client::Battle::Debug
