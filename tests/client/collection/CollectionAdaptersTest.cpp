// The adapters over the real services forward what the screens ask.
#include <unistd.h>
#include "client/collection/CollectionAdapters.h"

#include <filesystem>

#include "tests/client/collection/CollectionRig.h"

namespace Halvrek::Testing {
namespace {

TEST(CollectionAdapters, PreferencesAreKeptInThePrefsStore) {
    // The process id keeps test runs going on at the same time from sharing a file.
    const auto path = std::filesystem::temp_directory_path() / ("collection-prefs-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(path);
    {
        // The inner scope closes the store before its file is removed.
        Prefs::PrefsStore store(path);
        Col::PrefsStoreIntPreferences prefs(store);
        EXPECT_EQ(prefs.GetInt("CollectionSortType", 0), 0);
        prefs.SetInt("CollectionSortType", 3);
        EXPECT_EQ(prefs.GetInt("CollectionSortType", 0), 3);
        // Reading the store directly shows that the adapter passes the key on unchanged.
        EXPECT_EQ(store.GetInt("CollectionSortType"), 3);
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace Halvrek::Testing
