#pragma once
// What the client meta services use of services built elsewhere (the model director, the client
// clock, the binding table of meta signals, the settings provider, the engine's shared generator),
// kept to the operations they call so each real service can implement or adapt them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "client/services/MetaModelHolder.h"
#include "client/shell/util/GameType.h"
#include "meta/model/MetaModelForward.h"
#include "meta/rules/settings/GameSettingsForward.h"
#include "platform/signals/SignalHub.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::Client::Services {

using SharedLogic::MetaModels::MetaModel;
using GameSettingsModel = SharedLogic::GameSettingsModels::GameSettings;

// Fires the bound meta signal of that name (the binding table's signal name) carrying these command
// arguments in the command's constructor order; the command has run when the call returns.
class IMetaSignalPort {
public:
    virtual ~IMetaSignalPort() = default;
    virtual void FireMetaSignal(std::string_view signalName, SharedLogic::MetaModels::CommandArgs args) = 0;
};

// The client clock of every meta rule.
class IMetaClock {
public:
    virtual ~IMetaClock() = default;
    [[nodiscard]] virtual Wire::DateTime GetNow() const = 0;
};

// The model director's installed model and its MetaModelUpdatedSignal.
using IMetaModelFeed = Client::IMetaModelHolder;

// The settings provider's current game settings (none before the server sent them).
class IGameSettingsSource {
public:
    virtual ~IGameSettingsSource() = default;
    [[nodiscard]] virtual const GameSettingsModel* CurrentGameSettings() const = 0;
};

// The kind of the current battle, as the game director tells it.
using GameType = Client::GameType;

// The local player's outcome of a battle.
enum class LocalPlayerBattleResult : int32_t { Win = 0, Lose = 1, Draw = 2 };

// The engine's shared generator: an integer in [min, max), min when the range is empty.
class ISharedRandom {
public:
    virtual ~ISharedRandom() = default;
    [[nodiscard]] virtual int32_t Range(int32_t min, int32_t max) = 0;
};

}  // namespace Halvrek::Client::Services
