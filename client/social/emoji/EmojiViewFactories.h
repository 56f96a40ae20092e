#pragma once
// Turn an emoji code into a ready emoji view for each place an emoji is shown: deck slots, the collection
// grid, the battle's emoji bar and speech bubble, reward items and reward results. The base holds it all;
// the lobby and battle factories bind it to their scene's pool and warm that pool.
#include <memory>
#include <string>

#include "client/shell/assets/CommonSpritesProvider.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/assets/SceneObjectsPool.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/social/emoji/ChestEmojiUI.h"
#include "client/social/emoji/EmojiBaseUI.h"
#include "client/social/emoji/EmojiDirector.h"
#include "client/ui/lobby/ILobbyWarmer.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client {
struct EmojiViewSO;
}

namespace Halvrek::Client::Social {

// The emoji view asset of the client settings database (SettingsProvider.EmojiView).
class IEmojiViewSource {
public:
    virtual ~IEmojiViewSource() = default;
    [[nodiscard]] virtual std::shared_ptr<const EmojiViewSO> EmojiView() const = 0;
};

class BaseUIEmojiFactory {
public:
    static constexpr const char* EmojiBaseUIKey = "UI/EmojiBaseUI";
    static constexpr const char* EmojiBaseUITrophyRoadKey = "UI/EmojiBaseUI_TR";
    static constexpr const char* ChestEmojiUIKey = "UI/ChestEmojiUI";
    static constexpr const char* AnimatedEmojiPrefix = "Emoji/";
    static constexpr const char* TextEmojiPrefix = "TextEmoji/";

    BaseUIEmojiFactory(RemoteAssetProvider& remoteAssetProvider, TemplatesProvider& templatesProvider,
                       IEmojiViewSource& settingsProvider, TemplatesFactory& templatesFactory, EmojiDirector& emojiDirector,
                       CommonSpritesProvider& spritesProvider)
        : remoteAssetProvider(&remoteAssetProvider), templatesProvider(&templatesProvider), settingsProvider(&settingsProvider),
          templatesFactory(&templatesFactory), emojiDirector(&emojiDirector), spritesProvider(&spritesProvider) {}
    virtual ~BaseUIEmojiFactory() = default;

    [[nodiscard]] virtual BaseSceneObjectsPool& GetPool() = 0;

    bool TryCreateDeckEmojiUI(const std::string& code, Engine::Transform* parent, EmojiBaseUI*& view);
    bool TryCreateCollectionEmojiUI(const std::string& code, Engine::Transform* parent, EmojiBaseUI*& view);
    bool TryCreateBattleEmojiUI(const std::string& code, Engine::Transform* parent, EmojiBaseUI*& view);
    bool TryCreateBattleHandEmojiUI(const std::string& code, Engine::Transform* parent, EmojiBaseUI*& view);
    bool TryCreateProgressRewardEmojiUI(const std::string& code, Engine::Transform* parent, EmojiBaseUI*& view);
    bool TryCreateChestEmojiUI(const std::string& code, Engine::Transform* parent, ChestEmojiUI*& chestView);

    template <class T>
    bool TryGetTemplateByKey(const std::string& key, T*& objectTemplate) {
        return templatesProvider->TryGetModel<T>(key, KeepObjectsType::DestroyOnClear, objectTemplate);
    }
    // A new instance under the parent, with its dependencies; not pooled.
    template <class T>
    bool TryCreateObjectByKey(const std::string& key, Engine::Transform* parent, T*& instance) {
        instance = nullptr;
        T* objectTemplate = nullptr;
        if (!TryGetTemplateByKey(key, objectTemplate)) return false;
        instance = templatesFactory->InstantiateTemplate<T>(objectTemplate->gameObject(), parent);
        return instance != nullptr;
    }
    bool TryCreateEmoji(const std::string& key, Engine::Transform* parent, EmojiBaseUI*& view);

protected:
    // useAvailableInStart is not read.
    bool TryCreateEmojiUI(const std::string& code, Engine::Transform* parent, bool useAvailableInStart, const std::string& key,
                          EmojiBaseUI*& view);
    [[nodiscard]] std::string TextOf(const std::string& code) const;

    RemoteAssetProvider* remoteAssetProvider;
    TemplatesProvider* templatesProvider;
    IEmojiViewSource* settingsProvider;
    TemplatesFactory* templatesFactory;
    EmojiDirector* emojiDirector;
    CommonSpritesProvider* spritesProvider;
};

// The lobby's factory: views from the lobby pool, warmed with one view per emoji of the collection and
// one per slot of the current deck.
class LobbyUIEmojiFactory final : public BaseUIEmojiFactory, public Lobby::ILobbyWarmer {
public:
    LobbyUIEmojiFactory(RemoteAssetProvider& remoteAssetProvider, TemplatesProvider& templatesProvider,
                        IEmojiViewSource& settingsProvider, TemplatesFactory& templatesFactory, EmojiDirector& emojiDirector,
                        BaseSceneObjectsPool& lobbyPool, CommonSpritesProvider& spritesProvider)
        : BaseUIEmojiFactory(remoteAssetProvider, templatesProvider, settingsProvider, templatesFactory, emojiDirector,
                             spritesProvider),
          pool_(&lobbyPool) {}
    [[nodiscard]] BaseSceneObjectsPool& GetPool() override { return *pool_; }
    void Warm(Lobby::WarmCounts& counts) override;

private:
    BaseSceneObjectsPool* pool_;
};

// The battle's factory: views from the battle pool, warmed with 8 views before a battle.
class BattleUIEmojiFactory final : public BaseUIEmojiFactory {
public:
    static constexpr int WarmCount = 8;
    BattleUIEmojiFactory(RemoteAssetProvider& remoteAssetProvider, TemplatesProvider& templatesProvider,
                         IEmojiViewSource& settingsProvider, TemplatesFactory& templatesFactory, EmojiDirector& emojiDirector,
                         BaseSceneObjectsPool& battlePool, CommonSpritesProvider& spritesProvider, Tasks::FrameLoop& loop)
        : BaseUIEmojiFactory(remoteAssetProvider, templatesProvider, settingsProvider, templatesFactory, emojiDirector,
                             spritesProvider),
          pool_(&battlePool), loop_(&loop) {}
    [[nodiscard]] BaseSceneObjectsPool& GetPool() override { return *pool_; }
    Tasks::Task<void> Warm();

private:
    BaseSceneObjectsPool* pool_;
    Tasks::FrameLoop* loop_;
};

}  // namespace Halvrek::Client::Social
