// The word search and the costly-tile list windows over the Creole edition: what the criterion field
// lets through, the checks' box, the words in display form, and the edition's costly tiles.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "engine/dico/dico.h"
#include "engine/langue.h"
#include "test/messages_interceptes.h"
#include "tests/ui/fenetre_essai.h"
#include "ui/listemots_f.h"
#include "ui/rechdico_f.h"

using namespace korventil;

namespace {

// The dictionary is built from tile codes, hence the conversion of each display form. AnB, BAn, BA
// and ChOu are two tiles long, FAnV three.
TDico listeCreole() {
  return TDico::depuisMots({AffichageVersCodes("AnB"), AffichageVersCodes("BAn"), AffichageVersCodes("BA"),
                            AffichageVersCodes("ChOu"), AffichageVersCodes("FAnV")},
                           Edition::creole());
}

void capturer(QWidget* w, const char* nom) { essai_fenetre::capturer(w, "MIRELVANA_CAPTURES", nom); }

}  // namespace

// QtTest runs each private slot as a test. Each slot builds its own dictionary and window, so
// neither depends on what the other selected.
class TestMotsCreoles : public QObject {
  Q_OBJECT

 private slots:
  void rechercheDeMots() {
    // Set up before the window, so that boxes raised while it is built or shown are counted too.
    commun::test::MessagesInterceptes messages;
    const TDico dico = listeCreole();
    TFormRechercheMots f(dico, "absent.txt");
    f.show();
    QCOMPARE(f.width(), 550);
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("LabelDoublesLettres"))->text(),
             QStringLiteral("Doubles lettres : « An », « Ch », « En », « Ng », « On », « Ou » et « Ui »."));
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("LabelInfosJokers"))->text(),
             QStringLiteral("Joker : « ? » remplace n'importe quel jeton."));
    // No list of new words to read, so no box about a missing one, and an empty status.
    QCOMPARE(messages.nombre(), 0);
    QVERIFY(f.statut().isEmpty());
    // Room for the longest criterion: 15 tiles of two letters each.
    QCOMPARE(f.critere()->maxLength(), 30);

    // Case kept; Q and the lower-case x dropped.
    QTest::keyClicks(f.critere(), QStringLiteral("AnQxB?"));
    QCOMPARE(f.critere()->text(), QStringLiteral("AnB?"));
    f.critere()->setText(QStringLiteral("B?"));
    // The criterion is taken as a rack, not a filter: B and a joker give BA, BAn and AnB, in
    // either order of the tiles. ChOu has no B, and FAnV needs three tiles.
    f.modeTirage()->setChecked(true);
    QTest::mouseClick(f.boutonRechercher(), Qt::LeftButton);
    QCOMPARE(messages.nombre(), 0);
    QCOMPARE(f.resultats()->toPlainText(), QStringLiteral("BA\nBAn\nAnB"));
    QCOMPARE(f.statut(), QStringLiteral("3 mots trouvé(s)"));
    capturer(&f, "recherche_mots");

    // The letters B and n are both accepted in the field, but n cannot follow B in a tile, so the
    // search itself refuses the text with a box.
    f.critere()->setText(QStringLiteral("Bn"));
    QTest::mouseClick(f.boutonRechercher(), Qt::LeftButton);
    QCOMPARE(messages.nombre(), 1);
    QCOMPARE(messages.dernier().titre, QStringLiteral("Recherche impossible"));
    QCOMPARE(
        messages.dernier().texte,
        QStringLiteral("Tout caractère \"n\" doit suivre un \"A\" (An), un \"E\" (En) ou un \"O\" (On)."));
    // Two letters but a single tile, so it falls under the minimum of 2: the length is counted in
    // tiles.
    f.critere()->setText(QStringLiteral("Ch"));
    QTest::mouseClick(f.boutonRechercher(), Qt::LeftButton);
    QCOMPARE(messages.dernier().texte,
             QStringLiteral("Vous devez entrer un tirage ou un filtre de 2 à 15 jetons."));
  }

  void listesDeJetonsChers() {
    const TDico dico = listeCreole();
    TFormListeMots f(dico, ".");
    f.show();
    QVERIFY(f.findChild<QGroupBox*>(QStringLiteral("RadioGroupNg")));
    QCOMPARE(f.cadre(2)->title(), QStringLiteral(" On "));
    QCOMPARE(f.groupe(2)->button(2)->text(), QStringLiteral("Deux On "));
    // The joker note appears once the count exceeds the tiles of the set: three An need one joker,
    // as do two Ui, while two On need none.
    QCOMPARE(f.groupe(0)->button(3)->text(), QStringLiteral("Trois An (nécessitant 1 joker)"));
    QCOMPARE(f.groupe(7)->button(2)->text(), QStringLiteral("Deux Ui (nécessitant 1 joker)"));
    QCOMPARE(f.cadre(8)->title(), QStringLiteral(" Jetons à 4 pts (An, En, On, F, V) "));
    QCOMPARE(f.groupe(8)->buttons().size(), 6);
    QCOMPARE(f.cadre(9)->title(), QStringLiteral(" Jetons à 10 points (H, Ng, Ui) "));
    QCOMPARE(f.modeLettres()->text(), QStringLiteral("Un nombre exact de &jetons :"));

    f.modeLettres()->click();
    // In these groups a button's id is the number of tiles asked for: 1 in the An group, then 2 in
    // the Ng group, which the summary adds up.
    f.groupe(0)->button(1)->click();
    f.groupe(6)->button(2)->click();
    QCOMPARE(f.resume()->text(), QStringLiteral("1 An + 2 Ng."));
    QVERIFY(f.boutonGenerer()->isEnabled());
    // After the switch to values the summary drops the An and Ng picks and counts only the value
    // group's choice.
    f.modeValeurs()->click();
    f.groupe(8)->button(2)->click();
    QCOMPARE(f.resume()->text(), QStringLiteral("2 jetons à 4 pts."));
    capturer(&f, "listemots");
  }
};

// Returns 0 only when every slot passes, which the program's main combines with the other windows'
// results.
int executerTestMotsCreoles(int argc, char** argv) {
  TestMotsCreoles t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_mots_creoles_f.moc"
