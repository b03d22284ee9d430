// Where the files the game ships lie in the source tree, for tests that read them as the game
// does without linking the content that loads the rest.
#pragma once

#include <filesystem>

namespace testsupport {

// content/services/services.json: the services package's settings.
std::filesystem::path ShippedServicesFile();

}  // namespace testsupport
