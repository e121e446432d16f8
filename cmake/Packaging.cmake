# The Debian package, made from an install tree by `cpack -G DEB` (scripts/package.sh).
# Depends is computed by dpkg-shlibdeps from the installed programs; the desktop, MIME, icon
# and manual page caches are refreshed by the triggers of the packages that own them, so the
# package needs no maintainer scripts.

set(CPACK_PACKAGE_NAME brindlecast)
set(CPACK_PACKAGE_VENDOR "The Brindlecast developers")
set(CPACK_PACKAGE_CONTACT "${BRINDLECAST_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn GIF, PNG and WebP animations and JPEG photos into Flash movies")
set(CPACK_PACKAGE_DESCRIPTION
    "Brindlecast gathers still and animated GIF, PNG and WebP images and JPEG
photos into a project and packs them into Flash movies (SWF version 6,
zlib-compressed), keeping their transparency:
all pictures in one timed movie with a background colour and an optional
link, one movie per picture, or an image library that exports every picture
by name.

The package holds the desktop program brindlecast, which also converts a
project without a window from the command line, and brindlecast-cli, a
command-line tool for scripts and machines without a display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A fresh machine has no icon theme; the window's own pictures stand in, but menus and
# toolbars look best with one. Qt's own translations put the buttons and dialogs Qt draws in
# the user's language beside the window's.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "adwaita-icon-theme, qt6-translations-l10n")

# Two packages from one run: brindlecast (component main) and, when the build fetched Ruffle,
# brindlecast-web-player, which the main package suggests.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL main)
set(CPACK_DEBIAN_MAIN_PACKAGE_NAME brindlecast)
# CPack puts the one summary above each package's own description.
set(CPACK_DEBIAN_MAIN_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
if(BRINDLECAST_WEB_PLAYER)
  list(APPEND CPACK_COMPONENTS_ALL webplayer)
  set(CPACK_DEBIAN_MAIN_PACKAGE_SUGGESTS brindlecast-web-player)
  set(CPACK_DEBIAN_WEBPLAYER_PACKAGE_NAME brindlecast-web-player)
  set(CPACK_DEBIAN_WEBPLAYER_PACKAGE_ARCHITECTURE all)
  set(CPACK_DEBIAN_WEBPLAYER_PACKAGE_SECTION web)
  set(CPACK_DEBIAN_WEBPLAYER_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_WEBPLAYER_DESCRIPTION
      "This package holds the web player for the pages beside Brindlecast's movies:
Ruffle, the open-source Flash player written in Rust and compiled to
WebAssembly, as its self-hosted web build: the files that the web pages
Brindlecast writes beside its movies load, and that Play in Browser serves.
Brindlecast copies them into a ruffle/ folder beside a page when it writes
the page.")
endif()

include(CPack)

# Stripped programs lose the compiler's notes too (.comment, .note), as Debian's own packaging
# strips them. Install rules run in the order of the source, so the programs are in place.
install(CODE "set(brindlecast_objcopy \"${CMAKE_OBJCOPY}\")
  set(brindlecast_bindir \"${CMAKE_INSTALL_BINDIR}\")")
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program brindlecast brindlecast-cli)
      set(path "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${brindlecast_bindir}/${program}")
      if(EXISTS "${path}")
        execute_process(COMMAND "${brindlecast_objcopy}" --remove-section=.comment
                                --remove-section=.note "${path}" COMMAND_ERROR_IS_FATAL ANY)
      endif()
    endforeach()
  endif()
]])
