// Holds the compile-time check that the registered list is the whole ComponentOrder, in order.
#include "sim/schema/frame/BattleComponentList.h"
