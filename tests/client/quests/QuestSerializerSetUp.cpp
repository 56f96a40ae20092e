// The quest services run commands on models that hold quest states, and the executor hashes them.
#include "tests/support/QuestSerializerSetUp.h"
