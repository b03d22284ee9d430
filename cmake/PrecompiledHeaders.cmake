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

# The game libraries are compiled with the same flags (they see only platform/ and each other),
# so they share one set, compiled once by the first of them; a library with libraries of its own
# (the engine: SDL's flags define macros the headers read) keeps its own.
function(archery_precompile_shared target)
  get_property(owner GLOBAL PROPERTY ARCHERY_SHARED_PCH_OWNER)
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    archery_precompile(${target})
    set_property(GLOBAL PROPERTY ARCHERY_SHARED_PCH_OWNER ${target})
  endif()
endfunction()
