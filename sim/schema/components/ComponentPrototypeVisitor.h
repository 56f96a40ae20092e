#pragma once
// One operation per component template, for code that walks the templates of an EntityTemplate
// (for example to find which components an entity will get). Operations default to doing nothing.
namespace Halvrek::Systems {

class Army_Prototype;
class Body_Prototype;
class Commander_Prototype;
class Flag_Prototype;
class FlagSpeed_Prototype;
class HeightControl_Prototype;
class Portal_Prototype;
class SpawnHolder_Prototype;
class Squad_Prototype;
class SquadAttack_Prototype;
class SquadMotor_Prototype;
class Team_Prototype;
class Tower_Prototype;
class Troop_Prototype;
class TroopBerserk_Prototype;
class TroopHiding_Prototype;
class TroopMemory_Prototype;
class Tutorial_Prototype;
class Unit_Prototype;
class UnitAttack_Prototype;
class UnitMotor_Prototype;

class ComponentPrototypeVisitor {
public:
    virtual ~ComponentPrototypeVisitor() = default;

    virtual void Visit(const Army_Prototype& /*prototype*/) {}
    virtual void Visit(const Body_Prototype& /*prototype*/) {}
    virtual void Visit(const Commander_Prototype& /*prototype*/) {}
    virtual void Visit(const Flag_Prototype& /*prototype*/) {}
    virtual void Visit(const FlagSpeed_Prototype& /*prototype*/) {}
    virtual void Visit(const HeightControl_Prototype& /*prototype*/) {}
    virtual void Visit(const Portal_Prototype& /*prototype*/) {}
    virtual void Visit(const SpawnHolder_Prototype& /*prototype*/) {}
    virtual void Visit(const Squad_Prototype& /*prototype*/) {}
    virtual void Visit(const SquadAttack_Prototype& /*prototype*/) {}
    virtual void Visit(const SquadMotor_Prototype& /*prototype*/) {}
    virtual void Visit(const Team_Prototype& /*prototype*/) {}
    virtual void Visit(const Tower_Prototype& /*prototype*/) {}
    virtual void Visit(const Troop_Prototype& /*prototype*/) {}
    virtual void Visit(const TroopBerserk_Prototype& /*prototype*/) {}
    virtual void Visit(const TroopHiding_Prototype& /*prototype*/) {}
    virtual void Visit(const TroopMemory_Prototype& /*prototype*/) {}
    virtual void Visit(const Tutorial_Prototype& /*prototype*/) {}
    virtual void Visit(const Unit_Prototype& /*prototype*/) {}
    virtual void Visit(const UnitAttack_Prototype& /*prototype*/) {}
    virtual void Visit(const UnitMotor_Prototype& /*prototype*/) {}
};

}  // namespace Halvrek::Systems
