// The placement-quality dialog: its controls, the reactions of type and track bar, reading the
// settings and restoring on Annuler.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include "core/fichier_ini.h"
#include "ui/prmpose_f.h"

using korventil::TFormParamPose;

// The tests pin one rule per type: type 0 is fixed at 100% with the bar disabled, type 1 starts at
// 50% with a minimum of 10%, and type 2 starts at 90% with a minimum of 50%. Mouse, keyboard and
// settings must all lead to the same states.
class TestPrmPose : public QObject {
  Q_OBJECT

  template <typename T>
  static T* controle(TFormParamPose& f, const char* nom) {
    // Looks the control up by object name and gives null when no child of type T bears it, so
    // renaming a control in the dialog breaks these tests.
    return f.findChild<T*>(QString::fromLatin1(nom));
  }
  // Builds settings in memory: TQP holds the type and PQP the percentage. Values are stored
  // unchecked, which lets a test hand the dialog combinations it has to correct.
  static commun::FichierIni ini(int type, int pourcentage) {
    commun::FichierIni r;
    r.ecrireEntier("Paramètres", "TQP", type);
    r.ecrireEntier("Paramètres", "PQP", pourcentage);
    return r;
  }

 private slots:
  void apparence() {
    TFormParamPose f;
    QCOMPARE(f.windowTitle(), QStringLiteral("Qualité des solutions de la liste pour le choix de la pose"));
    // The designed layout, moved right by what the type group needs for its whole title.
    auto* groupe = controle<QGroupBox>(f, "RadioGroupTypeQualitePose");
    // 160 is the designed width of the group. If its title needs 190 pixels, the shift is 30, the
    // dialog is 545 wide and the bar starts at 206; a narrower group gives no shift.
    const int decalage = std::max(0, groupe->width() - 160);
    // Measured without the ampersand of the real title, which marks the shortcut and takes no
    // width.
    QVERIFY(groupe->width() >=
            groupe->fontMetrics().horizontalAdvance(QStringLiteral(" Type de qualité de la pose ")));
    QCOMPARE(f.size(), QSize(515 + decalage, 121));
    QVERIFY(!(f.windowFlags() & Qt::WindowCloseButtonHint));
    auto* barre = controle<QSlider>(f, "TrackBar");
    QVERIFY(barre);
    QCOMPARE(barre->geometry().topLeft(), QPoint(176 + decalage, 35));
    QCOMPARE(barre->width(), 323);
    QCOMPARE(barre->maximum(), 100);
    QCOMPARE(barre->pageStep(), 10);
    QCOMPARE(barre->tickInterval(), 2);
    QCOMPARE(controle<QGroupBox>(f, "RadioGroupTypeQualitePose")->title(),
             QStringLiteral(" T&ype de qualité de la pose "));
    QCOMPARE(controle<QRadioButton>(f, "Type2")->text(), QStringLiteral("&Rang (1er=100%)"));
    QVERIFY(controle<QPushButton>(f, "ButtonOK")->isDefault());
    QVERIFY(controle<QLabel>(f, "LabelProportion")->font().bold());
    // Without settings: type 0, 100%, the track bar disabled and its minimum 0.
    QCOMPARE(int(f.TypeQualite()), 0);
    QCOMPARE(int(f.PourcentageQualite()), 100);
    QVERIFY(!barre->isEnabled());
    QCOMPARE(barre->value(), 100);
    QCOMPARE(controle<QLabel>(f, "LabelMin")->text(), QStringLiteral("0%"));
    QCOMPARE(controle<QLabel>(f, "LabelProportion")->text(), QStringLiteral("100%"));
  }

  void typeEtBarre() {
    TFormParamPose f;
    auto* barre = controle<QSlider>(f, "TrackBar");
    QTest::mouseClick(controle<QRadioButton>(f, "Type1"), Qt::LeftButton);
    QCOMPARE(int(f.TypeQualite()), 1);
    // Choosing a type sets its starting value, so the 100 left by type 0 does not remain on the
    // bar.
    QCOMPARE(barre->value(), 50);
    QCOMPARE(barre->minimum(), 10);
    QVERIFY(barre->isEnabled());
    QCOMPARE(controle<QLabel>(f, "LabelMin")->text(), QStringLiteral("10%"));
    barre->setValue(64);
    QCOMPARE(int(f.PourcentageQualite()), 64);
    QCOMPARE(controle<QLabel>(f, "LabelProportion")->text(), QStringLiteral("64%"));
    // A ratio of 100% is the top.
    barre->setValue(100);
    // Reaching 100 with type 1 switches the dialog to type 0, which also disables the bar.
    QCOMPARE(int(f.TypeQualite()), 0);
    QVERIFY(controle<QRadioButton>(f, "Type0")->isChecked());
    QVERIFY(!barre->isEnabled());
    QTest::mouseClick(controle<QRadioButton>(f, "Type2"), Qt::LeftButton);
    QCOMPARE(barre->value(), 90);
    QCOMPARE(barre->minimum(), 50);
    // Type 2 keeps its type at 100, since the first rank is itself 100%; only type 1 turns into
    // type 0.
    barre->setValue(100);
    QCOMPARE(int(f.TypeQualite()), 2);
  }

  void typeAuClavier() {
    TFormParamPose f;
    f.show();
    // Focus and key handling need a window that is really on screen, hence the wait before the key
    // is sent.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto* top = controle<QRadioButton>(f, "Type0");
    top->setFocus();
    // The arrow moves to the next radio button of the group and checks it, so the type must react
    // without any mouse event.
    QTest::keyClick(top, Qt::Key_Down);
    QCOMPARE(int(f.TypeQualite()), 1);
    QCOMPARE(controle<QSlider>(f, "TrackBar")->value(), 50);
  }

  void lectureDesReglages() {
    TFormParamPose f;
    // Reading applies the same rule as the bar: type 1 at 100% becomes type 0.
    f.LireOptions(ini(1, 100));
    QCOMPARE(int(f.TypeQualite()), 0);
    QCOMPARE(int(f.PourcentageQualite()), 100);
    // 30 is under the minimum of type 2, so it is raised to 50, and it is this corrected value
    // that is written back below.
    f.LireOptions(ini(2, 30));
    QCOMPARE(int(f.TypeQualite()), 2);
    QCOMPARE(int(f.PourcentageQualite()), 50);
    QCOMPARE(controle<QSlider>(f, "TrackBar")->value(), 50);
    commun::FichierIni sortie;
    f.EcrireOptions(sortie);
    // The default of -1 is no valid setting, so a key that was not written makes the comparison
    // fail.
    QCOMPARE(sortie.lireEntier("Paramètres", "TQP", -1), 2);
    QCOMPARE(sortie.lireEntier("Paramètres", "PQP", -1), 50);
  }

  void annulerRestaure() {
    TFormParamPose f;
    f.LireOptions(ini(1, 35));
    // exec() blocks until the dialog closes, so the clicks are queued first and run inside its
    // event loop.
    QTimer::singleShot(0, &f, [&f] {
      QTest::mouseClick(f.findChild<QRadioButton*>(QStringLiteral("Type2")), Qt::LeftButton);
      f.findChild<QSlider*>(QStringLiteral("TrackBar"))->setValue(70);
      QCOMPARE(int(f.PourcentageQualite()), 70);
      QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("ButtonAnnuler")), Qt::LeftButton);
    });
    QCOMPARE(f.exec(), int(QDialog::Rejected));
    // The state from before exec() returns. 35 is below the minimum of 50 that type 2 set, so the
    // bar can show it only once the minimum of type 1 applies again.
    QCOMPARE(int(f.TypeQualite()), 1);
    QCOMPARE(int(f.PourcentageQualite()), 35);
    QCOMPARE(controle<QSlider>(f, "TrackBar")->value(), 35);
  }

  void okGarde() {
    TFormParamPose f;
    QTimer::singleShot(0, &f, [&f] {
      QTest::mouseClick(f.findChild<QRadioButton*>(QStringLiteral("Type1")), Qt::LeftButton);
      // The key goes to the dialog itself, which passes Return on to its default button, ButtonOK.
      QTest::keyClick(&f, Qt::Key_Return);
    });
    QCOMPARE(f.exec(), int(QDialog::Accepted));
    QCOMPARE(int(f.TypeQualite()), 1);
    QCOMPARE(int(f.PourcentageQualite()), 50);
  }
};

int executerTestPrmPose(int argc, char** argv) {
  TestPrmPose essai;
  return QTest::qExec(&essai, argc, argv);
}

#include "test_prmpose_f.moc"
