# Writes a C++ source holding every *.json file below CONTENT_DIR (in relative-path order) as the
# battle's built-in content: BattleContent::EmbeddedFiles().
#   cmake -DCONTENT_DIR=<dir> -DOUTPUT=<file.cpp> -P EmbedContent.cmake
file(GLOB_RECURSE files RELATIVE ${CONTENT_DIR} ${CONTENT_DIR}/*.json)
list(SORT files)
set(arrays "")
set(entries "")
set(index 0)
foreach(rel IN LISTS files)
  file(READ ${CONTENT_DIR}/${rel} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char file${index}[] = {${bytes}0x00};\n")
  string(APPEND entries "        {\"${rel}\", std::string(reinterpret_cast<const char*>(file${index}), sizeof file${index} - 1)},\n")
  math(EXPR index "${index} + 1")
endforeach()
set(text "// Generated from content/ by sim/rules/settings/EmbedContent.cmake; do not edit.
#include \"sim/rules/settings/BattleContent.h\"

namespace Halvrek::Systems {

namespace {
${arrays}}  // namespace

const std::vector<ContentFile>& BattleContent::EmbeddedFiles() {
    static const std::vector<ContentFile> files{
${entries}    };
    return files;
}

}  // namespace Halvrek::Systems
")
file(WRITE ${OUTPUT} "${text}")
