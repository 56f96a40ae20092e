/*
 * A resource counter seen through one interface: changes carry the queue for events raised after
 * execution, and a subscription is ended by its token.
 */
#pragma once
#include <cstdint>

#include "meta/model/Event.h"
#include "meta/model/IPostExecutionEvents.h"

namespace Halvrek::SharedLogic::MetaModels::ResourceModel {

class IResourceModel {
public:
    using ChangeEvent = Event<int32_t>;

    virtual ChangeEvent::Token SubscribeOnChange(ChangeEvent::Handler handler) = 0;
    virtual bool UnsubscribeOnChange(ChangeEvent::Token token) = 0;
    virtual void Add(int32_t amount, IPostExecutionEvents& events) = 0;
    virtual void Spend(int32_t amount, IPostExecutionEvents& events) = 0;
    [[nodiscard]] virtual int32_t Amount() const = 0;

protected:
    // Protected, so code holding only this interface cannot delete the counter.
    ~IResourceModel() = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::ResourceModel
