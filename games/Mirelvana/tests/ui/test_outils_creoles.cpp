// The turn's tool windows over the Creole edition: draw entry, tile situation and definition lookup.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "core/aleatoire.h"
#include "engine/outils/saisie_tirage.h"
#include "engine/outils/situation_jetons.h"
#include "engine/partie/partie.h"
#include "test/dossier_temporaire.h"
#include "tests/ui/fenetre_essai.h"
#include "ui/definition_f.h"
#include "ui/prmsrcdef_f.h"
#include "ui/saisietirage_f.h"
#include "ui/situationjetons_f.h"

using namespace korventil;
using essai_fenetre::envoyerTexte;

namespace {

// Letter codes of the Creole alphabet used below.
constexpr uint8_t C_JOKER = 1, C_A = 2, C_AN = 3, C_CH = 5, C_NG = 18, C_OU = 21, C_Z = 30;

// A game whose bag is in tile order: the first draw is both jokers and five A.
struct PartieCreole {
  PartieCreole() : partie(Edition::creole(), alea) {
    partie.TypeTirage = 1;
    partie.Tour = 1;
    for (int i = 1; i <= 103; ++i) partie.Sac[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    partie.Tirer();
  }
  commun::AleatoireScripte alea;
  TPartie partie;
};

QColor couleurCaractere(QTextEdit* zone, int position) {
  QTextCursor curseur(zone->document());
  curseur.setPosition(position + 1);
  return curseur.charFormat().foreground().color();
}

void capturer(QWidget* w, const char* nom) { essai_fenetre::capturer(w, "MIRELVANA_CAPTURES", nom); }

}  // namespace

class TestOutilsCreoles : public QObject {
  Q_OBJECT

 private slots:
  void saisieTirageTrenteBoutons() {
    PartieCreole p;
    TSaisieTirage saisie(p.partie);
    TFormSaisieTirage f(saisie, p.partie.edition());
    QCOMPARE(f.size(), QSize(281, 192));
    QCOMPARE(f.nouveauTirage()->text(), QStringLiteral("??AAAAA"));
    QCOMPARE(f.bouton(C_JOKER)->text(), QStringLiteral("&?"));
    QCOMPARE(f.bouton(C_CH)->text(), QStringLiteral("&Ch"));
    QCOMPARE(f.bouton(C_Z)->text(), QStringLiteral("&Z"));
    // Tiles reached by a symbol key carry no accelerator and show the key.
    QCOMPARE(f.bouton(C_NG)->text(), QStringLiteral("Ng"));
    QCOMPARE(f.bouton(C_NG)->toolTip(), QStringLiteral("$"));
    QCOMPARE(f.bouton(C_OU)->toolTip(), QStringLiteral("\u00F9"));
    QCOMPARE(f.bouton(10)->geometry(), QRect(16, 56, 25, 25));  // G opens the second row of eight
    QCOMPARE(f.bouton(C_Z)->geometry(), QRect(144, 120, 25, 25));
    QCOMPARE(f.bouton(C_JOKER)->geometry(), QRect(176, 120, 25, 25));
    QCOMPARE(f.boutonOK()->geometry(), QRect(207, 120, 58, 25));

    for (int i = 0; i < 3; ++i) QTest::keyClick(&f, Qt::Key_Backspace);
    QCOMPARE(f.nouveauTirage()->text(), QStringLiteral("??AA"));
    QVERIFY(f.bouton(C_NG)->isEnabled());
    // Both jokers are on the rack: "?" finds none left in the bag.
    QVERIFY(!f.bouton(C_JOKER)->isEnabled());
    envoyerTexte(&f, QStringLiteral("?$"));
    QCOMPARE(f.nouveauTirage()->text(), QStringLiteral("??AANg"));
    QCOMPARE(saisie.nombreNouveaux(), 5);
    // Backspace takes the whole two-letter tile back.
    QTest::keyClick(&f, Qt::Key_Backspace);
    QCOMPARE(f.nouveauTirage()->text(), QStringLiteral("??AA"));
    QCOMPARE(saisie.nombreNouveaux(), 4);
    QVERIFY(!f.boutonOK()->isEnabled());
    // The symbol keys by their text whatever the key code (even through AltGr), and C and U for Ch
    // and Ui.
    QKeyEvent altGr(QEvent::KeyPress, Qt::Key_0, Qt::GroupSwitchModifier, QStringLiteral("@"));
    QApplication::sendEvent(&f, &altGr);
    envoyerTexte(&f, QStringLiteral("c\u00F9"));
    QCOMPARE(f.nouveauTirage()->text(), QStringLiteral("??AAAnChOu"));
    QVERIFY(saisie.complet());
    QVERIFY(f.boutonOK()->isEnabled());
    for (uint8_t c = C_JOKER; c <= C_Z; ++c) QVERIFY(!f.bouton(c)->isEnabled());
    capturer(&f, "saisie_tirage");
    QVERIFY(saisie.valider());
    QCOMPARE(p.partie.codeJeton(p.partie.Chevalet[5]), C_AN);
    QCOMPARE(p.partie.codeJeton(p.partie.Chevalet[7]), C_OU);
  }

  void saisieTirageSymboleSansJeton() {
    PartieCreole p;
    // Every Ou tile already drawn: "ù" presses nothing.
    for (int pos = p.partie.ProchainJeton; pos <= 103; ++pos)
      if (p.partie.codeJeton(p.partie.Sac[static_cast<size_t>(pos)]) == C_OU)
        p.partie.Sac[static_cast<size_t>(pos)] = p.partie.Sac[8];
    TSaisieTirage saisie(p.partie);
    TFormSaisieTirage f(saisie, p.partie.edition());
    QTest::keyClick(&f, Qt::Key_Backspace);
    envoyerTexte(&f, QStringLiteral("\u00F9"));
    QCOMPARE(f.nouveauTirage()->text(), QStringLiteral("??AAAA"));
    envoyerTexte(&f, QStringLiteral("a"));
    QCOMPARE(f.nouveauTirage()->text(), QStringLiteral("??AAAAA"));
  }

  void situationCentTroisJetons() {
    PartieCreole p;
    TFormSituationJetons f(calculerSituation(p.partie), p.partie.edition());
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("LabelLegende1"))->text(),
             QStringLiteral("Jetons du sac 96"));
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("LabelAn"))->text(), QStringLiteral("An"));
    QVERIFY(f.findChild<QLabel*>(QStringLiteral("LabelSacOu")));
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("LabelChv_"))->text(), QStringLiteral("2"));
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("LabelPlt_"))->text(), QStringLiteral("0"));
    int attendu = 0;
    for (int j = 1; j <= 103; ++j)
      attendu += j <= 2 ? 1 : static_cast<int>(p.partie.AffichageJeton(j).size());
    const QString ordre = f.ordreTirage()->toPlainText();
    QCOMPARE(ordre.size(), attendu);
    // The first An tile comes after two jokers and the A tiles; both its letters take the bag colour.
    const int an = static_cast<int>(ordre.indexOf(QStringLiteral("An")));
    QVERIFY(an > 2);
    QCOMPARE(couleurCaractere(f.ordreTirage(), an - 1), QColor(0, 128, 0));
    QCOMPARE(couleurCaractere(f.ordreTirage(), an), QColor(0, 128, 0));
    QCOMPARE(couleurCaractere(f.ordreTirage(), an + 1), QColor(0, 128, 0));
    QCOMPARE(couleurCaractere(f.ordreTirage(), 6), QColor(255, 128, 0));
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    capturer(&f, "situation_jetons");
  }

  void definitionUneSource() {
    commun::test::DossierTemporaire dossier;
    TFormDefinitionMot f(dossier.chemin() / "Mirelvana.ini", 0, nullptr, Edition::creole());
    QCOMPARE(f.size(), QSize(486, 129));
    QCOMPARE(f.sources()->count(), 1);
    QCOMPARE(f.sources()->itemText(0), QStringLiteral("Haïti-Référence"));
    QCOMPARE(f.sources()->width(), 413);
    QCOMPARE(f.champMot()->width(), 409);
    QCOMPARE(f.champMot()->maxLength(), 30);
    f.definirMot(QStringLiteral("ANPIL") + QString(30, QLatin1Char('x')));
    QCOMPARE(f.champMot()->text().size(), 30);
    QVERIFY(f.champMot()->text().startsWith(QStringLiteral("anpil")));
    capturer(&f, "definition");

    // The sources dialog: only the built-in row is locked, so rows 2 to 4 take the player's own.
    TFormParamSrcDef sources(dossier.chemin() / "Mirelvana.ini", QString(), nullptr, Edition::creole());
    QCOMPARE(sources.motTest()->text(), QStringLiteral("ayisyen"));
    QCOMPARE(sources.nom(1)->text(), QStringLiteral("Haïti-Référence"));
    QVERIFY(!sources.nom(1)->isEnabled());
    QVERIFY(sources.nom(2)->isEnabled());
    QVERIFY(sources.adresse(2)->isEnabled());
    QCOMPARE(sources.nom(2)->text(), QString());
  }
};

int executerTestOutilsCreoles(int argc, char** argv) {
  TestOutilsCreoles t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_outils_creoles.moc"
