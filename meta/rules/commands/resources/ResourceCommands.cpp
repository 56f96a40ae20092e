/*
 * Carries out the resource commands on the player's model, reached through metaModel(). Currency
 * commands check the amount first, then let the counter change itself, passing the command along;
 * gold and gem gains also queue an accrual notice. Book and rune commands share two templates, one
 * that finds a stack and one that appends it, and fire their change event directly from Execute.
 */
#include <algorithm>
#include <vector>

#include "meta/model/GameProgression.h"
#include "meta/model/MetaModel.h"
#include "meta/model/resources/CounterArithmetic.h"
#include "meta/rules/commands/resources/AddBooksMetaCommand.h"
#include "meta/rules/commands/resources/AddExperienceCommand.h"
#include "meta/rules/commands/resources/AddGemsCommand.h"
#include "meta/rules/commands/resources/AddGoldCommand.h"
#include "meta/rules/commands/resources/AddRunesMetaCommand.h"
#include "meta/rules/commands/resources/AddTokenDoublersCommand.h"
#include "meta/rules/commands/resources/CheatSetBooksMetaCommand.h"
#include "meta/rules/commands/resources/SpendBooksMetaCommand.h"
#include "meta/rules/commands/resources/SpendGemsCommand.h"
#include "meta/rules/commands/resources/SpendGoldCommand.h"
#include "meta/rules/commands/resources/SpendRunesMetaCommand.h"
#include "meta/rules/commands/resources/SpendTokenDoublersCommand.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

using ResourceModel::CheckCurrencyAmount;
using ResourceModel::CheckedCurrencyAdd;
using ResourceModel::GameResources;

namespace {
// The accrual notice reads the command's values when it runs, after the counter's own notice.
void QueueAccrual(BaseMetaCommand& command, GameResources& resources, SharedLogic::Shop::CurrencyType currency, int32_t amount,
                  RewardSource source) {
    // The currency, amount and source are copied into the closure, but resources is held by
    // reference, so that object must still exist when the queued events run.
    command.AddPostExecutionEvents(
        [&resources, currency, amount, source] { resources.InvokeOnCurrencyAccrual(currency, amount, source); });
}
}  // namespace

// The sum from CheckedCurrencyAdd is discarded: the call is there for its check and must come
// before Add, which makes the real change.
void AddGoldCommand::Execute() {
    GameResources& resources = *metaModel().gameResources;
    (void)CheckedCurrencyAdd(resources.Gold->Value, amount);
    resources.Gold->Add(amount, *this);
    QueueAccrual(*this, resources, SharedLogic::Shop::CurrencyType::Gold, amount, RewardSource);
}

void AddGemsCommand::Execute() {
    GameResources& resources = *metaModel().gameResources;
    (void)CheckedCurrencyAdd(resources.Gems->Value, amount);
    resources.Gems->Add(amount, *this);
    QueueAccrual(*this, resources, SharedLogic::Shop::CurrencyType::Gems, amount, RewardSource);
}

void AddTokenDoublersCommand::Execute() {
    (void)CheckedCurrencyAdd(metaModel().gameResources->TokenDoublers->Value, amount);
    metaModel().gameResources->TokenDoublers->Add(amount, *this);
}
void SpendGoldCommand::Execute() {
    CheckCurrencyAmount(amount);
    metaModel().gameResources->Gold->Spend(amount, *this);
}
void SpendGemsCommand::Execute() {
    CheckCurrencyAmount(amount);
    metaModel().gameResources->Gems->Spend(amount, *this);
}
void SpendTokenDoublersCommand::Execute() {
    CheckCurrencyAmount(amount);
    metaModel().gameResources->TokenDoublers->Spend(amount, *this);
}

// The amount goes on unchanged; the maximum comes from the settings handed to AddPoints.
void AddExperienceCommand::Execute() {
    metaModel().gameProgression->ExperienceModel->AddPoints(amount, *gameSettings().experienceSettings, *this);
}

namespace {
// Linear search that skips null entries. The model is cleared first, so a false result leaves it
// null; on success it points at the stored stack, and writing through it changes the player's
// data.
template <class Stack>
bool TryGetStack(RecordArray<Stack>& stacks, int32_t typeId, Stack*& model) {
    model = nullptr;
    if (!stacks) return false;
    for (auto& s : *stacks) {
        if (s && s->TypeId == typeId) {
            model = s.Get();
            return true;
        }
    }
    return false;
}

// Does not look for an existing stack of the kind, so callers search first; a second stack of one
// kind would never be reached, as the search stops at the first match.
template <class Stack>
void AppendStack(RecordArray<Stack>& stacks, int32_t typeId, int32_t amount) {
    std::vector<Box<Stack>> replaced;
    // From here until the final assignment stacks holds a moved-from vector, so nothing may read
    // it in between.
    if (stacks) replaced = std::move(*stacks);
    replaced.emplace_back(Stack(typeId, amount));
    stacks = std::move(replaced);
}

// Keeps the low 32 bits, so 2147483648 becomes -2147483648. Callers subtract and negate in 64 bits
// and narrow here, since signed 32-bit overflow is undefined.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
}  // namespace

namespace Books {

bool BaseBooksMetaCommand::TryGetTypeBookModel(int32_t typeId, ResourceModel::TypeBookModel*& model) const {
    return TryGetStack(metaModel().gameResources->Books, typeId, model);
}
void BaseBooksMetaCommand::AddBookModel(int32_t typeId, int32_t amount) const {
    AppendStack(metaModel().gameResources->Books, typeId, amount);
}

// The event carries the added amount, not the new total: 5 books on a stack of 20 leave 25 and
// report 5.
void AddBooksMetaCommand::Execute() {
    ResourceModel::TypeBookModel* stack = nullptr;
    if (TryGetTypeBookModel(TypeId, stack)) {
        stack->Amount = CheckedCurrencyAdd(stack->Amount, Amount);
    } else {
        CheckCurrencyAmount(Amount);
        AddBookModel(TypeId, Amount);
    }
    metaModel().gameResources->InvokeOnBooksChange(static_cast<ResourceModel::BookType>(TypeId), Amount);
}

// The amount check runs even when there is no stack; in that case no event follows. With a stack
// of 3 and a request for 5, taken is 3, the stack drops to 0 and the event reports -3. An existing
// stack at 0 still fires the event, with 0.
void SpendBooksMetaCommand::Execute() {
    CheckCurrencyAmount(Amount);
    ResourceModel::TypeBookModel* stack = nullptr;
    if (!TryGetTypeBookModel(TypeId, stack)) return;
    const int32_t taken = std::min(stack->Amount, Amount);
    stack->Amount = Wrap(int64_t{stack->Amount} - taken);
    metaModel().gameResources->InvokeOnBooksChange(static_cast<ResourceModel::BookType>(TypeId), Wrap(-int64_t{taken}));
}

// Replaces instead of adding: a stack of 20 set to 5 becomes 5.
void CheatSetBooksMetaCommand::Execute() {
    ResourceModel::TypeBookModel* stack = nullptr;
    if (TryGetTypeBookModel(TypeId, stack))
        stack->Amount = Amount;
    else
        AddBookModel(TypeId, Amount);
    metaModel().gameResources->InvokeOnBooksChange(static_cast<ResourceModel::BookType>(TypeId), Amount);
}

}  // namespace Books

namespace Runes {

bool BaseRunesMetaCommand::TryGetTypeRuneModel(int32_t typeId, ResourceModel::TypeRuneModel*& model) const {
    return TryGetStack(metaModel().gameResources->Runes, typeId, model);
}
void BaseRunesMetaCommand::AddRuneModel(int32_t typeId, int32_t amount) const {
    AppendStack(metaModel().gameResources->Runes, typeId, amount);
}

// Same steps as for books: an existing stack takes the checked sum, while a new one starts at the
// amount after its own check.
void AddRunesMetaCommand::Execute() {
    ResourceModel::TypeRuneModel* stack = nullptr;
    if (TryGetTypeRuneModel(TypeId, stack)) {
        stack->Amount = CheckedCurrencyAdd(stack->Amount, Amount);
    } else {
        CheckCurrencyAmount(Amount);
        AddRuneModel(TypeId, Amount);
    }
    metaModel().gameResources->InvokeOnRunesChange(static_cast<ResourceModel::RuneType>(TypeId), Amount);
}

void SpendRunesMetaCommand::Execute() {
    CheckCurrencyAmount(Amount);
    ResourceModel::TypeRuneModel* stack = nullptr;
    // Leaves without an event when the player has no runes of this kind.
    if (!TryGetTypeRuneModel(TypeId, stack)) return;
    const int32_t taken = std::min(stack->Amount, Amount);
    stack->Amount = Wrap(int64_t{stack->Amount} - taken);
    metaModel().gameResources->InvokeOnRunesChange(static_cast<ResourceModel::RuneType>(TypeId), Wrap(-int64_t{taken}));
}

}  // namespace Runes
}  // namespace Halvrek::SharedLogic::MetaModels::Commands
