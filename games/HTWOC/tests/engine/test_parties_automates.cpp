// Whole seeded games between computer players keep the rules' invariants, in both editions.
#include <gtest/gtest.h>

#include "fixtures/parties_automates.h"

using namespace htwoc;
using namespace htwoc::essai;

namespace {

struct CasSoak {
  Edition edition;
  bool limitees;
};

class PartiesAutomates : public ::testing::TestWithParam<CasSoak> {};

TEST_P(PartiesAutomates, InvariantsApresChaqueTour) {
  BilanParties bilan;
  for (uint32_t graine = 1; graine <= 12; ++graine)
    jouerPartie(GetParam().edition, GetParam().limitees, graine, 600, bilan);
  EXPECT_EQ(bilan.violations, 0) << bilan.premiereViolation;
  EXPECT_LT(bilan.plafonnees, bilan.parties);  // most games reach a winner
}

INSTANTIATE_TEST_SUITE_P(Editions, PartiesAutomates,
                         ::testing::Values(CasSoak{Edition::Occitan, false}, CasSoak{Edition::Occitan, true},
                                           CasSoak{Edition::Francais, false},
                                           CasSoak{Edition::Francais, true}));

}  // namespace
