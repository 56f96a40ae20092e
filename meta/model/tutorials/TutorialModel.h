/*
 * Tracks whether one tutorial, identified by its code, is finished. Completion is stored at once
 * and announced later through the post-execution queue.
 */
#pragma once
#include "meta/model/Event.h"
#include "meta/model/IPostExecutionEvents.h"
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Tutorials {

class TutorialModel {
public:
    Event<> OnCompleted;

    NullableString Code;
    bool IsCompleted = false;

    void Complete(IPostExecutionEvents& events) {
        // Set before queueing, so a handler already sees the finished state.
        IsCompleted = true;
        // The queued call holds a pointer to this object, which must not be moved or destroyed
        // before the queue runs. Each call to Complete queues another notification.
        events.AddPostExecutionEvents([this] { OnCompleted.Invoke(); });
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Code">(&TutorialModel::Code),
                         Key<"IsCompleted">(&TutorialModel::IsCompleted));
    }

    friend bool operator==(const TutorialModel&, const TutorialModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Tutorials
