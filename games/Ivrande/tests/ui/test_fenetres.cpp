// Window tests: a short game of two camps played with keys, clicks and the direction menu, saved and
// reopened; the new-game dialog; the progress window of a missing list.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "core/chemins.h"
#include "core/dateheure.h"
#include "core/ecriture_atomique.h"
#include "engine/fichier_brd.h"
#include "ivrande_essai.h"
#include "qt/application.h"
#include "test/fichiers_interceptes.h"
#include "test/messages_interceptes.h"
#include "test/raccourcis_essai.h"
#include "ui/dico_f.h"
#include "ui/main_f.h"
#include "ui/parametres_f.h"
#include "ui/vue_plateau.h"

using namespace ivrande;

namespace {

const dictionnaire& dicoEssai() {
  static const dictionnaire d = [] {
    dictionnaire x(essai::LETTRES_PAR_LONGUEUR);
    (void)x.charger(std::filesystem::path(DOSSIER_ESSAI) / dictionnaire::NOM_FICHIER);
    return x;
  }();
  return d;
}

}  // namespace

class TestIvrande : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { messages_.reset(); }
  void aucunConflitDeTouches();
  void partieCourteJoueeEnregistreeEtRouverte();
  void placementRefuseEtFrappePendantLesMots();
  void ouvertureRateeGardeLaPartie();
  void dialoguesDansLeDossierEcriture();
  void dialogueDesParametres();
  void listeAbsente();
  void horlogesEtReglages();
  // Last: it sets the application up as the program does (French texts of Qt's dialogs).
  void dialogueDePoliceSurLaPoliceDuPlateau();

 private:
  std::unique_ptr<TFormMain> ouvrir();
  void taper(TFormMain& f, const QString& texte) {
    for (QChar c : texte) QTest::keyClick(&f, c.toLatin1());
  }
  // Hovers and clicks cell (r, c), then picks the direction from the menu that opened there.
  void placer(TFormMain& f, int r, int c, const char* heure);
  void montrerLesMots(TFormMain& f) {
    auto* timer = f.findChild<QTimer*>("TimerAfficheMotsTrouves");
    QVERIFY(timer->isActive());
    while (timer->isActive()) f.TimerAfficheMotsTrouvesTimer();
  }
  QString journal(TFormMain& f) { return f.findChild<QTextEdit*>("RichEdit")->toPlainText(); }
  QString lettres(TFormMain& f) { return f.findChild<QLabel*>("LabelLettresAPlacer")->text(); }

  std::unique_ptr<QTemporaryDir> dossier_;
  commun::HorlogeFixe horloge_;
  std::unique_ptr<commun::test::MessagesInterceptes> messages_;
};

void TestIvrande::init() {
  dossier_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dossier_->isValid());
  messages_ = std::make_unique<commun::test::MessagesInterceptes>(commun::Reponse::Oui);
}

std::unique_ptr<TFormMain> TestIvrande::ouvrir() {
  auto f = std::make_unique<TFormMain>(dicoEssai(), horloge_, dossier_->path().toStdString());
  f->show();
  f->activateWindow();
  if (!QTest::qWaitForWindowActive(f.get())) qWarning("fenêtre non active");
  return f;
}

void TestIvrande::placer(TFormMain& f, int r, int c, const char* heure) {
  auto* vue = f.findChild<VuePlateau*>("PaintBox");
  const QPoint centre = vue->centreCase(r, c);
  QTest::mouseMove(vue, centre);
  QTest::mouseClick(vue, Qt::LeftButton, {}, centre);
  QMenu* menu = f.menuDirections();
  QTRY_VERIFY(menu->isVisible());
  QAction* choix = menu->findChild<QAction*>(QStringLiteral("MenuItemPlacer%1").arg(QLatin1String(heure)));
  QVERIFY(choix);
  menu->hide();
  choix->trigger();
  // The menu took the focus: give it back so that the shortcuts reach the window again.
  f.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f));
}

void TestIvrande::partieCourteJoueeEnregistreeEtRouverte() {
  auto f = ouvrir();
  f->commencer(7, 0, 6);
  QVERIFY(f->findChild<QLabel*>("Horloge1")->isVisible());
  QVERIFY(!f->findChild<QLabel*>("Horloge3")->isVisible());

  taper(*f, "mot");
  QCOMPARE(lettres(*f), QStringLiteral("MOT"));
  placer(*f, 0, 0, "4h");
  montrerLesMots(*f);
  QVERIFY(journal(*f).contains(QStringLiteral("MOT              3  3  0  0")));
  QCOMPARE(lettres(*f), QString());

  taper(*f, "tomx");
  QTest::keyClick(f.get(), Qt::Key_Backspace);
  placer(*f, 12, 12, "10h");
  montrerLesMots(*f);
  QVERIFY(journal(*f).contains(QStringLiteral("SCORES au TOUR 0")));
  QCOMPARE(f->partie().plat().tour, 1);

  // Saved with letters typed, reopened in a fresh window: the same game and log.
  taper(*f, "as");
  const std::filesystem::path fichier = dossier_->filePath("partie.brd").toStdString();
  f->enregistrer(true, fichier);
  QVERIFY(std::filesystem::exists(fichier));
  QVERIFY(std::filesystem::exists(Journal::cheminRtf(fichier)));
  QTest::keyClick(f.get(), Qt::Key_P, Qt::ControlModifier);
  QTest::keyClick(f.get(), Qt::Key_P, Qt::ControlModifier);
  QVERIFY(journal(*f).contains(QStringLiteral("PARTIE TERMINÉE")));
  QVERIFY(!f->partie().enCours());

  auto g = ouvrir();
  g->ouvrir(fichier);
  QCOMPARE(g->fichier(), fichier);
  QCOMPARE(lettres(*g), QStringLiteral("AS"));
  QCOMPARE(g->partie().plat().camp_courant, 1);
  QVERIFY(journal(*g).contains(QStringLiteral("SCORES au TOUR 0")));
  QVERIFY(!journal(*g).contains(QStringLiteral("PARTIE TERMINÉE")));

  // A new game forgets the file: "Enregistrer" would ask for a name.
  g->commencer(8, 1, 7);
  QVERIFY(g->fichier().empty());
  QCOMPARE(g->partie().plat().cote, 8);
  QVERIFY(journal(*g).isEmpty());
}

void TestIvrande::placementRefuseEtFrappePendantLesMots() {
  auto f = ouvrir();
  f->commencer(7, 0, 6);
  // Three columns of two pictures 32 x 32: 10h over 8h, 0h over 6h, 2h over 4h.
  auto* grille = f->menuDirections()->findChild<QWidget*>(QStringLiteral("GrilleDirections"));
  QVERIFY(grille);
  auto* disposition = qobject_cast<QGridLayout*>(grille->layout());
  QVERIFY(disposition);
  QCOMPARE(disposition->rowCount(), 2);
  QCOMPARE(disposition->columnCount(), 3);
  const char* attendues[2][3] = {{"10h", "  0h", "  2h"}, {"  8h", "  6h", "  4h"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      auto* b = qobject_cast<QToolButton*>(disposition->itemAtPosition(r, c)->widget());
      QVERIFY(b);
      QCOMPARE(b->defaultAction()->text(), QLatin1String(attendues[r][c]));
      QCOMPARE(b->iconSize(), QSize(32, 32));
      QCOMPARE(b->icon().pixmap(32, 32).size(), QSize(32, 32));
    }
  taper(*f, "za");
  placer(*f, 0, 0, "4h");
  QCOMPARE(messages_->dernier().titre, QStringLiteral("Placement incorrect"));
  QCOMPARE(messages_->dernier().texte,
           QStringLiteral("Les lettres placées ne permettent pas de former un mot valide."));
  QCOMPARE(lettres(*f), QStringLiteral("ZA"));
  QCOMPARE(f->partie().plat().cellule(0, 0).camp, 1);
  QTest::keyClick(f.get(), Qt::Key_Backspace);
  QTest::keyClick(f.get(), Qt::Key_Backspace);
  taper(*f, "motsa");
  QCOMPARE(lettres(*f), QStringLiteral("MOTSA"));
  QTest::keyClick(f.get(), Qt::Key_Backspace);
  placer(*f, 0, 0, "4h");
  // Letters typed while the words are shown are refused, not lost at the end of the turn.
  const int main = f->partie().camp(1).lettresEnMain();
  taper(*f, "e");
  QCOMPARE(lettres(*f), QStringLiteral("MOTS"));
  QCOMPARE(f->partie().camp(1).lettresEnMain(), main);
  // Round 0: passing is refused.
  montrerLesMots(*f);
  messages_->oublier();
  QTest::keyClick(f.get(), Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(messages_->dernier().texte, QStringLiteral("Vous ne pouvez pas passer le premier tour !"));
  QCOMPARE(f->partie().plat().camp_courant, 2);
}

void TestIvrande::ouvertureRateeGardeLaPartie() {
  auto f = ouvrir();
  f->commencer(7, 0, 6);
  taper(*f, "mot");
  placer(*f, 0, 0, "4h");
  montrerLesMots(*f);
  const std::string avant = f->partie().texte();
  const std::filesystem::path abime = dossier_->filePath("abime.brd").toStdString();
  QVERIFY(commun::ecrireFichierAtomique(abime, std::string(200, 'x')).ok());
  f->ouvrir(abime);
  QCOMPARE(messages_->dernier().titre, QStringLiteral("Erreur lors de la lecture du fichier"));
  QCOMPARE(f->partie().texte(), avant);
  QVERIFY(f->isVisible());
  f->ouvrir(dossier_->filePath("absent.brd").toStdString());
  QCOMPARE(messages_->dernier().texte, QStringLiteral("Impossible de lire le fichier !"));
  QCOMPARE(f->partie().texte(), avant);
}

// Started from a program folder the player may not write: both dialogs open in the user's folder
// (the write folder the program hands the window), where "essai" is saved.
void TestIvrande::dialoguesDansLeDossierEcriture() {
  QTemporaryDir programme;
  const QString utilisateur = dossier_->filePath(QStringLiteral(".local/Ivrande"));
  QVERIFY(QDir().mkpath(utilisateur));
  const commun::test::LanceDepuis lance(programme.path());
  commun::test::FichiersInterceptes fichiers;
  TFormMain f(dicoEssai(), horloge_, utilisateur.toStdString());
  f.show();
  f.commencer(7, 0, 6);
  f.ouvrir();
  fichiers.repondre(QStringLiteral("essai"));
  f.enregistrer(true);
  QCOMPARE(fichiers.dossiers(), QStringList({utilisateur, utilisateur}));
  QVERIFY(QFile::exists(utilisateur + QStringLiteral("/essai.brd")));
}

void TestIvrande::dialogueDesParametres() {
  TFormParametres d(nullptr);
  d.show();
  d.findChild<QPushButton*>("ButtonVu")->click();
  QCOMPARE(messages_->dernier().titre, QStringLiteral("Paramètre(s) incomplet(s)"));
  QVERIFY(messages_->dernier().texte.contains(
      QStringLiteral(" - la taille du plateau de jeu\n - le nombre de camps\n"
                     " - le nombre maximum de lettres à placer")));
  d.findChild<QRadioButton*>("RadioButton8")->click();
  d.findChild<QRadioButton*>("RadioGroupNbMaxLettresAPlacer_3")->click();  // 9 letters
  QCOMPARE(d.cote(), 10);
  QVERIFY(d.findChild<QRadioButton*>("RadioButton10")->isChecked());
  for (int s : {7, 8, 9})
    QVERIFY(!d.findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(s))->isEnabled());
  d.findChild<QRadioButton*>("RadioGroupNbMaxLettresAPlacer_5")->click();  // 11 letters
  QCOMPARE(d.cote(), 12);
  QVERIFY(!d.findChild<QRadioButton*>("RadioButton11")->isEnabled());
  d.findChild<QRadioButton*>("RadioGroupNbCamps_2")->click();
  d.findChild<QPushButton*>("ButtonVu")->click();
  QCOMPARE(d.result(), int(QDialog::Accepted));
  QCOMPARE(d.optionCamps(), 2);
  QCOMPARE(d.maxLettres(), 11);
}

void TestIvrande::listeAbsente() {
  dictionnaire vide(essai::LETTRES_PAR_LONGUEUR);
  TFormDico fenetre;
  fenetre.afficher();
  const auto res = vide.charger(dossier_->filePath("rien").toStdString(), &fenetre);
  fenetre.conclure(res);
  QVERIFY(fenetre.isVisible());
  QCOMPARE(fenetre.texte(), QStringLiteral("Fichier L23456789ABCDEF introuvable !"));
  // Play goes on, every word refused.
  TFormMain f(vide, horloge_, dossier_->path().toStdString());
  f.show();
  f.commencer(7, 0, 6);
  taper(f, "mot");
  placer(f, 0, 0, "4h");
  QCOMPARE(messages_->dernier().texte,
           QStringLiteral("Les lettres placées ne permettent pas de former un mot valide."));
  QVERIFY(fenetre.isVisible());
}

void TestIvrande::horlogesEtReglages() {
  horloge_.tick = 0;
  {
    auto f = ouvrir();
    f->commencer(7, 0, 6);
    horloge_.tick = 185000;
    f->TimerReflexionTimer();
    QCOMPARE(f->findChild<QLabel*>("Horloge1")->text(), QStringLiteral(" 3:05"));
    QCOMPARE(f->findChild<QLabel*>("Horloge2")->text(), QStringLiteral(" 0:00"));
    // Quitting a game in progress asks first; "Non" keeps the window.
    messages_->repondre(commun::Reponse::Non);
    QVERIFY(!f->close());
    QCOMPARE(messages_->dernier().texte,
             QStringLiteral("Êtes-vous sûr(e) de vouloir quitter la partie en cours ?"));
    QVERIFY(f->close());
  }
  // The settings are written when the window goes.
  const Options lues = Options::lire(dossier_->filePath("Ivrande.ini").toStdString());
  QCOMPARE(lues.fond, Options::FOND_DEFAUT);
  QVERIFY(QFile::exists(dossier_->filePath("Ivrande.ini")));

  // The default font is missing here: the font dialog opens on the one really used.
  {
    auto f = ouvrir();
    const QString famille = f->policeEnUsage().family();
    QVERIFY(QFontDatabase::families().contains(famille));
    QCOMPARE(famille, QFontInfo(f->findChild<QLabel*>("LabelLettresAPlacer")->font()).family());
  }

  // A folder where the settings file should be: the window still goes, and says so.
  QVERIFY(QFile::remove(dossier_->filePath("Ivrande.ini")));
  QVERIFY(QDir(dossier_->path()).mkdir(QStringLiteral("Ivrande.ini")));
  auto f = ouvrir();
  const int avant = messages_->nombre();
  QVERIFY(f->close());
  QCOMPARE(messages_->nombre(), avant + 1);
  QVERIFY(messages_->dernier().texte.startsWith(
      QStringLiteral("Les options (police, couleur du fond) n'ont pas pu être enregistrées.")));
  QCOMPARE(messages_->dernier().titre, QStringLiteral("Erreur lors de l'écriture du fichier"));
}

// The font dialog opens on the face the board's letters are drawn with: its family, bold and upright,
// also when Qt's own texts are in French (the style names of the font are not).
void TestIvrande::dialogueDePoliceSurLaPoliceDuPlateau() {
  commun::preparerApplication(*qApp, QStringLiteral("Ivrande"));
  auto f = ouvrir();
  const QFont plateau = f->findChild<VuePlateau*>("PaintBox")->policeLettres();
  QFont ouverte;
  QString style;
  QTimer::singleShot(0, this, [&] {
    auto* dialogue = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    if (!dialogue) return;
    ouverte = dialogue->currentFont();
    style = QFontDatabase::styleString(ouverte);
    if (!qEnvironmentVariableIsEmpty("IVRANDE_CAPTURES"))
      dialogue->grab().save(qEnvironmentVariable("IVRANDE_CAPTURES") + QStringLiteral("/police.png"));
    dialogue->reject();
  });
  f->MenuItemOptionsPoliceClick();
  QCOMPARE(ouverte.family(), QFontInfo(plateau).family());
  QVERIFY2(ouverte.bold() && !ouverte.italic(), qPrintable(style));
  QCOMPARE(QFontInfo(ouverte).styleName(), QFontInfo(plateau).styleName());
}

// Every command's key works: no shortcut answers to two things, none hides a title of the menu bar.
void TestIvrande::aucunConflitDeTouches() {
  auto f = ouvrir();
  QVERIFY2(commun::test::conflitsRaccourcisDesFenetres(*f).isEmpty(),
           qPrintable(commun::test::conflitsRaccourcisDesFenetres(*f).join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestIvrande)
#include "test_fenetres.moc"
