#pragma once
// The seven tab views of the lobby developer panel. Fixed controls are set in the panel's layout and
// call the tabs' OnClick.../On...Changed operations; dynamic rows are built at every showing. Each tab
// reads the client's services through the narrow interface below that names what it uses.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/audio/AudioDirector.h"
#include "client/shell/cheats/CheatDirectors.h"
#include "client/shell/cheats/CheatPanel.h"
#include "meta/model/MetaModelForward.h"
#include "platform/msgpack/TimeSpan.h"
#include "platform/prefs/PrefsStore.h"

namespace Halvrek::Client::Cheats {

inline constexpr std::array<std::string_view, 6> BattleModeNames{"FlagCapture", "WinPoints", "FlagPoints", "EndlessDeck", "KingOfTheHill", "AutoBattle"};
enum class LocalPlayerBattleResult : int32_t { Win = 0, Lose = 1, Draw = 2 };

// The meta model's battle-variant state of a mode: its statistics' bot strength (none without one).
[[nodiscard]] std::optional<int32_t> BotStrengthOf(const SharedLogic::MetaModels::MetaModel* model, int32_t battleModeId);
// Victories / battles x 100, to the nearest whole number (halves to even), and "%"; "0%" for no battles.
[[nodiscard]] std::string WinRateText(int32_t victories, int32_t battles);
// "+n" for a gain of 1 or more, else the plain number.
[[nodiscard]] std::string DeltaText(int32_t delta);
// A decimal 32-bit number, else none.
[[nodiscard]] std::optional<int32_t> ParseInt(std::string_view text);

class ICheatCommonServices {
public:
    virtual ~ICheatCommonServices() = default;
    // The codes of the client settings' battle location views, in stored order.
    [[nodiscard]] virtual std::vector<std::string> BattleLocationCodes() const = 0;
    [[nodiscard]] virtual int32_t CurrentVariantBattleMode() const = 0;
    [[nodiscard]] virtual const SharedLogic::MetaModels::MetaModel* CurrentMetaModel() const = 0;
};

class CommonCheatLobbyTabViewUI final : public Engine::Cloneable<CommonCheatLobbyTabViewUI, BaseCheatTabViewUI> {
public:
    static constexpr std::string_view IsLoadSettingOnStartKey = "is-load-setting-on-start";
    Engine::Ref<Dropdown> _locationDropdown, _battleModeDropdown, _battleModeDynamicVictoriesDropdown;
    Engine::Ref<UI::InputField> _dynamicVictoriesInput;

    void ResolveDependency(Signals::SignalHub& hub, std::shared_ptr<ICheatCommonServices> services, ICheatTopUIConductor& topUIConductor,
                           std::shared_ptr<CommonCheatsDirector> cheatsDirector);
    void Show() override;
    void UpdateSettings();
    void OnClickPlay();
    void OnBattleModeChangedDynamicVictories(int index);
    void OnClickSetOppositeNumberDynamicVictories();
    void OnClickSetDynamicVictories();
    static void SetLoadSettingOnStart(Prefs::PrefsStore& prefs, bool value);
    [[nodiscard]] static bool IsLoadSettingOnStart(Prefs::PrefsStore& prefs);

private:
    void ShowDynamicVictories(int32_t mode);
    Signals::SignalHub* hub_ = nullptr;
    std::shared_ptr<ICheatCommonServices> services_;
    ICheatTopUIConductor* topUIConductor_ = nullptr;
    std::shared_ptr<CommonCheatsDirector> cheatsDirector_;
    std::vector<std::string> locationCodes_;
};

class ICheatMetaServices {
public:
    virtual ~ICheatMetaServices() = default;
    [[nodiscard]] virtual Wire::TimeSpan TimeShift() const = 0;
    [[nodiscard]] virtual int32_t GetRunes(int32_t runeType) const = 0;
    [[nodiscard]] virtual int32_t GetBooks(int32_t bookType) const = 0;
    [[nodiscard]] virtual std::vector<std::string> CardCodes() const = 0;
    [[nodiscard]] virtual int32_t CardExperience(const std::string& code) const = 0;
    [[nodiscard]] virtual int32_t CardGrade(const std::string& code) const = 0;
    [[nodiscard]] virtual int32_t Trophies() const = 0;
    [[nodiscard]] virtual int32_t WarPassTokens() const = 0;
    [[nodiscard]] virtual int32_t ExperiencePoints() const = 0;
    [[nodiscard]] virtual int32_t Gold() const = 0;
    [[nodiscard]] virtual int32_t AutoBattleTokens() const = 0;
};

// The clock shift to fire: days, hours, minutes and seconds of the four inputs.
struct SetTimeShiftCheatSignal {
    Wire::TimeSpan timeShift;
};

class MetaCheatLobbyTabViewUI final : public Engine::Cloneable<MetaCheatLobbyTabViewUI, BaseCheatTabViewUI> {
public:
    struct TimeShiftInputs {
        Engine::Ref<UI::InputField> _dInput, _hInput, _mInput, _sInput;
    };
    TimeShiftInputs _timeShiftInputs;
    Engine::Ref<Dropdown> _runeTypeDropdown, _bookTypeDropdown, _cardCodeDropdown, _commanderCodeDropdown;
    Engine::Ref<UI::InputField> _runesInput, _booksInput, _cardExperienceInput, _cardGradeInput, _commanderExperienceInput,
        _commanderGradeInput;

    void ResolveDependency(Signals::SignalHub& hub, std::shared_ptr<ICheatMetaServices> services, std::shared_ptr<CommonCheatsDirector> cheatsDirector);
    void Show() override;
    void UpdateSettings();
    void OnClickSetTimeShift();
    void OnRuneTypeChanged(int index);
    void OnClickSetRunes();
    void OnBookTypeChanged(int index);
    void OnCardCodeChanged(int index);
    [[nodiscard]] const std::vector<std::string>& CardCodes() const { return cardCodes; }

private:
    Signals::SignalHub* hub_ = nullptr;
    std::shared_ptr<ICheatMetaServices> services_;
    std::shared_ptr<CommonCheatsDirector> cheatsDirector_;
    std::vector<std::string> cardCodes, commanderCodes;
};

class ICheatMetaSimulationServices {
public:
    virtual ~ICheatMetaSimulationServices() = default;
    [[nodiscard]] virtual int32_t Trophies() const = 0;
    [[nodiscard]] virtual int32_t Gold() const = 0;
    [[nodiscard]] virtual int32_t WarPassTokens() const = 0;
    [[nodiscard]] virtual int32_t CurrentWarPassSeasonId() const = 0;
    [[nodiscard]] virtual const SharedLogic::MetaModels::MetaModel* CurrentMetaModel() const = 0;
    virtual void AddTokensForBattle(LocalPlayerBattleResult result) = 0;
    // The made-up rating of a bot of that strength in battle mode 1; none without bot battle settings.
    [[nodiscard]] virtual std::optional<int32_t> GetBotRating(int32_t botStrength) const = 0;
    virtual void IssueRewardForBattle(LocalPlayerBattleResult result, int32_t battleMode, int32_t opponentRating) = 0;
};

class MetaSimulationCheatLobbyTabViewUI final : public Engine::Cloneable<MetaSimulationCheatLobbyTabViewUI, BaseCheatTabViewUI> {
public:
    Engine::Ref<UI::Text> _trophyDeltaText, _goldDeltaText, _tokensDeltaText, _trophyText, _goldText, _tokensText, _battlesCountText,
        _victoryCountText, _loseCountText, _drawCountText, _winRateText, _botStrengthText;
    int32_t defaultBattleModeId = 1;

    void ResolveDependency(Signals::SignalHub& hub, std::shared_ptr<ICheatMetaSimulationServices> services,
                           std::shared_ptr<CommonCheatsDirector> cheatsDirector);
    void Show() override;
    void UpdateSettings();
    void OnClickSimulateBattleResult(LocalPlayerBattleResult result);

private:
    Signals::SignalHub* hub_ = nullptr;
    std::shared_ptr<ICheatMetaSimulationServices> services_;
    std::shared_ptr<CommonCheatsDirector> cheatsDirector_;
    int32_t shownBotStrength_ = 0;
};

class SimulationCheatLobbyTabViewUI final : public Engine::Cloneable<SimulationCheatLobbyTabViewUI, BaseCheatTabViewUI> {
public:
    void ResolveDependency(Signals::SignalHub& hub, ICheatTopUIConductor& topUIConductor, std::shared_ptr<CommonCheatsDirector> cheatsDirector);
    void Show() override;

private:
    Signals::SignalHub* hub_ = nullptr;
    ICheatTopUIConductor* topUIConductor_ = nullptr;
    std::shared_ptr<CommonCheatsDirector> cheatsDirector_;
};

class AdsCheatLobbyTabViewUI final : public Engine::Cloneable<AdsCheatLobbyTabViewUI, BaseCheatTabViewUI> {
public:
    void ResolveDependency(std::shared_ptr<CommonCheatsDirector> cheatsDirector) { cheatsDirector_ = std::move(cheatsDirector); }
    void Show() override { BaseCheatTabViewUI::Show(); }
    // "DailyDeals" -> "Daily Deals".
    [[nodiscard]] static std::string GetReadableTitle(std::string_view adsRewardTypeName);

private:
    std::shared_ptr<CommonCheatsDirector> cheatsDirector_;
};

class AudioCheatLobbyTabViewUI final : public Engine::Cloneable<AudioCheatLobbyTabViewUI, BaseCheatTabViewUI> {
public:
    void ResolveDependency(std::shared_ptr<AudioSettingsSO> audioSettings) { this->audioSettings = std::move(audioSettings); }
    void Show() override;

private:
    std::shared_ptr<AudioSettingsSO> audioSettings;
};

class ChestsCheatLobbyTabViewUI final : public Engine::Cloneable<ChestsCheatLobbyTabViewUI, BaseCheatTabViewUI> {
public:
    // The tab shows nothing of the rewards the model applies, so it does not listen to them.
    void ResolveDependency(Signals::SignalHub& hub) { hub_ = &hub; }
    void Show() override { BaseCheatTabViewUI::Show(); }

private:
    Signals::SignalHub* hub_ = nullptr;
};

} // namespace Halvrek::Client::Cheats
