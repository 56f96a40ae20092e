// The battle's emoji views: bound when the application has the emoji director and the emoji views'
// settings; the deck warmer then warms the emojis with the decks, and the main panel shows them.
#include "client/battle/assets/BattlePool.h"
#include "client/battle/assets/BattleResourceProvider.h"
#include "client/battle/scene/installer/BattleBindings.h"
#include "client/battle/scene/installer/BattlePanelEmojis.h"
#include "client/shell/contracts/Keeping.h"
#include "client/social/emoji/EmojiViewFactories.h"

namespace Halvrek::Client::Battle::Bindings {

using DI::DiContainer;

namespace {
// Builds one emoji factory and two users of it: this warmer, which passes Warm straight to the
// factory, and the panel's emojis, which join the factory with the emoji director. The three are
// bound together or not at all, and that choice is made once, while binding. The director and the
// view source must therefore be bound before BindBattleUIEmojiFactory runs, while the other
// dependencies are looked up only when the factory is made.
class EmojiFactoryWarmer final : public IBattleEmojiWarmer {
public:
    explicit EmojiFactoryWarmer(Social::BattleUIEmojiFactory& factory) : factory_(factory) {}
    Tasks::Task<void> Warm() override { return factory_.Warm(); }

private:
    Social::BattleUIEmojiFactory& factory_;
};
}  // namespace

void BindBattleUIEmojiFactory(DiContainer& container) {
    // With either one absent nothing is bound, and the main panel's TryResolve for
    // BattlePanelEmojis then gives it null.
    if (!container.HasBinding<Social::EmojiDirector>() || !container.HasBinding<Social::IEmojiViewSource>()) return;
    container.BindInterfacesAndSelfTo<Social::BattleUIEmojiFactory, Social::BaseUIEmojiFactory>().AsSingle().FromMethod([](DiContainer& c) {
        auto assets = c.Resolve<RemoteAssetProvider>();
        auto templates = c.Resolve<TemplatesProvider>();
        auto views = c.Resolve<Social::IEmojiViewSource>();
        auto factory = c.Resolve<TemplatesFactory>();
        auto emojis = c.Resolve<Social::EmojiDirector>();
        auto pool = c.Resolve<BattlePool>();
        auto sprites = c.Resolve<CommonSpritesProvider>();
        return Keeping(std::make_unique<Social::BattleUIEmojiFactory>(*assets, *templates, *views, *factory, *emojis, *pool, *sprites, c.Loop()),
                       assets, templates, views, factory, emojis, pool, sprites);
    });
    // Bound to the interface only, since the class is local to this file and nobody else can name
    // it.
    container.BindInterfacesTo<EmojiFactoryWarmer, IBattleEmojiWarmer>().AsSingle().FromMethod([](DiContainer& c) {
        auto factory = c.Resolve<Social::BattleUIEmojiFactory>();
        // The warmer holds a plain reference, so the factory's shared pointer goes to Keeping
        // beside it.
        return Keeping(std::make_unique<EmojiFactoryWarmer>(*factory), factory);
    });
    container.Bind<BattlePanelEmojis>().AsSingle().FromMethod([](DiContainer& c) {
        auto emojis = c.Resolve<Social::EmojiDirector>();
        auto views = c.Resolve<Social::BattleUIEmojiFactory>();
        return Keeping(std::make_unique<BattlePanelEmojis>(*emojis, *views), emojis, views);
    });
}

}  // namespace Halvrek::Client::Battle::Bindings
