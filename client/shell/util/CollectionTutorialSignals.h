#pragma once
// What the lobby tutorial tells the collection and deck screens (locks) and hears back from them
// (selections), shared by both sides.
#include <cstdint>
#include <string>

namespace Halvrek::Client {

// What the collection grid and the deck list allow while a lobby tutorial step runs.
enum class LockCollectionActionsType : int32_t { Empty = 0, OnlyTap = 1, OnlyDragToDeck = 2 };
enum class LockDeckActionsType : int32_t { Empty = 0, OnlyTap = 1 };

struct LockCollectionGridSignal {
    bool Status = false;
};
struct LockCollectionActionsSignal {
    LockCollectionActionsType Type = LockCollectionActionsType::Empty;
};
struct LockDeckActionsSignal {
    LockDeckActionsType Type = LockDeckActionsType::Empty;
};
struct CollectionCardSelectedSignal {
    std::string Code;
};
struct CollectionCardPutInDeckSignal {
    std::string Code;
};
struct DeckCardSelectedSignal {
    std::string Code;
};
struct NeedUpdateSoftTipsSignal {};

}  // namespace Halvrek::Client
