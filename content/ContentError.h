// A data file that cannot be used: its message names the file, the field and what was expected,
// e.g. "opponents.json: playerShuffleData[3].characterType: expected a CharacterType name".
// Start-up stops on it.
#pragma once

#include <stdexcept>
#include <string>

namespace content {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace content
