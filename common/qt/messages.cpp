#include "messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "application.h"

namespace commun {
namespace {

const QChar ESPACE_INSECABLE(0x00A0);

Intercepteur& intercepteur() {
  static Intercepteur i;
  return i;
}

QString titreOuDefaut(const QString& titre) { return titre.isEmpty() ? nomAffiche() : titre; }

QMessageBox::Icon iconeQt(TypeMessage type) {
  switch (type) {
    case TypeMessage::Information:
      return QMessageBox::Information;
    case TypeMessage::Avertissement:
      return QMessageBox::Warning;
    case TypeMessage::Erreur:
      return QMessageBox::Critical;
    case TypeMessage::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::Information;
}

// The space before French double punctuation never breaks, so a "?" never starts a line alone.
QString typographieFrancaise(const QString& texte) {
  QString t = texte;
  for (const char* signe : {" ?", " !", " :", " ;", " \u00BB"})
    t.replace(QString::fromUtf8(signe), ESPACE_INSECABLE + QString::fromUtf8(signe + 1));
  t.replace(QString::fromUtf8("\u00AB "), QString::fromUtf8("\u00AB") + ESPACE_INSECABLE);
  return t;
}

// Qt wraps anything wider than about 500 pixels, which cut command syntaxes and questions in two.
// A line that fits `largeurMax` is made unbreakable (no-break spaces, a word joiner after each
// hyphen): the box then widens to it, and only longer lines wrap.
QString lignesEntieres(const QString& texte, const QFontMetrics& mesure, int largeurMax) {
  QStringList lignes = texte.split(QLatin1Char('\n'));
  for (QString& ligne : lignes) {
    if (mesure.horizontalAdvance(ligne) > largeurMax) continue;
    ligne.replace(QLatin1Char(' '), ESPACE_INSECABLE);
    ligne.replace(QLatin1Char('-'), QStringLiteral("-") + QChar(0x2060));
  }
  return lignes.join(QLatin1Char('\n'));
}

// The widest line kept whole: below Qt's own limit for a box on this screen, where it would cut
// the text anywhere, with room for the icon and the margins.
int largeurLigneEntiere(const QWidget* parent) {
  const QScreen* ecran = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const int largeurEcran = ecran ? ecran->availableGeometry().width() : 1024;
  const int limiteQt = largeurEcran <= 1024 ? largeurEcran : std::min(largeurEcran - 480, 1000);
  return std::min({largeurEcran - 200, 800, limiteQt - 120});
}

Reponse montrer(QWidget* parent, TypeMessage type, TypeMessage icone, const QString& texte,
                const QString& titre, QMessageBox::StandardButtons boutons,
                QMessageBox::StandardButton defaut) {
  if (intercepteur()) return intercepteur()(type, texte, titreOuDefaut(titre));
  QMessageBox boite(iconeQt(icone), titreOuDefaut(titre), QString(), boutons, parent);
  // Messages quote names and paths from outside: never read them as rich text.
  boite.setTextFormat(Qt::PlainText);
  const QLabel* libelle = boite.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  boite.setText(lignesEntieres(typographieFrancaise(texte),
                               libelle ? libelle->fontMetrics() : boite.fontMetrics(),
                               largeurLigneEntiere(parent)));
  boite.setDefaultButton(defaut);
  if (boutons & QMessageBox::Ok) boite.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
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
  montrer(parent, TypeMessage::Information, TypeMessage::Information, texte, titre, QMessageBox::Ok,
          QMessageBox::Ok);
}

void avertir(QWidget* parent, const QString& texte, const QString& titre) {
  montrer(parent, TypeMessage::Avertissement, TypeMessage::Avertissement, texte, titre, QMessageBox::Ok,
          QMessageBox::Ok);
}

void signalerErreur(QWidget* parent, const QString& texte, const QString& titre) {
  montrer(parent, TypeMessage::Erreur, TypeMessage::Erreur, texte, titre, QMessageBox::Ok, QMessageBox::Ok);
}

bool demanderOuiNon(QWidget* parent, const QString& texte, const QString& titre, TypeMessage icone) {
  return montrer(parent, TypeMessage::Question, icone, texte, titre, QMessageBox::Yes | QMessageBox::No,
                 QMessageBox::No) == Reponse::Oui;
}

bool demanderOkAnnuler(QWidget* parent, const QString& texte, const QString& titre, TypeMessage icone) {
  // Only Cancel turns back: an intercepting test that answers Yes or No to every question means OK.
  return montrer(parent, TypeMessage::Question, icone, texte, titre, QMessageBox::Ok | QMessageBox::Cancel,
                 QMessageBox::Ok) != Reponse::Annuler;
}

Reponse demanderOuiNonAnnuler(QWidget* parent, const QString& texte, const QString& titre,
                              TypeMessage icone) {
  return montrer(parent, TypeMessage::Question, icone, texte, titre,
                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
}

void intercepterMessages(Intercepteur i) { intercepteur() = std::move(i); }

}  // namespace commun
