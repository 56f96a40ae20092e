#include "platform/simkit/FixedPoint.h"
