// Window tests: a whole match by double-clicks and commands, saving and reopening it, refused
// files, the clock, a goal, the parameters dialog, the match sheet, the about box and the help.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <tuple>
#include <vector>

#include "core/chemins.h"
#include "core/ecriture_atomique.h"
#include "engine/partie.h"
#include "qt/messages.h"
#include "test/dossier_temporaire.h"
#include "test/fichiers_interceptes.h"
#include "test/messages_interceptes.h"
#include "test/ouvertures_interceptees.h"
#include "test/raccourcis_essai.h"
#include "ui/apropos_f.h"
#include "ui/dessins.h"
#include "ui/feuille_f.h"
#include "ui/parametres_f.h"
#include "ui/plateau_f.h"

using namespace elmir;

// Runs the real TFormPlateau window, feeding it double-clicks, menu commands and keys, then
// reading back its panels and the engine state behind f.partie(). Qt Test calls init and cleanup
// around each slot, so every test has its own temporary folder, also used as the program folder,
// and its own message interceptor in place of real boxes. Modal dialogs block their caller, so the
// tests answer them from a zero-delay timer queued beforehand, or replace the file choice with a
// function. Tests that must observe the window while a message is up install their own
// interceptor.
class TestElmir : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void etatAuDemarrage();
  void aucunConflitDeTouches();
  void matchCompletEnregistreEtRouvert();
  void fichierEndommageGardeLaPartie();
  void dialoguesDansLeDossierEcriture();
  void horlogeEtTempsEcoule();
  void commandesAuClavier();
  void butMarqueALaSouris();
  void parametresPendantLaPartie();
  void feuilleDeMatch();
  void aProposEtAide();

 private:
  // Cells are 41 pixels apart, so 20 pixels in from the corner is the middle of the cell. A
  // double-click is the gesture that plays a cell, whatever the current action.
  void cliquer(TFormPlateau& f, int col, int ligne) {
    QTest::mouseDClick(f.grille(), Qt::LeftButton, {}, GrillePlateau::coinCase(col, ligne) + QPoint(20, 20));
  }
  // Places every pion of both teams by double-clicks, Bleus on rows 3-4, Rouges on rows 6-7.
  void placerTout(TFormPlateau& f);
  // Does nothing unless ELMIR_CAPTURES names a folder, so ordinary runs write no pictures. The
  // result of the save is ignored and cannot fail a test.
  void capturer(QWidget& w, const char* nom) {
    const QString dossier = qEnvironmentVariable("ELMIR_CAPTURES");
    if (!dossier.isEmpty())
      w.grab().save(dossier + QLatin1Char('/') + QLatin1String(nom) + QStringLiteral(".png"));
  }
  // Builds a path inside the current test's folder; valid only between init and cleanup, while
  // dossier_ is set.
  QString fichier(const char* nom) const { return QString::fromStdString((*dossier_ / nom).string()); }

  std::unique_ptr<commun::test::DossierTemporaire> dossier_;
  std::unique_ptr<commun::test::MessagesInterceptes> messages_;
};

void TestElmir::init() {
  dossier_ = std::make_unique<commun::test::DossierTemporaire>("elmir");
  // Anything the window looks for beside the program, such as the help page, is now sought in the
  // temporary folder.
  commun::definirDossierProgramme(dossier_->chemin());
  messages_ = std::make_unique<commun::test::MessagesInterceptes>();
}

void TestElmir::cleanup() {
  // Released in the reverse order of init.
  messages_.reset();
  dossier_.reset();
}

void TestElmir::placerTout(TFormPlateau& f) {
  // One counter per team, advanced before the cell is looked at, so an occupied cell is skipped
  // rather than tried again.
  std::array<int, 2> suivant{0, 0};
  while (f.partie().etat().action == ACTION_PLACEMENT) {
    const int e = f.partie().etat().equipe;
    const int k = suivant[static_cast<size_t>(e)]++;
    // Two rows of nine cells per team: if they run out, placement is not progressing and the loop
    // must stop. The check leaves only this helper, not the calling test.
    QVERIFY(k < 18);
    // Bleus fill row 4 then row 3, Rouges row 6 then row 7: k = 10 gives column 1 on row 3 or row
    // 7. Both ranges stay inside the placement zones.
    const int col = k % NB_COLONNES, ligne = e == BLEUS ? 4 - k / NB_COLONNES : 6 + k / NB_COLONNES;
    if (f.partie().etat().caseA(col, ligne) == CASE_VIDE) cliquer(f, col, ligne);
  }
}

// Every command's key works: no shortcut answers to two things, none hides a title of the menu bar.
void TestElmir::aucunConflitDeTouches() {
  TFormPlateau f;
  QVERIFY2(commun::test::conflitsRaccourcisDesFenetres(f).isEmpty(),
           qPrintable(commun::test::conflitsRaccourcisDesFenetres(f).join(QLatin1Char('\n'))));
}

void TestElmir::etatAuDemarrage() {
  TFormPlateau f;
  f.show();
  QCOMPARE(f.windowTitle(), QStringLiteral("Elmir"));
  // Score, turn over total, action, step, team and clock, in panel order. The total of 40 is the
  // default of two halves of 20 turns.
  const QStringList attendus{"Bleus 0-0 Rouges", "1/40", "Placement", "Pion n°1", "Bleus", "0:00"};
  for (int i = 0; i < 6; ++i) QCOMPARE(f.panneau(i), attendus[i]);
  QCOMPARE(f.jauge()->maximum(), 100);
  QCOMPARE(f.jauge()->progression(), 50);
  QCOMPARE(f.jauge()->width(), 7);
  // The extra pixel closes the grid after the last cell: 11 * 41 + 1 = 452.
  QCOMPARE(f.grille()->height(), NB_LIGNES * 41 + 1);
  QVERIFY(f.grille()->width() >= NB_COLONNES * 41 + 1);
  QVERIFY(!f.chronoEnMarche());
  // Copies of a pixmap share its cache key, so this compares the cursor's image without comparing
  // pixels. It needs curseurAction to hand back the same pixmap on each call.
  QCOMPARE(f.grille()->cursor().pixmap().cacheKey(), curseurAction(ACTION_PLACEMENT).pixmap().cacheKey());
  QVERIFY(curseurAction(ACTION_TIR).pixmap().cacheKey() !=
          curseurAction(ACTION_PLACEMENT).pixmap().cacheKey());
  if (!qEnvironmentVariableIsEmpty("ELMIR_CAPTURES")) {
    // The four cursors side by side on the board's grey.
    QWidget planche;
    planche.setFixedSize(4 * 48, 48);
    planche.setAutoFillBackground(true);
    planche.setPalette(QPalette(QColor(192, 192, 192)));
    // Actions are numbered from 1, hence a - 1 for the horizontal position.
    for (int a = 1; a <= 4; ++a) {
      auto* l = new QLabel(&planche);
      l->setPixmap(curseurAction(a).pixmap());
      l->setGeometry((a - 1) * 48 + 8, 8, 32, 32);
    }
    capturer(planche, "curseurs");
  }
  for (const char* texte :
       {"&Nouvelle", "&Ouvrir", "&Enregistrer", "Enregistrer &sous...", "&Quitter", "&Paramètres de jeu",
        "&Feuille de match", "&Passer l'action", "&Passer son tour", "&Aide contextuelle", "&A propos..."})
    QVERIFY2(f.action(QString::fromUtf8(texte)), texte);
  QCOMPARE(f.action(QStringLiteral("&Ouvrir"))->shortcut(), QKeySequence(Qt::Key_F3));
  // Passing is refused during placement, with the action's name as caption.
  f.RubriquePasserTourClick();
  QCOMPARE(messages_->dernier().texte, QStringLiteral("Vous êtes obligé de placer vos pions !"));
  QCOMPARE(messages_->dernier().titre, QStringLiteral("Placement"));
  QCOMPARE(messages_->dernier().type, commun::TypeMessage::Erreur);
}

void TestElmir::matchCompletEnregistreEtRouvert() {
  TFormPlateau f;
  f.show();
  // Parameters through the dialog: 5 pions, 2x10 turns, 30 seconds.
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<TFormParametres*>(QApplication::activeModalWidget());
    QVERIFY(d);
    d->RadioGroupNbPions.button(0)->click();
    d->RadioGroupNbTours.button(0)->click();
    d->RadioGroupMaxTemps.button(0)->click();
    d->accept();
  });
  f.RubriqueParametresClick();
  QCOMPARE(f.panneau(1), QStringLiteral("1/20"));

  // The refusal leaves the turn with Bleus, which is why the next click, on row 4, still places a
  // Bleus pion.
  cliquer(f, 4, 5);  // the neutral line
  QCOMPARE(messages_->dernier().texte,
           QStringLiteral("Vous devez placer votre pion dans la zone libre de votre camp !"));
  // Clears the expected refusal so that the count of 0 after placement covers only the valid
  // clicks.
  messages_->oublier();
  cliquer(f, 0, 4);
  QCOMPARE(f.panneau(4), QStringLiteral("Rouges"));
  QCOMPARE(f.panneau(3), QStringLiteral("Pion n°1"));
  cliquer(f, 0, 6);
  QCOMPARE(f.panneau(3), QStringLiteral("Pion n°2"));
  // Both teams already hold column 0, so the helper skips it and places the remaining four pions.
  // Bleus end on (0..4, 4) and Rouges on (0..4, 6), the layout that the clicks below rely on.
  placerTout(f);
  QCOMPARE(messages_->nombre(), 0);
  QCOMPARE(f.panneau(2), QStringLiteral("Déplacement"));
  QCOMPARE(f.panneau(3), QStringLiteral("Pion à déplacer"));
  QCOMPARE(f.panneau(4), QStringLiteral("Bleus"));
  QVERIFY(f.chronoEnMarche());

  // Bleus: a move by double-clicks, a refused destination, then a shot.
  cliquer(f, 8, 8);
  QCOMPARE(messages_->dernier().texte, QStringLiteral("Vous devez choisir un pion bleu !"));
  QCOMPARE(messages_->dernier().titre, QStringLiteral("Déplacement"));
  cliquer(f, 3, 4);
  QCOMPARE(f.panneau(3), QStringLiteral("Destination"));
  // Four rows from (3, 4), one too many. The chosen pion stays chosen, so another destination can
  // be clicked straight away.
  cliquer(f, 3, 8);
  QCOMPARE(messages_->dernier().texte, QStringLiteral("Le déplacement ne peut dépasser 3 cases !"));
  cliquer(f, 3, 5);
  QCOMPARE(f.panneau(2), QStringLiteral("Tir"));
  QCOMPARE(f.panneau(3), QStringLiteral("Pion-tireur"));
  capturer(f, "plateau_en_jeu");
  cliquer(f, 4, 4);  // straight down: the puck goes to (4, 6)? occupied by a Rouges pion
  QCOMPARE(messages_->dernier().texte, QStringLiteral("Un pion occupe la future case du pion-palet !"));
  QCOMPARE(messages_->dernier().titre, QStringLiteral("Tir"));
  // The puck is at (4, 5), two columns and one row from the shooter, so it travels as far again:
  // (4 + 2, 5 + 1).
  cliquer(f, 2, 4);  // oblique: to (6, 6), free
  QCOMPARE(f.partie().etat().colPalet, 6);
  QCOMPARE(f.panneau(4), QStringLiteral("Rouges"));
  // The puck on row 6 gives Bleus 6 parts out of 10 and Rouges 4, shown as percentages with a
  // decimal comma.
  QVERIFY(f.jauge()->toolTip().startsWith(QStringLiteral("Occupation : Bleus 60,0% - 40,0% Rouges")));
  QCOMPARE(f.jauge()->progression(), 4);

  // The rest of the match passed by the commands, through the half.
  messages_->oublier();
  // Alternates the two ways of giving up a turn, so both are exercised. The limit of 200 keeps a
  // match that never ends from hanging the test.
  for (int i = 0; i < 200 && f.partie().etat().finDeJeu == 0; ++i) {
    // Placement comes back at the second half, and passing is refused there, so the pions have to
    // be placed again.
    if (f.partie().etat().action == ACTION_PLACEMENT)
      placerTout(f);
    else if (i % 2)
      f.action(QStringLiteral("&Passer son tour"))->trigger();
    else {
      // Twice, because a turn has two actions to pass: the move, then the shot.
      f.RubriquePasserActionClick();
      f.RubriquePasserActionClick();
    }
  }
  QCOMPARE(f.partie().etat().finDeJeu, 1);
  // A single message for the whole loop: neither passing nor the second placement may raise one.
  QCOMPARE(messages_->nombre(), 1);
  QCOMPARE(messages_->dernier().texte, QStringLiteral("Fin de jeu"));
  QCOMPARE(messages_->dernier().titre, QStringLiteral("Elmir"));
  QCOMPARE(f.panneau(1), QStringLiteral("20/20"));
  QVERIFY(!f.chronoEnMarche());
  const std::string finale = f.partie().octets();
  cliquer(f, 0, 4);
  // Once the match is over, a click on the board must leave the state identical, byte for byte.
  QCOMPARE(f.partie().octets(), finale);
  capturer(f, "plateau_fin");

  // Saved, replaced by a new game, then reopened.
  QStringList demandes;
  // Stands in for the file dialog: the flag is true for saving and false for opening. Recording
  // the requests shows how often a name was asked for.
  f.definirChoixFichier([&](bool sauver) {
    demandes << (sauver ? QStringLiteral("sauver") : QStringLiteral("ouvrir"));
    return fichier("match.pls");
  });
  f.action(QStringLiteral("&Enregistrer"))->trigger();
  f.RubriqueEnregistrerClick();  // the name is known: no second dialog
  QCOMPARE(demandes, QStringList{QStringLiteral("sauver")});
  QCOMPARE(std::filesystem::file_size(*dossier_ / "match.pls"), TAILLE_FICHIER);
  f.RubriqueNouvelleClick();
  QCOMPARE(f.panneau(0), QStringLiteral("Bleus 0-0 Rouges"));
  // A new game keeps the chosen parameters: still 20 turns, not the default 40.
  QCOMPARE(f.panneau(1), QStringLiteral("1/20"));
  f.RubriqueOuvrirClick();
  QCOMPARE(f.partie().octets(), finale);
  QCOMPARE(f.panneau(1), QStringLiteral("20/20"));
  // Each open shows the dialog again.
  f.RubriqueOuvrirClick();
  QCOMPARE(demandes.count(QStringLiteral("ouvrir")), 2);
}

void TestElmir::fichierEndommageGardeLaPartie() {
  TFormPlateau f;
  f.show();
  placerTout(f);
  const std::string avant = f.partie().octets();
  // Both damaged files start from a valid saved state, so each has just one defect: a byte out of
  // range, or a missing last byte.
  std::string abime = avant;
  abime[45] = 7;  // no such action
  QVERIFY(commun::ecrireFichierAtomique(*dossier_ / "abime.pls", abime));
  QVERIFY(commun::ecrireFichierAtomique(*dossier_ / "court.pls", avant.substr(0, TAILLE_FICHIER - 1)));
  for (const char* nom : {"abime.pls", "court.pls"}) {
    f.definirNomOuverture(fichier(nom));
    f.RubriqueOuvrirClick();
    QCOMPARE(messages_->dernier().texte, QStringLiteral("Erreur de données dans le fichier"));
    QCOMPARE(messages_->dernier().titre, QStringLiteral("Chargement non effectué"));
    // The running game must survive a failed load, so the file has to be checked in full before it
    // replaces anything.
    QCOMPARE(f.partie().octets(), avant);
    QVERIFY(f.isVisible());
    // The clock must run again after the error, or the player to move would have unlimited time.
    QVERIFY(f.chronoEnMarche());
  }
  // A missing file gets its own message, distinct from that for damaged contents.
  f.definirNomOuverture(fichier("absent.pls"));
  f.RubriqueOuvrirClick();
  QCOMPARE(messages_->dernier().texte, QStringLiteral("Impossible d'ouvrir le fichier"));
  // A cancelled dialog: nothing changes, the clock runs on.
  f.definirChoixFichier([](bool) { return QString(); });
  f.RubriqueOuvrirClick();
  QVERIFY(f.chronoEnMarche());
  // Saving where a folder stands.
  std::filesystem::create_directory(*dossier_ / "dossier.pls");
  f.definirChoixFichier([this](bool) { return fichier("dossier.pls"); });
  f.RubriqueEnregistrerClick();
  QCOMPARE(messages_->dernier().texte, QStringLiteral("Impossible de créer le fichier"));
  QCOMPARE(messages_->dernier().titre, QStringLiteral("Sauvegarde non effectuée"));
}

// Started from a program folder the player may not write: both dialogs open in the user's folder,
// where "essai" is saved with the game's extension.
void TestElmir::dialoguesDansLeDossierEcriture() {
  const std::filesystem::path utilisateur = *dossier_ / ".local" / "Elmir";
  commun::definirDossierUtilisateur(utilisateur);
  const QString courant = QDir::currentPath();
  QDir::setCurrent(fichier(""));
  // The current folder and the user folder belong to the whole process. The guard restores them
  // even when a failed check returns early, and before cleanup removes the temporary folder.
  const auto retablir = qScopeGuard([&] {
    QDir::setCurrent(courant);
    commun::definirDossierUtilisateur({});
  });
  commun::test::FichiersInterceptes fichiers;
  TFormPlateau f;
  f.show();
  f.RubriqueOuvrirClick();
  // The reply is set only now, so the open dialog above had none; the bare name given here must
  // come back with .pls added.
  fichiers.repondre(QStringLiteral("essai"));
  f.RubriqueEnregistrerSousClick();
  QVERIFY(std::filesystem::exists(utilisateur / "essai.pls"));
  const QString attendu = QString::fromStdString(utilisateur.string());
  // One entry per dialog, open then save, both starting in the user's folder.
  QCOMPARE(fichiers.dossiers(), QStringList({attendu, attendu}));
}

void TestElmir::horlogeEtTempsEcoule() {
  TFormPlateau f;
  f.show();
  placerTout(f);
  // The panel still reads 0:00 although a minute is available: the time appears with the first
  // tick.
  QCOMPARE(f.panneau(5), QStringLiteral("0:00"));
  // Calling the handler directly advances the clock without waiting. A minute lasts 300 calls, so
  // each takes off 200 ms, and the first leaves 59800, shown as 0:59.
  f.TimerTempsTimer();
  QCOMPARE(f.panneau(5), QStringLiteral("0:59"));
  // Six ticks in all leave 58800 ms; after five it would be exactly 59000 and still read 0:59.
  for (int i = 0; i < 5; ++i) f.TimerTempsTimer();
  QCOMPARE(f.panneau(5), QStringLiteral("0:58"));
  // While the time-out is being read, the board still shows the team whose time ran out and no
  // clock runs: the next team's time starts once the message is closed.
  std::vector<std::tuple<commun::TypeMessage, QString, QString, bool, QString>> recus;
  // The clock and team are sampled inside the callback, because they have changed by the time the
  // handler returns.
  commun::intercepterMessages([&](commun::TypeMessage type, const QString& texte, const QString& titre) {
    recus.emplace_back(type, texte, titre, f.chronoEnMarche(), f.panneau(4));
    return commun::Reponse::Ok;
  });
  // With the 6 ticks above this makes 300, exactly the full minute. One tick more would already
  // eat into Rouges' time and break the check for 60000 below.
  for (int i = 0; i < 294; ++i) f.TimerTempsTimer();
  QCOMPARE(recus.size(), size_t{1});
  const auto [type, texte, titre, chronoPendant, equipePendant] = recus.front();
  QCOMPARE(texte, QStringLiteral("Votre temps est écoulé !\nVous devez passer votre tour !"));
  QCOMPARE(titre, QStringLiteral("Bleus"));
  QCOMPARE(type, commun::TypeMessage::Avertissement);
  QVERIFY(!chronoPendant);
  QCOMPARE(equipePendant, QStringLiteral("Bleus"));
  QCOMPARE(f.panneau(4), QStringLiteral("Rouges"));
  QCOMPARE(f.partie().etat().msRestantes, 60000u);
  QVERIFY(f.chronoEnMarche());
  // The real timer paces the clock too.
  QTRY_COMPARE_WITH_TIMEOUT(f.panneau(5), QStringLiteral("0:59"), 2000);
}

void TestElmir::commandesAuClavier() {
  TFormPlateau f;
  f.show();
  // Shortcuts reach only an active window, so the keys must wait for it.
  QVERIFY(QTest::qWaitForWindowActive(&f));
  placerTout(f);
  QCOMPARE(f.panneau(2), QStringLiteral("Déplacement"));
  // Passes the move alone: the same team goes on to its shot.
  QTest::keyClick(&f, Qt::Key_Backspace, Qt::AltModifier);
  QCOMPARE(f.panneau(2), QStringLiteral("Tir"));
  QCOMPARE(f.panneau(4), QStringLiteral("Bleus"));
  // With Shift the rest of the turn is passed, and play goes to Rouges.
  QTest::keyClick(&f, Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
  QCOMPARE(f.panneau(4), QStringLiteral("Rouges"));
  QCOMPARE(f.panneau(2), QStringLiteral("Déplacement"));
  // Starts a new game at once; the final count of messages shows that no question is asked.
  QTest::keyClick(&f, Qt::Key_F4);
  QCOMPARE(f.panneau(2), QStringLiteral("Placement"));
  QCOMPARE(f.panneau(4), QStringLiteral("Bleus"));
  QCOMPARE(messages_->nombre(), 0);
}

void TestElmir::butMarqueALaSouris() {
  // A position saved by the engine, opened by the window: a Bleus pion right above the puck.
  Partie p;
  // B4 means Bleus to shoot. The shooter is at (4, 5) and the puck at (4, 8), so three more rows
  // take it past the goal line in a goal column.
  QVERIFY(
      p.chargerTexte("B4 ........./........./........./........./........./....b..../"
                     "........./........./....o..../........./........."));
  QVERIFY(p.enregistrerFichier(*dossier_ / "but.pls"));
  TFormPlateau f;
  f.show();
  f.definirNomOuverture(fichier("but.pls"));
  f.RubriqueOuvrirClick();
  QCOMPARE(f.panneau(2), QStringLiteral("Tir"));
  // While the goal is announced the board shows the shooter on the puck's cell (4, 8).
  const QPoint centreBut = GrillePlateau::coinCase(4, 8) + QPoint(20, 20);
  QStringList annonces;
  QColor pendantLAnnonce;
  // The shared interceptor goes first, so that nothing it does when destroyed can follow the
  // installation of the next one.
  messages_.reset();
  // Reads the panels and the board while the announcement is up: the score must still be 0-0 and
  // the action still the shot, as the board is reset only afterwards.
  commun::intercepterMessages([&](commun::TypeMessage, const QString& texte, const QString& titre) {
    annonces << titre + QLatin1Char('|') + texte + QLatin1Char('|') + f.panneau(0) + QLatin1Char('|') +
                    f.panneau(2);
    pendantLAnnonce = f.grille()->grab().toImage().pixelColor(centreBut);
    capturer(*f.grille(), "annonce_but");
    return commun::Reponse::Ok;
  });
  cliquer(f, 4, 5);
  // The callback refers to local variables of this test, so it must be removed before they go out
  // of scope.
  commun::intercepterMessages(nullptr);
  messages_ = std::make_unique<commun::test::MessagesInterceptes>();
  QCOMPARE(annonces, QStringList{QStringLiteral("Tir|But des Bleus !!!|Bleus 0-0 Rouges|Tir")});
  // A clear excess of blue over red means a Bleus pion is drawn there, not the puck or an empty
  // cell.
  QVERIFY2(pendantLAnnonce.blue() > pendantLAnnonce.red() + 60, qPrintable(pendantLAnnonce.name()));
  const QColor apres = f.grille()->grab().toImage().pixelColor(centreBut);
  QCOMPARE(apres.blue(), apres.red());  // the grey of an empty cell
  QCOMPARE(f.panneau(0), QStringLiteral("Bleus 1-0 Rouges"));
  // A goal ends the turn at once. Play resumes at turn 2 with a new placement, opened by the team
  // that conceded, and the clock is off again.
  QCOMPARE(f.panneau(1), QStringLiteral("2/40"));
  QCOMPARE(f.panneau(2), QStringLiteral("Placement"));
  QCOMPARE(f.panneau(4), QStringLiteral("Rouges"));
  QCOMPARE(f.panneau(5), QStringLiteral("0:00"));
  QVERIFY(!f.chronoEnMarche());
}

void TestElmir::parametresPendantLaPartie() {
  TFormPlateau f;
  f.show();
  placerTout(f);
  QTimer::singleShot(0, [this] {
    auto* d = qobject_cast<TFormParametres*>(QApplication::activeModalWidget());
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Paramètres de jeu"));
    // Button 1 in each group is the default: 6 pions, two halves of 20 turns, one minute.
    QVERIFY(d->RadioGroupNbPions.button(1)->isChecked());
    QVERIFY(d->RadioGroupNbTours.button(1)->isChecked());
    QVERIFY(d->RadioGroupMaxTemps.button(1)->isChecked());
    capturer(*d, "parametres");
    d->RadioGroupNbTours.button(2)->click();
    d->RadioGroupNbPions.button(2)->click();
    d->RadioGroupMaxTemps.button(0)->click();
    d->accept();
  });
  f.RubriqueParametresClick();
  QCOMPARE(f.panneau(1), QStringLiteral("1/60"));
  // The new number of pions is recorded, but the placement already made is not reopened: the
  // action remains the move.
  QCOMPARE(f.partie().etat().nbPions, 7);
  QCOMPARE(f.partie().etat().msParTour, 30000);
  QCOMPARE(f.panneau(2), QStringLiteral("Déplacement"));
  // Reopened on those choices; cancelled: nothing changes.
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<TFormParametres*>(QApplication::activeModalWidget());
    QVERIFY(d);
    QVERIFY(d->RadioGroupNbPions.button(2)->isChecked());
    QVERIFY(d->RadioGroupNbTours.button(2)->isChecked());
    QVERIFY(d->RadioGroupMaxTemps.button(0)->isChecked());
    d->RadioGroupNbTours.button(0)->click();
    d->RadioGroupMaxTemps.button(2)->click();
    // Reads the choices from the buttons before cancelling. This proves that the dialog did hold
    // different values, so the unchanged game below shows that they were discarded.
    QCOMPARE(d->parametres(),
             (Parametres{ChoixPions::Sept, ChoixTours::DeuxFoisDix, ChoixTemps::UneMinuteTrente}));
    d->reject();
  });
  f.RubriqueParametresClick();
  QCOMPARE(f.panneau(1), QStringLiteral("1/60"));
  QCOMPARE(f.partie().etat().msParTour, 30000);
}

void TestElmir::feuilleDeMatch() {
  TFormPlateau f;
  f.show();
  cliquer(f, 4, 1);
  cliquer(f, 4, 9);
  cliquer(f, 4, 2);
  TFormFeuilleDeMatch feuille(f.partie().etat());
  feuille.show();
  QTableWidget* g = feuille.StringGridFeuilleDeMatch();
  QCOMPARE(feuille.windowTitle(), QStringLiteral("Feuille de match"));
  // One heading row and one row for each of the 40 turns.
  QCOMPARE(g->rowCount(), 41);
  QCOMPARE(g->item(0, 1)->text(), QStringLiteral("Placement"));
  QCOMPARE(g->item(0, 5)->text(), QStringLiteral("Dépl."));
  QCOMPARE(g->item(0, 6)->text(), QStringLiteral("Tir"));
  QCOMPARE(g->item(1, 0)->text(), QStringLiteral("  01"));
  QCOMPARE(g->item(40, 0)->text(), QStringLiteral("  40"));
  // Each position is the column then the row, followed by a space: the two Bleus pions at (4, 1)
  // and (4, 2). Bleus use columns 1 to 3 and Rouges 4 to 6.
  QCOMPARE(g->item(1, 1)->text(), QStringLiteral("41 42 "));
  QCOMPARE(g->item(1, 4)->text(), QStringLiteral("49 "));
  // In the current turn an action not yet played has a cell with empty text, whereas a turn not
  // yet reached has no item at all.
  QCOMPARE(g->item(1, 2)->text(), QString());
  QVERIFY(!g->item(2, 1));
  capturer(feuille, "feuille_de_match");
}

void TestElmir::aProposEtAide() {
  TFormAPropos boite;
  boite.show();
  QCOMPARE(boite.windowTitle(), QStringLiteral("À propos..."));
  QCOMPARE(boite.StaticTextVersion()->text(), QStringLiteral("version 1.0.0.45"));
  QVERIFY(boite.Timer().isActive());
  QCOMPARE(boite.Timer().interval(), 3000);
  capturer(boite, "a_propos");

  QDir().mkpath(fichier("html"));
  // Puts a help page under the program folder set by init, where the command is expected to find
  // it.
  std::ofstream(*dossier_ / "html" / "elmir.html") << "<html></html>";
  // Must exist before the command is triggered, so the address is recorded instead of being opened
  // in a browser.
  commun::test::OuverturesInterceptees ouvertures;
  TFormPlateau f;
  f.action(QStringLiteral("&Aide contextuelle"))->trigger();
  QCOMPARE(ouvertures.urls().size(), 1);
  QVERIFY(ouvertures.urls().first().toString().endsWith(QStringLiteral("html/elmir.html")));
}

// Supplies main with a QApplication and runs the private slots. The generated .moc is included
// after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestElmir)
#include "test_fenetres.moc"
