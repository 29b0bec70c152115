// Window tests of both editions: the board's geometry, whole games played on screen through the
// dialogs, a saved game reopened, the records window and each program's own texts.
#include <QScopeGuard>

#include "test/fichiers_interceptes.h"
#include "test/raccourcis_essai.h"
#include "tests/ui/fenetres_essai.h"

using namespace htwoc;
using namespace htwoc::essai;

// Drives real windows without a person at the keyboard. Most tests build a board window on the
// folder made afresh by init, start a game through the Players dialog or directly on the game
// state, and check the widgets, the state or the files left behind. Calls that open modal dialogs
// block until these close, so a Repondeur must be alive before such a call, and its scope ends
// before a different way of answering is wanted. Tests that reopen a window on the same folder
// check what survives a restart.
class TestFenetres : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function and each data row, and skips the function when it
  // fails. Replacing the pointer deletes the previous folder, so settings, records and saved games
  // of one test never reach the next.
  void init() {
    dossier_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dossier_->isValid());
  }

  // Each row gives a point of the 432 by 432 board and the square expected there, with -1 for the
  // area inside the ring of squares. The corners are squares 0, 10, 20 and 30, going round from
  // the bottom right through the bottom left.
  void clicVersCase_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("caseJeu");
    QTest::addColumn<bool>(
        "dedans");  // the formula's columns are 37 wide: near a border it may pick a neighbour
    QTest::newRow("coin partença") << 420 << 420 << 0 << true;
    QTest::newRow("coin preson") << 10 << 420 << 10 << true;
    QTest::newRow("coin pargue") << 10 << 10 << 20 << true;
    QTest::newRow("coin aep") << 420 << 10 << 30 << true;
    QTest::newRow("bas 1") << 360 << 400 << 1 << true;
    // With y at 400, x = 360 gives square 1 but x = 380 already gives corner 0, so these two rows
    // pin the border between them.
    QTest::newRow("bas 1, coin selon la formule") << 380 << 400 << 0 << true;
    // Here the formula and the drawn rectangle may disagree by a pixel or so, hence false: the
    // square number is checked but not that its rectangle holds the point.
    QTest::newRow("bas limite 52/53") << 53 << 400 << 9 << false;
    QTest::newRow("gauche 11") << 20 << 360 << 11 << true;
    QTest::newRow("haut 21") << 60 << 20 << 21 << true;
    QTest::newRow("droite 31") << 400 << 60 << 31 << true;
    QTest::newRow("droite 39") << 400 << 377 << 39 << true;
    QTest::newRow("centre") << 216 << 216 << -1 << true;
    QTest::newRow("bord interieur") << 377 << 200 << -1 << true;
  }
  void clicVersCase() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, caseJeu);
    QFETCH(bool, dedans);
    QCOMPARE(caseSousPoint(x, y), caseJeu);
    // A result of -1 has no rectangle to look up, so the test on the sign must come before the
    // call to rectangleCase.
    if (caseJeu >= 0 && dedans) QVERIFY(rectangleCase(caseJeu).contains(x, y));
  }

  // A name is not cut at every space: "Sant Ròc" stays together on the second line. A hyphen stays
  // at the end of its line, so "Avenue Henri-Martin" takes three lines. The count comes back
  // through the pointer and must agree with the line breaks in the text.
  void coupureDesNoms() {
    int lignes = 0;
    QCOMPARE(couperNom(QStringLiteral("Bolevard Sant Ròc"), &lignes), QStringLiteral("Bolevard\nSant Ròc"));
    QCOMPARE(lignes, 2);
    QCOMPARE(couperNom(QStringLiteral("Prison"), &lignes), QStringLiteral("Prison"));
    QCOMPARE(lignes, 1);
    QCOMPARE(couperNom(QStringLiteral("Avenue Henri-Martin"), &lignes),
             QStringLiteral("Avenue\nHenri-\nMartin"));
    QCOMPARE(lignes, 3);
  }

  // In both editions every command's key works: no shortcut answers to two things, none hides a title of
  // the menu bar.
  void aucunConflitDeTouches() {
    for (const Edition* edition : {&Edition::occitane(), &Edition::francaise()}) {
      // A fresh generator and window for each edition, so that the shortcuts of one window are not
      // searched together with those of the other.
      commun::AleatoireScripte alea;
      TFormPlateau f(*edition, alea, dossier_->path().toStdString());
      QVERIFY2(commun::test::conflitsRaccourcisDesFenetres(f).isEmpty(),
               qPrintable(commun::test::conflitsRaccourcisDesFenetres(f).join(QLatin1Char('\n'))));
    }
  }

  // The same window class is built once per edition, and what differs must come from the Edition
  // object alone. A null rue1 means that the street name is not compared for that edition.
  void deuxProgrammesAvecLeursTextes() {
    struct Cas {
      const Edition* edition;
      const char* titre;
      const char* continuer;
      const char* rue1;
    };
    for (const Cas& c :
         {Cas{&Edition::occitane(), "Haltimori", "&Contunhar la partida", nullptr},
          Cas{&Edition::francaise(), "Haltimor", "&Continuer la partie", "Boulevard de Belleville"}}) {
      commun::AleatoireScripte alea;
      TFormPlateau f(*c.edition, alea, dossier_->path().toStdString());
      f.show();
      QCOMPARE(f.windowTitle(), QString::fromUtf8(c.titre));
      QCOMPARE(f.actionContinuer()->text(), QString::fromUtf8(c.continuer));
      // No game exists yet, so there is nothing to continue; other tests check that a new or
      // reopened game enables this command.
      QVERIFY(!f.actionContinuer()->isEnabled());
      // The click tests use fixed pixel positions, which hold only while the board keeps this
      // size.
      QCOMPARE(f.zone()->size(), QSize(432, 432));
      if (c.rue1)
        QCOMPARE(QString::fromStdString(f.partie().plateau().nomCase(1)), QString::fromUtf8(c.rue1));
      capturer(f, c.edition == &Edition::occitane() ? "htwoc_vide" : "htw_vide");
    }
  }

  // Two computers play on screen, every dialog closing by itself, until one goes bankrupt.
  void deuxAutomatesJusquALaFaillite() {
    commun::AleatoireDefaut alea;
    // The draws differ from run to run, so the checks below must hold for any game between two
    // computers, not for one known sequence.
    alea.Randomize();
    TFormPlateau f(Edition::occitane(), alea, dossier_->path().toStdString());
    accelerer(f);
    f.show();
    {
      // This responder lives just for the set-up. It is gone before the loop starts, so the
      // dialogs of the game itself must close without help.
      Repondeur r([](QWidget* w) { remplirJoueurs(w, 2, true); });
      f.nouvellePartie(true);
    }
    QVERIFY(f.actionContinuer()->isEnabled());
    // The spy is connected before the loop starts; a signal sent earlier than that would not be
    // recorded.
    QSignalSpy arret(&f, &TFormPlateau::boucleArretee);
    f.continuer();
    // wait() returns true for a signal that arrives after it is called, so this relies on
    // continuer() returning before the game is over. The limit is two minutes for the whole game.
    QVERIFY(arret.wait(120000));
    QVERIFY(f.partie().partieTerminee());
    // With two players the first bankruptcy ends the game, so the count is exactly one.
    QCOMPARE(f.partie().etat().nbFaillites, 1);
    QVERIFY(!f.actionContinuer()->isEnabled());
    capturer(f, "htwoc_fin");
    // The wealth graph draws the players' curves in their colours.
    if (!f.evolution()->isVisible()) f.basculerEvolution();
    // Just the graph's area is grabbed, so that coloured widgets around it cannot pass for a
    // curve.
    const QImage image = f.evolution()->grab(f.evolution()->zoneGraphe()).toImage();
    capturer(*f.evolution(), "evolution_fin");
    bool courbe = false;
    for (int y = 0; y < image.height() && !courbe; ++y)
      for (int x = 0; x < image.width() && !courbe; ++x) {
        const QColor c = image.pixelColor(x, y);
        // One pixel that is neither black nor white is enough, and both loops stop at the first
        // one found.
        courbe = c != Qt::black && c != Qt::white;
      }
    QVERIFY(courbe);
  }

  // A human turn: the dice stopped by hand, a square bought, then a mortgage from the end-of-turn
  // operations; passwords guard the turn.
  void tourHumainAchatHypothequeMotDePasse() {
    commun::AleatoireScripte alea;
    TFormPlateau f(Edition::francaise(), alea, dossier_->path().toStdString());
    accelerer(f);
    {
      Disposition d(f.partie());
      // Options are changed through Disposition before the game is created, because the Players
      // dialog asks for passwords during the set-up when this option is on.
      d.options().motsDePasse = 1;
      d.options().achatsPrmTour = 1;  // he may buy on his first lap
    }
    f.show();
    int mdp = 0;
    // Held by pointer so that it can be destroyed at a chosen moment. It answers the Players
    // dialog, then the password dialogs that follow, which are separate windows and so are each
    // answered once.
    auto definir = std::make_unique<Repondeur>([&](QWidget* w) {
      if (w->objectName() == QLatin1String("DefNom")) {
        // With false, player 0 is left to a human and player 1 goes to the computer, so one
        // password is to be defined.
        remplirJoueurs(w, 2, false);
      } else if (auto* d = qobject_cast<TFormMotDePasse*>(w)) {
        QCOMPARE(d->champ()->echoMode(), QLineEdit::Password);
        d->champ()->setText(QStringLiteral("sesam"));
        ++mdp;
        cliquer(w, "ok");
      }
    });
    f.nouvellePartie(false);
    // Must go before the next responder exists: both take password dialogs, and whichever timer
    // fired first would answer, which would spoil the two counts.
    definir.reset();
    QCOMPARE(mdp, 2);  // definition and confirmation of the one human
    // Either seat may be the human's, so the check accepts a password on one or the other; the
    // next line finds which seat it is.
    QVERIFY(!f.partie().joueur(0).motDePasse.vide() || !f.partie().joueur(1).motDePasse.vide());
    const int humain = f.partie().joueur(0).automate ? 1 : 0;
    // The human plays first (the scripted draws leave the seats as they are) and chooses his dice by
    // the Ctrl+Shift click on his row: 1 and 2, square 3, bought.
    QCOMPARE(f.partie().etat().courant, humain);
    // The panel's rows do not follow the player numbers, so the row is looked up. The click then
    // falls at y = 110 for the first row and y = 146 for the second.
    int ligne = 0;
    while (f.zone()->joueurDeLigne(ligne) != humain) ++ligne;
    QTest::mouseClick(f.zone(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier,
                      QPoint(200, 110 + 36 * ligne));
    // Without this flag the clicks made in the dice dialog below could not set the throw, and the
    // player would not be sure to land on square 3.
    QVERIFY(f.partie().joueur(humain).choisitDes);
    int achats = 0, hypotheques = 0, controles = 0;
    // The order of the branches matters: password, dice and question dialogs are picked out first,
    // the end-of-turn menu next, and what remains gets the quick default answers, which would say
    // No to the purchase.
    auto jeu = std::make_unique<Repondeur>([&](QWidget* w) {
      const QString nom = w->objectName();
      if (auto* d = qobject_cast<TFormMotDePasse*>(w)) {
        d->champ()->setText(QStringLiteral("sesam"));
        ++controles;
        cliquer(w, "ok");
      } else if (nom == QLatin1String("Des")) {
        capturer(*w, "des_roule");
        // One left click and two right clicks set the dice to 1 and 2. From square 0 that leads to
        // square 3, which the checks after the loop depend on.
        QTest::mouseClick(w, Qt::LeftButton);
        QTest::mouseClick(w, Qt::RightButton);
        QTest::mouseClick(w, Qt::RightButton);
        // The same button first stops the dice, then closes the dialog. The stop is clicked
        // directly so that the picture shows the dice at rest; the closing click is queued, to run
        // once this answer has returned.
        w->findChild<QPushButton*>(QStringLiteral("ok"))->click();  // stop
        capturer(*w, "des_arrete");
        cliquer(w, "ok");  // close
      } else if (auto* m = qobject_cast<TFormMessage*>(w); m && m->question()) {
        // Any question box counts here, not just the offer to buy, which is why the check below
        // asks for at least one rather than exactly one.
        ++achats;
        cliquer(m->boutonOk());  // yes, buy
      } else if (nom == QLatin1String("OpAchats")) {
        // Interrupts the loop at the end of the human's turn. The default answer would finish the
        // turn and let the computer play, and the position and the landings checked below could
        // change.
        cliquer(w, "interrompre");
      } else {
        reponseParDefaut(w);
      }
    });
    QSignalSpy arret(&f, &TFormPlateau::boucleArretee);
    f.continuer();
    // The loop may have stopped before continuer() returned. The count covers that case, since
    // wait() alone would then sit through its 30 seconds for a second signal.
    QVERIFY(arret.count() > 0 || arret.wait(30000));
    QCOMPARE(controles, 1);
    QVERIFY(achats >= 1);
    QCOMPARE(f.partie().joueur(humain).caseActuelle, 3);
    // The owner is stored as the player's number plus one: player 0 owns a square marked 1, player
    // 1 a square marked 2.
    QCOMPARE(f.partie().plateau()[3].proprietaire, humain + 1);
    // Removed before the mortgage step, whose responder must be the one to receive the liquidation
    // menu and the property card.
    jeu.reset();
    // Short of money, he mortgages through the liquidation menu and the card in mortgage mode.
    QString action;
    {
      Repondeur r([&](QWidget* w) {
        const QString nom = w->objectName();
        // The counter makes a single trip: the first menu leads to the mortgage, and once it has
        // been raised the menu and the card fall through to the default answers, which leave them.
        if (nom == QLatin1String("OpLiq") && hypotheques == 0) {
          QVERIFY(!w->findChild<QPushButton*>(QStringLiteral("vente"))->isEnabled());
          cliquer(w, "hypotheque");
        } else if (nom == QLatin1String("InfoPrp") && hypotheques == 0) {
          auto* d = qobject_cast<TFormInfoPrp*>(w);
          // The button's text is read before its click is queued, while it still offers the
          // mortgage.
          action = d->boutonAction()->text();
          ++hypotheques;
          cliquer(d->boutonAction());
        } else {
          reponseParDefaut(w);
        }
      });
      // The cash is set so low that the debt cannot be paid from it: 1000 in hand, 3500 due, and
      // the mortgage on the button brings 3000.
      Disposition(f.partie()).joueur(humain).especes = 1000;
      // The call blocks while the liquidation dialogs are open and returns true once the sum has
      // been paid.
      QVERIFY(f.partie().Debite(humain, 3500, 0));
    }
    QCOMPARE(hypotheques, 1);
    QCOMPARE(action, QStringLiteral("&Hypothéquer à F3000"));
    // 1000 in cash plus 3000 from the mortgage, less the 3500 paid, leaves 500.
    QCOMPARE(f.partie().joueur(humain).especes, 500);
    // Needed before the row is searched again: repaint() draws at once, whereas update() would
    // merely ask for a later paint and the search could use the old order.
    f.zone()->repaint();  // the panel's order follows the wealth
    ligne = 0;
    while (f.zone()->joueurDeLigne(ligne) != humain) ++ligne;
    // A right double click on his row shows his landings over the board while the window is open.
    QString compte, ordre;
    {
      // The texts are read inside the answer, while the statistics window is open, because they
      // are gone from the board once it closes.
      Repondeur r([&](QWidget* w) {
        compte = f.zone()->texteStatistique(3);
        ordre = f.zone()->texteStatistique(0);
        capturer(*f.zone(), "htw_statistiques");
        cliquer(w, "ok");
      });
      QTest::mouseDClick(f.zone(), Qt::RightButton, {}, QPoint(200, 110 + 36 * ligne));
    }
    // The human stopped once on square 3, by the throw of 1 and 2.
    QCOMPARE(compte, QStringLiteral("1"));
    QVERIFY(!ordre.isEmpty());
    QCOMPARE(f.zone()->modeStatistiques, 0);
    // Counts over the whole board, so a second square mortgaged by mistake would be noticed as
    // well.
    int hypothequees = 0;
    for (int c = 0; c < NB_CASES; ++c)
      if (f.partie().plateau()[c].hypotheque) ++hypothequees;
    QCOMPARE(hypothequees, 1);
    // The game was interrupted, not finished, so it can still be continued.
    QVERIFY(f.actionContinuer()->isEnabled());
  }

  // However the landing statistics are closed, the counts leave the board.
  void statistiquesEffaceesALaFermeture_data() {
    // The number selects the way of closing: 0 for the OK button, 1 for the Escape key, 2 for the
    // window's own close.
    QTest::addColumn<int>("facon");
    QTest::newRow("Clavar") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("case de fermeture") << 2;
  }
  void statistiquesEffaceesALaFermeture() {
    QFETCH(int, facon);
    commun::AleatoireDefaut alea;
    TFormPlateau f(Edition::occitane(), alea, dossier_->path().toStdString());
    f.show();
    // The game is created directly on the state, without the Players dialog, so the board must be
    // told by hand on the next line that a game is to be shown.
    f.partie().NouvellePartie(2);
    f.zone()->partieVisible = true;
    // Both players get the same count, so the first row of the panel will do whichever player
    // stands there. The expected text is 3, not 6: the counts are those of one player.
    for (int j = 0; j < 2; ++j) Disposition(f.partie()).joueur(j).arrets[5] = 3;
    QString pendant;
    {
      // Escape and close are put off by a zero timer, so they run after this answer has returned.
      // The dialog is the timer's context, so nothing is run on it if it has already been
      // destroyed.
      Repondeur r([&](QWidget* w) {
        pendant = f.zone()->texteStatistique(5);
        if (facon == 0)
          cliquer(w, "ok");
        else if (facon == 1)
          QTimer::singleShot(0, w, [w] { QTest::keyClick(w, Qt::Key_Escape); });
        else
          QTimer::singleShot(0, w, [w] { w->close(); });
      });
      QTest::mouseDClick(f.zone(), Qt::RightButton, {}, QPoint(200, 110));
    }
    QCOMPARE(pendant, QStringLiteral("3"));
    // Both checks are needed: the mode must be back to zero and the text of a square with landings
    // must be empty again.
    QCOMPARE(f.zone()->modeStatistiques, 0);
    QCOMPARE(f.zone()->texteStatistique(5), QString());
  }

  // A game saved by one edition is opened by the other. The comparison uses the full text of the
  // game, so whatever that text holds must survive the trip unchanged.
  void partieEnregistreeRouverte() {
    commun::AleatoireDefaut alea;
    const std::filesystem::path fichier = dossier_->filePath(QStringLiteral("essai.htw")).toStdString();
    std::string avant;
    {
      TFormPlateau f(Edition::occitane(), alea, dossier_->path().toStdString());
      Repondeur r([](QWidget* w) { remplirJoueurs(w, 3, true); });
      f.nouvellePartie(true);
      QVERIFY(f.enregistrerPartie(fichier).ok());
      // Kept as a copy because the first window and its game are destroyed at the end of this
      // block.
      avant = f.partie().texte();
    }
    TFormPlateau g(Edition::francaise(), alea, dossier_->path().toStdString());
    QVERIFY(!g.actionContinuer()->isEnabled());
    QVERIFY(g.ouvrirPartie(fichier).ok());
    QCOMPARE(g.partie().texte(), avant);
    QVERIFY(g.actionContinuer()->isEnabled());
    capturer(g, "htw_rouverte");
    // A damaged file is refused and leaves the game as it was.
    const std::filesystem::path abime = dossier_->filePath(QStringLiteral("abime.htw")).toStdString();
    QFile fa(QString::fromStdString(abime.string()));
    QVERIFY(fa.open(QIODevice::WriteOnly));
    // The file begins with the letters HTW but holds just seven bytes, so a familiar beginning
    // must not be enough for it to be accepted.
    fa.write("HTWxxxx");
    // Closed before the window reads it, so that the bytes are really on disk and not still in the
    // buffer.
    fa.close();
    QVERIFY(!g.ouvrirPartie(abime).ok());
    QCOMPARE(g.partie().texte(), avant);
  }

  // Started from a program folder the player may not write: each dialog of the game opens in the
  // user's folder, where "essai" is saved with its extension (the user's folder has a dot in its path).
  void dialoguesDansLeDossierEcriture() {
    QTemporaryDir programme;
    // The dot in the folder name matters to the last part of the test: an extension looked for in
    // the whole path, rather than in the file name, would be found here and "essai" would stay
    // without its own.
    const QString utilisateur = dossier_->filePath(QStringLiteral(".local/HTW"));
    QVERIFY(QDir().mkpath(utilisateur));
    const commun::test::LanceDepuis lance(programme.path());
    // Takes the place of the real file dialogs and notes the folder each one opens in. With no
    // answer prepared, a dialog counts as cancelled.
    commun::test::FichiersInterceptes fichiers;
    commun::AleatoireDefaut alea;
    TFormPlateau f(Edition::occitane(), alea, utilisateur.toStdString());
    f.show();
    f.partie().NouvellePartie(2);
    f.zone()->partieVisible = true;
    int menus = 0;
    Repondeur r([&](QWidget* w) {
      // The first showing of the menu asks for a load, the second finishes the turn. The counter
      // is raised by the test itself, so it also proves that the menu came back.
      if (w->objectName() == QLatin1String("OpAchats"))
        cliquer(w, menus++ == 0 ? "chargement" : "fin");
      else
        reponseParDefaut(w);
    });
    // The end-of-turn menu's load, cancelled: the menu comes back.
    QCOMPARE(f.operationsFinTour(0), FinDeTour::Suite);
    QCOMPARE(menus, 2);
    f.ouvrir();
    // Prepared after the cancelled ouvrir(), so that this name goes to the save dialog and not to
    // the one that opens a game.
    fichiers.repondre(QStringLiteral("essai"));
    f.enregistrerSous();
    QVERIFY(QFile::exists(utilisateur + QStringLiteral("/essai.htw")));
    // Three dialogs in order: the load from the end-of-turn menu, the opening and the save. Each
    // must have started in the user's folder.
    QCOMPARE(fichiers.dossiers(), QStringList({utilisateur, utilisateur, utilisateur}));
  }

  // The exported text must be written to the window's folder and handed over for opening exactly
  // once. The interception object stands in for the desktop, so no outside program is started.
  void exportOuvertParLeBureau() {
    commun::AleatoireDefaut alea;
    commun::test::OuverturesInterceptees ouvertures;
    TFormPlateau f(Edition::occitane(), alea, dossier_->path().toStdString());
    Repondeur r([](QWidget* w) { remplirJoueurs(w, 2, true); });
    f.nouvellePartie(false);
    f.convertir();
    QCOMPARE(ouvertures.urls().size(), 1);
    QVERIFY(QFile::exists(dossier_->filePath(QStringLiteral("HTW.TXT"))));
  }

  // The automatic save after each turn goes to a path that is a folder: the player is told once, in
  // French, and the game goes on.
  void sauvegardeAutomatiqueEnEchec() {
    // The fixed seed does not make the game fully repeatable, as the dice also depend on when they
    // are stopped; the loop below allows for that.
    commun::AleatoireDefaut alea(7);
    TFormPlateau f(Edition::occitane(), alea, dossier_->path().toStdString());
    accelerer(f);
    f.changerOptions([](Options& o) { o.svgAuto = 1; });
    f.show();
    {
      Repondeur r([](QWidget* w) { remplirJoueurs(w, 2, true); });
      f.nouvellePartie(true);
    }
    const QString dossierPartie = dossier_->filePath(QStringLiteral("partida.htw"));
    // A folder with the game file's name makes each write to that path fail.
    QVERIFY(QDir().mkpath(dossierPartie));
    f.partie().definirFichierPartie(dossierPartie.toStdString());
    commun::test::MessagesInterceptes boites;
    int des = 0;
    // Counts the dice windows as they are shown, and asks the game to stop at the fourth, by which
    // time earlier turns have tried to save.
    Apparitions lancers(QStringLiteral("Des"), [&] {
      if (++des == 4) f.partie().interrompre();
    });
    const auto joueurs = [](QWidget* w) { return qobject_cast<TFormJoueurs*>(w) != nullptr; };
    // Leaves the Players dialog to the other responder. The default answer would reject it, and
    // the new game started inside the loop would never get its players.
    Repondeur r([](QWidget* w) { reponseParDefaut(w); }, [&](QWidget* w) { return !joueurs(w); });
    QSignalSpy arret(&f, &TFormPlateau::boucleArretee);
    // The loop is taken up again should it stop before the fourth throw is shown; a quick game may
    // also end on its first throws (who goes bankrupt depends on how the dice were stopped), and then
    // another one goes on in the same window.
    for (int reprise = 0; reprise < 10 && des < 4; ++reprise) {
      if (f.partie().partieTerminee()) {
        Repondeur nouveaux([](QWidget* w) { remplirJoueurs(w, 2, true); }, joueurs);
        f.nouvellePartie(true);
        // The failing path is given again after a new game, so that its automatic saves go on
        // failing.
        f.partie().definirFichierPartie(dossierPartie.toStdString());
      }
      f.continuer();
      QVERIFY(arret.wait(60000));
    }
    QVERIFY(des >= 4);  // three turns at least, each saved in vain
    // Several saves have failed by now, yet a single warning is expected: the failure is reported
    // once, not at each turn.
    QCOMPARE(boites.nombre(), 1);
    QCOMPARE(boites.dernier().type, commun::TypeMessage::Avertissement);
    QVERIFY(
        boites.dernier().texte.startsWith(QStringLiteral("La sauvegarde automatique de la partie a échoué")));
    QVERIFY(QFileInfo(dossierPartie).isDir());
  }

  // Options come back after "save the options" and a restart; a move alone writes no option.
  void optionsEtPositionDansLeFichierDeReglages() {
    commun::AleatoireDefaut alea;
    {
      // The first window lives in its own block, so that whatever it writes when destroyed is in
      // the file before the file is read and the second window is built.
      TFormPlateau f(Edition::occitane(), alea, dossier_->path().toStdString());
      {
        Disposition d(f.partie());
        d.options().salaireDouble = 1;
        d.plateau().nomRue(1) = "Carrièra Nova";
      }
      f.show();
      f.move(40, 30);
      QVERIFY(f.enregistrerOptions().ok());
      // Made after the save, to show that closing the window does not write the options by itself:
      // the second window must find 1 here again.
      Disposition(f.partie()).options().avecEncheres = 0;  // changed, not saved
      f.move(50, 60);
    }
    commun::FichierIni ini(dossier_->filePath(QStringLiteral("HTW.INI")).toStdString());
    // The section has its Occitan name in this edition; the French one uses "Positions". The
    // position is one string of eight characters, and just its presence and length are checked, as
    // the window system may place the window elsewhere.
    QVERIFY(ini.valeurExiste("Posicions", "Plt"));
    QCOMPARE(ini.lireChaine("Posicions", "Plt").size(), size_t(8));
    TFormPlateau g(Edition::occitane(), alea, dossier_->path().toStdString());
    QCOMPARE(g.partie().options().salaireDouble, 1);
    QCOMPARE(g.partie().options().avecEncheres, 1);
    QCOMPARE(g.partie().plateau().nomRue(1), std::string("Carrièra Nova"));
  }

  void bilanEtGrapheDesRichesses() {
    commun::AleatoireDefaut alea;
    TFormPlateau f(Edition::occitane(), alea, dossier_->path().toStdString());
    f.show();
    {
      Repondeur r([](QWidget* w) { remplirJoueurs(w, 3, true); });
      f.nouvellePartie(true);
    }
    // A reference into the game, so the values compared below are those of the player at that
    // moment, not of an earlier copy.
    const Joueur& J = f.partie().joueur(1);
    QString richesse, place, titre;
    {
      Repondeur r([&](QWidget* w) {
        // The sheet's values are copied out here because the dialog is closed by the queued click
        // that follows.
        auto* b = qobject_cast<TFormBilan*>(w);
        richesse = b->valeur(0);
        place = b->place(1);
        titre = b->windowTitle();
        cliquer(w, "ok");
      });
      // A double click on the row of player 1 opens his sheet.
      int ligne = 0;
      while (f.zone()->joueurDeLigne(ligne) != 1) ++ligne;
      QTest::mouseDClick(f.zone(), Qt::LeftButton, {}, QPoint(200, 110 + 36 * ligne));
    }
    // The sheet's first value is the cash plus the worth of what the player owns, not the cash
    // alone.
    QCOMPARE(richesse, QString::number(J.especes + nature(J, f.partie().plateau())));
    // The expected rank is one more than the number of players with strictly more cash, so players
    // with equal cash share a rank.
    int devant = 1;
    for (int j = 0; j < 3; ++j)
      if (j != 1 && f.partie().joueur(j).especes > J.especes) ++devant;
    QCOMPARE(place, QString::number(devant));
    QVERIFY(titre.contains(QStringLiteral("(Automata) au torn N°1")));
    // F5 shows the graph, a second F5 closes it.
    const bool avant = f.evolution()->isVisible();
    // Compared with the state found at the start, so the test holds whether the graph was shown or
    // hidden by the new game.
    f.basculerEvolution();
    QCOMPARE(f.evolution()->isVisible(), !avant);
    capturer(*f.evolution(), "evolution");
    f.basculerEvolution();
    QCOMPARE(f.evolution()->isVisible(), avant);
  }

  // The buttons' numbers are their identifiers in the dialog. The policy adds up the choices: 8
  // with button 41 or 4 with button 42, and 3 more when both 45 and 47 are chosen.
  void reglagesDesAutomates() {
    TFormDemandesAutomates d(nullptr, Edition::occitane().fenetres, 8);
    QVERIFY(d.radio(41)->isChecked());
    QVERIFY(!d.radio(44)->isEnabled());
    d.radio(42)->click();
    QCOMPARE(d.politique(), 4);
    QVERIFY(d.radio(44)->isEnabled());
    d.radio(45)->click();
    // Traced: 4 from button 42 plus 3 gives 7. Going back to button 41 then gives 8 + 3 = 11, so
    // the two lower choices are kept even though the group they belong to no longer applies.
    d.radio(47)->click();
    QCOMPARE(d.politique(), 7);
    d.radio(41)->click();
    QCOMPARE(d.politique(), 11);
    Options o;
    TFormMessagesAutomates m(nullptr, Edition::occitane().fenetres, o);
    m.delai()->setValue(1500);
    // The delay is set in milliseconds and shown in seconds: 1500 reads as 1.5.
    QCOMPARE(m.texteDelai()->text(), QStringLiteral("1.5 segonda"));
    // Zero is a legal delay and must be stored as such, not replaced by a default.
    m.delai()->setValue(0);
    m.appliquer(o);
    QCOMPARE(o.delaiInfo, 0);
  }

  // Each block of names carries its group's icon (or the taxes' label) right beside its first name.
  void nomsDesCasesAvecLeursGroupes_data() {
    QTest::addColumn<bool>("occitan");
    QTest::addColumn<QString>("taxes");
    QTest::newRow("HTWOC") << true << QStringLiteral("Taxas/Impòsts");
    QTest::newRow("HTW") << false << QStringLiteral("Taxes/Impôts");
  }
  void nomsDesCasesAvecLeursGroupes() {
    QFETCH(bool, occitan);
    QFETCH(QString, taxes);
    const Edition& edition = occitan ? Edition::occitane() : Edition::francaise();
    TFormNomsCases d(nullptr, edition.fenetres, Plateau(edition));
    d.show();
    // The positions measured below are final only after the layout has run, so the window must be
    // on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    capturer(d, occitan ? "htwoc_noms_cases" : "htw_noms_cases");
    struct Marque {
      QString nom;
      int premierNom;
    };
    std::vector<Marque> marques;
    // Streets are numbered from 1 and the name fields from 0, hence the minus one. After the
    // streets come four stations, two companies and then the taxes, which gives the offsets 0, 4
    // and 6 used below.
    for (int g = 1; g <= 8; ++g)
      marques.push_back({QStringLiteral("cgr%1").arg(g), Plateau::premiereRueDuGroupe(g) - 1});
    marques.push_back({QStringLiteral("gare"), NB_RUES});
    marques.push_back({QStringLiteral("comp"), NB_RUES + 4});
    marques.push_back({QStringLiteral("taxes"), NB_RUES + 6});
    // Converts to the dialog's coordinates. Widgets with different parents have positions that
    // cannot be compared directly.
    auto dans = [&d](QWidget* w) { return QRect(w->mapTo(&d, QPoint(0, 0)), w->size()); };
    for (const Marque& m : marques) {
      auto* l = d.findChild<QLabel*>(m.nom);
      QVERIFY2(l && l->isVisible(), qPrintable(m.nom));
      // The taxes are marked by a text label, so just the other marks must carry a picture.
      if (m.nom != QLatin1String("taxes")) QVERIFY2(!l->pixmap().isNull(), qPrintable(m.nom));
      const QRect marque = dans(l), champ = dans(d.champ(m.premierNom));
      // Beside means tops at most 4 pixels apart, the mark ending before the field starts, and a
      // gap under 24 pixels.
      QVERIFY2(std::abs(marque.top() - champ.top()) <= 4 && marque.right() < champ.left() &&
                   champ.left() - marque.right() < 24,
               qPrintable(m.nom));
    }
    // The label shows whole: each of its lines fits, and so does its height.
    auto* libelle = d.findChild<QLabel*>(QStringLiteral("taxes"));
    QCOMPARE(libelle->text(), taxes);
    // The label may break at the slash, so each part has to fit the width by itself; the height
    // check that follows covers the wrapped text as a whole.
    for (const QString& morceau : taxes.split(QLatin1Char('/')))
      QVERIFY(libelle->fontMetrics().horizontalAdvance(morceau) <= libelle->contentsRect().width());
    QVERIFY(libelle->heightForWidth(libelle->width()) <= libelle->height());
    // Its own help button, beside OK and Cancel, whoever opens it.
    auto* aide = d.findChild<QPushButton*>(QStringLiteral("aide"));
    QVERIFY(aide && aide->isVisible());
    QCOMPARE(aide->text(), QString::fromUtf8(edition.fenetres.ajuda));
    QVERIFY(d.rect().contains(dans(aide)));
    // Each field must lie inside the dialog, and each pair is compared once for overlap, as k
    // starts just after i.
    for (int i = 0; i < NB_NOMS_REGLABLES; ++i) {
      QVERIFY(d.rect().contains(dans(d.champ(i))));
      for (int k = i + 1; k < NB_NOMS_REGLABLES; ++k) QVERIFY(!dans(d.champ(i)).intersects(dans(d.champ(k))));
    }
  }

  // Opened from the board's menu, each set-up dialog shows the edition's "Help" button beside its
  // answers, and the button opens that dialog's own help.
  void reglagesAvecLeurAide_data() {
    // Each row gives the edition, the letter pressed with Ctrl, the object name of the dialog it
    // opens and the number of its help text.
    QTest::addColumn<bool>("occitan");
    QTest::addColumn<int>("touche");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("contexte");
    for (const bool occitan : {true, false}) {
      const char* programme = occitan ? "HTWOC" : "HTW";
      QTest::addRow("%s noms", programme) << occitan << int(Qt::Key_N) << QStringLiteral("RedefCases") << 315;
      QTest::addRow("%s pargue", programme)
          << occitan << int(Qt::Key_P) << QStringLiteral("ParcGratuit") << 316;
      QTest::addRow("%s coefficients", programme)
          << occitan << int(Qt::Key_H) << QStringLiteral("CoefAV") << 317;
    }
  }
  void reglagesAvecLeurAide() {
    QFETCH(bool, occitan);
    QFETCH(int, touche);
    QFETCH(QString, nom);
    QFETCH(int, contexte);
    const Edition& edition = occitan ? Edition::occitane() : Edition::francaise();
    commun::AleatoireScripte alea;
    TFormPlateau f(edition, alea, dossier_->path().toStdString());
    f.show();
    QAction* commande = nullptr;
    // The command is found by its shortcut and not by its text, which differs between the
    // editions.
    for (QAction* a : f.findChildren<QAction*>())
      if (a->shortcut() == QKeySequence(Qt::CTRL | touche)) commande = a;
    QVERIFY(commande);
    QString ouvert, bouton, aide;
    bool aCote = false;
    // Becomes null by itself when the dialog is destroyed, so the help branch can test it before
    // asking for the close.
    QPointer<QDialog> reglage;
    Repondeur r([&](QWidget* w) {
      // Two dialogs pass through here: the set-up dialog first, then the help opened from it. The
      // help's OK is queued before the set-up dialog's reject, so the inner window closes before
      // the outer one.
      if (auto* a = qobject_cast<TFormAide*>(w)) {
        aide = a->texte();
        cliquer(w, "ok");
        if (reglage) QMetaObject::invokeMethod(reglage, &QDialog::reject, Qt::QueuedConnection);
        return;
      }
      reglage = qobject_cast<QDialog*>(w);
      ouvert = w->objectName();
      auto* b = w->findChild<QPushButton*>(QStringLiteral("aide"));
      auto* boite = w->findChild<QDialogButtonBox*>();
      if (b) bouton = b->text();
      // Being visible is not enough: the button must sit in the dialog's button box with the help
      // role, which puts it beside the answers.
      aCote = b && boite && boite->buttonRole(b) == QDialogButtonBox::HelpRole && b->isVisible();
      capturer(*w, qPrintable(QLatin1String(occitan ? "htwoc_" : "htw_") + nom));
      // The click is queued, so this answer returns before the help opens. Otherwise the
      // responder's timer could not fire again to answer the help.
      cliquer(b);
      // Closed once its help was answered; closed anyway should the button open nothing.
      QTimer::singleShot(5000, w, [w] { qobject_cast<QDialog*>(w)->reject(); });
    });
    // Blocks until the set-up dialog is closed, so the captured values are ready on the next line.
    commande->trigger();
    QCOMPARE(ouvert, nom);
    QCOMPARE(bouton, QString::fromUtf8(edition.fenetres.ajuda));
    QVERIFY(aCote);
    QCOMPARE(aide, QString::fromUtf8(edition.fenetres.aides.at(contexte)));
  }

  void reglagesDesRegles() {
    const TextesFenetres& tu = Edition::occitane().fenetres;
    Plateau plateau;
    TFormNomsCases noms(nullptr, tu, plateau);
    QCOMPARE(noms.champ(0)->text(), QString::fromStdString(plateau.nomRue(1)));
    QCOMPARE(noms.champ(0)->maxLength(), 39);
    // The tab is dropped, not turned into a space: the stored name is "CarrièraNova".
    noms.champ(0)->setText(QStringLiteral("Carrièra\tNova"));
    noms.champ(29)->clear();  // an empty entry keeps the name
    noms.appliquer(plateau);
    QCOMPARE(plateau.nomRue(1), std::string("CarrièraNova"));
    // The emptied field 29 is the second tax, which must still have the name a new board gives it.
    QCOMPARE(plateau.nomTaxe(1), Plateau().nomTaxe(1));

    // Starts from 9, that is 8 and 1. Clearing the first box takes 1 away and ticking the third
    // adds 2, which gives 10. The bit 8 has no box here and must pass through unchanged.
    TFormParcGratuit parc(nullptr, tu, 8 | 1);
    const auto cases = parc.findChildren<QCheckBox*>();
    QCOMPARE(cases.size(), 3);
    cases[0]->setChecked(false);
    cases[2]->setChecked(true);
    QCOMPARE(parc.creditPG(), 8 | 2);  // the income-tax bit stays

    Options o;
    TFormCoefficients coef(nullptr, tu, o);
    QCOMPARE(coef.champ(1, 0)->text(), QStringLiteral("3.5"));
    QVERIFY(!coef.champ(0, 0)->isEnabled());
    // A comma is accepted as decimal separator: "2,2" is stored as 12. Text that is not a number
    // does not stop the dialog from applying, and that coefficient ends up as 10.
    coef.champ(1, 0)->setText(QStringLiteral("2,2"));
    coef.champ(1, 1)->setText(QStringLiteral("n'importe"));
    coef.appliquer(o);
    QCOMPARE(o.coefAV[1][0], 12);
    QCOMPARE(o.coefAV[1][1], 10);
  }

  void presentationEtVersion() {
    commun::AleatoireDefaut alea;
    TFormPlateau f(Edition::occitane(), alea, dossier_->path().toStdString());
    f.move(40, 30);
    f.show();
    // Moved, the presentation still reopens centred on the board.
    QPoint premiere, seconde;
    // The dialog is built twice and moved by 50 pixels each time. Equal positions show that the
    // move was not remembered, unlike the records window, which reopens where it was left.
    for (QPoint* p : {&premiere, &seconde}) {
      TFormPresentation d(&f, f.tu());
      d.show();
      *p = d.pos();
      capturer(d, "presentation");
      d.move(d.pos() + QPoint(50, 50));
      d.accept();
    }
    QCOMPARE(seconde, premiere);
    const QString programme = QCoreApplication::applicationFilePath();
    const QString texte = texteVersion(f.tu(), programme);
    QVERIFY(texte.startsWith(QStringLiteral("Version : ")));
    // The full path must stand alone on its line, which the line breaks on both sides ensure.
    QVERIFY(texte.contains(QStringLiteral("\nFichier : ") + programme + QLatin1Char('\n')));
    QVERIFY(texte.contains(QFileInfo(programme).lastModified().toString(QStringLiteral("dd/MM/yyyy"))));
    // A file that does not exist gives an empty text rather than one with blank fields.
    QVERIFY(texteVersion(f.tu(), dossier_->filePath(QStringLiteral("absent"))).isEmpty());
  }

  // Every window's help context and the rules' messages have a help text in both editions.
  void textesDAide() {
    for (const Edition* e : {&Edition::occitane(), &Edition::francaise()}) {
      const TextesFenetres& tu = e->fenetres;
      for (int c = 300; c <= 320; ++c) QVERIFY2(tu.aides.count(c) == 1, qPrintable(QString::number(c)));
      for (int c : {201, 206, 211, 222, 227, 235, 238, 242, 245, 256, 271, 274, 279, 284, 287, 288})
        QVERIFY2(tu.aides.count(c) == 1, qPrintable(QString::number(c)));
      // A text needs an empty line somewhere in it; number 311 is the one exception allowed.
      for (const auto& [c, texte] : tu.aides)
        QVERIFY(std::string_view(texte).find("\n\n") != std::string_view::npos || c == 311);
    }
  }

  void aideEtChoixDuJoueur() {
    commun::AleatoireDefaut alea;
    TFormPlateau f(Edition::occitane(), alea, dossier_->path().toStdString());
    f.show();
    {
      Repondeur r([](QWidget* w) { remplirJoueurs(w, 3, true); });
      f.nouvellePartie(false);
    }
    QStringList textes;
    // The first starts as true and the second as false, the opposite of what is expected without a
    // game loop for the first, so an answer that never ran would not pass unseen.
    bool rapports = true, index = false;
    {
      Repondeur r([&](QWidget* w) {
        if (auto* a = qobject_cast<TFormAide*>(w)) {
          textes << a->texte();
          rapports = a->bouton("proprietes")->isEnabled() || a->bouton("joueur")->isEnabled();
          index = a->bouton("index")->isEnabled();
          capturer(*w, "htwoc_aide");
          cliquer(w, "ok");
        } else if (w->objectName() == QLatin1String("Records")) {
          // F1 on a dialog opens its help; then the dialog is closed.
          QMetaObject::invokeMethod(
              w,
              [w] {
                // Queued so that the responder's slot has returned. F1 then blocks here until the
                // same responder has answered the help, and only after that is the records window
                // closed.
                QTest::keyClick(w, Qt::Key_F1);
                QVERIFY(w->findChild<QPushButton*>(QStringLiteral("aide")));
                w->findChild<QPushButton*>(QStringLiteral("ok"))->click();
              },
              Qt::QueuedConnection);
        } else {
          reponseParDefaut(w);
        }
      });
      // The order of these three calls fixes the order of the texts checked below: a known number,
      // an unknown one that gives the "inaccessible" text, and the help of the records window.
      f.aide(&f, 310);
      f.aide(&f, 999);
      f.montrerRecords();
    }
    QCOMPARE(textes.size(), 3);
    QVERIFY(textes[0].startsWith(QStringLiteral("Plateu de juèc")));
    QCOMPARE(textes[1], QStringLiteral("\n\n\n\nAjuda inaccessibla !"));
    QVERIFY(textes[2].startsWith(QStringLiteral("Recòrds")));
    QVERIFY(!rapports);  // no game loop runs
    // "Index" needs the help page beside the program (none beside the tests).
    const QString page =
        QString::fromStdString((commun::dossierProgramme() / "html" / "HTWOC.html").string());
    QCOMPARE(index, QFileInfo::exists(page));
    // The player choice lists the players from the current one on.
    Partie& p = f.partie();
    // With player 1 current among three, the list runs 1, 2, 0, so entry 2 stands for player 0.
    // The index in the list must not be taken for the player's number.
    Disposition(p).etat().courant = 1;
    TFormChoixJoueur d(&f, f.tu(), p);
    QCOMPARE(d.liste()->count(), 3);
    QCOMPARE(d.liste()->itemText(0), QString::fromStdString(p.joueur(1).nom));
    d.liste()->setCurrentIndex(2);
    QCOMPARE(d.joueurChoisi(), 0);
    QCOMPARE(d.windowTitle(), QStringLiteral("Choix du joueur"));
  }

  void dimensionsDuGraphe() {
    commun::AleatoireDefaut alea;
    {
      TFormPlateau f(Edition::francaise(), alea, dossier_->path().toStdString());
      f.show();
      f.evolution()->show();
      f.evolution()->definirTailleGraphe(QSize(300, 250));
    }
    commun::FichierIni ini(dossier_->filePath(QStringLiteral("HTW.INI")).toStdString());
    // Eight hexadecimal digits, height first: 250 is 00FA and 300 is 012C.
    QCOMPARE(ini.lireChaine("Dimensions", "Evolution"), std::string("00FA012C"));
    TFormPlateau g(Edition::francaise(), alea, dossier_->path().toStdString());
    QCOMPARE(g.evolution()->tailleGraphe(), QSize(300, 250));
  }

  void definitionDesJoueurs() {
    commun::AleatoireDefaut alea;
    TFormPlateau f(Edition::occitane(), alea, dossier_->path().toStdString());
    const TextesFenetres& tu = f.tu();
    TFormJoueurs d(&f, tu, f.partie(), false);
    QStringList questions;
    Reponse reponse = Reponse::Non;
    // Takes the place of the message boxes: each text is kept and No is returned, so the clicks
    // below do not block on a dialog.
    d.definirMessages([&](const Message& m) {
      questions << QString::fromStdString(m.texte);
      return reponse;
    });
    QCOMPARE(d.nombreJoueurs(), 1);
    QVERIFY(!d.bouton("finir")->isEnabled());
    QVERIFY(!d.bouton("precedent")->isEnabled());
    d.nom()->setText(QStringLiteral("Arnaud"));
    d.bouton("seguent")->click();  // the second player comes without a question
    QVERIFY(questions.isEmpty());
    QCOMPARE(d.nombreJoueurs(), 2);
    QVERIFY(d.bouton("finir")->isEnabled());
    QCOMPARE(d.nom()->text(), QStringLiteral("Jugaire 2"));
    d.bouton("seguent")->click();  // a third is asked for, and refused
    // The refusal leaves both the number of players and the current one as they were.
    QCOMPARE(questions, QStringList{tu.jugaireDeMai});
    QCOMPARE(d.nombreJoueurs(), 2);
    QCOMPARE(d.index(), 1);
    // Two players of one colour cannot finish.
    d.couleur(1)->click();
    d.bouton("precedent")->click();
    d.couleur(1)->click();
    d.bouton("finir")->click();
    // Both players hold colour 1, so finishing gives a second message and the dialog stays open.
    QCOMPARE(questions.size(), 2);
    QCOMPARE(questions[1], tu.couleursPartagees);
    QVERIFY(d.result() != QDialog::Accepted);
    d.couleur(0)->click();  // "indifferent": the caller picks a free colour
    d.bouton("finir")->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.appliquer(f.partie()), 2);
    QCOMPARE(f.partie().joueur(0).nom, std::string("Arnaud"));
    QCOMPARE(f.partie().joueur(0).pion, 0);
    // In edit mode the number is fixed: "Next" on the last player changes nothing.
    f.partie().AttribueCouleurs(2);  // as a new game does before it starts
    // The edit dialog takes its players from the game, so their number is put into the state
    // before it is built.
    Disposition(f.partie()).etat().nbJoueurs = 2;
    TFormJoueurs e(&f, tu, f.partie(), true);
    e.bouton("seguent")->click();
    // The second click falls on a disabled button, which Qt ignores; the number and the index must
    // not move.
    QVERIFY(!e.bouton("seguent")->isEnabled());
    e.bouton("seguent")->click();
    QCOMPARE(e.nombreJoueurs(), 2);
    QCOMPARE(e.index(), 1);
    capturer(e, "htwoc_joueurs");
  }

  void dialogueRouvertALaMemePlace() {
    commun::AleatoireDefaut alea;
    TFormPlateau f(Edition::francaise(), alea, dossier_->path().toStdString());
    f.show();
    QList<QPoint> positions;
    Repondeur r([&](QWidget* w) {
      positions << w->pos();
      // Moved at its first showing only, so the second position recorded is the one the window
      // restored.
      if (positions.size() == 1) w->move(123, 45);
      cliquer(w, "ok");
    });
    f.montrerRecords();
    f.montrerRecords();
    QCOMPARE(positions.size(), 2);
    QCOMPARE(positions[1], QPoint(123, 45));
    commun::FichierIni ini(dossier_->filePath(QStringLiteral("HTW.INI")).toStdString());
    // The vertical position comes first, in hexadecimal: 45 is 002D and 123 is 007B. The board
    // window still exists here, so the position was written without waiting for it to be
    // destroyed.
    QCOMPARE(ini.lireChaine("Positions", "Records"), std::string("002D007B"));
  }

  void fenetreDesRecords() {
    commun::AleatoireDefaut alea;
    TFormPlateau f(Edition::occitane(), alea, dossier_->path().toStdString());
    {
      Records ecrits;
      // The record is written to disk before the window is opened, so what is shown must have been
      // read from the window's own records file.
      ecrits.classement(LOYERS_RECUS).Insere(0, "Arnaud", 12345);
      QVERIFY(ecrits.ecrire(f.fichierRecords(), Edition::occitane()).ok());
    }
    QStringList titres;
    QString premier;
    Repondeur r([&](QWidget* w) {
      auto* d = qobject_cast<TFormRecords*>(w);
      QVERIFY(d);
      d->type(1)->click();
      for (int k = 0; k < 4; ++k) titres << d->titreBoite(k);
      premier = d->nom(0, 0) + QLatin1Char('=') + d->valeur(0, 0);
      capturer(*w, "htwoc_records");
      cliquer(w, "ok");
    });
    f.montrerRecords();
    // The type "between players": rents received and paid, free parking, prison.
    const Textes& t = Edition::occitane().textes;
    QCOMPARE(titres, (QStringList{QString::fromUtf8(t.categoriesRecords[LOYERS_RECUS]),
                                  QString::fromUtf8(t.categoriesRecords[LOYERS_PAYES]),
                                  QString::fromUtf8(t.categoriesRecords[CAGNOTTE]),
                                  QString::fromUtf8(t.categoriesRecords[PRISON])}));
    QCOMPARE(premier, QStringLiteral("Arnaud=12345"));
  }

  void messageDeQuestionFocusSurNon() {
    Message m;
    m.titre = "Quitar lo juèc";
    m.texte = "?";
    m.style = Style::Question;
    TFormMessage d(nullptr, Edition::occitane().fenetres, m, -1, nullptr, true);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(QApplication::focusWidget(), d.boutonNon());
    // Return must act on the button that has the focus, so a hasty key press on a question answers
    // No.
    QTest::keyClick(&d, Qt::Key_Return);
    QCOMPARE(d.reponse(), Reponse::Non);
  }

  // A game in progress asks before quitting, focus on No; before any game the window closes at once.
  void quitterDemandeConfirmation() {
    commun::AleatoireDefaut alea;
    TFormPlateau f(Edition::occitane(), alea, dossier_->path().toStdString());
    f.show();
    // close() returns true when the window accepts to close. No responder exists here, so a
    // question would block the test.
    QVERIFY(f.close());
    f.show();
    {
      Repondeur r([](QWidget* w) { remplirJoueurs(w, 2, true); });
      f.nouvellePartie(false);
    }
    QString titre;
    bool focusNon = false;
    {
      Repondeur r([&](QWidget* w) {
        auto* m = qobject_cast<TFormMessage*>(w);
        titre = m->windowTitle();
        // The application has a focus widget only when one of its windows is active, so the
        // dialog's own focus widget is accepted too.
        focusNon = QApplication::focusWidget() == m->boutonNon() || m->focusWidget() == m->boutonNon();
        cliquer(m->boutonNon());
      });
      // The answer No makes the window refuse the close event, so close() returns false.
      QVERIFY(!f.close());
    }
    QCOMPARE(titre, QStringLiteral("Quitar lo juèc"));
    QVERIFY(focusNon);
    QVERIFY(f.isVisible());
  }

  void messageIgnoreOkPendantUnDeplacement() {
    Message m;
    m.titre = "Salari";
    m.texte = "F20000";
    bool bouge = true;
    // The dialog asks this function whether something is still moving. The flag is captured by
    // reference and declared before the dialog, so it outlives it and can be changed between the
    // two clicks.
    TFormMessage d(nullptr, Edition::occitane().fenetres, m, -1, [&] { return bouge; });
    d.show();
    d.boutonOk()->click();
    QVERIFY(d.isVisible());
    bouge = false;
    d.boutonOk()->click();
    QVERIFY(!d.isVisible());
  }

 private:
  // Destroying it removes the folder and its contents. Windows are local to each test, so they are
  // gone before init replaces it.
  std::unique_ptr<QTemporaryDir> dossier_;
};

int executerTestProprietes(int argc, char** argv);

// The application object must exist before any widget. Both suites run even when the first fails,
// and qExec returns a number of failures, so the exit code is 0 only when both returned 0.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  TestFenetres fenetres;
  const int general = QTest::qExec(&fenetres, argc, argv);
  const int proprietes = executerTestProprietes(argc, argv);
  return general == 0 && proprietes == 0 ? 0 : 1;
}

#include "test_fenetres.moc"
