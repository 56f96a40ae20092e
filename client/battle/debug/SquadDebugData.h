#pragma once
// The entries of the squad debug window's tabs, and the three tab fillers that read one squad from
// the verified frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Client::Battle::Debug {

class ISquadViewData {
public:
    virtual ~ISquadViewData() = default;
    // The number of value rows the entry needs.
    [[nodiscard]] virtual int32_t GetDataCount() const = 0;
    [[nodiscard]] virtual bool IsGroup() const = 0;
    [[nodiscard]] virtual std::string ToText() const = 0;
};

class SquadViewData final : public ISquadViewData {
public:
    SquadViewData(std::string header, std::string data) : header(std::move(header)), data(std::move(data)) {}
    [[nodiscard]] int32_t GetDataCount() const override { return 1; }
    [[nodiscard]] bool IsGroup() const override { return false; }
    // header + ": " + data + "; "
    [[nodiscard]] std::string ToText() const override { return header + ": " + data + "; "; }
    std::string header;
    std::string data;
};

class SquadViewGroupData final : public ISquadViewData {
public:
    explicit SquadViewGroupData(std::string groupName) : groupName(std::move(groupName)) {}
    [[nodiscard]] int32_t GetDataCount() const override { return static_cast<int32_t>(data.size()); }
    [[nodiscard]] bool IsGroup() const override { return true; }
    // "\n--" + group name + ": " and the rows' texts
    [[nodiscard]] std::string ToText() const override;
    std::string groupName;
    std::vector<SquadViewData> data;
};

using SquadViewEntries = std::vector<std::unique_ptr<ISquadViewData>>;
using SquadTabFiller = std::function<void(const SimKit::Frame&, SimKit::EntityHandle, SquadViewEntries&)>;

// The platform's text of a boolean.
[[nodiscard]] inline std::string BoolText(bool value) { return value ? "True" : "False"; }

// Tab 0: the entity's index and the troop's grade.
void FillIdentityTab(const SimKit::Frame& frame, SimKit::EntityHandle entity, SquadViewEntries& entries);
// Tab 1: whether the squad lives, its order, its state machine's state, whether its motor stops.
void FillStateTab(const SimKit::Frame& frame, SimKit::EntityHandle entity, SquadViewEntries& entries);
// Tab 2: per unit, whether it lives and whether it is attacking.
void FillUnitsTab(const SimKit::Frame& frame, SimKit::EntityHandle entity, SquadViewEntries& entries);
[[nodiscard]] std::vector<SquadTabFiller> DefaultTabFillers();

}  // namespace Halvrek::Client::Battle::Debug
