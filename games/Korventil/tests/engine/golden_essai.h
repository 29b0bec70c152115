// Pages compared with the copies kept beside the tests; KORVENTIL_REENREGISTRER=1 writes them anew.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/chemins.h"
#include "core/ecriture_atomique.h"
#include "engine/rapports/rapports.h"

namespace korventil::essai_golden {

// The rating pictures' addresses made independent of the machine.
inline std::string sansDossier(std::string page) {
  const std::string dossier = UrlFichier(commun::dossierProgramme() / "html");
  for (size_t p; (p = page.find(dossier)) != std::string::npos;) page.replace(p, dossier.size(), "html");
  return page;
}

inline void comparer(const std::string& ecrit, const std::filesystem::path& golden) {
  if (std::getenv("KORVENTIL_REENREGISTRER")) {
    std::filesystem::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary) << ecrit;
  }
  const auto attendu = commun::lireFichier(golden);
  ASSERT_TRUE(attendu) << attendu.erreur();
  EXPECT_EQ(ecrit, *attendu);
}

}  // namespace korventil::essai_golden
