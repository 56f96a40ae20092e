// halvrek: the game client's command-line front end.
#include <cctype>
#include <csignal>
#include <charconv>
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "BattleCommand.h"
#include "BattleRunner.h"
#include "BattleScript.h"
#include "CommandLine.h"
#include "EventText.h"
#include "ServerCommand.h"
#include "meta/rules/loader/BoundedFile.h"
#include "client/app/ClientHost.h"
#include "client/app/Gallery.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "meta/rules/loader/CurlHttpClient.h"
#include "meta/rules/loader/SheetFilesClient.h"
#include "meta/rules/settings/sheets/SheetTables.h"
#include "sheets/ContentSheets.h"

namespace {

// puts adds the last newline itself, so the text ends without one.
void PrintHelp() {
    std::puts(
        "halvrek - a real-time strategy card game: the client (in a window or off screen), its local meta\n"
        "server, a local battle runner and the tools for the game's settings and balance spreadsheets\n"
        "\n"
        "usage: halvrek <command> [options]     halvrek <command> --help shows the command's options\n"
        "\n"
        "commands:\n"
        "  client    play the game: in a window where a display is, else off screen (--headless) playing the\n"
        "            default session or a --script; the local server runs inside unless --server is given\n"
        "  server    run the local meta server (HTTPS web API, hub, room service) until stopped\n"
        "  battle    run a local battle of two players, or against the computer, from a command script\n"
        "  gallery   draw every screen template off screen, one PNG per screen, into a folder\n"
        "  settings  load the game settings (built in, a folder of <Tab>.csv files, or tabs fetched over HTTPS)\n"
        "            and print what was loaded and every cell left out\n"
        "  content   write the balance spreadsheets into the content (--sheets), or the tabs from it (--write-sheets)\n"
        "\n"
        "  --help     show this text\n"
        "  --version  show the version\n"
        "\n"
        "Exit codes: 2 for bad arguments on every command; the others are listed in each command's help.");
}

// Reads <Tab>=<address> lines ('#' comments, blank lines allowed) into the slots `slotOf` names.
// Every address must be HTTPS: the settings decide the game's economy, and plain HTTP lets anyone on
// the way change them.
bool ReadAddressLines(const std::string& path, const std::function<std::string*(const std::string&)>& slotOf,
                      std::string& error) {
    // The size is capped, and a file that cannot be read leaves its reason in error for the caller
    // to print.
    const auto text = Halvrek::SharedLogic::Utils::Sheets::ReadBoundedFile(
        path, Halvrek::SharedLogic::Utils::Sheets::MaxSettingsFileBytes, error);
    if (!text) return false;
    std::istringstream in(*text);
    std::string line;
    // Comments and blank lines are counted too, so the number in an error is the one an editor
    // shows.
    for (int n = 1; std::getline(in, line); ++n) {
        // getline leaves the carriage return of a CRLF line in place; it would otherwise end up at
        // the end of the address.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const size_t eq = line.find('=');
        std::string* slot = eq == std::string::npos ? nullptr : slotOf(line.substr(0, eq));
        if (!slot) {
            error = path + ":" + std::to_string(n) + ": expected <Tab>=<address> with a tab name";
            return false;
        }
        std::string address = line.substr(eq + 1);
        std::string scheme = address.substr(0, 8);
        for (char& ch : scheme) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (scheme != "https://") {
            error = path + ":" + std::to_string(n) + ": the address of " + line.substr(0, eq) + " is not https://";
            return false;
        }
        *slot = std::move(address);
    }
    return true;
}

// The slots are the fields of urls themselves, so a successful read leaves the addresses ready for
// the settings loader.
bool ReadUrls(const std::string& path, Halvrek::SharedLogic::Settings::GameSettingsURLs& urls, std::string& error) {
    return ReadAddressLines(path, [&](const std::string& tab) { return urls.ByName(tab); }, error);
}

// Picks one of three sources, a folder, a file of addresses or the built-in tabs, and each fills
// the same result. From there on the report and the exit code no longer depend on the source: 2
// without settings, 1 with problems, else 0.
int Settings(int argc, char** argv) {
    using namespace Halvrek::SharedLogic::Settings;
    using namespace Halvrek::SharedLogic::Utils::Sheets;
    CLI::App app{"Loads the meta game's settings through the settings loader and prints each cell left out and a summary.",
                 "halvrek settings"};
    std::string from, urlsFile, ca;
    auto* fromOption = app.add_option("--from", from, "a folder of <Tab>.csv files (default: the built-in tabs)")->type_name("<folder>");
    auto* urlsOption = app.add_option("--urls", urlsFile,
                                      "a file of <Tab>=<address> lines, fetched over HTTPS and checked against the "
                                      "system's roots")
                           ->type_name("<file>")
                           ->excludes(fromOption);
    app.add_option("--ca", ca, "check the --urls servers against this authority only")->type_name("<file>")->needs(urlsOption);
    app.footer("Exit codes: 0 loaded, 1 loaded with cells left out, 2 the load failed or bad arguments.");
    if (const int code = Halvrek::App::ParseCommandLine(app, argc, argv, 2); code >= 0) return code;
    GameSettingsLoadResult result;
    // The option's count decides, not whether its text is empty, so an option given with an empty
    // value still selects its own source and does not fall back to the built-in tabs.
    if (fromOption->count() > 0) {
        SheetFilesClient files(from);
        result = GameSettingsLoader(GameSettingsURLs::Named(), files).LoadGameSettings();
    } else if (urlsOption->count() > 0) {
        GameSettingsURLs urls;
        std::string error;
        // A bad line stops the command before any address is fetched.
        if (!ReadUrls(urlsFile, urls, error)) {
            std::cerr << "halvrek settings: " << Halvrek::App::Printable(error) << "\n";
            return 2;
        }
        CurlHttpClientOptions options;
        if (!ca.empty()) options.CaBundlePath = ca;
        CurlHttpClient client(options);
        result = GameSettingsLoader(urls, client).LoadGameSettings();
    } else {
        result = BuiltInGameSettings::Load();
    }
    // Printed before the check for settings, so the cells left out are shown even when the load as
    // a whole failed.
    for (const SheetProblem& p : result.Problems) std::cout << "left out: " << Halvrek::App::Printable(p.ToString()) << "\n";
    if (!result.Settings) {
        // Counts on the loader setting Error whenever it returns no Settings.
        std::cerr << "halvrek settings: " << Halvrek::App::Printable(result.Error->ToString()) << "\n";
        return 2;
    }
    const auto& s = *result.Settings;
    // One entry for each part of the settings. The summary below has the total 22 written into its
    // text, so a part added or removed here needs that number changed too.
    const bool parts[] = {s.CollectionSettings.HasValue(), s.CommandersMetaSettings.HasValue(), s.CardsSettings.HasValue(),
                          s.CardsMetaSettings.HasValue(), s.PerksMetaSettings.HasValue(), s.DeckBuildingsSettings.HasValue(),
                          s.BattleLocations.HasValue(), s.BattleVariants.HasValue(), s.SpecialEvents.HasValue(),
                          s.AutoBattleSettings.HasValue(), s.Tutorial.HasValue(), s.ApplicationSettings.HasValue(),
                          s.WarPassSettings.HasValue(), s.TrophyRoadSettings.HasValue(), s.battleRewardSettings.HasValue(),
                          s.experienceSettings.HasValue(), s.QuestsSettings.HasValue(), s.ChestSettings.HasValue(),
                          s.emojiSystemSettings.HasValue(), s.adsRewardSettings.HasValue(), s.dailyLoginSettings.HasValue(),
                          s.shopProducts.has_value()};
    int loaded = 0;
    for (bool p : parts) loaded += p ? 1 : 0;
    // An absent list counts as 0. The parts holding the lists can be absent as well, which is why
    // each use below tests the part first.
    const auto count = [](const auto& list) { return list ? list->size() : size_t{0}; };
    std::cout << loaded << " of 22 parts loaded: " << (s.CardsSettings ? count(s.CardsSettings->Cards) : 0) << " cards, "
              << (s.experienceSettings ? count(s.experienceSettings->_levels) : 0) << " player levels, "
              << count(s.shopProducts) << " shop products, "
              << (s.QuestsSettings ? count(s.QuestsSettings->Quests) : 0) << " quests, "
              << (s.ChestSettings ? count(s.ChestSettings->chestSettings) : 0) << " chests, "
              << (s.WarPassSettings ? count(s.WarPassSettings->Seasons) : 0) << " war-pass seasons\n";
    return result.Problems.empty() ? 0 : 1;
}

// Works in two directions on the same content. With --write-sheets it exports the content into
// tabs and returns; with --sheets it gathers the tabs' texts, lets SheetsLoader work out the
// changes step by step, and writes the changed files back.
int Content(int argc, char** argv) {
    namespace Sheets = Halvrek::App::Sheets;
    using namespace Halvrek::SharedLogic::Utils::Sheets;
    CLI::App app{"Writes the designers' balance tabs (Main, MetaCards, MetaPerks, BotBattleSettings, BotCards, "
                 "BotStaticDecks, BotEmojis, Cards, Auras, Perks, GraphicsQuality) into the content folder, printing "
                 "every changed value and every refused cell (then nothing is written); or writes those tabs from the "
                 "content.",
                 "halvrek content"};
    // The parser keeps references to these strings while later options are added. std::map never
    // moves its entries on insertion, so the references stay valid; a container that moves them
    // would break the parsing.
    std::map<std::string, std::string> options;
    auto* sheets = app.add_option("--sheets", options["--sheets"],
                                  "a folder of <Tab>.csv files, or a file of <Tab>=<address> lines fetched over HTTPS")
                       ->type_name("<folder | file>");
    auto* out = app.add_option("--out", options["--out"], "the content folder written (default: content)")->type_name("<folder>")->needs(sheets);
    auto* caOption = app.add_option("--ca", options["--ca"], "check the addresses' servers against this authority only")
                         ->type_name("<file>")
                         ->needs(sheets);
    auto* write = app.add_option("--write-sheets", options["--write-sheets"], "write the tabs from the content into this folder")
                      ->type_name("<folder>")
                      ->excludes(sheets);
    auto* from = app.add_option("--from", options["--from"], "the content folder read by --write-sheets (default: content)")
                     ->type_name("<folder>")
                     ->needs(write);
    app.footer("Exit codes: 0 written (or nothing to change), 1 a tab was refused or could not be fetched (the other "
               "steps written), 2 bad arguments.");
    if (const int code = Halvrek::App::ParseCommandLine(app, argc, argv, 2); code >= 0) return code;
    // The two options exclude each other, but the parser does not demand either one, so the case
    // of neither is caught here.
    if (sheets->count() == 0 && write->count() == 0) return Halvrek::App::UsageError(app, "--sheets or --write-sheets is required");
    // Only the options given stay, as the steps below look them up.
    const std::pair<const char*, CLI::Option*> given[] = {
        {"--sheets", sheets}, {"--out", out}, {"--ca", caOption}, {"--write-sheets", write}, {"--from", from}};
    // Naming an option above already made its entry in the map, so without this step every count()
    // below would be 1. It must run after the parsing, which writes into these entries.
    for (const auto& [name, option] : given)
        if (option->count() == 0) options.erase(name);
    const bool isWrite = options.count("--write-sheets") > 0;
    // On import the --out folder is the one read as well as the one written, so the changes are
    // measured against what it already holds.
    const std::string contentDir = isWrite ? (options.count("--from") ? options["--from"] : "content")
                                           : (options.count("--out") ? options["--out"] : "content");
    const auto usage = [&app] { return Halvrek::App::UsageError(app, "--ca is for a file of addresses, not a folder"); };
    std::vector<Halvrek::Systems::ContentFile> content;
    std::string error;
    // Read before either direction starts, as both need it: the export turns it into tabs and the
    // import compares the tabs with it.
    if (!Sheets::ContentSheets::ReadContent(contentDir, content, error)) {
        std::cerr << "halvrek content: " << Halvrek::App::Printable(error) << "\n";
        return 2;
    }

    if (isWrite) {
        Sheets::SheetTexts tabs;
        if (!Sheets::ContentSheets::Export(content, tabs, error)) {
            std::cerr << "halvrek content: " << Halvrek::App::Printable(error) << "\n";
            return 1;
        }
        std::vector<Halvrek::Systems::ContentFile> files;
        // Each tab becomes a file named after it, so "Cards" is written as "Cards.csv", the name
        // the folder import below looks for.
        for (const auto& [tab, text] : tabs) files.push_back({tab + ".csv", text});
        if (!Sheets::ContentSheets::WriteFiles(options["--write-sheets"], files, error)) {
            std::cerr << "halvrek content: " << Halvrek::App::Printable(error) << "\n";
            return 1;
        }
        std::cout << files.size() << " tabs written to " << options["--write-sheets"] << "\n";
        return 0;
    }

    // The tabs' addresses: the files of a folder, or the lines of an address file.
    std::map<std::string, std::string> addresses;
    // The two kinds of source differ only up to here: each fills addresses and picks a client, and
    // the loop below then fetches by tab without knowing which it is.
    std::unique_ptr<IHttpClient> client;
    const std::string source = options["--sheets"];
    // With an error code the file checks do not throw. A path that does not exist counts as no
    // directory, so it goes on to the address file branch and its reading error is reported there.
    std::error_code ec;
    if (std::filesystem::is_directory(source, ec)) {
        // An authority only has a use for HTTPS servers, so it is refused as a usage error instead
        // of being ignored.
        if (options.count("--ca")) return usage();
        // Only tabs whose file exists get an address. The others are reported as not given later
        // and are not an error.
        for (const auto& tab : Sheets::ContentSheets::TabNames())
            if (std::filesystem::is_regular_file(std::filesystem::path(source) / (tab + ".csv"), ec))
                addresses[tab] = tab + ".csv";
        client = std::make_unique<SheetFilesClient>(source);
    } else {
        // Asking for a known tab makes its entry in addresses, and the pointer stays valid while
        // more are added. Unknown names are turned down before that, so the map holds known tabs
        // only.
        const auto slotOf = [&](const std::string& tab) -> std::string* {
            const auto& names = Sheets::ContentSheets::TabNames();
            return std::find(names.begin(), names.end(), tab) == names.end() ? nullptr : &addresses[tab];
        };
        if (!ReadAddressLines(source, slotOf, error)) {
            std::cerr << "halvrek content: " << Halvrek::App::Printable(error) << "\n";
            return 2;
        }
        CurlHttpClientOptions curl;
        if (options.count("--ca")) curl.CaBundlePath = options["--ca"];
        client = std::make_unique<CurlHttpClient>(curl);
    }
    Sheets::SheetTexts tabs;
    std::map<std::string, std::string> unfetched;
    // Goes by the list of tab names and not by addresses, so the order is the same for every
    // source and each tab without an address is named.
    for (const auto& tab : Sheets::ContentSheets::TabNames()) {
        const auto it = addresses.find(tab);
        if (it == addresses.end()) {
            std::cout << "not given: " << tab << "\n";
            continue;
        }
        try {
            tabs[tab] = client->GetText(SheetTables::CsvExportUrl(it->second));
        } catch (const HttpError& e) {
            // One failed tab does not stop the others. Its reason is kept and handed to the loader
            // beside the texts that did arrive.
            unfetched[tab] = Halvrek::App::Printable(e.what());
        }
    }
    // Stops here before the loader runs: with no tab at all there is nothing to import, which
    // counts as a bad argument and not as a refusal.
    if (addresses.empty()) {
        std::cerr << "halvrek content: " << Halvrek::App::Printable(source) << " names none of the tabs\n";
        return 2;
    }
    // One step of the designers' tool a frame, each going through or refused on its own.
    Sheets::SheetsLoader loader(content, tabs, unfetched);
    // Each call does one step and returns true while more remain, so the loop body is empty. The
    // added 0.5 rounds the percentage to the nearest whole number, as the cast alone would cut it:
    // 0.456 gives 46, not 45.
    while (loader.LoadAllDataAsync([](float fraction, const std::string& text) {
        std::cout << "progress " << static_cast<int>(fraction * 100.0F + 0.5F) << "% " << text << "\n";
    })) {
    }
    // Taken only after the loop has ended, when every step has added its changes and refusals.
    const Sheets::SheetImport result = loader.Result();
    for (const auto& r : result.Refused) std::cout << "refused: " << Halvrek::App::Printable(r.ToString()) << "\n";
    for (const auto& c : result.Changes) std::cout << "changed: " << Halvrek::App::Printable(c.ToString()) << "\n";
    // Stops only if there is nothing to write and something was refused. When some steps went
    // through, their files are still written and the refusals show in the exit code at the end.
    // With neither changes nor refusals the command goes on and ends with 0.
    if (result.Changed.empty() && !result.Refused.empty()) {
        std::cout << "nothing written\n";
        return 1;
    }
    if (!Sheets::ContentSheets::WriteFiles(contentDir, result.Changed, error)) {
        std::cerr << "halvrek content: " << Halvrek::App::Printable(error) << "\n";
        return 1;
    }
    // Two different counts: Changes holds the single values, Changed the files they are in, so
    // several values can belong to one file.
    std::cout << result.Changes.size() << " values changed in " << result.Changed.size() << " files of " << contentDir
              << "\n";
    return result.Refused.empty() ? 0 : 1;
}

// Gathers the command line into ClientOptions, has the combination checked, and hands over to
// RunClient, whose result becomes the exit code.
int Client(int argc, char** argv) {
    namespace ClientApp = Halvrek::Client::App;
    CLI::App app{"Plays the game: in a window where a display is ($DISPLAY or $WAYLAND_DISPLAY), else off screen with "
                 "--headless, playing the default session (a new player's terms, guided first battle and its results, "
                 "the lobby, a battle against the computer and back) or a --script. Without --server the local meta "
                 "server runs in this process on 127.0.0.1.",
                 "halvrek client"};
    ClientApp::ClientOptions options;
    // The folder fixed when the program was built; --content replaces it below.
    options.content = HALVREK_CONTENT_DIR;
    // Text options are parsed into plain strings first and copied over afterwards, while flags and
    // numbers are written straight into options.
    std::string server, hub, rooms, ca, data, content, settings, script, screenshots;
    app.add_option("--server", server, "a running server's web API address, as it prints it (ending in /)")->type_name("<address>");
    app.add_option("--hub", hub, "that server's hub")->type_name("<host:port>");
    app.add_option("--rooms", rooms, "that server's room service")->type_name("<host:port>");
    app.add_option("--ca", ca, "the authority that signed that server (its tls/ca.pem)")->type_name("<file>");
    app.add_option("--data", data, "the player's preferences, content storage and the local server's database (default: "
                                   "$XDG_DATA_HOME/halvrek, else ~/.local/share/halvrek)")
        ->type_name("<folder>");
    app.add_flag("--new-player", options.newPlayer,
                 "start over in the data folder: the preferences store is set aside (kept as player.prefs.previous-<n>), "
                 "so a new guest signs in; the server keeps the old guest's record");
    app.add_flag("--headless", options.headless, "no window and no sound; plays --script, or the default session");
    app.add_option("--script", script, "the session's steps, one a line (see the README); implies --headless")->type_name("<file>");
    app.add_flag("--window", options.scriptInWindow,
                 "play the --script in the window instead, its mouse events pushed through SDL's event queue");
    app.add_option("--screenshots", screenshots, "where the session's pictures go (default: screenshots/ in the data folder)")
        ->type_name("<folder>");
    app.add_flag("--fps", options.showFps,
                 "show the frame time, frame rate, drawing back end and memory over every screen, in its upper left part");
    app.add_option("--frames", options.frames, "stop after n frames (a session not finished by then exits 1)")
        ->type_name("<n>")
        ->check(CLI::Range(1, 1'000'000'000));
    app.add_option("--frame-rate", options.frameRate, "the window's frame cap in frames a second")
        ->type_name("<n>")
        ->check(CLI::Range(10, 240))
        ->capture_default_str();
    app.add_option("--content", content, "the source tree's content folder (default: the one the program was built from)")
        ->type_name("<folder>");
    app.add_option("--settings", settings, "the local server's game settings from <Tab>.csv files (default: the built-in ones)")
        ->type_name("<folder>");
    app.add_flag("--verbose", options.verbose, "the game's information lines on stderr too, not only its warnings and errors");
    app.footer("Exit codes: 0 the session ended as asked or the window was closed, 1 it could not start or a step did not "
               "complete in its time, 2 bad arguments or a bad script.");
    if (const int code = Halvrek::App::ParseCommandLine(app, argc, argv, 2); code >= 0) return code;
    // An empty value counts as not given, so the client sees an absent server rather than one with
    // an empty address.
    const auto given = [](const std::string& value) { return value.empty() ? std::nullopt : std::optional<std::string>(value); };
    options.server = given(server);
    options.hub = given(hub);
    options.rooms = given(rooms);
    // Each is assigned only when given, as an unconditional copy would overwrite the defaults in
    // options with empty text.
    if (!ca.empty()) options.ca = ca;
    if (!data.empty()) options.data = data;
    if (!content.empty()) options.content = content;
    if (!settings.empty()) options.settings = settings;
    if (!script.empty()) options.script = script;
    if (!screenshots.empty()) options.screenshots = screenshots;
    // Whether --data was given is passed separately. Rules between options are checked here, after
    // all of them are filled in, and a broken one ends like a parser error, with the usage line
    // and exit code 2.
    if (std::string error; !ClientApp::CheckClientOptions(options, !data.empty(), error)) return Halvrek::App::UsageError(app, error);
    return ClientApp::RunClient(options, std::cout, std::cerr);
}

// Parses the arguments only to check them and to offer the help, then builds a fresh argument list
// for RunGallery, which takes its input in that form.
int Gallery(int argc, char** argv) {
    CLI::App app{"Draws every downloadable screen template of the built-in content off screen at the template's own size, "
                 "with the English labels and the sample texts the file carries, and writes one PNG per screen.",
                 "halvrek gallery"};
    std::string folder, content;
    app.add_option("folder", folder, "where the pictures go (made when missing)")->type_name("<folder>");
    app.add_option("--content", content, "the source tree's content folder (default: the one the program was built from)")
        ->type_name("<folder>");
    bool strict = false;
    std::string known;
    auto* strictFlag = app.add_flag("--strict", strict,
                                    "check every drawn frame: exit 1 on a finding the known findings do not list, or a known "
                                    "one of a screen drawn that is no longer seen");
    app.add_option("--known", known, "the known findings, one a line: <screen> | <object path> | <kind> | <issue>")
        ->type_name("<file>")
        ->needs(strictFlag);
    app.footer("Exit codes: 0 every screen drew text and no stand-in (and, with --strict, nothing but the known findings), "
               "1 one did not, 2 bad arguments.");
    if (const int code = Halvrek::App::ParseCommandLine(app, argc, argv, 2); code >= 0) return code;
    // The parser does not mark the folder as required, so its absence is caught here.
    if (folder.empty()) return Halvrek::App::UsageError(app, "the folder for the pictures is required");
    // Puts the arguments in a fixed order whatever order they were typed in: "halvrek gallery
    // --strict shots" becomes program, "gallery", "shots", "--strict", four words in all. The
    // program and command names keep their places, so the folder sits at index 2, the number
    // passed on below.
    std::vector<std::string> words = {argv[0], "gallery", folder};
    if (!content.empty()) words.insert(words.end(), {"--content", content});
    if (strict) words.push_back("--strict");
    if (!known.empty()) words.insert(words.end(), {"--known", known});
    std::vector<char*> args;
    // These pointers lead into the strings of words, so words must be complete before this loop
    // and stay alive and unchanged until RunGallery returns.
    for (std::string& w : words) args.push_back(w.data());
    return Halvrek::Client::App::RunGallery(static_cast<int>(args.size()), args.data(), 2, std::cout, std::cerr);
}

}  // namespace

// Picks the command by the first argument and passes on the whole argument list, which is why the
// commands start parsing at index 2. The signal setting comes first so that it holds for every
// command.
int main(int argc, char** argv) {
    // A peer that closed its connection is an error the transports report, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    // Without arguments the program acts as if asked for help, and so ends with 0 rather than as a
    // usage error.
    const std::string_view cmd = argc > 1 ? argv[1] : "--help";
    if (cmd == "--help" || cmd == "-h") {
        PrintHelp();
        return 0;
    }
    if (cmd == "--version") {
        std::printf("halvrek %s\n", HALVREK_VERSION);
        return 0;
    }
    if (cmd == "battle") return Halvrek::App::BattleCommand(argc, argv);
    if (cmd == "settings") return Settings(argc, argv);
    if (cmd == "content") return Content(argc, argv);
    if (cmd == "server") return Halvrek::App::RunServer(argc, argv);
    if (cmd == "client") return Client(argc, argv);
    if (cmd == "gallery") return Gallery(argc, argv);
    // A string_view carries its length and promises no closing null, so the length goes along as
    // the precision, which printf expects as an int.
    std::fprintf(stderr, "halvrek: unknown command '%.*s' (try --help)\n", static_cast<int>(cmd.size()),
                 cmd.data());
    return 2;
}
