#pragma once
// An integer counter (gold, gems, trophies, war tokens...). Add and Spend change the value at once
// and queue OnChange with the amount asked for, not the change applied after bounding.
#include <algorithm>
#include <cstdint>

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

    // No bound and no sign check: a negative amount lowers the value, possibly below 0.
    // Sums wrap in 32 bits (before any bound), the way the server computes them.
    void Add(int32_t amount, IPostExecutionEvents& events) override {
        Value = Wrap(int64_t{Value} + amount);
        QueueChange(amount, events);
    }
    // Value = min(Value + amount, maxValue): the bound can lower the value; no lower bound.
    void Add(int32_t amount, int32_t maxValue, IPostExecutionEvents& events) {
        Value = std::min(Wrap(int64_t{Value} + amount), maxValue);
        QueueChange(amount, events);
    }
    // Never below 0, with no check that the balance suffices.
    void Spend(int32_t amount, IPostExecutionEvents& events) override {
        Value = std::max(0, Wrap(int64_t{Value} - amount));
        QueueChange(Wrap(-int64_t{amount}), events);
    }
    [[nodiscard]] int32_t Amount() const override { return Value; }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Value">(&BaseResourceModel::Value));
    }

    friend bool operator==(const BaseResourceModel& a, const BaseResourceModel& b) { return a.Value == b.Value; }

private:
    static int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
    void QueueChange(int32_t amount, IPostExecutionEvents& events) {
        events.AddPostExecutionEvents([this, amount] { OnChange.Invoke(amount); });
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::ResourceModel
