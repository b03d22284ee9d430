# Each library sees its own folder and those of the libraries it links, nothing else: its include
# path is a folder of its own in the build tree holding a link named after each source folder it
# owns, so `#include "engine/..."` from a game library finds no file.

# archery_stage_includes(target SCOPE dir...)
# Links the source folders into the target's include folder and puts that on its include path.
function(archery_stage_includes target scope)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(dir ${ARGN})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${dir} ${root}/${dir} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# archery_library(name DIRS dir... [PUBLIC_LIBS lib...] [PRIVATE_LIBS lib...] [OPTIONAL])
# Builds every .cpp under the given folders into a static library. OPTIONAL skips folders that
# hold no sources yet, so that a subsystem joins the build by adding its first file.
function(archery_library name)
  cmake_parse_arguments(ARG "OPTIONAL" "" "DIRS;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    if(ARG_OPTIONAL)
      return()
    endif()
    message(FATAL_ERROR "library ${name} has no sources")
  endif()
  add_library(${name} STATIC ${sources})
  archery_stage_includes(${name} PUBLIC ${ARG_DIRS})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  if(ARG_PRIVATE_LIBS)
    archery_precompile(${name})
  else()
    archery_precompile_shared(${name})
  endif()
  set_property(GLOBAL APPEND PROPERTY ARCHERY_LIBRARIES ${name})
endfunction()

# The libraries built so far, in dependency order (engine first).
function(archery_all_libraries out)
  get_property(libs GLOBAL PROPERTY ARCHERY_LIBRARIES)
  list(REVERSE libs)
  set(${out} ${libs} PARENT_SCOPE)
endfunction()
