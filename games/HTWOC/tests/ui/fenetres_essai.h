// What the window tests share: a responder that answers each modal dialog as it opens, clicks that may
// open dialogs of their own, the quick default answers and the players' set-up.
#pragma once

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "core/aleatoire.h"
#include "core/chemins.h"
#include "engine/edition.h"
#include "fixtures/etat_essai.h"
#include "test/messages_interceptes.h"
#include "test/ouvertures_interceptees.h"
#include "ui/aide_f.h"
#include "ui/bilan_f.h"
#include "ui/configuration_f.h"
#include "ui/dialogues_tour.h"
#include "ui/evolution_f.h"
#include "ui/joueurs_f.h"
#include "ui/operations_f.h"
#include "ui/options_f.h"
#include "ui/plateau_f.h"
#include "ui/presentation_f.h"
#include "ui/records_f.h"
#include "ui/zone_plateau.h"

namespace htwoc::essai {

// Counts each showing of a window of the given object name, from the show event itself: a dialog that
// closes by itself (a computer's dice) is counted even when it is gone before a responder's timer fires.
class Apparitions : public QObject {
 public:
  Apparitions(QString nom, std::function<void()> vue) : nom_(std::move(nom)), vue_(std::move(vue)) {
    qApp->installEventFilter(this);
  }
  ~Apparitions() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (evenement->type() == QEvent::Show && objet->isWidgetType() && objet->objectName() == nom_ &&
        static_cast<QWidget*>(objet)->isWindow())
      vue_();
    return false;
  }

 private:
  QString nom_;
  std::function<void()> vue_;
};

// Answers each modal dialog as it opens, through `reponse` (called with the dialog on top).
class Repondeur {
 public:
  // `prend`, when given, chooses the dialogs this one answers (another may answer the rest, even
  // from inside this one's answer: each has its own timer).
  explicit Repondeur(std::function<void(QWidget*)> reponse, std::function<bool(QWidget*)> prend = {})
      : reponse_(std::move(reponse)), prend_(std::move(prend)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // Each dialog is answered once (the answer may open the next dialog, inside this very call
      // were the click not queued: a timer never fires again from within its own slot).
      QWidget* w = QApplication::activeModalWidget();
      if (!w || !w->isVisible() || w->property("repondu").toBool() || (prend_ && !prend_(w))) return;
      w->setProperty("repondu", true);
      // With HTWOC_CAPTURES set, the last dialog of each kind is kept as a picture to look at.
      if (const QByteArray dossier = qgetenv("HTWOC_CAPTURES"); !dossier.isEmpty())
        w->grab().save(QString::fromUtf8(dossier) + QStringLiteral("/dlg_") + w->objectName() +
                       QStringLiteral(".png"));
      reponse_(w);
    });
    timer_.start(2);
  }

 private:
  std::function<void(QWidget*)> reponse_;
  std::function<bool(QWidget*)> prend_;
  QTimer timer_;
};

// Queued: the click may open a dialog of its own.
inline void cliquer(QPushButton* b) {
  if (b && b->isEnabled()) QMetaObject::invokeMethod(b, &QPushButton::click, Qt::QueuedConnection);
}
inline void cliquer(QWidget* dialogue, const char* nom) {
  cliquer(dialogue->findChild<QPushButton*>(QLatin1String(nom)));
}

// Players dialog: `n` players, all played by the computer when `automates`.
inline void reponseParDefaut(QWidget* w);
inline void remplirJoueurs(QWidget* w, int n, bool automates) {
  auto* d = qobject_cast<TFormJoueurs*>(w);
  if (!d) {
    reponseParDefaut(w);
    return;
  }
  d->definirMessages([](const Message&) { return Reponse::Oui; });  // yes, one more player
  for (int j = 0; j < n; ++j) {
    d->automate()->setChecked(automates || j > 0);
    if (j + 1 < n) d->bouton("seguent")->click();
  }
  cliquer(w, "finir");
}

// Quick answers: messages closed, questions answered No, dice stopped.
inline void reponseParDefaut(QWidget* w) {
  const QString nom = w->objectName();
  if (nom == QLatin1String("AffMsg")) {
    auto* m = qobject_cast<TFormMessage*>(w);
    cliquer(m->question() ? m->boutonNon() : m->boutonOk());
  } else if (nom == QLatin1String("InfoPrp")) {
    // In an operation mode the action button acts: "Finish" leaves.
    auto* finir = w->findChild<QPushButton*>(QStringLiteral("finir"));
    cliquer(finir && finir->isVisible() ? finir : w->findChild<QPushButton*>(QStringLiteral("ok")));
  } else if (nom == QLatin1String("Des") || nom == QLatin1String("CdcChc") ||
             nom == QLatin1String("Records")) {
    cliquer(w, "ok");
  } else if (nom == QLatin1String("ChxCdc")) {
    cliquer(w, "payer");
  } else if (nom == QLatin1String("OpAchats") || nom == QLatin1String("OpLiq") ||
             nom == QLatin1String("OpAchAPart")) {
    cliquer(w, "fin");
  } else if (auto* d = qobject_cast<QDialog*>(w)) {
    d->reject();
  }
}

inline void accelerer(TFormPlateau& f) {
  Disposition d(f.partie());
  d.options().son = 0;
  d.options().delaiInfo = 1;
  d.options().infoAutomate = 0;
}

// With HTWOC_CAPTURES set, a window is kept as a picture to look at.
inline void capturer(QWidget& w, const char* nom) {
  const QByteArray dossier = qgetenv("HTWOC_CAPTURES");
  if (dossier.isEmpty()) return;
  w.grab().save(QString::fromUtf8(dossier) + QLatin1Char('/') + QLatin1String(nom) + QStringLiteral(".png"));
}

}  // namespace htwoc::essai
