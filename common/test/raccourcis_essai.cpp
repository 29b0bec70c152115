// Collects a window's keys from its actions, shortcuts, menu bar and controls, and pairs the clashes.
#include "test/raccourcis_essai.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QWidget>

namespace commun::test {

namespace {

// The window an object answers in: its first widget that is not a pop-up menu (a menu's items work
// in the window that holds the menu).
const QWidget* fenetreDe(const QObject* objet) {
  // A pop-up menu is a window in its own right, so stopping at it would give the menu itself. For
  // an item of a menu parented to the menu bar, the walk skips the menu and takes the window of
  // the bar.
  for (const QObject* o = objet; o; o = o->parent()) {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (w && !qobject_cast<const QMenu*>(w)) return w->window();
  }
  return nullptr;
}

QString nomDe(const QObject* objet, const QString& texte) {
  QString nom = objet->objectName().isEmpty() ? QString() : objet->objectName() + QLatin1Char(' ');
  return nom + QLatin1Char('"') + texte + QLatin1Char('"');
}

void ajouterMnemonique(std::vector<Raccourci>& liste, const QString& texte, SorteRaccourci sorte,
                       const QString& origine) {
  // "&Partie" gives Alt+P; a text without a marked letter gives an empty sequence, which must not
  // be listed or such texts would all clash with one another.
  const QKeySequence touche = QKeySequence::mnemonic(texte);
  if (!touche.isEmpty()) liste.push_back({touche, sorte, origine});
}

QString decrire(const Raccourci& r) {
  switch (r.sorte) {
    case SorteRaccourci::Raccourci:
      return r.origine;
    case SorteRaccourci::Menu:
      return QStringLiteral("menu ") + r.origine;
    case SorteRaccourci::Controle:
      return QStringLiteral("contrôle ") + r.origine;
  }
  return r.origine;
}

}  // namespace

std::vector<Raccourci> raccourcisFenetre(const QWidget& fenetre) {
  std::vector<Raccourci> liste;
  const auto dansFenetre = [&fenetre](const QObject* o) { return fenetreDe(o) == &fenetre; };

  QList<QAction*> actions = fenetre.findChildren<QAction*>();
  // Actions added to the window but owned elsewhere are not among its children. Those found by
  // both routes are kept once, otherwise their keys would clash with themselves.
  for (auto* a : fenetre.actions())
    if (!actions.contains(a)) actions.append(a);
  for (const auto* a : actions) {
    // An action with no parent widget answers where it was added.
    const QObject* lieu = a->parent() ? static_cast<const QObject*>(a) : &fenetre;
    // The child search is recursive and also goes through dialogs owned by this window, whose keys
    // belong to their own list.
    if (!dansFenetre(lieu)) continue;
    for (const auto& touche : a->shortcuts())
      liste.push_back({touche, SorteRaccourci::Raccourci, QStringLiteral("action ") + nomDe(a, a->text())});
  }
  for (const auto* s : fenetre.findChildren<QShortcut*>()) {
    if (!dansFenetre(s)) continue;
    for (const auto& touche : s->keys())
      liste.push_back(
          {touche, SorteRaccourci::Raccourci, QStringLiteral("raccourci ") + nomDe(s, QString())});
  }
  // The titles are actions too, but their Alt+letter comes from the text and is absent from
  // shortcuts(), so this pass does not repeat the first one.
  for (const auto* barre : fenetre.findChildren<QMenuBar*>()) {
    if (barre->window() != &fenetre) continue;
    for (const auto* a : barre->actions())
      if (a->isVisible()) ajouterMnemonique(liste, a->text(), SorteRaccourci::Menu, a->text());
  }
  // Controls are listed even while hidden, so a clash on a page not currently shown is found as
  // well.
  for (const auto* w : fenetre.findChildren<QWidget*>()) {
    if (w->window() != &fenetre) continue;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
      ajouterMnemonique(liste, b->text(), SorteRaccourci::Controle, nomDe(b, b->text()));
    else if (const auto* l = qobject_cast<const QLabel*>(w); l && l->buddy())
      ajouterMnemonique(liste, l->text(), SorteRaccourci::Controle, nomDe(l, l->text()));
    else if (const auto* g = qobject_cast<const QGroupBox*>(w))
      ajouterMnemonique(liste, g->title(), SorteRaccourci::Controle, nomDe(g, g->title()));
  }
  return liste;
}

QStringList conflitsRaccourcis(const QWidget& fenetre) {
  const auto liste = raccourcisFenetre(fenetre);
  QStringList conflits;
  // Each pair is compared once, so three holders of one key give three lines: 0 with 1, 0 with 2
  // and 1 with 2.
  for (size_t i = 0; i < liste.size(); ++i)
    for (size_t j = i + 1; j < liste.size(); ++j) {
      const auto& a = liste[i];
      const auto& b = liste[j];
      // Whole sequences are compared: Ctrl+K and Ctrl+K, Ctrl+C count as different.
      if (a.touche != b.touche) continue;
      // With "&Partie" as a menu title and "&Poser" on two buttons, Alt+P gives two lines, title
      // against each button, and none for the buttons together.
      if (a.sorte == SorteRaccourci::Controle && b.sorte == SorteRaccourci::Controle) continue;
      // The three texts are passed in one call, so a percent sign and digit inside a name are not
      // taken for a placeholder.
      conflits << QStringLiteral("%1 : %2 et %3")
                      .arg(a.touche.toString(QKeySequence::PortableText), decrire(a), decrire(b));
    }
  return conflits;
}

QStringList conflitsRaccourcisDesFenetres(const QWidget& fenetre) {
  QStringList conflits;
  QList<const QWidget*> fenetres{&fenetre};
  // The search reaches dialogs owned by other dialogs too, so no recursion is needed here.
  for (const auto* w : fenetre.findChildren<QWidget*>())
    if (w->isWindow()) fenetres << w;
  for (const auto* f : fenetres) {
    // Unnamed windows of the same class share a heading; an object name tells them apart.
    const QString nom =
        f->objectName().isEmpty() ? QString::fromLatin1(f->metaObject()->className()) : f->objectName();
    for (const QString& c : conflitsRaccourcis(*f)) conflits << nom + QStringLiteral(" — ") + c;
  }
  return conflits;
}

}  // namespace commun::test
