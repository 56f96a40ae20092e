/*
 * Keeps the queued actions in a public list and runs them in order on request; the list is not
 * cleared afterwards.
 */
#pragma once
// A notification queue for exercising model mutators without a command.
#include <vector>

#include "meta/model/IPostExecutionEvents.h"

namespace Halvrek::SharedLogic::MetaModels::Testing {

class TestQueue final : public IPostExecutionEvents {
public:
    void AddPostExecutionEvents(PostExecutionAction action) override { actions.push_back(std::move(action)); }
    void InvokePostExecutionEvents() override {
        for (size_t i = 0; i < actions.size(); ++i)
            if (actions[i]) {
                // Copied because an action may queue another, which can reallocate the vector
                // while it runs.
                auto a = actions[i];
                a();
            }
    }
    std::vector<PostExecutionAction> actions;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Testing
