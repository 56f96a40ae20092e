#pragma once
// The action kinds of the collection's card buttons, the tutorial's lock kinds and the signals the
// collection and deck screens fire or answer. A request signal carries a callback that the owning
// screen calls inside the fire call; no call means no answer.
#include <cstdint>
#include <functional>
#include <string>

#include "client/services/CardSignals.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Cards {
class Card;
}

namespace Halvrek::Client::Collection {

class CollectionCardUI;
class DeckCardUI;

enum class CardAction : int32_t { OnClickAdd = 0, OnClickRemove = 1, OnClickUse = 3, OnClickDetails = 4, OnClickUpgrade = 5 };
enum class LockCollectionActionsType : int32_t { Empty = 0, OnlyTap = 1, OnlyDragToDeck = 2 };
enum class LockDeckActionsType : int32_t { Empty = 0, OnlyTap = 1 };

using Client::OpenCardInfoSignal;
struct DeckCardSelectedSignal {
    std::string Code;
};
struct CollectionCardSelectedSignal {
    std::string Code;
};
struct CollectionCardPutInDeckSignal {
    std::string Code;
};
struct NeedUpdateSoftTipsSignal {};

struct GetDeckPositionSignal {
    std::function<void(Mathf::Vector3)> PositionAction;
};
struct GetDeckCardSignal {
    std::string Code;
    CardAction Action = CardAction::OnClickDetails;
    std::function<void(DeckCardUI*)> Callback;
};
struct LockDeckActionsSignal {
    LockDeckActionsType Type = LockDeckActionsType::Empty;
};
struct GetCollectionCardSignal {
    std::string Code;
    CardAction Action = CardAction::OnClickDetails;
    std::function<void(CollectionCardUI*)> Callback;
};
struct LockCollectionActionsSignal {
    LockCollectionActionsType Type = LockCollectionActionsType::Empty;
};
struct LockCollectionGridSignal {
    bool IsLocked = false;
};

}  // namespace Halvrek::Client::Collection
