# Writes a C++ source holding every *.csv file of SHEETS_DIR (in name order) as the built-in game
# settings: BuiltInGameSettings::EmbeddedTabs().
#   cmake -DSHEETS_DIR=<dir> -DOUTPUT=<file.cpp> -P EmbedSheets.cmake
file(GLOB files RELATIVE ${SHEETS_DIR} ${SHEETS_DIR}/*.csv)
list(SORT files)
set(arrays "")
set(entries "")
set(index 0)
foreach(rel IN LISTS files)
  file(READ ${SHEETS_DIR}/${rel} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char tab${index}[] = {${bytes}0x00};\n")
  string(APPEND entries "        {\"${rel}\", std::string(reinterpret_cast<const char*>(tab${index}), sizeof tab${index} - 1)},\n")
  math(EXPR index "${index} + 1")
endforeach()
set(text "// Generated from content/settings/ by meta/rules/loader/EmbedSheets.cmake; do not edit.
#include \"meta/rules/loader/BuiltInGameSettings.h\"

namespace Halvrek::SharedLogic::Settings {

namespace {
${arrays}}  // namespace

const std::vector<std::pair<std::string, std::string>>& BuiltInGameSettings::EmbeddedTabs() {
    static const std::vector<std::pair<std::string, std::string>> tabs{
${entries}    };
    return tabs;
}

}  // namespace Halvrek::SharedLogic::Settings
")
file(WRITE ${OUTPUT} "${text}")
