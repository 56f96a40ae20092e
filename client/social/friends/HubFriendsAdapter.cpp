#include "client/social/friends/HubFriendsAdapter.h"
