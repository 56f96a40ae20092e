#pragma once
// Signals about one card that several screens fire and the lobby answers.

namespace Halvrek::Client::Cards {
class Card;
}

namespace Halvrek::Client {

// Asks the lobby to open the card details screen for that card.
struct OpenCardInfoSignal {
    Cards::Card* Card = nullptr;
};

}  // namespace Halvrek::Client
