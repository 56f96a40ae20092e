/*
 * Turns a template key into a card view in one of two ways. TryCreateCard makes a fresh instance
 * through the templates factory, while TryGetCard finds the view on the template and asks the
 * derived class's pool for an instance of it. Both load through LoadTemplate and report failure as
 * false with a null card.
 */
#pragma once
// The base of card-view factories: a card template by key, either instantiated (with its dependencies)
// or taken from the factory's pool. Main thread only.
#include <memory>
#include <string>

#include "client/shell/assets/SceneObjectsPool.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/shell/util/Logger.h"
#include "client/ui/UIServices.h"
#include "client/ui/common/UIDataProvider.h"

#ifndef HALVREK_DEVELOPMENT_BUILD
// Only the default for builds that don't define it. It must have the same value in every
// translation unit, because it feeds a member initializer of a class defined in this header.
#define HALVREK_DEVELOPMENT_BUILD 0
#endif

namespace Halvrek::Client::UI {

class BaseUICardFactory {
public:
    // The three references are kept as plain pointers, so those objects must outlive the factory;
    // the two shared pointers are co-owned.
    BaseUICardFactory(RemoteAssetProvider& remoteAssetProvider, TemplatesFactory& templatesFactory,
                      std::shared_ptr<Common::UIDataProvider> uiDataProvider, std::shared_ptr<ICardsLookup> cardsDirector,
                      TemplatesProvider& templatesProvider)
        : remoteAssetProvider(&remoteAssetProvider), templatesFactory(&templatesFactory), uiDataProvider(std::move(uiDataProvider)),
          cardsDirector(std::move(cardsDirector)), templatesProvider(&templatesProvider) {}
    virtual ~BaseUICardFactory() = default;

    // Supplied by the derived factory; only TryGetCard uses it.
    [[nodiscard]] virtual BaseSceneObjectsPool& GetPool() = 0;

    // Instantiates the template under the parent; false (and nothing logged) when it lacks the view.
    template <class TCard>
    bool TryCreateCard(const std::string& key, Engine::Transform* parent, TCard*& card) {
        card = nullptr;
        const ObjectTemplate* objectTemplate = LoadTemplate(key);
        // The view is looked for on the template first, so a template without it never gets
        // instantiated.
        if (!objectTemplate || !objectTemplate->GetComponent<TCard>()) return false;
        card = templatesFactory->InstantiateTemplate<TCard>(*objectTemplate, parent);
        return card != nullptr;
    }
    // Gives the component on the template itself, not on a copy, so a change made through it would
    // reach the template.
    template <class TCard>
    bool TryGetCardTemplate(const std::string& key, TCard*& cardTemplate) {
        cardTemplate = nullptr;
        const ObjectTemplate* objectTemplate = LoadTemplate(key);
        if (!objectTemplate) {
            LogDevelopmentError("Can't find TCard at " + key + "!");
            return false;
        }
        cardTemplate = objectTemplate->GetComponent<TCard>();
        if (!cardTemplate) {
            LogDevelopmentError("Can't get component TCard on " + objectTemplate->name() + "!");
            return false;
        }
        return true;
    }
    // An instance from the pool, active under the parent.
    template <class TCard>
    bool TryGetCard(const std::string& key, Engine::Transform* parent, TCard*& card) {
        card = nullptr;
        TCard* cardTemplate = nullptr;
        if (TryGetCardTemplate(key, cardTemplate)) GetPool().TryGetSceneObject(*cardTemplate, parent, card);
        // Reached for a template failure too, so a bad key logs two errors in a development build:
        // one from TryGetCardTemplate and this one.
        if (!card) LogDevelopmentError("Can't get TCard from pool!");
        return card != nullptr;
    }

    // Development builds log the template errors; a player's build stays silent.
    bool developmentBuild = HALVREK_DEVELOPMENT_BUILD != 0;

protected:
    const ObjectTemplate* LoadTemplate(const std::string& key) {
        Engine::Transform* root = nullptr;
        // The call's own result is not used: root starts null, and a root that is still null means
        // there is no template.
        templatesProvider->TryGetModel(key, KeepObjectsType::DestroyOnClear, root);
        return root ? &root->gameObject() : nullptr;
    }
    void LogDevelopmentError(const std::string& text) const {
        if (developmentBuild) Logger::LogError(text);
    }

    RemoteAssetProvider* remoteAssetProvider;
    TemplatesFactory* templatesFactory;
    std::shared_ptr<Common::UIDataProvider> uiDataProvider;
    std::shared_ptr<ICardsLookup> cardsDirector;
    TemplatesProvider* templatesProvider;
};

} // namespace Halvrek::Client::UI
