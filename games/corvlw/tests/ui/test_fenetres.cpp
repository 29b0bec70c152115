// Window tests: a shipped level won through the keys, pause, the editor and its refusals, the
// parameters dialog, the count-down and the diploma, records, settings and the small windows.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "core/aleatoire.h"
#include "core/chemins.h"
#include "core/dateheure.h"
#include "core/fichier_ini.h"
#include "core/registre.h"
#include "engine/fichier_niveau.h"
#include "engine/registre_corvale.h"
#include "qt/impression.h"
#include "test/dossier_temporaire.h"
#include "test/fichiers_interceptes.h"
#include "test/messages_interceptes.h"
#include "test/raccourcis_essai.h"
#include "ui/apropos_f.h"
#include "ui/diplome_f.h"
#include "ui/grille.h"
#include "ui/images_cases.h"
#include "ui/nomjoueur_f.h"
#include "ui/parties_f.h"
#include "ui/plateau_f.h"
#include "ui/prmniveau_f.h"
#include "ui/records_f.h"
#include "ui/score_f.h"

using namespace corvlw;
namespace fs = std::filesystem;

namespace {
// Renumbers the level in place through the parameters request, as the parameters box does.
void numeroter(TfrmPlateau& f, int numero) {
  // Starts from the level's present values, so the request changes the number and hands the rest
  // back as it was.
  ParametresNiveau p = lireParametres(f.niveauCourant());
  p.numero = numero;
  f.navigation().appliquerParametres(p);
}
}  // namespace

// "débutant" 000 at the keyboard: the cursor steps aside and back, then the beast walks into the
// blue niche below the start on its own.
constexpr const char* SCRIPT_DEBUTANT_000 = "EE OO";

// QtTest runs the private slots in the order they are declared, with init() before and cleanup()
// after each. A test opens a window with ouvrir(), starts it with demarrer(), then drives it
// through menu actions, key events and direct calls to TimerJeuTimer(), so turns do not depend on
// the clock. Dialogs are answered by the pilot set in ouvrir(), or by the one a test puts in its
// place.
class TestCorvale : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void aucunConflitDeTouches();
  void niveauGagneAuClavierPuisRecordAffiche();
  void pauseEtReprise();
  void niveauDeLaLigneDeCommande();
  void niveauxPrecedentEtSuivantDansLEditeur();
  void partieSauveeReprise();
  void serieReussieDiplomeEtNom();
  void editeurPoseRefusEnregistreRouvreTeste();
  void dialoguesDansLeDossierEcriture();
  void parametresDuNiveauDansLeursBornes();
  void decompteEtDiplome();
  void schemaDeTouchesEtCouleurGardes();
  void petitesFenetres();
  void troisThemesDessines();

 private:
  std::unique_ptr<TfrmPlateau> ouvrir();
  // The name is the action's object name. findChild gives null for a name it does not find, and
  // the callers use the result at once.
  QAction* rubrique(TfrmPlateau& f, const char* nom) { return f.findChild<QAction*>(QLatin1String(nom)); }
  // Plays a script of the shipped series through the window: a number is that many turns, N E S O
  // the arrow keys, n e s o the door keys of the default scheme.
  void jouer(TfrmPlateau& f, const char* script);
  void cliquerCase(TfrmPlateau& f, int x, int y);
  // Arrow keys are sent with an empty text and a key code; letters and digits carry both.
  void touche(TfrmPlateau& f, const QString& texte, Qt::Key cle = Qt::Key_unknown);
  // Static, so that pilots that capture nothing can call it too.
  static void capturer(QWidget& w, const QString& nom);

  // Held by pointer so that init() can give each test a new folder and cleanup() can remove it
  // between tests.
  std::unique_ptr<commun::test::DossierTemporaire> dossier_;
  std::unique_ptr<commun::test::MessagesInterceptes> messages_;
  // Seeded again with 0 in init(), so the draws of a test do not depend on which tests ran before
  // it.
  commun::AleatoireDefaut alea_{0};
  commun::HorlogeFixe horloge_;
  // Handed to the windows opened in a test and emptied by init(): records and saved games of one
  // test are not seen by the next.
  commun::Registre registre_;
  // Typed by the pilot as the player's name. init() does not set it back, so a value given in one
  // test stays for the later ones; niveauGagneAuClavierPuisRecordAffiche and partieSauveeReprise
  // therefore compare with this field and not with a literal.
  QString nomTape_ = QStringLiteral("Berger");
  // When false, the pilot leaves the name of a new record as it stands, which brings up the
  // separate name dialog at the end of the series.
  bool nomDansRecords_ = true;
  // Object names of the dialogs in the order they came up. Filled by the pilot of ouvrir() alone:
  // once a test sets its own pilot, nothing more is added.
  QStringList fenetresVues_;
};

void TestCorvale::init() {
  dossier_ = std::make_unique<commun::test::DossierTemporaire>("corvlw");
  // The program's folder: the shipped series.
  fs::create_directories(dossier_->chemin() / "prog");
  // The levels are copied, not read in place, so anything written beside them stays in the
  // temporary folder. Subfolders of the data folder are skipped.
  for (const auto& e : fs::directory_iterator(fs::path(DOSSIER_SOURCES_TEST) / "data"))
    if (e.is_regular_file()) fs::copy_file(e.path(), dossier_->chemin() / "prog" / e.path().filename());
  messages_ = std::make_unique<commun::test::MessagesInterceptes>();
  alea_ = commun::AleatoireDefaut(0);
  registre_ = commun::Registre();
  // A fixed date and time, so nothing that reads this clock varies from run to run.
  horloge_.date = {2026, 12, 17, 10, 30, 0, 0};
  fenetresVues_.clear();
  nomDansRecords_ = true;
}

// Runs after a failed test as well, so message capture and the folder never carry over into the
// next one.
void TestCorvale::cleanup() {
  messages_.reset();
  dossier_.reset();
}

// Returns a window that is shown but not started: the caller still has to call demarrer(). Windows
// opened in the same test get the same settings file, which is how schemaDeTouchesEtCouleurGardes
// finds its choices again in a second window.
std::unique_ptr<TfrmPlateau> TestCorvale::ouvrir() {
  auto f = std::make_unique<TfrmPlateau>(TfrmPlateau::Environnement{
      alea_, horloge_, registre_, dossier_->chemin() / "prog", dossier_->chemin() / "corvlw.ini"});
  // Modal windows are driven here: the count-down runs out, a record gets the typed name.
  f->definirPilote([this](QDialog& d) {
    // Noted before the dialog is answered, so the list gives the order of opening even if a check
    // below fails. A failed QVERIFY in here returns from the lambda, not from the test.
    fenetresVues_ << d.objectName();
    if (auto* score = qobject_cast<TfrmScore*>(&d)) {
      // The button stays disabled until the count-down is over, so the count is run to its end
      // before the click.
      score->finirDecompte();
      QVERIFY(score->ButtonVu->isEnabled());
      score->ButtonVu->click();
    } else if (auto* records = qobject_cast<TfrmRecords*>(&d)) {
      // The name is typed when a new record waits for one and the field accepts text. One win
      // brings up two records windows, for the level and for the game, and each goes through this
      // test.
      if (records->nouveauEnAttente() && !records->EditNom->isReadOnly() && nomDansRecords_)
        records->EditNom->setText(nomTape_);
      records->ButtonOk->click();
    } else if (auto* nom = qobject_cast<TfrmNomJoueur*>(&d)) {
      nom->EditNomJoueur->setText(nomTape_);
      nom->ButtonVu->click();
    } else {
      // Any other dialog, the diploma for instance, is simply accepted.
      d.accept();
    }
  });
  f->show();
  return f;
}

// sendEvent delivers the key before it returns, so the caller can check the level on its next
// line. The event goes straight to the grid, whichever widget has the focus.
void TestCorvale::touche(TfrmPlateau& f, const QString& texte, Qt::Key cle) {
  QKeyEvent appui(QEvent::KeyPress, cle, Qt::NoModifier, texte);
  QApplication::sendEvent(f.grille(), &appui);
}

// The position is asked of the grid, not computed here: in the editor the grid lines add a pixel
// after each cell, and a fixed cell size would drift off target.
void TestCorvale::cliquerCase(TfrmPlateau& f, int x, int y) {
  QTest::mouseClick(f.grille(), Qt::LeftButton, {}, f.grille()->rectangleCase(x, y).center());
}

// A word is either a number or a run of letters. "12 E" plays 12 turns, then presses the right
// arrow; "EE OO" presses four arrows and plays no turn at all. "E3" is not a number, so it is read
// letter by letter and its 3 is refused as an unknown token.
void TestCorvale::jouer(TfrmPlateau& f, const char* script) {
  for (const QString& mot : QString::fromLatin1(script).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    bool nombre = false;
    // toInt gives 0 on failure, which is also a valid count, so the flag and not the value tells
    // numbers from letters.
    const int tours = mot.toInt(&nombre);
    if (nombre) {
      for (int i = 0; i < tours; ++i) f.TimerJeuTimer();
      continue;
    }
    for (QChar c : mot) {
      switch (c.unicode()) {
        case 'N':
          touche(f, {}, Qt::Key_Up);
          break;
        case 'E':
          touche(f, {}, Qt::Key_Right);
          break;
        case 'S':
          touche(f, {}, Qt::Key_Down);
          break;
        case 'O':
          touche(f, {}, Qt::Key_Left);
          break;
        case 'n':
          touche(f, QStringLiteral("z"), Qt::Key_Z);
          break;
        case 'e':
          touche(f, QStringLiteral("s"), Qt::Key_S);
          break;
        case 's':
          touche(f, QStringLiteral("w"), Qt::Key_W);
          break;
        case 'o':
          touche(f, QStringLiteral("q"), Qt::Key_Q);
          break;
        default:
          // Ends the script here, but the test that called jouer() goes on and is marked as
          // failed.
          QFAIL("jeton inconnu");
      }
    }
  }
}

// Saves a picture of the widget in the folder named by CORVLW_CAPTURES, and does nothing when that
// variable is unset or empty. The result of the save is ignored: pictures are for the eye and
// decide no test.
void TestCorvale::capturer(QWidget& w, const QString& nom) {
  const QByteArray dossier = qgetenv("CORVLW_CAPTURES");
  if (!dossier.isEmpty())
    w.grab().save(QString::fromLocal8Bit(dossier) + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

void TestCorvale::niveauGagneAuClavierPuisRecordAffiche() {
  auto f = ouvrir();
  // With an empty path the program opens level 000 of "débutant" from its own folder.
  f->demarrer({}, false);
  QCOMPARE(f->ModeCourant(), MODE_JEU);
  QCOMPARE(f->windowTitle(), QStringLiteral("Le Corvale - Le déclencheur bleu"));
  // An information scrolls in the status line even with messages in boxes.
  QCOMPARE(f->messageStatut(), QStringLiteral("Chargement effectué."));
  QCOMPARE(messages_->nombre(), 0);
  capturer(*f, QStringLiteral("jeu_debutant_000"));

  // The same action starts and stops a game; its text, checked below, tells which one it will do
  // next.
  rubrique(*f, "RubriqueNouvelle")->trigger();
  QVERIFY(f->JeuEnCours());
  QCOMPARE(rubrique(*f, "RubriqueNouvelle")->text(), QStringLiteral("&Arrêter"));
  QVERIFY(!rubrique(*f, "RubriqueEditeur")->isEnabled());
  // A click during play never moves the cursor.
  const int cx = f->niveauCourant().curseur_x, cy = f->niveauCourant().curseur_y;
  cliquerCase(*f, 3, 3);
  // The level's cursor and the grid's selected cell are checked apart, since a click could move
  // one without the other.
  QCOMPARE(f->niveauCourant().curseur_x, cx);
  QCOMPARE(f->grille()->colonne(), cx);
  QCOMPARE(f->grille()->ligne(), cy);

  jouer(*f, SCRIPT_DEBUTANT_000);
  // Plays until the next level is loaded. The dialogs of the win are answered by the pilot during
  // the last call, so they are over when the loop ends. The cap of 2000 turns stops the loop if
  // the level is never won, and the checks below then fail.
  for (int i = 0; i < 2000 && f->navigation().courant().numero == 0; ++i) f->TimerJeuTimer();
  // Score, level records, game records, then the next level, paused; the name came with the record.
  QCOMPARE(fenetresVues_, (QStringList{"frmScore", "frmRecords", "frmRecords"}));
  QCOMPARE(f->niveauCourant().numero, 1);
  QVERIFY(!f->JeuEnCours());
  QVERIFY(f->partie().enCours());
  QVERIFY(f->niveauCourant().score_total >= 1000);
  QCOMPARE(f->windowTitle(), QStringLiteral("Le Corvale [PAUSE] - Deux niches bleues"));
  QCOMPARE(rubrique(*f, "RubriqueInterrompre")->text(), QStringLiteral("&Continuer\tF5"));
  QCOMPARE(QString::fromStdString(f->partie().nomJoueur()), nomTape_);

  // The record is shown by the records window.
  QString premier;
  // From here on this pilot replaces the one of ouvrir(), so a dialog other than the records
  // window fails the test.
  f->definirPilote([&](QDialog& d) {
    auto* r = qobject_cast<TfrmRecords*>(&d);
    QVERIFY(r);
    capturer(d, QStringLiteral("records"));
    // Row 0 is the first place and column 1 its player's name.
    premier = r->StringGrid->item(0, 1)->text();
    d.accept();
  });
  // The window now holds level 001 while the record was made on level 000. Renumbering in place
  // makes the records window open on the table that holds it.
  numeroter(*f, 0);
  f->RubriqueRecordsClick();
  QCOMPARE(premier, nomTape_);
}

void TestCorvale::pauseEtReprise() {
  auto f = ouvrir();
  f->demarrer({}, false);
  rubrique(*f, "RubriqueNouvelle")->trigger();
  // One turn is played first, so the count kept below is that of a level already under way.
  f->TimerJeuTimer();
  const int tours = f->niveauCourant().nb_tours_restants;
  rubrique(*f, "RubriqueInterrompre")->trigger();
  QVERIFY(!f->JeuEnCours());
  QCOMPARE(rubrique(*f, "RubriqueInterrompre")->text(), QStringLiteral("&Continuer\tF5"));
  QCOMPARE(f->windowTitle(), QStringLiteral("Le Corvale [PAUSE] - Le déclencheur bleu"));
  // Paused: no turn, and the play keys do nothing.
  f->TimerJeuTimer();
  const int x = f->niveauCourant().curseur_x;
  touche(*f, {}, Qt::Key_Right);
  touche(*f, QStringLiteral("z"), Qt::Key_Z);
  // The cursor and the door request are checked as well as the turns: a key that was merely put
  // off until the game resumes would show in the request count.
  QCOMPARE(f->niveauCourant().nb_tours_restants, tours);
  QCOMPARE(f->niveauCourant().curseur_x, x);
  QCOMPARE(f->niveauCourant().actions_portes[NORD], 0);
  rubrique(*f, "RubriqueInterrompre")->trigger();
  QVERIFY(f->JeuEnCours());
  f->TimerJeuTimer();
  // Exactly one turn less than before the pause: the timer call made while paused took nothing.
  QCOMPARE(f->niveauCourant().nb_tours_restants, tours - 1);
  // Quitting while a level runs asks; No keeps the game running.
  messages_->repondre(commun::Reponse::Non);
  // close() returns false when the window refuses to close, which is how the answer No is seen
  // here.
  QVERIFY(!f->close());
  QVERIFY(f->JeuEnCours());
  messages_->repondre(commun::Reponse::Oui);
  QVERIFY(f->close());
}

// One long scenario in which each stage needs the board left by the one before: border, beast,
// door and trigger, refusals, saving, reopening, testing, then failed openings. Cells are worked
// in two steps, a click to select and a key to act, so the order of the lines matters.
void TestCorvale::editeurPoseRefusEnregistreRouvreTeste() {
  auto f = ouvrir();
  f->demarrer({}, false);
  rubrique(*f, "RubriqueEditeur")->trigger();
  QCOMPARE(f->ModeCourant(), MODE_EDITEUR);
  QVERIFY(f->grille()->quadrillage());

  // The border box checked, the parameters cancelled: the border is drawn all the same.
  f->definirPilote([](QDialog& d) {
    // The box is ticked on purpose before the dialog is refused, to tell apart what takes effect
    // at once from what needs OK.
    qobject_cast<TfrmPrmNiveau*>(&d)->CheckBoxBordure->setChecked(true);
    d.reject();
  });
  rubrique(*f, "RubriqueNouveauNiveau")->trigger();
  // Halfway down the left edge, so a border drawn at the corners alone would not pass. The slot
  // count of 0 below shows that the cancelled values were not applied.
  QCOMPARE(f->niveauCourant().at(0, 12).type, mur);
  QCOMPARE(f->niveauCourant().nb_max_betes, 0);

  // A new level with its border of walls.
  f->definirPilote([](QDialog& d) {
    auto* prm = qobject_cast<TfrmPrmNiveau*>(&d);
    QVERIFY(prm);
    d.show();
    capturer(d, QStringLiteral("parametres"));
    QVERIFY(prm->CheckBoxBordure->isEnabled());
    prm->CheckBoxBordure->setChecked(true);
    // A level without slots shows the control's minimum.
    QCOMPARE(prm->CSpinEditNbMaxBetes->value(), 1);
    // Set before the number of beasts to block, because that control's maximum follows the number
    // of slots.
    prm->CSpinEditNbMaxBetes->setValue(10);
    prm->EditNomSerie->setText(QStringLiteral("essai"));
    prm->CSpinEditNbBetesAImmobiliser->setValue(1);
    prm->CSpinEditBarre->setValue(100);
    d.accept();
  });
  rubrique(*f, "RubriqueNouveauNiveau")->trigger();
  // A reference to the window's own level, so the checks below see each edit without asking for it
  // again.
  const niveau& n = f->niveauCourant();
  QCOMPARE(n.at(0, 0).type, mur);
  // The board is 40 columns by 25 rows, so this is the corner opposite (0, 0).
  QCOMPARE(n.at(39, 24).type, mur);
  QCOMPARE(n.at(1, 1).type, libre);
  QCOMPARE(n.nb_max_betes, 10);

  cliquerCase(*f, 5, 5);
  touche(*f, QStringLiteral("x"), Qt::Key_X);
  QCOMPARE(n.nb_betes, 1);
  // The command now offers the reverse action, since the selected cell holds a beast.
  QCOMPARE(rubrique(*f, "RubriquePoserRetirerBete")->text(), QStringLiteral("&Retirer la bête\tX"));
  touche(*f, QStringLiteral(">"), Qt::Key_Greater);
  QCOMPARE(n.betes[0].orientation, EST);
  // A door between two walls, a trigger beside it.
  cliquerCase(*f, 20, 5);
  touche(*f, QStringLiteral("\r"), Qt::Key_Return);
  // Both walls, at (20, 5) and (20, 7), have to stand before the door is put between them at (20,
  // 6).
  cliquerCase(*f, 20, 7);
  touche(*f, QStringLiteral("\r"), Qt::Key_Return);
  cliquerCase(*f, 20, 6);
  touche(*f, QStringLiteral("f"), Qt::Key_F);
  QCOMPARE(n.at(20, 6).type, porte);
  // This key lays a door already closed, with closure 4; an open door has closure 0.
  QCOMPARE(n.at(20, 6).fermeture, 4);
  cliquerCase(*f, 21, 6);
  touche(*f, QStringLiteral("b"), Qt::Key_B);
  QCOMPARE(n.at(21, 6).type, declencheur_bleu);
  // Everything so far was allowed. The count also gives the refusals below a clean start, as
  // dernier() could otherwise be an older message.
  QCOMPARE(messages_->nombre(), 0);
  // Refusals: a door in the open, a wall removed beside the door.
  cliquerCase(*f, 30, 12);
  touche(*f, QStringLiteral("o"), Qt::Key_O);
  QCOMPARE(n.at(30, 12).type, libre);
  QCOMPARE(messages_->dernier().texte,
           QStringLiteral("Vous devez poser une porte ouverte entre deux murs ou entre un mur et le bord."));
  QCOMPARE(messages_->dernier().type, commun::TypeMessage::Avertissement);
  // This wall holds up the door at (20, 6), so it has to stay.
  cliquerCase(*f, 20, 5);
  touche(*f, QStringLiteral(" "), Qt::Key_Space);
  QCOMPARE(n.at(20, 5).type, mur);
  QCOMPARE(messages_->dernier().texte,
           QStringLiteral("Vous ne pouvez pas retirer un mur à côté d'une porte."));
  // With messages in the status line, the refusal goes there.
  rubrique(*f, "RubriqueMsgLigneStatut")->trigger();
  // Counted beforehand: with the option on, the refusal must reach the status line without adding
  // a box.
  const int boites = messages_->nombre();
  cliquerCase(*f, 30, 12);
  touche(*f, QStringLiteral("r"), Qt::Key_R);
  QCOMPARE(messages_->nombre(), boites);
  QCOMPARE(f->messageStatut(), QStringLiteral("Vous devez poser un déclencheur rouge à côté d'une porte."));
  // Back to boxes, because the checks further down read the refusals through messages_.
  rubrique(*f, "RubriqueMsgBoiteDialogue")->trigger();

  // Testing before saving is refused; the start cell is the last selected one.
  cliquerCase(*f, 10, 10);
  // In the editor a click also moves the level's start cell.
  QCOMPARE(n.depart_x, 10);
  rubrique(*f, "RubriqueTesterNiveau")->trigger();
  QCOMPARE(messages_->dernier().texte,
           QStringLiteral("Vous devez enregistrer le niveau avant de le tester."));
  capturer(*f, QStringLiteral("editeur"));
  // Saving with the start on a wall is refused before any file is asked for.
  int demandes = 0;
  // Counts the requests for a file and answers with an empty string, which stands for a cancelled
  // choice.
  f->definirChoixFichier([&](bool, bool) {
    ++demandes;
    return QString();
  });
  // (0, 0) is part of the border, so the start now lies on a wall.
  cliquerCase(*f, 0, 0);
  rubrique(*f, "RubriqueEnregistrerNiveau")->trigger();
  QCOMPARE(demandes, 0);
  QCOMPARE(messages_->dernier().texte,
           QStringLiteral("Vous devez laisser le curseur sur une case libre (position initiale du niveau)."));
  QCOMPARE(messages_->dernier().type, commun::TypeMessage::Avertissement);
  // The start goes back to a free cell, otherwise the save below would be refused in the same way.
  cliquerCase(*f, 10, 10);

  // The name is given without a level number. The file is written as "essai.000.cvn", with the
  // three digits put before the extension.
  const QString choisi = QString::fromStdString((dossier_->chemin() / "essai.cvn").string());
  f->definirChoixFichier([&](bool, bool) { return choisi; });
  rubrique(*f, "RubriqueEnregistrerNiveau")->trigger();
  const fs::path enregistre = dossier_->chemin() / "essai.000.cvn";
  QVERIFY(fs::exists(enregistre));
  QCOMPARE(f->messageStatut(), QStringLiteral("Enregistrement terminé."));

  // Reopened from the file, after a new empty level.
  f->definirPilote([](QDialog& d) { d.reject(); });
  rubrique(*f, "RubriqueNouveauNiveau")->trigger();
  // The board is empty again, so the door and trigger found after reopening can come from nowhere
  // but the file.
  QCOMPARE(f->niveauCourant().at(20, 6).type, libre);
  f->definirChoixFichier([&](bool, bool) { return QString::fromStdString(enregistre.string()); });
  rubrique(*f, "RubriqueOuvrirNiveau")->trigger();
  const niveau& relu = f->niveauCourant();
  QCOMPARE(relu.at(20, 6).type, porte);
  QCOMPARE(relu.at(21, 6).type, declencheur_bleu);
  QCOMPARE(relu.nb_betes, 1);
  QCOMPARE(f->navigation().serie(), std::string("essai"));

  // The test plays the level and gives it back as saved when stopped.
  rubrique(*f, "RubriqueTesterNiveau")->trigger();
  QVERIFY(f->JeuEnCours());
  QCOMPARE(rubrique(*f, "RubriqueTesterNiveau")->text(), QStringLiteral("&Arrêter le niveau"));
  QVERIFY(!rubrique(*f, "RubriqueJeu")->isEnabled());
  QVERIFY(!rubrique(*f, "RubriqueEnregistrerNiveau")->isEnabled());
  auto* cellule = f->findChild<QMenu*>(QStringLiteral("PopupMenuEditeur"));
  // The menu of cell commands is disabled through its action, so the level cannot be edited while
  // it is being tested.
  QVERIFY(cellule && !cellule->menuAction()->isEnabled());
  for (int i = 0; i < 5; ++i) f->TimerJeuTimer();
  QCOMPARE(f->niveauCourant().nb_tours_restants, f->niveauCourant().nb_max_tours - 5);
  // Puts another text in the status line first. Without it, the loading message checked below
  // could be the one left by the opening and would prove nothing about the reload.
  f->AfficherMessage(QStringLiteral("Test en cours"), MSG_INFO);
  rubrique(*f, "RubriqueTesterNiveau")->trigger();
  QCOMPARE(f->messageStatut(), QStringLiteral("Chargement effectué."));
  QVERIFY(!f->JeuEnCours());
  // All turns are back and the beast stands at column 5 again: the five turns played left no
  // trace.
  QCOMPARE(f->niveauCourant().nb_tours_restants, f->niveauCourant().nb_max_tours);
  QCOMPARE(f->niveauCourant().betes[0].x, 5);
  QVERIFY(rubrique(*f, "RubriqueJeu")->isEnabled());
  QVERIFY(cellule->menuAction()->isEnabled());

  // A cancelled open keeps the board and forgets the series; so does a file that cannot be read.
  auto* labelSerie = f->findChild<QLabel*>(QStringLiteral("LabelSerie"));
  QVERIFY(labelSerie);
  QCOMPARE(labelSerie->text(), QStringLiteral("essai"));
  f->definirChoixFichier([](bool, bool) { return QString(); });
  rubrique(*f, "RubriqueOuvrirNiveau")->trigger();
  QCOMPARE(f->niveauCourant().at(20, 6).type, porte);
  QCOMPARE(f->navigation().serie(), std::string());
  QCOMPARE(labelSerie->text(), QString());
  // Opened again so that a series is set. The case of the missing file could not show that the
  // series is forgotten if it were already empty.
  f->definirChoixFichier([&](bool, bool) { return QString::fromStdString(enregistre.string()); });
  rubrique(*f, "RubriqueOuvrirNiveau")->trigger();
  QCOMPARE(f->navigation().serie(), std::string("essai"));
  const QString absent = QString::fromStdString((dossier_->chemin() / "absent.000.cvn").string());
  f->definirChoixFichier([&](bool, bool) { return absent; });
  rubrique(*f, "RubriqueOuvrirNiveau")->trigger();
  QCOMPARE(messages_->dernier().texte,
           QStringLiteral("Impossible d'ouvrir le fichier. Chargement non effectué."));
  QCOMPARE(f->niveauCourant().at(20, 6).type, porte);
  QCOMPARE(f->navigation().serie(), std::string());
}

// Started from a program folder the player may not write: each dialog opens in the user's folder,
// where the level is saved as "essai".
void TestCorvale::dialoguesDansLeDossierEcriture() {
  const fs::path programme = dossier_->chemin() / "prog",
                 utilisateur = dossier_->chemin() / ".local" / "corvlw";
  commun::definirDossierProgramme(programme);
  commun::definirDossierUtilisateur(utilisateur);
  // The current folder and the two folders set above belong to the whole process, not to this
  // test.
  const QString courant = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(programme.string()));
  // Runs on every way out, including the early return of a failed check. Without it the following
  // tests would start in a folder that cleanup() has removed.
  const auto retablir = qScopeGuard([&] {
    QDir::setCurrent(courant);
    commun::definirDossierProgramme({});
    commun::definirDossierUtilisateur({});
  });
  commun::test::FichiersInterceptes fichiers;
  auto f = ouvrir();
  f->demarrer({}, false);
  rubrique(*f, "RubriqueChangerSerie")->trigger();
  rubrique(*f, "RubriqueEditeur")->trigger();
  rubrique(*f, "RubriqueOuvrirNiveau")->trigger();
  // An answer is set for the save alone; the two dialogs before it are there for the folder they
  // open in.
  fichiers.repondre(QStringLiteral("essai"));
  rubrique(*f, "RubriqueEnregistrerNiveau")->trigger();
  QVERIFY(fs::exists(utilisateur / "essai.000.cvn"));
  const QString attendu = QString::fromStdString(utilisateur.string());
  // One entry per dialog, in order: changing the series, opening a level, saving it. All three
  // must name the user's folder although the current one is the program's.
  QCOMPARE(fichiers.dossiers(), QStringList({attendu, attendu, attendu}));
}

void TestCorvale::niveauDeLaLigneDeCommande() {
  auto f = ouvrir();
  const fs::path troisieme = dossier_->chemin() / "prog" / "débutant.003.cvn";
  f->demarrer(QString::fromStdString(troisieme.string()), false);
  QCOMPARE(f->niveauCourant().numero, 3);
  QCOMPARE(f->windowTitle(), QStringLiteral("Le Corvale - Ménager son effet"));
  // The grid-lines option is toggled once.
  QVERIFY(!rubrique(*f, "RubriqueQuadrillage")->isChecked());
  QCOMPARE(messages_->nombre(), 0);

  // A second window in the same test: a path that does not exist gives an error and the start
  // falls back to level 000.
  auto g = ouvrir();
  g->demarrer(QStringLiteral("/nulle/part.cvn"), false);
  QCOMPARE(messages_->dernier().texte, QStringLiteral("Le fichier \"/nulle/part.cvn\" est introuvable !"));
  QCOMPARE(messages_->dernier().type, commun::TypeMessage::Erreur);
  QCOMPARE(g->niveauCourant().numero, 0);
}

void TestCorvale::niveauxPrecedentEtSuivantDansLEditeur() {
  auto f = ouvrir();
  f->demarrer({}, false);
  // Measured before the editor opens, to check both the growth caused by the grid lines and the
  // return to the same size.
  const QSize jeu = f->size();
  rubrique(*f, "RubriqueEditeur")->trigger();
  // Grid lines: one pixel after every cell.
  QCOMPARE(f->size(), jeu + QSize(40, 25));
  QVERIFY(!rubrique(*f, "RubriqueNouvelle")->isEnabled());
  rubrique(*f, "RubriqueOuvrirNiveauPrecedent")->trigger();
  QCOMPARE(messages_->dernier().texte, QStringLiteral("Il n'y a pas de niveau précédant le niveau 0."));
  // The refusal above must leave level 000 in place: two steps forward then give 002, and not 003.
  rubrique(*f, "RubriqueOuvrirNiveauSuivant")->trigger();
  rubrique(*f, "RubriqueOuvrirNiveauSuivant")->trigger();
  QCOMPARE(f->niveauCourant().numero, 2);
  QCOMPARE(f->windowTitle(), QStringLiteral("Le Corvale - Trois niches"));
  rubrique(*f, "RubriqueOuvrirNiveauPrecedent")->trigger();
  QCOMPARE(f->niveauCourant().numero, 1);
  // Game mode always shows level 000 of the series.
  rubrique(*f, "RubriqueJeu")->trigger();
  QCOMPARE(f->ModeCourant(), MODE_JEU);
  // The editor was on level 001, so this 0 comes from a reload and not from the level left on the
  // board.
  QCOMPARE(f->niveauCourant().numero, 0);
  QVERIFY(!f->grille()->quadrillage());
  QCOMPARE(f->size(), jeu);
}

void TestCorvale::partieSauveeReprise() {
  auto f = ouvrir();
  f->demarrer({}, false);
  rubrique(*f, "RubriqueNouvelle")->trigger();
  jouer(*f, SCRIPT_DEBUTANT_000);
  for (int i = 0; i < 2000 && f->niveauCourant().numero == 0; ++i) f->TimerJeuTimer();
  QCOMPARE(f->niveauCourant().numero, 1);
  // Kept to compare with the score of the game once it is taken up again.
  const int total = f->niveauCourant().score_total;
  // Stopped: level 000 again, the saved game stays.
  rubrique(*f, "RubriqueNouvelle")->trigger();
  QVERIFY(!f->partie().enCours());
  QCOMPARE(f->niveauCourant().numero, 0);
  QCOMPARE(f->windowTitle(), QStringLiteral("Le Corvale - Le déclencheur bleu"));

  f->definirPilote([this](QDialog& d) {
    auto* p = qobject_cast<TfrmParties*>(&d);
    QVERIFY(p);
    // The entry is picked by the name typed when the record was made; without it findText gives -1
    // and no name would be selected.
    p->ComboBoxNom->setCurrentIndex(p->ComboBoxNom->findText(nomTape_));
    QCOMPARE(p->StringGridParties->item(0, 1)->text(), QStringLiteral("débutant"));
    // The entry names the last level won, 000, while the game is taken up at the one after it,
    // 001.
    QCOMPARE(p->StringGridParties->item(0, 2)->text(), QStringLiteral("000"));
    p->StringGridParties->selectRow(0);
    capturer(d, QStringLiteral("parties"));
    p->ButtonOk->click();
  });
  rubrique(*f, "RubriqueOuvrir")->trigger();
  // Taken up at the next level, paused, with its score.
  QCOMPARE(f->niveauCourant().numero, 1);
  QVERIFY(f->partie().enCours());
  QVERIFY(!f->JeuEnCours());
  QCOMPARE(f->niveauCourant().score_total, total);
  QCOMPARE(rubrique(*f, "RubriqueInterrompre")->text(), QStringLiteral("&Continuer\tF5"));
  QVERIFY(!rubrique(*f, "RubriqueChangerSerie")->isEnabled());
  rubrique(*f, "RubriqueInterrompre")->trigger();
  QVERIFY(f->JeuEnCours());
  // The level is still running when the test ends, and quitting in that state asks a question, as
  // pauseEtReprise shows. The answer is ready in case it comes up.
  messages_->repondre(commun::Reponse::Oui);
}

void TestCorvale::serieReussieDiplomeEtNom() {
  // A series of one level.
  const fs::path mini = dossier_->chemin() / "mini" / "mini.000.cvn";
  fs::create_directories(mini.parent_path());
  // A copy of level 000 under another series name: the same script wins it, and as there is no
  // "mini.001.cvn" the series ends with that win.
  fs::copy_file(dossier_->chemin() / "prog" / "débutant.000.cvn", mini);
  auto f = ouvrir();
  f->demarrer({}, false);
  f->definirChoixFichier(
      [&](bool, bool premier) { return premier ? QString::fromStdString(mini.string()) : QString(); });
  rubrique(*f, "RubriqueChangerSerie")->trigger();
  QCOMPARE(f->navigation().serie(), std::string("mini"));
  QCOMPARE(f->windowTitle(), QStringLiteral("Le Corvale"));
  // No name typed in the records: the name dialog asks for it.
  nomDansRecords_ = false;
  nomTape_ = QStringLiteral("Lou");
  rubrique(*f, "RubriqueNouvelle")->trigger();
  jouer(*f, SCRIPT_DEBUTANT_000);
  // The level number cannot tell the end here, as the board goes from level 000 back to level 000.
  // The game being over is what stops the loop, within the same cap of turns.
  for (int i = 0; i < 2000 && f->partie().enCours(); ++i) f->TimerJeuTimer();
  QCOMPARE(fenetresVues_,
           (QStringList{"frmScore", "frmRecords", "frmRecords", "frmNomJoueur", "frmDiplome"}));
  QVERIFY(messages_->dernier().texte.startsWith(QStringLiteral("Il n'y a plus de niveau !")));
  QCOMPARE(f->niveauCourant().numero, 0);
  QCOMPARE(f->niveauCourant().score_total, 0);
  QCOMPARE(rubrique(*f, "RubriqueNouvelle")->text(), QStringLiteral("&Nouvelle"));
  QVERIFY(rubrique(*f, "RubriqueEditeur")->isEnabled());
  // The won game leaves no saved entry.
  QVERIFY(Parties(registre_).lister("Lou").empty());
}

// Works on the dialog and a level alone, with no main window: preparer() fills the controls,
// valeurs() reads them back and appliquerParametres() writes them into the level.
void TestCorvale::parametresDuNiveauDansLeursBornes() {
  TfrmPrmNiveau d;
  niveau n;
  allouer_betes(n, 10);
  n.delai = 500;
  n.nb_max_tours = 1000;
  n.nb_a_immobiliser = 3;
  d.preparer(n, "verger", false);
  QVERIFY(!d.CheckBoxBordure->isEnabled());
  // Lets one loop check the minimum, maximum and step of the controls listed below.
  struct Borne {
    QSpinBox* spin;
    int min, max, pas;
  };
  for (const Borne& b : {Borne{d.CSpinEditNumNiv, 0, 999, 1}, Borne{d.CSpinEditNbMaxBetes, 1, 100, 1},
                         Borne{d.CSpinEditDelai, 50, 1000, 50}, Borne{d.CSpinEditNbMaxTours, 100, 9999, 100},
                         Borne{d.CSpinEditBarre, 0, 999900, 100}, Borne{d.CSpinEditEffet, 0, 500, 1}}) {
    QCOMPARE(b.spin->minimum(), b.min);
    QCOMPARE(b.spin->maximum(), b.max);
    QCOMPARE(b.spin->singleStep(), b.pas);
  }
  // The beasts to block never exceed the slots.
  d.CSpinEditNbMaxBetes->setValue(2);
  QCOMPARE(d.CSpinEditNbBetesAImmobiliser->maximum(), 2);
  // The value was 3. Lowering the maximum to 2 brought it down too, as a spin box keeps its value
  // within its range.
  QCOMPARE(d.CSpinEditNbBetesAImmobiliser->value(), 2);
  // 75 is within the range but not a multiple of the step, which binds the arrows and not
  // setValue(). The rounding shows further down, once the values are applied.
  d.CSpinEditDelai->setValue(75);
  d.CSpinEditNumNiv->setValue(12);
  appliquerParametres(n, d.valeurs(n));
  QCOMPARE(d.serie(), std::string("verger"));
  QCOMPARE(n.nb_max_betes, 2);
  QCOMPARE(n.numero, 12);
  QCOMPARE(n.delai % 50, 0);
  // The effect is worked out again from the reduced number of beasts to block: 5 * 2 = 10.
  QCOMPARE(n.effet, 5 * n.nb_a_immobiliser);
  // With a beast placed, the slot count is read-only.
  n.betes[0] = {0, 3, 3, 0, NORD};
  // A placed beast is recorded in three places that have to agree: its slot, the cell that names
  // the slot, and the count of beasts.
  n.at(3, 3).bete = 0;
  n.nb_betes = 1;
  d.preparer(n, "verger", false);
  QVERIFY(d.CSpinEditNbMaxBetes->isReadOnly());
  QCOMPARE(d.LabelNbCrtBetes->text(), QStringLiteral("1"));
  // A hundred slots: at most 99 beasts to block, the control's own bound.
  niveau cent;
  allouer_betes(cent, 100);
  d.preparer(cent, "verger", false);
  QCOMPARE(d.CSpinEditNbBetesAImmobiliser->maximum(), 99);
}

void TestCorvale::decompteEtDiplome() {
  // 3 beasts blocked, effect 35 above its limit, 420 turns left, bar 5000.
  niveau n;
  n.numero = 7;
  n.nb_a_immobiliser = 3;
  n.nb_immobiles = 3;
  n.effet_limite = 15;
  n.effet = 50;
  n.nb_tours_restants = 420;
  n.barre = 5000;
  n.score_total = 1000;
  int rafraichi = 0;
  // The window takes ownership of the count-down, which works on this very level: its blocked
  // beasts and turns are down to zero at the end. The last argument is called as the count goes
  // on.
  TfrmScore score(n, std::make_unique<Decompte>(n), true,
                  QStringLiteral("Vous avez immobilisé toutes vos bêtes !"), [&] { ++rafraichi; });
  QCOMPARE(score.windowTitle(), QStringLiteral("Score du niveau 007"));
  QVERIFY(!score.ButtonVu->isEnabled());
  score.show();
  QVERIFY(score.TimerDefil->isActive());
  // The count accelerates by a millisecond a tick.
  QCOMPARE(score.TimerDefil->interval(), 100);
  // The timer's signal is sent by hand, so nothing waits. Three ticks bring the interval from 100
  // to 97 and the level's score to 3000, that is 1000 a tick so far.
  for (int i = 0; i < 3; ++i) emit score.TimerDefil->timeout({});
  QCOMPARE(score.TimerDefil->interval(), 97);
  QCOMPARE(score.LabelScNiv->text(), QStringLiteral("003000"));
  score.finirDecompte();
  QCOMPARE(score.LabelScNiv->text(), QStringLiteral("008600"));
  // The game's total is the earlier 1000 plus the level's 8600.
  QCOMPARE(score.LabelScore->text(), QStringLiteral("009600"));
  // 8600 for the level is above the bar of 5000, so the next level is granted.
  QVERIFY(score.barreAtteinte());
  QVERIFY(score.LabelBarreAtteinte->isVisible());
  QCOMPARE(score.StatusBarSuiteOuFin->text(), QStringLiteral("Barre atteinte : NIVEAU SUIVANT."));
  QVERIFY(score.ButtonVu->isEnabled());
  QVERIFY(rafraichi > 0);
  QCOMPARE(n.nb_immobiles, 0);
  QCOMPARE(n.nb_tours_restants, 0);
  capturer(score, QStringLiteral("score"));

  TfrmDiplome diplome(QStringLiteral("Berger"), QStringLiteral("débutant"), 7, 9600);
  // Levels are numbered from 0, so a last level of 7 makes 8 levels.
  QCOMPARE(diplome.LabelNbNiveaux->text(), QStringLiteral("8"));
  QCOMPARE(diplome.LabelScore->text(), QStringLiteral("*009600*"));
  diplome.show();
  capturer(diplome, QStringLiteral("diplome"));
  // Every line fits inside the page.
  for (QLabel* l : diplome.findChildren<QLabel*>()) {
    QVERIFY2(l->geometry().left() >= 0 && l->geometry().right() < diplome.width(), qPrintable(l->text()));
  }
  const QString pdf = QString::fromStdString((dossier_->chemin() / "diplome.pdf").string());
  QVERIFY(commun::imprimerWidgetPdf(&diplome, pdf));
  // A floor on the size, to rule out an empty file; the contents of the page are not checked.
  QVERIFY(QFileInfo(pdf).size() > 1000);
}

void TestCorvale::schemaDeTouchesEtCouleurGardes() {
  {
    // The inner block ends this window's life before the file is read, so the checks bear on what
    // was written and not on what a window still holds.
    auto f = ouvrir();
    f->demarrer({}, false);
    QCOMPARE(f->schema(), 0);
    f->definirPilote([](QDialog& d) {
      auto* c = qobject_cast<TfrmCommandes*>(&d);
      QVERIFY(c);
      c->RadioGroup->button(5)->click();
      d.accept();
    });
    rubrique(*f, "RubriqueCommandes")->trigger();
    QCOMPARE(f->schema(), 5);
    f->EcrireCouleurCurseur(0x00FF00);
  }
  const commun::FichierIni ini(dossier_->chemin() / "corvlw.ini");
  // The default of -1 tells a missing key from a stored 0, which is a valid scheme.
  QCOMPARE(ini.lireEntier("Paramètres", "Commandes", -1), 5);
  QCOMPARE(ini.lireEntier("Paramètres", "CouleurCurseur", -1), 0x00FF00);

  // Scheme 5 read again: digits move the cursor, the arrows work the doors.
  auto f = ouvrir();
  f->demarrer({}, false);
  QCOMPARE(f->schema(), 5);
  rubrique(*f, "RubriqueNouvelle")->trigger();
  const int x = f->niveauCourant().curseur_x;
  touche(*f, QStringLiteral("6"), Qt::Key_6);
  QCOMPARE(f->niveauCourant().curseur_x, x + 1);
  touche(*f, {}, Qt::Key_Up);
  QCOMPARE(f->niveauCourant().actions_portes[NORD], 1);
  // Navigation keys are swallowed during play.
  touche(*f, {}, Qt::Key_End);
  // The digit moved the cursor one column and End must not send the selection to the last one.
  QCOMPARE(f->grille()->colonne(), x + 1);
  messages_->repondre(commun::Reponse::Oui);
}

void TestCorvale::petitesFenetres() {
  TfrmAPropos apropos;
  apropos.show();
  QVERIFY(apropos.Timer->isActive());
  QCOMPARE(apropos.Timer->interval(), 3000);
  capturer(apropos, QStringLiteral("apropos"));
  // Both labels lead to the help page shipped with the program; no address is made up.
  for (const QLabel* l : {apropos.LabelURL, apropos.LabelEMail}) {
    QVERIFY(!l->text().contains(QLatin1String("example")) && !l->text().contains(QLatin1Char('@')));
    QVERIFY(l->geometry().right() <= apropos.width() && l->geometry().left() >= 0);
  }
  QVERIFY(!apropos.LabelURL->geometry().intersects(apropos.Label1->geometry()));
  QVERIFY(!apropos.LabelEMail->geometry().intersects(apropos.Label1->geometry()));
  emit apropos.Timer->timeout({});
  QVERIFY(!apropos.isVisible());

  TfrmAvertissement avertissement;
  avertissement.show();
  capturer(avertissement, QStringLiteral("avertissement"));
  // This window cannot be dismissed that way: it stays until its button is clicked.
  avertissement.reject();
  QVERIFY(avertissement.isVisible());
  // The animation is stepped by direct calls. After 250 of them the button has reached its place,
  // inside the window, and can be clicked.
  for (int i = 0; i < 250; ++i) avertissement.TimerTimer();
  QCOMPARE(avertissement.ButtonOk->y(), 306);
  QVERIFY(avertissement.rect().contains(avertissement.ButtonOk->geometry()));
  avertissement.ButtonOk->click();
  QVERIFY(!avertissement.isVisible());

  TfrmCommandes commandes(7);
  // 7 is not one of the schemes, so the choice falls back to the first.
  QCOMPARE(commandes.schemaChoisi(), 0);
  commandes.show();
  capturer(commandes, QStringLiteral("commandes"));

  TfrmNomJoueur nom;
  nom.show();
  capturer(nom, QStringLiteral("nom"));
  // Like the warning, this dialog stays open when refused, and its button is enabled once a name
  // has been typed.
  nom.reject();
  QVERIFY(nom.isVisible());
  QVERIFY(!nom.ButtonVu->isEnabled());
  nom.EditNomJoueur->setText(QStringLiteral("Lou"));
  nom.ButtonVu->click();
  QVERIFY(!nom.isVisible());
  QCOMPARE(nom.nom(), QStringLiteral("Lou"));

  // Showing a table creates its place keys; deleting every record leaves no table and no key.
  Records records(registre_);
  // The key of a table is the series name followed by the level number on three digits, hence 004
  // for level 4.
  const std::string table = std::string(CLE_RECORDS) + "\\verger\\004\\";
  {
    TfrmRecords fenetre(records);
    fenetre.consulter(QStringLiteral("verger"), 4);
    // The first and last of the ten places, 0 to 9.
    QVERIFY(registre_.cleExiste(table + "0") && registre_.cleExiste(table + "9"));
    QCOMPARE(fenetre.ComboBoxSerie->currentText(), QStringLiteral("verger"));
    fenetre.RadioGroupReinitialisation->button(3)->click();
    QVERIFY(fenetre.ButtonAppliquer->isEnabled());
    fenetre.ButtonAppliquer->click();
    // The root key itself is gone, not just this table, so the list of series below is empty as
    // well.
    QVERIFY(!registre_.cleExiste(CLE_RECORDS));
    QCOMPARE(fenetre.ComboBoxSerie->count(), 0);
    QCOMPARE(fenetre.RadioGroupReinitialisation->checkedId(), 0);
  }
}

void TestCorvale::troisThemesDessines() {
  auto f = ouvrir();
  f->demarrer({}, false);
  // One level for each theme: the theme changes every ten levels.
  for (int numero : {0, 10, 20}) {
    numeroter(*f, numero);
    f->grille()->toutRedessiner();
    const QImage image = f->grille()->grab().toImage();
    QSet<QRgb> couleurs;
    // One pixel in three each way is enough to count colours. A board left blank or painted in one
    // tint would not get past the limit of 8.
    for (int y = 0; y < image.height(); y += 3)
      for (int x = 0; x < image.width(); x += 3) couleurs.insert(image.pixel(x, y));
    QVERIFY2(couleurs.size() > 8, qPrintable(QString::number(numero)));
    capturer(*f, QStringLiteral("theme_%1").arg(numero / 10));
  }
  // The sheet of every picture, for the eye.
  if (!qEnvironmentVariableIsEmpty("CORVLW_CAPTURES")) {
    // One row per theme and one column per picture, each drawn one pixel inside a square of 18,
    // which leaves a black line between neighbours.
    QPixmap planche(IMAGES_PAR_THEME * 18, NB_THEMES * 18);
    planche.fill(Qt::black);
    QPainter p(&planche);
    for (int i = 0; i < NB_THEMES * IMAGES_PAR_THEME; ++i)
      p.drawPixmap((i % IMAGES_PAR_THEME) * 18 + 1, (i / IMAGES_PAR_THEME) * 18 + 1, imageCase(i));
    // The painter has to be finished with the sheet before the sheet is scaled and saved.
    p.end();
    planche.scaled(planche.size() * 2)
        .save(qEnvironmentVariable("CORVLW_CAPTURES") + QStringLiteral("/planche.png"));
  }
  // The theme follows the level number: level 12 theme 1, level 35 theme 0.
  numeroter(*f, 12);
  // Pictures are numbered theme after theme, so dividing by the number per theme gives the theme.
  // Level 12 is in the second group of ten, theme 1; level 35 is in the fourth, which wraps round
  // to theme 0.
  QCOMPARE(f->grille()->imageAffichee(0, 0) / IMAGES_PAR_THEME, 1);
  numeroter(*f, 35);
  QCOMPARE(f->grille()->imageAffichee(0, 0) / IMAGES_PAR_THEME, 0);
}

// Every command's key works: no shortcut answers to two things, none hides a title of the menu bar.
void TestCorvale::aucunConflitDeTouches() {
  // The actions and their shortcuts exist as soon as the window does, so no level is started here.
  auto f = ouvrir();
  QVERIFY2(commun::test::conflitsRaccourcisDesFenetres(*f).isEmpty(),
           qPrintable(commun::test::conflitsRaccourcisDesFenetres(*f).join(QLatin1Char('\n'))));
}

// Provides main() with a QApplication. The .moc file is included below because the Q_OBJECT class
// is declared in this source and not in a header.
QTEST_MAIN(TestCorvale)
#include "test_fenetres.moc"
