// The records window.
#include "ui/records_f.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/format.h"
#include "engine/registre_corvale.h"
#include "qt/messages.h"

namespace corvlw {

namespace {

// Shows the record tables and, after a level, lets a score that earns a place be entered.
// consulter or saisir picks the series and table, then charger_records reads it, inserts any
// candidate into the displayed copy and locks the selectors while that entry is pending. Nothing
// is stored until ButtonOkClick, which saves the entry or carries out the chosen reset, then
// reloads everything. serie_ and cle_ name the table on show, position_ is the pending row or -1,
// and remplissage_ silences the combo box handlers while the code fills the lists.
QString f(const char* modele, int v) { return QString::fromStdString(commun::formater(modele, {v})); }

QLabel* fixe(QWidget* parent, const char* nom) {
  auto* l = new QLabel(parent);
  l->setObjectName(QLatin1String(nom));
  QFont police(QStringLiteral("Courier New"));
  police.setStyleHint(QFont::Monospace);
  police.setBold(true);
  l->setFont(police);
  return l;
}

}  // namespace

// records_ is kept by reference, so the store must outlive the window. The window flags ask for a
// title but no close button.
TfrmRecords::TfrmRecords(Records& records, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), records_(records) {
  setObjectName(QStringLiteral("frmRecords"));
  setWindowTitle(QStringLiteral("Records"));
  QFont gras = font();
  gras.setBold(true);
  auto* labelSerie = new QLabel(QStringLiteral("&Série :"), this);
  ComboBoxSerie = new QComboBox(this);
  ComboBoxSerie->setObjectName(QStringLiteral("ComboBoxSerie"));
  ComboBoxSerie->setFont(gras);
  ComboBoxSerie->setMinimumWidth(200);
  labelSerie->setBuddy(ComboBoxSerie);
  auto* type = new QGroupBox(QStringLiteral("Score "), this);
  auto* typeLigne = new QHBoxLayout(type);
  RadioGroupTypeRecord = new QButtonGroup(this);
  auto* radioPartie = new QRadioButton(QStringLiteral("de la &partie"), type);
  radioPartie->setObjectName(QStringLiteral("RadioPartie"));
  auto* radioNiveau = new QRadioButton(QStringLiteral("du &niveau"), type);
  radioNiveau->setObjectName(QStringLiteral("RadioNiveau"));
  // The ids carry meaning: tablePartie tests for 0, and consulter and saisir fetch the buttons by
  // the same numbers.
  RadioGroupTypeRecord->addButton(radioPartie, 0);
  RadioGroupTypeRecord->addButton(radioNiveau, 1);
  radioNiveau->setChecked(true);
  ComboBoxNiveau = new QComboBox(type);
  ComboBoxNiveau->setObjectName(QStringLiteral("ComboBoxNiveau"));
  ComboBoxNiveau->setFont(gras);
  ComboBoxNiveau->setMinimumWidth(70);
  typeLigne->addWidget(radioPartie);
  typeLigne->addWidget(radioNiveau);
  typeLigne->addWidget(ComboBoxNiveau);
  typeLigne->addStretch();

  PanelNvEntree = new QWidget(this);
  PanelNvEntree->setObjectName(QStringLiteral("PanelNvEntree"));
  auto* panneau = new QVBoxLayout(PanelNvEntree);
  panneau->setContentsMargins(0, 0, 0, 0);
  LabelNvEntree = new QLabel(PanelNvEntree);
  LabelNvEntree->setObjectName(QStringLiteral("LabelNvEntree"));
  LabelNvEntree->setFont(gras);
  auto* entree = new QHBoxLayout;
  labelPos_ = fixe(PanelNvEntree, "LabelPos");
  EditNom = new QLineEdit(PanelNvEntree);
  EditNom->setObjectName(QStringLiteral("EditNom"));
  EditNom->setMaxLength(40);
  labelScore_ = fixe(PanelNvEntree, "LabelScore");
  labelDepartage_ = fixe(PanelNvEntree, "LabelDelaiOuNiv");
  labelDate_ = fixe(PanelNvEntree, "LabelDateHeure");
  entree->addWidget(labelPos_);
  entree->addWidget(EditNom, 1);
  entree->addWidget(labelScore_);
  entree->addWidget(labelDepartage_);
  entree->addWidget(labelDate_);
  panneau->addWidget(LabelNvEntree);
  panneau->addLayout(entree);
  PanelNvEntree->hide();

  StringGrid = new QTableWidget(NB_PLACES, 5, this);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->verticalHeader()->hide();
  StringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid->horizontalHeader()->setStretchLastSection(true);
  QFont police(QStringLiteral("Courier New"));
  police.setStyleHint(QFont::Monospace);
  StringGrid->setFont(police);
  const int largeurs[] = {30, 214, 64, 46, 146};
  for (int i = 0; i < 5; ++i) StringGrid->setColumnWidth(i, largeurs[i]);
  StringGrid->verticalHeader()->setDefaultSectionSize(20);
  // With both scroll bars off, everything has to fit: the columns add up to 30 + 214 + 64 + 46 +
  // 146 = 500, plus 4, and the height is 20 per row plus the header and the same 4.
  StringGrid->setFixedSize(504, 20 * NB_PLACES + StringGrid->horizontalHeader()->sizeHint().height() + 4);

  auto* reinit = new QGroupBox(QStringLiteral(" &Réinitialiser les records "), this);
  auto* reinitColonne = new QVBoxLayout(reinit);
  RadioGroupReinitialisation = new QButtonGroup(this);
  const QString choix[] = {QStringLiteral("Non"), QStringLiteral("Oui, les records de ce niveau"),
                           QStringLiteral("Oui, les records de niveaux et de parties de cette série"),
                           QStringLiteral("Oui, tous les records de toutes les séries")};
  // ButtonOkClick casts the button id straight to Reinitialisation, so the order of these texts
  // must follow that enumeration.
  for (int i = 0; i < 4; ++i) {
    auto* r = new QRadioButton(choix[i], reinit);
    r->setObjectName(QStringLiteral("RadioReinit%1").arg(i));
    RadioGroupReinitialisation->addButton(r, i);
    reinitColonne->addWidget(r);
  }
  RadioGroupReinitialisation->button(0)->setChecked(true);

  ButtonOk = new QPushButton(QStringLiteral("&Vu && appliqué"), this);
  ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  ButtonOk->setDefault(true);
  ButtonOk->setToolTip(
      QStringLiteral("Applique les modifications demandées et ferme la fenêtre des records"));
  ButtonAppliquer = new QPushButton(QStringLiteral("Appli&quer"), this);
  ButtonAppliquer->setObjectName(QStringLiteral("ButtonAppliquer"));
  ButtonAppliquer->setToolTip(QStringLiteral("Applique les modifications demandées"));
  ButtonAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
  ButtonAnnuler->setObjectName(QStringLiteral("ButtonAnnuler"));
  ButtonAnnuler->setToolTip(
      QStringLiteral("N'effectue pas les modifications demandées et ferme la fenêtre des records"));
  ButtonAppliquer->setEnabled(false);
  ButtonAnnuler->setEnabled(false);
  connect(ButtonOk, &QPushButton::clicked, this, [this] {
    ButtonOkClick();
    accept();
  });
  connect(ButtonAppliquer, &QPushButton::clicked, this, &TfrmRecords::ButtonOkClick);
  // Cancelling drops a pending entry, since the candidate lives only in this window until it is
  // applied.
  connect(ButtonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
  connect(RadioGroupReinitialisation, &QButtonGroup::idClicked, this, &TfrmRecords::majBoutons);
  // idClicked comes from clicks and not from setChecked, so consulter and saisir can set the radio
  // buttons without loading a table.
  connect(RadioGroupTypeRecord, &QButtonGroup::idClicked, this, [this] {
    if (remplissage_) return;
    ComboBoxNiveau->setVisible(!tablePartie());
    cle_ = cleNiveau();
    charger_records();
  });
  connect(ComboBoxNiveau, &QComboBox::currentTextChanged, this, [this] {
    if (remplissage_) return;
    cle_ = cleNiveau();
    charger_records();
  });
  // remplirNiveaux raises remplissage_ itself, which keeps the level box from loading a table on
  // its own; the single load comes at the end, once serie_ and cle_ agree.
  connect(ComboBoxSerie, &QComboBox::currentTextChanged, this, [this](const QString& s) {
    if (remplissage_) return;
    serie_ = s;
    remplirNiveaux();
    cle_ = cleNiveau();
    charger_records();
  });
  // Copies the name into the pending row as it is typed. charger_records also triggers this
  // through setText, which works because position_ and the grid cells are already set by then.
  connect(EditNom, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (position_ < 0) return;
    table_[static_cast<size_t>(position_)].nom = t.toStdString();
    if (auto* item = StringGrid->item(position_, 1)) item->setText(t);
  });
  // Keeps the selection on the pending row. selectRow raises this signal again, but the current
  // row then equals position_ and the handler stops there.
  connect(StringGrid, &QTableWidget::itemSelectionChanged, this, [this] {
    if (position_ >= 0 && StringGrid->currentRow() != position_) StringGrid->selectRow(position_);
  });
  timer_ = new QTimer(this);
  timer_->setInterval(200);
  // Blinks the message: shown on even ticks and hidden on odd ones, so a full cycle takes 400 ms.
  connect(timer_, &QTimer::timeout, this, [this] { LabelNvEntree->setVisible(++tic_ % 2 == 0); });

  auto* haut = new QHBoxLayout;
  haut->addWidget(labelSerie);
  haut->addWidget(ComboBoxSerie, 1);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  boutons->addWidget(ButtonOk);
  boutons->addWidget(ButtonAppliquer);
  boutons->addWidget(ButtonAnnuler);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(haut);
  principal->addWidget(type);
  principal->addWidget(PanelNvEntree);
  principal->addWidget(StringGrid);
  principal->addWidget(reinit);
  principal->addLayout(boutons);
  // The window follows its layout's size hint, so it grows and shrinks as the entry panel is shown
  // or hidden.
  principal->setSizeConstraint(QLayout::SetFixedSize);
}

bool TfrmRecords::tablePartie() const { return RadioGroupTypeRecord->checkedId() == 0; }

// Gives the key of the selected table: empty without a series, CLE_PARTIE for game scores,
// otherwise the text of the level box. This member hides the free function of the same name, hence
// the corvlw:: prefix in consulter.
QString TfrmRecords::cleNiveau() const {
  if (serie_.isEmpty()) return {};
  return tablePartie() ? QString::fromLatin1(CLE_PARTIE) : ComboBoxNiveau->currentText();
}

void TfrmRecords::remplirSeries() {
  remplissage_ = true;
  ComboBoxSerie->clear();
  QStringList series;
  for (const std::string& s : records_.series()) series << QString::fromStdString(s);
  // A series that has no records yet is added by hand so that it can still be selected. When
  // serie_ is empty, findText normally gives -1 and nothing is selected.
  if (!serie_.isEmpty() && !series.contains(serie_)) series << serie_;
  series.sort();
  ComboBoxSerie->addItems(series);
  ComboBoxSerie->setCurrentIndex(ComboBoxSerie->findText(serie_));
  remplissage_ = false;
}

// Keeps the level that was selected, adding it to the list if the series has no records for it.
// With no earlier level the first entry is taken, and with no series the list stays empty.
void TfrmRecords::remplirNiveaux() {
  remplissage_ = true;
  const QString avant = ComboBoxNiveau->currentText();
  ComboBoxNiveau->clear();
  QStringList niveaux;
  if (!serie_.isEmpty())
    for (const std::string& n : records_.niveaux(serie_.toStdString())) niveaux << QString::fromStdString(n);
  if (!avant.isEmpty() && !niveaux.contains(avant) && !serie_.isEmpty()) niveaux << avant;
  niveaux.sort();
  ComboBoxNiveau->addItems(niveaux);
  ComboBoxNiveau->setCurrentIndex(ComboBoxNiveau->findText(avant));
  if (ComboBoxNiveau->currentIndex() < 0 && ComboBoxNiveau->count() > 0) ComboBoxNiveau->setCurrentIndex(0);
  remplissage_ = false;
}

void TfrmRecords::consulter(const QString& serie, int numero) {
  serie_ = serie;
  candidat_.reset();
  remplissage_ = true;
  RadioGroupTypeRecord->button(1)->setChecked(true);
  // The box is seeded with the requested level so that remplirNiveaux finds it as the previous
  // choice and keeps it even without records. The guard is needed because adding to an empty box
  // changes its current text while cle_ still belongs to the old table.
  ComboBoxNiveau->clear();
  ComboBoxNiveau->addItem(QString::fromStdString(corvlw::cleNiveau(numero)));
  remplissage_ = false;
  remplirSeries();
  remplirNiveaux();
  ComboBoxNiveau->setCurrentIndex(
      ComboBoxNiveau->findText(QString::fromStdString(corvlw::cleNiveau(numero))));
  ComboBoxNiveau->setVisible(true);
  cle_ = cleNiveau();
  charger_records();
}

void TfrmRecords::saisir(const QString& serie, int numero, bool partie, const PlaceRecord& candidat,
                         const QString& nomJoueur) {
  nomJoueur_ = nomJoueur;
  // consulter clears candidat_, so the candidate is set after it and the table loaded a second
  // time.
  consulter(serie, numero);
  if (serie.isEmpty()) return;  // a level outside a series offers no record
  remplissage_ = true;
  RadioGroupTypeRecord->button(partie ? 0 : 1)->setChecked(true);
  remplissage_ = false;
  ComboBoxNiveau->setVisible(!partie);
  cle_ = cleNiveau();
  candidat_ = candidat;
  candidat_->nom = nomJoueur.toStdString();
  charger_records();
}

// Rebuilds the whole display from serie_, cle_ and candidat_. With either of the first two empty,
// the store isn't consulted and a blank grid is shown.
void TfrmRecords::charger_records() {
  table_ = TableRecords{};
  position_ = -1;
  if (!serie_.isEmpty() && !cle_.isEmpty()) {
    table_ = records_.afficher(serie_.toStdString(), cle_.toStdString());
    if (candidat_) {
      position_ = Records::position(table_, candidat_->score, candidat_->departage);
      // Only the copy in table_ receives the candidate; the store gets it later from
      // ButtonOkClick.
      if (position_ >= 0) Records::inserer(table_, position_, *candidat_);
    }
  }
  afficherTable();
  const bool attente = position_ >= 0;
  PanelNvEntree->setVisible(attente);
  // While an entry is pending the series, level and type can't be changed, so the score stays with
  // the table it was placed in.
  ComboBoxSerie->setEnabled(!attente);
  ComboBoxNiveau->setEnabled(!attente);
  for (QAbstractButton* b : RadioGroupTypeRecord->buttons()) b->setEnabled(!attente);
  if (attente) {
    const PlaceRecord& p = table_[static_cast<size_t>(position_)];
    labelPos_->setText(f("%2d", position_ + 1));
    labelScore_->setText(f("%06d", p.score));
    // The tie-break column holds a level number for game scores and a turn period for level
    // scores, so 7 would read 007 in the first and 0007 in the second.
    labelDepartage_->setText(f(tablePartie() ? "%03d" : "%04d", p.departage));
    labelDate_->setText(QString::fromStdString(texteDate(p.date)));
    // Without a known player name the field is open for typing; otherwise the name is filled in
    // and can't be edited.
    if (nomJoueur_.isEmpty()) {
      EditNom->clear();
      EditNom->setReadOnly(false);
      LabelNvEntree->setText(QStringLiteral("Votre score entre dans le top 10, entrez votre nom :"));
    } else {
      EditNom->setText(nomJoueur_);
      EditNom->setReadOnly(true);
      LabelNvEntree->setText(QStringLiteral("Votre score entre dans le top 10 :"));
    }
    EditNom->setFocus();
    StringGrid->selectRow(position_);
    timer_->start();
  } else {
    timer_->stop();
  }
  majBoutons();
}

void TfrmRecords::afficherTable() {
  // Deletes the old cells but leaves the headers, which are therefore blanked separately when
  // there is no table to show.
  StringGrid->clearContents();
  if (serie_.isEmpty() || cle_.isEmpty()) {
    StringGrid->setHorizontalHeaderLabels({QString(), QString(), QString(), QString(), QString()});
    return;
  }
  StringGrid->setHorizontalHeaderLabels({QStringLiteral("Cl"), QStringLiteral("Nom"), QStringLiteral("Score"),
                                         tablePartie() ? QStringLiteral("Niv.") : QStringLiteral("Pér."),
                                         QStringLiteral("Date et heure")});
  for (int i = 0; i < NB_PLACES; ++i) {
    const PlaceRecord& p = table_[static_cast<size_t>(i)];
    const QString cellules[] = {f("%2d", i + 1), QString::fromStdString(p.nom), f("%06d", p.score),
                                f(tablePartie() ? "%03d" : "%04d", p.departage),
                                QString::fromStdString(texteDate(p.date))};
    // The grid takes ownership of each new item and deletes it on the next clearContents.
    for (int c = 0; c < 5; ++c) StringGrid->setItem(i, c, new QTableWidgetItem(cellules[c]));
  }
}

void TfrmRecords::majBoutons() {
  // There is something to apply or cancel when an entry is pending or a reset other than "Non" is
  // ticked.
  const bool actif = position_ >= 0 || RadioGroupReinitialisation->checkedId() > 0;
  ButtonAppliquer->setEnabled(actif);
  ButtonAnnuler->setEnabled(actif);
}

void TfrmRecords::ButtonOkClick() {
  ButtonAppliquer->setEnabled(false);
  ButtonAnnuler->setEnabled(false);
  const auto suppression =
      static_cast<Reinitialisation>(std::max(0, RadioGroupReinitialisation->checkedId()));
  const std::string serie = serie_.toStdString(), cle = cle_.toStdString();
  commun::Resultat r;
  if (position_ >= 0) {
    // position_ is only set to 0 or more when candidat_ holds a value, so the dereference relies
    // on charger_records. The copy takes the trimmed name from the field rather than the one in
    // table_.
    PlaceRecord nouveau = *candidat_;
    nouveau.nom = EditNom->text().trimmed().toStdString();
    nomJoueur_ = EditNom->text().trimmed();
    // A reset ticked along with a pending entry is handed over in the same call, so the separate
    // reset branches below apply only when no entry is waiting.
    r = records_.enregistrer(serie, cle, nouveau, suppression).resultat();
    // Dropped before the reload at the end, which would otherwise place the same score in the
    // table a second time.
    candidat_.reset();
  } else if (suppression == Reinitialisation::Niveau) {
    r = records_.effacerNiveau(serie, cle);
  } else if (suppression == Reinitialisation::Serie) {
    r = records_.effacerSerie(serie);
    // No table is left to show: showing the old one again would create its keys anew.
    if (r) serie_.clear();
  } else if (suppression == Reinitialisation::Tout) {
    r = records_.effacerTous();
    if (r) serie_.clear();
  }
  if (!r) commun::signalerErreur(this, QString::fromUtf8(ERREUR_RECORDS_NIVEAU));
  // Returning to "Non" keeps a second click from repeating the reset. setChecked doesn't raise
  // idClicked, so the buttons are updated by charger_records.
  RadioGroupReinitialisation->button(0)->setChecked(true);
  position_ = -1;
  // The lists are rebuilt in this order because the levels depend on serie_ and the key depends on
  // the level box. After a whole series is erased serie_ is empty, so the key is too and the grid
  // ends up blank.
  remplirSeries();
  remplirNiveaux();
  cle_ = cleNiveau();
  charger_records();
}

}  // namespace corvlw
