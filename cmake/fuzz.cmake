# Fuzz targets of the file readers. Every target always builds <nom>_rejeu, a plain program that feeds
# its corpus (seeds and the reproducers of mended faults) to the target, run by ctest with the label
# "fuzz"; with SUITE_FUZZ (clang only) it also builds <nom>, the libFuzzer program (scripts/fuzzer).

option(SUITE_FUZZ "Build the libFuzzer programs (clang only)" OFF)
if(SUITE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "SUITE_FUZZ demande clang : le compilateur est ${CMAKE_CXX_COMPILER_ID} "
                        "(configurer avec -DCMAKE_CXX_COMPILER=clang++, ou lancer scripts/fuzzer).")
  endif()
  # Everything the targets link is instrumented for coverage and checked by the sanitizers; only the
  # fuzz programs themselves link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

set(SUITE_REJEU_MAIN ${CMAKE_CURRENT_LIST_DIR}/../common/fuzz/rejeu_main.cpp)

# add_game_fuzz(<nom> SOURCE <file.cpp> LIBS <libs...> CORPUS <folder relative to the calling folder>)
function(add_game_fuzz nom)
  cmake_parse_arguments(A "" "SOURCE;CORPUS" "LIBS" ${ARGN})
  if(NOT A_SOURCE OR NOT A_CORPUS)
    message(FATAL_ERROR "add_game_fuzz(${nom}) : SOURCE et CORPUS sont obligatoires.")
  endif()
  get_filename_component(corpus ${A_CORPUS} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT IS_DIRECTORY ${corpus})
    message(FATAL_ERROR "add_game_fuzz(${nom}) : le corpus ${corpus} n'existe pas.")
  endif()

  add_executable(${nom}_rejeu ${A_SOURCE} ${SUITE_REJEU_MAIN})
  target_link_libraries(${nom}_rejeu PRIVATE ${A_LIBS})
  set_target_properties(${nom}_rejeu PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_test(NAME ${nom}_rejeu COMMAND ${SUITE_LANCEUR_TEST} $<TARGET_FILE:${nom}_rejeu> ${corpus})
  set_tests_properties(${nom}_rejeu PROPERTIES LABELS fuzz TIMEOUT 300)

  if(SUITE_FUZZ)
    add_executable(${nom} ${A_SOURCE})
    target_link_libraries(${nom} PRIVATE ${A_LIBS})
    target_link_options(${nom} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${nom} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    set_property(GLOBAL APPEND PROPERTY SUITE_FUZZ_CIBLES ${nom})
    # scripts/fuzzer finds each target's program and seed folder here.
    file(APPEND ${CMAKE_BINARY_DIR}/fuzz/cibles.txt "${nom} ${corpus}\n")
  endif()
endfunction()

if(SUITE_FUZZ)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  file(WRITE ${CMAKE_BINARY_DIR}/fuzz/cibles.txt "")
endif()
