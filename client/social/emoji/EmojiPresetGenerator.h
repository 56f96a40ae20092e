#pragma once
// Proposes a whole emoji deck at random from the emojis the player owns, following the preset
// patterns of the client's emoji settings; with a third or fewer of the emojis owned, a shuffle of the
// owned ones. Built for one request.
#include <string>
#include <vector>

#include "client/services/MetaServicePorts.h"
#include "client/social/emoji/EmojiDirector.h"
#include "client/social/emoji/EnumPresets.h"

namespace Halvrek::Client::Social {

// The client's emoji settings asset: the preset patterns.
struct EmojiPresetsAsset {
    std::vector<std::string> _presets;
};

template <>
struct EnumNames<EmojiType> {
    static constexpr const char* Names[] = {"Undefined", "Grinning", "Hushed", "Wink", "Anguished", "Angry",
                                            "KissingHeart", "Joy", "Sob", "HeartEyes", "Rage"};
};

class EmojiPresetGenerator {
public:
    EmojiPresetGenerator(const EmojiPresetsAsset& presets, std::vector<EmojiSettings> settings, std::vector<EmojiModel> models,
                         Services::ISharedRandom& random);

    [[nodiscard]] std::vector<std::string> GetRandomDeckCode(int32_t slotsCount);

private:
    [[nodiscard]] std::vector<std::string> QualifyingPresets(int32_t slotsLength);
    [[nodiscard]] const EmojiSettings* SettingsOf(const std::string& code) const;

    const EmojiPresetsAsset& presets_;
    std::vector<EmojiSettings> settings_;
    std::vector<EmojiModel> models_;
    std::vector<EmojiModel> available_;
    Services::ISharedRandom& random_;
};

}  // namespace Halvrek::Client::Social
