# The version header both programs include: HelicoidVersion.h, generated into
# the build tree from the project's VERSION, so there is one place to raise it.
configure_file(${CMAKE_CURRENT_LIST_DIR}/HelicoidVersion.h.in
               ${PROJECT_BINARY_DIR}/generated/HelicoidVersion.h @ONLY)
add_library(helicoid_version INTERFACE)
target_include_directories(helicoid_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
