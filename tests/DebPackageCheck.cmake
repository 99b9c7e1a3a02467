# Builds the Debian package with cpack into OUT and checks its control data
# and contents with dpkg-deb.
#   CONFIG  the build tree's CPackConfig.cmake
#   OUT     the directory for the package (emptied first)
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND cpack -G DEB --config "${CONFIG}" -B "${OUT}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status)
  message(FATAL_ERROR "cpack failed (${status}):\n${out}${err}")
endif()
file(GLOB package "${OUT}/*.deb")
if(NOT package)
  message(FATAL_ERROR "cpack wrote no .deb:\n${out}")
endif()

execute_process(COMMAND dpkg-deb -f "${package}" Package Depends
  OUTPUT_VARIABLE control COMMAND_ERROR_IS_FATAL ANY)
# dpkg-shlibdeps names the packages of the libraries both programs and the
# export module link (cairo and giflib are the module's).
foreach(dependency libqt6widgets6 libqt6gui6 libqt6core6 libpng16-16 libstdc\\+\\+6 libc6
                   libcairo2 libgif7)
  if(NOT control MATCHES "Depends:.*[ ,]${dependency} \\(>= ")
    message(FATAL_ERROR "the package does not depend on ${dependency}:\n${control}")
  endif()
endforeach()

# The fonts of a handout's caption, which no library names.
if(NOT control MATCHES "Depends:.*fonts-dejavu-core")
  message(FATAL_ERROR "the package does not depend on fonts-dejavu-core:\n${control}")
endif()

execute_process(COMMAND dpkg-deb -c "${package}"
  OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
foreach(path usr/bin/helicoid usr/bin/helicoid-cli usr/lib/helicoid/export-cairo\\.so usr/lib/helicoid/export-gif\\.so
             usr/share/applications/.*\\.desktop
             usr/share/metainfo/.*\\.metainfo\\.xml usr/share/man/man1/helicoid\\.1\\.gz
             usr/share/man/man1/helicoid-cli\\.1\\.gz "usr/share/(icons|pixmaps)/.*\\.(svg|png)"
             usr/share/mime/packages/.*\\.xml usr/share/doc/helicoid/copyright
             usr/share/helicoid/translations/helicoid_cs\\.qm
             usr/share/helicoid/translations/helicoid_en\\.qm)
  if(NOT contents MATCHES " \\./${path}\n")
    message(FATAL_ERROR "the package lacks ${path}:\n${contents}")
  endif()
endforeach()
