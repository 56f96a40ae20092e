/*
 * Builds bot-AI assets from JSON by class name and plugs that into the kit's loader. RegisterWith
 * installs one factory per class, each calling back into Make; LoadText and LoadFile run a
 * temporary loader set up that way. Graphs also receive the node registry, while blackboard
 * initializers need only their data.
 */
#include "platform/botai/BotAiAssetLoader.h"

#include "platform/botai/AiLoadError.h"
#include "platform/botai/BlackboardInitializer.h"
#include "platform/botai/StateMachineGraph.h"

namespace Halvrek::BotAI {

using nlohmann::json;

std::unique_ptr<SimKit::SimAsset> BotAiAssetLoader::Make(std::string_view className, const json& data,
                                                        std::string& error) const {
    // Only AiLoadError becomes a null result with a message; other exceptions pass through to the
    // caller.
    try {
        if (className == StateMachineGraph::ClassName) {
            auto g = std::make_unique<StateMachineGraph>();
            g->LoadInto(data, *registry_);
            return g;
        }
        if (className == BlackboardInitializer::ClassName) {
            auto i = std::make_unique<BlackboardInitializer>();
            i->LoadInto(data);
            return i;
        }
    } catch (const AiLoadError& e) {
        error = e.what();
        return nullptr;
    }
    error = "unknown class (StateMachineGraph or BlackboardInitializer)";
    return nullptr;
}

void BotAiAssetLoader::RegisterWith(SimKit::AssetLoader& loader) const {
    for (std::string_view cls : {StateMachineGraph::ClassName, BlackboardInitializer::ClassName}) {
        // The factory keeps a pointer to this object and its own copy of cls, since the loop
        // variable is gone when it runs.
        loader.RegisterFactory(std::string(cls), [this, cls](const json& data, std::string& error) {
            return Make(cls, data, error);
        });
    }
}

bool BotAiAssetLoader::LoadText(std::string_view text, SimKit::AssetDatabase& db, std::string& error) const {
    // The loader dies with this call, so its factories cannot outlive this object.
    SimKit::AssetLoader loader;
    RegisterWith(loader);
    return loader.LoadText(text, db, error);
}

bool BotAiAssetLoader::LoadFile(const std::filesystem::path& file, SimKit::AssetDatabase& db, std::string& error) const {
    SimKit::AssetLoader loader;
    RegisterWith(loader);
    return loader.LoadFile(file, db, error);
}

}  // namespace Halvrek::BotAI
