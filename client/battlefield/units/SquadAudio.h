#pragma once
// A squad's voice: spawn, selection and order sounds from its card view, with a minimum gap between
// voices and silence at fast battle speed.
#include <cstdint>
#include <vector>

#include "client/shell/audio/AudioDirector.h"

namespace Halvrek::Client::Battle {

struct SquadOrderSounds {
    int32_t _orderType = 0;  // an order type of the squad orders
    std::vector<Sound> _sounds;
};

struct SquadDevAudioSettings {
    int32_t _orderType = 0;
    float _chance = 0;
};

// The audio settings of a squad card's view.
struct SquadCardAudioSettings {
    std::vector<Sound> _spawn;
    Sound _selection;
    std::vector<SquadOrderSounds> _orders;
    float _minDeltaTimePlayNextSound = 0;  // seconds of engine time
    SquadDevAudioSettings _devAudioSettings;  // carried along, not used in battle
};

class SquadAudioController {
public:
    // Above this time scale (fast battle speed) squads keep quiet.
    static constexpr float MaxTimeScaleForVoices = 1.5f;

    SquadAudioController(AudioDirector& director, Tasks::FrameLoop& loop, SquadCardAudioSettings settings)
        : audioDirector_(&director), loop_(&loop), settings_(std::move(settings)) {}

    // The started sound; none at fast speed, within the gap since the last voice, or for a silent sound.
    PooledSound* PlaySound(const Sound& sound, Engine::Vector3 position);
    void PlaySpawn(Engine::Vector3 position);
    void PlaySelection(Engine::Vector3 position);
    void PlayOrder(Engine::Vector3 position, int32_t orderType);

private:
    AudioDirector* audioDirector_;
    Tasks::FrameLoop* loop_;
    SquadCardAudioSettings settings_;
    double timeLastPlaySound_ = -10;
    bool selectionPreviouslyPlayed_ = false;
};

}  // namespace Halvrek::Client::Battle
