/*
 * Ties the grid's emoji views to the deck models and the deck strip, and keeps the state a
 * selection or drag needs between pointer events. The view list, the cached sort orders and the
 * selection fields refer to the same views, so they have to stay in step when views are recreated.
 * Handler tokens are kept per view and per deck slot so that each subscription can be ended
 * individually. The selection placeholder arrives through Initialize, not the constructor, so code
 * that uses it depends on that call having come first.
 */
#pragma once
// The emoji panel's collection grid: one view per emoji of the collection, check marks on the emojis of
// the current deck, "new" badges cleared as the player touches emojis, two sort orders, selecting a
// usable emoji and putting it into the current deck (use button or a drag onto the deck strip), and the
// tooltip that says where a locked emoji can be obtained. It reaches the rest of the panel only through
// its events.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/collection/CollectionPorts.h"
#include "client/social/emoji/EmojiContentViewUI.h"
#include "client/social/emoji/EmojiDeckList.h"
#include "client/social/emoji/EmojiPlayerDecks.h"
#include "client/social/emoji/EmojiSelectionProxies.h"
#include "client/social/emoji/EmojiViewFactories.h"
#include "client/social/emoji/GeneralDeckController.h"
#include "meta/model/Event.h"

namespace Halvrek::Client::Social {

// Where an emoji can be obtained: the shop, the trophy road and the war pass seasons.
class IEmojiRewardSources {
public:
    virtual ~IEmojiRewardSources() = default;
    [[nodiscard]] virtual bool TryGetProductWithEmoji(const std::string& emojiCode) const = 0;
    // The bool result says whether the emoji was found; an index alone can't, since 0 may be a
    // real position.
    [[nodiscard]] virtual bool TryGetArenaAndRewardIndexWithEmoji(const std::string& emojiCode, int32_t& arenaIndex,
                                                                  int32_t& rewardIndex) const = 0;
    virtual bool TryGetLevelIndexWithEmojiCurrentSeason(const std::string& emojiCode, int32_t& levelIndex,
                                                        bool& isWarPassReward) const = 0;
    virtual bool TryGetLevelIndexWithEmojiPrevSeason(const std::string& emojiCode, int32_t& levelIndex,
                                                     bool& isWarPassReward) const = 0;
};

// Collaborators come in as references and are held as plain pointers, so their owner must keep
// them alive for as long as this controller uses them.
class EmojiContentController {
public:
    static constexpr const char* AddEmojiToFullDeck = "Emoji/Message/FailNoSlots";
    static constexpr const char* AddExistEmoji = "Emoji/Message/AddExist";
    static constexpr const char* ShuGuardsmanStartedCode = "shu-guardsman";
    static constexpr const char* PictFiannStartedCode = "pict-fiann";
    static constexpr const char* AfroNeithprincessStartedCode = "afro-neithprincess";
    static constexpr const char* RomPrincipesStartedCode = "rom-principes";

    EmojiContentController(EmojiContentViewUI& viewUI, EmojiPlayerDecks& playerDecks, EmojiDirector& emojiDirector,
                           BaseUIEmojiFactory& factory, Collection::ICollectionAudio& audio, EmojiDragController& dragController,
                           DeckList<EmojiBaseUI>& deckList, IEmojiRewardSources& rewards, Engine::Transform* tooltipObservableRoot,
                           DummyFakeGO& fakeTooltip);
    ~EmojiContentController();
    // Not copyable: a copy would hold the same subscription tokens, and two objects would then try
    // to end the same subscriptions.
    EmojiContentController(const EmojiContentController&) = delete;
    EmojiContentController& operator=(const EmojiContentController&) = delete;

    SharedLogic::Event<> OnCollectionEmojiSelect, OnCollectionEmojiBeginDrag, OnEnableAllSlotsShake, OnDisableAllSlotsShake;
    SharedLogic::Event<bool> OnHighlightArmyBg;
    SharedLogic::Event<bool, const std::string&> OnObscureDeckEmoji;
    // The key is passed by reference while the message constants are plain character pointers, so
    // the string may be a temporary; a listener that keeps it must copy it.
    SharedLogic::Event<const std::string&> OnMessageAddingToDeck;

    // The panel's selection placeholder.
    void Initialize(DummyFakeEmoji& fakeEmoji);
    void FillContent();
    void UpdateSelectedContent();
    void SetUseOrRemoveEmoji(EmojiBaseUI* newEmoji);
    void SortNext(int32_t idSort);
    // Returns a reference, so the list must live in a member such as the sort cache. Map entries
    // keep their address when another sort id is added, but erasing an entry invalidates a
    // reference to it.
    const std::vector<Engine::Ref<EmojiBaseUI>>& GetSortedCollection(int32_t idSort);
    void Dispose();

    [[nodiscard]] EmojiBaseUI* View(const std::string& code) const;
    [[nodiscard]] EmojiBaseUI* SelectedEmoji() const { return selectedEmoji.Get(); }
    [[nodiscard]] EmojiBaseUI* DisplayedEmoji() const { return displayedEmoji.Get(); }
    [[nodiscard]] std::string TooltipText(const std::string& code) const;

private:
    struct Handlers {
        int up = 0, beginDrag = 0, drag = 0, endDrag = 0, action = 0;
    };

    void SetViewed(EmojiBaseUI& view);
    void Raise(EmojiBaseUI& view);
    void Lower(EmojiBaseUI& view);
    void OnPress(EmojiBaseUI& view);
    void OnRelease(EmojiBaseUI& view);
    void OnBeginDrag(const Halvrek::UI::PointerEventData& e, EmojiBaseUI& view);
    void OnEmojiDrag(const Halvrek::UI::PointerEventData& e);
    void OnEmojiEndDrag(const Halvrek::UI::PointerEventData& e, EmojiBaseUI& view);
    void OnScrollEnd(const Halvrek::UI::PointerEventData& e, EmojiBaseUI& view);
    void OnUseAction(EmojiAction action);
    void ReplaceStep(Mathf::Vector2 position);
    void ToggleTooltip(EmojiBaseUI& view);
    void CloseTooltip();
    void Message(const char* key);
    // The member pointer picks which token to work on, so one function serves all five handlers,
    // for example with &Handlers::drag.
    void Detach(EmojiBaseUI& view, int Handlers::*which);
    // Empty when no slot is hit, which keeps a miss distinct from slot index 0.
    [[nodiscard]] std::optional<int32_t> SlotIndexUnder(Mathf::Vector2 position) const;
    // Const and returned by value, so building an order can't itself change the cache; storing the
    // result is up to the caller.
    [[nodiscard]] std::vector<Engine::Ref<EmojiBaseUI>> BuildSort(int32_t idSort) const;

    EmojiContentViewUI* viewUI_;
    EmojiPlayerDecks* playerDecks_;
    EmojiDirector* emojiDirector_;
    BaseUIEmojiFactory* factory_;
    Collection::ICollectionAudio* audio_;
    EmojiDragController* dragController_;
    DeckList<EmojiBaseUI>* deckList_;
    IEmojiRewardSources* rewards_;
    Engine::Transform* tooltipObservableRoot_;
    DummyFakeGO* fakeTooltip_;
    // Null until the placeholder has been supplied.
    DummyFakeEmoji* fakeEmoji_ = nullptr;

    std::vector<std::pair<std::string, Engine::Ref<EmojiBaseUI>>> emojiKeyValue;  // creation order
    // Keyed by sort id. An order built before the views are recreated would still list the old
    // ones, so entries must not outlive the views they were built from.
    std::map<int32_t, std::vector<Engine::Ref<EmojiBaseUI>>> cachedCollectionSorts;
    Engine::Ref<EmojiBaseUI> selectedEmoji;
    size_t selectedEmojiCacheParent = 0;
    Engine::Ref<EmojiBaseUI> displayedEmoji;
    Engine::Ref<EmojiBaseUI> lastSelectedEmoji;
    bool skipSelectEmoji = false;
    // Keyed by the view's address without keeping the view itself. An entry has to go when its
    // view does, since a later view could be given the same address and would appear to have
    // handlers already.
    std::map<const EmojiBaseUI*, Handlers> handlers_;
    SharedLogic::Event<Mathf::Vector2>::Token replaceToken_ = 0;
    // Each token is paired with the slot that issued it, because it can be ended only there, even
    // if another deck has become current since.
    std::vector<std::pair<SharedLogic::MetaModels::Emoji::EmojiDeckSlot*, SharedLogic::Event<>::Token>> slotTokens_;
    std::vector<Engine::Ref<EmojiBaseUI>> emptySort_;
};

}  // namespace Halvrek::Client::Social
