#pragma once
// Downloadable content for widget tests: assets by key (with labels), templates built from named
// builders (an asset's bytes name its builder), the asset and template providers over them, the
// container the templates take their dependencies from, and a few player cards.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/services/Card.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/shell/util/LocalizationTable.h"
#include "platform/log/EngineLog.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::UI::Testing {

using Builder = std::function<void(Engine::GameObject& root)>;

// The builders a template asset's bytes may name ("template:<name>").
inline std::map<std::string, Builder>& Builders() {
    static std::map<std::string, Builder> builders;
    return builders;
}

// The player's cards: a model holding the owned ones, and card objects over it. The model and the game
// settings live in the .cpp, so the widget tests do not parse them.
class CardShelf final : public IMetaModelHolder, public Cards::IPlayerResourceChecks {
public:
    CardShelf();
    ~CardShelf() override;
    CardShelf(const CardShelf&) = delete;
    CardShelf& operator=(const CardShelf&) = delete;
    SharedLogic::MetaModels::MetaModel* CurrentMetaModel() override;
    Signals::SignalSubscription SubscribeMetaModelUpdated(std::function<void(SharedLogic::MetaModels::MetaModel&)>) override;
    bool CanSpendGold(int32_t) const override { return true; }
    bool CanSpendRunes(int32_t, Cards::Rarity, Cards::Nation) const override { return true; }

    // grade < 0: not owned (no model record).
    Cards::Card& Add(const std::string& code, Cards::Rarity rarity, Cards::CardType type, int32_t grade, int32_t mana = 3,
                     Cards::Nation nation = Cards::Nation::Rome);
    [[nodiscard]] Cards::Card* Find(const std::string& code) const;
    // Changes the view data of a card made already.
    Cards::CardViewSO& ViewOf(const std::string& code) { return const_cast<Cards::CardViewSO&>(Find(code)->View()); }

private:
    struct State;
    std::unique_ptr<State> state_;
};

struct WidgetRig {
    explicit WidgetRig(const std::vector<Client::Testing::ContentEntry>& entries) : folder(entries) {
        EXPECT_EQ(catalog.Initialize().kind, Engine::CatalogErrorKind::None);
    }

    // "template:<name>" builds the named template; any other bytes a bare root.
    static TemplatesProvider::TemplateReader Reader() {
        return [](const Asset& asset) -> Builder {
            const std::string prefix = "template:";
            if (asset.bytes.rfind(prefix, 0) == 0) {
                auto it = Builders().find(asset.bytes.substr(prefix.size()));
                if (it != Builders().end()) return it->second;
            }
            return [](Engine::GameObject&) {};
        };
    }
    [[nodiscard]] bool Held(const std::string& key) const {
        return assets.LoadedAssetHandlers(KeepObjectsType::DestroyOnClear).count(key) != 0;
    }
    [[nodiscard]] std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& e : logs.Entries())
            if (e.level == Log::LogLevel::Error) out.push_back(e.text);
        return out;
    }

    // Live objects directly under a node.
    static size_t LiveChildren(const Engine::Transform& node) {
        size_t n = 0;
        for (const Engine::Transform* child : node.children()) n += child->gameObject().IsDestroyed() ? 0 : 1;
        return n;
    }

    Client::Testing::LoopRig rig;
    Client::Testing::ContentFolder folder;
    DI::DiContainer container{rig.loop, "ProjectContext"};
    Halvrek::UI::TemplateStore templates{rig.world};
    TemplatesFactory templatesFactory{container, rig.world, templates};
    Engine::ContentCatalog catalog{rig.loop, folder.root};
    RemoteAssetProvider assets{rig.loop, catalog, rig.scenes};
    TemplatesProvider provider{rig.loop, assets, templates, Reader()};
    Log::ScopedLogCapture logs;
    Engine::GameObject& sceneRoot = rig.world.CreateUIObject("SceneRoot");
};

} // namespace Halvrek::Client::UI::Testing
