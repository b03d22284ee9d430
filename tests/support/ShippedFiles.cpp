#include "support/ShippedFiles.h"

namespace testsupport {

// This file's own place: tests/support/ under the source root.
std::filesystem::path ShippedServicesFile() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content/services/services.json";
}

}  // namespace testsupport
