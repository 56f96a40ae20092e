#pragma once
#include "meta/model/Event.h"
#include "meta/model/IPostExecutionEvents.h"
#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::MetaModels::Tutorials {

class TutorialModel {
public:
    Event<> OnCompleted;

    NullableString Code;
    bool IsCompleted = false;

    void Complete(IPostExecutionEvents& events) {
        IsCompleted = true;
        events.AddPostExecutionEvents([this] { OnCompleted.Invoke(); });
    }

    friend bool operator==(const TutorialModel&, const TutorialModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Tutorials
