# Installs the build tree into a fresh PREFIX as a user would and uses what
# was installed: the desktop entry's program and icon are there, the MIME
# type it names is known to the shared MIME database, the tree passes
# AppStream's checks, and the installed helicoid-cli draws a picture and,
# through the installed export module, a GIF.
#   BUILD   the build tree
#   PREFIX  the directory to install into (emptied first)
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(status)
  message(FATAL_ERROR "cmake --install failed (${status}): ${err}")
endif()

foreach(path bin/helicoid bin/helicoid-cli lib/helicoid/export-cairo.so lib/helicoid/export-gif.so
             share/man/man1/helicoid.1.gz
             share/man/man1/helicoid-cli.1.gz share/doc/helicoid/copyright
             share/helicoid/translations/helicoid_cs.qm
             share/helicoid/translations/helicoid_en.qm)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "${path} was not installed")
  endif()
endforeach()

# The copyright names the licence of LICENSE, as the metainfo does.
file(READ "${PREFIX}/share/doc/helicoid/copyright" copyright)
file(GLOB metainfo "${PREFIX}/share/metainfo/*.metainfo.xml")
file(READ "${metainfo}" metainfo)
if(NOT copyright MATCHES "\nLicense: GPL-3\\+\n" OR
   NOT metainfo MATCHES "<project_license>GPL-3.0-or-later</project_license>")
  message(FATAL_ERROR "the copyright or the metainfo does not name GPL-3.0-or-later")
endif()

# One desktop entry; the program and the icon it names are installed.
file(GLOB entries "${PREFIX}/share/applications/*.desktop")
list(LENGTH entries count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one desktop entry, found: ${entries}")
endif()
file(STRINGS "${entries}" exec REGEX "^Exec=")
file(STRINGS "${entries}" icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
if(NOT EXISTS "${PREFIX}/bin/${exec}")
  message(FATAL_ERROR "the desktop entry runs '${exec}', which is not in bin/")
endif()
# A scalable icon anywhere in an icon theme, or an unsized one in pixmaps/.
file(GLOB_RECURSE icons "${PREFIX}/share/icons/${icon}.svg" "${PREFIX}/share/pixmaps/${icon}.*")
if(NOT icons)
  message(FATAL_ERROR "the icon '${icon}' of the desktop entry was not installed")
endif()

# The desktop entry's MIME type is the one the installed package defines:
# the shared MIME database built from it maps *.helicoid to it.
# (file(STRINGS) escapes the semicolon.)
file(STRINGS "${entries}" mime_types REGEX "^MimeType=")
if(NOT mime_types MATCHES "^MimeType=application/x-helicoid\\\\?;$")
  message(FATAL_ERROR "the desktop entry names the MIME types '${mime_types}'")
endif()
file(GLOB mime_packages "${PREFIX}/share/mime/packages/*.xml")
if(NOT mime_packages)
  message(FATAL_ERROR "no MIME package was installed in share/mime/packages")
endif()
# The prefix is named as a data directory: otherwise the tool warns that no
# application would look there.
execute_process(COMMAND ${CMAKE_COMMAND} -E env "XDG_DATA_DIRS=${PREFIX}/share"
                        update-mime-database "${PREFIX}/share/mime"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status OR err)
  message(FATAL_ERROR "update-mime-database failed (${status}):\n${out}${err}")
endif()
file(READ "${PREFIX}/share/mime/globs2" globs)
if(NOT globs MATCHES ":application/x-helicoid:\\*\\.helicoid\n")
  message(FATAL_ERROR "the MIME database does not map *.helicoid:\n${globs}")
endif()

# The metainfo, its launchable desktop entry and the icon agree.
execute_process(COMMAND appstreamcli validate-tree --no-net "${PREFIX}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status)
  message(FATAL_ERROR "appstreamcli validate-tree failed (${status}):\n${out}${err}")
endif()

set(picture "${PREFIX}/installed-render.png")
execute_process(COMMAND "${PREFIX}/bin/helicoid-cli" render --preset "válcová" -o "${picture}"
  RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err MATCHES "QuadCount 1722")
  message(FATAL_ERROR "the installed helicoid-cli render failed (${status}): ${err}")
endif()
file(READ "${picture}" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${picture} is not a PNG file (starts with ${signature})")
endif()

# A GIF goes through the export module the installed program finds beside it.
set(animation "${PREFIX}/installed-animate.gif")
execute_process(COMMAND "${PREFIX}/bin/helicoid-cli" animate --r2 -6 -o "${animation}"
  RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err MATCHES "animation written to")
  message(FATAL_ERROR "the installed helicoid-cli animate failed (${status}): ${err}")
endif()
file(READ "${animation}" signature LIMIT 6 HEX)
if(NOT signature STREQUAL "474946383961")  # GIF89a
  message(FATAL_ERROR "${animation} is not a GIF file (starts with ${signature})")
endif()
