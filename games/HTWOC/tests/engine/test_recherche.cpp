// The property search of the operation dialogs: which square each operation mode stops on.
#include <functional>

#include "tests/engine/partie_essai.h"

using namespace htwoc;
using namespace htwoc::essai;

namespace {

using M = Partie::ModeOperation;

// preparer, when not null, sets up the board. The search then leaves depart in the direction sens,
// 1 forward or -1 backward, and inclus says whether depart itself is tried first.
struct CasRecherche {
  const char* nom;
  std::function<void(PartieEssai&)> preparer;
  M mode;
  int depart, sens;
  bool inclus;
  bool trouve;
  int arrivee;
};

// PartieEssai is already a test fixture, so the parameter comes through WithParamInterface;
// TestWithParam would add a second Test base. The casts down to Recherche hold because
// CaseTrouvee, which runs preparer, passes a Recherche.
class Recherche : public PartieEssai, public ::testing::WithParamInterface<CasRecherche> {
 public:
  Partie& p() { return partie; }
};

// Player 0 owns the light-blue group 6, 8, 9 with 1, 1, 0 houses; player 1 owns station 5 and
// square 39 (mortgaged); player 0 also owns 11 (mortgaged) and 12.
void plateauType(PartieEssai& e) {
  Disposition d(static_cast<Recherche&>(e).p());
  // The unequal houses tell the modes apart: building must pick 9, selling 6 or 8, and mortgaging
  // none of the three, bare 9 included.
  d.donnerCase(6, 0, 1).donnerCase(8, 0, 1).donnerCase(9, 0, 0);
  d.donnerCase(5, 1).donnerCase(39, 1, 0, true);
  d.donnerCase(11, 0, 0, true).donnerCase(12, 0);
}

TEST_P(Recherche, CaseTrouvee) {
  const CasRecherche& k = GetParam();
  if (k.preparer) k.preparer(*this);
  // c goes in as the start and comes back as the square found. A failed search must leave it
  // unchanged, so both failing cases expect their own start, 0 and 3.
  int c = k.depart;
  EXPECT_EQ(partie.RechercheCase(c, k.sens, k.inclus, k.mode, 0), k.trouve);
  EXPECT_EQ(c, k.arrivee);
}

// The search wraps round the board: a purchase from 6 passes mortgaged 39 and comes round to 5. A
// sale from 7 stops on 8, met before 6, which has as many houses. In the last case inclus is
// false, yet the start is still found once the whole turn is done.
INSTANTIATE_TEST_SUITE_P(
    Modes, Recherche,
    ::testing::Values(
        CasRecherche{"ConsultationDepartInclus", nullptr, M::Consultation, 1, 1, true, true, 1},
        CasRecherche{"ConsultationSauteLesCoins", nullptr, M::Consultation, 0, 1, true, true, 1},
        CasRecherche{"ConsultationFaitLeTour", nullptr, M::Consultation, 39, 1, false, true, 1},
        CasRecherche{"ConsultationARebours", nullptr, M::Consultation, 1, -1, false, true, 39},
        CasRecherche{"ConstructionSurLaMoinsBatie", plateauType, M::Construction, 0, 1, false, true, 9},
        CasRecherche{"ConstructionGroupeHypotheque",
                     [](PartieEssai& e) {
                       // The calls below replace the 1, 1, 0 houses with a bare group. The
                       // mortgage on 9 then bars 6 and 8 as well.
                       plateauType(e);
                       // A whole group, one street mortgaged (so no house stands on it).
                       Disposition(static_cast<Recherche&>(e).p())
                           .donnerCase(6, 0)
                           .donnerCase(8, 0)
                           .donnerCase(9, 0, 0, true);
                     },
                     M::Construction, 0, 1, false, false, 0},
        CasRecherche{"AchatChezUnAutre", plateauType, M::Achat, 0, 1, false, true, 5},
        CasRecherche{"AchatPasDUneHypotheque", plateauType, M::Achat, 6, 1, false, true, 5},
        CasRecherche{"HypothequeDUnGroupeBatiRefusee", plateauType, M::Hypotheque, 0, 1, false, true, 12},
        CasRecherche{"LeveeDHypotheque", plateauType, M::LeveeHypotheque, 0, 1, false, true, 11},
        CasRecherche{"VenteSurLaPlusBatie", plateauType, M::VenteConstruction, 7, 1, false, true, 8},
        CasRecherche{"LiquidationQuiNeDepassePasLaDette",
                     [](PartieEssai& e) {
                       plateauType(e);
                       Disposition d(static_cast<Recherche&>(e).p());
                       d.joueur(0).especes = 1000;
                       d.joueur(0).montantDu = 20000;  // 12 costs 15000: 16000 stays within the debt
                     },
                     M::Liquidation, 0, 1, false, true, 12},
        CasRecherche{"LiquidationQuiDepasse",
                     [](PartieEssai& e) {
                       plateauType(e);
                       Disposition d(static_cast<Recherche&>(e).p());
                       d.joueur(0).especes = 10000;
                       // 10000 in cash plus 15000 for square 12 makes 25000, more than the debt,
                       // so 12 is refused.
                       d.joueur(0).montantDu = 20000;
                     },
                     M::Liquidation, 3, 1, false, false, 3},
        CasRecherche{
            "SeuleCandidateRetrouveeEnFinDeTour",
            [](PartieEssai& e) { Disposition(static_cast<Recherche&>(e).p()).donnerCase(12, 0, 0, true); },
            M::LeveeHypotheque, 12, 1, false, true, 12}),
    [](const ::testing::TestParamInfo<CasRecherche>& i) { return std::string(i.param.nom); });

}  // namespace

namespace {

// A purchase between players whose price the buyer cancelled is said, and nothing changes hands.
TEST_F(PartieEssai, AchatSansPrixAnnonceAnnule) {
  // Players count from 0 but the owner field from 1, with 0 for the bank, so player 1 reads as 2
  // below.
  donner(5, 1);
  const int32_t especes = partie.joueur(0).especes;
  EXPECT_FALSE(partie.acheterPropriete(0, 5, 0));
  EXPECT_EQ(partie.plateau()[5].proprietaire, 2);
  EXPECT_EQ(partie.joueur(0).especes, especes);
  ASSERT_FALSE(dialogues.messages.empty());
  EXPECT_EQ(dialogues.messages.back().titre, "Anullacion");
  EXPECT_TRUE(dialogues.aMontre("L'operacion de cròmpa es anullada."));
}

}  // namespace

namespace {

// Jail cards on offer: each holder once, again after his cards changed; none from the bankrupt.
TEST_F(PartieEssai, VendeursDeCartesDeSortie) {
  EXPECT_FALSE(partie.achatCarteSortiePossible(0));
  {
    Disposition d(partie);
    d.joueur(1).cartesSortie = 2;
    d.joueur(2).cartesSortie = 1;
    d.joueur(2).enFaillite = true;
    d.etat().nbFaillites = 1;
    d.etat().compteurPlaces = 2;
    // cartesSortie holds one bit for each card: 2 and 1 are different cards, 3 is both. The hands
    // agree with these flags here and after the change below.
    d.etat().cartes.sortieDetenue = {true, true};
  }
  EXPECT_TRUE(partie.achatCarteSortiePossible(0));
  EXPECT_FALSE(partie.achatCarteSortiePossible(1));  // only a bankrupt player holds one
  // vues remembers the hands already offered, so it starts at zero and is shared by the four
  // calls. A seller comes back only once his hand differs, as from 2 to 3; -1 means nobody is
  // left.
  std::array<int, NB_JOUEURS_MAX> vues{};
  EXPECT_EQ(partie.vendeurCarteSortie(0, vues), 1);
  EXPECT_EQ(partie.vendeurCarteSortie(0, vues), -1);
  {
    Disposition d(partie);  // his hand changed: offered again
    d.joueur(1).cartesSortie = 3;
    d.joueur(2).cartesSortie = 0;
  }
  EXPECT_EQ(partie.vendeurCarteSortie(0, vues), 1);
  EXPECT_EQ(partie.vendeurCarteSortie(0, vues), -1);
}

}  // namespace
