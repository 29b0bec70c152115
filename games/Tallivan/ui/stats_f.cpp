// The statistics window.
#include "ui/stats_f.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/fichier_ini.h"
#include "engine/statistiques.h"
#include "ui/images.h"

namespace tallivan {

// Builds a window with two grids of named labels, totals above and proportions below, each with
// one column for the computer and one for the player. The labels are created first with
// placeholder texts; then the counters are read from the ini file, turned into texts and applied
// to the window. That order matters: a label has to exist before its text can be given to it. The
// window is not refreshed afterwards, so later changes to the counters show only in a newly built
// one.
TfrmStatistiques::TfrmStatistiques(const std::filesystem::path& fichierIni, QWidget* parent)
    : FenetreAnnexe(parent) {
  setWindowTitle(QStringLiteral("Statistiques"));
  auto* v = new QVBoxLayout(this);
  // The two columns are headed by pictures of the computer and of the player.
  auto colonnes = [this](QGridLayout* g) {
    auto* m = new QLabel(this);
    auto* h = new QLabel(this);
    // The heading is built once per group, so two widgets share each of these object names; a
    // search by name has to use findChildren to get both.
    m->setObjectName(QStringLiteral("ImageOrdinateur"));
    h->setObjectName(QStringLiteral("ImageHumain"));
    m->setPixmap(Images::image(QStringLiteral("ordinateur")));
    h->setPixmap(Images::image(QStringLiteral("humain")));
    m->setToolTip(QStringLiteral("L'ordinateur"));
    h->setToolTip(QStringLiteral("Vous"));
    m->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Row 0 belongs to the pictures and column 0 to the titles, which is why the value rows are
    // numbered from 1.
    g->addWidget(m, 0, 1);
    g->addWidget(h, 0, 2);
  };
  // Adds one row: a title and up to two value labels. The strings m and h are object names, not
  // texts, and an empty one leaves its cell blank, for figures that exist on one side only. Adding
  // a label to the layout also reparents it to the group box.
  auto ligne = [this](QGridLayout* g, int r, const QString& titre, const QString& m, const QString& h) {
    g->addWidget(new QLabel(titre, this), r, 0);
    if (!m.isEmpty()) g->addWidget(ajouterLabel(m, QStringLiteral("0")), r, 1);
    if (!h.isEmpty()) g->addWidget(ajouterLabel(h, QStringLiteral("0")), r, 2);
  };
  auto* cumuls = new QGroupBox(QStringLiteral(" Cumuls "), this);
  auto* g1 = new QGridLayout(cumuls);
  colonnes(g1);
  ligne(g1, 1, QStringLiteral("Comptes recherchés"), QStringLiteral("LabelRecherchesM"),
        QStringLiteral("LabelRecherchesH"));
  ligne(g1, 2, QStringLiteral("- dont trouvés"), QStringLiteral("LabelTrouvesM"),
        QStringLiteral("LabelTrouvesH"));
  ligne(g1, 3, QStringLiteral("- dont approchés"), QStringLiteral("LabelApprochesM"),
        QStringLiteral("LabelApprochesH"));
  // An empty last argument means no player figure: this row fills columns 0 and 1 only.
  ligne(g1, 4, QStringLiteral("- dont proposés"), QStringLiteral("LabelProposes"), {});
  ligne(g1, 5, QStringLiteral("- dont tirés au sort"), QStringLiteral("LabelTiresAuSort"), {});
  ligne(g1, 6, QStringLiteral("Solutions (Total/Rang)"), QStringLiteral("LabelSolutionsM"),
        QStringLiteral("LabelSolutionsH"));
  ligne(g1, 7, QStringLiteral("Possibilités (Total/Rang)"), QStringLiteral("LabelPossibilitesM"),
        QStringLiteral("LabelPossibilitesH"));
  ligne(g1, 8, QStringLiteral("Temps 1ère solution (ms)"), QStringLiteral("LabelTemps1ereSolM"),
        QStringLiteral("LabelTempsH"));
  ligne(g1, 9, QStringLiteral("Temps toutes solutions (ms)"), QStringLiteral("LabelTempsToutesSolM"), {});
  v->addWidget(cumuls);

  auto* moyennes = new QGroupBox(QStringLiteral(" Proportions et moyennes "), this);
  auto* g2 = new QGridLayout(moyennes);
  colonnes(g2);
  // Same layout as ligne, but tied to the second grid, and a dash stands in each cell until a text
  // is applied, so a missing average does not read as zero.
  auto ligne2 = [&](int r, const QString& titre, const QString& m, const QString& h) {
    g2->addWidget(new QLabel(titre, this), r, 0);
    if (!m.isEmpty()) g2->addWidget(ajouterLabel(m, QStringLiteral("-")), r, 1);
    if (!h.isEmpty()) g2->addWidget(ajouterLabel(h, QStringLiteral("-")), r, 2);
  };
  ligne2(1, QStringLiteral("Comptes trouvés/approchés (%)"), QStringLiteral("LabelPourcentsTAM"),
         QStringLiteral("LabelPourcentsTAH"));
  ligne2(2, QStringLiteral("Comptes proposés/tirés au sort (%)"), QStringLiteral("LabelPourcentsPTM"), {});
  // The one row with only a player figure: the empty first name leaves column 1 blank and the
  // value still lands in column 2.
  ligne2(3, QStringLiteral("Rangs solutions/possibilités (%)"), {}, QStringLiteral("LabelPourcentsSPH"));
  ligne2(4, QStringLiteral("Temps 1ère solution (ms)"), QStringLiteral("LabelTpsMoyen1ereSolM"),
         QStringLiteral("LabelTpsMoyen1ereSolH"));
  ligne2(5, QStringLiteral("Temps toutes solutions (ms)"), QStringLiteral("LabelTpsTotalSolM"), {});
  v->addWidget(moyennes);
  v->addWidget(note(Images::icone(QStringLiteral("stats"))));

  const commun::FichierIni ini(fichierIni);
  // Goes last because it needs the labels of both groups; a label that receives no text keeps its
  // placeholder.
  appliquer(textesStatistiques(Statistiques::lire(ini)));
}

}  // namespace tallivan
