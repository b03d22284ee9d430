# Links with mold, else lld, where the machine has one (scripts/setup.sh installs mold): the
# sanitizer builds link some fifty executables of over 100 MB each, which the default linker
# takes two to three times as long over. Without either, the compiler's default linker is used.
include(CheckLinkerFlag)

foreach(linker mold lld)
  check_linker_flag(CXX -fuse-ld=${linker} ARCHERY_LINKS_WITH_${linker})
  if(ARCHERY_LINKS_WITH_${linker})
    add_link_options(-fuse-ld=${linker})
    break()
  endif()
endforeach()
