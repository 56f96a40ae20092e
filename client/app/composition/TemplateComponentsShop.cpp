// The template components of the shop's screens: the buy confirmation and the chest opening.
#include "client/app/composition/TemplateComponentTable.h"
#include "client/shop/chests/IssueRewardAnimation.h"
#include "client/shop/chests/OpenChestLobbyPanelUI.h"
#include "platform/engine/Animation.h"
#include "client/shop/ShopBuyConfirmationPanelMediatorUI.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

void AddShopTemplateComponents(UI::TemplateComponents& components) {
    namespace W = ::Halvrek::UI;
    using Confirmation = Shop::ShopBuyConfirmationPanelViewUI;
    // The view finds each widget by its field's name when it wakes.
    auto confirmation = components.Add<Confirmation>("ShopBuyConfirmationPanelViewUI");
    confirmation.Field("gemSprite", &Confirmation::gemSprite)
        .Field("goldSprite", &Confirmation::goldSprite)
        .Field("tokenDoublersSprite", &Confirmation::tokenDoublersSprite);
    for (const char* object : {"defaultItemViewRoot", "confirmationViewRoot", "warpassIcon", "modelViewGO", "defaultView"})
        confirmation.Named(object);
    confirmation.Named<Engine::RectTransform>("defaultViewSpawnParent", "RectTransform");
    confirmation.Named<W::CanvasGroup>("canvasGroup", "CanvasGroup");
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
            a.clips.push_back({std::string(), static_cast<float>(v.number)});
        })
        .Setter("clips", UI::FieldForm::Text, [](Engine::Animation& a, const UI::FieldValue& v) { a.clips = UI::NamedClips(v.text); })
        .Check("clips", [](const UI::FieldValue& v) {
            return UI::NamedClips(v.text).empty() ? std::string("\"name:seconds,...\" with a name and a length above 0 is expected")
                                                  : std::string();
        });
    auto chest = components.Add<Shop::OpenChestLobbyPanelViewUI>("OpenChestLobbyPanelViewUI");
    for (const char* text : {"_chestNameText", "_goldRewardText", "_goldOnCardText", "_gemRewardText", "_countRevards", "_notificationText"})
        chest.Named<W::Text>(text, "Text");
    for (const char* object : {"_nextCardNewEffectGO", "_notificationGO", "_rootChestGO", "_goldItemTransform", "_cardsRoot"}) chest.Named(object);
    chest.Named<Shop::ChestSkeletonGraphic>("_chestSkeleton", "ChestSkeletonGraphic");
    chest.Named<Engine::Animation>("_chestAnimation", "Animation").Named<Engine::Animation>("_backgroundEffectAnimation", "Animation");
}

} // namespace Halvrek::Client
