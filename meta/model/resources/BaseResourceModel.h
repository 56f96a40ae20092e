#pragma once
// An integer counter (gold, gems, trophies, war tokens...). Add and Spend change the value at once
// and queue OnChange with the amount asked for, not the change applied after bounding.
#include <algorithm>
#include <cstdint>

#include "meta/model/resources/CounterArithmetic.h"
#include "meta/model/resources/IResourceModel.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::ResourceModel {

class BaseResourceModel final : public IResourceModel {
public:
    ChangeEvent OnChange;

    // The only stored member.
    int32_t Value = 0;

    BaseResourceModel() = default;
    explicit BaseResourceModel(int32_t value) : Value(value) {}
    BaseResourceModel(const BaseResourceModel&) = default;
    BaseResourceModel(BaseResourceModel&&) noexcept = default;
    BaseResourceModel& operator=(const BaseResourceModel&) = default;
    BaseResourceModel& operator=(BaseResourceModel&&) noexcept = default;
    ~BaseResourceModel() = default;

    ChangeEvent::Token SubscribeOnChange(ChangeEvent::Handler handler) override {
        return OnChange.Subscribe(std::move(handler));
    }
    bool UnsubscribeOnChange(ChangeEvent::Token token) override { return OnChange.Unsubscribe(token); }

    // No bound and no sign check: a negative amount lowers the value, possibly below 0. A sum that
    // leaves the 32-bit range throws CounterRangeError and changes nothing.
    void Add(int32_t amount, IPostExecutionEvents& events) override {
        Value = CheckedAdd32(Value, amount);
        QueueChange(amount, events);
    }
    // Value = min(Value + amount, maxValue): the bound can lower the value; no lower bound.
    void Add(int32_t amount, int32_t maxValue, IPostExecutionEvents& events) {
        Value = std::min(CheckedAdd32(Value, amount), maxValue);
        QueueChange(amount, events);
    }
    // Never below 0, with no check that the balance suffices.
    void Spend(int32_t amount, IPostExecutionEvents& events) override {
        const int32_t notified = CheckedAdd32(0, -int64_t{amount});
        Value = std::max(0, CheckedAdd32(Value, -int64_t{amount}));
        QueueChange(notified, events);
    }
    [[nodiscard]] int32_t Amount() const override { return Value; }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Value">(&BaseResourceModel::Value));
    }

    friend bool operator==(const BaseResourceModel& a, const BaseResourceModel& b) { return a.Value == b.Value; }

private:
    void QueueChange(int32_t amount, IPostExecutionEvents& events) {
        events.AddPostExecutionEvents([this, amount] { OnChange.Invoke(amount); });
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::ResourceModel
