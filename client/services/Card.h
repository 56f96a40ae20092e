#pragma once
// The client's card objects. A card joins its catalogue entry (game settings), its authored view
// record and its kind, and reads the player's ownership state live from the current CardModel. It
// never writes the model: viewed marks, copies and upgrades are requested through meta signals.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/services/MetaModelHolder.h"
#include "client/shell/assets/AssetReference.h"
#include "client/shell/settings/AmbientSettings.h"
#include "meta/model/cards/CardModel.h"
#include "meta/rules/settings/GameSettingsForward.h"
#include "meta/rules/settings/cards/CardRaritySettings.h"
#include "meta/rules/settings/cards/CardSettings.h"
#include "meta/rules/settings/cards/CardType.h"
#include "meta/rules/settings/cards/PerkRaritySettings.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client::Cards {

using Rarity = SharedLogic::Source::GameSettings::CardsSettings::Rarity;
using Nation = SharedLogic::Source::GameSettings::CardsSettings::Nation;
using CardType = SharedLogic::Source::CardData::CardType;
using CatalogueCard = SharedLogic::Source::GameSettings::CardsSettings::CardSettings;
using CardModel = SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel;
using GameSettings = SharedLogic::GameSettingsModels::GameSettings;

enum class CardPrototypeType : int32_t { Commander = 0, Squad = 1, Spell = 2, Portal = 3, Tower = 4 };
enum class CardRoleType : int32_t { Attack = 0, Defense = 1, Support = 2 };

[[nodiscard]] std::string_view CardPrototypeTypeName(CardPrototypeType type);

// The authored view values the card logic reads (presentation fields belong to the screens).
struct CardViewSO {
    struct SquadParameters {
        int32_t _offense = 0;
        int32_t _defense = 0;
        int32_t _speed = 0;
        int32_t _range = 0;
    };
    struct Container {
        Nation _nation = Nation::Rome;
        Rarity _rarity = Rarity::Common;
        CardType _cardType = CardType::Swordsman;
        CardRoleType _cardRoleType = CardRoleType::Attack;
        std::string _mainAttackKey;
        SquadParameters _squadParameters;
    };
    std::string _code;
    bool _isHidden = false;
    Container _container;
    // Presentation: the card's pictures, its preview and stand sprites, the shop tile's render texture
    // and the authored turn of its 3D unit (degrees).
    AssetReferenceAtlasedSprite smallIconRef;
    AssetReferenceAtlasedSprite largeIconRef;
    std::string _previewSpriteKey;
    AssetReference _standSpriteRef;
    std::string _shopProductRenderTextureAddress;
    float _3DUnitAngle = 0;
    // The card details screen: the unit's 3D lobby model or 2D picture (its width and its two anchored
    // positions), the parameter video or still picture, and the stand of the upgrade animation.
    bool _has3DLobbyModel = false;
    float _cardIconWidth = 0;
    float _cardPositionChest = 0;  // the preview's horizontal place on a chest's result card
    std::array<float, 2> _startPosition{0, 0};
    std::array<float, 2> _endPosition{0, 0};
    std::string _detailsVideoClipAdress;
    std::string _detailsSpriteKey;
    int32_t _indexStand = 0;
    std::string _3DStandSpriteKey;
    // A spell's cast in the battle: the scene's light and fog pulse, its impact effect and, for chain
    // lightning, the line and jump-impact effects.
    AmbientLightSettings _lightSettings;
    AmbientFogSettings _fogSettings;
    std::string _applyEffectKey;
    std::vector<std::string> _additionalEffectsKey;
};

// A view paired with its battle kind, before any card object exists. For squads it also tells, per
// effect slot, whether that effect is marked not upgradable (a slot without effect data counts so):
// asked live when the source is set, since the effect data may load after the cards are built, else
// read from the fixed flags.
struct CardSettingsGroup {
    CardViewSO View;
    CardPrototypeType PrototypeType = CardPrototypeType::Squad;
    std::vector<bool> EffectSlotsNotUpgradable;
    std::function<bool(int32_t slot)> EffectSlotNotUpgradable;
    [[nodiscard]] const std::string& Code() const { return View._code; }
};

// What a card asks of the player's resources.
class IPlayerResourceChecks {
public:
    virtual ~IPlayerResourceChecks() = default;
    [[nodiscard]] virtual bool CanSpendGold(int32_t amount) const = 0;
    [[nodiscard]] virtual bool CanSpendRunes(int32_t amount, Rarity rarity, Nation nation) const = 0;
};

class CardPrototype {
public:
    CardPrototype(CatalogueCard sharedCardSettings, CardSettingsGroup group)
        : sharedCardSettings_(std::move(sharedCardSettings)), group_(std::move(group)) {}

    [[nodiscard]] std::string Code() const { return sharedCardSettings_.Code.value_or(std::string()); }
    [[nodiscard]] int32_t Mana() const { return sharedCardSettings_.Cost; }
    [[nodiscard]] Rarity CardRarity() const { return sharedCardSettings_.Rarity; }
    [[nodiscard]] Nation CardNation() const { return sharedCardSettings_.Nation; }
    [[nodiscard]] CardPrototypeType PrototypeType() const { return group_.PrototypeType; }
    [[nodiscard]] bool IsSquadOrSpell() const {
        return PrototypeType() == CardPrototypeType::Squad || PrototypeType() == CardPrototypeType::Spell;
    }
    // "Squad/<code>/": the prefix of the card's localisation keys.
    [[nodiscard]] std::string LocalizationKeyPrefix() const;
    [[nodiscard]] const CardViewSO& View() const { return group_.View; }

protected:
    CatalogueCard sharedCardSettings_;
    CardSettingsGroup group_;
};

class Card : public CardPrototype {
public:
    // The collaborators must outlive the card.
    Card(CatalogueCard sharedCardSettings, CardSettingsGroup group, int32_t arenaId, Signals::SignalHub& hub,
         IPlayerResourceChecks& resources, IMetaModelHolder& metaModelDirector, const GameSettings& settings);
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    [[nodiscard]] bool IsSquad() const { return PrototypeType() == CardPrototypeType::Squad; }
    // Only squad perks can be upgraded, and only those whose effect allows it.
    [[nodiscard]] bool IsEffectNotUpgradable(int32_t perkIndex) const;

    // Read from the current model; a card without a model record reads as not owned.
    [[nodiscard]] int32_t Grade() const { return model_ ? model_->Grade : CardModel::LockedGrade; }
    [[nodiscard]] int32_t Copies() const { return model_ ? model_->Copies : 0; }
    [[nodiscard]] bool NotViewed() const { return model_ && model_->IsNew; }
    [[nodiscard]] bool RecentlyReceived() const { return model_ && model_->RecentlyReceived; }
    [[nodiscard]] int32_t Experience() const { return model_ ? model_->Experience : 0; }
    [[nodiscard]] std::vector<int32_t> PerkGrades() const;
    [[nodiscard]] bool CanUse() const { return Grade() >= 0; }
    [[nodiscard]] const CardModel* Model() const { return model_; }

    [[nodiscard]] int32_t StartIdGrade() const;
    [[nodiscard]] int32_t MaxIdGrade() const;
    [[nodiscard]] bool IsLastGrade() const { return Grade() >= MaxIdGrade(); }
    [[nodiscard]] bool IsFirstGrade() const { return Grade() <= StartIdGrade(); }
    [[nodiscard]] int32_t ClampedIdGrade() const;
    [[nodiscard]] int32_t ClampedNextIdGrade() const;
    [[nodiscard]] int32_t IdNextGrade() const;
    [[nodiscard]] int32_t NextGradeCards() const;
    [[nodiscard]] int32_t NextGradePrice() const;
    [[nodiscard]] bool IsUpgradable() const { return !IsLastGrade() && Copies() >= NextGradeCards(); }
    [[nodiscard]] bool CanBuyGrade() const;
    [[nodiscard]] bool IsEnoughGold() const { return resources_.CanSpendGold(NextGradePrice()); }

    [[nodiscard]] bool IsPerkUnlocked(int32_t slot) const { return GetPerkGrade(slot) >= 0; }
    [[nodiscard]] int32_t GetPerkGrade(int32_t slot) const;
    [[nodiscard]] bool IsLastPerkGrade(int32_t slot) const;
    [[nodiscard]] int32_t GetRunesForPerkUpgrade(int32_t slot) const;
    [[nodiscard]] int32_t GetExperienceForPerkUpgrade(int32_t slot) const;
    [[nodiscard]] bool CanBuyPerkGrade(int32_t slot) const;
    [[nodiscard]] int32_t GetCardGradeForPerkAvailability(int32_t slot) const;

    // Requests; each fires its signals only when its condition holds.
    void SetViewed();
    void SetRecentlyReceived();
    void AddCopies(int32_t delta);
    void BuyGrade();
    void BuyPerkGrade(int32_t slot);

    const int32_t ArenaId;
    bool NeedShowNewAnimation = false;
    // Raised with the slot index when the model reports a perk slot of this card unlocked.
    SharedLogic::Event<int32_t> OnUnlockPerkSlot;

private:
    void FindCardModel();

    Signals::SignalHub& hub_;
    IPlayerResourceChecks& resources_;
    IMetaModelHolder& metaModelDirector_;
    const SharedLogic::Source::GameSettings::CardsSettings::CardRaritySettings* raritySettings_ = nullptr;
    const SharedLogic::Source::GameSettings::CardsSettings::PerkRaritySettings* perkRaritySettings_ = nullptr;
    CardModel* model_ = nullptr;
    Signals::SignalSubscription modelUpdated_;
    // The model events stay bound to the record found at construction, which may outlive the card.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halvrek::Client::Cards
