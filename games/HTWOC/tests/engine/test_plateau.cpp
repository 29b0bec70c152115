// Rents, stations, companies, the building stock, mortgages and arrival places.
#include <gtest/gtest.h>

#include "engine/plateau.h"

using namespace htwoc;

TEST(Plateau, Vide) {
  Plateau p;
  EXPECT_EQ(p.MaisonsDisponibles(), 32);
}
