# Included by tests/CMakeLists.txt: the command-line edges of both programs,
# and the installed and packaged program.

# --- command-line edges ----------------------------------------------------------
helicoid_test(command_line_tests
  SOURCES NumberWarningsTest.cpp InfoOptionsTest.cpp
  LIBS helicoid_cli_core helicoid_info_options helicoid_version)

# PROGRAM run with ARGS; status, standard output and standard error checked.
function(helicoid_version_run name program)
  add_test(NAME Version.${name}
    COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:${program}> -DARGS=--version -DSTATUS=0
      "-DSTDOUT=^${program} ${PROJECT_VERSION}\\n$" "-DSTDERR=^$"
      -P ${CMAKE_CURRENT_SOURCE_DIR}/CliEvalCheck.cmake)
endfunction()
helicoid_version_run(Cli helicoid-cli)
helicoid_version_run(App helicoid)
# Without any display: the answer must come before Qt looks for one.
set_tests_properties(Version.App PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;DISPLAY=")

# An answer that cannot be written (a full disk) fails with the reason, as
# eval's value does.
function(helicoid_full_disk_run name program what)
  add_test(NAME FullDisk.${name}
    COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:${program}> "-DARGS=${ARGN}" -DSTATUS=1
      -DSTDOUT_FILE=/dev/full
      "-DSTDERR=^${program}[a-z ]*: cannot write ${what}: No space left on device\\n$"
      -P ${CMAKE_CURRENT_SOURCE_DIR}/CliEvalCheck.cmake)
endfunction()
helicoid_full_disk_run(CliVersion helicoid-cli "the version" --version)
helicoid_full_disk_run(CliHelp helicoid-cli "the help" --help)
helicoid_full_disk_run(CliRenderHelp helicoid-cli "the help" render --help)
helicoid_full_disk_run(CliAnimateHelp helicoid-cli "the help" animate --help)
helicoid_full_disk_run(CliEvalHelp helicoid-cli "the help" eval --help)
helicoid_full_disk_run(AppVersion helicoid "the version" --version)
helicoid_full_disk_run(AppHelp helicoid "the help" --help)
set_tests_properties(FullDisk.AppVersion FullDisk.AppHelp
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;DISPLAY=")

helicoid_cli_run(WarnDistanceNotANumber EXIT 0 ARGS render --distance 4O -o ${cli_out}/warn.png
  WRITES ${cli_out}/warn.png STDERR "render: --distance '4O' is not a number; read as 4\n")
helicoid_cli_run(WarnAngleNotAnInteger EXIT 0
  ARGS animate --alpha 30.5 --s2 6,28 -o ${cli_out}/warn.ppm
  WRITES ${cli_out}/warn.ppm
  STDERR "--s2 '6,28' is not a number; read as 6\n.*--alpha '30.5' is not an integer; read as 0\n")
helicoid_cli_run(FramesNamesAFile EXIT 1
  ARGS animate --frames ${CMAKE_CURRENT_SOURCE_DIR}/CliRun.cmake
  STDERR "CliRun.cmake': it is a file, not a directory")
# z = exp(200 r) grows past what the pass can compute about two thirds along r:
# the frames drawn before stay, the last one is never written.
helicoid_cli_run(FaultKeepsEarlierFrames EXIT 3
  ARGS animate --z "exp(200*r)" --frames ${cli_out}/fault-frames
  MAKE_DIR ${cli_out}/fault-frames WRITES ${cli_out}/fault-frames/frame-0001.png
  WRITES_NOTHING ${cli_out}/fault-frames/frame-0081.png
  STDERR "^Floating point overflow\n$")
helicoid_cli_run(FaultInTheAnimationWritesNoPicture EXIT 3
  ARGS animate --z "exp(200*r)" -o ${cli_out}/fault-animate.png
  WRITES_NOTHING ${cli_out}/fault-animate.png STDERR "^Floating point overflow\n$")

# --- the export modules --------------------------------------------------------
# Neither program loads cairo or giflib at start, and helicoid-cli without
# a module refuses what needs it, with the reason.
add_test(NAME Startup.NoCairoNorGifAtStart
  COMMAND ${CMAKE_COMMAND} "-DPROGRAMS=$<TARGET_FILE:helicoid-cli>;$<TARGET_FILE:helicoid>"
    "-DFORBIDDEN=cairo|libgif" -P ${CMAKE_CURRENT_SOURCE_DIR}/ProgramLibraries.cmake)
# helicoid-cli carries the C++ runtime and GCC's support library, and so
# does each export module, hidden inside it: a start loads neither shared
# library, and no module brings them in (ExportMedia.h). (The sanitized
# builds link them shared.)
if(NOT HELICOID_SANITIZE AND NOT HELICOID_FUZZ)
  add_test(NAME Startup.NoSharedCppRuntimeInCliOrModules
    COMMAND ${CMAKE_COMMAND}
      "-DPROGRAMS=$<TARGET_FILE:helicoid-cli>;$<TARGET_FILE:helicoid_export_cairo>;$<TARGET_FILE:helicoid_export_gif>"
      "-DFORBIDDEN=libstdc\\+\\+|libgcc_s" -P ${CMAKE_CURRENT_SOURCE_DIR}/ProgramLibraries.cmake)
endif()
add_test(NAME CliRun.WithoutExportModule
  COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:helicoid-cli> -DDIR=${cli_out}/without-module
    -DGIF_MODULE=$<TARGET_FILE:helicoid_export_gif>
    -P ${CMAKE_CURRENT_SOURCE_DIR}/CliWithoutModule.cmake)

# --- installation and packaging ------------------------------------------------
# These use the whole build: run them after building every target.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)

add_test(NAME Packaging.DesktopEntryIsValid
  COMMAND ${DESKTOP_FILE_VALIDATE} ${packaging_out}/${HELICOID_APP_ID}.desktop)
# A hint or a warning is a failure too, not only an error.
set_tests_properties(Packaging.DesktopEntryIsValid PROPERTIES FAIL_REGULAR_EXPRESSION ".")
add_test(NAME Packaging.MetainfoIsValid
  COMMAND ${APPSTREAMCLI} validate --no-net ${packaging_out}/${HELICOID_APP_ID}.metainfo.xml)
add_test(NAME Packaging.ManPageDescribesEveryOption
  COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:helicoid-cli>
    -DPAGE=${PROJECT_SOURCE_DIR}/packaging/helicoid-cli.1.in
    -P ${CMAKE_CURRENT_SOURCE_DIR}/ManPageCheck.cmake)
add_test(NAME Packaging.InstalledCliRenders
  COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR}
    -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install-prefix
    -P ${CMAKE_CURRENT_SOURCE_DIR}/InstallCheck.cmake)
add_test(NAME Packaging.DebianPackage
  COMMAND ${CMAKE_COMMAND} -DCONFIG=${PROJECT_BINARY_DIR}/CPackConfig.cmake
    -DOUT=${CMAKE_CURRENT_BINARY_DIR}/deb
    -P ${CMAKE_CURRENT_SOURCE_DIR}/DebPackageCheck.cmake)
