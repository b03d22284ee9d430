# cmake -DOUT=header -DNAME=identifier -DFILES=a;b;c -DEXTRA=text -P Fingerprint.cmake
# Writes a header holding one SHA-256 over the files' bytes and EXTRA (the compiler and its
# flags), as `inline constexpr const char NAME[]`. The header is rewritten only when the value
# changes, so what includes it rebuilds only then.
set(parts "${EXTRA}")
foreach(file ${FILES})
  file(SHA256 ${file} hash)
  string(APPEND parts "\n${file}=${hash}")
endforeach()
string(SHA256 value "${parts}")
set(text "// Generated at build time from the sources it fingerprints; do not edit.\n#pragma once\n\ninline constexpr const char ${NAME}[] = \"${value}\";\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE ${OUT} "${text}")
