/*
 * Turns help contexts into anchors of one page and gives windows two ways to reach them, a menu
 * action and a button, both going through ouvrirAideContexte.
 */
#include "ui/aide_contexte.h"

#include <QAction>
#include <QPushButton>
#include <QWidget>

#include "qt/aide.h"

namespace vmrel {

QString ancreAide(int contexte) { return QStringLiteral("contexte-%1").arg(contexte); }

void ouvrirAideContexte(QWidget* parent, int contexte) {
  commun::ouvrirAide(parent, PAGE_AIDE, contexte == 0 ? QString() : ancreAide(contexte));
}

QAction* installerAideContextuelle(QWidget* fenetre, int contexte, const QString& texte) {
  auto* action = new QAction(texte.isEmpty() ? QStringLiteral("&Aide contextuelle") : texte, fenetre);
  action->setObjectName(QStringLiteral("ActionAideContextuelle"));
  action->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
  action->setShortcutContext(Qt::WindowShortcut);
  // With fenetre as the receiver, Qt drops the connection when the window is destroyed, so the
  // captured pointer is not used afterwards.
  QObject::connect(action, &QAction::triggered, fenetre,
                   [fenetre, contexte] { ouvrirAideContexte(fenetre, contexte); });
  fenetre->addAction(action);
  // Qt builds the popup from the widget's actions in the order they were added.
  fenetre->setContextMenuPolicy(Qt::ActionsContextMenu);
  return action;
}

QPushButton* creerBoutonAide(QWidget* parent, int contexte) {
  auto* bouton = new QPushButton(QStringLiteral("&Aide"), parent);
  bouton->setObjectName(QStringLiteral("ButtonAide"));
  // Keeps Enter for the window's default button even when this one has the focus.
  bouton->setAutoDefault(false);
  QObject::connect(bouton, &QPushButton::clicked, parent,
                   [parent, contexte] { ouvrirAideContexte(parent, contexte); });
  return bouton;
}

}  // namespace vmrel
