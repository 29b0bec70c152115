// What the window tests of both editions share: a player's answers to the modal windows, a main window
// over a given word list in a temporary folder with a mixed bag, and pictures of windows to look at.
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "core/fichier_ini.h"
#include "engine/dico/dico.h"
#include "engine/edition.h"
#include "test/dossier_temporaire.h"
#include "test/fixtures.h"
#include "ui/feuille_f.h"
#include "ui/main_f.h"
#include "ui/tirage_f.h"

namespace korventil::essai_fenetre {

// Answers the modal windows that open while a step runs, as a player would.
class Modales {
 public:
  std::function<void(QWidget*)> repondre;
  QStringList vues;
  Modales() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || w == derniere_) return;
      derniere_ = w;
      vues << w->metaObject()->className();
      if (repondre) repondre(w);
      derniere_ = nullptr;
    });
    timer_.start();
  }

 private:
  QTimer timer_;
  QWidget* derniere_ = nullptr;
};

// A main window of `edition` over `liste`, in a temporary folder, its settings holding a bag mixed from
// `graine` so that racks hold varied letters. `premiers`: tiles put at the head of the bag, drawn first
// when a game starts before any mixing.
struct Fenetre {
  Fenetre(const char* nom, TDico liste, const Edition& edition, uint32_t graine,
          const std::vector<int>& premiers = {})
      : dossier(nom), dico(std::move(liste)) {
    {
      commun::FichierIni ini(dossier / std::string(edition.fichierIni));
      std::vector<int> ordre;
      for (int i = 1; i <= edition.nombreJetons; ++i)
        if (std::find(premiers.begin(), premiers.end(), i) == premiers.end()) ordre.push_back(i);
      commun::AleatoireDefaut melange(graine);
      commun::melanger(ordre, melange);
      ordre.insert(ordre.begin(), premiers.begin(), premiers.end());
      for (size_t i = 0; i < ordre.size(); ++i) ini.ecrireEntier("Sac", std::to_string(i + 1), ordre[i]);
      (void)ini.enregistrer();
    }
    fenetre = std::make_unique<TFormMain>(dico, dossier.chemin(), alea, horloge);
    horloge.date = commun::DateHeure{2026, 3, 14, 10, 30, 0, 0};
  }
  QAction* action(const char* nom) const { return fenetre->findChild<QAction*>(QString::fromLatin1(nom)); }
  // The main window, the rack and the match sheet side by side, as the player sees them.
  QImage vueEnsemble() const {
    const QPixmap principale = fenetre->grab();
    const QPixmap rack = fenetre->tirage()->grab();
    const QPixmap feuille = fenetre->feuilleMatch()->grab();
    QImage image(principale.width() + std::max(rack.width(), feuille.width()),
                 std::max(principale.height(), rack.height() + feuille.height()), QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    QPainter peintre(&image);
    peintre.drawPixmap(0, 0, principale);
    peintre.drawPixmap(principale.width(), 0, rack);
    peintre.drawPixmap(principale.width(), rack.height(), feuille);
    return image;
  }

  commun::test::DossierTemporaire dossier;
  TDico dico;
  commun::AleatoireDefaut alea{77};
  commun::HorlogeFixe horloge;
  std::unique_ptr<TFormMain> fenetre;
};

// Saves a window's picture as <nom>.png in the folder the environment variable `variable` names, when
// it names one.
inline void capturer(QWidget* w, const char* variable, const char* nom) {
  const QString dossier = qEnvironmentVariable(variable);
  if (!dossier.isEmpty())
    w->grab().save(dossier + QLatin1Char('/') + QLatin1String(nom) + QStringLiteral(".png"));
}

// One line per entry of `menu`, indented by depth: caption, shortcut, name, and what the player sees of
// its state (ticked, exclusive group, greyed, icon), then its status text.
inline void decrireMenu(const QMenu& menu, int profondeur, QStringList& lignes) {
  const QString retrait(profondeur * 2, QLatin1Char(' '));
  for (const QAction* a : menu.actions()) {
    if (a->isSeparator()) {
      lignes << retrait + (QStringLiteral("---- ") + a->objectName()).trimmed();
      continue;
    }
    QStringList etat;
    if (a->isCheckable()) etat << (a->isChecked() ? QStringLiteral("coché") : QStringLiteral("décoché"));
    if (a->actionGroup())
      etat << (a->actionGroup()->isExclusive() ? QStringLiteral("groupe exclusif")
                                               : QStringLiteral("groupe"));
    if (!a->isEnabled()) etat << QStringLiteral("inactif");
    if (!a->isVisible()) etat << QStringLiteral("caché");
    if (!a->icon().isNull()) etat << QStringLiteral("icône");
    lignes << retrait + QStringLiteral("%1 [%2] %3 {%4} « %5 »")
                            .arg(a->text(), a->shortcut().toString(QKeySequence::PortableText),
                                 a->menu() ? a->menu()->objectName() : a->objectName(),
                                 etat.join(QStringLiteral(", ")),
                                 a->menu() ? a->menu()->statusTip() : a->statusTip());
    if (a->menu()) decrireMenu(*a->menu(), profondeur + 1, lignes);
  }
}

// Every menu of the window as the player finds them: the menu bar's, then the pop-up menus the window
// owns, in the order they were made.
inline QString arbreMenus(const QMainWindow& fenetre) {
  QStringList lignes;
  for (const QAction* a : fenetre.menuBar()->actions()) {
    lignes << QStringLiteral("%1 {%2}").arg(a->text(),
                                            a->isEnabled() ? QString() : QStringLiteral("inactif"));
    if (a->menu()) decrireMenu(*a->menu(), 1, lignes);
  }
  for (const QMenu* m : fenetre.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
    lignes << QStringLiteral("(menu surgissant)");
    decrireMenu(*m, 1, lignes);
  }
  return lignes.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Compares `texte` with the copy kept at `relatif` under the game's folder; KORVENTIL_REENREGISTRER=1
// writes the copy anew first.
inline bool egalACopie(const QString& texte, const char* relatif, QString& ecart) {
  const std::filesystem::path copie = commun::test::fixture(relatif);
  const QByteArray octets = texte.toUtf8();
  if (std::getenv("KORVENTIL_REENREGISTRER"))
    std::ofstream(copie, std::ios::binary).write(octets.constData(), octets.size());
  std::ifstream lecture(copie, std::ios::binary);
  const std::string attendu{std::istreambuf_iterator<char>(lecture), std::istreambuf_iterator<char>()};
  const QStringList obtenues = texte.split(QLatin1Char('\n'));
  const QStringList attendues = QString::fromStdString(attendu).split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < std::max(obtenues.size(), attendues.size()); ++i) {
    const QString o = obtenues.value(i, QStringLiteral("(rien)"));
    const QString e = attendues.value(i, QStringLiteral("(rien)"));
    if (o != e) {
      ecart = QStringLiteral("ligne %1 :\n  obtenue : %2\n  attendue : %3").arg(i + 1).arg(o, e);
      return false;
    }
  }
  return true;
}

// Saves a picture of each menu of the window, sub-menus included, as <prefixe>_<n>.png in the folder the
// environment variable `variable` names, when it names one.
inline void capturerMenus(const QMainWindow& fenetre, const char* variable, const char* prefixe) {
  int n = 0;
  for (QMenu* m : fenetre.findChildren<QMenu*>()) {
    m->popup(QPoint(0, 0));
    capturer(m, variable, (std::string(prefixe) + "_" + std::to_string(++n)).c_str());
    m->hide();
  }
}

// Keys by the text they type, one character each, as a keyboard layout with these symbols sends them.
inline void envoyerTexte(QWidget* w, const QString& texte) {
  for (const QChar c : texte) {
    QKeyEvent appui(
        QEvent::KeyPress,
        c.isLetter() ? static_cast<int>(c.toUpper().unicode()) : static_cast<int>(Qt::Key_unknown),
        Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &appui);
  }
}

}  // namespace korventil::essai_fenetre
