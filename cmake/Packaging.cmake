# The Debian package, made from an install tree by `cpack -G DEB` (scripts/package.sh).
# Depends is computed by dpkg-shlibdeps from the installed programs; the desktop, MIME, icon
# and manual page caches are refreshed by the triggers of the packages that own them, so the
# package needs no maintainer scripts.

set(CPACK_PACKAGE_NAME brindlecast)
set(CPACK_PACKAGE_VENDOR "The Brindlecast developers")
set(CPACK_PACKAGE_CONTACT "Brindlecast developers <brindlecast@example.com>")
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
# toolbars look best with one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "adwaita-icon-theme")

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
