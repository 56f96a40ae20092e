// The template components of the shop's screens: the buy confirmation, the chest opening, the special
// tiles, the larger emoji view and the fly-ins beside the currency counters.
#include "client/app/composition/ShopCountdownUI.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/shop/chests/IssueRewardAnimation.h"
#include "client/shop/chests/OpenChestLobbyPanelUI.h"
#include "platform/engine/Animation.h"
#include "client/shop/RewardDisplaysUI.h"
#include "client/shop/RewardFlyInsUI.h"
#include "client/shop/ShopBuyConfirmationPanelMediatorUI.h"
#include "client/shop/ShopSpecialTilesUI.h"
#include "client/social/emoji/ChestEmojiUI.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Fills the component table with the shop's kinds: each Add registers a C++ type under its
// template name, and the chained calls tie template keys to that type's members. Views that look
// their widgets up on waking get lists of names through Named, while the tiles and fly-ins hand
// over member pointers. Members inside a nested struct or a list element go through small accessor
// lambdas. Those lambdas capture at most an index, and by value, so they stay usable after this
// function returns.
void AddShopTemplateComponents(UI::TemplateComponents& components) {
    namespace W = ::Halvrek::UI;
    using Confirmation = Shop::ShopBuyConfirmationPanelViewUI;
    // The view finds each widget by its field's name when it wakes.
    auto confirmation = components.Add<Confirmation>("ShopBuyConfirmationPanelViewUI");
    // The sprites are bound by member pointer, so renaming one of them breaks the build here. The
    // widgets below are bound by string, so a renamed field still compiles and its name has to be
    // changed by hand.
    confirmation.Field("gemSprite", &Confirmation::gemSprite)
        .Field("goldSprite", &Confirmation::goldSprite)
        .Field("tokenDoublersSprite", &Confirmation::tokenDoublersSprite);
    // The first string is the field's name and the second the component kind. The C++ type in the
    // angle brackets has to be kept in step with that kind by hand.
    confirmation.Named<Lobby::MessageDisplayUI>("messageDisplayUI", "MessageDisplayUI");
    for (const char* object : {"defaultItemViewRoot", "confirmationViewRoot", "warpassIcon", "modelViewGO", "defaultView"})
        confirmation.Named(object);
    confirmation.Named<Engine::RectTransform>("defaultViewSpawnParent", "RectTransform");
    confirmation.Named<W::CanvasGroup>("canvasGroup", "CanvasGroup");
    // Entries in one list share a type and a kind, so a further text needs only its name added
    // here, spelled exactly like the field.
    for (const char* text : {"title", "arenaText", "description", "titleDescription", "rewardAmountText", "priceText", "cardAmountText"})
        confirmation.Named<W::Text>(text, "Text");
    for (const char* button :
         {"openDescriptionButton", "confirmButton", "closeButton", "closeButtonDefaultView", "closeButtonDescription", "bgCloseButton"})
        confirmation.Named<W::Button>(button, "Button");
    for (const char* image : {"icon", "bgImage", "bgFrame", "currencyRewardImage", "currencyPriceImage", "modelViewRawImage"})
        confirmation.Named<W::Image>(image, "Image");

    // The chest opening finds its widgets by their fields' names when it wakes.
    components.Add<Shop::ChestSkeletonGraphic>("ChestSkeletonGraphic");
    // "clip" gives the animation one unnamed clip of that many seconds (one without a clip never plays);
    // "clips" named ones, "name:seconds,name:seconds" (the emojis' "show_<code>" and "reset_<code>").
    components.Add<Engine::Animation>("Animation")
        .Setter("clip", UI::FieldForm::Number, [](Engine::Animation& a, const UI::FieldValue& v) {
            // "clip" appends while "clips" replaces the whole list, so their order matters. With
            // clip 2 first and "clips" after it, the unnamed clip is lost; the other way round, it
            // ends up behind the named ones.
            a.clips.push_back({std::string(), static_cast<float>(v.number)});
        })
        .Setter("clips", UI::FieldForm::Text, [](Engine::Animation& a, const UI::FieldValue& v) { a.clips = UI::NamedClips(v.text); })
        .Check("clips", [](const UI::FieldValue& v) {
            // An empty string means the value is accepted, otherwise the text is the error to
            // show. The check runs the same parser as the setter, so both read the value alike,
            // and it asks only that at least one clip comes out.
            return UI::NamedClips(v.text).empty() ? std::string("\"name:seconds,...\" with a name and a length above 0 is expected")
                                                  : std::string();
        });
    auto chest = components.Add<Shop::OpenChestLobbyPanelViewUI>("OpenChestLobbyPanelViewUI");
    for (const char* text : {"_chestNameText", "_goldRewardText", "_goldOnCardText", "_gemRewardText", "_countRevards", "_notificationText"})
        chest.Named<W::Text>(text, "Text");
    for (const char* object : {"_nextCardNewEffectGO", "_notificationGO", "_rootChestGO", "_goldItemTransform", "_cardsRoot"}) chest.Named(object);
    chest.Named<Shop::ChestSkeletonGraphic>("_chestSkeleton", "ChestSkeletonGraphic");
    // Both animations have the same type and kind, so the field name alone tells them apart.
    chest.Named<Engine::Animation>("_chestAnimation", "Animation").Named<Engine::Animation>("_backgroundEffectAnimation", "Animation");

    // The supply-pack and war-pass tiles carry their widgets over to their copies themselves.
    // A tile's countdown: the UI kit's countdown label under the tile's timer interface.
    components.Add<ShopCountdownUI>("ShopCountdownUI");
    using Pack = Shop::ShopItemSupplyPackViewUI;
    // The two timers are declared as IRichTextTimer pointers, so a plain member pointer would not
    // name a concrete component kind. ReferenceAt names ShopCountdownUI, and the accessor returns
    // the interface pointer by reference. The written return type matters: without it the lambda
    // would return a copy, and filling that in would leave the tile's own field unchanged.
    components.Add<Pack>("ShopItemSupplyPackViewUI")
        .Field("dayClaimedSprite", &Pack::dayClaimedSprite)
        .Field("currentDaySprite", &Pack::currentDaySprite)
        .Field("nextDaySprite", &Pack::nextDaySprite)
        .Field("bgFreeSprite", &Pack::bgFreeSprite)
        .Field("bgNotAvailableSprite", &Pack::bgNotAvailableSprite)
        .Reference("title", &Pack::title)
        .Reference("descriptionObject", &Pack::descriptionObject)
        .Reference("description", &Pack::description)
        .Reference("rewardAmountText", &Pack::rewardAmountText)
        .Reference("labelRewardInstantly", &Pack::labelRewardInstantly)
        .Reference("labelRewardInstantlyText", &Pack::labelRewardInstantlyText)
        .Reference("timeLimitObject", &Pack::timeLimitObject)
        .ReferenceAt<ShopCountdownUI>("timeLimitTimer", [](Pack& p) -> Shop::IRichTextTimer*& { return p.timeLimitTimer; })
        .ReferenceAt<ShopCountdownUI>("timerToNextDay", [](Pack& p) -> Shop::IRichTextTimer*& { return p.timerToNextDay; })
        .Reference("specialOfferLabel", &Pack::specialOfferLabel)
        .Reference("specialOfferLabelText", &Pack::specialOfferLabelText)
        .Reference("priceObject", &Pack::priceObject)
        .Reference("priceText", &Pack::priceText)
        .Reference("oldPrice", &Pack::oldPrice)
        .Reference("oldPriceText", &Pack::oldPriceText)
        .Reference("daysObject", &Pack::daysObject)
        .ReferenceList("days", &Pack::days)
        .Reference("timerObject", &Pack::timerObject)
        .Reference("buttonImage", &Pack::buttonImage)
        .Reference("buyButton", &Pack::buyButton)
        .Reference("newLabel", &Pack::newLabel);
    using Pass = Shop::ShopItemWarpassViewUI;
    components.Add<Pass>("ShopItemWarpassViewUI")
        .Reference("title", &Pass::title)
        .Reference("description", &Pass::description)
        .Reference("seasonText", &Pass::seasonText)
        .Reference("seasonEndsText", &Pass::seasonEndsText);

    // The war-token counter's fly-in and the experience fly-in, and the emitters that blink on arrivals.
    components.Add<Shop::ParticleEmitter>("ParticleEmitter");
    using Tokens = Shop::WarTokensRewardDisplayUI;
    // A pointer to member cannot reach through _warTokensSettings to a field inside it, hence the
    // accessors. The dotted keys repeat that path by hand, so moving a field means changing both
    // the key and the lambda.
    components.Add<Tokens>("WarTokensRewardDisplayUI")
        .Reference("startRoot", &Tokens::startRoot)
        .ReferenceAt<Engine::RectTransform>("_warTokensSettings.endRectTransform",
                                            [](Tokens& t) -> Engine::RectTransform*& { return t._warTokensSettings.endRectTransform; })
        .ReferenceAt<Engine::GameObject>("_warTokensSettings.rewardAnimItem",
                                         [](Tokens& t) -> Engine::GameObject*& { return t._warTokensSettings.rewardAnimItem; })
        .ReferenceAt<W::Text>("_warTokensSettings.valueText", [](Tokens& t) -> W::Text*& { return t._warTokensSettings.valueText; })
        .ReferenceListAt<Shop::ParticleEmitter>(
            "_warTokensSettings.blinkParticleSystem",
            [](Tokens& t) -> std::vector<Shop::ParticleEmitter*>& { return t._warTokensSettings.blinkParticleSystem; });
    using Experience = Shop::ExpRewardDisplayUI;
    // The same sort of parts sit directly in this component, so member pointers are enough. The
    // emitter list's key ends in an "s" here, unlike the one in the war-token settings.
    components.Add<Experience>("ExpRewardDisplayUI")
        .Reference("root", &Experience::root)
        .Reference("startRoot", &Experience::startRoot)
        .Reference("rewardAnimItem", &Experience::rewardAnimItem)
        .ReferenceList("blinkParticleSystems", &Experience::blinkParticleSystems);

    // The larger emoji view of the shop's tiles, the confirmation and the chest opening: one look per
    // emoji group (0 text, 1 picture), each with its root and background, and the name line.
    using ChestEmoji = Social::ChestEmojiUI;
    // Both looks share the one name line, so it is linked once, outside the loop.
    auto chestEmoji = components.Add<ChestEmoji>("ChestEmojiUI").Link("_emojiNameText", &ChestEmoji::_emojiNameText);
    // The index does three jobs: position in the list, number in the key and value of the emoji
    // group. Reordering the group's values would therefore attach the looks to the wrong groups.
    for (size_t i = 0; i < 2; ++i) {
        const auto look = [i](ChestEmoji& e) -> ChestEmoji::EmojiData& {
            // The list grows on demand, so links may be resolved in any order: asking an empty
            // list for look 1 creates entries 0 and 1. Growing can move the entries, so a returned
            // reference must not be kept across another call.
            if (e._emojiData.size() <= i) e._emojiData.resize(i + 1);
            // Entry 0 gets its group only when one of its own links is resolved, not when look 1
            // makes the list grow.
            e._emojiData[i]._emojiType = static_cast<Social::EmojiGroup>(i);
            return e._emojiData[i];
        };
        const std::string at = "_emojiData." + std::to_string(i) + ".";
        // For i = 1 the keys are "_emojiData.1._emojiRootGO" and "_emojiData.1._bgImage". The
        // "auto&" return keeps the reference to the field; plain "auto" would yield a copy of the
        // pointer.
        chestEmoji.LinkAt<Engine::GameObject>(at + "_emojiRootGO", [look](ChestEmoji& e) -> auto& { return look(e)._emojiRootGO; })
            .LinkAt<W::Image>(at + "_bgImage", [look](ChestEmoji& e) -> auto& { return look(e)._bgImage; });
        // Only the widget that fits the group is linked: look 0 has no icon key and look 1 no text
        // key.
        if (i == 0)
            chestEmoji.LinkAt<W::Text>(at + "_emojiText", [look](ChestEmoji& e) -> auto& { return look(e)._emojiText; });
        else
            chestEmoji.LinkAt<W::Image>(at + "_emojiIcon", [look](ChestEmoji& e) -> auto& { return look(e)._emojiIcon; });
    }
}

} // namespace Halvrek::Client
