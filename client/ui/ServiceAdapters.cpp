// Compiles the adapters once, so a change of a service they wrap shows here first.
#include "client/ui/ServiceAdapters.h"
