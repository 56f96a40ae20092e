#pragma once
// The quest records' ports over the shell: the common sprites, and the quest tiles of the scenes.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/progression/quests/QuestItemUI.h"
#include "client/quests/QuestUIAdapters.h"
#include "platform/engine/GameObject.h"

namespace Halvrek::Engine {
class TweenManager;
}

namespace Halvrek::Client {

class CommonSpritesProvider;
class TemplatesProvider;
class TemplatesFactory;

// The quest atlas' sprites of the shell's common sprites provider.
class QuestSprites final : public Quests::IQuestSprites {
public:
    explicit QuestSprites(CommonSpritesProvider& sprites) : sprites_(&sprites) {}
    std::optional<std::string> GetQuestIconSprite(const std::string& key) override;
    std::optional<std::string> GetQuestBGSprite(std::string_view typeName) override;

private:
    CommonSpritesProvider* sprites_;
};

// The quest records' face of a quests-screen tile, added to every tile made from a tile template.
class QuestTileFace final : public Engine::Component, public Quests::IQuestItemUI {
public:
    explicit QuestTileFace(Progression::QuestItemUI& tile) : tile_(&tile) {}
    void Init(const std::string& code) override { tile_->Init(code); }
    void UpdateView(const std::string& code, const Quests::QuestItemUIInfo& info, bool passIsActive,
                    std::function<void()> timerEndCallback) override {
        tile_->UpdateView(code, info, passIsActive, std::move(timerEndCallback));
    }
    [[nodiscard]] Progression::QuestItemUI& Tile() const { return *tile_; }

private:
    Progression::QuestItemUI* tile_;
};

// Tiles made from the template of the key (kept until the template pool is cleared), with the tweens
// their bounce plays on; none when the template is missing or holds no quest tile.
class TemplateQuestTiles final : public Quests::IQuestTileFactory {
public:
    TemplateQuestTiles(std::shared_ptr<TemplatesProvider> templates, std::shared_ptr<TemplatesFactory> factory,
                       std::shared_ptr<Engine::TweenManager> tweens)
        : templates_(std::move(templates)), factory_(std::move(factory)), tweens_(std::move(tweens)) {}
    Quests::IQuestItemUI* CreateQuestTile(const std::string& templateKey) override;

private:
    std::shared_ptr<TemplatesProvider> templates_;
    std::shared_ptr<TemplatesFactory> factory_;
    std::shared_ptr<Engine::TweenManager> tweens_;
};

} // namespace Halvrek::Client
