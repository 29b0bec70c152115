// Message boxes with the Windows semantics the games use, and a hook so window tests answer them.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace commun {

enum class TypeMessage { Information, Avertissement, Erreur, Question };

enum class Reponse { Ok, Oui, Non, Annuler };

// Boxes are modal to `parent` (owner-less when null). The title defaults to the application's name
// (commun::nomAffiche). A line that fits on the screen is never broken, and a French "?", "!", ":"
// or ";" stays on the line of the word before it.
void informer(QWidget* parent, const QString& texte, const QString& titre = {});
void avertir(QWidget* parent, const QString& texte, const QString& titre = {});
void signalerErreur(QWidget* parent, const QString& texte, const QString& titre = {});
// Yes/No question, No being the default button; true for Yes. `icone` is the picture of the box: a
// question mark unless the caller's question is a warning (Avertissement) or other.
bool demanderOuiNon(QWidget* parent, const QString& texte, const QString& titre = {},
                    TypeMessage icone = TypeMessage::Question);
// OK/Cancel box, OK being the default button and Escape or closing the box Cancel; false for Cancel
// only.
// `icone` is the picture of the box (an information box that lets the player turn back, say).
bool demanderOkAnnuler(QWidget* parent, const QString& texte, const QString& titre = {},
                       TypeMessage icone = TypeMessage::Question);
// Yes/No/Cancel question, Cancel by default (closing the box is Cancel).
Reponse demanderOuiNonAnnuler(QWidget* parent, const QString& texte, const QString& titre = {},
                              TypeMessage icone = TypeMessage::Question);

// While set, boxes are not shown: the function receives them and gives the answer (tests). The type
// is the kind of box (Question for every box with a choice, Yes/No or OK/Cancel, whatever its
// picture).
using Intercepteur = std::function<Reponse(TypeMessage, const QString& texte, const QString& titre)>;
void intercepterMessages(Intercepteur intercepteur);

}  // namespace commun
