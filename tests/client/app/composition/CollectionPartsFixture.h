#pragma once
// The pieces the collection and emoji screens' templates share, built on a template's root, each named
// as its field: the Collection and Emoji tabs (objects "CollectionTab" and "EmojiTab"), the deck header
// with its menu button ("MenuButton") and menu ("ContextMenu"), and the emoji panel's gold and gem
// counters ("gold", "gems"). Built in their own file so that the tests need not compile the widgets.
#include "platform/engine/GameObject.h"

namespace Halvrek::Client::Testing {

void AddTabsAndHeader(Engine::GameObject& root);
void AddEmojiCounters(Engine::GameObject& root);

} // namespace Halvrek::Client::Testing
