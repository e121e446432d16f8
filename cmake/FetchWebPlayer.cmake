# cmake -DNPM=npm -DPACKAGE=name@version -DSHA512=hex -DWORK=dir -DOUT=dir -P FetchWebPlayer.cmake
# Fetches the package's tarball with `npm pack` (once: a tarball of the right hash is kept in
# WORK), refuses any other bytes, and puts the player's files (scripts, WebAssembly, licences;
# not the source maps) into OUT.
file(MAKE_DIRECTORY ${WORK})
file(GLOB tarballs ${WORK}/*.tgz)
set(tarball "")
foreach(candidate ${tarballs})
  file(SHA512 ${candidate} hash)
  if(hash STREQUAL SHA512)
    set(tarball ${candidate})
  endif()
endforeach()
if(NOT tarball)
  execute_process(COMMAND ${NPM} pack ${PACKAGE} --silent --pack-destination ${WORK}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE name
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "npm pack ${PACKAGE} failed (${result}); configure with -DBRINDLECAST_WEB_PLAYER=OFF to build without the web player")
  endif()
  set(tarball ${WORK}/${name})
  file(SHA512 ${tarball} hash)
  if(NOT hash STREQUAL SHA512)
    file(REMOVE ${tarball})
    message(FATAL_ERROR "${PACKAGE}: the tarball's SHA-512 is ${hash}, not the pinned ${SHA512}")
  endif()
endif()
file(REMOVE_RECURSE ${WORK}/unpacked ${OUT})
file(ARCHIVE_EXTRACT INPUT ${tarball} DESTINATION ${WORK}/unpacked)
file(GLOB files ${WORK}/unpacked/package/*.js ${WORK}/unpacked/package/*.wasm
     ${WORK}/unpacked/package/LICENSE_*)
file(COPY ${files} DESTINATION ${OUT})
