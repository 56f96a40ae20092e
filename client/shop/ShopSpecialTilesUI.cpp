/*
 * Fills the widgets of two shop tiles from a product and from services handed over by pointer.
 * Init stores the product and services and draws nothing, so it has to run before UpdateState,
 * which writes the texts, sprites and visibility. The supply-pack tile then passes its stored
 * claim state through the day markers, the next-day timer and the sale countdown. Widgets set
 * directly are checked for null, so a layout may leave them out.
 */
#include "client/shop/ShopSpecialTilesUI.h"

#include "client/shell/util/LocalizationTable.h"
#include "client/shop/ShopUIUtils.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/RectTransform.h"

namespace Halvrek::Client::Shop {
namespace {

// A missing translation shows the key itself rather than an empty text.
std::string Tr(const std::string& key) { return LocalizationTable::Current().Text(key).value_or(key); }

void ShowPart(Engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// The cast yields null for a null pointer and for a transform that is not a RectTransform, so
// callers may pass a parent unchecked.
void Rebuild(Engine::Transform* t) {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(t)) Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// The static fallback outlives the call, so the returned reference stays valid. Otherwise it
// points into the product and lives only as long as that does.
const SharedLogic::Source::RewardData::BaseReward& TileRewardOf(const PurchasableProduct& p) {
    static const SharedLogic::Source::RewardData::BaseReward none;
    return p.reward ? *p.reward : none;
}

// A missing or zero bonus multiplier counts as 1, so an editor slip shows the plain value.
double TileMultiplier(const PurchasableProduct& p) { return p.ftpBonusMultiplier > 0 ? static_cast<double>(p.ftpBonusMultiplier) : 1.0; }

// A missing code is treated like an unknown one, and both give white.
Mathf::Color AmountColor(const std::optional<std::string>& code) {
    const std::string c = code.value_or(std::string());
    if (c == "gold") return ShopUIUtils::GetRewardAmountTextColor(RewardType::Gold);
    if (c == "gems") return ShopUIUtils::GetRewardAmountTextColor(RewardType::Gem);
    if (c == "tokenDoublers") return ShopUIUtils::GetRewardAmountTextColor(RewardType::TokenDoublers);
    return {1, 1, 1, 1};
}

}  // namespace

// The services are kept as plain pointers and must outlive the tile. The claim state is set
// nowhere else, so after a purchase or a claim the tile needs a new Init before UpdateState can
// show the change.
void ShopItemSupplyPackViewUI::Init(const PurchasableProduct& p, std::optional<SupplyPackState> state, IShopSupplyPacks& packs,
                                    Signals::SignalHub& hub, IShopTileServices& shop) {
    product = p;
    supplyPackState = std::move(state);
    packs_ = &packs;
    hub_ = &hub;
    shop_ = &shop;
}

void ShopItemSupplyPackViewUI::UpdateState(const PurchasableProduct& p) {
    product = p;
    if (buyButton) {
        // Clearing first keeps one listener per button however often the tile is refreshed. This
        // must also come before UpdateDaysState, which removes the listener again once today's
        // claim is taken.
        buyButton->onClick.RemoveAllListeners();
        // The lambda reads the product through this, so a click sends the product of the latest
        // refresh. The hub signal goes out before the callback.
        buyButton->onClick.AddListener([this] {
            if (hub_) hub_->Fire(BuyProductClickedSignal{product, &transform(), std::string()});
            if (OnBuyPressed) OnBuyPressed(product);
        });
    }
    if (newLabel) newLabel->SetActive(shop_ && shop_->IsProductNew(product));
    const std::string id = GetItemId();
    if (title) title->text = ShopUIUtils::GetProductTitle(id);
    const auto& reward = TileRewardOf(product);
    const bool owned = supplyPackState.has_value();
    // Reward.Value is the part paid at once, and dividing it by the multiplier gives the daily
    // part. With 700 and a multiplier of 7 the daily part is 100.
    const double daily = static_cast<double>(reward.Value) / TileMultiplier(product);
    if (rewardAmountText) {
        rewardAmountText->color = AmountColor(reward.Code);
        // Before purchase the text shows the whole pack, the instant part plus six daily parts:
        // 100 * 6 + 700 = 1300. An owned pack shows just the 700.
        rewardAmountText->text = owned ? std::to_string(reward.Value) : GeneralNumberText(daily * 6 + reward.Value);
    }
    ShowPart(labelRewardInstantly, !owned);
    if (labelRewardInstantlyText) labelRewardInstantlyText->text = std::to_string(reward.Value) + " " + Tr("Shop/Instantly");
    if (description) description->text = "+" + GeneralNumberText(daily) + " " + Tr("Shop/Daily");
    Rebuild(descriptionObject);
    // The claim state is read only when the pack is owned, as the optional is empty otherwise.
    const bool claimable = owned && packs_ && supplyPackState->IsClaimAvailableToday(packs_->GetNow());
    const bool labelled = product.label.has_value() && !product.label->empty();
    ShowPart(specialOfferLabel, labelled && !owned);
    if (specialOfferLabelText && labelled) specialOfferLabelText->text = ShopUIUtils::GetProductLabelText(*product.label);
    if (buttonImage) buttonImage->sprite = claimable ? bgFreeSprite : bgNotAvailableSprite;
    // The price area disappears for an owned pack that has nothing to claim today.
    ShowPart(priceObject, !owned || claimable);
    if (priceText) priceText->text = ShopUIUtils::SetupPriceText(product.currency, product.price.value_or(std::string()));
    ShowPart(oldPrice, false);
    if (packs_) {
        UpdateDaysState(supplyPackState, *packs_);
        UpdateTimer(supplyPackState, *packs_);
    }
    SetupTimeLimitView(product);
    // Comes after the texts are set, so that the layout is measured with their new sizes.
    if (title) Rebuild(title->transform().parent());
}

// The day markers and the description exclude each other: without claim days the description
// shows, with them the markers do.
void ShopItemSupplyPackViewUI::UpdateDaysState(const std::optional<SupplyPackState>& state, const IShopSupplyPacks& packs) {
    if (!state || !state->claimDays) {
        if (descriptionObject) descriptionObject->gameObject().SetActive(true);
        ShowPart(daysObject, false);
        return;
    }
    const Wire::DateTime now = packs.GetNow();
    const bool available = state->IsClaimAvailableToday(now);
    // The cast allows comparison with the loop index. A negative index would become a huge value
    // and match no marker.
    const size_t current = static_cast<size_t>(state->GetCurrentDayIndex(now));
    size_t i = 0;
    // Markers are matched to claim days by iteration order, not by the day's key.
    for (const auto& [day, claimed] : *state->claimDays) {
        if (i >= days.size()) break;  // more claim days than markers: the rest is not shown
        Engine::Transform* marker = days[i];
        auto* image = marker ? marker->gameObject().GetComponentInChildren<Halvrek::UI::Image>() : nullptr;
        auto* text = marker ? marker->gameObject().GetComponentInChildren<Halvrek::UI::Text>() : nullptr;
        const bool isCurrent = i == current;
        // Today's marker shows the current sprite while its claim is open and the claimed sprite
        // afterwards. With index 2 and an open claim, marker 2 is enlarged to 1.3 and the others
        // stay at 1, claimed or next by their own flag.
        if (image) image->sprite = isCurrent ? (available ? currentDaySprite : dayClaimedSprite) : (claimed ? dayClaimedSprite : nextDaySprite);
        if (marker) {
            const float s = isCurrent ? CurrentDayScale : 1.0f;
            marker->SetLocalScale({s, s, 0});
        }
        if (text) text->SetEnabled(isCurrent ? available : !claimed);
        // Once today's part is taken, a click must not send another request. The next UpdateState
        // adds the listener back.
        if (isCurrent && !available && buyButton) buyButton->onClick.RemoveAllListeners();
        ++i;
    }
    ShowPart(daysObject, true);
    if (descriptionObject) descriptionObject->gameObject().SetActive(false);
}

// The countdown runs only between claims: it is hidden for a pack not owned and while a claim is
// open.
void ShopItemSupplyPackViewUI::UpdateTimer(const std::optional<SupplyPackState>& state, const IShopSupplyPacks& packs) {
    const Wire::DateTime now = packs.GetNow();
    if (!state || state->IsClaimAvailableToday(now)) {
        ShowPart(timerObject, false);
        return;
    }
    const Wire::TimeSpan t = state->GetTimeToNextDay(now);
    if (t == Wire::TimeSpan::Zero) return;
    ShowPart(timerObject, true);
    // The empty callback means the tile does not redraw itself when the countdown ends; that takes
    // another update.
    if (timerToNextDay) timerToNextDay->StartTimer(t, [] {});
}

void ShopItemSupplyPackViewUI::SetupTimeLimitView(const PurchasableProduct& p) {
    // MinValue stands for an offer without an end.
    const bool limited = p.endSale != Wire::DateTime::MinValue;
    if (limited && timeLimitTimer) timeLimitTimer->SetDaysTimer(p.endSale, OfferEnded(hub_));
    ShowPart(timeLimitObject, limited);
}

void ShopItemWarpassViewUI::Init(const PurchasableProduct& p, IShopWarPassSeason& warPass, Signals::SignalHub& hub) {
    product = p;
    warPass_ = &warPass;
    hub_ = &hub;
}

void ShopItemWarpassViewUI::UpdateState(const PurchasableProduct& p) {
    product = p;
    // Without Init there is no season to read, so the product is stored and the texts stay as they
    // were.
    if (!warPass_) return;
    const int32_t season = warPass_->CurrentSeasonId();
    if (seasonText) seasonText->text = Tr("Season") + " " + std::to_string(season) + " | ";
    // The season name comes as two codes, parts 1 and 2, each translated on its own.
    if (title)
        title->text = Tr(warPass_->GetSeasonCode(season, true, 1)) + " " + Tr(warPass_->GetSeasonCode(season, true, 2));
    // The remaining time is written once per update and does not tick by itself.
    if (seasonEndsText) seasonEndsText->text = Tr("EndsIn") + " " + GetTimeText(warPass_->CurrentSeasonTimeLeft());
    if (description) description->text = Tr("WarPass/DoubleYourRewards");
    if (title) Rebuild(title->transform().parent());
}

// Shows the two largest fitting units. 29 hours give 1 day and 5 hours, 90 minutes give 1 hour and
// 30 minutes, and 45 seconds give 0 minutes and 45 seconds. Exactly one day already takes the day
// form.
std::string ShopItemWarpassViewUI::GetTimeText(Wire::TimeSpan t) {
    auto text = [](int64_t a, const char* ua, int64_t b, const char* ub) {
        return std::to_string(a) + Tr(ua) + " " + std::to_string(b) + Tr(ub);
    };
    if (t.Ticks() >= Wire::TimeSpan::TicksPerDay) return text(t.Days(), "D", t.Hours(), "H");
    if (t.Ticks() >= Wire::TimeSpan::TicksPerHour) return text(t.Ticks() / Wire::TimeSpan::TicksPerHour, "H", t.Minutes(), "M");
    return text(t.Ticks() / Wire::TimeSpan::TicksPerMinute, "M", t.Seconds(), "S");
}

// A new widget pointer must be added to this list, or a copied tile would keep driving the
// template's object. The service pointers are not widgets and stay out.
void ShopItemSupplyPackViewUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(title, descriptionObject, description, rewardAmountText, labelRewardInstantly,
              labelRewardInstantlyText, timeLimitObject, timeLimitTimer, specialOfferLabel, specialOfferLabelText,
              priceObject, priceText, oldPrice, oldPriceText, daysObject, days, timerObject, timerToNextDay,
              buttonImage, buyButton, newLabel);
}

void ShopItemWarpassViewUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(title, description, seasonText, seasonEndsText);
}

}  // namespace Halvrek::Client::Shop
