#pragma once
// What every frame of one battle shares and nobody changes while it runs: the system list with its
// signal tables, the asset database, the runtime configuration, the kit settings and the type of the
// game's global record. Build one, then create frames from a shared_ptr to it.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/SimulationConfig.h"
#include "platform/simkit/SystemList.h"

namespace Halvrek::SimKit {

class Frame;
class SnapshotSerializer;
struct PlainLayout;

namespace Detail {
template <class T>
struct TypeTag {
    static inline const char Tag = 0;
};
}  // namespace Detail

// How the frame stores the game's global record (FrameGlobals): a plain value record kept inside
// the frame, copied, serialised and checksummed with it.
struct GlobalsType {
    uint32_t Size = 0;
    const void* Tag = nullptr;
    void (*Construct)(void* at) = nullptr;
    void (*Serialize)(SnapshotSerializer& serializer, void* globals) = nullptr;
    const PlainLayout* Layout = nullptr;  // of its serialised values, for the checksum
};

class SimulationContext {
public:
    explicit SimulationContext(std::vector<std::unique_ptr<SimulationSystem>> systems, SimulationConfig config = {})
        : systems_(std::move(systems)), config_(config) {}

    // The game's global record type; serialised through its field table (SnapshotSerializer.h).
    template <class G>
    void SetGlobals();  // defined in SnapshotSerializer.h, which knows how to serialise G

    void SetAssets(std::shared_ptr<const AssetDatabase> assets) { assets_ = std::move(assets); }
    template <class R>
    void SetRuntimeConfig(std::shared_ptr<const R> config) {
        runtimeConfigTag_ = &Detail::TypeTag<R>::Tag;
        runtimeConfig_ = std::move(config);
    }
    // Runs at frame creation after the enabled bits are set and before the systems' on-init:
    // the game fills its globals from the runtime configuration here.
    void SetFrameInitializer(std::function<void(Frame&)> init) { initializer_ = std::move(init); }

    [[nodiscard]] const SystemList& Systems() const { return systems_; }
    [[nodiscard]] const SimulationConfig& Config() const { return config_; }
    [[nodiscard]] const AssetDatabase* Assets() const { return assets_.get(); }
    [[nodiscard]] const GlobalsType& Globals() const { return globals_; }
    [[nodiscard]] const std::function<void(Frame&)>& Initializer() const { return initializer_; }
    template <class R>
    [[nodiscard]] const R* RuntimeConfig() const {
        return runtimeConfigTag_ == &Detail::TypeTag<R>::Tag ? static_cast<const R*>(runtimeConfig_.get()) : nullptr;
    }

    GlobalsType globals_;  // public for SetGlobals' definition; set it only through SetGlobals

private:
    SystemList systems_;
    SimulationConfig config_;
    std::shared_ptr<const AssetDatabase> assets_;
    std::shared_ptr<const void> runtimeConfig_;
    const void* runtimeConfigTag_ = nullptr;
    std::function<void(Frame&)> initializer_;
};

}  // namespace Halvrek::SimKit
