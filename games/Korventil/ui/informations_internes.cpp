/*
 * Builds the box's text as a list of lines, first from the game object, then from the edition, the
 * version and the next game's values. Nothing is shown or changed here: the caller receives one
 * string, in which the empty entries have become blank lines.
 */
#include "ui/informations_internes.h"

#include <QStringList>

#include "engine/flux/reglages.h"
#include "engine/partie/partie.h"

namespace korventil {

namespace {

QString nonDisponibleSiVide(const QString& texte) { return texte.isEmpty() ? QStringLiteral("N/A") : texte; }

// The unsigned cast makes a negative value print as its 32-bit pattern, -1 as FFFFFFFF, rather
// than with a minus sign. Short results are padded on the left, 0x1F at width 3 giving " 1F";
// longer ones are not cut.
QString hexadecimal(int32_t valeur, int largeur) {
  return QString::number(static_cast<uint32_t>(valeur), 16)
      .toUpper()
      .rightJustified(largeur, QLatin1Char(' '));
}

}  // namespace

QString texteInformationsInternes(const TPartie& partie, const QString& version,
                                  const ProchainePartie& prochaine) {
  const QString puce = QStringLiteral(" \u00B7 ");
  QStringList lignes;
  // Each arg() applies to its own literal before the bullet is added and the line is stored, so a
  // "%1" inside a game's name is not filled in by a later value.
  lignes
      << QStringLiteral("Partie") << QString()
      << puce + QStringLiteral("Nom : %1.").arg(nonDisponibleSiVide(QString::fromStdString(partie.NomPartie)))
      << puce + QStringLiteral("Numéro : %1.")
                    .arg(partie.NumPartie == 0 ? QStringLiteral("N/A") : QString::number(partie.NumPartie))
      << puce + QStringLiteral("Version du format de fichier de partie : %1.")
                    .arg(hexadecimal(partie.NumeroFormat, 3))
      << puce +
             QStringLiteral("Type de partie : %1.").arg(QString::fromUtf8(nomTypePartie(partie.TypeTirage)))
      << puce + QStringLiteral("Temps de réflexion : %1.").arg(QString::fromUtf8(nomDuree(partie.DureeTour)))
      << QString() << QString::fromLatin1(partie.edition().programme) << QString()
      << puce + QStringLiteral("Version : %1").arg(version)
      << puce + QStringLiteral("Prochain n° de partie : %1.").arg(prochaine.numero)
      << puce + QStringLiteral("Version courante du format de fichier de partie : %1.")
                    .arg(hexadecimal(FORMAT_ACTUEL, 1))
      << puce + QStringLiteral("Type de partie : %1.")
                    .arg(QString::fromUtf8(nomTypePartie(prochaine.typePartie)))
      << puce +
             QStringLiteral("Temps de réflexion : %1.").arg(QString::fromUtf8(nomDuree(prochaine.minutes)));
  return lignes.join(QLatin1Char('\n'));
}

}  // namespace korventil
