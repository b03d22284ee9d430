# The headers that nearly every file of the project reads, compiled once per target instead of
# once per file: the standard library pieces we lean on, GLM through our math types, and the
# object model. Tests add GoogleTest and GoogleMock.
set(ARCHERY_COMMON_HEADERS
  <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <memory> <optional>
  <stdexcept> <string> <string_view> <utility> <vector>
  [["platform/math/Math.h"]] [["platform/core/Ref.h"]] [["platform/object/Component.h"]]
  [["platform/runtime/World.h"]])

set(ARCHERY_TEST_HEADERS ${ARCHERY_COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

function(archery_precompile target)
  target_precompile_headers(${target} PRIVATE ${ARCHERY_COMMON_HEADERS})
endfunction()
