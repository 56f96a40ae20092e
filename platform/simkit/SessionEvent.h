#pragma once
// One event as the session delivers it to the client: the event object, the tick and the frame
// that raised it. A verified event keeps its frame (the verified frame right after that tick) alive
// for as long as the client holds the SessionEvent, so lists the event names can be resolved in
// it; dropping the last reference gives the event object back to the session's pool.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/simkit/Frame.h"
#include "platform/simkit/SimEvent.h"
#include "platform/simkit/SimEventList.h"

namespace Halvrek::SimKit {

class SimulationSession;

class SessionEvent {
public:
    SessionEvent(std::unique_ptr<SimEvent> event, std::shared_ptr<const Frame> frame,
                 const SimulationSession* game, std::weak_ptr<SimEventList> pool)
        : event_(std::move(event)), frame_(std::move(frame)), game_(game), pool_(std::move(pool)) {}
    SessionEvent(const SessionEvent&) = delete;
    SessionEvent& operator=(const SessionEvent&) = delete;
    ~SessionEvent() {
        if (auto pool = pool_.lock()) pool->Recycle(std::move(event_));
    }

    [[nodiscard]] const SimEvent& Event() const { return *event_; }
    [[nodiscard]] int32_t Id() const { return event_->Id; }
    [[nodiscard]] int32_t Tick() const { return event_->Tick; }
    // The event as its kind, or nullptr when it is another kind.
    template <class T>
    [[nodiscard]] const T* As() const {
        return dynamic_cast<const T*>(event_.get());
    }
    // Raised by a verified frame (synced kinds always are).
    [[nodiscard]] bool IsVerified() const { return frame_ != nullptr; }
    // The verified frame right after the tick that raised the event; nullptr for an event of a
    // predicted frame (only kinds without frame lists are raised there: read the session's frames).
    [[nodiscard]] const Frame* RaisedFrame() const { return frame_.get(); }
    // A copy of a frame-heap list the event names, read in the frame that raised it; empty when
    // the event has no frame or the handle names no such list there.
    template <class T>
    [[nodiscard]] std::vector<T> ReadList(FrameListPtr<T> list) const {
        std::vector<T> out;
        if (frame_ == nullptr || !frame_->Heap().IsValid(list.Ref, sizeof(T))) return out;
        out.resize(frame_->Heap().Count(list.Ref));
        if (!out.empty()) std::memcpy(out.data(), frame_->Heap().Data(list.Ref), out.size() * sizeof(T));
        return out;
    }
    // The session that simulated the frame (not to be used once the session is destroyed).
    [[nodiscard]] const SimulationSession* Game() const { return game_; }

private:
    std::unique_ptr<SimEvent> event_;
    std::shared_ptr<const Frame> frame_;
    const SimulationSession* game_;
    std::weak_ptr<SimEventList> pool_;
};

using SessionEventPtr = std::shared_ptr<const SessionEvent>;

}  // namespace Halvrek::SimKit
