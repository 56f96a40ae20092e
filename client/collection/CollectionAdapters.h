/*
 * Small adapters let the collection code reach audio, arena progress, preferences and gold through
 * narrow interfaces. Every call goes straight to the wrapped service, with nothing cached or
 * converted. Each adapter holds a plain reference, so the service must outlive it and cannot be
 * exchanged later.
 */
#pragma once
// The collection screens' ports over the client's existing services, for the composition root to bind.
#include <string>

#include "client/collection/CollectionScreenPorts.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/shell/audio/AudioControllers.h"
#include "platform/prefs/PrefsStore.h"

namespace Halvrek::Client::Collection {

class UIAudioCollectionAudio final : public ICollectionAudio {
public:
    explicit UIAudioCollectionAudio(UIAudioController& audio) : audio_(audio) {}
    void PlayCollectionCardClick() override { audio_.PlayCollectionCardClick(); }
    void PlayCollectionCardDrag() override { audio_.PlayCollectionCardDrag(); }
    void PlayCollectionCardPut() override { audio_.PlayCollectionCardPut(); }
    void PlayCollectionAddCardFeedback(AddCardResultType result) override { audio_.PlayCollectionAddCardFeedback(result); }

private:
    UIAudioController& audio_;
};

class TrophyRoadArenaLevel final : public IArenaLevelSource {
public:
    explicit TrophyRoadArenaLevel(Services::TrophyRoadSystem& road) : road_(road) {}
    [[nodiscard]] int32_t GetCurrentArenaLevel() const override { return road_.GetCurrentArenaLevel(); }

private:
    Services::TrophyRoadSystem& road_;
};

class PrefsStoreIntPreferences final : public IIntPreferences {
public:
    explicit PrefsStoreIntPreferences(Prefs::PrefsStore& store) : store_(store) {}
    // The default goes along to the store, which alone decides when it applies; the adapter itself
    // never tests whether the key exists.
    [[nodiscard]] int32_t GetInt(const std::string& key, int32_t defaultValue) const override {
        return store_.GetInt(key, defaultValue);
    }
    void SetInt(const std::string& key, int32_t value) override { store_.SetInt(key, value); }

private:
    Prefs::PrefsStore& store_;
};

class ResourceGoldAmount final : public IGoldAmount {
public:
    explicit ResourceGoldAmount(Services::PlayerResourceDirector& resources) : resources_(resources) {}
    // Read from the service on each call, so a caller that keeps the number across a purchase has
    // to ask again.
    [[nodiscard]] int32_t Gold() const override { return resources_.Gold(); }

private:
    Services::PlayerResourceDirector& resources_;
};

}  // namespace Halvrek::Client::Collection
