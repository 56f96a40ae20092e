// The collection's confirmation dialog reads its header and its confirm caption from the lobby's record:
// every screen's set-up must land in those two fields.
#include <gtest/gtest.h>

#include "client/app/composition/CollectionScreenAdapters.h"

namespace Halvrek::Client {
namespace {

TEST(ConfirmationRecord, KeepsTheDescriptionKeyAsHeaderAndThePanelTypeKeyAsConfirmCaption) {
    Collection::ConfirmationCollectionConfig config;
    config.MainLocalizationKey = "Friends/RemoveFriendDescription";
    config.PanelTypeLocalizationKey = "Friends/Remove";
    const Lobby::ConfirmationConfig record = ConfirmationRecord(config);
    EXPECT_EQ(record.header, "Friends/RemoveFriendDescription");
    EXPECT_EQ(record.confirmText, "Friends/Remove");
    EXPECT_EQ(record.message, "");
}

}  // namespace
}  // namespace Halvrek::Client
