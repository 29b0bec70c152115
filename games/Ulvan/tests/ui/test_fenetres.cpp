// Ulvan's windows driven by clicks and menus on the offscreen platform.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <memory>

#include "core/aleatoire.h"
#include "core/chemins.h"
#include "core/dateheure.h"
#include "core/registre.h"
#include "engine/fichiers/parametres.h"
#include "engine/fichiers/sauvegarde.h"
#include "test/dossier_temporaire.h"
#include "test/fichiers_interceptes.h"
#include "test/messages_interceptes.h"
#include "test/ouvertures_interceptees.h"
#include "test/raccourcis_essai.h"
#include "ui/apropos_f.h"
#include "ui/dessin.h"
#include "ui/dico_f.h"
#include "ui/messages_f.h"
#include "ui/nomjo_f.h"
#include "ui/plateau_f.h"
#include "ui/records_f.h"
#include "ui/scores_f.h"
#include "ulvan_essai.h"

namespace ulvan {
namespace {

const Dictionnaire& dicoEssai() {
  static const Dictionnaire dico = [] {
    Dictionnaire d;
    (void)d.charger_dictionnaire(std::filesystem::path(DOSSIER_ESSAI), essai::LETTRES_PAR_LONGUEUR);
    return d;
  }();
  return dico;
}

QPoint centreCase(int r, int c) { return pointCase(r, c) + QPoint(9, 16); }
QPoint centreMain(char lettre) { return pointMain(lettre - 'A') + QPoint(9, 16); }

// Seeded once: "new game" reseeds from the clock, which a test must not.
struct AleatoireFixe : commun::AleatoireDefaut {
  using AleatoireDefaut::AleatoireDefaut;
  void Randomize() override {}
};

// A main window over the small list, its settings file in a fresh folder and records in memory.
struct Banc {
  explicit Banc(const char* ini = "[Automate]\r\nPause=0\r\n") : alea(7) {
    dossier.ecrire("Ulvan.ini", ini);
    fenetre = std::make_unique<TfrmPlateau>(dicoEssai(), alea, horloge, registre, dossier / "Ulvan.ini");
    fenetre->show();
  }
  // Starts a game from the menu with the players given as (name, computer).
  void nouvelle(const std::vector<std::pair<QString, bool>>& joueurs) {
    fenetre->definirPreparationJoueurs([&joueurs](TfrmNomJoueurs& d) {
      d.groupeNombre()->button(static_cast<int>(joueurs.size()))->click();
      for (int i = 0; i < static_cast<int>(joueurs.size()); ++i) {
        d.nom(i)->setText(joueurs[static_cast<size_t>(i)].first);
        d.automate(i)->setChecked(joueurs[static_cast<size_t>(i)].second);
      }
      return true;
    });
    fenetre->action("RubriqueNouvelle")->trigger();
  }
  QWidget* zone() const { return fenetre->zonePlateau(); }
  // Takes `lettre` from the hand and drops it on cell (r, c).
  void poser(char lettre, int r, int c) {
    clic(centreMain(lettre));
    clic(centreCase(r, c));
  }
  void clic(QPoint point, Qt::MouseButton bouton = Qt::LeftButton) {
    QTest::mouseMove(zone(), point);
    QTest::mouseClick(zone(), bouton, {}, point);
  }
  const EtatPartie& etat() const { return fenetre->partie().etat(); }
  // Sets a position through a saved game that the window opens and continues.
  template <class Modification>
  bool installer(Modification&& modification) {
    EtatPartie position = etat();
    modification(position);
    dossier.ecrire("position.zv²", ecrirePartie(position));
    if (!fenetre->ouvrirPartie(QString::fromStdString((dossier / "position.zv²").string()), false))
      return false;
    fenetre->action("RubriqueContinuer")->trigger();
    return true;
  }

  commun::test::DossierTemporaire dossier{"ulvan_ui"};
  AleatoireFixe alea;
  commun::HorlogeFixe horloge;
  commun::Registre registre;
  std::unique_ptr<TfrmPlateau> fenetre;
};

class TestUlvan : public QObject {
  Q_OBJECT
 private slots:
  void pointVersCase_data();
  void pointVersCase();
  void lettresDeLaMain();
  void coupHumainALaSouris();
  void motEnEvidencePendantLaPause();
  void deplacementEtRecolteALaSouris();
  void partieDAutomatesJusquALaFin();
  void enregistrerEtRouvrir();
  void dialoguesDansLeDossierEcriture();
  void ouvertureRateeGardeLaPartie();
  void dialogueJoueurs();
  void parametresAllerRetour();
  void pauseParLeMenu();
  void grandsNombresDesScores();
  void echellesAuDessusDesCurseurs();
  void adressesDeLaBoiteAPropos();
  void liensLisiblesSurLeNoir();
  void conflitsDeTouchesReperes();
  void aucunConflitDeTouches();
  void passerSonTourAuClavier();
  void fermetureDuranteLaPauseDuJournal();
  void listeAbsente();
  void captures();
};

void TestUlvan::pointVersCase_data() {
  QTest::addColumn<QPoint>("point");
  QTest::addColumn<int>("ligne");
  QTest::addColumn<int>("colonne");
  QTest::newRow("exemple 1") << QPoint(290, 40) << 1 << 0;
  QTest::newRow("exemple 2") << QPoint(300, 131) << 4 << 3;
  QTest::newRow("sommet haut") << QPoint(309, 28) << 0 << 0;
  QTest::newRow("centre") << QPoint(311, 268) << 7 << 7;
  QTest::newRow("hors du plateau") << QPoint(96, 13) << -1 << -1;
  QTest::newRow("trop à droite") << QPoint(545, 268) << -1 << -1;
}

void TestUlvan::pointVersCase() {
  QFETCH(QPoint, point);
  QFETCH(int, ligne);
  QFETCH(int, colonne);
  const auto c = caseSousPoint(point.x(), point.y());
  QCOMPARE(c.ligne, ligne);
  QCOMPARE(c.colonne, colonne);
  QCOMPARE(pointCase(1, 0), QPoint(280, 29));
  // Every cell's own centre maps back to it.
  for (int r = 0; r < TAILLE; ++r)
    for (int k = 0; k < TAILLE; ++k)
      if (Grille::surPlateau(r, k))
        QCOMPARE(caseSousPoint(centreCase(r, k).x(), centreCase(r, k).y()), (CaseEcran{r, k}));
}

void TestUlvan::lettresDeLaMain() {
  for (int i = 0; i < 26; ++i) {
    const QPoint p = centreMain(static_cast<char>('A' + i));
    QCOMPARE(lettreMainSousPoint(p.x(), p.y()), i);
  }
  QCOMPARE(lettreMainSousPoint(574, 100), -1);
  QCOMPARE(lettreMainSousPoint(590, 20), -1);  // above 'B'
}

void TestUlvan::coupHumainALaSouris() {
  commun::test::MessagesInterceptes boites(commun::Reponse::Non);
  Banc banc;
  banc.nouvelle({{"Alice", false}, {"Robot", true}});
  QCOMPARE(banc.fenetre->mode_saisie(), 1);
  // First round: 'Q' is never taken, 'E' is.
  banc.clic(centreMain('Q'));
  QCOMPARE(banc.fenetre->mode_saisie(), 1);
  banc.clic(centreMain('E'));
  QCOMPARE(banc.fenetre->mode_saisie(), 2);
  QCOMPARE(banc.zone()->cursor().shape(), Qt::BitmapCursor);
  QCOMPARE(banc.etat().joueur(0).compte('E'), 0);
  // Right click elsewhere: back into the hand.
  banc.clic(QPoint(60, 520), Qt::RightButton);
  QCOMPARE(banc.fenetre->mode_saisie(), 1);
  QCOMPARE(banc.etat().joueur(0).compte('E'), 1);
  // Only the own vertex takes the first letter.
  banc.poser('E', 1, 0);
  QCOMPARE(banc.fenetre->mode_saisie(), 2);
  banc.clic(centreCase(0, 0));
  QCOMPARE(banc.etat().grille.at(0, 0).lettre, 'E');
  // The computer waits for Continue (interruption on by default); the mouse does nothing meanwhile.
  QCOMPARE(banc.etat().joueur_courant, 1);
  QVERIFY(banc.fenetre->texteEtat().contains("Continuer"));
  banc.clic(centreMain('T'));
  QCOMPARE(banc.etat().joueur(1).compte('T'), 1);
  banc.fenetre->action("RubriqueContinuer")->trigger();
  QTRY_COMPARE(banc.etat().joueur_courant, 0);
  QCOMPARE(banc.etat().tour, 1);
  QCOMPARE(banc.fenetre->mode_saisie(), 1);
  // Round 1: 'T' beside the 'E'; a cell where no word forms keeps the letter carried.
  banc.clic(centreMain('T'));
  bool joue = false;
  for (auto [r, c] : {std::pair{1, 0}, {0, 1}, {1, 1}}) {
    banc.clic(centreCase(r, c));
    if (banc.etat().joueur_courant != 0) {
      joue = true;
      QCOMPARE(banc.etat().grille.at(r, c).lettre, 'T');
      break;
    }
    QCOMPARE(banc.fenetre->mode_saisie(), 2);
    QCOMPARE(banc.fenetre->partie().lettrePortee(), 'T');
    QCOMPARE(banc.etat().grille.at(r, c).lettre, 0);
  }
  QVERIFY(joue);
  QVERIFY(banc.etat().joueur(0).points > 0);
  QVERIFY(banc.fenetre->messages()->texte().contains("ET"));
  // The first word ever beats the empty word and the zero score: both stand in red in the pop-up,
  // which closes itself and turns them black again.
  auto* records = banc.fenetre->records();
  QVERIFY(records->popupEnCours());
  QVERIFY(records->valeurEnRouge(0));
  QVERIFY(records->valeurEnRouge(1));
  QVERIFY(!records->valeurEnRouge(2));
  QVERIFY(!records->valeurEnRouge(3));
  QTRY_VERIFY_WITH_TIMEOUT(!records->isVisible(), 5000);
  QVERIFY(!records->valeurEnRouge(0));
  QVERIFY(!records->valeurEnRouge(1));
}

// Pixels within the tile of cell (r, c) (the part no neighbour overlaps) that `test` accepts.
template <typename Test>
int pixelsDeCouleur(const QImage& image, int r, int c, Test test) {
  const QPoint p = pointCase(r, c);
  int n = 0;
  for (int y = p.y() + 1; y < p.y() + 32; ++y)
    for (int x = p.x() + 1; x < p.x() + 18; ++x)
      if (test(image.pixelColor(x, y))) ++n;
  return n;
}

void TestUlvan::motEnEvidencePendantLaPause() {
  commun::test::MessagesInterceptes boites(commun::Reponse::Non);
  Banc banc("[Automate]\r\nPause=5\r\n");
  banc.nouvelle({{"Alice", false}, {"Bruno", false}});
  banc.poser('E', 0, 0);
  banc.poser('A', 14, 14);
  banc.clic(centreMain('T'));
  // While the line of "ET" is shown, its letters are white and the cell just played is silver.
  QImage image;
  QTimer::singleShot(300, banc.fenetre.get(), [&] {
    image = banc.zone()->grab().toImage();
    banc.fenetre->messages()->boutonContinuer()->click();
  });
  banc.clic(centreCase(1, 0));
  QCOMPARE(banc.etat().grille.at(1, 0).lettre, 'T');
  QVERIFY(!image.isNull());
  auto blanc = [](QColor c) { return c.rgb() == QColor(Qt::white).rgb(); };
  // Thin silver strokes blend with the blue tile: light pixels whose blue stays below the tile's.
  auto argent = [](QColor c) { return c.red() == c.green() && c.red() >= 0x80 && c.blue() < 0xF0; };
  QVERIFY(pixelsDeCouleur(image, 0, 0, blanc) > 0);
  QVERIFY(pixelsDeCouleur(image, 1, 0, argent) > 0);
  QCOMPARE(pixelsDeCouleur(image, 1, 0, blanc), 0);
}

void TestUlvan::deplacementEtRecolteALaSouris() {
  commun::test::MessagesInterceptes boites(commun::Reponse::Non);
  Banc banc;
  banc.nouvelle({{"Alice", false}, {"Bruno", false}});
  const auto& etat = banc.etat();
  // A position set by hand: Alice owns a full 'A' and an 'S' that may move.
  banc.poser('E', 0, 0);
  // The second player may not open with the first one's letter.
  banc.clic(centreMain('E'));
  QCOMPARE(banc.fenetre->mode_saisie(), 1);
  banc.poser('A', 14, 14);
  QCOMPARE(etat.tour, 1);
  QVERIFY(banc.installer([](EtatPartie& e) { e.grille.at(0, 0).poids = Grille::valeur('E'); }));
  QCOMPARE(banc.fenetre->mode_saisie(), 1);
  // Right click on the full own cell: its letter goes back to the hand.
  const int avant = etat.joueur(0).compte('E');
  banc.clic(QPoint(600, 520));
  banc.clic(centreCase(0, 0), Qt::RightButton);
  QCOMPARE(etat.joueur(0).compte('E'), avant + 1);
  QCOMPARE(banc.fenetre->mode_saisie(), 1);
  // Carrying the token of (0, 0) with the left button, then dropping it back with a right click.
  QVERIFY(banc.installer([](EtatPartie& e) { e.grille.at(0, 0).poids = 2; }));
  banc.clic(QPoint(600, 520));
  banc.clic(centreCase(0, 0));
  QCOMPARE(banc.fenetre->mode_saisie(), 2);
  QCOMPARE(banc.fenetre->prise(), 2);
  banc.clic(QPoint(60, 520), Qt::RightButton);
  QCOMPARE(banc.fenetre->mode_saisie(), 1);
  QCOMPARE(banc.fenetre->prise(), 0);
}

void TestUlvan::partieDAutomatesJusquALaFin() {
  commun::test::MessagesInterceptes boites(commun::Reponse::Non);
  Banc banc("[Automate]\r\nPause=0\r\nInterruption=N\r\n");
  banc.nouvelle({{"Ordi 1", true}, {"Ordi 2", true}, {"Ordi 3", true}});
  QTRY_VERIFY_WITH_TIMEOUT(banc.fenetre->records()->popupEnCours(), 20000);
  QTRY_VERIFY_WITH_TIMEOUT(banc.fenetre->partie().terminee(), 120000);
  // The scores window ranks the players by points.
  auto* scores = banc.fenetre->scores();
  QCOMPARE(scores->nombreLignes(), 4);
  QCOMPARE(scores->height(), 4 * 18 + 1);
  int precedent = 1000000;
  for (int ligne = 1; ligne <= 3; ++ligne) {
    const int points = scores->texteCellule(ligne, 1).toInt();
    QVERIFY(points <= precedent);
    precedent = points;
  }
  const int premier = scores->classement().ordre[0];
  QCOMPARE(scores->texteCellule(1, 0), QString::fromStdString(banc.etat().joueur(premier).nom));
  QVERIFY(banc.fenetre->messages()->texte().contains("****** FIN DE JEU ******"));
  QVERIFY(!banc.fenetre->action("RubriqueContinuer")->isEnabled());
  // The final's question came (answered No).
  bool finale = false;
  for (const auto& m : boites.recus()) finale = finale || m.texte.contains("finale");
  QVERIFY(finale);
  // A beaten record is in the store and shown by the records window.
  QVERIFY(banc.fenetre->records()->lire_records());
  QVERIFY(!banc.fenetre->records()->texteLigne(0).trimmed().isEmpty());
}

void TestUlvan::enregistrerEtRouvrir() {
  commun::test::MessagesInterceptes boites(commun::Reponse::Non);
  Banc banc;
  banc.nouvelle({{"Alice", false}, {"Robot", true}});
  banc.poser('E', 0, 0);
  const auto fichier = banc.dossier / "partie.zv²";
  int demandes = 0;
  banc.fenetre->definirChoixFichier([&](TfrmPlateau::Choix choix) {
    ++demandes;
    return choix == TfrmPlateau::Choix::Journal ? QString() : QString::fromStdString(fichier.string());
  });
  // "Enregistrer" without a name asks for one.
  banc.fenetre->action("RubriqueEnregistrer")->trigger();
  QCOMPARE(demandes, 1);
  QCOMPARE(banc.fenetre->texteEtat(), QString::fromUtf8(MESSAGE_ENREGISTREMENT));
  QCOMPARE(std::filesystem::file_size(fichier), tailleFichierPartie(2));
  QVERIFY(std::filesystem::exists(cheminJournal(fichier)));
  const std::string enregistre = ecrirePartie(banc.etat());
  // The game moves on, then the saved one comes back from the menu with its log.
  banc.fenetre->action("RubriqueContinuer")->trigger();
  QTRY_COMPARE(banc.etat().joueur_courant, 0);
  QVERIFY(ecrirePartie(banc.etat()) != enregistre);
  banc.fenetre->action("RubriqueOuvrir")->trigger();
  QCOMPARE(ecrirePartie(banc.etat()), enregistre);
  QCOMPARE(banc.fenetre->texteEtat(), QString::fromUtf8(MESSAGE_CHARGEMENT));
  QVERIFY(banc.fenetre->action("RubriqueContinuer")->isEnabled());
  QVERIFY(banc.fenetre->messages()->texte().contains("BLEU: Alice"));
  // Play resumes with Continue: the computer is to move.
  banc.fenetre->action("RubriqueContinuer")->trigger();
  QTRY_COMPARE(banc.etat().joueur_courant, 0);
  QCOMPARE(banc.etat().tour, 1);
  // A second "Enregistrer" keeps the name.
  banc.fenetre->action("RubriqueEnregistrer")->trigger();
  QCOMPARE(demandes, 2);
}

// Started from a program folder the player may not write: every file dialog opens in the user's
// folder, and "essai" is saved there.
void TestUlvan::dialoguesDansLeDossierEcriture() {
  commun::test::MessagesInterceptes boites(commun::Reponse::Non);
  commun::test::FichiersInterceptes fichiers;
  commun::test::DossierTemporaire racine("ulvan_dossiers");
  const auto programme = racine / "programme", utilisateur = racine / "utilisateur";
  std::filesystem::create_directories(programme);
  const commun::test::LanceDepuis lance(QString::fromStdString(programme.string()));
  commun::definirDossierUtilisateur(utilisateur);
  const auto retablir = qScopeGuard([] { commun::definirDossierUtilisateur({}); });
  Banc banc;
  banc.nouvelle({{"Alice", false}, {"Bruno", false}});
  banc.poser('E', 0, 0);
  banc.poser('A', 14, 14);
  banc.fenetre->action("RubriqueOuvrir")->trigger();
  fichiers.repondre(QStringLiteral("essai"));
  banc.fenetre->action("RubriqueEnregistrerSous")->trigger();
  QVERIFY(std::filesystem::exists(utilisateur / "essai.zv²"));
  QCOMPARE(banc.fenetre->texteEtat(), QString::fromUtf8(MESSAGE_ENREGISTREMENT));
  // Both pass: the game ends, and the player keeps its messages.
  boites.repondre(commun::Reponse::Ok);
  boites.repondre(commun::Reponse::Oui);
  fichiers.repondre(QStringLiteral("messages"));
  banc.fenetre->action("RubriquePasserSonTour")->trigger();
  banc.fenetre->action("RubriquePasserSonTour")->trigger();
  QVERIFY(banc.fenetre->partie().terminee());
  QVERIFY(std::filesystem::exists(utilisateur / "messages.txt"));
  const QString attendu = QString::fromStdString(utilisateur.string());
  QCOMPARE(fichiers.dossiers(), QStringList({attendu, attendu, attendu}));
  QCOMPARE(fichiers.vus()[2].titre, QStringLiteral("Enregistrer les messages"));
}

void TestUlvan::ouvertureRateeGardeLaPartie() {
  commun::test::MessagesInterceptes boites(commun::Reponse::Non);
  Banc banc;
  banc.nouvelle({{"Alice", false}, {"Bruno", false}});
  banc.poser('E', 0, 0);
  const std::string avant = ecrirePartie(banc.etat());
  const auto abime = banc.dossier.ecrire("abime.zv²", std::string(100, '\x07'));
  banc.fenetre->definirChoixFichier(
      [&](TfrmPlateau::Choix) { return QString::fromStdString(abime.string()); });
  banc.fenetre->action("RubriqueOuvrir")->trigger();
  QVERIFY(banc.fenetre->isVisible());
  QCOMPARE(ecrirePartie(banc.etat()), avant);
  QCOMPARE(boites.nombre(), 1);
  QCOMPARE(boites.dernier().type, commun::TypeMessage::Erreur);
  QVERIFY(boites.dernier().texte.contains("Erreur de lecture"));
  QCOMPARE(banc.fenetre->mode_saisie(), 1);
}

void TestUlvan::dialogueJoueurs() {
  TfrmNomJoueurs d;
  EtatPartie etat;
  Parametres defauts;
  defauts.taille_max_defaut = 9;
  defauts.deplacements_defaut = false;
  etat.nb_joueurs = 3;
  etat.joueur(1).automate = true;
  etat.joueur(1).taille_max = 12;
  d.preparer(etat, true, defauts);
  d.show();
  for (int i = 0; i < 6; ++i) QCOMPARE(d.nom(i)->isEnabled(), i < 3);
  QVERIFY(!d.taille_max(0)->isEnabled());
  QVERIFY(d.taille_max(1)->isEnabled());
  // The new-game form offers the settings' defaults.
  QCOMPARE(d.taille_max(1)->value(), 9);
  QVERIFY(!d.deplacements(1)->isChecked());
  QTest::mouseClick(d.automate(0), Qt::LeftButton);
  QVERIFY(d.taille_max(0)->isEnabled());
  d.groupeNombre()->button(6)->click();
  QVERIFY(d.nom(5)->isEnabled());
  d.nom(5)->setText("Zoé");
  QCOMPARE(d.nombreJoueurs(), 6);
  QCOMPARE(d.reglages()[5].nom, std::string("Zoé"));
  QVERIFY(d.reglages()[0].automate);
  // In a game: the number is fixed and the players' own settings show.
  d.preparer(etat, false, defauts);
  QVERIFY(!d.groupeNombre()->button(6)->isEnabled());
  QCOMPARE(d.taille_max(1)->value(), 12);
}

void TestUlvan::parametresAllerRetour() {
  commun::test::DossierTemporaire dossier("ulvan_ini");
  {
    commun::FichierIni ini(dossier / "Ulvan.ini");
    TfrmParametresAutomates f(ini);
    // No file: the defaults.
    QCOMPARE(f.parametres(), Parametres{});
    QCOMPARE(f.parametres().intervalleMs(), 3000);
    f.show();
    f.pause()->setValue(0);
    f.taille_max()->setValue(11);
    f.interruption()->setChecked(false);
    f.deplacements()->setChecked(false);
    QTest::keyClick(&f, Qt::Key_Return);
    QCOMPARE(f.parametres().intervalleMs(), 1);
    f.ecrireEnregistrerMessages(false);
  }
  commun::FichierIni relu(dossier / "Ulvan.ini");
  const auto p = lire_parametres(relu);
  QCOMPARE(p.pause, 0);
  QCOMPARE(p.taille_max_defaut, 11);
  QVERIFY(!p.interruption);
  QVERIFY(!p.deplacements_defaut);
  QVERIFY(!p.enregistrer_messages);
  QCOMPARE(QString::fromStdString(relu.lireChaine("Automate", "Interruption")), QString("N"));
  // Cancel writes nothing.
  TfrmParametresAutomates f(relu);
  f.show();
  f.pause()->setValue(4);
  f.reject();
  QCOMPARE(lire_parametres(commun::FichierIni(dossier / "Ulvan.ini")).pause, 0);
}

void TestUlvan::pauseParLeMenu() {
  commun::test::MessagesInterceptes boites(commun::Reponse::Non);
  Banc banc("[Automate]\r\nPause=5\r\nInterruption=N\r\n");
  banc.nouvelle({{"Alice", false}, {"Robot", true}});
  banc.poser('E', 0, 0);
  QVERIFY(banc.fenetre->minuterie().isActive());
  QVERIFY(banc.fenetre->action("RubriqueInterrompre")->isEnabled());
  banc.fenetre->action("RubriqueInterrompre")->trigger();
  QVERIFY(!banc.fenetre->minuterie().isActive());
  QCOMPARE(banc.fenetre->windowTitle(), QString("Ulvan² [PAUSE]"));
  QCOMPARE(banc.etat().joueur_courant, 1);
  banc.fenetre->action("RubriqueContinuer")->trigger();
  QTRY_COMPARE(banc.etat().joueur_courant, 0);
  QCOMPARE(banc.fenetre->windowTitle(), QString("Ulvan²"));
}

void TestUlvan::grandsNombresDesScores() {
  // A game at the far end of what play reaches: every cell owned by one player with a big count, a
  // four-digit score and more than a hundred minutes of thought; the other player at 65 points.
  commun::test::MessagesInterceptes boites(commun::Reponse::Non);
  Banc banc;
  banc.nouvelle({{"Alice", false}, {"Bruno", false}});
  EtatPartie etat = banc.etat();
  etat.tour = 40;
  for (int r = 0; r < TAILLE; ++r)
    for (int c = 0; c < TAILLE; ++c)
      if (Grille::surPlateau(r, c)) etat.grille.at(r, c) = case_grille{0, 0, 'E', 59, 1};
  etat.grille.cases_libres = 0;
  etat.joueur(0).points = 9876;
  etat.joueur(0).temps = 6000.0 * 1.66;
  etat.joueur(1).points = 65;
  const auto chemin = banc.dossier / "pleine.zv²";
  banc.dossier.ecrire("pleine.zv²", ecrirePartie(etat));
  QVERIFY(banc.fenetre->ouvrirPartie(QString::fromStdString(chemin.string()), false));
  auto* scores = banc.fenetre->scores();
  QCOMPARE(scores->texteCellule(1, 1), QString("9876"));
  QCOMPARE(scores->texteCellule(1, 2), QString("169"));
  QCOMPARE(scores->texteCellule(1, 3), QString("9971"));
  QCOMPARE(scores->texteCellule(1, 4), QString("166:00"));
  // Each number fits in its cell with a pixel to spare on either side, so neighbours never touch.
  const QFontMetrics mesures(scores->font());
  int largeur = 1;
  for (int col = 0; col < 5; ++col) {
    for (int ligne = 0; ligne < scores->nombreLignes(); ++ligne)
      if (col > 0)
        QVERIFY2(
            mesures.horizontalAdvance(scores->texteCellule(ligne, col)) + 2 <= scores->largeurColonne(col),
            qPrintable(scores->texteCellule(ligne, col)));
    largeur += scores->largeurColonne(col) + 1;
  }
  QCOMPARE(scores->width(), largeur);
  if (const QString dossier = qEnvironmentVariable("ULVAN_CAPTURES"); !dossier.isEmpty())
    scores->grab().save(dossier + "/scores_grands_nombres.png");
}

void TestUlvan::echellesAuDessusDesCurseurs() {
  // "5", "10" and "15" stand over the handle's places for those values: the first and last at the
  // slider's ends, "10" in its middle; the ink drawn starts and ends there.
  Banc banc;
  banc.fenetre->nomJoueurs()->preparer(banc.etat(), true, Parametres{});
  const std::vector<std::pair<QDialog*, std::pair<EchelleCurseur*, QSlider*>>> cas = {
      {banc.fenetre->nomJoueurs(),
       {banc.fenetre->nomJoueurs()->echelle(), banc.fenetre->nomJoueurs()->taille_max(0)}},
      {banc.fenetre->parametres(),
       {banc.fenetre->parametres()->echelle(), banc.fenetre->parametres()->taille_max()}}};
  for (const auto& [dialogue, paire] : cas) {
    const auto [echelle, curseur] = paire;
    dialogue->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialogue));
    const int gauche =
        curseur->mapTo(dialogue, QPoint(0, 0)).x() - echelle->mapTo(dialogue, QPoint(0, 0)).x();
    const int milieu = gauche + curseur->width() / 2;
    const int c5 = echelle->centreValeur(5), c10 = echelle->centreValeur(10), c15 = echelle->centreValeur(15);
    QVERIFY2(c5 > gauche && c5 < gauche + 20, qPrintable(QString("%1 %2").arg(c5).arg(gauche)));
    QVERIFY(qAbs(c10 - milieu) <= 2);
    QVERIFY(qAbs((c5 + c15) / 2 - milieu) <= 2);
    const QImage image = echelle->grab().toImage();
    const QColor fond = image.pixelColor(image.width() - 1, 0);
    int premiere = -1, derniere = -1;
    for (int x = 0; x < image.width(); ++x)
      for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y) != fond) {
          if (premiere < 0) premiere = x;
          derniere = x;
        }
    const QFontMetrics mesures(echelle->font());
    QVERIFY(qAbs(premiere - (c5 - mesures.horizontalAdvance("5") / 2)) <= 2);
    QVERIFY(qAbs(derniere - (c15 + mesures.horizontalAdvance("15") / 2)) <= 2);
    dialogue->hide();
  }
}

void TestUlvan::adressesDeLaBoiteAPropos() {
  // Both labels stay; neither shows an address nobody answers. The web label opens the help page
  // shipped beside the program (or says it is missing), the mail label a message on Ulvan.
  commun::test::MessagesInterceptes boites;
  commun::test::OuverturesInterceptees ouvertures;
  Banc banc;
  TfrmAPropos boite(banc.alea, banc.fenetre.get());
  boite.show();
  auto* web = boite.findChild<QLabel*>("LabelWeb");
  auto* courriel = boite.findChild<QLabel*>("LabelCourriel");
  QVERIFY(web && courriel);
  for (auto* l : {web, courriel}) {
    QVERIFY(!l->text().isEmpty());
    QVERIFY(!l->text().contains('@') && !l->text().contains("example") && !l->text().contains("http"));
  }
  QTest::mouseClick(web, Qt::LeftButton);
  const bool ouverte = !ouvertures.urls().isEmpty();
  if (ouverte)
    QVERIFY(ouvertures.urls().back().toLocalFile().endsWith("/html/Ulvan.html"));
  else
    QVERIFY(!boites.recus().empty() && boites.recus().back().texte.contains("/html/Ulvan.html"));
  QTest::mouseClick(courriel, Qt::LeftButton);
  QCOMPARE(ouvertures.urls().back(), QUrl("mailto:?subject=Ulvan"));
}

void TestUlvan::liensLisiblesSurLeNoir() {
  // The link lines read on the box's black: their brightest pixel, the text's own colour, stands out
  // from black at least as ordinary text must (contrast ratio 4.5).
  Banc banc;
  TfrmAPropos boite(banc.alea, banc.fenetre.get());
  boite.show();
  QVERIFY(QTest::qWaitForWindowExposed(&boite));
  const QImage image = boite.grab().toImage();
  if (!qEnvironmentVariableIsEmpty("ULVAN_CAPTURES"))
    image.save(qEnvironmentVariable("ULVAN_CAPTURES") + QStringLiteral("/apropos.png"));
  const auto lineaire = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  for (const char* nom : {"LabelWeb", "LabelCourriel"}) {
    const QRect zone = boite.findChild<QLabel*>(nom)->geometry();
    double clair = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
      for (int x = zone.left(); x <= zone.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        clair = std::max(clair, 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF()) +
                                    0.0722 * lineaire(c.blueF()));
      }
    const double contraste = (clair + 0.05) / 0.05;
    QVERIFY2(contraste >= 4.5, qPrintable(QStringLiteral("%1 : %2").arg(QLatin1String(nom)).arg(contraste)));
  }
}

void TestUlvan::conflitsDeTouchesReperes() {
  // A small window with the clashes the check must find: a menu title's Alt+letter taken by a
  // command, and one key on two commands; a button sharing the title's letter is one more.
  QMainWindow fenetre;
  auto* menu = fenetre.menuBar()->addMenu(QStringLiteral("&Partie"));
  menu->addAction(QStringLiteral("&Passer"))->setShortcut(Qt::ALT | Qt::Key_P);
  menu->addAction(QStringLiteral("&Un"))->setShortcut(Qt::Key_F2);
  menu->addAction(QStringLiteral("&Deux"))->setShortcut(Qt::Key_F2);
  menu->addAction(QStringLiteral("&Trois"))->setShortcut(Qt::ALT | Qt::Key_T);  // menu-only letter: fine
  auto* centre = new QWidget(&fenetre);
  fenetre.setCentralWidget(centre);
  new QPushButton(QStringLiteral("&Vu"), centre);
  new QPushButton(QStringLiteral("&Voir"), centre);  // two buttons share a letter: Qt cycles, fine
  new QPushButton(QStringLiteral("&Prendre"), centre);
  // A dialog of its own answers only in its own window.
  auto* dialogue = new QDialog(&fenetre);
  new QPushButton(QStringLiteral("&Options"), dialogue);
  auto* autre = new QAction(dialogue);
  autre->setShortcut(Qt::Key_F2);
  dialogue->addAction(autre);
  const QStringList conflits = commun::test::conflitsRaccourcis(fenetre);
  QCOMPARE(conflits.size(), 4);
  QCOMPARE(conflits.filter("Alt+P").size(), 3);  // menu/action, menu/button, action/button
  QCOMPARE(conflits.filter("F2").size(), 1);
  QVERIFY(conflits.filter("F2").first().contains("&Un"));
  QVERIFY(conflits.filter("F2").first().contains("&Deux"));
  QVERIFY(commun::test::conflitsRaccourcis(*dialogue).isEmpty());
}

void TestUlvan::aucunConflitDeTouches() {
  Banc banc;
  TfrmAPropos boite(banc.alea, banc.fenetre.get());
  banc.fenetre->nomJoueurs()->preparer(banc.etat(), true, Parametres{});
  // The windows with a menu, shortcuts or mnemonics (scores and records have none).
  const std::vector<QWidget*> fenetres = {banc.fenetre.get(), banc.fenetre->messages(),
                                          banc.fenetre->nomJoueurs(), banc.fenetre->parametres(), &boite};
  for (auto* f : fenetres) {
    QVERIFY2(!commun::test::raccourcisFenetre(*f).empty(), f->metaObject()->className());
    QCOMPARE(commun::test::conflitsRaccourcis(*f), QStringList());
  }
  // Every title of the menu bar keeps a letter of its own.
  int titres = 0;
  for (const auto& r : commun::test::raccourcisFenetre(*banc.fenetre))
    titres += r.sorte == commun::test::SorteRaccourci::Menu;
  QCOMPARE(titres, 3);
}

void TestUlvan::passerSonTourAuClavier() {
  commun::test::MessagesInterceptes boites(commun::Reponse::Non);
  Banc banc;
  banc.nouvelle({{"Alice", false}, {"Bruno", false}});
  banc.poser('E', 0, 0);
  banc.poser('A', 14, 14);
  QCOMPARE(banc.etat().tour, 1);
  QCOMPARE(banc.etat().joueur_courant, 0);
  banc.fenetre->activateWindow();
  QTest::keyClick(banc.fenetre.get(), Qt::Key_P, Qt::AltModifier);
  QCOMPARE(banc.etat().joueur_courant, 1);
  QCOMPARE(banc.fenetre->mode_saisie(), 1);
  // The game menu still opens from the keyboard, on its own letter.
  QTest::keyClick(banc.fenetre.get(), Qt::Key_R, Qt::AltModifier);
  auto* ouvert = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(ouvert);
  QVERIFY(ouvert->actions().contains(banc.fenetre->action("RubriquePasserSonTour")));
  ouvert->close();
}

void TestUlvan::fermetureDuranteLaPauseDuJournal() {
  commun::test::MessagesInterceptes boites(commun::Reponse::Non);
  Banc banc("[Automate]\r\nPause=5\r\n");
  banc.nouvelle({{"Alice", false}, {"Bruno", false}});
  banc.poser('E', 0, 0);
  banc.poser('A', 14, 14);
  banc.clic(centreMain('T'));
  // The main window is closed while a found word holds the log's pause: the pause ends at once and the
  // window closes once the move has unwound.
  QTimer::singleShot(200, banc.fenetre.get(), [&] { banc.fenetre->close(); });
  QElapsedTimer chrono;
  chrono.start();
  for (auto [r, c] : {std::pair{1, 0}, {0, 1}, {1, 1}}) {
    if (!banc.fenetre->isVisible()) break;
    banc.clic(centreCase(r, c));
  }
  QVERIFY(chrono.elapsed() < 4000);
  QTRY_VERIFY(!banc.fenetre->isVisible());
  QCOMPARE(banc.etat().joueur_courant, 1);
}

void TestUlvan::listeAbsente() {
  // A missing list leaves its window on screen with the message; a loaded one closes it.
  commun::test::DossierTemporaire dossier{"ulvan_liste"};
  Dictionnaire dico;
  TfrmDico absente;
  absente.afficher();
  const auto r = dico.charger_dictionnaire(dossier.chemin(), essai::LETTRES_PAR_LONGUEUR, &absente);
  absente.conclure(r);
  QVERIFY(absente.isVisible());
  QCOMPARE(absente.windowTitle(), QString("Chargement du dictionnaire"));
  QCOMPARE(absente.texte(), QString("Fichier L23456789ABCDEF introuvable !"));
  TfrmDico chargee;
  chargee.afficher();
  QVERIFY(
      dico.charger_dictionnaire(std::filesystem::path(DOSSIER_ESSAI), essai::LETTRES_PAR_LONGUEUR, &chargee));
  QCOMPARE(chargee.pourcentage(), 100);
  chargee.conclure({});
  QVERIFY(!chargee.isVisible());
}

// Pictures of the windows for a person to look at, when ULVAN_CAPTURES names a folder.
void TestUlvan::captures() {
  const QString dossier = qEnvironmentVariable("ULVAN_CAPTURES");
  if (dossier.isEmpty()) QSKIP("ULVAN_CAPTURES n'est pas défini");
  commun::test::MessagesInterceptes boites(commun::Reponse::Non);
  Banc banc("[Automate]\r\nPause=0\r\nInterruption=N\r\n");
  banc.nouvelle({{"Alice", true}, {"Bruno", true}, {"Chloé", true}});
  QTRY_VERIFY_WITH_TIMEOUT(banc.etat().tour >= 4 || banc.fenetre->partie().terminee(), 60000);
  banc.fenetre->action("RubriqueInterrompre")->trigger();
  banc.fenetre->grab().save(dossier + "/plateau.png");
  banc.fenetre->scores()->grab().save(dossier + "/scores.png");
  banc.fenetre->messages()->grab().save(dossier + "/messages.png");
  QVERIFY(banc.fenetre->records()->lire_records());
  banc.fenetre->records()->adjustSize();
  banc.fenetre->records()->grab().save(dossier + "/records.png");
  banc.fenetre->records()->montrerPopup(3);
  banc.fenetre->records()->grab().save(dossier + "/records_battus.png");
  banc.fenetre->nomJoueurs()->preparer(banc.etat(), true, Parametres{});
  banc.fenetre->nomJoueurs()->adjustSize();
  banc.fenetre->nomJoueurs()->grab().save(dossier + "/joueurs.png");
  banc.fenetre->parametres()->adjustSize();
  banc.fenetre->parametres()->grab().save(dossier + "/parametres.png");
  TfrmAPropos boite(banc.alea, banc.fenetre.get());
  boite.show();
  QTRY_VERIFY(boite.tic() >= 12);
  boite.grab().save(dossier + "/apropos.png");
}

}  // namespace
}  // namespace ulvan

QTEST_MAIN(ulvan::TestUlvan)
#include "test_fenetres.moc"
