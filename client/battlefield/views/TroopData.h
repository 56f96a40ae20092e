#pragma once
// The battle client's record of one troop on the field, made by the troop's view when it initialises
// and owned by the battle manager's registry. Its live properties read the view.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/mathf/Vector.h"
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::Client::Battle::Troops {

// The battle client's troop kind (not the simulation's).
enum class TroopType : int32_t { Squad = 0, Commander = 1, Trap = 2, Portal = 3, Tower = 4 };

// What the registry reads of a troop's view.
class ITroopView {
public:
    virtual ~ITroopView() = default;
    [[nodiscard]] virtual TroopType GetTroopType() const = 0;
    [[nodiscard]] virtual Mathf::Vector3 Position() const = 0;
    [[nodiscard]] virtual bool IsVisible() const = 0;
    [[nodiscard]] virtual bool IsBerserk() const = 0;
    // The troop shows the reload mark on its banner.
    [[nodiscard]] virtual bool IsReloadStatus() const { return false; }
    // Whether the troop's banner is selected; false for a troop without a banner.
    [[nodiscard]] virtual bool IsBannerSelected() const { return false; }
    // Fades the banner while another banner of its side is selected (a selected banner stays opaque).
    virtual void FadeBanner(bool /*status*/) {}
    // Shows or hides the troop's selection rings; a troop without rings shows nothing.
    virtual void Select(bool /*status*/, bool /*playTargetEffect*/) {}
    // Marks the troop's banner selected (or as the order's target); nothing without a banner.
    virtual void SelectBanner(bool /*status*/, bool /*isTarget*/) {}
    // Shows (or hides) on the banner how well the aimed squad or card fares against this troop:
    // 0 bad, 1 good, 2 neutral (no mark); nothing without a banner.
    virtual void ShowEfficiencyOrder(bool /*status*/, int32_t /*efficiencyType*/) {}
    // The view's scene object still exists.
    [[nodiscard]] virtual bool Exists() const = 0;
    // The entity the view's entity binding holds; none when it has no binding.
    [[nodiscard]] virtual SimKit::EntityHandle Entity() const = 0;
    [[nodiscard]] virtual bool HasEntityBinding() const = 0;
};

class TroopData {
public:
    TroopData(ITroopView& view, std::string code, int32_t idTeam, int32_t localPlayerIdTeam, int32_t idGrade)
        : code(std::move(code)), idTeam(idTeam), isLocalTeam(idTeam == localPlayerIdTeam), idGrade(idGrade), view(&view) {}

    std::string code;
    int32_t idTeam = 0;
    bool isLocalTeam = false;
    int32_t idGrade = 0;  // the grade when registered
    ITroopView* view = nullptr;

    [[nodiscard]] bool IsVisible() const { return view->IsVisible(); }
    [[nodiscard]] bool IsBerserk() const { return view->IsBerserk(); }
    [[nodiscard]] bool IsSquad() const { return view->GetTroopType() == TroopType::Squad; }
    [[nodiscard]] bool IsTrap() const { return view->GetTroopType() == TroopType::Trap; }
    [[nodiscard]] bool IsPortal() const { return view->GetTroopType() == TroopType::Portal; }
    [[nodiscard]] bool IsTower() const { return view->GetTroopType() == TroopType::Tower; }
};

// The troop registry as the battlefield views reach it (the battle manager).
class ITroopRegistry {
public:
    virtual ~ITroopRegistry() = default;
    virtual std::shared_ptr<TroopData> AddTroop(ITroopView& view, const std::string& code, int32_t idTeam,
                                                int32_t idGrade) = 0;
    virtual void RemoveTroop(const ITroopView& view) = 0;
    [[nodiscard]] virtual int32_t GetLocalPlayerIdTeam() const = 0;
};

}  // namespace Halvrek::Client::Battle::Troops
