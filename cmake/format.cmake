# `format` lays out every C++ source of the suite with .clang-format; `verifier_format` fails when a
# file differs from that layout. Both exist only where clang-format is installed.
find_program(CLANG_FORMAT NAMES clang-format)
if(CLANG_FORMAT)
  file(GLOB_RECURSE sources_suite CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/common/*.cpp ${CMAKE_SOURCE_DIR}/common/*.h
    ${CMAKE_SOURCE_DIR}/games/*.cpp ${CMAKE_SOURCE_DIR}/games/*.h
    ${CMAKE_SOURCE_DIR}/tools/*.cpp ${CMAKE_SOURCE_DIR}/tools/*.h)
  add_custom_target(format COMMAND ${CLANG_FORMAT} -i ${sources_suite}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
  add_custom_target(verifier_format COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources_suite}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
endif()
