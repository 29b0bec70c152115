#include "ui/aide_contexte.h"

#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <QUrl>
#include <QWidget>

#include "core/chemins.h"
#include "qt/aide.h"
#include "qt/messages.h"
#include "qt/shell.h"

namespace vmrel {

QString ancreAide(int contexte) { return QStringLiteral("contexte-%1").arg(contexte); }

void ouvrirAideContexte(QWidget* parent, int contexte) {
  const QString chemin =
      QString::fromStdString((commun::dossierProgramme() / "html").string()) + QLatin1Char('/') + PAGE_AIDE;
  // Without the page the shared opener says so in its own words.
  if (contexte == 0 || !QFileInfo(chemin).isFile()) {
    commun::ouvrirAide(parent, PAGE_AIDE);
    return;
  }
  QUrl url = QUrl::fromLocalFile(chemin);
  url.setFragment(ancreAide(contexte));
  if (const commun::Resultat ouvert = commun::ouvrirDocument(url.toString()); !ouvert)
    commun::avertir(parent, QString::fromStdString(ouvert.erreur()), QStringLiteral("Aide"));
}

QAction* installerAideContextuelle(QWidget* fenetre, int contexte, const QString& texte) {
  auto* action = new QAction(texte.isEmpty() ? QStringLiteral("&Aide contextuelle") : texte, fenetre);
  action->setObjectName(QStringLiteral("ActionAideContextuelle"));
  action->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, fenetre,
                   [fenetre, contexte] { ouvrirAideContexte(fenetre, contexte); });
  fenetre->addAction(action);
  fenetre->setContextMenuPolicy(Qt::ActionsContextMenu);
  return action;
}

QPushButton* creerBoutonAide(QWidget* parent, int contexte) {
  auto* bouton = new QPushButton(QStringLiteral("&Aide"), parent);
  bouton->setObjectName(QStringLiteral("ButtonAide"));
  bouton->setAutoDefault(false);
  QObject::connect(bouton, &QPushButton::clicked, parent,
                   [parent, contexte] { ouvrirAideContexte(parent, contexte); });
  return bouton;
}

}  // namespace vmrel
