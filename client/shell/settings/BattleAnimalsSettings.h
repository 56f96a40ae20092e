#pragma once
// The authored tuning of the decorative animals per battle map: how often they appear, which animals
// and along which paths (parts of fixed points, a line between areas, or points drawn from areas).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Tweens.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client {

// A circle in the ground plane (X and Z) around its centre.
struct PointArea {
    Mathf::Vector3 center;
    float radius = 0;
};

// The curve drawn through a path's waypoints.
enum class AnimalPathType : int32_t { Linear = 0, CatmullRom = 1, CubicBezier = 2 };
// How the animal turns along its path: fully in 3D, or about the vertical axis only.
enum class AnimalPathMode : int32_t { Full3D = 0, Ground = 1 };

struct AnimalPath {
    std::string startAnimationKey = "run";  // the animator's bool switched on when the movement starts
    float animationSpeed = 1;
    Engine::Ease moveType = Engine::Ease::Linear;
    AnimalPathType pathType = AnimalPathType::CatmullRom;
    AnimalPathMode pathMode = AnimalPathMode::Full3D;
    float moveDuration = 1;  // seconds for the whole path
    float startDelay = 0.1f;
    float finishDelay = 0.1f;
    int32_t resolution = 10;  // subdivisions per segment (at least 1 when built)
    bool ignoredInBattle = false;
};

struct PartPath : AnimalPath {
    std::vector<Mathf::Vector3> _points;
};

struct LinerPath : AnimalPath {
    PointArea _startPoint1, _startPoint2, _finishPoint1, _finishPoint2;
    PointArea _additionalMaxDeviation;  // authored for a middle waypoint; no path uses it
};

struct SamplingPoint {
    std::vector<PointArea> points;
};

struct PathSamplingPoints : AnimalPath {
    std::vector<SamplingPoint> _pathSamplingPoints;
};

struct AnimalMoveSettings {
    std::string animalKey;             // downloadable-asset key of the animal's template
    float appearanceProbability = 0;   // percent
    bool destroyOnFinish = false;
    std::vector<PartPath> partPaths;
    LinerPath linerPath;
    PathSamplingPoints pathSamplingPoints;
};

struct MapShowingAnimalSettings {
    std::string mapCode;                    // the map's scene name
    float appearanceAnimalProbability = 0;  // percent
    float minFrequency = 0, maxFrequency = 0;  // waves per second
    int32_t countFirstIgnoredWaves = 0;
    std::vector<AnimalMoveSettings> animals;
};

}  // namespace Halvrek::Client
