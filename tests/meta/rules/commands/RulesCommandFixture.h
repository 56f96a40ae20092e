#pragma once
// A new player's model on settings built in code, and a runner that executes one outermost
// command the way the client does (the notification queue runs when it has finished) and replays
// its transaction on a copy of the model through the wire, the way the server approves it. The
// runner's bodies (model serialisation, transaction reading) compile once, in the .cpp.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/model/serialization/ICommandTransaction.h"
#include "meta/model/random/MetaRandom.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/commands/MetaCommandTable.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/meta/rules/commands/NewPlayerModel.h"

namespace Halvrek::SharedLogic::Testing {

// Only the settings a new player's model reads: an empty trophy road and one emoji deck.
inline GameSettingsModels::GameSettings NewPlayerSettings() {
    GameSettingsModels::GameSettings settings;
    GameSettingsModels::TrophyRoadSettings road;
    road.Arenas.emplace();
    settings.TrophyRoadSettings = road;
    SharedLogics::EmojiSystemSettings emoji;
    emoji.DeckSettings = SharedLogics::EmojiDeckSettings{1, 2};
    settings.emojiSystemSettings = emoji;
    return settings;
}

class RulesCommandRun {
public:
    explicit RulesCommandRun(GameSettingsModels::GameSettings gameSettings = NewPlayerSettings());

    // Executes the command as the outermost one, runs the queue, and checks that the server,
    // replaying the transaction on the model as it was, reaches the same hash. Returns the
    // transaction.
    std::unique_ptr<MetaModels::ICommandTransaction> Execute(MetaModels::BaseMetaCommand& command);
    template <class Command, class... Args>
    std::unique_ptr<MetaModels::ICommandTransaction> Run(Args&&... args) {
        Command command(std::forward<Args>(args)...);
        return Execute(command);
    }

    // The hash the server computes for the transaction read back from its bytes.
    std::optional<std::string> ServerHash(const MetaModels::MetaModel& start, const MetaModels::ICommandTransaction& sent);

    [[nodiscard]] std::string Hash() const;

    GameSettingsModels::GameSettings settings;
    MetaModels::MetaModel model;
    size_t queuedCount = 0;  // notifications queued by the last command
};

}  // namespace Halvrek::SharedLogic::Testing
