// The all-targets window. The count runs on a worker thread with its own search state, so the
// window stays responsive and the main window's solutions are left as they were.
#include "ui/sltscpt_f.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "core/ecriture_atomique.h"
#include "qt/messages.h"
#include "qt/shell.h"

namespace tallivan {

// Counts how many solutions each target has for one set of tiles, and shows them in a grid that
// can be re-sorted and written to a text file. A search hands a fresh state to a worker thread,
// whose callbacks touch no widget: they store the position in one atomic and read the stop flag
// from another, while a timer copies the position to the progress bar. When the thread finishes,
// the GUI thread takes the table out of the state, fills the grid and enables sorting and export.
// The thread is always joined before its state is released or replaced.
TfrmSolutionsTousComptes::TfrmSolutionsTousComptes(const std::array<int64_t, NB_PLAQUES>& plaques,
                                                   const commun::Horloge& horloge,
                                                   std::filesystem::path dossierExport, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      plaques_(plaques),
      horloge_(horloge),
      dossierExport_(std::move(dossierExport)) {
  setWindowTitle(QStringLiteral("Solutions des comptes de 101 à 999"));
  auto* v = new QVBoxLayout(this);
  auto* haut = new QHBoxLayout;
  rechercher_ = new QPushButton(QStringLiteral("&Rechercher"), this);
  rechercher_->setDefault(true);
  auto* fermer = new QPushButton(QStringLiteral("&Fermer"), this);
  fermer->setObjectName(QStringLiteral("ButtonFermer"));
  exporter_ = new QPushButton(QStringLiteral("E&xporter..."), this);
  exporter_->setEnabled(false);
  haut->addWidget(rechercher_);
  haut->addWidget(exporter_);
  haut->addWidget(fermer);
  v->addLayout(haut);

  auto* groupe = new QGroupBox(QStringLiteral(" Tri par... "), this);
  auto* g = new QHBoxLayout(groupe);
  parCompte_ = new QRadioButton(QStringLiteral("Compte (101 à 999)"), groupe);
  parNombre_ = new QRadioButton(QStringLiteral("Nombre de solutions"), groupe);
  parCompte_->setChecked(true);
  g->addWidget(parCompte_);
  g->addWidget(parNombre_);
  // Sorting refills the grid from table_, which is null until a search has finished, so the group
  // stays disabled until finRecherche enables it.
  groupe->setEnabled(false);
  groupeTri_ = groupe;
  v->addWidget(groupe);

  barre_ = new QProgressBar(this);
  barre_->setRange(0, NB_PAS_TOUTES_CIBLES);
  barre_->setValue(0);
  v->addWidget(barre_);

  // Row 0 and column 0 of a GrilleCibles hold header texts, so the widget has one row less and its
  // indices are one lower: grid cell (column 1, row 1) is table item (0, 0).
  tableGrille_ = new QTableWidget(NB_RANGEES_GRILLE - 1, 6, this);
  tableGrille_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tableGrille_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tableGrille_->setSelectionMode(QAbstractItemView::SingleSelection);
  tableGrille_->horizontalHeader()->setDefaultSectionSize(46);
  tableGrille_->verticalHeader()->setDefaultSectionSize(20);
  tableGrille_->verticalHeader()->setFixedWidth(42);
  tableGrille_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  tableGrille_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont mono(QStringLiteral("Courier New"));
  // If the named font is absent, the hint makes Qt substitute another fixed-pitch one, so the
  // digits still line up.
  mono.setStyleHint(QFont::Monospace);
  mono.setPixelSize(11);
  tableGrille_->setFont(mono);
  tableGrille_->horizontalHeader()->setFont(mono);
  tableGrille_->verticalHeader()->setFont(mono);
  // 42 for the row headers, 6 columns of 46, and 22 for the vertical scroll bar, which is always
  // shown, and the frame: 340 pixels. Change it together with the section sizes above, since there
  // is no horizontal scroll bar to reach a cut-off column.
  tableGrille_->setFixedWidth(42 + 6 * 46 + 22);
  tableGrille_->setMinimumHeight(300);
  v->addWidget(tableGrille_);
  // The grid's top-left cell is the table view's corner button: its text is laid on it.
  if (auto* coin = tableGrille_->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    coinGrille_ = new QLabel(coin);
    coinGrille_->setObjectName(QStringLiteral("CoinGrille"));
    coinGrille_->setFont(mono);
    // Without this the label would swallow the clicks meant for the corner button beneath it.
    coinGrille_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* disposition = new QHBoxLayout(coin);
    disposition->setContentsMargins(2, 0, 0, 0);
    disposition->addWidget(coinGrille_);
  }
  // The headers are there before the first search; the counts come with it.
  {
    // A local grid filled from a temporary table supplies the header texts; only those are copied
    // to the widget, so the cells stay blank and grille_ is left as constructed.
    GrilleCibles entetes;
    entetes.remplirParCible(*std::make_unique<table_toutes_cibles>());
    afficherEntetes(entetes);
  }

  statut_ = new QLabel(this);
  statut_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  v->addWidget(statut_);

  connect(rechercher_, &QPushButton::clicked, this, &TfrmSolutionsTousComptes::ButtonRechercherClick);
  connect(fermer, &QPushButton::clicked, this, &TfrmSolutionsTousComptes::reject);
  connect(exporter_, &QPushButton::clicked, this, &TfrmSolutionsTousComptes::ButtonExporterClick);
  // Changing the sort toggles both radio buttons, one off and one on; reacting only to the one
  // switched on refills the grid once per change.
  connect(parCompte_, &QRadioButton::toggled, this, [this](bool oui) {
    if (oui) RadioGroupTriClick();
  });
  connect(parNombre_, &QRadioButton::toggled, this, [this](bool oui) {
    if (oui) RadioGroupTriClick();
  });
  // The view counts rows from 0 and the grid from 1, so a click on the first visible row asks for
  // row 1. Cells and row headers lead to the same status text.
  connect(tableGrille_, &QTableWidget::cellClicked, this, [this](int r, int) { StringGridClick(r + 1); });
  connect(tableGrille_->verticalHeader(), &QHeaderView::sectionClicked, this,
          [this](int r) { StringGridClick(r + 1); });

  suivi_ = new QTimer(this);
  suivi_->setInterval(50);
  // QProgressBar ignores a value outside its range, so a position past the last step is capped
  // instead of being dropped.
  connect(suivi_, &QTimer::timeout, this,
          [this] { barre_->setValue(std::min(NB_PAS_TOUTES_CIBLES, position_.load())); });
}

// The worker uses this object, its search state and the clock reference, so it has to be stopped
// and joined while the members still exist.
TfrmSolutionsTousComptes::~TfrmSolutionsTousComptes() { arreterRecherche(); }

// Runs on the worker thread. A new stage only moves the position to its minimum; the text and
// maximum are ignored because the bar keeps one fixed range for the whole count.
void TfrmSolutionsTousComptes::etape(const std::string&, int minimum, int) { position_.store(minimum); }

void TfrmSolutionsTousComptes::avancer(int position) { position_.store(position); }

// Polled by the search on the worker thread; a stop takes effect only when the search next asks.
bool TfrmSolutionsTousComptes::arreter() { return arret_.load(); }

QString TfrmSolutionsTousComptes::texteStatut() const { return statut_->text(); }

void TfrmSolutionsTousComptes::ButtonRechercherClick() {
  // A non-null travail_ means a search is in progress, and its state must not be replaced under
  // it.
  if (travail_) return;
  if (!commun::demanderOuiNon(
          this,
          QStringLiteral(
              "La recherche prend plusieurs minutes.\nÊtes-vous sûr de vouloir lancer la recherche ?"),
          QStringLiteral("Avertissement"), commun::TypeMessage::Avertissement))
    return;
  rechercher_->setEnabled(false);
  exporter_->setEnabled(false);
  groupeTri_->setEnabled(false);
  statut_->clear();
  barre_->setValue(0);
  etat_ = std::make_unique<etat_recherche>();
  etat_->plaques = plaques_;
  // Both atomics are reset before the thread starts; a stop flag left from an earlier search would
  // end this one at once.
  position_ = 0;
  arret_ = false;
  etat_recherche* etat = etat_.get();
  // The thread gets a plain pointer while etat_ keeps ownership, so etat_ may only be reset after
  // the join. The QThread has no parent: arreterRecherche or finRecherche deletes it.
  travail_ = QThread::create([this, etat] { rechercherToutesCibles(*etat, horloge_, this); });
  connect(travail_, &QThread::finished, this, &TfrmSolutionsTousComptes::finRecherche);
  suivi_->start();
  travail_->start();
}

// Stops a running search and blocks until the worker has returned; does nothing when none is
// running. The wait cannot deadlock on the progress calls, as they never wait for the GUI thread.
// Clearing travail_ also tells finRecherche to ignore a finished signal that is still queued.
void TfrmSolutionsTousComptes::arreterRecherche() {
  if (!travail_) return;
  arret_ = true;
  travail_->wait();
  delete travail_;
  travail_ = nullptr;
  suivi_->stop();
}

// Runs on the GUI thread, since the signal is queued from the worker to this window. A null
// travail_ means arreterRecherche has already cleaned up.
void TfrmSolutionsTousComptes::finRecherche() {
  if (!travail_) return;
  // The finished signal is emitted just before the thread really ends, so the wait closes that gap
  // before the object is scheduled for deletion.
  travail_->wait();
  travail_->deleteLater();
  travail_ = nullptr;
  suivi_->stop();
  rechercher_->setEnabled(true);
  // Without a complete table the displayed results are left alone and rechercheTerminee is not
  // emitted.
  if (arret_ || !etat_ || !etat_->table) return;
  barre_->setValue(NB_PAS_TOUTES_CIBLES);
  // The table outlives the search state, so later sorts refill the grid from it without a new
  // count.
  table_ = std::move(etat_->table);
  etat_.reset();
  // With its signals blocked, returning to the sort by target does not run RadioGroupTriClick,
  // which would fill the grid a second time.
  parCompte_->blockSignals(true);
  parCompte_->setChecked(true);
  parCompte_->blockSignals(false);
  grille_.remplirParCible(*table_);
  afficherGrille();
  groupeTri_->setEnabled(true);
  exporter_->setEnabled(true);
  emit rechercheTerminee();
}

void TfrmSolutionsTousComptes::afficherEntetes(const GrilleCibles& grille) {
  QStringList entetes, lignes;
  for (int c = 1; c <= 6; ++c) entetes << QString::fromStdString(grille.cellule(c, 0));
  for (int r = 1; r < NB_RANGEES_GRILLE; ++r) lignes << QString::fromStdString(grille.cellule(0, r));
  tableGrille_->setHorizontalHeaderLabels(entetes);
  tableGrille_->setVerticalHeaderLabels(lignes);
  if (coinGrille_) coinGrille_->setText(QString::fromStdString(grille.cellule(0, 0)));
}

QString TfrmSolutionsTousComptes::texteEntete(int colonne, int rangee) const {
  if (colonne == 0 && rangee == 0) return coinGrille_ ? coinGrille_->text() : QString();
  // Column 0 selects a row header; any other column selects a column header, whatever the row. Qt
  // returns null for an index out of range, which gives an empty text.
  const QTableWidgetItem* item = colonne == 0 ? tableGrille_->verticalHeaderItem(rangee - 1)
                                              : tableGrille_->horizontalHeaderItem(colonne - 1);
  return item ? item->text() : QString();
}

void TfrmSolutionsTousComptes::afficherGrille() {
  afficherEntetes(grille_);
  for (int r = 1; r < NB_RANGEES_GRILLE; ++r) {
    for (int c = 1; c <= 6; ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(grille_.cellule(c, r)));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table widget takes ownership of the item and deletes the one it replaces, so repeated
      // sorts do not pile up items.
      tableGrille_->setItem(r - 1, c - 1, item);
    }
  }
}

void TfrmSolutionsTousComptes::RadioGroupTriClick() {
  if (!table_) return;
  if (parNombre_->isChecked())
    grille_.remplirParNombre(*table_);
  else
    grille_.remplirParCible(*table_);
  afficherGrille();
  // The status text described a row of the previous order, and that row may now hold another
  // target.
  statut_->clear();
}

void TfrmSolutionsTousComptes::StringGridClick(int rangee) {
  statut_->setText(QString::fromStdString(grille_.texteStatut(rangee)));
}

void TfrmSolutionsTousComptes::ButtonExporterClick() {
  if (grille_.vide()) return;
  const std::string nom = grille_.nomExport(cle_plaques(plaques_));
  const std::filesystem::path chemin = dossierExport_ / nom;
  exporter_->setEnabled(false);
  // The error code keeps create_directories from throwing; if the folder could not be made, the
  // write below fails and reports it.
  std::error_code ec;
  std::filesystem::create_directories(dossierExport_, ec);
  if (!commun::ecrireFichierAtomique(chemin, grille_.texteExport())) {
    commun::avertir(this,
                    QStringLiteral("Impossible de créer le fichier \"%1\"").arg(QString::fromStdString(nom)),
                    QStringLiteral("Impossible d'exporter les résultats"));
    return;
  }
  // The file is written by now, so a viewer that fails to open it costs only a message and export
  // stays available.
  exporter_->setEnabled(true);
  if (const commun::Resultat ouvert = commun::ouvrirDocument(QString::fromStdString(chemin.string()));
      !ouvert)
    commun::avertir(this, QString::fromStdString(ouvert.erreur()),
                    QStringLiteral("Impossible d'ouvrir les résultats"));
}

// Closing the dialog passes through here, so the worker is joined before the window goes away.
void TfrmSolutionsTousComptes::reject() {
  arreterRecherche();
  QDialog::reject();
}

}  // namespace tallivan
