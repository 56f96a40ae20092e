// The template components of the trophy road: the screen with its markers and side informers, the arena
// cell (arena card, progress bar, right border), the endless cell, the bar's reward containers and the
// arena information box with its chest items and chest popup.
#include "client/progression/players/RecycledCellScroller.h"
#include "client/progression/trophy_road/RewardForInformerItemUI.h"
#include "client/progression/trophy_road/TrophyRoadArenaRewardUI.h"
#include "client/progression/trophy_road/TrophyRoadArenaUI.h"
#include "client/progression/trophy_road/TrophyRoadEndlessItemUI.h"
#include "client/progression/trophy_road/TrophyRoadEndlessProgressViewUI.h"
#include "client/progression/trophy_road/TrophyRoadItemUI.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "client/progression/trophy_road/TrophyRoadLobbyPanelViewUI.h"
#include "client/progression/trophy_road/TrophyRoadProgressViewUI.h"
#include "client/progression/trophy_road/TrophyRoadRewardContainerUI.h"
#include "client/progression/trophy_road/TrophyRoadThemedArena.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "client/shop/RewardDisplaysUI.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

namespace {

// Fills the component table for the trophy road by way of five helpers, which
// `AddTrophyRoadTemplateComponents` calls in turn with the same table. Plain members are tied by
// member pointer. Where a member has an interface type, or sits inside a nested struct or a list
// element, an accessor lambda returns a reference to the pointer to be set. Repeated parts get
// keys built in loops, and their accessors capture the side, slot or row by value. Two links carry
// their own code for storing and checking the target.
void AddTrophyRoadScreen(UI::TemplateComponents& components) {
    using namespace Progression;
    namespace W = ::Halvrek::UI;
    using View = TrophyRoadLobbyPanelViewUI;
    // Kept in a variable because the loop below goes on adding links to this same registration
    // after the long chain has ended.
    auto view = components.Add<View>("TrophyRoadLobbyPanelViewUI");
    // These members are interface pointers, so the concrete component type is named separately
    // from the member's own type. Each accessor returns `*&`, a reference to the pointer itself:
    // returning the pointer by value would give the link nothing to write to.
    // "tokenDoublersAnimationUI" has no leading underscore, unlike the keys around it, and follows
    // its member's name exactly.
    view.ReferenceAt<Lobby::MessageDisplayUI>("_messageDisplayUi", [](View& v) -> IMessageDisplayUI*& { return v._messageDisplayUi; })
        .ReferenceAt<Shop::CurrencyDisplayUI>("_currencyDisplayUi", [](View& v) -> ICurrencyDisplayUI*& { return v._currencyDisplayUi; })
        .ReferenceAt<Shop::TokenDoublersAnimationUI>("tokenDoublersAnimationUI",
                                                     [](View& v) -> ITokenDoublersAnimationUI*& { return v.tokenDoublersAnimationUI; })
        .Reference("_arenaReward", &View::_arenaReward)
        .Reference("_currentProgressGO", &View::_currentProgressGO)
        .Reference("_currentProgressText", &View::_currentProgressText)
        .Reference("_bgProgress", &View::_bgProgress)
        .Reference("_scrollRect", &View::_scrollRect)
        .ReferenceAt<RecycledCellScroller>("_trophyRoadScroller", [](View& v) -> RecycledCellList*& { return v._trophyRoadScroller; })
        .Reference("_arenaUnclokAnimation", &View::_arenaUnclokAnimation)
        .Reference("_viewportRectTransform", &View::_viewportRectTransform)
        .Reference("_centreRectTransform", &View::_centreRectTransform)
        .Reference("_loaderGO", &View::_loaderGO)
        .Reference("_bottomCanvasGroup", &View::_bottomCanvasGroup)
        .Reference("_highestRankRoot", &View::_highestRankRoot)
        .Reference("_highestRankTrophy", &View::_highestRankTrophy)
        .Reference("_highestRankDate", &View::_highestRankDate)
        .Reference("_arenasPoolRoot", &View::_arenasPoolRoot)
        .Field("_animationOffset", &View::_animationOffset)
        .ReferenceList("navigationButtons", &View::navigationButtons);
    // Both pairs deduce to `std::pair<const char*, bool>` although the two literals differ in
    // length, so they can share one braced list. Each pass adds the same five links for one side,
    // ten in all, with keys such as "_leftInformer._trophyText" and "_rightInformer._trophyText".
    for (auto [prefix, left] : {std::pair{"_leftInformer.", true}, std::pair{"_rightInformer.", false}}) {
        // C++17 does not let a lambda capture a structured binding, so the flag is copied into an
        // ordinary variable first.
        const bool l = left;
        // Picks the left or right data of whichever view it is given. `l` is captured by value, so
        // copies of this lambda stay valid after the loop pass ends. The reference return type is
        // essential: the links have to reach the view's own data and not a copy of it.
        auto side = [l](View& v) -> View::InformerData& { return l ? v._leftInformer : v._rightInformer; };
        // Made a `std::string` so that the part names can be appended with `+`; two character
        // pointers cannot be added.
        const std::string at = prefix;
        // Each accessor carries its own copy of `side` and calls it on the view it receives, so no
        // address inside a particular view is fixed at registration.
        view.ReferenceAt<W::LayoutGroup>(at + "_rootLayotGroup", [side](View& v) -> W::LayoutGroup*& { return side(v)._rootLayotGroup; })
            .ReferenceAt<Engine::GameObject>(at + "_trophyRoot", [side](View& v) -> Engine::GameObject*& { return side(v)._trophyRoot; })
            .ReferenceAt<W::Text>(at + "_trophyText", [side](View& v) -> W::Text*& { return side(v)._trophyText; })
            .ReferenceAt<W::Button>(at + "_trophyButton", [side](View& v) -> W::Button*& { return side(v)._trophyButton; })
            .ReferenceAt<Engine::GameObject>(at + "_rewardRoot", [side](View& v) -> Engine::GameObject*& { return side(v)._rewardRoot; });
    }
}

// Covers the arena cell and the pieces it is made of: the cell, the arena card, the themed art,
// the progress bar and the reward containers. Each is registered as a type of its own, and the
// cell reaches the card and the bar through `_arenaUi` and `_progressViewUi`.
void AddTrophyRoadArenaCell(UI::TemplateComponents& components) {
    using namespace Progression;
    namespace W = ::Halvrek::UI;
    // The strip of the cards an arena makes available holds the kit's small cards, which it cannot take
    // yet: the cell has none and lists no cards.
    using Cell = TrophyRoadItemUI;
    // `_poolKey` goes through `Field` because it is a plain value set on the component, while the
    // `Reference` entries point at other objects or components.
    components.Add<Cell>("TrophyRoadItemUI")
        .Field("_poolKey", &Cell::_poolKey)
        .Reference("_rootLayoutGroup", &Cell::_rootLayoutGroup)
        .Reference("_root", &Cell::_root)
        .Reference("_rightBorderRoot", &Cell::_rightBorderRoot)
        .Reference("_arenaUi", &Cell::_arenaUi)
        .Reference("_progressViewUi", &Cell::_progressViewUi)
        .Reference("_availableCardsUi", &Cell::_availableCardsUi);

    using Arena = TrophyRoadArenaUI;
    // The active and inactive header sprites and colours are values, so they use `Field`.
    // `_arenaImages` holds several targets under one key and therefore uses `ReferenceList`.
    components.Add<Arena>("TrophyRoadArenaUI")
        .Reference("_root", &Arena::_root)
        .Reference("_arenaElement", &Arena::_arenaElement)
        .Reference("_themedArenaImage", &Arena::_themedArenaImage)
        .Reference("_themedRootArenaName", &Arena::_themedRootArenaName)
        .Reference("_rootArenaName", &Arena::_rootArenaName)
        .Reference("_unlockedArenaGO", &Arena::_unlockedArenaGO)
        .Reference("_lockImageCanvasGroup", &Arena::_lockImageCanvasGroup)
        .Reference("_lockedArenaGO", &Arena::_lockedArenaGO)
        .Reference("_rootArenaNameGO", &Arena::_rootArenaNameGO)
        .ReferenceList("_arenaImages", &Arena::_arenaImages)
        .Reference("_arenaIdText", &Arena::_arenaIdText)
        .Reference("_arenaNameText", &Arena::_arenaNameText)
        .Reference("_arenaUnlockAnimation", &Arena::_arenaUnlockAnimation)
        .Reference("_arenaRewardNotificationGO", &Arena::_arenaRewardNotificationGO)
        .Reference("_animationArenaRoot", &Arena::_animationArenaRoot)
        .Reference("_headerBgImage", &Arena::_headerBgImage)
        .Field("_activeHeaderBGSprite", &Arena::_activeHeaderBGSprite)
        .Field("_inactiveHeaderBGSprite", &Arena::_inactiveHeaderBGSprite)
        .Field("_activeHeaderColor", &Arena::_activeHeaderColor)
        .Field("_inactiveHeaderColor", &Arena::_inactiveHeaderColor)
        // Optional: the matchmaking and countdown cards take no tap; when set it lies in the card's tree.
        .CustomLink(
            "_button",
            [](Arena& arena, Engine::GameObject& target) -> std::string {
                // The link is given an object, while the member needs the button on it, so the
                // component has to be looked up.
                auto* button = target.GetComponent<W::Button>();
                // A non-empty string is the error text. Returning before the assignment leaves
                // `_button` as it was. The lambda spells out its `std::string` return type because
                // this literal and the `{}` below could not be deduced to one type.
                if (!button) return "carries no such component";
                arena._button = button;
                // An empty string means that the link was made.
                return {};
            },
            [](const Arena& arena) {
                // An unset button passes the check, and this is what makes the link optional. The
                // `_chestItemUI` check further down treats an unset member the other way.
                if (!arena._button) return true;
                // Climbs from the button's own transform through its parents, comparing each with
                // the card's transform. For card > frame > button it compares the button, then the
                // frame, then the card, and succeeds on the third step. A button on the card's own
                // object matches at once. Above the topmost transform the parent is null, which
                // ends the loop.
                for (const Engine::Transform* t = &arena._button->transform(); t; t = t->parent())
                    if (t == &arena.transform()) return true;
                // The climb reached the top without meeting the card, so the button belongs to
                // some other tree and the check fails.
                return false;
            });

    // A themed arena's art ("UI/TrophyRoadThemedArena/ArenaLevel_<level>"), lent to the cell's "Animated" root.
    // The content's arts are pictures: none carries a clip, particles or UI effects to link.
    components.Add<TrophyRoadThemedArena>("TrophyRoadThemedArena");

    using Bar = TrophyRoadProgressViewUI;
    // `_progressImageOffset` is a number-like setting and uses `Field`; the current and old
    // progress images are two separate targets, so each needs its own key.
    components.Add<Bar>("TrophyRoadProgressViewUI")
        .Field("_progressImageOffset", &Bar::_progressImageOffset)
        .Reference("_rootLayoutGroup", &Bar::_rootLayoutGroup)
        .Reference("_rewardContainersRoot", &Bar::_rewardContainersRoot)
        .Reference("_currentProgressImage", &Bar::_currentProgressImage)
        .Reference("_oldProgressImage", &Bar::_oldProgressImage);

    using Container = TrophyRoadRewardContainerUI;
    // The keys follow the members' own spelling, so "poolKey" and "RewardRoot" lack the underscore
    // that the arena cell's "_poolKey" has. Keys cannot be carried over from one component to the
    // other unchanged.
    components.Add<Container>("TrophyRoadRewardContainerUI")
        .Field("poolKey", &Container::poolKey)
        .Reference("_root", &Container::_root)
        .Reference("RewardRoot", &Container::RewardRoot)
        .Reference("trophyLabel", &Container::trophyLabel);
}

// Registers the endless cell and its bar as separate types from the arena cell and its bar, since
// a registration is tied to one class and its member pointers.
void AddTrophyRoadEndlessCell(UI::TemplateComponents& components) {
    using namespace Progression;
    namespace W = ::Halvrek::UI;
    using Cell = TrophyRoadEndlessItemUI;
    // The root, layout group and pool key have the same keys as in the arena cell. The progress,
    // reward and bonus description parts have keys of their own.
    components.Add<Cell>("TrophyRoadEndlessItemUI")
        .Field("_poolKey", &Cell::_poolKey)
        .Reference("_root", &Cell::_root)
        .Reference("_rootLayoutGroup", &Cell::_rootLayoutGroup)
        .Reference("_progress", &Cell::_progress)
        .Reference("_rewardRoot", &Cell::_rewardRoot)
        .Reference("_bonusDescriptionRoot", &Cell::_bonusDescriptionRoot);

    using Bar = TrophyRoadEndlessProgressViewUI;
    // When a member is inherited, `&Bar::member` has the base class's pointer-to-member type,
    // which need not match a registration for `Bar`. The four casts make the type explicitly a
    // member of `Bar`. A member declared in `Bar` itself needs no cast, as with the last two
    // links.
    components.Add<Bar>("TrophyRoadEndlessProgressViewUI")
        .Field("_progressImageOffset", &Bar::_progressImageOffset)
        .Reference("_rootLayoutGroup", static_cast<W::LayoutGroup* Bar::*>(&Bar::_rootLayoutGroup))
        .Reference("_rewardContainersRoot", static_cast<Engine::Transform* Bar::*>(&Bar::_rewardContainersRoot))
        .Reference("_currentProgressImage", static_cast<W::Image* Bar::*>(&Bar::_currentProgressImage))
        .Reference("_oldProgressImage", static_cast<W::Image* Bar::*>(&Bar::_oldProgressImage))
        .Reference("_rewardRoot", &Bar::_rewardRoot)
        .Reference("_endlessDescription", &Bar::_endlessDescription);
}

// The reward pictures of the trophy road's and the main screen's informers, one kind per reward kind.
void AddRewardInformerItems(UI::TemplateComponents& components) {
    using namespace Progression;
    // The registrations in this function do not use one another's results, so a new reward kind
    // can be added at any place among them. Its class needs its own entry, even when it has a
    // single image to link.
    components.Add<RewardChestForInformerItemUI>("RewardChestForInformerItemUI").Reference("_chestImage", &RewardChestForInformerItemUI::_chestImage);
    components.Add<RewardRuneForInformerItemUI>("RewardRuneForInformerItemUI").Reference("_runeImage", &RewardRuneForInformerItemUI::_runeImage);
    components.Add<RewardBattleVariantForInformerItemUI>("RewardBattleVariantForInformerItemUI")
        .Reference("_battleVariantImage", &RewardBattleVariantForInformerItemUI::_battleVariantImage);
    components.Add<RewardCardForInformerItemUI>("RewardCardForInformerItemUI")
        .Reference("_amountCardsText", &RewardCardForInformerItemUI::_amountCardsText)
        .Reference("_cardsBGImage", &RewardCardForInformerItemUI::_cardsBGImage);
    // The default arena's object and its image are separate links, so a template has to name both.
    components.Add<ArenaInformerItemUI>("ArenaInformerItemUI")
        .Reference("_arenaImage", &ArenaInformerItemUI::_arenaImage)
        .Reference("_defaultArenaImage", &ArenaInformerItemUI::_defaultArenaImage)
        .Reference("_defaultArena", &ArenaInformerItemUI::_defaultArena);
}

// The arena information box: its tabs, the arena's picture, description, gold and locations, the
// chests that drop there with their contents popup, and the arena-unlock reward.
void AddTrophyRoadArenaInfo(UI::TemplateComponents& components) {
    using namespace Progression;
    namespace W = ::Halvrek::UI;
    using Info = TrophyRoadArenaRewardUI;
    // Held in a variable so that the loop over the location slots can add its links to this
    // registration.
    auto info = components.Add<Info>("TrophyRoadArenaRewardUI");
    // Tabs come in pairs of object, image, text and button, and the colours, text sizes and
    // offsets in active and inactive pairs. A change to the tab look usually concerns both halves
    // of a pair.
    info.Reference("_arenaIDText", &Info::_arenaIDText)
        .Reference("_arenaNameText", &Info::_arenaNameText)
        .Reference("_arenaDescriptionText", &Info::_arenaDescriptionText)
        .Reference("_descriptionScrollRect", &Info::_descriptionScrollRect)
        .Reference("_goldRewardText", &Info::_goldRewardText)
        .Reference("_goldForVictoryTransform", &Info::_goldForVictoryTransform)
        .CustomLink(
            "_chestItemUI",
            [](Info& v, Engine::GameObject& target) {
                // Stores the object itself with no component lookup, so there is no failure to
                // report.
                v._chestItemUI = &target;
                // Written as `std::string()` and not `{}`, because this lambda declares no return
                // type and one cannot be deduced from empty braces.
                return std::string();
            },
            [](const Info& v) { return v._chestItemUI != nullptr; })
        .Reference("_arenaRewardsTransform", &Info::_arenaRewardsTransform)
        .Reference("_themedArenaImage", &Info::_themedArenaImage)
        .ReferenceList("_arenaImages", &Info::_arenaImages)
        .Reference("_unlockedImage", &Info::_unlockedImage)
        .Reference("_lockImage", &Info::_lockImage)
        .Reference("_arenaRewardImage", &Info::_arenaRewardImage)
        .Reference("_arenaRewardButtonBG", &Info::_arenaRewardButtonBG)
        .Reference("_arenaRewardText", &Info::_arenaRewardText)
        .Reference("_arenaRewardGO", &Info::_arenaRewardGO)
        .Field("_activeRewardColor", &Info::_activeRewardColor)
        .Field("_inactiveRewardColor", &Info::_inactiveRewardColor)
        .Reference("_arenaGO", &Info::_arenaGO)
        .Reference("_arenaTabImage", &Info::_arenaTabImage)
        .Reference("_rewardsGO", &Info::_rewardsGO)
        .Reference("_rewardsTabImage", &Info::_rewardsTabImage)
        .Reference("_arenaTabText", &Info::_arenaTabText)
        .Reference("_rewardTabText", &Info::_rewardTabText)
        .Field("_activeTabColor", &Info::_activeTabColor)
        .Field("_inactiveTabColor", &Info::_inactiveTabColor)
        .Field("_activeTabTextSize", &Info::_activeTabTextSize)
        .Field("_inactiveTabTextSize", &Info::_inactiveTabTextSize)
        .Field("_activeTabOffset", &Info::_activeTabOffset)
        .Field("_inactiveTabOffset", &Info::_inactiveTabOffset)
        .Reference("_chestInfoPopup", &Info::_chestInfoPopup)
        .Reference("_arenaTabButton", &Info::_arenaTabButton)
        .Reference("_rewardsTabButton", &Info::_rewardsTabButton)
        .Reference("_claimButton", &Info::_claimButton)
        .Reference("_closeButton", &Info::_closeButton);
    // The location slots, "_availableMaps.<slot>.<part>".
    for (size_t slot = 0; slot < 2; ++slot) {
        // For slot 1 this gives "_availableMaps.1.", and the image key becomes
        // "_availableMaps.1._availableMapImage". The index is part of the key, so templates count
        // slots from 0.
        const std::string at = "_availableMaps." + std::to_string(slot) + ".";
        // Returns the slot's entry in the given view, making it first if needed. `slot` is
        // captured by value because the loop variable changes and then goes out of scope.
        const auto map = [slot](Info& v) -> Info::Map& {
            // Grows the list and does not shrink it. If slot 1 is asked for first on an empty
            // list, the size becomes 2 and slot 0 exists with default values; a later call for
            // slot 0 finds size 2 and changes nothing. Growing can move the entries, so a
            // reference from an earlier call should not be kept.
            if (v._availableMaps.size() <= slot) v._availableMaps.resize(slot + 1);
            return v._availableMaps[slot];
        };
        // Four links per slot, eight for the two slots. Each accessor goes through `map` again, so
        // the links work in whatever order they are used.
        info.ReferenceAt<Engine::GameObject>(at + "_availableMapRootGO", [map](Info& v) -> Engine::GameObject*& { return map(v)._availableMapRootGO; })
            .ReferenceAt<W::Text>(at + "_availableMapNameText", [map](Info& v) -> W::Text*& { return map(v)._availableMapNameText; })
            .ReferenceAt<W::Image>(at + "_availableMapBgImage", [map](Info& v) -> W::Image*& { return map(v)._availableMapBgImage; })
            .ReferenceAt<W::Image>(at + "_availableMapImage", [map](Info& v) -> W::Image*& { return map(v)._availableMapImage; });
    }

    using Item = TrophyRoadArenaRewardChestItemUI;
    // The chest item's own type; the box's `_chestItemUI` link stores a plain object and does not
    // ask for this component.
    components.Add<Item>("TrophyRoadArenaRewardChestItemUI")
        .Reference("_rewardImage", &Item::_rewardImage)
        .Reference("_countCardsText", &Item::_countCardsText)
        .Reference("_button", &Item::_button);

    using Popup = TrophyRoadChestRewardPopupUI;
    // Held in a variable for the rarity rows that are added after this chain.
    auto popup = components.Add<Popup>("TrophyRoadChestRewardPopupUI");
    popup.Reference("_popupRectTransform", &Popup::_popupRectTransform)
        .Setter("_columnPositions", UI::FieldForm::Vector2,
                [](Popup& p, const UI::FieldValue& v) {
                    // Stops at the shorter of the two sequences, so neither is read or written
                    // past its end. With two positions and two numbers both are set; if one number
                    // arrives, the first position changes and the second keeps its value.
                    for (size_t i = 0; i < p._columnPositions.size() && i < v.numbers.size(); ++i)
                        p._columnPositions[i] = static_cast<float>(v.numbers[i]);
                })
        .Reference("_chestNameText", &Popup::_chestNameText)
        .Reference("_goldInChestText", &Popup::_goldInChestText)
        .Reference("_amountCardsInChestText", &Popup::_amountCardsInChestText)
        .Reference("_chanceToGetLegendariesText", &Popup::_chanceToGetLegendariesText)
        .ReferenceList("_rowsGO", &Popup::_rowsGO)
        .Reference("_backgroundButton", &Popup::_backgroundButton);
    // One row per card rarity, "_chestCardByRarityPreview.<row>.<part>"; a row's rarity is its index.
    for (size_t row = 0; row < 5; ++row) {
        // Row 3 yields "_chestCardByRarityPreview.3._rootGO" and
        // "_chestCardByRarityPreview.3._amountCardsByRarity".
        const std::string at = "_chestCardByRarityPreview." + std::to_string(row) + ".";
        // Same scheme as the location slots: the row is captured by value and the entry is made on
        // demand in the popup passed in.
        const auto preview = [row](Popup& p) -> Popup::ChestCardByRarityPreview& {
            // Asking for row 4 of an empty list makes five entries, 0 to 4, and a lower row asked
            // for later is already there.
            if (p._chestCardByRarityPreview.size() <= row) p._chestCardByRarityPreview.resize(row + 1);
            // Sets the rarity on each access, which is harmless to repeat because the value
            // depends on the row alone. Entries that exist merely because a higher row was asked
            // for get theirs when one of their own links is reached. The order of `ChestRarity`
            // therefore decides which rarity a row stands for.
            p._chestCardByRarityPreview[row]._cardRarity = static_cast<Services::ChestRarity>(row);
            return p._chestCardByRarityPreview[row];
        };
        // Two links per row, ten for the five rows, and both lead to the same entry through
        // `preview`.
        popup.ReferenceAt<Engine::GameObject>(at + "_rootGO", [preview](Popup& p) -> Engine::GameObject*& { return preview(p)._rootGO; })
            .ReferenceAt<W::Text>(at + "_amountCardsByRarity", [preview](Popup& p) -> W::Text*& { return preview(p)._amountCardsByRarity; });
    }
}

} // namespace

// The one function here that is visible outside, since the helpers sit in an unnamed namespace. A
// new helper takes effect once it is called from this list.
void AddTrophyRoadTemplateComponents(UI::TemplateComponents& components) {
    AddTrophyRoadScreen(components);
    AddTrophyRoadArenaCell(components);
    AddTrophyRoadEndlessCell(components);
    AddRewardInformerItems(components);
    AddTrophyRoadArenaInfo(components);
}

} // namespace Halvrek::Client
