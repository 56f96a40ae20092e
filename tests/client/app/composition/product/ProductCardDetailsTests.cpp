// The card details and the collection from the product's templates over the production composition, with
// a player who owns knights and fireballs and has a daily quest to play swordsmen: each element the
// player sees, as a row of (screen, element, expected content).
#include <gtest/gtest.h>

#include "tests/client/app/composition/product/ProductContent.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "client/app/composition/CardQuestListUI.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/collection/CardInfoLobbyPanelUI.h"
#include "client/collection/CollectionCardUI.h"
#include "client/collection/CollectionLobbyPanelMediatorUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/services/CardsDirector.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/StringExtensions.h"
#include "client/ui/common/UIDataProvider.h"
#include "meta/rules/settings/cards/Nation.h"
#include "meta/rules/settings/cards/Rarity.h"
#include "platform/ui/CanvasLayout.h"
#include "tests/client/app/composition/LobbyCollectionRig.h"

namespace Halvrek::Client {
namespace {

using Collection::CardInfoLobbyPanelViewUI;
using Testing::ProductTemplatesTest;

constexpr const char* Quest = "daily-swordsmen";
// The built-in knight's perks: first strike, shield and stun.
constexpr const char* KnightsPerkPictures = "perks/firststrike perks/shield perks/stun";

struct ProductCardDetailsTest : ProductTemplatesTest {
    Engine::GameObject* Find(const Engine::Component& at, const char* path) {
        // "A/B": B below A.
        const Engine::Transform* from = &at.transform();
        std::string rest = path;
        Engine::GameObject* found = nullptr;
        while (!rest.empty()) {
            const size_t slash = rest.find('/');
            found = Lobby::FindDescendant(*from, rest.substr(0, slash));
            if (!found) return nullptr;
            from = &found->transform();
            rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
        }
        return found;
    }
    std::string Sprite(const Engine::Component& at, const std::string& path) {
        Engine::GameObject* object = Find(at, path.c_str());
        auto* image = object ? object->GetComponent<Halvrek::UI::Image>() : nullptr;
        return image ? image->sprite : "<none>";
    }
    std::string Text(const Engine::Component& at, const char* path) {
        Engine::GameObject* object = Find(at, path);
        auto* text = object ? object->GetComponent<Halvrek::UI::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    bool Shows(const Engine::Component& at, const char* path) {
        Engine::GameObject* object = Find(at, path);
        return object && object->activeInHierarchy();
    }
    // The x of each of the object's shown children, left to right as laid out.
    std::vector<float> ChildXs(const Engine::Component& at, const char* path) {
        std::vector<float> xs;
        if (Engine::GameObject* object = Find(at, path))
            for (Engine::Transform* child : object->transform().children())
                if (child->gameObject().activeSelf()) xs.push_back(child->localPosition().x);
        return xs;
    }
    float Width(const Engine::Component& at, const char* path) {
        Engine::GameObject* object = Find(at, path);
        auto* rect = object ? dynamic_cast<Engine::RectTransform*>(&object->transform()) : nullptr;
        return rect ? rect->sizeDelta.x : -1;
    }
    float Left(const Engine::Component& at, const char* path) {
        Engine::GameObject* object = Find(at, path);
        auto* rect = object ? dynamic_cast<Engine::RectTransform*>(&object->transform()) : nullptr;
        return rect ? rect->anchoredPosition().x - rect->sizeDelta.x * rect->pivot.x : -1;
    }
    // The pictures of the perk items below the object, in order.
    std::string Icons(const Engine::Component& at, const char* path) {
        std::string icons;
        if (Engine::GameObject* row = Find(at, path))
            for (Engine::Transform* item : row->transform().children())
                if (Engine::GameObject* icon = Lobby::FindDescendant(*item, "Icon"))
                    icons += (icons.empty() ? "" : " ") + icon->GetComponent<Halvrek::UI::Image>()->sprite;
        return icons;
    }
    // How two objects lie on the laid-out screen: the first inside the second, or the two apart.
    bool Within(const Engine::Component& at, const char* inner, const char* outer) { return Lies(at, inner, outer, Testing::RectInside); }
    bool Apart(const Engine::Component& at, const char* a, const char* b) { return Lies(at, a, b, Testing::RectsApart); }
    bool Lies(const Engine::Component& at, const char* a, const char* b, bool (*how)(const Engine::Rect&, const Engine::Rect&)) {
        Halvrek::UI::LayoutScreenCanvases(world);
        Engine::GameObject* first = Find(at, a);
        Engine::GameObject* second = Find(at, b);
        return first && second && how(Testing::ScreenRect(first->transform()), Testing::ScreenRect(second->transform()));
    }
    // A word the screen shows twice (a label over a value that names itself again), ignoring case; numbers
    // aside. "" when each shown text is its own.
    std::string RepeatedWord(const Engine::Component& at) {
        std::vector<Halvrek::UI::Text*> texts;
        Lobby::CollectComponents(at.transform(), texts);
        std::vector<std::string> seen;
        for (Halvrek::UI::Text* text : texts) {
            if (!text->gameObject().activeInHierarchy()) continue;
            std::string word;
            for (char c : text->text) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (std::none_of(word.begin(), word.end(), [](unsigned char c) { return std::isalpha(c); })) continue;
            if (std::find(seen.begin(), seen.end(), word) != seen.end()) return text->text;
            seen.push_back(word);
        }
        return {};
    }
    void Press(const Engine::Component& at, const char* path) {
        Engine::GameObject* object = Find(at, path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->GetComponent<Halvrek::UI::Button>()->Press()) << path;
    }
};

bool StrictlyIncreasing(const std::vector<float>& xs) {
    for (size_t i = 1; i < xs.size(); ++i)
        if (!(xs[i] > xs[i - 1])) return false;
    return xs.size() > 1;
}

TEST_F(ProductCardDetailsTest, TheCardDetailsShowTheCardsRatingsPerksParametersAndQuests) {
    // Runes of every kind, a different count for each of the three a perk of the knight spends.
    Testing::ServeOwnedCards(*this, 100, Quest, 2, {7, 4, 3});
    Testing::LoadProductEnglishTexts();
    ASSERT_NE(OpenMain(), nullptr);
    // The perks' texts and looks come with the client's settings database.
    auto load = App().Resolve<SettingsProvider>()->LoadDatabase();
    ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }));
    Cards::Card* knight = App().Resolve<Cards::CardsDirector>()->GetCard("knight");
    ASSERT_NE(knight, nullptr);
    // The built-in knight's three perk slots: first strike, shield and stun.
    const size_t perks = 3;
    Lobby().Hub()->Fire(OpenCardInfoSignal{knight});
    Frame();
    auto* view = Shown<CardInfoLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), view->gameObject()), std::vector<std::string>{});

    struct Row {
        const char* element;
        std::function<std::string()> shown;
        std::string expected;
    };
    auto count = [](size_t n) { return std::to_string(n); };
    auto flag = [](bool b) { return std::string(b ? "shown" : "hidden"); };
    const auto& segments = knight->View()._container._squadParameters;
    ASSERT_GT(segments._offense, 1) << "the knight's view rates its damage";
    ASSERT_GT(segments._defense, 1) << "the knight's view rates its health";
    auto shownSegments = [&](const char* bar) { return count(ChildXs(*view, bar).size()); };
    const std::vector<Row> main = {
        {"damage bar's segments", [&] { return shownSegments("_damageParametr"); }, count(static_cast<size_t>(segments._offense))},
        {"health bar's segments", [&] { return shownSegments("_hpParametr"); }, count(static_cast<size_t>(segments._defense))},
        {"damage segments side by side", [&] { return flag(StrictlyIncreasing(ChildXs(*view, "_damageParametr"))); },
         flag(segments._offense > 1)},
        {"perk row's items", [&] { return count(ChildXs(*view, "_effectsUI").size()); }, count(perks)},
        {"perk items side by side", [&] { return flag(StrictlyIncreasing(ChildXs(*view, "_effectsUI"))); }, flag(perks > 1)},
        {"open perk's level", [&] { return Text(*view, "_effectsUI/Perk/_currentLevelText"); }, "1"},
        {"open perk's lock", [&] { return flag(Shows(*view, "_effectsUI/Perk/_lockGO")); }, "hidden"},
        // Each perk kind has its own picture, from the perks' pictures.
        {"perk pictures", [&] { return Icons(*view, "_effectsUI"); }, KnightsPerkPictures},
        // The nation's name, and the card's own picture where a card without a model of its own stands.
        {"nation", [&] { return Text(*view, "_nationText"); }, "ROME"},
        {"portrait", [&] { return Sprite(*view, "_unitImageTransform/Avatar"); }, "cards/knight"},
        {"quest list", [&] { return flag(Shows(*view, "_questsView")); }, "shown"},
        {"quest row's progress", [&] { return Text(*view, "_questsView/Content/Progress"); }, "2/5"},
        {"quest row's text", [&] { return flag(Text(*view, "_questsView/Content/Name").size() > 0); }, "shown"},
        {"parameter details before the press", [&] { return flag(Shows(*view, "_parametersDetails")); }, "hidden"},
        // The level's word and number on one line at one size, on their plate beside the copies bar; the
        // mana number on a mana badge of its own, clear of the type's picture.
        {"level", [&] { return Text(*view, "_levelText"); }, "Level " + std::to_string(knight->Grade() + 1)},
        {"level on its plate", [&] { return flag(Within(*view, "_levelText", "_levelRoot")); }, "shown"},
        {"level plate beside the copies bar", [&] { return flag(Apart(*view, "_levelRoot", "_sliderBar")); }, "shown"},
        // The bar's fill follows the copies held against the next level's (its slider drives its fill image).
        {"copies bar's fill", [&] {
             Engine::GameObject* fill = Find(*view, "_sliderBar/slider/sliderFillerImage");
             auto* image = fill ? fill->GetComponent<Halvrek::UI::Image>() : nullptr;
             return image ? fmt::format("{:.2f}", image->fillAmount) : std::string("none");
         }, fmt::format("{:.2f}", knight->NextGradeCards() > 0
                                      ? std::min(1.0f, static_cast<float>(knight->Copies()) / static_cast<float>(knight->NextGradeCards()))
                                      : 1.0f)},
        {"mana badge's picture", [&] { return Sprite(*view, "ManaBadge"); }, "icons/mana"},
        {"mana number", [&] { return Text(*view, "_manaText"); }, std::to_string(knight->Mana())},
        {"mana number on its badge", [&] { return flag(Within(*view, "_manaText", "ManaBadge")); }, "shown"},
        {"mana badge clear of the type's picture", [&] { return flag(Apart(*view, "ManaBadge", "_cardTypeImage")); }, "shown"},
        // The unit count names its units itself: the label over it names the formation.
        {"unit count's label", [&] { return Text(*view, "_formationRoot/Header"); }, "Formation"},
        {"a word shown twice", [&] { return RepeatedWord(*view); }, ""},
    };
    for (const Row& row : main) EXPECT_EQ(row.shown(), row.expected) << "card details: " << row.element;

    // The details button opens the figures at the current grade in place of the summary.
    Press(*view, "ParametersDetailsButton");
    const std::vector<Row> parameters = {
        {"parameter details", [&] { return flag(Shows(*view, "_parametersDetails")); }, "shown"},
        {"squad list", [&] { return flag(Shows(*view, "_lobbySquadParametersUI")); }, "shown"},
        {"spell list", [&] { return flag(Shows(*view, "_lobbySpellParametersUI")); }, "hidden"},
        {"health value", [&] { return flag(!Text(*view, "_hpParameter/Value").empty()); }, "shown"},
        {"health label", [&] { return Text(*view, "_hpParameter/Label"); }, "Health"},
        {"rows stacked", [&] {
             std::vector<float> ys;
             if (Engine::GameObject* list = Find(*view, "_lobbySquadParametersUI"))
                 for (Engine::Transform* r : list->transform().children())
                     if (r->gameObject().activeSelf()) ys.push_back(-r->localPosition().y);
             return flag(StrictlyIncreasing(ys));
         }, "shown"},
        {"summary while open", [&] { return flag(Shows(*view, "_descriptionText")); }, "hidden"},
        {"a word shown twice", [&] { return RepeatedWord(*view); }, ""},
    };
    for (const Row& row : parameters) EXPECT_EQ(row.shown(), row.expected) << "parameter details: " << row.element;
    Press(*view, "_parametersDetails/CloseButton");
    EXPECT_FALSE(Shows(*view, "_parametersDetails"));
    EXPECT_TRUE(Shows(*view, "_descriptionText"));

    // A perk item opens the perk details on the selected perk's texts and level track.
    Press(*view, "_effectsUI/Perk");
    const std::string rarity(SharedLogic::Source::GameSettings::CardsSettings::EnumName(knight->CardRarity()));
    const std::string nationFlag = App().Resolve<UI::Common::UIDataProvider>()->GetNationData(knight->CardNation())._nationFlagSprite;
    const int32_t cost = knight->GetRunesForPerkUpgrade(0);
    ASSERT_GT(cost, 0) << "the knight's first perk has a next grade";
    const std::vector<Row> details = {
        {"perk details", [&] { return flag(Shows(*view, "_effectsDetails")); }, "shown"},
        {"level-up cost", [&] { return Text(*view, "_costLevelUpText"); },
         "<sprite=9> " + (knight->GetExperienceForPerkUpgrade(0) < 1 ? std::string("-") : std::to_string(knight->GetExperienceForPerkUpgrade(0)))},
        {"selector's items", [&] { return count(ChildXs(*view, "_effectsDisplayUI/Items").size()); }, count(perks)},
        {"selector's pictures", [&] { return Icons(*view, "_effectsDisplayUI/Items"); }, KnightsPerkPictures},
        {"level marks side by side", [&] { return flag(StrictlyIncreasing(ChildXs(*view, "_levels"))); }, "shown"},
        {"perk row while open", [&] { return flag(Shows(*view, "_effectsUI")); }, "hidden"},
        {"a word shown twice", [&] { return RepeatedWord(*view); }, ""},
        // The runes the player holds of the card's rarity, of its nation and universal ones, each with its picture.
        {"rarity runes", [&] { return Text(*view, "_rarityRuneDisplay/Amount"); }, "4"},
        {"nation runes", [&] { return Text(*view, "_nationRuneDisplay/Amount"); }, "3"},
        {"universal runes", [&] { return Text(*view, "_universalRuneDisplay/Amount"); }, "7"},
        {"rarity rune's picture", [&] { return Sprite(*view, "_rarityRuneDisplay/Icon"); }, "cards/rarity_" + rarity},
        {"nation rune's picture", [&] { return Sprite(*view, "_nationRuneDisplay/Icon"); }, nationFlag},
        {"universal rune's picture", [&] { return Sprite(*view, "_universalRuneDisplay/Icon"); }, "icons/rune"},
        // The bar of the next grade's rune cost: what is held against the cost, spent rarity runes first.
        {"rune cost bar", [&] { return flag(Shows(*view, "_runesDisplayUI")); }, "shown"},
        {"rune cost", [&] { return Text(*view, "_progressText"); }, "14/" + std::to_string(cost)},
        {"rarity part's share of the bar", [&] {
             return flag(std::abs(Width(*view, "_rarityRunes") - 480.0f * static_cast<float>(std::min(4, cost)) / static_cast<float>(cost)) < 1);
         }, "shown"},
        {"nation part after the rarity part", [&] { return flag(Left(*view, "_nationRunes") >= Left(*view, "_rarityRunes") + Width(*view, "_rarityRunes") - 1); },
         "shown"},
    };
    for (const Row& row : details) EXPECT_EQ(row.shown(), row.expected) << "perk details: " << row.element;
}

// The words the card details put together from a card's settings are shipped texts: every nation's name and
// the unit count's words.
TEST_F(ProductCardDetailsTest, EveryNationsNameAndTheUnitCountsWordsAreShippedTexts) {
    Testing::LoadProductEnglishTexts();
    std::vector<std::string> keys{"Unit", "Units2-4", "Units5-6"};
    for (std::string_view nation : SharedLogic::Source::GameSettings::CardsSettings::NationNames) keys.push_back("Nation/" + std::string(nation));
    for (const std::string& key : keys) EXPECT_TRUE(LocalizationTable::Current().Has(key)) << key;
}

// The collection's knight tile marks the swordsmen quest; with no quest it shows no mark.
struct ProductCollectionMarkerTest : ProductCardDetailsTest {
    std::shared_ptr<Collection::CollectionLobbyPanelMediatorUI> OpenCollection(const char* quest) {
        Testing::ServeOwnedCards(*this, 100, quest, 0);
        if (!OpenMain()) return nullptr;
        Conductor()->OpenCollectPanel(std::nullopt, -1, std::nullopt);
        Frame();
        return Conductor()->GetActivePanel<Collection::CollectionLobbyPanelMediatorUI>();
    }
    bool KnightMarked(const char* quest) {
        auto collection = OpenCollection(quest);
        Collection::CollectionCardUI* tile = collection ? collection->Content().GetCard("knight") : nullptr;
        EXPECT_NE(tile, nullptr);
        EXPECT_NE(tile ? tile->_availableQuestGO : nullptr, nullptr);
        return tile && tile->_availableQuestGO && tile->_availableQuestGO->activeSelf();
    }
};

TEST_F(ProductCollectionMarkerTest, AKnightTileWithASwordsmenQuestShowsTheMarker) { EXPECT_TRUE(KnightMarked(Quest)); }
TEST_F(ProductCollectionMarkerTest, AKnightTileWithoutAQuestShowsNoMarker) { EXPECT_FALSE(KnightMarked(nullptr)); }

// A tile's picture takes its state's material: the owned knight none, the horseman not found yet grey.
TEST_F(ProductCollectionMarkerTest, ATilesPictureTakesItsStatesMaterial) {
    auto collection = OpenCollection(nullptr);
    ASSERT_NE(collection, nullptr);
    struct Row {
        const char* card;
        const char* material;
    };
    for (const Row& row : {Row{"knight", ""}, Row{"horseman", "Grayscale"}}) {
        Collection::CollectionCardUI* tile = collection->Content().GetCard(row.card);
        ASSERT_NE(tile, nullptr) << row.card;
        ASSERT_NE(tile->_iconImage, nullptr) << row.card;
        EXPECT_EQ(tile->_iconImage->material, row.material) << "collection: " << row.card << " tile's picture";
    }
}

} // namespace
} // namespace Halvrek::Client
