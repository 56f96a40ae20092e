#pragma once
// What the collection screen needs of the lobby shell, the UI kit's widgets, the emoji service and the
// localisation helpers, in the narrowest form the screen uses.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/collection/CollectionPorts.h"
#include "client/services/PlayerDecks.h"
#include "meta/model/Event.h"
#include "meta/model/shop/ShopItemCategory.h"

namespace Halvrek::Client::Collection {

enum class DeckHeaderAction : uint8_t { OnClickPreset = 0, OnClickMenu = 1, OnClickCopy = 2, OnClickPaste = 3, OnClickClear = 4 };
enum class CollectionTabType : uint8_t { Collection = 0, Emoji = 1 };
enum class LobbyCollectionAction : int32_t {
    OnClickBack = 0, OnClickSort = 1, OnClickBackground = 2, OnClickHome = 3, OnClickGameMode = 4, OnClickGold = 5,
    OnClickComingSoon = 6
};

template <class T>
struct TabStartup {
    T OldCollectionTab{};
    T NewCollectionTab{};
};

struct ConfirmationCollectionConfig {
    std::string MainLocalizationKey;
    std::string PanelTypeLocalizationKey;
};

// The deck header with its clipboard buttons and context menu.
class IDeckHeaderMenu : public IDeckHeaderUI {
public:
    [[nodiscard]] virtual bool ContextMenuIsOpened() const = 0;
    virtual void OpenContextMenu() = 0;
    virtual void CloseContextMenu() = 0;
    virtual void SetContextMenuAsLastParent(Engine::Transform* parent) = 0;
    SharedLogic::Event<DeckHeaderAction> OnClickHeaderButton;
};

// The Collection and Emoji tabs.
class ICollectionSwitcher {
public:
    virtual ~ICollectionSwitcher() = default;
    virtual void OpenTab(CollectionTabType tab) = 0;
    virtual void OpenTabSmooth(CollectionTabType oldTab, CollectionTabType newTab) = 0;
    virtual void SetActiveTabNotification(CollectionTabType tab, bool shown) = 0;
    virtual void SetNotificationText(CollectionTabType tab, const std::string& text) = 0;
    SharedLogic::Event<CollectionTabType> OnClickTabButton;
};

// The lobby conductor's operations the collection screen calls.
class ICollectionConductor {
public:
    virtual ~ICollectionConductor() = default;
    virtual void ClosePanel() = 0;
    virtual void CloseAllExcept(size_t amount) = 0;
    virtual void OpenConfirmationCollectionPanel(std::function<void(bool)> callback, ConfirmationCollectionConfig config) = 0;
    virtual void OpenEmojiPanel(TabStartup<CollectionTabType> startup) = 0;
    virtual void OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) = 0;
};

class IEmojiCounter {
public:
    virtual ~IEmojiCounter() = default;
    [[nodiscard]] virtual int32_t CountNorViewEmoji() const = 0;
};

class IGoldAmount {
public:
    virtual ~IGoldAmount() = default;
    [[nodiscard]] virtual int32_t Gold() const = 0;
};

// The localisation helper's texts of the collection.
class ICollectionTexts {
public:
    virtual ~ICollectionTexts() = default;
    [[nodiscard]] virtual std::string GetBattleModeNameLocalization(BattleMode mode) const = 0;
    virtual bool TryGetCollectionAddCardFeedbackMessage(AddCardResultType type, const Decks::DeckBuildingSettings& rules,
                                                        std::string& text) const = 0;
};

}  // namespace Halvrek::Client::Collection
