// The progress window: its look, its gauge as the engine drives it, and a real load shown through it.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QtTest>

#include "engine/dico/dico.h"
#include "qt/messages.h"
#include "test/dossier_temporaire.h"
#include "test/messages_interceptes.h"
#include "tests/engine/dico_essai.h"
#include "ui/patience_f.h"

using korventil::TFormPatience;

// Each private slot is one test, found by Qt Test through the meta-object. They follow the window
// from its bare look, through steps set by hand with etape and avancer, to real loads that drive
// it; ecrireListe stays outside the slots, so it is never run as a test.
class TestPatience : public QObject {
  Q_OBJECT

 private slots:
  void apparence() {
    TFormPatience patience;
    patience.afficher();
    QCOMPARE(patience.size(), QSize(400, 40));
    QVERIFY(patience.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!patience.isModal());
    QCOMPARE(patience.palette().color(QPalette::Window), QColor(Qt::black));
    auto* panel = patience.findChild<QLabel*>(QStringLiteral("Panel"));
    auto* gauge = patience.findChild<QProgressBar*>(QStringLiteral("Gauge"));
    // QVERIFY leaves the test on failure, so the pointers below are dereferenced only when both
    // children were found.
    QVERIFY(panel && gauge);
    QCOMPARE(panel->height(), 16);
    QCOMPARE(gauge->height(), 24);
    QCOMPARE(panel->geometry().top(), 0);
    // QRect::bottom() is top + height - 1: the gauge starts under the 16-pixel panel, and 16 + 24
    // - 1 = 39, the last row of the 40-pixel window.
    QCOMPARE(gauge->geometry().bottom(), 39);
    QCOMPARE(panel->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(panel->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(gauge->value(), 0);
    QVERIFY(gauge->isTextVisible());
  }

  void etapesSuccessives() {
    TFormPatience patience;
    patience.afficher();
    // Taken once the window is shown, to prove later that a second step does not move it.
    const QPoint place = patience.pos();
    // etape takes the text, then the two ends of the range. With 0 to 788500, position 394250 is
    // exactly half.
    patience.etape("Chargement du dictionnaire de mots en cours. Veuillez patienter SVP...", 0, 788500);
    patience.avancer(394250);
    QCOMPARE(patience.pourcentage(), 50);
    patience.avancer(788500);
    QCOMPARE(patience.pourcentage(), 100);
    // The index step reuses the window: new text and range, same place.
    patience.etape("Chargement du dictionnaire de recherche en cours. Veuillez patienter SVP...", 1, 15);
    QCOMPARE(patience.texte(),
             QStringLiteral("Chargement du dictionnaire de recherche en cours. Veuillez patienter SVP..."));
    QCOMPARE(patience.pourcentage(), 0);
    // The percentage is measured from the start of the range, not from zero: (8 - 1) / (15 - 1) =
    // 7 / 14 = 50%, where 8 / 15 would give 53%.
    patience.avancer(8);
    QCOMPARE(patience.pourcentage(), 50);
    QCOMPARE(patience.pos(), place);
    QVERIFY(patience.isVisible());
  }

  void chargementAffiche() {
    commun::test::DossierTemporaire dossier;
    ecrireListe(dossier);
    // Declared before the dictionary, which receives its address, so the window outlives it. The
    // test never calls afficher: the load has to show it.
    TFormPatience patience;
    const korventil::TDico dico(korventil::Edition::francaise(), essai::table({{2, 6}, {5, 15}}),
                                dossier.chemin(), &patience);
    QVERIFY(dico.Charge());
    // Shown by the first step, hidden by the end the load reports; the last step stays on it.
    QVERIFY(patience.isHidden());
    QCOMPARE(patience.texte(),
             QStringLiteral("Chargement du dictionnaire de recherche en cours. Veuillez patienter SVP..."));
    QCOMPARE(patience.position(), 15);
    QCOMPARE(patience.pourcentage(), 100);
  }

  void chargementAvecMessage() {
    commun::test::MessagesInterceptes interceptes;
    // A reference to the list of received messages, so those of later loads can be read through it
    // without asking again.
    const auto& messages = interceptes.recus();
    commun::test::DossierTemporaire dossier;
    const auto table = essai::table({{2, 6}, {5, 15}});
    // The folder is still empty here, so the load stops at the word list and reports one message.
    QVERIFY(!korventil::chargerDicoAvecPatience(korventil::Edition::francaise(), table, dossier.chemin())
                 .Charge());
    QCOMPARE(interceptes.nombre(), 1);
    QCOMPARE(messages[0].type, commun::TypeMessage::Erreur);
    QCOMPARE(messages[0].texte, QStringLiteral("Le fichier L23456789ABCDEF est introuvable !"));
    QCOMPARE(messages[0].titre, QStringLiteral("Erreur inattendue"));

    // A load that fails once the window is up still closes it.
    ecrireListe(dossier);
    // The word list is now valid and only the index is replaced by a single byte, which makes the
    // load fail in its second step, after the window has appeared.
    dossier.ecrire("R23456789ABCDEF", "\x01");
    QVERIFY(!korventil::chargerDicoAvecPatience(korventil::Edition::francaise(), table, dossier.chemin())
                 .Charge());
    QCOMPARE(interceptes.nombre(), 2);
    // Only the start is compared; the text after the colon details the damage and is left free.
    QVERIFY(messages[1].texte.startsWith(QStringLiteral("Le fichier R23456789ABCDEF est endommagé : ")));
    QCOMPARE(messages[1].titre, QStringLiteral("Erreur inattendue"));
    // topLevelWidgets() also returns hidden windows, so this proves that the progress window was
    // destroyed and not just hidden.
    for (QWidget* fenetre : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<TFormPatience*>(fenetre));

    // Restores the index damaged above. The count staying at 2 shows that a successful load adds
    // no message.
    ecrireListe(dossier);
    QVERIFY(korventil::chargerDicoAvecPatience(korventil::Edition::francaise(), table, dossier.chemin())
                .Charge());
    QCOMPARE(interceptes.nombre(), 2);
    for (QWidget* fenetre : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<TFormPatience*>(fenetre));
  }

 private:
  // Writes a matching word list and index. In the index, the two-letter keys come first, vides(2)
  // covers lengths 3 and 4, then comes a five-letter key, and vides(10) covers lengths 6 to 15. A
  // key holds letters in alphabetical order, so AIMER and MARIE share AEIMR.
  static void ecrireListe(const commun::test::DossierTemporaire& dossier) {
    dossier.ecrire("L23456789ABCDEF", essai::emballer("AHAIASAIMERMARIERAMI"));
    dossier.ecrire("R23456789ABCDEF", essai::IndexEssai()
                                          .classes({{"AH", {0}}, {"AI", {1}}, {"AS", {2}}})
                                          .vides(2)
                                          .classes({{"AEIMR", {0, 1, 2}}})
                                          .vides(10)
                                          .octets());
  }
};

// Returns the result of qExec, which is zero when every test passes.
int executerTestPatience(int argc, char** argv) {
  TestPatience essai;
  return QTest::qExec(&essai, argc, argv);
}

#include "test_patience_f.moc"
