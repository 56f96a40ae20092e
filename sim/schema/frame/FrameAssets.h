#pragma once
// The battle's typed asset accessors: Assets(frame).CardSettings(ref) and so on, one per asset class
// that the battle code resolves, each taking the reference type of its class only.
//
// A lookup yields none at once for the none reference (no message); an id that names no asset, or an
// asset that is not of the class (nor derived from it), yields none with an error in the simulation
// log naming the id and the classes. Assets of the shared database are read-only and the same object
// for every frame.
//
// The accessors are templates only so that the asset classes, which are defined above the schema,
// need to be complete only where an accessor is called.
#include <type_traits>

#include "platform/simkit/Frame.h"
#include "platform/simkit/SimAssetId.h"
#include "platform/simkit/nav/SimNavAgentConfig.h"
#include "platform/simkit/nav/SimNavAgentConfigRef.h"
#include "platform/simkit/nav/SimNavMesh.h"
#include "platform/simkit/nav/SimNavMeshRef.h"
#include "sim/schema/assets/AssetRefs.h"

namespace Halvrek::Systems {

class FrameAssets {
public:
    explicit FrameAssets(const SimKit::Frame& frame) : frame_(&frame) {}

    // An asset of class A (or derived) by its id, for code that holds an id rather than a reference.
    template <class A>
    [[nodiscard]] const A* Find(SimKit::SimAssetId id) const {
        return frame_->FindAsset<A>(id);
    }
    // Any typed reference (it names its class as AssetType).
    template <class TRef>
    [[nodiscard]] const typename TRef::AssetType* Resolve(const TRef& ref) const {
        return Find<typename TRef::AssetType>(ref.Id);
    }

    template <class R = AssetRefAttackSettings>
    [[nodiscard]] const typename R::AssetType* AttackSettings(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefCardSettings>
    [[nodiscard]] const typename R::AssetType* CardSettings(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefSquadCardSettings>
    [[nodiscard]] const typename R::AssetType* SquadCardSettings(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefCardsGroupAsset>
    [[nodiscard]] const typename R::AssetType* CardsGroupAsset(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefChainLightningSpellCardSettings>
    [[nodiscard]] const typename R::AssetType* ChainLightningSpellCardSettings(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefBattleSettings>
    [[nodiscard]] const typename R::AssetType* BattleSettings(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefMapSettings>
    [[nodiscard]] const typename R::AssetType* MapSettings(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefMetaSettings>
    [[nodiscard]] const typename R::AssetType* MetaSettings(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefTutorialSettings>
    [[nodiscard]] const typename R::AssetType* TutorialSettings(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefBaseTutorialStep>
    [[nodiscard]] const typename R::AssetType* BaseTutorialStep(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefBotBattleSettings>
    [[nodiscard]] const typename R::AssetType* BotBattleSettings(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefBotCardsSettings>
    [[nodiscard]] const typename R::AssetType* BotCardsSettings(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefBotMapSettings>
    [[nodiscard]] const typename R::AssetType* BotMapSettings(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefBotActionsPreset>
    [[nodiscard]] const typename R::AssetType* BotActionsPreset(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefBaseBotActionSettings>
    [[nodiscard]] const typename R::AssetType* BaseBotActionSettings(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefSquadDestructionBotActionSettings>
    [[nodiscard]] const typename R::AssetType* SquadDestructionBotActionSettings(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefControlPointBotActionSettings>
    [[nodiscard]] const typename R::AssetType* ControlPointBotActionSettings(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefBotStaticDecksSettings>
    [[nodiscard]] const typename R::AssetType* BotStaticDecksSettings(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefBotEmojisSettings>
    [[nodiscard]] const typename R::AssetType* BotEmojisSettings(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefBotEmojiReactionSettings>
    [[nodiscard]] const typename R::AssetType* BotEmojiReactionSettings(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefEffectSettings>
    [[nodiscard]] const typename R::AssetType* EffectSettings(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefPerkGroupAsset>
    [[nodiscard]] const typename R::AssetType* PerkGroupAsset(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }
    template <class R = AssetRefAuraGroupAsset>
    [[nodiscard]] const typename R::AssetType* AuraGroupAsset(std::type_identity_t<R> ref) const {
        return Resolve(ref);
    }

    [[nodiscard]] const SimKit::SimNavMesh* NavMesh(SimKit::SimNavMeshRef ref) const { return Resolve(ref); }
    [[nodiscard]] const SimKit::SimNavAgentConfig* NavMeshAgentConfig(SimKit::SimNavAgentConfigRef ref) const {
        return Resolve(ref);
    }

private:
    const SimKit::Frame* frame_;
};

[[nodiscard]] inline FrameAssets Assets(const SimKit::Frame& frame) { return FrameAssets(frame); }

}  // namespace Halvrek::Systems
