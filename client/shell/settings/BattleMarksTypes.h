#pragma once
// The kinds of floating health numbers and how each kind and side is drawn.
#include <cstdint>

#include "platform/mathf/Vector.h"

namespace Halvrek::Client {

enum class HealthChangeViewType : int32_t { SimpleDamage = 0, CriticalDamage = 1, ShieldDamage = 2, Heal = 3 };
enum class BattleMarkSignType : int32_t { Empty = 0, Minus = 1, Plus = 2 };

struct HealthChangeBattleMarkSettings {
    bool _notDisplay = false;
    Mathf::Color _color{1, 1, 1, 1};
    int32_t _textSize = 20;
    BattleMarkSignType _sign = BattleMarkSignType::Empty;
    Mathf::Vector2 _offset;
};

}  // namespace Halvrek::Client
