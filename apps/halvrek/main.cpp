// halvrek: the game client's command-line front end.
#include <cctype>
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

void PrintHelp() {
    std::puts(
        "halvrek - client of a real-time strategy card game (headless)\n"
        "\n"
        "usage: halvrek <command> [arguments]\n"
        "\n"
        "commands:\n"
        "  client [options]  play the game: in a window, or off screen with --headless\n"
        "    --server <address> --hub <host:port> --rooms <host:port> --ca <file>\n"
        "                    a running server (its web API address, hub, room service and CA);\n"
        "                    without --server the local server runs in this process\n"
        "    --data <folder> preferences, content storage and the local server's database\n"
        "                    (default: $XDG_DATA_HOME/halvrek, else ~/.local/share/halvrek)\n"
        "    --headless      off screen, no sound; plays the default session or --script\n"
        "    --script <file> the session's steps (see the README)\n"
        "    --screenshots <folder>  where the session's pictures go (PNG)\n"
        "    --frames <n>    stop after n frames\n"
        "    --verbose       print the engine's information lines as well as its warnings and errors\n"
        "    --content <folder>  the source tree's content folder\n"
        "  gallery <folder> [--content <folder>]\n"
        "                    draw every screen template off screen, one PNG per screen, into the folder\n"
        "    --settings <folder>  the local server's game settings from <Tab>.csv files\n"
        "  battle [options] [script]\n"
        "                    run a local battle of two players from a command script\n"
        "                    (without a script: both get ready, player 0 concedes)\n"
        "    --checksums     print the verified checksum of every 15th tick\n"
        "    --dump-at <tick>  print the verified frame of that tick as text\n"
        "    --vs-computer   player 0 against the computer (the script has player 0 only;\n"
        "                    without a script player 0 gets ready and leaves the battle to the computer)\n"
        "    --mode <0-5>    the battle mode, of two players or against the computer: 0 flag capture,\n"
        "                    1 win points (default), 2 flag points, 3 endless deck, 4 king of the hill,\n"
        "                    5 auto-battle\n"
        "    --tutorial      the built-in tutorial against the computer (without a script player 0\n"
        "                    answers every prompt); it has its own mode and opponent, so neither\n"
        "                    --mode nor --vs-computer goes with it\n"
        "  settings [--from <folder> | --urls <file> [--ca <file>]]\n"
        "                    load the game settings (built in, a folder of <Tab>.csv files, or the\n"
        "                    tabs named in a file of <Tab>=<address> lines, fetched over HTTPS and\n"
        "                    checked against the system's roots or the authority in --ca)\n"
        "                    and print what was loaded and every cell left out\n"
        "  content --sheets <folder | file> [--out <folder>] [--ca <file>]\n"
        "                    write the balance spreadsheets (a folder of <Tab>.csv files, or a file of\n"
        "                    <Tab>=<address> lines fetched over HTTPS) into the content folder --out\n"
        "                    (default: content) and its game settings' card tabs, one step at a time\n"
        "                    with its progress, printing every changed value and every refused cell;\n"
        "                    tabs: Main, MetaCards, MetaPerks, BotBattleSettings, BotCards,\n"
        "                    BotStaticDecks, BotEmojis, Cards, Auras, Perks, GraphicsQuality\n"
        "  content --write-sheets <folder> [--from <folder>]\n"
        "                    write those tabs from the content folder --from (default: content)\n"
        "  server [options]  run the local meta server (HTTPS API, hub, room service) until stopped\n"
        "    --data <file>   its database (default: the user's data folder, halvrek/server.db);\n"
        "                    its certificate authority is written beside it, in tls/ca.pem\n"
        "    --host <ip>     the address to listen on (default 127.0.0.1; rooms stay on 127.0.0.1)\n"
        "    --web-port <n>, --hub-port <n>, --room-port <n>   ports (default 0: any free one)\n"
        "    --settings <folder>  game settings from <Tab>.csv files (default: the built-in ones)\n"
        "    --content <folder>   serve that folder's content under /content/\n"
        "    --plain-http    the HTTP API without TLS (127.0.0.1 only); --no-rooms without rooms\n"
        "    --access-ttl <seconds>  lifetime of an access token (default 3600)\n"
        "  --help            show this text\n"
        "  --version         show the version\n"
        "\n"
        "script lines: <tick> <player> <command> [arguments]   # comment\n"
        "  ready | concede | tap | emoji [code] | speed <1|2|3> | autobattle <on|off>\n"
        "  card <slot> [<x> <y> <z> [<squad index:version>]]\n"
        "  order <squad index:version> <empty|cancel|defense|movement|attack> <x> <y> <z> [<target "
        "index:version>]\n"
        "  deck <deck text> | stop-bot-control | cheat-end <0|1|2> | to-bot <player> | to-player <player>\n"
        "\n"
        "exit codes: client: 0 the session ended as asked, 1 it could not start or a step failed, 2 bad input;\n"
        "  gallery: 0 every screen drawn with texts and no stand-in, 1 one was not, 2 bad input;\n"
        "  battle: 0 the battle ended, 1 it did not end or the participants disagree, 2 bad input;\n"
        "  settings: 0 loaded, 1 loaded with cells left out, 2 the load failed or bad input;\n"
        "  content: 0 written (or nothing to change), 1 a tab was refused (the other steps written), 2 bad input;\n"
        "  server: 0 stopped by a signal, 1 it could not start, 2 bad input");
}

// Reads <Tab>=<address> lines ('#' comments, blank lines allowed) into the slots `slotOf` names.
// Every address must be HTTPS: the settings decide the game's economy, and plain HTTP lets anyone on
// the way change them.
bool ReadAddressLines(const std::string& path, const std::function<std::string*(const std::string&)>& slotOf,
                      std::string& error) {
    const auto text = Halvrek::SharedLogic::Utils::Sheets::ReadBoundedFile(
        path, Halvrek::SharedLogic::Utils::Sheets::MaxSettingsFileBytes, error);
    if (!text) return false;
    std::istringstream in(*text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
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

bool ReadUrls(const std::string& path, Halvrek::SharedLogic::Settings::GameSettingsURLs& urls, std::string& error) {
    return ReadAddressLines(path, [&](const std::string& tab) { return urls.ByName(tab); }, error);
}

int Settings(int argc, char** argv) {
    using namespace Halvrek::SharedLogic::Settings;
    using namespace Halvrek::SharedLogic::Utils::Sheets;
    GameSettingsLoadResult result;
    if (argc == 2) {
        result = BuiltInGameSettings::Load();
    } else if (argc == 4 && std::string_view(argv[2]) == "--from") {
        SheetFilesClient files(argv[3]);
        result = GameSettingsLoader(GameSettingsURLs::Named(), files).LoadGameSettings();
    } else if ((argc == 4 || (argc == 6 && std::string_view(argv[4]) == "--ca")) &&
               std::string_view(argv[2]) == "--urls") {
        GameSettingsURLs urls;
        std::string error;
        if (!ReadUrls(argv[3], urls, error)) {
            std::cerr << "halvrek settings: " << Halvrek::App::Printable(error) << "\n";
            return 2;
        }
        CurlHttpClientOptions options;
        if (argc == 6) options.CaBundlePath = argv[5];
        CurlHttpClient client(options);
        result = GameSettingsLoader(urls, client).LoadGameSettings();
    } else {
        std::cerr << "halvrek settings: usage: settings [--from <folder> | --urls <file> [--ca <file>]] (try --help)\n";
        return 2;
    }
    for (const SheetProblem& p : result.Problems) std::cout << "left out: " << Halvrek::App::Printable(p.ToString()) << "\n";
    if (!result.Settings) {
        std::cerr << "halvrek settings: " << Halvrek::App::Printable(result.Error->ToString()) << "\n";
        return 2;
    }
    const auto& s = *result.Settings;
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
    const auto count = [](const auto& list) { return list ? list->size() : size_t{0}; };
    std::cout << loaded << " of 22 parts loaded: " << (s.CardsSettings ? count(s.CardsSettings->Cards) : 0) << " cards, "
              << (s.experienceSettings ? count(s.experienceSettings->_levels) : 0) << " player levels, "
              << count(s.shopProducts) << " shop products, "
              << (s.QuestsSettings ? count(s.QuestsSettings->Quests) : 0) << " quests, "
              << (s.ChestSettings ? count(s.ChestSettings->chestSettings) : 0) << " chests, "
              << (s.WarPassSettings ? count(s.WarPassSettings->Seasons) : 0) << " war-pass seasons\n";
    return result.Problems.empty() ? 0 : 1;
}

int Content(int argc, char** argv) {
    namespace Sheets = Halvrek::App::Sheets;
    using namespace Halvrek::SharedLogic::Utils::Sheets;
    const auto usage = [] {
        std::cerr << "halvrek content: usage: content --sheets <folder | file> [--out <folder>] [--ca <file>]"
                     " | content --write-sheets <folder> [--from <folder>] (try --help)\n";
        return 2;
    };
    std::map<std::string, std::string> options;
    for (int i = 2; i < argc; i += 2) {
        const std::string_view name = argv[i];
        if (i + 1 >= argc || (name != "--sheets" && name != "--out" && name != "--ca" && name != "--write-sheets" &&
                              name != "--from") || options.count(std::string(name)))
            return usage();
        options[std::string(name)] = argv[i + 1];
    }
    const bool write = options.count("--write-sheets") > 0;
    if (write == (options.count("--sheets") > 0) || (write && (options.count("--out") || options.count("--ca"))) ||
        (!write && options.count("--from")))
        return usage();
    const std::string contentDir = write ? (options.count("--from") ? options["--from"] : "content")
                                         : (options.count("--out") ? options["--out"] : "content");
    std::vector<Halvrek::Systems::ContentFile> content;
    std::string error;
    if (!Sheets::ContentSheets::ReadContent(contentDir, content, error)) {
        std::cerr << "halvrek content: " << Halvrek::App::Printable(error) << "\n";
        return 2;
    }

    if (write) {
        Sheets::SheetTexts tabs;
        if (!Sheets::ContentSheets::Export(content, tabs, error)) {
            std::cerr << "halvrek content: " << Halvrek::App::Printable(error) << "\n";
            return 1;
        }
        std::vector<Halvrek::Systems::ContentFile> files;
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
    std::unique_ptr<IHttpClient> client;
    const std::string source = options["--sheets"];
    std::error_code ec;
    if (std::filesystem::is_directory(source, ec)) {
        if (options.count("--ca")) return usage();
        for (const auto& tab : Sheets::ContentSheets::TabNames())
            if (std::filesystem::is_regular_file(std::filesystem::path(source) / (tab + ".csv"), ec))
                addresses[tab] = tab + ".csv";
        client = std::make_unique<SheetFilesClient>(source);
    } else {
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
    for (const auto& tab : Sheets::ContentSheets::TabNames()) {
        const auto it = addresses.find(tab);
        if (it == addresses.end()) {
            std::cout << "not given: " << tab << "\n";
            continue;
        }
        try {
            tabs[tab] = client->GetText(SheetTables::CsvExportUrl(it->second));
        } catch (const HttpError& e) {
            unfetched[tab] = Halvrek::App::Printable(e.what());
        }
    }
    if (addresses.empty()) {
        std::cerr << "halvrek content: " << Halvrek::App::Printable(source) << " names none of the tabs\n";
        return 2;
    }
    // One step of the designers' tool a frame, each going through or refused on its own.
    Sheets::SheetsLoader loader(content, tabs, unfetched);
    while (loader.LoadAllDataAsync([](float fraction, const std::string& text) {
        std::cout << "progress " << static_cast<int>(fraction * 100.0F + 0.5F) << "% " << text << "\n";
    })) {
    }
    const Sheets::SheetImport result = loader.Result();
    for (const auto& r : result.Refused) std::cout << "refused: " << Halvrek::App::Printable(r.ToString()) << "\n";
    for (const auto& c : result.Changes) std::cout << "changed: " << Halvrek::App::Printable(c.ToString()) << "\n";
    if (result.Changed.empty() && !result.Refused.empty()) {
        std::cout << "nothing written\n";
        return 1;
    }
    if (!Sheets::ContentSheets::WriteFiles(contentDir, result.Changed, error)) {
        std::cerr << "halvrek content: " << Halvrek::App::Printable(error) << "\n";
        return 1;
    }
    std::cout << result.Changes.size() << " values changed in " << result.Changed.size() << " files of " << contentDir
              << "\n";
    return result.Refused.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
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
    if (cmd == "client") {
        Halvrek::Client::App::ClientOptions options;
        std::string error;
        if (!Halvrek::Client::App::ParseClientArguments(argc, argv, 2, options, error)) {
            std::cerr << "halvrek client: " << Halvrek::App::Printable(error) << " (try --help)\n";
            return 2;
        }
        return Halvrek::Client::App::RunClient(options, std::cout, std::cerr);
    }
    if (cmd == "gallery") return Halvrek::Client::App::RunGallery(argc, argv, 2, std::cout, std::cerr);
    std::fprintf(stderr, "halvrek: unknown command '%.*s' (try --help)\n", static_cast<int>(cmd.size()),
                 cmd.data());
    return 2;
}
