/*
 * Reads script text into a list of lines, each with a tick, a player and either a command object
 * or a deck text. Load checks and reads the file and passes its text to Parse, which splits it
 * into lines and words; Build turns the words into the command. The helpers throw a LineError at
 * the first bad word, and Parse turns that into an error with the line number, so a caller gets a
 * complete script or none. The result is sorted by tick, which the runner's cursors depend on.
 */
#include "BattleScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "EventText.h"
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "sim/rules/battle/commands/PlayerCommands.h"
#include "sim/schema/components/OrderType.h"
#include "sim/schema/start/DeckSlot.h"

namespace Halvrek::App {

namespace {

using namespace Halvrek::Commands;
using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;

// Carries only the reason, because the helpers do not know which line they work on. Parse catches
// it and adds the number, so it does not leave this code.
struct LineError {
    std::string Text;
};

// The words are views into the line and live only as long as its text. Runs of spaces and tabs
// count as one separator, so an empty or blank line gives no words at all.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

// Reads into 64 bits, so 2147483648 is refused by the range test and does not wrap. The end test
// refuses trailing characters, as in "12x". The limits passed in must themselves fit 32 bits for
// the final cast to keep the value.
int32_t Int(std::string_view word, std::string_view what, int64_t min, int64_t max) {
    int64_t value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (word.empty() || ec != std::errc{} || ptr != end || value < min || value > max) {
        throw LineError{fmt::format("{} '{}' is not a whole number from {} to {}", what, word, min, max)};
    }
    return static_cast<int32_t>(value);
}

// A decimal number ("-1.25") as a fixed-point value, exactly as far as 16 fraction bits go (truncated
// toward zero), without floating point.
FixedPoint Number(std::string_view word, std::string_view what) {
    std::string_view digits = word;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    const size_t dot = digits.find('.');
    const std::string_view whole = digits.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view{} : digits.substr(dot + 1);
    auto allDigits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // The digit limits keep the arithmetic below within 64 bits. A digit is needed on both sides
    // of a dot, so "5.", ".5" and a lone "-" are all refused.
    if (whole.empty() || whole.size() > 6 || fraction.size() > 9 || !allDigits(whole) ||
        !allDigits(fraction) || (dot != std::string_view::npos && fraction.empty())) {
        throw LineError{fmt::format("{} '{}' is not a decimal number (at most 6 whole digits)", what, word)};
    }
    int64_t w = 0;
    for (char c : whole) w = w * 10 + (c - '0');
    int64_t f = 0, scale = 1;
    for (char c : fraction) {
        f = f * 10 + (c - '0');
        scale *= 10;
    }
    // Multiplies before dividing, so the fraction keeps its bits. With 16 fraction bits "-1.25"
    // has w 1, f 25 and scale 100, which gives 65536 + 16384 = 81920, and then -81920. The sign
    // comes last, so the division cuts toward zero for negative numbers too.
    const int64_t raw = w * FixedPoint::OneRaw + f * FixedPoint::OneRaw / scale;
    return FixedPoint::FromRaw(negative ? -raw : raw);
}

// Both halves must be whole numbers from 0 up, so "12:" and ":3" are refused by Int. The word
// "none" stands for the empty handle.
EntityHandle Entity(std::string_view word, std::string_view what) {
    if (word == "none") return EntityHandle::None;
    const size_t colon = word.find(':');
    if (colon == std::string_view::npos)
        throw LineError{fmt::format("{} '{}' is not 'index:version' or 'none'", what, word)};
    return EntityHandle{Int(word.substr(0, colon), "entity index", 0, INT32_MAX),
                        Int(word.substr(colon + 1), "entity version", 0, INT32_MAX)};
}

// Reads three words without checking that they are there: the caller must have counted the
// arguments first.
FixedVector3 Position(const std::vector<std::string_view>& args, size_t from) {
    return FixedVector3{Number(args[from], "x"), Number(args[from + 1], "y"), Number(args[from + 2], "z")};
}

// Both limits are inclusive and leave out the command word. Build calls this before it touches an
// argument, which is what makes its indexing valid.
void Count(const std::vector<std::string_view>& args, size_t min, size_t max, std::string_view usage) {
    if (args.size() < min || args.size() > max) throw LineError{fmt::format("usage: {}", usage)};
}

int32_t Order(std::string_view word) {
    constexpr std::pair<std::string_view, Systems::OrderType> names[]{
        {"empty", Systems::OrderType::Empty},
        {"cancel", Systems::OrderType::Cancel},
        {"defense", Systems::OrderType::Defense},
        {"movement", Systems::OrderType::Movement},
        {"attack", Systems::OrderType::Attack}};
    for (const auto& [name, type] : names) {
        if (word == name) return static_cast<int32_t>(type);
    }
    throw LineError{fmt::format("order '{}' is not one of empty, cancel, defense, movement, attack", word)};
}

// The command of one line (arguments after the command word).
void Build(std::string_view name, const std::vector<std::string_view>& args, ScriptLine& line) {
    // Sets either the command or the deck of the line, or throws. The runner relies on this: it
    // looks at the deck first and otherwise uses the command without a null check.
    if (name == "ready") {
        Count(args, 0, 0, "ready");
        line.Command = std::make_shared<ClientReadyCommand>();
    } else if (name == "concede") {
        Count(args, 0, 0, "concede");
        line.Command = std::make_shared<ConcedeCommand>();
    } else if (name == "tap") {
        Count(args, 0, 0, "tap");
        line.Command = std::make_shared<TapTutorialStepCommand>();
    } else if (name == "card") {
        Count(args, 1, 5, "card <slot> [<x> <y> <z> [<squad index:version>]]");
        // The count above lets 1 to 5 through, but a position needs all three coordinates. That
        // leaves 1 (slot only), 4 (with a position) and 5 (with a squad as well).
        if (args.size() == 2 || args.size() == 3)
            throw LineError{"usage: card <slot> [<x> <y> <z> [<squad index:version>]]"};
        auto c = std::make_shared<ApplyCardCommand>();
        c->SlotID = Int(args[0], "slot", 0, INT32_MAX);
        // The flag tells a card played without a place from one aimed at 0 0 0.
        if (args.size() >= 4) {
            c->HasTargetPosition = true;
            c->TargetPosition = Position(args, 1);
        }
        if (args.size() == 5) c->TargetSquadEntity = Entity(args[4], "squad");
        line.Command = c;
    } else if (name == "order") {
        Count(args, 5, 6, "order <squad index:version> <order> <x> <y> <z> [<target index:version>]");
        auto c = std::make_shared<SetSquadOrderCommand>();
        c->SquadEntity = Entity(args[0], "squad");
        c->IdOrder = Order(args[1]);
        c->TargetPosition = Position(args, 2);
        if (args.size() == 6) c->TargetSquadEntity = Entity(args[5], "target");
        line.Command = c;
    } else if (name == "emoji") {
        Count(args, 0, 1, "emoji [<code>]");
        auto c = std::make_shared<SendEmojiCommand>();
        // Without a code the command keeps its default.
        if (!args.empty()) c->Code = std::string(args[0]);
        line.Command = c;
    } else if (name == "speed") {
        Count(args, 1, 1, "speed <1|2|3>");
        auto c = std::make_shared<SetBattleSpeedCommand>();
        // The range is checked before the cast, so only 1, 2 or 3 becomes a speed.
        c->Speed = static_cast<Systems::BattleSpeed>(Int(args[0], "speed", 1, 3));
        line.Command = c;
    } else if (name == "autobattle") {
        Count(args, 1, 1, "autobattle <on|off>");
        if (args[0] != "on" && args[0] != "off")
            throw LineError{fmt::format("autobattle '{}' is not on or off", args[0])};
        auto c = std::make_shared<ActivateArmyBotControlCommand>();
        c->Status = args[0] == "on";
        line.Command = c;
    } else if (name == "stop-bot-control") {
        Count(args, 0, 0, "stop-bot-control");
        line.Command = std::make_shared<DisableBotControlsPlayerCommand>();
    } else if (name == "cheat-end") {
        Count(args, 1, 1, "cheat-end <0: sender wins | 1: the other wins | 2: draw>");
        auto c = std::make_shared<CheatEndBattleCommand>();
        c->LocalIdWinner = Int(args[0], "winner", 0, 2);
        line.Command = c;
    } else if (name == "to-bot" || name == "to-player") {
        // The usage text is a temporary that lives until the call returns, long enough for the
        // view Count takes of it.
        Count(args, 1, 1, fmt::format("{} <player>", name));
        const int32_t player = Int(args[0], "player", 0, BattleScript::Players - 1);
        if (name == "to-bot") {
            auto c = std::make_shared<ChangePlayerToBotCommand>();
            c->playerToChange = player;
            line.Command = c;
        } else {
            auto c = std::make_shared<ChangeBotToPlayerCommand>();
            c->playerIndex = player;
            line.Command = c;
        }
    } else if (name == "deck") {
        Count(args, 1, 1, "deck <deck text>");
        std::string error;
        // Parsed only to refuse a bad deck with its line number before the battle starts. The line
        // keeps the text, and the runner builds the player data from it.
        if (!Systems::DeckSlot::TryParseText(args[0], false, &error))
            throw LineError{"deck text does not read: " + error};
        line.Deck = std::string(args[0]);
    } else {
        throw LineError{
            fmt::format("unknown command '{}' (ready, concede, tap, card, order, emoji, speed, autobattle, "
                        "stop-bot-control, "
                        "cheat-end, to-bot, to-player, deck)",
                        name)};
    }
}

}  // namespace

std::optional<Script> BattleScript::Parse(std::string_view text, std::string& error) {
    Script script;
    int32_t number = 0;
    size_t start = 0;
    // The comparison includes the end, so empty text still makes one pass and comes out as a
    // script without lines, not as an error.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        // Moved on before the line is looked at, so the continue for a blank line cannot loop on
        // the same one.
        start = end + 1;
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        try {
            // The checks of length and characters cover the whole line, comment included, because
            // the part after "#" is cut off only later.
            if (raw.size() > MaxLineLength)
                throw LineError{fmt::format("longer than {} characters", MaxLineLength)};
            if (raw.find('\0') != std::string_view::npos) throw LineError{"holds a NUL character"};
            // Lines are echoed to the terminal: no control characters (a tab separates words).
            if (std::any_of(raw.begin(), raw.end(), [](char c) {
                    const auto u = static_cast<unsigned char>(c);
                    return (u < 0x20 && c != '\t') || u == 0x7f;
                }))
                throw LineError{"holds a control character"};
            const std::string_view content = raw.substr(0, raw.find('#'));
            const std::vector<std::string_view> words = Words(content);
            if (words.empty()) {
                if (end == text.size()) break;
                continue;
            }
            if (words.size() < 3) throw LineError{"expected '<tick> <player> <command> [arguments]'"};
            ScriptLine line;
            line.Line = number;
            // Joins the command and its arguments with single spaces for the output: "12 0   card
            // 2" is shown as "card 2".
            for (size_t w = 2; w < words.size(); ++w) line.Text += (w > 2 ? " " : "") + std::string(words[w]);
            line.Tick = Int(words[0], "tick", 1, MaxTick);
            line.Player = Int(words[1], "player", 0, Players - 1);
            Build(words[2], std::vector<std::string_view>(words.begin() + 3, words.end()), line);
            script.Lines.push_back(std::move(line));
        } catch (const LineError& e) {
            // Load cuts the first five characters, "line ", off this message, so the wording here
            // and the cut there must change together.
            error = fmt::format("line {}: {}", number, e.Text);
            return std::nullopt;
        }
        if (end == text.size()) break;
    }
    // The runner stops at the first line that is not yet due, so a line out of order would hold
    // back those behind it. The sort is stable, so lines of one tick keep the order they have in
    // the script.
    std::stable_sort(script.Lines.begin(), script.Lines.end(),
                     [](const ScriptLine& a, const ScriptLine& b) { return a.Tick < b.Tick; });
    return script;
}

std::optional<Script> BattleScript::Load(const std::string& path, std::string& error) {
    const std::string shown = Printable(path);
    std::error_code ec;
    // A directory opens as a stream that reads nothing, and a device can read forever.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = fmt::format("cannot read the script '{}': {}", shown,
                            std::filesystem::exists(path, ec) ? "not a regular file" : "no such file");
        return std::nullopt;
    }
    // Opened as binary, so line ends arrive unchanged; Parse removes a carriage return itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot read the script '{}'", shown);
        return std::nullopt;
    }
    std::string text;
    std::array<char, 1 << 16> chunk{};
    // The last, shorter read puts the stream in a failed state but still delivers bytes, which the
    // second condition picks up. A file of 70000 bytes comes as 65536 and 4464, and the next read
    // gives 0 and ends the loop.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        text.append(chunk.data(), static_cast<size_t>(in.gcount()));
        // Tested after each chunk, so a file that is too long is given up at most one chunk past
        // the limit.
        if (text.size() > MaxScriptBytes) {
            error = fmt::format("cannot read the script '{}': longer than {} bytes", shown, MaxScriptBytes);
            return std::nullopt;
        }
    }
    // The loop also ends at the normal end of the file; only bad() marks a real read error, which
    // must not pass as a shorter script.
    if (in.bad()) {
        error = fmt::format("cannot read the script '{}'", shown);
        return std::nullopt;
    }
    std::optional<Script> script = Parse(text, error);
    if (!script) error = fmt::format("{}:{}", shown, error.substr(5));  // "path:N: reason"
    return script;
}

}  // namespace Halvrek::App
