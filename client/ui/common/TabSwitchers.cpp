/*
 * Turns tab enumerators into the names that LogTabError prints; a value cast from outside the
 * enumerators matches no case and yields an empty view.
 */
#include "client/ui/common/TabSwitchers.h"

namespace Halvrek::Client::UI::Lobby::Elements {

std::string_view EnumName(CollectionTabType type) {
    switch (type) {
    case CollectionTabType::Collection: return "Collection";
    case CollectionTabType::Emoji: return "Emoji";
    }
    return {};
}
std::string_view EnumName(FriendTabType type) {
    switch (type) {
    case FriendTabType::Friend: return "Friend";
    case FriendTabType::Invites: return "Invites";
    }
    return {};
}

} // namespace Halvrek::Client::UI::Lobby::Elements
