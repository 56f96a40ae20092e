/*
 * Forwards sprite lookups to the common provider and builds quest tiles: template lookup,
 * instantiation, tween injection, then a QuestTileFace through which the quest records drive the
 * tile.
 */
#include "client/app/composition/QuestUIPorts.h"

#include "client/shell/assets/CommonSpritesProvider.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "platform/engine/Tweens.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

std::optional<std::string> QuestSprites::GetQuestIconSprite(const std::string& key) { return sprites_->GetQuestIconSprite(key); }

std::optional<std::string> QuestSprites::GetQuestBGSprite(std::string_view typeName) { return sprites_->GetQuestBGSprite(typeName); }

Quests::IQuestItemUI* TemplateQuestTiles::CreateQuestTile(const std::string& templateKey) {
    Progression::QuestItemUI* model = nullptr;
    if (!templates_->TryGetModel<Progression::QuestItemUI>(templateKey, KeepObjectsType::DestroyOnClear, model)) return nullptr;
    auto* tile = factory_->InstantiateTemplate<Progression::QuestItemUI>(model->gameObject());
    if (!tile) return nullptr;
    // Tweens are optional to this class, so a null manager just skips the injection.
    if (tweens_) tile->Inject(*tweens_);
    // The face sits on the tile's own game object and points back at the tile; the caller gets a
    // pointer to that component, not ownership.
    return &tile->gameObject().AddComponent<QuestTileFace>(*tile);
}

} // namespace Halvrek::Client
