/*
 * Builds the simulation context the component tests run on and gives them short ways to write
 * fixed-point numbers and to fill or read frame lists. A test makes a context, constructs a frame
 * from it, and then passes that frame to the list helpers.
 */
#pragma once
// A small battle frame for the component tests: the battle's components registered, the battle's
// global record, an asset database the test fills, and optionally a system list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimLog.h"
#include "platform/simkit/SimulationContext.h"
#include "platform/simkit/SimulationSystem.h"
#include "platform/simkit/SnapshotSerializer.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/FrameGlobals.h"
#include "sim/schema/frame/FrameGlobalsContext.h"

namespace Halvrek::Systems::SchemaTest {

// Collects the simulation log's errors while alive.
class LogCapture {
public:
    // The sink is shared by the whole process and captures this object, so two captures must not
    // overlap: the destructor clears the sink and does not restore an earlier one.
    LogCapture() {
        SimKit::SimLog::SetEnabled(true);
        SimKit::SimLog::SetSink([this](SimKit::LogLevel level, std::string_view, std::string_view message) {
            if (level == SimKit::LogLevel::Error) errors.emplace_back(message);
        });
    }
    ~LogCapture() { SimKit::SimLog::SetSink(nullptr); }
    std::vector<std::string> errors;
};

inline std::shared_ptr<const SimKit::SimulationContext> MakeBattleContext(
    std::shared_ptr<const SimKit::AssetDatabase> assets = nullptr,
    std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems = {}) {
    // Repeating the registration changes nothing, so each context can ask for it.
    RegisterBattleComponents();
    auto context =
        std::make_shared<SimKit::SimulationContext>(std::move(systems), SimKit::SimulationConfig{});
    context->SetGlobals<FrameGlobals>();
    if (assets) context->SetAssets(std::move(assets));
    return context;
}

// The scale is 65536 per unit, so 1.5 becomes 98304. The cast drops any remainder towards zero.
inline SimKit::FixedPoint Fp(double v) {
    return SimKit::FixedPoint::FromRaw(static_cast<int64_t>(v * 65536.0));
}
inline SimKit::FixedPoint Raw(int64_t raw) {
    return SimKit::FixedPoint::FromRaw(raw);
}

template <class T>
std::vector<T> Elements(SimKit::Frame& frame, SimKit::FrameListPtr<T> list) {
    std::vector<T> out;
    for (const T& e : frame.ResolveList(list)) out.push_back(e);
    return out;
}

// An empty vector still allocates, so the result is an empty list and not the none handle.
template <class T>
SimKit::FrameListPtr<T> MakeList(SimKit::Frame& frame, std::vector<T> elements, int32_t capacity = 8) {
    SimKit::FrameList<T> list = frame.AllocateList<T>(capacity);
    for (const T& e : elements) list.Add(e);
    return list.Ptr();
}

}  // namespace Halvrek::Systems::SchemaTest
