// Window tests: games played through keys, menus and clicks, blinking records, the records window.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "core/ecriture_atomique.h"
#include "qt/messages.h"
#include "test/messages_interceptes.h"
#include "test/raccourcis_essai.h"
#include "ui/main_f.h"
#include "ui/records_f.h"

using namespace quorb;

// Drives the real main window through keys, clicks and direct timer calls, then checks labels,
// colours and the bytes of the records file. Qt Test calls init before and cleanup after each test
// slot, so a test starts with an empty folder, an empty dice script and no recorded messages.
// Widgets are found by object name: findChild returns null for an unknown name, so renaming a
// widget in the window breaks these tests.
class TestQuorb : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void aucunConflitDeTouches();
  void partieEntiereAuClavierEtALaSouris();
  void cinqDesGardesPuisCategorieBarree();
  void recordBattuClignote();
  void fenetreDesRecords();
  void fichierRecordsEndommageSignaleUneFois();
  void aPropos();
  void barreDesEntiereDansLaFenetre();

 private:
  // The folder is new for each test, so the file is absent unless the test writes it before
  // calling ouvrir.
  std::filesystem::path fichierRecords() const { return dossier_->filePath("records.qrb").toStdString(); }
  // A shown, active main window whose dice roll only when the test says so.
  std::unique_ptr<TFormMain> ouvrir();
  // One roll tick leaving the dice on `faces`.
  void rouler(TFormMain& f, std::array<int, 5> faces);
  QString statut(TFormMain& f) { return f.findChild<QLabel*>("StatusBar")->text(); }
  QLabel* label(TFormMain& f, const char* nom) {
    return f.findChild<QLabel*>(QStringLiteral("LabelScore") + QLatin1String(nom));
  }
  // Dice are numbered 1 to 5 here, as in the object names, while partie().des() counts from 0.
  QToolButton* de(TFormMain& f, int n) {
    return f.findChild<QToolButton*>(QStringLiteral("ToolButtonDe%1").arg(n));
  }
  static QColor fond(QLabel* l) { return l->palette().color(QPalette::Window); }
  // The die button shows a die (a picture with something drawn at its centre).
  static bool montreUnDe(QToolButton* b) {
    // Renders the icon in the mode the button uses now, since the disabled picture is a separate
    // one. A blank canvas is transparent at its centre and gives alpha 0, while a die body covers
    // that point whatever its face.
    const QImage i = b->icon().pixmap(32, 32, b->isEnabled() ? QIcon::Normal : QIcon::Disabled).toImage();
    return !i.isNull() && qAlpha(i.pixel(16, 16)) > 0;
  }
  static QColor texte(QLabel* l) { return l->palette().color(QPalette::WindowText); }

  // Deletes its folder when replaced by the next init, or with the test object.
  std::unique_ptr<QTemporaryDir> dossier_;
  // Shared with the window under test: rouler adds values after the window is built and expects
  // them to come out as dice. It must outlive the window, which holds because each test keeps its
  // window in a local variable.
  commun::AleatoireScripte alea_;
  std::unique_ptr<commun::test::MessagesInterceptes> messages_;
};

void TestQuorb::init() {
  dossier_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dossier_->isValid());
  // Drops values left in the script by the previous test, which would otherwise come out as the
  // first dice of this one.
  alea_ = commun::AleatoireScripte();
  // In place before any window opens, because a damaged records file is reported without any
  // action by the player.
  messages_ = std::make_unique<commun::test::MessagesInterceptes>();
}

// Runs once the test's local window is gone, so messages are still intercepted while that window
// closes.
void TestQuorb::cleanup() { messages_.reset(); }

std::unique_ptr<TFormMain> TestQuorb::ouvrir() {
  auto f = std::make_unique<TFormMain>(alea_, fichierRecords());
  // An interval of 3,600,000 ms, one hour, keeps both timers from firing during a test. They can
  // still be active, which the tests check, but ticks come from direct calls to TimerDesTimer and
  // TimerRecordsTimer.
  f->findChild<QTimer*>("TimerDes")->setInterval(3600 * 1000);
  f->findChild<QTimer*>("TimerRecords")->setInterval(3600 * 1000);
  f->show();
  f->activateWindow();
  // Window shortcuts need an active window. A desktop that refuses activation gives only this
  // warning here, so look for it first when key presses seem to be ignored.
  if (!QTest::qWaitForWindowActive(f.get())) qWarning("fenêtre non active");
  return f;
}

// Scripts one draw for each die still rolling, ticks once, then checks all five faces. Held dice
// consume no draw, so their entries in `faces` must equal what they already show. A failed
// QCOMPARE leaves only this helper; the calling test goes on.
void TestQuorb::rouler(TFormMain& f, std::array<int, 5> faces) {
  for (int i = 0; i < 5; ++i) {
    const De& d = f.partie().des()[static_cast<size_t>(i)];
    // Draws count from 0, faces from 1. With dice 1 and 2 held and faces {1, 1, 1, 2, 3}, the
    // values queued are 0, 1 and 2, for dice 3, 4 and 5.
    if (!d.actif && !d.garde) alea_.ajouter(faces[static_cast<size_t>(i)] - 1);
  }
  f.TimerDesTimer();
  QCOMPARE(f.partie().faces(), faces);
}

void TestQuorb::partieEntiereAuClavierEtALaSouris() {
  auto f = ouvrir();
  // Client area 240 by 457 below the menu bar.
  QCOMPARE(f->size().width(), 240);
  QCOMPARE(f->size().height() - f->menuBar()->height(), 457);
  QCOMPARE(statut(*f), QStringLiteral("Pour jouer, choisir \"Partie | Nouvelle\" ou [F12]."));
  QVERIFY(!de(*f, 1)->isEnabled());
  // The dice are disabled before the first game but must still show a picture.
  for (int n = 1; n <= 5; ++n) QVERIFY(montreUnDe(de(*f, n)));

  QTest::keyClick(f.get(), Qt::Key_F12);
  QCOMPARE(statut(*f), QStringLiteral("Lancer n°1 : [F8] pour arrêter les dés."));
  QVERIFY(f->findChild<QTimer*>("TimerDes")->isActive());

  // Each turn: first throw, dice held by F-key or click, then two more throws; the choice by its
  // key, by the menu action or by a click on the label.
  enum Choix { Touche, Action, Clic };
  // `garder` holds die numbers from 1, and those dice need the same face in `premier` and `final`.
  // In the TotalDes4 turn, dice 1 and 3 stay on 4 while die 2 goes from 5 to 4. With an empty
  // `garder` all five dice roll again. `nom` is the common ending of the label and action names.
  struct Tour {
    std::array<int, 5> premier;
    std::vector<int> garder;
    std::array<int, 5> final;
    int code;
    Qt::Key touche;
    const char* nom;
    Choix choix;
  };
  // Thirteen turns, one per category. The upper ones score 3 + 6 + 9 + 12 + 15 + 18 = 63, just
  // what the bonus of 35 asks for. The last turn has no straight, so GrandeSuite is scratched at
  // 0.
  const std::vector<Tour> tours = {
      {{1, 1, 6, 2, 3}, {1, 2}, {1, 1, 1, 2, 3}, TotalDes1, Qt::Key_1, "TotalDes1", Touche},
      {{2, 2, 2, 1, 3}, {1, 2, 3}, {2, 2, 2, 1, 3}, TotalDes2, Qt::Key_2, "TotalDes2", Clic},
      {{3, 3, 3, 1, 2}, {}, {3, 3, 3, 1, 2}, TotalDes3, Qt::Key_3, "TotalDes3", Action},
      {{4, 5, 4, 1, 2}, {1, 3}, {4, 4, 4, 1, 2}, TotalDes4, Qt::Key_4, "TotalDes4", Touche},
      {{5, 5, 5, 1, 2}, {}, {5, 5, 5, 1, 2}, TotalDes5, Qt::Key_5, "TotalDes5", Touche},
      {{6, 6, 6, 1, 2}, {}, {6, 6, 6, 1, 2}, TotalDes6, Qt::Key_6, "TotalDes6", Touche},
      {{2, 2, 2, 5, 5}, {}, {2, 2, 2, 5, 5}, Full, Qt::Key_F, "Full", Touche},
      {{6, 6, 6, 3, 2}, {}, {6, 6, 6, 3, 2}, Brelan, Qt::Key_B, "Brelan", Clic},
      {{4, 4, 4, 4, 1}, {}, {4, 4, 4, 4, 1}, Carre, Qt::Key_K, "Carre", Touche},
      {{3, 3, 3, 3, 3}, {}, {3, 3, 3, 3, 3}, Quorb, Qt::Key_Y, "Quorb", Touche},
      {{6, 6, 5, 5, 4}, {}, {6, 6, 5, 5, 4}, Chance, Qt::Key_H, "Chance", Action},
      {{1, 2, 3, 4, 6}, {}, {1, 2, 3, 4, 6}, PetiteSuite, Qt::Key_P, "PetiteSuite", Touche},
      {{1, 1, 2, 2, 3}, {}, {1, 1, 2, 2, 3}, GrandeSuite, Qt::Key_G, "GrandeSuite", Touche},
  };
  for (const Tour& t : tours) {
    rouler(*f, t.premier);
    QTest::keyClick(f.get(), Qt::Key_F8);
    QCOMPARE(statut(*f), QStringLiteral("Garder/Relancer les dés [F1]~[F5] puis [F8]."));
    QVERIFY(de(*f, 1)->isEnabled());
    for (int n : t.garder) {
      // Odd dice are held by key and even ones by mouse, so both ways are covered. Die 3 gives
      // Key_F1 + 2, which is F3.
      if (n % 2)
        QTest::keyClick(f.get(), static_cast<Qt::Key>(Qt::Key_F1 + n - 1));
      else
        QTest::mouseClick(de(*f, n), Qt::LeftButton);
      QVERIFY(de(*f, n)->isChecked());
    }
    QTest::keyClick(f.get(), Qt::Key_F8);
    QCOMPARE(statut(*f), QStringLiteral("Lancer n°2: [F8] pour arrêter les dés."));
    // Dice cannot be held or released while they roll.
    QVERIFY(!de(*f, 1)->isEnabled());
    rouler(*f, t.final);
    // The first press stops the second throw, the next one starts the third.
    QTest::keyClick(f.get(), Qt::Key_F8);
    QTest::keyClick(f.get(), Qt::Key_F8);
    QCOMPARE(statut(*f), QStringLiteral("Lancer n°3: [F8] pour arrêter les dés."));
    rouler(*f, t.final);
    QTest::keyClick(f.get(), Qt::Key_F8);
    QCOMPARE(statut(*f), QStringLiteral("Cliquer sur le score de la combinaison à choisir."));

    QLabel* l = label(*f, t.nom);
    // The dice {1, 1, 2, 2, 3} make no long straight, so GrandeSuite alone is not offered: its
    // ground stays black instead of navy, and choosing it turns it red instead of teal.
    const bool offerte = t.code != GrandeSuite;
    QCOMPARE(fond(l), offerte ? QColor(0, 0, 128) : QColor(Qt::black));
    switch (t.choix) {
      case Touche:
        QTest::keyClick(f.get(), t.touche);
        break;
      case Action:
        f->findChild<QAction*>(QStringLiteral("Action") + QLatin1String(t.nom))->trigger();
        break;
      case Clic:
        QTest::mouseClick(l, Qt::LeftButton);
        break;
    }
    QCOMPARE(fond(l), offerte ? QColor(0, 128, 128) : QColor(255, 0, 0));
  }

  QCOMPARE(statut(*f), QStringLiteral("FIN de JEU. Appuyer sur [F12] pour rejouer."));
  QCOMPARE(label(*f, "TotalGauche")->text(), QStringLiteral("63"));
  QCOMPARE(label(*f, "Bonus")->text(), QStringLiteral("35"));
  QCOMPARE(label(*f, "CumulGauche")->text(), QStringLiteral("98"));
  // 25 + 23 + 17 + 50 + 26 + 30 + 0 = 171, and with the 98 of the left column the total is 269.
  QCOMPARE(label(*f, "CumulDroite")->text(), QStringLiteral("171"));
  QCOMPARE(label(*f, "Total")->text(), QStringLiteral("269"));
  QCOMPARE(label(*f, "Quorb")->text(), QStringLiteral("50"));
  QCOMPARE(label(*f, "GrandeSuite")->text(), QStringLiteral("0"));
  QVERIFY(!f->findChild<QTimer*>("TimerDes")->isActive());
  QVERIFY(!f->findChild<QAction*>("ActionSuite")->isEnabled());

  // F8, the dice keys and the category keys do nothing now.
  QTest::keyClick(f.get(), Qt::Key_F8);
  QTest::keyClick(f.get(), Qt::Key_F1);
  QTest::keyClick(f.get(), Qt::Key_G);
  QCOMPARE(statut(*f), QStringLiteral("FIN de JEU. Appuyer sur [F12] pour rejouer."));
  for (int n = 1; n <= 5; ++n) QVERIFY(!de(*f, n)->isEnabled() && !de(*f, n)->isChecked());
  for (int n = 1; n <= 5; ++n) QVERIFY(montreUnDe(de(*f, n)));
  QVERIFY(messages_->recus().empty());

  // Scores in category code order, Full at 6 up to GrandeSuite at 12. Starting from records of
  // zero, this first game sets both the best sheet and the best of each category, so both halves
  // of the file are equal.
  const Scores sheet{3, 6, 9, 12, 15, 18, 25, 23, 17, 50, 26, 30, 0};
  QCOMPARE(commun::lireFichier(fichierRecords()).value_or(""), Records::encoder(sheet, sheet));

  // F12 starts again with a clean sheet.
  QTest::keyClick(f.get(), Qt::Key_F12);
  QCOMPARE(statut(*f), QStringLiteral("Lancer n°1 : [F8] pour arrêter les dés."));
  QCOMPARE(label(*f, "Total")->text(), QStringLiteral("0"));
  QCOMPARE(fond(label(*f, "Quorb")), QColor(Qt::black));
}

void TestQuorb::cinqDesGardesPuisCategorieBarree() {
  auto f = ouvrir();
  QTest::keyClick(f.get(), Qt::Key_F12);
  rouler(*f, {5, 5, 5, 5, 5});
  QTest::keyClick(f.get(), Qt::Key_F8);
  for (Qt::Key k : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5}) QTest::keyClick(f.get(), k);
  // The fifth hold goes straight to the choice.
  QCOMPARE(statut(*f), QStringLiteral("Cliquer sur le score de la combinaison à choisir."));
  QCOMPARE(label(*f, "Quorb")->text(), QStringLiteral("50"));
  // Offered in blue, light enough to read on the navy ground.
  QCOMPARE(texte(label(*f, "Quorb")).hue(), QColor(0, 0, 255).hue());
  // Navy has a lightness of 64, so the text needs more than 164. Pure blue, at 127, would fail,
  // which is why the check before this one compares only the hue.
  QVERIFY(texte(label(*f, "Quorb")).lightness() - fond(label(*f, "Quorb")).lightness() > 100);
  // Five equal dice do not count as a Full.
  QCOMPARE(label(*f, "Full")->text(), QStringLiteral("0"));
  QCOMPARE(fond(label(*f, "Full")), QColor(Qt::black));
  QVERIFY(!f->findChild<QAction*>("ActionSuite")->isEnabled());

  // Full was not offered: scratched at 0, and the offers go back to free.
  QTest::mouseClick(label(*f, "Full"), Qt::LeftButton);
  QCOMPARE(fond(label(*f, "Full")), QColor(255, 0, 0));
  QCOMPARE(label(*f, "Full")->text(), QStringLiteral("0"));
  // The unused offer of 50 is withdrawn, and the next turn starts rolling without another F12.
  QCOMPARE(fond(label(*f, "Quorb")), QColor(Qt::black));
  QCOMPARE(label(*f, "Quorb")->text(), QStringLiteral("0"));
  QCOMPARE(statut(*f), QStringLiteral("Lancer n°1 : [F8] pour arrêter les dés."));

  // A full house now: the scratched Full is neither offered nor chosen.
  rouler(*f, {3, 3, 3, 2, 2});
  // Five presses go through stop, throw, stop, throw, stop. No timer tick comes between them, so
  // the faces set by rouler stay to the end.
  for (int i = 0; i < 5; ++i) QTest::keyClick(f.get(), Qt::Key_F8);
  QCOMPARE(statut(*f), QStringLiteral("Cliquer sur le score de la combinaison à choisir."));
  QCOMPARE(fond(label(*f, "Full")), QColor(255, 0, 0));
  QTest::keyClick(f.get(), Qt::Key_F);
  QCOMPARE(statut(*f), QStringLiteral("Cliquer sur le score de la combinaison à choisir."));
  // Only the earlier scratch counts as a choice; the refused key did not use up the turn.
  QCOMPARE(f->partie().nb_choix(), 1);
}

void TestQuorb::recordBattuClignote() {
  auto f = ouvrir();
  QTest::keyClick(f.get(), Qt::Key_F12);
  rouler(*f, {6, 6, 6, 6, 6});
  for (int i = 0; i < 5; ++i) QTest::keyClick(f.get(), Qt::Key_F8);
  QTest::keyClick(f.get(), Qt::Key_Y);
  QLabel* quorb = label(*f, "Quorb");
  // With no earlier records, 50 beats 0 for the category and also for the total, so both labels
  // blink although the game is not over.
  QLabel* total = label(*f, "Total");
  QLabel* chance = label(*f, "Chance");
  QCOMPARE(texte(quorb), QColor(0, 255, 255));
  f->TimerRecordsTimer();
  // Hidden in its background, then shown again.
  QCOMPARE(texte(quorb), QColor(0, 128, 128));
  QCOMPARE(texte(total), QColor(Qt::black));
  // Chance beat no record and keeps its colour through the tick.
  QCOMPARE(texte(chance), QColor(0, 255, 255));
  f->TimerRecordsTimer();
  QCOMPARE(texte(quorb), QColor(0, 255, 255));
  QCOMPARE(texte(total), QColor(255, 0, 0));

  // A new game clears the marks; an equal score beats nothing.
  QTest::keyClick(f.get(), Qt::Key_F12);
  rouler(*f, {6, 6, 6, 6, 6});
  for (int i = 0; i < 5; ++i) QTest::keyClick(f.get(), Qt::Key_F8);
  QTest::keyClick(f.get(), Qt::Key_Y);
  // One tick is enough: a marked label would now take the teal of its background, as it did after
  // the first tick above.
  f->TimerRecordsTimer();
  QCOMPARE(texte(quorb), QColor(0, 255, 255));
}

void TestQuorb::fenetreDesRecords() {
  const Scores partie{3, 6, 9, 12, 15, 18, 25, 23, 17, 50, 26, 30, 40};
  // Differs from `partie` in TotalDes1 and Carre, so a window that mixed up its two columns would
  // be caught.
  const Scores combinaisons{5, 10, 15, 20, 25, 30, 25, 30, 29, 50, 30, 30, 40};
  QVERIFY(commun::ecrireFichierAtomique(fichierRecords(), Records::encoder(partie, combinaisons)));
  auto f = ouvrir();
  QVERIFY(messages_->recus().empty());

  QStringList vus;
  bool montree = false;
  // Queued before F10 because that key opens a modal window and does not return until it closes.
  // The lambda runs inside the modal loop, while the locals it captures by reference are still
  // alive.
  QTimer::singleShot(0, this, [&] {
    auto* r = qobject_cast<TFormRecords*>(QApplication::activeModalWidget());
    // With no records window up, `montree` stays false and the check after the key press fails,
    // instead of a null pointer being used.
    if (!r) return;
    montree = true;
    for (const char* nom : {"TotalDes1", "TotalDes6", "TotalGauche", "Bonus", "CumulGauche", "Full",
                            "GrandeSuite", "CumulDroite", "Total"})
      vus << r->findChild<QLabel*>(QStringLiteral("LabelRecordPartie") + QLatin1String(nom))->text();
    for (const char* nom : {"TotalDes1", "Carre", "GrandeSuite"})
      vus << r->findChild<QLabel*>(QStringLiteral("LabelRecordCombinaison") + QLatin1String(nom))->text();
    // Closes the modal window, which lets the F10 key press return.
    r->accept();
  });
  QTest::keyClick(f.get(), Qt::Key_F10);
  QVERIFY(montree);
  // Same order as the two loops above. Left is 63 + 35 = 98, right is 25 + 23 + 17 + 50 + 26 + 30
  // + 40 = 211, and the total is 309.
  QCOMPARE(vus, QStringList({"3", "18", "63", "35", "98", "25", "40", "211", "309", "5", "29", "40"}));
  QCOMPARE(f->formRecords()->windowTitle(), QStringLiteral("Records"));
  QCOMPARE(f->formRecords()->size(), QSize(352, 438));
}

void TestQuorb::fichierRecordsEndommageSignaleUneFois() {
  // Fifty bytes instead of 104, so the size alone marks the file as damaged.
  QVERIFY(commun::ecrireFichierAtomique(fichierRecords(), std::string(50, '\x05')));
  auto f = ouvrir();
  // Waits with the event loop running, as the message may come only after the window is shown.
  QTRY_COMPARE(messages_->nombre(), 1);
  QCOMPARE(messages_->recus()[0].titre, QStringLiteral("Erreur inattendue"));
  QVERIFY(messages_->recus()[0].texte.contains(QStringLiteral("endommagé")));
  QVERIFY(messages_->recus()[0].texte.contains(QString::fromStdString(fichierRecords().string())));

  // The records window shows fresh records; the next record replaces the file, silently.
  f->formRecords()->FormShow();
  QCOMPARE(f->formRecords()->findChild<QLabel*>("LabelRecordPartieTotal")->text(), QStringLiteral("0"));
  QTest::keyClick(f.get(), Qt::Key_F12);
  rouler(*f, {2, 2, 2, 5, 5});
  for (int i = 0; i < 5; ++i) QTest::keyClick(f.get(), Qt::Key_F8);
  QTest::keyClick(f.get(), Qt::Key_F);
  QCOMPARE(messages_->nombre(), 1);
  // Two arrays of 13 scores of 4 bytes each make 104.
  QCOMPARE(commun::lireFichier(fichierRecords()).value_or("").size(), size_t{104});
}

void TestQuorb::aPropos() {
  auto f = ouvrir();
  QTest::keyClick(f.get(), Qt::Key_F11);
  QCOMPARE(messages_->nombre(), 1);
  QCOMPARE(messages_->recus()[0].titre, QStringLiteral("À propos de Quorb"));
  QVERIFY(messages_->recus()[0].texte.startsWith(QStringLiteral("Quorb")));
}

// Every command's key works: no shortcut answers to two things, none hides a title of the menu bar.
void TestQuorb::barreDesEntiereDansLaFenetre() {
  // At the default size every button of the dice bar lies whole inside the window, and "Suite", the
  // one with a frame, a few pixels clear of the right edge, with room for its caption.
  auto f = ouvrir();
  const QRect fenetre = f->rect();
  for (const char* nom : {"ToolButtonDe1", "ToolButtonDe5", "ToolButtonSuite"}) {
    auto* b = f->findChild<QToolButton*>(QLatin1String(nom));
    QVERIFY(b && b->isVisible());
    // Button positions are relative to their parent, so mapTo brings them into the window's
    // coordinates before the comparison.
    QVERIFY2(fenetre.contains(QRect(b->mapTo(f.get(), QPoint(0, 0)), b->size())), nom);
  }
  auto* suite = f->findChild<QToolButton*>("ToolButtonSuite");
  const QRect r(suite->mapTo(f.get(), QPoint(0, 0)), suite->size());
  // Both right edges are the last pixel inside their rectangle, so a difference of 3 leaves three
  // free pixels.
  QVERIFY2(fenetre.right() - r.right() >= 3, qPrintable(QStringLiteral("bord droit %1").arg(r.right())));
  QVERIFY(suite->fontMetrics().horizontalAdvance(suite->text()) + 6 <= r.width());
  QVERIFY(r.left() > f->findChild<QToolButton*>("ToolButtonDe5")->mapTo(f.get(), QPoint(0, 0)).x() + 39);
  // Saves a picture of the window only when this variable names a folder; the folder must exist,
  // as saving does not create it.
  if (!qEnvironmentVariableIsEmpty("QUORB_CAPTURES"))
    f->grab().save(qEnvironmentVariable("QUORB_CAPTURES") + QStringLiteral("/fenetre.png"));
}

void TestQuorb::aucunConflitDeTouches() {
  auto f = ouvrir();
  // An empty list means no conflict; otherwise the conflicts are printed one per line as the
  // failure message.
  QVERIFY2(commun::test::conflitsRaccourcisDesFenetres(*f).isEmpty(),
           qPrintable(commun::test::conflitsRaccourcisDesFenetres(*f).join(QLatin1Char('\n'))));
}

// Creates the QApplication and runs the slots in the order they are declared. The .moc include
// below is needed because a Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestQuorb)
#include "test_fenetres.moc"
