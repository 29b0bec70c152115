// Paths of the fixture files a test reads. DOSSIER_SOURCES_TEST is the folder of the CMakeLists that
// declared the test program (the game's folder), set by add_game_tests.
#pragma once

#include <filesystem>

namespace commun::test {

#ifdef DOSSIER_SOURCES_TEST
// `relatif` under the game's folder, e.g. fixture("fixtures/positions/milieu_1.kvt").
inline std::filesystem::path fixture(const std::filesystem::path& relatif) {
  return std::filesystem::path(DOSSIER_SOURCES_TEST) / relatif;
}
#endif

}  // namespace commun::test
