#pragma once
// The player's currencies and rune and book stacks.
#include <cstdint>
#include <string>
#include <string_view>

#include "meta/model/Event.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/common/RewardSource.h"
#include "meta/model/resources/BaseResourceModel.h"
#include "meta/model/resources/BookType.h"
#include "meta/model/resources/KindName.h"
#include "meta/model/resources/RuneType.h"
#include "meta/model/resources/TypeBookModel.h"
#include "meta/model/resources/TypeRuneModel.h"
#include "meta/model/shop/CurrencyType.h"
#include "meta/model/shop/PaymentData.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::ResourceModel {

class GameResources {
public:
    using CurrencyType = ::Halvrek::SharedLogic::Shop::CurrencyType;
    using RewardSource = Commands::RewardSource;

    Event<::Halvrek::SharedLogic::Shop::PaymentData> OnCurrencyPayment;
    Event<RuneType, int32_t> OnRunesChange;
    Event<BookType, int32_t> OnBooksChange;
    Event<CurrencyType, int32_t, RewardSource> OnCurrencyAccrual;

    // Wire members, in order.
    Box<BaseResourceModel> Gold;
    Box<BaseResourceModel> Gems;
    Box<BaseResourceModel> TokenDoublers;
    RecordArray<TypeRuneModel> Runes;  // one stack per kind ever held, no fixed order
    RecordArray<TypeBookModel> Books;

    // Sets nothing: the form the wire reader fills.
    GameResources() = default;
    GameResources(int32_t goldAmount, int32_t gemsAmount, int32_t tokenDoublersAmount)
        : Gold(BaseResourceModel(goldAmount)),
          Gems(BaseResourceModel(gemsAmount)),
          TokenDoublers(BaseResourceModel(tokenDoublersAmount)),
          Runes(std::vector<Box<TypeRuneModel>>{}),
          Books(std::vector<Box<TypeBookModel>>{}) {}

    // Gems and gold are checked against their counters; every other currency is always enough.
    [[nodiscard]] bool IsCurrencyEnough(CurrencyType currency, int32_t amount) const {
        switch (currency) {
            case CurrencyType::Gems: return Gems->Value >= amount;
            case CurrencyType::Gold: return Gold->Value >= amount;
            default: return true;
        }
    }

    void InvokeOnCurrencyPaymentEvent(const ::Halvrek::SharedLogic::Shop::PaymentData& paymentData) { OnCurrencyPayment.Invoke(paymentData); }
    void InvokeOnCurrencyAccrual(CurrencyType currency, int32_t amount, RewardSource source) {
        OnCurrencyAccrual.Invoke(currency, amount, source);
    }
    void InvokeOnRunesChange(RuneType type, int32_t amount) { OnRunesChange.Invoke(type, amount); }
    void InvokeOnBooksChange(BookType type, int32_t amount) { OnBooksChange.Invoke(type, amount); }

    // The first stack whose kind has the same member name as `type` (RuneType, a card rarity or a
    // nation: values are never compared across enumerations).
    template <NamedKind E>
    bool TryGetRuneModel(E type, TypeRuneModel*& stack) {
        stack = FindStack<RuneType>(Runes, KindName(type));
        return stack != nullptr;
    }
    template <NamedKind E>
    bool TryGetBookModel(E type, TypeBookModel*& stack) {
        stack = FindStack<BookType>(Books, KindName(type));
        return stack != nullptr;
    }

    template <NamedKind E>
    [[nodiscard]] int32_t GetRunes(E type) const {
        const auto* s = FindStack<RuneType>(Runes, KindName(type));
        return s ? s->Amount : 0;
    }
    template <NamedKind E>
    [[nodiscard]] int32_t GetBooks(E type) const {
        const auto* s = FindStack<BookType>(Books, KindName(type));
        return s ? s->Amount : 0;
    }

    // Takes min(max(value, 0), Amount) from the stack and raises OnRunesChange at once with the
    // negated amount taken; nothing at all when the player has no such stack.
    template <NamedKind E>
    void SpendRunes(E type, int32_t value) {
        if (auto* s = FindStack<RuneType>(Runes, KindName(type))) {
            const int32_t taken = Clamp(value, 0, s->Amount);
            s->Amount -= taken;
            OnRunesChange.Invoke(static_cast<RuneType>(s->TypeId), -taken);
        }
    }
    template <NamedKind E>
    void SpendBooks(E type, int32_t value) {
        if (auto* s = FindStack<BookType>(Books, KindName(type))) {
            const int32_t taken = Clamp(value, 0, s->Amount);
            s->Amount -= taken;
            OnBooksChange.Invoke(static_cast<BookType>(s->TypeId), -taken);
        }
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Gold">(&GameResources::Gold),
                         Key<"Gems">(&GameResources::Gems),
                         Key<"TokenDoublers">(&GameResources::TokenDoublers),
                         Key<"Runes">(&GameResources::Runes),
                         Key<"Books">(&GameResources::Books));
    }

    friend bool operator==(const GameResources&, const GameResources&) = default;

private:
    // below min -> min; not above max -> value; else max (so an empty range gives max).
    static int32_t Clamp(int32_t value, int32_t min, int32_t max) {
        if (value < min) return min;
        if (value <= max) return value;
        return max;
    }

    template <class Kind, class Array>
    static auto FindStack(Array& stacks, const std::string& name) -> decltype(stacks->front().Get()) {
        if (!stacks) throw NullReferenceError("null stack array");
        for (auto& s : *stacks) {
            if (KindName(static_cast<Kind>(s->TypeId)) == name) return s.Get();
        }
        return nullptr;
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::ResourceModel
