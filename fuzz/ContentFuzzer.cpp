// Any text as one battle content file: loaded whole or refused whole with a reason, never a fault.
// Content has no writer; a file that loads loads again to the same assets.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/simkit/SimLog.h"
#include "sim/rules/settings/BattleContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Halvrek::Systems;
    static const BattleContent* content = [] {
        Halvrek::SimKit::SimLog::SetEnabled(false);
        return new BattleContent();
    }();
    const std::vector<ContentFile> files{ContentFile{"fuzz.json", std::string(reinterpret_cast<const char*>(data), size)}};
    std::string error;
    const auto db = content->Load(files, error);
    FUZZ_CHECK(db != nullptr || !error.empty());
    if (db != nullptr) {
        std::string again;
        const auto second = content->Load(files, again);
        FUZZ_CHECK(second != nullptr && second->Count() == db->Count());
    }
    return 0;
}
