#pragma once
// Full class names of commands that rewards and chests run by name through the command table:
// the table decides which class answers, so these areas need not include one another.
#include <string_view>

namespace Halvrek::SharedLogic::MetaModels::Commands::CommandNames {

inline constexpr std::string_view OpenChestCommand = "Halvrek.SharedLogic.MetaModels.Commands.OpenChestCommand";
inline constexpr std::string_view AddCopiesCardCommand =
    "Halvrek.SharedLogic.Source.MetaModel.Commands.Cards.AddCopiesCardCommand";
inline constexpr std::string_view UnlockBattleLocationCommand =
    "Halvrek.SharedLogic.Commands.Battle.UnlockBattleLocationCommand";
inline constexpr std::string_view UnlockBattleVariantCommand =
    "Halvrek.SharedLogic.Commands.Battle.UnlockBattleVariantCommand";
inline constexpr std::string_view EmojiRewardCommand = "Halvrek.SharedLogic.MetaModels.Commands.EmojiRewardCommand";
inline constexpr std::string_view AccessToQuestsRewardCommand =
    "Halvrek.SharedLogic.MetaModels.Commands.AccessToQuestsRewardCommand";
inline constexpr std::string_view ActivatePremiumPassWarPassCommandRewardCommand =
    "Halvrek.SharedLogic.MetaModels.Commands.ActivatePremiumPassWarPassCommandRewardCommand";

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::CommandNames
