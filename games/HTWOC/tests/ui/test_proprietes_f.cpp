// Window tests of the property dialogs: the square card in its operation modes, buildings, purchases
// between players (a property, the jail cards) and the price entry.
#include "tests/ui/fenetres_essai.h"

using namespace htwoc;
using namespace htwoc::essai;

class TestProprietes : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    dossier_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dossier_->isValid());
  }

  void consultationDesProprietes() {
    commun::AleatoireDefaut alea;
    TFormPlateau f(Edition::occitane(), alea, dossier_->path().toStdString());
    f.show();
    QList<int> vues;
    QString texte;
    Repondeur r([&](QWidget* w) {
      auto* d = qobject_cast<TFormInfoPrp*>(w);
      vues << d->caseJeu();
      d->findChild<QPushButton*>(QStringLiteral("avant"))->click();  // from 1 back over the start: 39
      vues << d->caseJeu();
      d->findChild<QPushButton*>(QStringLiteral("apres"))->click();
      d->findChild<QPushButton*>(QStringLiteral("apres"))->click();  // 2 is a card square: 3
      vues << d->caseJeu();
      texte = d->champ(QStringLiteral("nom"));
      cliquer(w, "ok");
    });
    // A double click on square 1 (bottom row, second from the right).
    QTest::mouseDClick(f.zone(), Qt::LeftButton, {}, QPoint(360, 400));
    QCOMPARE(vues, (QList<int>{1, 39, 3}));
    QCOMPARE(texte, QString::fromStdString(f.partie().plateau().nomCase(3)));
  }

  // End of turn: the menu leads to the card in build mode, which builds evenly and walks on.
  void constructionParLaCarte() {
    commun::AleatoireDefaut alea;
    TFormPlateau f(Edition::occitane(), alea, dossier_->path().toStdString());
    f.show();
    Partie& p = f.partie();
    p.NouvellePartie(2);
    Disposition(p).donnerCase(6, 0, 1).donnerCase(8, 0, 1).donnerCase(9, 0, 0);
    QList<int> cartes;
    QString action;
    bool leveeActive = true;
    int menus = 0;
    auto message = [](QWidget* w) { return w->objectName() == QLatin1String("AffMsg"); };
    Repondeur messages(reponseParDefaut, message);
    Repondeur r(
        [&](QWidget* w) {
          const QString nom = w->objectName();
          if (nom == QLatin1String("OpAchats")) {
            if (menus++ == 0) {
              leveeActive = w->findChild<QPushButton*>(QStringLiteral("levee"))->isEnabled();
              cliquer(w, "construction");
            } else {
              cliquer(w, "fin");
            }
          } else if (auto* d = qobject_cast<TFormInfoPrp*>(w)) {
            action = d->boutonAction()->text();
            // Two builds, each answered by its messages, then the card shows the next square.
            for (int i = 0; i < 2; ++i) {
              cartes << d->caseJeu();
              d->boutonAction()->click();
            }
            cartes << d->caseJeu();
            cliquer(w, "finir");
          } else {
            reponseParDefaut(w);
          }
        },
        [&](QWidget* w) { return !message(w); });
    QCOMPARE(f.operationsFinTour(0), FinDeTour::Suite);
    QVERIFY(!leveeActive);
    QCOMPARE(action, QStringLiteral("&Bastir à F5000"));
    QCOMPARE(cartes, (QList<int>{9, 9, 6}));  // 9 levels the group, then takes the lead
    QCOMPARE(p.plateau()[9].constructions, 2);
    QCOMPARE(p.plateau()[6].constructions, 1);
    QCOMPARE(menus, 2);
  }

  // Buying from another player: the card in purchase mode asks a price; the owner accepts.
  void achatDUneProprieteAUnJoueur() {
    commun::AleatoireDefaut alea;
    TFormPlateau f(Edition::occitane(), alea, dossier_->path().toStdString());
    f.show();
    Partie& p = f.partie();
    p.NouvellePartie(2);
    {
      Disposition d(p);
      d.options().achatsSiToutVendu = 0;
      d.joueur(0).peutAcheter = true;
      d.donnerCase(5, 1);
    }
    QString action, titre;
    int menus = 0;
    Repondeur r([&](QWidget* w) {
      const QString nom = w->objectName();
      if (nom == QLatin1String("OpAchAPart")) {
        ++menus;
        QVERIFY(!w->findChild<QPushButton*>(QStringLiteral("cartes"))->isEnabled());
        cliquer(w, "proprietes");
      } else if (auto* d = qobject_cast<TFormInfoPrp*>(w)) {
        action = d->boutonAction()->text();
        titre = d->windowTitle();
        cliquer(d->boutonAction());
      } else if (nom == QLatin1String("DmdPrix")) {
        cliquer(w, "ok");  // the default: the square's price
      } else if (auto* m = qobject_cast<TFormMessage*>(w); m && m->question()) {
        cliquer(m->boutonOk());  // the owner accepts the price
      } else {
        reponseParDefaut(w);
      }
    });
    f.achatsParticuliers(0);
    QCOMPARE(titre, QStringLiteral("Cròmpa d'una proprietat"));
    QCOMPARE(action, QStringLiteral("&Crompar"));  // the price is negotiated
    QCOMPARE(p.plateau()[5].proprietaire, 1);
    QCOMPARE(p.joueur(0).especes, CAPITAL_INITIAL - 20000);
    QCOMPARE(p.joueur(1).especes, CAPITAL_INITIAL + 20000);
    QCOMPARE(menus, 1);  // nothing left to buy: the menu closes at once
  }

  // A seller holding both jail cards sells the community-chest card first, then is offered again.
  void achatDesCartesDeSortie() {
    commun::AleatoireDefaut alea;
    TFormPlateau f(Edition::occitane(), alea, dossier_->path().toStdString());
    f.show();
    Partie& p = f.partie();
    p.NouvellePartie(2);
    {
      Disposition d(p);
      d.joueur(1).cartesSortie = 3;
      d.etat().cartes.sortieDetenue = {true, true};
    }
    int prix = 0, menus = 0;
    bool proprietes = true;
    QList<int> cartesDuVendeur;
    Repondeur r([&](QWidget* w) {
      const QString nom = w->objectName();
      if (nom == QLatin1String("OpAchAPart")) {
        ++menus;
        proprietes = w->findChild<QPushButton*>(QStringLiteral("proprietes"))->isEnabled();
        cliquer(w, "cartes");
      } else if (nom == QLatin1String("DmdPrix")) {
        ++prix;
        cartesDuVendeur << p.joueur(1).cartesSortie;
        cliquer(w, "ok");  // the default F5000
      } else if (auto* m = qobject_cast<TFormMessage*>(w); m && m->question()) {
        cliquer(m->boutonOk());  // the seller accepts
      } else {
        reponseParDefaut(w);
      }
    });
    f.achatsParticuliers(0);
    QVERIFY(!proprietes);
    QCOMPARE(menus, 1);  // nothing left to buy afterwards: the menu does not come back
    QCOMPARE(cartesDuVendeur, (QList<int>{3, 2}));
    QCOMPARE(prix, 2);
    QCOMPARE(p.joueur(0).cartesSortie, 3);
    QCOMPARE(p.joueur(1).cartesSortie, 0);
    QCOMPARE(p.joueur(0).especes, CAPITAL_INITIAL - 10000);
  }

  void prixParPasDe50() {
    TFormPrix d(nullptr, Edition::occitane().fenetres, "Jugaire1", 10000, "Bolevard");
    d.champ()->setText(QStringLiteral("1234"));
    d.plus();
    QCOMPARE(d.prix(), 1250);
    d.champ()->setText(QStringLiteral("99999999"));
    d.moins();
    QCOMPARE(d.prix(), 1200);  // out of range: the previous price stays
  }

 private:
  std::unique_ptr<QTemporaryDir> dossier_;
};

int executerTestProprietes(int argc, char** argv) {
  TestProprietes essai;
  return QTest::qExec(&essai, argc, argv);
}

#include "test_proprietes_f.moc"
