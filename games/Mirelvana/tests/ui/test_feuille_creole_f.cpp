// The match sheet window of the Creole edition: a joker laid this turn shows in grey, underlined, in
// its capital.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

#include "../../fixtures/tour_joker_creole.h"
#include "ui/feuille_f.h"

using namespace korventil;
using namespace korventil::essai_creole;

namespace {

class TestFeuilleCreole : public QObject {
  Q_OBJECT
 private slots:
  void jokerPoseEnGris() {
    TourJokerCreole t;
    TFormFeuilleMatch fenetre(t.feuille);
    fenetre.show();
    fenetre.actualiser();
    const QString dossier = qEnvironmentVariable("MIRELVANA_CAPTURES");
    if (!dossier.isEmpty()) fenetre.grab().save(dossier + QStringLiteral("/feuille_joker.png"));

    auto* zone = fenetre.findChild<QTextEdit*>();
    QVERIFY(zone);
    const QTextBlock rangee = zone->document()->findBlockByNumber(2);
    QVERIFY(rangee.text().startsWith(QStringLiteral("  1. ")));
    QCOMPARE(rangee.text().mid(17, 3), QStringLiteral("AÇE"));
    // The format of a character is the one of the cursor placed just after it.
    const auto format = [&rangee, zone](int colonne) {
      QTextCursor curseur(zone->document());
      curseur.setPosition(rangee.position() + colonne + 1);
      return curseur.charFormat();
    };
    for (int colonne : {19, 39}) {
      QCOMPARE(format(colonne).foreground().color(), QColor(128, 128, 128));
      QVERIFY(format(colonne).fontUnderline());
      QCOMPARE(format(colonne - 1).foreground().color(), QColor(Qt::white));
      QVERIFY(format(colonne - 1).fontUnderline());
    }
  }
};

}  // namespace

int executerTestFeuilleCreole(int argc, char** argv) {
  TestFeuilleCreole t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_feuille_creole_f.moc"
