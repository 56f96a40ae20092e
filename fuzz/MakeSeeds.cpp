// Writes the seed corpus of every fuzz target with the project's own encoders:
//   fuzz_seeds <directory>   ->   <directory>/<target>/<name>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/chests/ChestSettingsTypes.h"
#include "platform/simkit/CommandRegistry.h"
#include "platform/simkit/InputMessage.h"
#include "sim/rules/battle/commands/ApplyCardCommand.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/schema/start/DeckSlot.h"
#include "sim/schema/start/RuntimeConfig.h"
#include "sim/schema/start/RuntimePlayer.h"
#include "sim/setup/CommandSetup.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace {

namespace fs = std::filesystem;
using namespace Halvrek;

// An existing directory is accepted and a file of the same name is overwritten, so the tool can be
// run again over an old corpus. Binary mode keeps bytes equal to a newline from being translated
// on Windows.
void Put(const fs::path& dir, const std::string& name, const std::vector<uint8_t>& bytes) {
    fs::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void SessionInput(const fs::path& dir) {
    SimKit::CommandRegistry registry;
    // The commands must be registered before the loop below, which creates them by id counting up
    // from the returned one.
    const int32_t first = Systems::CommandSetup::RegisterPlayerCommands(registry);
    std::string error;
    std::vector<uint8_t> bytes;
    if (SimKit::InputMessage::Encode(7, false, nullptr, nullptr, registry, bytes, error)) Put(dir, "empty", bytes);
    // Forty equal bytes serve as filler for the player data; they form no real record.
    const std::vector<uint8_t> player(40, 0x5A);
    if (SimKit::InputMessage::Encode(8, false, &player, nullptr, registry, bytes, error,
                                     SimKit::InputMessage::TickChecksum{5, 0x0123456789ABCDEFull}))
        Put(dir, "player-data-checksum", bytes);
    // Tries twelve consecutive ids. One for which Create gives nothing is skipped, and parity
    // alternates the flag so that the seeds cover both of its values.
    for (int32_t id = first; id < first + 12; ++id) {
        std::unique_ptr<SimKit::SimulationCommand> command = registry.Create(id);
        // Only the card command gets its fields filled, with a target of (3, 0, -4) to include a
        // negative coordinate; the others are encoded as created.
        if (auto* card = dynamic_cast<Commands::ApplyCardCommand*>(command.get())) {
            card->SlotID = 2;
            card->HasTargetPosition = true;
            card->TargetPosition = SimKit::FixedVector3{SimKit::FixedPoint::FromInt(3), SimKit::FixedPoint::Zero,
                                                        SimKit::FixedPoint::FromInt(-4)};
        }
        if (command && SimKit::InputMessage::Encode(9, id % 2 == 0, nullptr, command.get(), registry, bytes, error))
            Put(dir, "command" + std::to_string(id), bytes);
    }
}

void StartData(const fs::path& dir) {
    Systems::RuntimeConfig config;
    config.Seed = 12345;
    config.BattleSettings = Systems::DefaultContent::BattleSettingsFor(Systems::BattleMode::WinPoints);
    config.MapSettings = Systems::DefaultContent::MapSettings;
    config.Cards = Systems::DefaultContent::Cards;
    config.Meta = Systems::DefaultContent::Meta;
    config.PrototypeAssetRefs = Systems::DefaultContent::Prototypes;
    if (auto bytes = Systems::RuntimeConfig::ToByteArray(config)) Put(dir, "config", *bytes);
    Systems::RuntimePlayer player;
    player.Name = "Player 0";
    player.LevelIndex = 3;
    // The entries differ in form on purpose of coverage: the first two have a fourth field, while
    // "fireball,1,1," ends with it empty.
    player.DeckSlots = *Systems::DeckSlot::TryParseText("knight,1,2,10;archer,1,2,0;fireball,1,1,", false);
    if (auto bytes = Systems::RuntimePlayer::ToByteArray(player)) Put(dir, "player", *bytes);
}

// Seeds are named by position, file0, file1 and so on, and hold the embedded text byte for byte.
void Content(const fs::path& dir) {
    int i = 0;
    for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles())
        Put(dir, "file" + std::to_string(i++), std::vector<uint8_t>(file.Text.begin(), file.Text.end()));
}

void SettingsRoot(const fs::path& dir) {
    namespace GSM = SharedLogic::GameSettingsModels;
    Wire::PolymorphicTypeRegistry registry;
    GSM::ChestSettingsTypes::Register(registry);
    Wire::SerializerOptions options;
    // The options keep a pointer to the registry, so it must outlive both Serialize calls.
    options.Polymorphic = &registry;
    Put(dir, "empty", Wire::MessagePackSerializer::Serialize(GSM::GameSettings{}, options));
    GSM::GameSettings root;
    // Creates the chest settings and the collection inside them, so this seed reaches a level that
    // the "empty" one leaves unset.
    root.ChestSettings.Emplace().chestSettings.emplace();
    Put(dir, "chests", Wire::MessagePackSerializer::Serialize(root, options));
}

void MetaModel(const fs::path& dir) {
    Put(dir, "new", Wire::MessagePackSerializer::Serialize(SharedLogic::MetaModels::MetaModel{}));
}

}  // namespace

// Expects exactly one argument; otherwise it prints the usage and exits with 2 before writing
// anything. Each seed group goes to its own subdirectory.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds <directory>\n";
        return 2;
    }
    const fs::path root = argv[1];
    SessionInput(root / "session_input");
    StartData(root / "start_data");
    Content(root / "content");
    SettingsRoot(root / "settings_root");
    MetaModel(root / "meta_model");
    return 0;
}
