#pragma once
// The emoji view factories test's emojis and commands, set up in EmojiViewFactoriesSetUp.cpp: the
// whole settings and the command headers are read there only.
namespace Halvrek::Testing {

class MetaServicesRig;

// Five emojis ("locked" not available on start, "hello" new) in two decks of four slots, the preset
// {"hello"}, the collection's check and preset commands routed, and the model installed.
void InstallFactoryEmojis(MetaServicesRig& meta);

}  // namespace Halvrek::Testing
