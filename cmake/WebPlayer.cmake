# Ruffle's self-hosted web build, which the web pages beside the movies and Play in Browser
# load: fetched from the npm registry with `npm pack`, pinned to one version by the tarball's
# hash, placed beside the executables (where the programs find it in a build tree) and
# installed as the package brindlecast-web-player. The programs work without it.

option(BRINDLECAST_WEB_PLAYER "Fetch Ruffle with npm and package it as brindlecast-web-player" ON)
set(BRINDLECAST_RUFFLE_PACKAGE "@ruffle-rs/ruffle@0.6.0")
# npm's integrity value sha512-P2X1zDENBoiLt2ZjPcsUzaDxoR7fVF2e1U/bi7hbIAQEjkykxljSoG8Agby
# wHvlVVzL9Y5tIZMRqDwIm31jgPA==, in hex.
set(BRINDLECAST_RUFFLE_SHA512
    3f65f5cc310d06888bb766633dcb14cda0f1a11edf545d9ed54fdb8bb85b2004048e4ca4c658d2a06f0081bcb01ef9555732fd639b4864c46a0f0226df58e03c)

if(BRINDLECAST_WEB_PLAYER)
  find_program(BRINDLECAST_NPM npm)
  if(NOT BRINDLECAST_NPM)
    message(WARNING "npm not found: the web player (Ruffle) is not fetched, and brindlecast-web-player is not made")
    set(BRINDLECAST_WEB_PLAYER OFF)
  endif()
endif()

if(BRINDLECAST_WEB_PLAYER)
  set(web_player_dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ruffle)
  add_custom_command(
    OUTPUT ${web_player_dir}/ruffle.js
    COMMAND ${CMAKE_COMMAND} -DNPM=${BRINDLECAST_NPM} -DPACKAGE=${BRINDLECAST_RUFFLE_PACKAGE}
            -DSHA512=${BRINDLECAST_RUFFLE_SHA512} -DWORK=${CMAKE_BINARY_DIR}/web-player
            -DOUT=${web_player_dir} -P ${PROJECT_SOURCE_DIR}/cmake/FetchWebPlayer.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/FetchWebPlayer.cmake
    COMMENT "Fetching the web player ${BRINDLECAST_RUFFLE_PACKAGE}"
    VERBATIM)
  add_custom_target(brindlecast_web_player ALL DEPENDS ${web_player_dir}/ruffle.js)
  # Packaging builds what the packages hold, the web player's among them.
  add_dependencies(brindlecast_programs brindlecast_web_player)
  install(DIRECTORY ${web_player_dir}/ DESTINATION ${BRINDLECAST_INSTALL_DATADIR}/ruffle
          COMPONENT webplayer)
  install(FILES ${PROJECT_SOURCE_DIR}/data/debian/web-player-copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brindlecast-web-player RENAME copyright
          COMPONENT webplayer)
  install(FILES ${CMAKE_BINARY_DIR}/data/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brindlecast-web-player COMPONENT webplayer)
endif()
