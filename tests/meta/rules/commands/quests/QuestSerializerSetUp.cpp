// The command tests hash models that hold quest states.
#include "tests/support/QuestSerializerSetUp.h"
