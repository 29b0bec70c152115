// The corridor renderer on known positions, drawn into a QImage and checked on the pixels its tables fix.
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <string>

#include "core/aleatoire.h"
#include "engine/partie.h"
#include "tests/ui/essais.h"
#include "ui/dessin.h"

using namespace zerd3dw;

namespace {

// An empty 10 x 10 board with the left rider at (5,5) heading east on `etage`, the right one far away.
std::string plateau(int etage) {
  std::string t = "10x10";
  for (int e = 0; e < 2; ++e) {
    t += ';';
    for (int y = 0; y < 10; ++y) t += (y ? "/" : "") + std::string(10, '.');
  }
  return t + ";5,5," + std::to_string(etage) + ",1,0;0,0,1,3,0";
}

QColor pixelVue(const QImage& image, int p, int u, int v) { return image.pixelColor(pointVue(p, u, v)); }

bool blancPres(const QImage& image, int p, int u, int v) {
  for (int dv = -1; dv <= 1; ++dv)
    if (pixelVue(image, p, u, v + dv) == QColor(Qt::white)) return true;
  return false;
}

}  // namespace

class TestDessin : public QObject {
  Q_OBJECT

 private:
  QImage dessiner(const Partie& partie) {
    QImage image(LARGEUR_ECRAN, HAUTEUR_ECRAN, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter peintre(&image);
    // No spark: every draw of 0..99 gives 1, never a multiple of 7.
    commun::AleatoireScripte alea;
    for (int i = 0; i < 10; ++i) alea.ajouter(1);
    dessinerVue(peintre, partie, 0, alea);
    return image;
  }

 private slots:
  void murDroitDevantCacheLeReste() {
    commun::AleatoireScripte alea;
    Partie partie(alea);
    QVERIFY(partie.chargerTexte(plateau(0)));
    partie.definirCase(0, 6, 5, CUBE);          // (0,1)
    partie.definirCase(0, 8, 5, CUBE);          // (0,3): hidden behind it
    partie.definirCase(0, 7, 3, TRACE_DROITE);  // (-2,2): cut at the wall's edge, column 25
    const QImage image = dessiner(partie);
    const QColor cube2(168, 224, 168);
    QCOMPARE(pixelVue(image, 0, 100, 100), cube2);
    QCOMPARE(pixelVue(image, 0, 25, 25), cube2);
    QCOMPARE(pixelVue(image, 0, 174, 174), cube2);
    QCOMPARE(pixelVue(image, 0, 175, 100), QColor(Qt::black));
    // (-2,2): its side, cut at the wall's edge, from column 20 to 25 (shade 5), its front before it (4).
    QCOMPARE(pixelVue(image, 0, 22, 100), QColor(48, 96, 144));
    QCOMPARE(pixelVue(image, 0, 10, 100), QColor(56, 112, 168));
    QCOMPARE(pixelVue(image, 0, 10, 60), QColor(Qt::black));
    QCOMPARE(image.pixelColor(147 + 21, 192 + 6) != QColor(Qt::black), true);  // "EST"
  }

  void mursLateraux() {
    commun::AleatoireScripte alea;
    Partie partie(alea);
    QVERIFY(partie.chargerTexte(plateau(0)));
    partie.definirCase(0, 5, 4, TRACE_DROITE);  // (-1,0): the wall on the left, shade 1
    partie.definirCase(0, 6, 6, TRACE_GAUCHE);  // (1,1): beside the next cell, shades 2 and 3
    const QImage image = dessiner(partie);
    QCOMPARE(pixelVue(image, 0, 10, 100), QColor(80, 160, 240));
    QCOMPARE(pixelVue(image, 0, 190, 100), QColor(216, 144, 72));  // face 24, front, shade 2
    QCOMPARE(pixelVue(image, 0, 165, 100), QColor(192, 128, 64));  // face 22, side, shade 3
    QCOMPARE(pixelVue(image, 0, 100, 100), QColor(Qt::black));
  }

  void autreEtageEnCroix() {
    commun::AleatoireScripte alea;
    Partie partie(alea);
    for (int etage : {0, 1}) {
      QVERIFY(partie.chargerTexte(plateau(etage)));
      partie.definirCase(1 - etage, 6, 5, CUBE);  // ahead at depth 1, on the other floor
      const QImage image = dessiner(partie);
      // The diagonal (73,73)-(175,25) crosses u = 124 near v = 49; on the floor, near 200 - 49.
      const int v = etage == 0 ? 49 : 151;
      QVERIFY2(blancPres(image, 0, 124, v), etage == 0 ? "plafond" : "sol");
      QCOMPARE(pixelVue(image, 0, 100, 100), QColor(Qt::black));
    }
  }

  void chiffresSeptSegments() {
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
      QPainter peintre(&image);
      for (int i = 0; i < 3; ++i) dessinerCadreChiffre(peintre, 20 * i, 0);
      dessinerChiffre(peintre, 0, 0, 8, Qt::white);
      dessinerChiffre(peintre, 20, 0, 1, Qt::white);
      dessinerChiffre(peintre, 40, 0, 10, Qt::white);
    }
    const std::array<QPoint, 7> graines = {QPoint(8, 2),  QPoint(8, 10), QPoint(8, 18), QPoint(2, 6),
                                           QPoint(14, 6), QPoint(2, 14), QPoint(14, 14)};
    const std::array<bool, 7> un = {false, false, false, false, true, false, true};
    for (size_t s = 0; s < 7; ++s) {
      QCOMPARE(image.pixelColor(graines[s]), QColor(Qt::white));
      QCOMPARE(image.pixelColor(graines[s] + QPoint(20, 0)) == QColor(Qt::white), un[s]);
      QCOMPARE(image.pixelColor(graines[s] + QPoint(40, 0)), QColor(Qt::black));
    }
    QCOMPARE(image.pixelColor(8, 6), QColor(Qt::black));  // the holes stay black
    QCOMPARE(image.pixelColor(0, 0), QColor(28, 56, 28));
  }

  void distanceEtCarte() {
    commun::AleatoireScripte alea;
    Partie partie(alea);
    partie.nouvellePartie();  // 20 x 20: riders 6.00 apart
    QImage image(LARGEUR_ECRAN, HAUTEUR_ECRAN, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
      QPainter peintre(&image);
      dessinerEcran(peintre, partie, alea);
      dessinerCaseCarte(peintre, partie, {2, 3, 9});
    }
    // Tens 0: top lit; units 6: upper right dark; decimal point white.
    QCOMPARE(image.pixelColor(289 + 8, 188 + 2), QColor(Qt::white));
    QCOMPARE(image.pixelColor(309 + 14, 188 + 6), QColor(Qt::black));
    QCOMPARE(image.pixelColor(309 + 2, 188 + 14), QColor(Qt::white));
    QCOMPARE(image.pixelColor(328, 205), QColor(Qt::white));
    // Scores 0: orange and blue zeros.
    QCOMPARE(image.pixelColor(299 + 2, 8 + 6), QColor(252, 168, 84));
    QCOMPARE(image.pixelColor(343 + 2, 8 + 6), QColor(84, 168, 252));
    // Map cell (2,3) of 8 x 6 pixels, one black line before the next cell.
    QCOMPARE(image.pixelColor(250 + 16, 220 + 18), QColor(108, 72, 36));
    QCOMPARE(image.pixelColor(250 + 16 + 6, 220 + 18 + 4), QColor(108, 72, 36));
    QCOMPARE(image.pixelColor(250 + 16 + 7, 220 + 18), QColor(Qt::black));
    QCOMPARE(image.pixelColor(248, 218), QColor(Qt::white));
    QCOMPARE(image.pixelColor(249 + 160 + 1, 219), QColor(Qt::white));
  }

  void eclatRouge() {
    QImage image(LARGEUR_ECRAN, HAUTEUR_ECRAN, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
      QPainter peintre(&image);
      dessinerEclatCollision(peintre, 2, 255);
    }
    QCOMPARE(image.pixelColor(388, 7), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(589, 208), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(590, 208), QColor(Qt::black));
    QCOMPARE(image.pixelColor(100, 100), QColor(Qt::black));
  }
};

int executerTestsDessin(int argc, char** argv) {
  TestDessin essai;
  return QTest::qExec(&essai, argc, argv);
}

#include "test_dessin.moc"
