/*
 * Fills a battle result card from its prototype and the match figures. Setup fetches the rarity
 * and card type data once, spreads them over the pictures and texts, and passes the ability icons
 * to SetAbilityCard. Each link is tested before use, so a template may leave out any widget. The
 * card is pooled, so Setup runs again on a used instance and Dispose undoes the scale.
 */
#include "client/ui/cards/GameResultCardUI.h"

#include <cctype>

#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/StringExtensions.h"

namespace Halvrek::UI {
namespace {
// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values, which non-ASCII bytes can be where char is signed.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
} // namespace

void GameResultCardUI::Setup(const Client::Cards::CardPrototype& cardPrototype, int32_t amountCopies, int32_t level, bool isBestSquad,
                             Client::UI::Common::UIDataProvider& uiDataProvider, bool isSmallDeck, bool isLocal, int32_t experience) {
    const auto rarity = uiDataProvider.GetCardRarityCommonData(cardPrototype.CardRarity());
    const auto icon = uiDataProvider.GetCardTypeIcon(cardPrototype.View()._container._cardType);
    if (auto* avatar = _avatarImage.Get(*this)) avatar->sprite = uiDataProvider.GetSpriteFromAtlas(cardPrototype.View().smallIconRef);
    // Both backgrounds get the sprite chosen by the number of copies.
    for (auto* background : {_bgImage.Get(*this), _backgroundBsImage.Get(*this)})
        if (background) background->sprite = rarity.GetHandCardBgSprite(amountCopies);
    if (auto* count = _countText.Get(*this)) {
        count->text = "<size=14>X</size>" + std::to_string(amountCopies);
        count->color = rarity._namesColor;
    }
    if (auto* levelText = _levelText.Get(*this)) {
        // The translation may hold the number's place itself ("Level {0}") or be the word alone.
        const std::string word = Lower(Client::Extensions::StringExtensions::Localize("Level"));
        // With level 7, a translation "Level {0}" is lowered and formatted to "level 7", and a
        // plain "Level" gives "level 7" by appending.
        levelText->text = word.find("{0}") != std::string::npos ? Client::LocalizationTable::Format(word, {std::to_string(level)})
                                                                : word + " " + std::to_string(level);
        levelText->color = rarity._levelColor;
    }
    SetAbilityCard(rarity._cardSpecCircleSprite, icon._mainSprite, icon._secondarySprite, isBestSquad);
    for (const auto& link : _bestSquadGO)
        if (auto* mark = link.Get(*this)) mark->SetActive(isBestSquad);
    if (auto* text = _experienceText.Get(*this)) {
        text->gameObject().SetActive(isLocal);
        // Text and position are written even when the object was just hidden for a card that is
        // not local.
        text->text = "<sprite=9> " + std::to_string(experience);
        // Only the height depends on the deck size, -80 for a small deck and -70 otherwise; x
        // keeps its authored value.
        if (auto* rect = text->rectTransform()) rect->SetAnchoredPosition({rect->anchoredPosition().x, isSmallDeck ? -80.0f : -70.0f});
    }
}

void GameResultCardUI::SetAbilityCard(const Sprite& specCircle, const Sprite& mainAbility, const Sprite& secondAbility, bool isBestSquad) {
    for (auto* circle : {_mainAbilityBGImage.Get(*this), _secondAbilityBGImage.Get(*this)})
        if (circle) circle->sprite = specCircle;
    if (!mainAbility.empty())
        if (auto* image = _mainAbilityImage.Get(*this)) image->sprite = mainAbility;
    // An empty second sprite is not assigned; the whole second ability object is hidden below
    // instead.
    if (!secondAbility.empty())
        if (auto* image = _secondAbilityImage.Get(*this)) image->sprite = secondAbility;
    // The best squad mark wins: such a card hides its second ability even when it has one.
    if (auto* second = _secondAbilityGO.Get(*this)) second->SetActive(!secondAbility.empty() && !isBestSquad);
}

void GameResultCardUI::ChangeParent(Engine::Transform* parent) {
    transform().SetParent(parent);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform())) rect->SetAnchoredPosition({0, 0});
}

void GameResultCardUI::Dispose() {
    // Neither Setup nor ChangeParent touches the scale, so without this the next user would
    // inherit the last one's.
    transform().SetLocalScale({1, 1, 1});
    PoolableView::Dispose();
}

} // namespace Halvrek::UI
