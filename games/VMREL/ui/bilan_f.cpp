/*
 * Builds and runs one kind of modal settlement report, its look and columns chosen once by the
 * SorteBilan given to the constructor. The constructor lays out empty widgets; remplir then writes
 * the dice, totals and rows from a Bilan and keeps a pointer to it, and montrer wraps remplir
 * around exec. A header click or a shortcut sorts that same Bilan and has listerLignes rebuild the
 * rows. Cells carry image and pawn numbers under two item roles, which the delegate turns into
 * pictures when it paints.
 */
#include "ui/bilan_f.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/aide_contexte.h"
#include "ui/images.h"
#include "ui/textes.h"

namespace vmrel {

namespace {

// Item data under this role is an image number for imagePlateau; a cell without it is painted as
// plain text.
constexpr int ROLE_IMAGE = Qt::UserRole;
// Zero-based pawn number, added to IMAGE_PION_1 when painting.
constexpr int ROLE_PION = Qt::UserRole + 1;
constexpr int HAUTEUR_LIGNE = 32;

// Draws a cell's image at its top-left corner, and a pawn where six of them stay apart.
class DelegueImages : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The base class paints text and selection first, so the pictures land on top of them.
  void paint(QPainter* g, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(g, option, index);
    g->save();
    // The pawn offsets below can be negative, so without the clip a pawn image would spill over
    // the neighbouring cells.
    g->setClipRect(option.rect);
    const QPoint coin = option.rect.topLeft();
    if (const QVariant image = index.data(ROLE_IMAGE); image.isValid())
      g->drawPixmap(coin, imagePlateau(image.toInt()));
    if (const QVariant pion = index.data(ROLE_PION); pion.isValid()) {
      const int p = pion.toInt();
      // The pawn image is shifted by its number: columns go by p % 3, rows by p / 3. Pawn 0 is
      // drawn at (10, 0), pawn 2 at (-10, 0) and pawn 4 at (0, -10) from the cell's corner.
      g->drawPixmap(coin + QPoint(10 - (p % 3) * 10, -(p / 3) * 10), imagePlateau(IMAGE_PION_1 + p));
    }
    g->restore();
  }
};

// What differs between the reports besides their columns: object name, background, whether two
// dice are shown, header tooltip and help topic.
struct Famille {
  const char* nom;
  QColor couleur;
  bool des;
  const char* bulleEntete;
  int aide;
};

Famille famille(SorteBilan sorte) {
  switch (sorte) {
    case SorteBilan::Lancers:
      return {"frmBilanLancers", QColor(0, 128, 0), true,
              "Tri par case, position, propriétaire (couleur), valeur unitaire, quantité et total",
              AideBilanLancers};
    case SorteBilan::Cagnottes:
      return {"frmBilanCagnottes", QColor(0, 128, 0), true,
              "Tri par case, valeur unitaire, quantité, total et cumul cagnotte", AideBilanCagnottes};
    // Paris comes here: no dice row, and an empty header hint.
    default:
      return {"frmBilanParis", QColor(128, 128, 0), false, "", AideBilanParis};
  }
}

// The object name is the key by which remplir and texteLabel find the label again, so a renamed
// label must be renamed there too.
QLabel* label(QWidget* parent, const char* nom, const QString& texte = {}) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(QString::fromLatin1(nom));
  return l;
}

}  // namespace

// These window flags leave a title bar without a close button; the dialog ends by the Vu button or
// Escape, with the same effect, since montrer ignores the result of exec.
TfrmBilan::TfrmBilan(SorteBilan sorte, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), sorte_(sorte) {
  const Famille f = famille(sorte);
  setObjectName(QString::fromLatin1(f.nom));
  setWindowTitle(enQString(titreBilan(sorte)));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, f.couleur);
  pal.setColor(QPalette::WindowText, Qt::white);
  setPalette(pal);

  auto* pile = new QVBoxLayout(this);
  // For a report without dice, des_ keeps its null pointers, and remplir tests the first to know
  // whether to draw them.
  if (f.des) {
    auto* des = new QHBoxLayout;
    des->addStretch();
    for (int i = 0; i < 2; ++i) {
      des_[i] = new QLabel(this);
      des_[i]->setObjectName(QStringLiteral("ImageDe%1").arg(i + 1));
      des_[i]->setFixedSize(32, 32);
      des->addWidget(des_[i]);
    }
    des->addStretch();
    pile->addLayout(des);
  }

  const auto& colonnes = colonnesBilan(sorte);
  grille_ = new QTableWidget(1, static_cast<int>(colonnes.size()), this);
  grille_->setObjectName(QStringLiteral("StringGrid"));
  // The delegate is a child of the table because setItemDelegate does not take ownership.
  grille_->setItemDelegate(new DelegueImages(grille_));
  grille_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grille_->setSelectionMode(QAbstractItemView::SingleSelection);
  grille_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grille_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The bar is shown even for short lists, so the fixed width computed below, which includes it,
  // leaves no gap and hides no column.
  grille_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grille_->verticalHeader()->hide();
  grille_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grille_->verticalHeader()->setDefaultSectionSize(HAUTEUR_LIGNE);
  grille_->setWordWrap(false);
  QHeaderView* entete = grille_->horizontalHeader();
  entete->setSectionsClickable(true);
  entete->setSectionResizeMode(QHeaderView::Fixed);
  entete->setToolTip(QString::fromUtf8(f.bulleEntete));
  entete->setMinimumSectionSize(20);
  QStringList titres;
  int largeur = 0;
  for (int c = 0; c < static_cast<int>(colonnes.size()); ++c) {
    titres << enQString(colonnes[c].titre);
    largeur += colonnes[c].largeur;
  }
  grille_->setHorizontalHeaderLabels(titres);
  for (int c = 0; c < static_cast<int>(colonnes.size()); ++c) grille_->setColumnWidth(c, colonnes[c].largeur);
  // The height shows six rows, 6 x 32 = 192 pixels, between header and frame; longer lists scroll.
  grille_->setFixedSize(
      largeur + grille_->verticalScrollBar()->sizeHint().width() + 2 * grille_->frameWidth(),
      entete->sizeHint().height() + 6 * HAUTEUR_LIGNE + 2 * grille_->frameWidth());
  // The clicked section's index is passed straight on as the column to sort by.
  connect(entete, &QHeaderView::sectionClicked, this, &TfrmBilan::HeaderSectionClick);
  pile->addWidget(grille_);

  auto* bas = new QGridLayout;
  if (sorte == SorteBilan::Cagnottes) {
    bas->addWidget(label(this, "LabelTitreTotal", QStringLiteral("Total :")), 0, 0);
    bas->addWidget(label(this, "LabelTotal"), 0, 1, Qt::AlignRight);
    auto* embleme = label(this, "ImageCagnotte");
    // Cuts the 18 x 18 piece that starts at (14, 14) and so reaches 32 both ways, leaving out the
    // rest of the pot image.
    embleme->setPixmap(imagePlateau(IMAGE_CAGNOTTE).copy(14, 14, 18, 18));
    embleme->setToolTip(QStringLiteral("Signe distinctif des cagnottes"));
    bas->addWidget(embleme, 1, 0, Qt::AlignRight);
    bas->addWidget(label(this, "LabelCumul"), 1, 1, Qt::AlignRight);
  } else {
    bas->addWidget(label(this, "LabelTitreNombre", QStringLiteral("Nombre :")), 0, 0);
    bas->addWidget(label(this, "LabelNombre"), 0, 1, Qt::AlignRight);
    bas->addWidget(label(this, "LabelTitreTotal",
                         sorte == SorteBilan::Lancers ? QStringLiteral("Total à débiter :")
                                                      : QStringLiteral("Total à créditer :")),
                   1, 0);
    bas->addWidget(label(this, "LabelTotal"), 1, 1, Qt::AlignRight);
  }
  // Column 2 stays empty and takes the spare width, which pushes the buttons in column 3 to the
  // right edge.
  bas->setColumnStretch(2, 1);
  auto* vu = new QPushButton(QStringLiteral("&Vu"), this);
  vu->setObjectName(QStringLiteral("ButtonVu"));
  vu->setToolTip(QStringLiteral("Continuer (Entrée)"));
  vu->setDefault(true);
  connect(vu, &QPushButton::clicked, this, &QDialog::accept);
  bas->addWidget(vu, 0, 3);
  bas->addWidget(creerBoutonAide(this, f.aide), 1, 3);
  pile->addLayout(bas);

  if (sorte == SorteBilan::Cagnottes) {
    // Both arrays are indexed by column, as c goes to HeaderSectionClick; a change in column order
    // must be made here too.
    const char* tris[5] = {"Trier par &case", "Trier par &valeur unitaire", "Trier par &quantité",
                           "Trier par &total", "Trier par &cumul"};
    // Case takes Ctrl+K because Ctrl+C sorts by cumul.
    const Qt::Key touches[5] = {Qt::Key_K, Qt::Key_V, Qt::Key_Q, Qt::Key_T, Qt::Key_C};
    for (int c = 0; c < 5; ++c) {
      auto* action = new QAction(QString::fromUtf8(tris[c]), this);
      action->setShortcut(QKeySequence(Qt::CTRL | touches[c]));
      connect(action, &QAction::triggered, this, [this, c] { HeaderSectionClick(c); });
      addAction(action);
    }
  }
  installerAideContextuelle(this, f.aide);
}

// A label that this kind of report lacks, such as LabelCumul outside Cagnottes, gives an empty
// string.
QString TfrmBilan::texteLabel(const char* nom) const {
  const QLabel* l = findChild<QLabel*>(QString::fromLatin1(nom));
  return l ? l->text() : QString();
}

// Keeps the address of `bilan` for later sorts, so after a direct call the report must outlive any
// header click or be replaced by another call.
void TfrmBilan::remplir(Bilan& bilan) {
  bilan_ = &bilan;
  if (des_[0]) {
    des_[0]->setPixmap(imagePlateau(IMAGE_CHIFFRE_0 + bilan.d1));
    des_[1]->setPixmap(imagePlateau(IMAGE_CHIFFRE_0 + bilan.d2));
  }
  // Names absent from this kind of report are skipped, which lets the three calls below serve all
  // kinds.
  const auto definir = [this](const char* nom, const QString& t) {
    if (auto* l = findChild<QLabel*>(QString::fromLatin1(nom))) l->setText(t);
  };
  definir("LabelNombre", QString::number(bilan.lignes.size()));
  definir("LabelTotal", texteMontantAligne(bilan.total));
  definir("LabelCumul", texteMontantAligne(bilan.cumul));
  listerLignes();
  // Only a new fill returns to the top; a sort by header calls listerLignes alone.
  grille_->scrollToTop();
}

// Rebuilds all cells from the current order of bilan_->lignes; bilan_ must not be null here.
void TfrmBilan::listerLignes() {
  const auto& colonnes = colonnesBilan(sorte_);
  const int nbLignes = static_cast<int>(bilan_->lignes.size());
  // Deletes the old items but keeps the headers; the blank row of an empty list would otherwise
  // show old contents.
  grille_->clearContents();
  // An empty list keeps one blank row.
  grille_->setRowCount(std::max(nbLignes, 1));
  for (int r = 0; r < nbLignes; ++r) {
    const LigneBilan& ligne = bilan_->lignes[r];
    for (int c = 0; c < static_cast<int>(colonnes.size()); ++c) {
      auto* item = new QTableWidgetItem;
      // A row may hold fewer texts than there are columns; the missing ones count as empty. The
      // reference keeps the temporary string alive for the rest of the loop body.
      const std::string& t = c < static_cast<int>(ligne.textes.size()) ? ligne.textes[c] : std::string();
      item->setText(QString::fromStdString(t).trimmed());
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      const CleColonne cle = colonnes[c].cle;
      // A text wins over an image. The image number is set only where the text is empty, in an
      // Image column or, for Paris alone, in the Scan column.
      if (t.empty() && (cle == CleColonne::Image || (cle == CleColonne::Scan && sorte_ == SorteBilan::Paris)))
        item->setData(ROLE_IMAGE, ligne.image);
      // A negative pawn number means no pawn, so the role stays unset and the delegate draws none.
      if (cle == CleColonne::Pion && ligne.pion >= 0) item->setData(ROLE_PION, ligne.pion);
      grille_->setItem(r, c, item);
    }
  }
}

void TfrmBilan::HeaderSectionClick(int colonne) {
  // No report is attached before the first remplir or after montrer has returned.
  if (!bilan_) return;
  bilan_->trier(colonne);
  listerLignes();
}

void TfrmBilan::montrer(Bilan& bilan) {
  remplir(bilan);
  exec();
  // The caller's report may end after this call, so the pointer is dropped.
  bilan_ = nullptr;
}

}  // namespace vmrel
