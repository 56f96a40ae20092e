// The lobby's card drag over the card factory, and the lobby camera found in the loaded scenes: apart
// from the other lobby installer files so that the collection's views are compiled here only.
#include "client/collection/DragController.h"
#include "client/app/composition/CollectionCardViews.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/ui/cards/UICardFactory.h"
#include "client/ui/lobby/Lobby3DModelViewer.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

void LobbyInstaller::BindDrag(DI::DiContainer& container) {
    container.BindInterfacesTo<CollectionCardViews, Collection::IUICardFactory>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<CollectionCardViews>(c.Resolve<UI::Lobby::UICardFactory>(), c.Resolve<Cards::CardsDirector>(),
                                                     c.Resolve<Services::TrophyRoadSystem>());
    });
    container.BindInterfacesAndSelfTo<Collection::DragController>().AsCached().FromMethod([](DI::DiContainer& c) {
        auto views = c.Resolve<Collection::IUICardFactory>();
        return Keeping(std::make_unique<Collection::DragController>(*views), views);
    });
}

void LobbyInstaller::BindCamera(DI::DiContainer& container) {
    using Camera = Halvrek::Lobby::LobbyCameraDirector;
    // The first camera director of the loaded scenes' objects at installation.
    Camera* found = nullptr;
    if (auto world = container.TryResolve<Engine::World>())
        for (Engine::GameObject* object : world->Objects())
            if (!object->IsDestroyed() && (found = object->GetComponent<Camera>())) break;
    if (found) {
        container.BindInstance(Borrowed(found)).AsSingle();
        return;
    }
    // No scene authored one: the lobby's own object carries it.
    container.Bind<Camera>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto root = c.Resolve<LobbySceneObject>();
        Camera& camera = root->Root()->gameObject().AddComponent<Camera>();
        // The object owns the behaviour; the binding keeps the lobby's object with it.
        return std::shared_ptr<Camera>(root, &camera);
    });
}

} // namespace Halvrek::Client
