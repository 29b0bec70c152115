#include "messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace commun {
namespace {

Intercepteur& intercepteur() {
  static Intercepteur i;
  return i;
}

QString titreOuDefaut(const QString& titre) {
  return titre.isEmpty() ? QApplication::applicationDisplayName() : titre;
}

Reponse montrer(QWidget* parent, TypeMessage type, const QString& texte, const QString& titre,
                QMessageBox::StandardButtons boutons, QMessageBox::StandardButton defaut) {
  if (intercepteur()) return intercepteur()(type, texte, titreOuDefaut(titre));
  QMessageBox::Icon icone = QMessageBox::Information;
  switch (type) {
    case TypeMessage::Information:
      icone = QMessageBox::Information;
      break;
    case TypeMessage::Avertissement:
      icone = QMessageBox::Warning;
      break;
    case TypeMessage::Erreur:
      icone = QMessageBox::Critical;
      break;
    case TypeMessage::Question:
      icone = QMessageBox::Question;
      break;
  }
  QMessageBox boite(icone, titreOuDefaut(titre), texte, boutons, parent);
  // Messages quote names and paths from outside: never read them as rich text.
  boite.setTextFormat(Qt::PlainText);
  boite.setDefaultButton(defaut);
  if (boutons & QMessageBox::Yes) boite.button(QMessageBox::Yes)->setText(QObject::tr("&Oui"));
  if (boutons & QMessageBox::No) boite.button(QMessageBox::No)->setText(QObject::tr("&Non"));
  if (boutons & QMessageBox::Cancel) boite.button(QMessageBox::Cancel)->setText(QObject::tr("Annuler"));
  if (boutons & QMessageBox::Cancel)
    boite.setEscapeButton(QMessageBox::Cancel);
  else if (boutons & QMessageBox::No)
    boite.setEscapeButton(QMessageBox::No);
  switch (boite.exec()) {
    case QMessageBox::Yes:
      return Reponse::Oui;
    case QMessageBox::No:
      return Reponse::Non;
    case QMessageBox::Cancel:
      return Reponse::Annuler;
    default:
      return Reponse::Ok;
  }
}

}  // namespace

void informer(QWidget* parent, const QString& texte, const QString& titre) {
  montrer(parent, TypeMessage::Information, texte, titre, QMessageBox::Ok, QMessageBox::Ok);
}

void avertir(QWidget* parent, const QString& texte, const QString& titre) {
  montrer(parent, TypeMessage::Avertissement, texte, titre, QMessageBox::Ok, QMessageBox::Ok);
}

void signalerErreur(QWidget* parent, const QString& texte, const QString& titre) {
  montrer(parent, TypeMessage::Erreur, texte, titre, QMessageBox::Ok, QMessageBox::Ok);
}

bool demanderOuiNon(QWidget* parent, const QString& texte, const QString& titre) {
  return montrer(parent, TypeMessage::Question, texte, titre, QMessageBox::Yes | QMessageBox::No,
                 QMessageBox::No) == Reponse::Oui;
}

Reponse demanderOuiNonAnnuler(QWidget* parent, const QString& texte, const QString& titre) {
  return montrer(parent, TypeMessage::Question, texte, titre,
                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
}

void intercepterMessages(Intercepteur i) { intercepteur() = std::move(i); }

}  // namespace commun
