// A fresh folder per test under the test's private TMPDIR, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quorb {

// Builds a folder named after the running test suite and test, and deletes it when the object goes
// out of scope. It must be created while a test is running, because the name comes from the
// current test's information.
class DossierTemporaire {
 public:
  DossierTemporaire() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    chemin_ = std::filesystem::temp_directory_path() /
              (std::string("quorb-") + test->test_suite_name() + "-" + test->name());
    // Clears what an interrupted run may have left under the same name.
    std::filesystem::remove_all(chemin_);
    std::filesystem::create_directories(chemin_);
  }
  ~DossierTemporaire() {
    std::error_code ec;
    // Gives the owner full rights back, since a test may have made the folder read-only and
    // removal would fail. The error_code overloads report through `ec` instead of throwing from a
    // destructor.
    std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(chemin_, ec);
  }
  const std::filesystem::path& chemin() const { return chemin_; }

 private:
  std::filesystem::path chemin_;
};

}  // namespace quorb
