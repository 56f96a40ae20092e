#pragma once
#include <stdexcept>

namespace Halvrek::SharedLogic::Utils::Json {

// JSON that is broken, or that does not have the form of the record it is read into; the text names
// the member path ("$.Arenas[2].MinTrophies: expected a whole number, found string ...").
class JsonBindError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Halvrek::SharedLogic::Utils::Json
