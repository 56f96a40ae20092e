/*
 * Turns the text of a session script into a flat list of steps, refusing the whole script at the
 * first bad line. Load reads a file and passes its text to Parse, which cuts it into lines, drops
 * comments, splits the rest into words and chooses the step kind by the first word. Nothing is run
 * here: word counts, screen names, numbers and picture names are checked, while object names and
 * awaited paths are stored as written. Blocks are resolved in the same pass through a stack of
 * step indexes, so each "if" leaves with its jump target filled in.
 */
#include "client/app/SessionScript.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace Halvrek::Client::App {

namespace {
// Any run of whitespace separates words, so indentation means nothing and the '\r' of a Windows
// line ending vanishes. There is no quoting: a name or path with a space in it becomes two words
// and usually fails the word count.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The whole word must be a number: "12px", "3.5" and "+5" fail, and "-1" is parsed but falls to
// the range check. The value may already be overwritten when the result is false, so use it only
// after true.
bool ReadWhole(const std::string& text, int& value, int low, int high) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() && value >= low && value <= high;
}

// Reads into a local first, so a refused word leaves the caller's default as it was. Fractions are
// not accepted: "0.5" fails although the field is a double.
bool ReadSeconds(const std::string& text, double& seconds) {
    int value = 0;
    if (!ReadWhole(text, value, 1, 3600)) return false;
    seconds = value;
    return true;
}

// A picture's name becomes a file name: letters, digits, '-' and '_' only.
bool PlainName(const std::string& name) {
    // Dots and slashes fail the loop below, so a name cannot bring its own extension or folder.
    if (name.empty() || name.size() > 64) return false;
    // The cast matters for bytes above 127: where char is signed they are negative, and
    // std::isalnum is undefined for such values.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}
}  // namespace

// A script of only blank lines and comments gives an empty list, which is not a failure. The error
// text is written only when none is returned, so test the optional, not the string.
std::optional<std::vector<SessionStep>> SessionScript::Parse(std::string_view text, std::string_view name, std::string& error) {
    std::vector<SessionStep> steps;
    // Indexes rather than pointers, because steps may move its elements as it grows.
    std::vector<size_t> open;  // the "if" steps whose "end" has not come yet
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        // On a last line without '\n' find returns npos, and the minimum turns that into the
        // text's length. For "quit" alone, end is 4 and the line is the whole text.
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines are skipped, so the number in an error is the line an editor
        // shows.
        ++number;
        // The cut is made at the first '#' anywhere, even inside a word, so no argument can
        // contain one.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto words = Words(line);
        if (words.empty()) {
            if (end == text.size()) break;
            continue;
        }
        // Fills the error and returns nullopt, so "return fail(...)" leaves Parse at once and the
        // steps gathered so far are dropped.
        auto fail = [&](const std::string& why) {
            error = std::string(name) + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        SessionStep step;
        step.line = number;
        const std::string& verb = words[0];
        // Must be tested before the plain "wait", which would refuse "dialog" as an unknown
        // screen. A bare "wait" fails the size test here and gets the usage text of the next
        // branch.
        if (verb == "wait" && words.size() >= 2 && words[1] == "dialog") {
            if (words.size() < 3 || words.size() > 4) return fail("usage: wait dialog <object name> [<seconds>]");
            step.kind = SessionStep::Kind::WaitDialog;
            step.argument = words[2];
            step.seconds = 60;
            if (words.size() == 4 && !ReadSeconds(words[3], step.seconds)) return fail("seconds '" + words[3] + "' (1 to 3600)");
        } else if (verb == "wait") {
            if (words.size() < 2 || words.size() > 3) return fail("usage: wait <start|lobby|battle|results> [<seconds>]");
            // The same four screen names are spelled out again under "if"; a new screen has to be
            // added in both places and in the usage texts.
            if (words[1] != "start" && words[1] != "lobby" && words[1] != "battle" && words[1] != "results")
                return fail("unknown screen '" + words[1] + "'");
            step.kind = SessionStep::Kind::Wait;
            step.argument = words[1];
            step.seconds = 60;
            if (words.size() == 3 && !ReadSeconds(words[2], step.seconds)) return fail("seconds '" + words[2] + "' (1 to 3600)");
        } else if (verb == "press") {
            if (words.size() != 2) return fail("usage: press <object name>");
            step.kind = SessionStep::Kind::Press;
            step.argument = words[1];
        } else if (verb == "press-if") {
            if (words.size() < 2 || words.size() > 3) return fail("usage: press-if <object name> [<seconds>]");
            step.kind = SessionStep::Kind::PressIf;
            step.argument = words[1];
            step.seconds = 3;
            if (words.size() == 3 && !ReadSeconds(words[2], step.seconds)) return fail("seconds '" + words[2] + "' (1 to 3600)");
        } else if (verb == "play") {
            if (words.size() < 4 || words.size() > 5) return fail("usage: play <slot> <x> <y> [<seconds>]");
            if (!ReadWhole(words[1], step.slot, 0, 31)) return fail("slot '" + words[1] + "' (0 to 31)");
            if (!ReadWhole(words[2], step.x, 0, 16384) || !ReadWhole(words[3], step.y, 0, 16384))
                return fail("point '" + words[2] + " " + words[3] + "' (whole pixels, 0 to 16384)");
            step.kind = SessionStep::Kind::Play;
            step.seconds = 30;
            if (words.size() == 5 && !ReadSeconds(words[4], step.seconds)) return fail("seconds '" + words[4] + "' (1 to 3600)");
        } else if (verb == "hold") {
            // "hold squad <to x> <to y>": the finger goes down on the player's latest squad, wherever it has walked.
            const bool onSquad = words.size() == 4 && words[1] == "squad";
            // The word count tells the two forms apart. "hold squad 1 2 3" has five words, so it
            // is read as coordinates and refused at "squad".
            if (words.size() != 5 && !onSquad) return fail("usage: hold <x> <y> <to x> <to y> | hold squad <to x> <to y>");
            if (onSquad) {
                if (!ReadWhole(words[2], step.toX, 0, 16384) || !ReadWhole(words[3], step.toY, 0, 16384))
                    return fail("point '" + words[2] + " " + words[3] + "' (whole pixels, 0 to 16384)");
                // This argument is the only mark of the squad form: x and y stay 0, and the
                // fixed-point form leaves the argument empty.
                step.argument = "squad";
            } else if (!ReadWhole(words[1], step.x, 0, 16384) || !ReadWhole(words[2], step.y, 0, 16384) ||
                       !ReadWhole(words[3], step.toX, 0, 16384) || !ReadWhole(words[4], step.toY, 0, 16384)) {
                return fail("points '" + words[1] + " " + words[2] + " " + words[3] + " " + words[4] + "' (whole pixels, 0 to 16384)");
            }
            step.kind = SessionStep::Kind::Hold;
        } else if (verb == "let-go") {
            if (words.size() != 1) return fail("usage: let-go");
            step.kind = SessionStep::Kind::LetGo;
        } else if (verb == "sleep") {
            if (words.size() != 2) return fail("usage: sleep <seconds>");
            step.kind = SessionStep::Kind::Sleep;
            if (!ReadSeconds(words[1], step.seconds)) return fail("seconds '" + words[1] + "' (1 to 3600)");
        } else if (verb == "wait-battle-end") {
            if (words.size() > 2) return fail("usage: wait-battle-end [<seconds>]");
            step.kind = SessionStep::Kind::WaitBattleEnd;
            step.seconds = 300;
            if (words.size() == 2 && !ReadSeconds(words[1], step.seconds)) return fail("seconds '" + words[1] + "' (1 to 3600)");
        } else if (verb == "screenshot") {
            if (words.size() != 2) return fail("usage: screenshot <name>");
            if (!PlainName(words[1])) return fail("picture name '" + words[1] + "' (letters, digits, - and _ only)");
            step.kind = SessionStep::Kind::Screenshot;
            step.argument = words[1];
        } else if (verb == "wait-sent") {
            if (words.size() > 2) return fail("usage: wait-sent [<seconds>]");
            step.kind = SessionStep::Kind::WaitSent;
            step.seconds = 60;
            if (words.size() == 2 && !ReadSeconds(words[1], step.seconds)) return fail("seconds '" + words[1] + "' (1 to 3600)");
        } else if (verb == "wait-file") {
            // Another program's signal, for sessions that must act together (two players pressing at once).
            if (words.size() < 2 || words.size() > 3) return fail("usage: wait-file <path> [<seconds>]");
            step.kind = SessionStep::Kind::WaitFile;
            step.argument = words[1];
            step.seconds = 60;
            if (words.size() == 3 && !ReadSeconds(words[2], step.seconds)) return fail("seconds '" + words[2] + "' (1 to 3600)");
        } else if (verb == "tutorial") {
            if (words.size() > 2) return fail("usage: tutorial [<seconds>]");
            step.kind = SessionStep::Kind::Tutorial;
            step.seconds = 300;
            if (words.size() == 2 && !ReadSeconds(words[1], step.seconds)) return fail("seconds '" + words[1] + "' (1 to 3600)");
        } else if (verb == "if" && words.size() >= 2 && words[1] == "dialog") {
            if (words.size() < 3 || words.size() > 4) return fail("usage: if dialog <object name> [<seconds>]");
            step.kind = SessionStep::Kind::IfDialog;
            step.argument = words[2];
            step.seconds = 10;
            if (words.size() == 4 && !ReadSeconds(words[3], step.seconds)) return fail("seconds '" + words[3] + "' (1 to 3600)");
            // The step is not in the list yet, but it is pushed below at exactly this index.
            open.push_back(steps.size());
        } else if (verb == "if") {
            if (words.size() < 2 || words.size() > 3) return fail("usage: if <start|lobby|battle|results> [<seconds>]");
            if (words[1] != "start" && words[1] != "lobby" && words[1] != "battle" && words[1] != "results")
                return fail("unknown screen '" + words[1] + "'");
            step.kind = SessionStep::Kind::If;
            step.argument = words[1];
            step.seconds = 10;
            if (words.size() == 3 && !ReadSeconds(words[2], step.seconds)) return fail("seconds '" + words[2] + "' (1 to 3600)");
            open.push_back(steps.size());
        } else if (verb == "end") {
            if (words.size() != 1) return fail("usage: end");
            if (open.empty()) return fail("'end' without an 'if'");
            step.kind = SessionStep::Kind::End;
            // The "end" itself will sit at steps.size(), so the jump goes one past it. With "if"
            // at 0, "press" at 1 and "end" at 2, skipTo becomes 3. When "end" is the script's last
            // step this equals the length of the list, so whoever follows the jump must check the
            // bound.
            steps[open.back()].skipTo = steps.size() + 1;
            // Taking the latest open "if" each time is what makes nested blocks pair up from the
            // inside out.
            open.pop_back();
        } else if (verb == "model") {
            if (words.size() != 1) return fail("usage: model");
            step.kind = SessionStep::Kind::Model;
        } else if (verb == "tap") {
            if (words.size() < 2 || words.size() > 3) return fail("usage: tap <object name> [<seconds>]");
            step.kind = SessionStep::Kind::Tap;
            step.argument = words[1];
            step.seconds = 10;
            if (words.size() == 3 && !ReadSeconds(words[2], step.seconds)) return fail("seconds '" + words[2] + "' (1 to 3600)");
        } else if (verb == "strict") {
            if (words.size() != 1) return fail("usage: strict");
            step.kind = SessionStep::Kind::Strict;
        } else if (verb == "close") {
            if (words.size() != 1) return fail("usage: close");
            step.kind = SessionStep::Kind::Close;
        } else if (verb == "quit") {
            if (words.size() != 1) return fail("usage: quit");
            step.kind = SessionStep::Kind::Quit;
        } else {
            return fail("unknown step '" + verb + "'");
        }
        // Reached only by a line that passed its checks; "end" is stored too, which the indexes in
        // skipTo rely on.
        steps.push_back(std::move(step));
        if (end == text.size()) break;
    }
    // With several blocks left open, the error names the line of the innermost one.
    if (!open.empty()) {
        error = std::string(name) + ":" + std::to_string(steps[open.back()].line) + ": 'if' without its 'end'";
        return std::nullopt;
    }
    return steps;
}

std::optional<std::vector<SessionStep>> SessionScript::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The shift binds before the comparison, so the limit is 1048576 bytes and a file of exactly
    // that size is still accepted. The check comes after the whole file has been read.
    if (text.str().size() > 1 << 20) {
        error = path + ": the script is over 1 MiB";
        return std::nullopt;
    }
    // The path serves as the script's name, so a parse error begins with "<path>:<line>:".
    return Parse(text.str(), path, error);
}

} // namespace Halvrek::Client::App
