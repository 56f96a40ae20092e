#pragma once
// The action kinds of the collection's card buttons, the tutorial's lock kinds and the signals the
// collection and deck screens fire or answer. A request signal carries a callback that the owning
// screen calls inside the fire call; no call means no answer.
#include <cstdint>
#include <functional>
#include <string>

#include "client/shell/util/CardSignals.h"
#include "client/shell/util/CollectionTutorialSignals.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Cards {
class Card;
}

namespace Halvrek::Client::Collection {

class CollectionCardUI;
class DeckCardUI;

enum class CardAction : int32_t { OnClickAdd = 0, OnClickRemove = 1, OnClickUse = 3, OnClickDetails = 4, OnClickUpgrade = 5 };
using Client::CollectionCardPutInDeckSignal;
using Client::CollectionCardSelectedSignal;
using Client::DeckCardSelectedSignal;
using Client::LockCollectionActionsSignal;
using Client::LockCollectionActionsType;
using Client::LockCollectionGridSignal;
using Client::LockDeckActionsSignal;
using Client::LockDeckActionsType;
using Client::NeedUpdateSoftTipsSignal;
using Client::OpenCardInfoSignal;

struct GetDeckPositionSignal {
    std::function<void(Mathf::Vector3)> PositionAction;
};
struct GetDeckCardSignal {
    std::string Code;
    CardAction Action = CardAction::OnClickDetails;
    std::function<void(DeckCardUI*)> Callback;
};
struct GetCollectionCardSignal {
    std::string Code;
    CardAction Action = CardAction::OnClickDetails;
    std::function<void(CollectionCardUI*)> Callback;
};

}  // namespace Halvrek::Client::Collection
