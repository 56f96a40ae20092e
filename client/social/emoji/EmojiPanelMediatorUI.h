#pragma once
// The emoji tab of the collection screen: the player's gold and gems, the emoji deck strip, the emoji
// collection grid with its sort switch, the deck header's preset, menu, copy, paste and clear actions
// behind confirmations, the navigation buttons and a transient notification line.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/collection/CollectionScreenPorts.h"
#include "client/lobby/conductor/LobbyScreenFaces.h"
#include "client/social/emoji/EmojiButton.h"
#include "client/social/emoji/EmojiContentController.h"
#include "client/social/emoji/EmojiPresetGenerator.h"
#include "client/social/emoji/GeneralDeckController.h"
#include "client/ui/MediatorUI.h"
#include "meta/model/shop/ShopItemCategory.h"
#include "platform/engine/Animation.h"

namespace Halvrek::Client::Social {

using Collection::CollectionTabType;
using Collection::DeckHeaderAction;

// The lobby conductor's operations the emoji panel calls.
class IEmojiPanelConductor {
public:
    virtual ~IEmojiPanelConductor() = default;
    virtual void ClosePanel() = 0;
    virtual void OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) = 0;
    virtual void OpenConfirmationCollectionPanel(std::function<void(bool)> callback, Collection::ConfirmationCollectionConfig config) = 0;
    // The card collection in place of this panel, its sort reset to the stored one, no target card and
    // its tabs moved from the start-up's old tab to its new one.
    virtual void OpenCollectionInsteadTop(Collection::TabStartup<CollectionTabType> startup) = 0;
};

class IPlayerCurrencies {
public:
    virtual ~IPlayerCurrencies() = default;
    [[nodiscard]] virtual int32_t Gold() const = 0;
    [[nodiscard]] virtual int32_t Gems() const = 0;
};

class ICurrencyDisplay {
public:
    virtual ~ICurrencyDisplay() = default;
    virtual void UpdateGoldAndGems(int32_t gold, int32_t gems) = 0;
};

class EmojiPanelViewUI final : public Engine::Cloneable<EmojiPanelViewUI, UI::BaseViewUI> {
public:
    Halvrek::UI::Text* _sortText = nullptr;
    Halvrek::UI::Text* _currencyText = nullptr;
    Engine::Transform* _dragRoot = nullptr;
    EmojiContentViewUI* contentView = nullptr;
    Collection::IDeckHeaderMenu* _deckHeader = nullptr;
    EmojiDecksListViewUI* _deckList = nullptr;
    ICurrencyDisplay* _currencyDisplayUI = nullptr;
    DummyFakeEmoji _fakeEmoji;
    DummyFakeGO _fakeTooltip;
    Collection::ICollectionSwitcher* _collectionSwitcher = nullptr;
    Engine::GameObject* _notificationGO = nullptr;
    Engine::Animation* _notificationAnimation = nullptr;
    Halvrek::UI::Text* _notificationText = nullptr;
    std::vector<EmojiButton*> _navigationButtons;
    Halvrek::UI::LayoutGroup* _horizontalLayoutGroup = nullptr;
    Engine::RectTransform* _bottomPartRectTransform = nullptr;
    Engine::Transform* _tooltipObservableRoot = nullptr;

    SharedLogic::Event<EmojiAction> OnClickNavigationButton;
    SharedLogic::Event<DeckHeaderAction> OnClickHeaderButton;
    SharedLogic::Event<CollectionTabType> OnClickTabButton;

    [[nodiscard]] EmojiContentViewUI* ContentView() const { return contentView; }
    [[nodiscard]] DummyFakeEmoji& FakeEmoji() { return _fakeEmoji; }
    [[nodiscard]] DummyFakeGO& FakeTooltip() { return _fakeTooltip; }
    [[nodiscard]] Collection::IDeckHeaderMenu* DeckHeader() const { return _deckHeader; }
    [[nodiscard]] Collection::ICollectionSwitcher* CollectionSwitcher() const { return _collectionSwitcher; }
    [[nodiscard]] DeckList<EmojiBaseUI>& List() const { return _deckList->List(); }

    void ShowNotification(const std::string& text);
    void HideNotification() {
        if (_notificationGO) _notificationGO->SetActive(false);
    }
    void SetCurrency(int32_t gold) {
        if (_currencyText) _currencyText->text = std::to_string(gold);
    }
    void UpdateGoldAndGems(int32_t gold, int32_t gems) {
        if (_currencyDisplayUI) _currencyDisplayUI->UpdateGoldAndGems(gold, gems);
    }
    void SetSortText(const std::string& text) {
        if (_sortText) _sortText->text = text;
    }
    // Below an aspect of 1.7 the bottom part is 40 units shorter and 20 lower.
    void SetBottomPartOffset(float screenWidth, float screenHeight);
    // The horizontal layout only for screen match mode 0 (match width or height).
    void SetupHorizontalLayoutGroupState(int32_t screenMatchMode) {
        if (_horizontalLayoutGroup) _horizontalLayoutGroup->SetEnabled(screenMatchMode == 0);
    }

    // A clone finds its own widgets: each field is the object below the view named like it, when there is
    // one; the navigation buttons are the ones below it.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    [[nodiscard]] bool WantsUpdate() const override { return true; }

private:
    struct Tokens {
        Tokens() = default;
        Tokens(const Tokens&) {}
        Tokens& operator=(const Tokens&) { return *this; }
        std::vector<std::pair<EmojiButton*, int>> buttons;
        std::optional<SharedLogic::Event<DeckHeaderAction>::Token> header;
        std::optional<SharedLogic::Event<CollectionTabType>::Token> tabs;
    } tokens_;
};

// The lobby's set-up of the panel. The lobby names the tab to show; the panel's own switcher set-up keeps
// its name for the collection's record (so a call with none stays unambiguous).
class LobbyEmojiPanel : public Lobby::IEmojiPanel {
public:
    void SetCollectionSwitcher(std::optional<Lobby::TabStartup> tab) final { SetLobbyTab(tab); }

protected:
    virtual void SetLobbyTab(std::optional<Lobby::TabStartup> tab) = 0;
};

class EmojiPanelMediatorUI final : public UI::BaseMediatorUI<EmojiPanelViewUI>, public LobbyEmojiPanel {
public:
    static constexpr const char* EmojiSortTypeKey = "EmojiSortType";
    struct Services {
        IEmojiPanelConductor* conductorUI = nullptr;
        IPlayerCurrencies* playerResourceDirector = nullptr;
        EmojiDragController* dragController = nullptr;
        EmojiPlayerDecks* emojiPlayerDecks = nullptr;
        EmojiDirector* emojiDirector = nullptr;
        const EmojiPresetsAsset* presets = nullptr;
        Client::Services::ISharedRandom* random = nullptr;
        IEmojiRewardSources* rewards = nullptr;
        BaseUIEmojiFactory* emojiFactory = nullptr;
        Collection::ICollectionAudio* audioController = nullptr;
        Collection::IIntPreferences* prefs = nullptr;
        Tasks::FrameLoop* loop = nullptr;
        int32_t screenMatchMode = 0;  // of the lobby canvas scaler
        float screenWidth = 1920, screenHeight = 1080;
    };

    EmojiPanelMediatorUI(EmojiPanelViewUI& view, Services services);
    EmojiPanelMediatorUI(EmojiPanelViewUI& view, const std::shared_ptr<Services>& services) : EmojiPanelMediatorUI(view, *services) {}
    ~EmojiPanelMediatorUI() override;

    void Initialize() override;
    void Show() override;
    void Dispose() override;

    // Hides the lobby's overload on purpose: a call with no tab on the panel means the collection's record.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    void SetCollectionSwitcher(const std::optional<Collection::TabStartup<CollectionTabType>>& tabStartup);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    void OnSortContent(int32_t step);
    void OnClickNavigationButton(EmojiAction action);
    void OnClickHeaderButton(DeckHeaderAction action);
    void OnClickTabButton(CollectionTabType tab);

    [[nodiscard]] int32_t IdSort() const { return idSort; }
    [[nodiscard]] GeneralDeckController<EmojiBaseUI>& DecksController() const { return *decksController; }
    [[nodiscard]] EmojiContentController& ContentController() const { return *contentController; }

private:
    // The pair's two tabs: the panel comes from the one it does not show.
    void SetLobbyTab(std::optional<Lobby::TabStartup> tab) override;
    void StopCopyNotification();
    void CloseContextMenuIfOpen();
    void Confirm(const char* mainKey, const char* confirmKey, std::function<void()> onConfirm);
    void ApplyPreset();

    Services s_;
    std::unique_ptr<GeneralDeckController<EmojiBaseUI>> decksController;
    std::unique_ptr<EmojiContentController> contentController;
    int32_t idSort = 1;
    bool isNormalizePosSet = false;
    bool isFirstSetup = true;
    bool disposed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Halvrek::Client::Social
