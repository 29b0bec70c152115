// The help page of the game: one anchor per help context, opened in the browser; the "&Aide" button
// and the "&Aide contextuelle" (Shift+F1) popup item every window carries.
#pragma once

#include <QString>

class QPushButton;
class QWidget;
class QAction;

namespace vmrel {

inline const QString PAGE_AIDE = QStringLiteral("vmrel.html");

// Help contexts of the windows.
enum ContexteAide : int {
  AidePlateau = 11,
  AideChoixParis = 12,
  AideDefinitionJoueurs = 21,
  AideScores = 22,
  AideDirection = 23,
  AideDes = 24,
  AideOptionsAffichage = 27,
  AideEvolution = 28,
  AideBilanCagnottes = 261,
  AideBilanLancers = 262,
  AideBilanParis = 263,
  AideBilanTour = 264,
  AideBilanJoueur = 265,
};

// "contexte-11" and so on.
QString ancreAide(int contexte);
// The page at the context's anchor; the index (the top of the page) for a context of 0.
void ouvrirAideContexte(QWidget* parent, int contexte);

// A popup menu on `fenetre` with "&Aide contextuelle" (Shift+F1, also active as a key); the
// action is returned so that windows may add items before it.
QAction* installerAideContextuelle(QWidget* fenetre, int contexte, const QString& texte = {});
QPushButton* creerBoutonAide(QWidget* parent, int contexte);

}  // namespace vmrel
