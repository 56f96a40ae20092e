#pragma once
// The queue of change notifications of a running command. Model mutators take it and append
// the notification; the queue runs once the outermost command has finished.
#include <functional>

namespace Halvrek::SharedLogic::MetaModels {

using PostExecutionAction = std::function<void()>;

class IPostExecutionEvents {
public:
    // Appends an action; an empty action is allowed and skipped when the queue runs.
    virtual void AddPostExecutionEvents(PostExecutionAction action) = 0;
    virtual void InvokePostExecutionEvents() = 0;

protected:
    ~IPostExecutionEvents() = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels
