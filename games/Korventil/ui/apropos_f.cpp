/*
 * Builds a frameless about box that closes by itself after five seconds, or sooner on a click or
 * one of a few keys. The constructor gives it a complete default look; definirTextes can then put
 * in another program name and notes, and habillerBilingue another colour scheme with flags. The
 * program name is kept because the mail link uses it as its subject. The two link labels send
 * their events through the dialog's filter first, so that pressing them opens something without
 * closing the box.
 */
#include "ui/apropos_f.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "qt/aide.h"
#include "qt/application.h"
#include "qt/messages.h"
#include "qt/shell.h"
#include "ui/images_actions.h"

namespace korventil {

// The version and its sub-version on one line: the version over its shadow, drawn one pixel higher and
// to the left, and the sub-version in the shadow's colour.
class TexteOmbre : public QWidget {
 public:
  // Both colours are invalid until habiller is called, so it has to run before the first paint.
  TexteOmbre(QString version, QString sousVersion, QWidget* parent)
      : QWidget(parent), version_(std::move(version)), sousVersion_(std::move(sousVersion)) {}
  void habiller(const QFont& police, const QColor& couleur, const QColor& ombre) {
    setFont(police);
    couleur_ = couleur;
    ombre_ = ombre;
    // The size hint depends on the font, so the layout must be told to ask again; update() then
    // repaints even when only the colours have changed.
    updateGeometry();
    update();
  }
  QSize sizeHint() const override {
    const QFontMetrics m(font());
    // The extra two pixels in width and one in height leave room for the offset between the two
    // copies of the version.
    return {m.horizontalAdvance(version_ + sousVersion_) + 2, m.height() + 1};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QFontMetrics m(font());
    // Centres both texts as one block. With a text 100 wide and 27 high in the hinted 102 by 28, x
    // is 2 and the shadow starts at 1; y is the ascent plus 1, as drawText expects the baseline,
    // and the shadow sits on the ascent.
    const int x = (width() - m.horizontalAdvance(version_ + sousVersion_)) / 2 + 1;
    const int y = (height() - m.height()) / 2 + 1 + m.ascent();
    p.setPen(ombre_);
    p.drawText(x - 1, y - 1, version_);
    p.drawText(x + m.horizontalAdvance(version_), y, sousVersion_);
    // Drawn last so that the main colour covers the shadow where the two overlap.
    p.setPen(couleur_);
    p.drawText(x, y, version_);
  }

 private:
  QString version_, sousVersion_;
  QColor couleur_, ombre_;
};

TFormAPropos::TFormAPropos(const QString& version, const QString& sousVersion, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog) {
  setWindowTitle(QStringLiteral("À propos de Korventil..."));
  setFixedSize(353, 229);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(64, 0, 64));
  setPalette(palette);
  auto* disposition = new QVBoxLayout(this);
  auto* titre = titre_ = new QLabel(this);
  QFont grande(commun::familleSubstituee(QStringLiteral("Arial")));
  grande.setBold(true);
  grande.setPixelSize(30);
  titre->setFont(grande);
  titre->setAlignment(Qt::AlignCenter);
  titre->setText(QStringLiteral("<span style='color:#fbd204'>Korventil</span>"));
  versions_ = new TexteOmbre(version, sousVersion, this);
  // Copies the title font, so the version keeps its family and bold weight and only the size
  // changes.
  QFont moyenne = grande;
  moyenne.setPixelSize(23);
  versions_->habiller(moyenne, QColor(4, 251, 146), QColor(13, 145, 124));
  // Only the two-language edition shows its flags beside the version.
  ImageFR = new QLabel(this);
  ImageKA = new QLabel(this);
  // Hidden widgets take no space in a layout, so the version stays centred between the two
  // stretches until the flags are shown.
  ImageFR->hide();
  ImageKA->hide();
  auto* ligneVersions = new QHBoxLayout;
  ligneVersions->addStretch(1);
  ligneVersions->addWidget(ImageFR);
  ligneVersions->addWidget(versions_);
  ligneVersions->addWidget(ImageKA);
  ligneVersions->addStretch(1);
  auto* notes = Notes = new QLabel(
      QStringLiteral("Jeu de lettres en duplicate, seul contre le top.\nLogiciel libre, sans garantie.\n"
                     "Dictionnaire intégré : VLM7"),
      this);
  notes->setAlignment(Qt::AlignCenter);
  notes->setStyleSheet(QStringLiteral("color: #b0b0b0;"));
  // No site or address is published: the web line opens the help page shipped beside the program,
  // the mail line a new message on the game for the player to address.
  LabelWeb = new QLabel(this);
  LabelWeb->setStyleSheet(QStringLiteral("color: lime; text-decoration: underline;"));
  LabelEMail = new QLabel(this);
  LabelEMail->setStyleSheet(QStringLiteral("color: aqua; text-decoration: underline;"));
  // Needs both link labels to exist already, since it writes their texts.
  nommerLiens(QStringLiteral("Korventil"));
  for (QLabel* lien : {LabelWeb, LabelEMail}) {
    lien->setAlignment(Qt::AlignCenter);
    lien->setCursor(Qt::PointingHandCursor);
    // A plain label passes a mouse press on to its parent, where it would close the box; the
    // filter catches it first.
    lien->installEventFilter(this);
  }
  disposition->addWidget(titre);
  disposition->addLayout(ligneVersions);
  // The stretch of 1 gives the notes the height left over by the other rows.
  disposition->addWidget(notes, 1);
  disposition->addWidget(LabelWeb);
  disposition->addWidget(LabelEMail);
  Timer = new QTimer(this);
  Timer->setSingleShot(true);
  Timer->setInterval(5000);
  connect(Timer, &QTimer::timeout, this, &QDialog::accept);
  // The five seconds run from construction, not from the moment the box is shown, and pressing a
  // link does not restart them.
  Timer->start();
}

void TFormAPropos::definirTextes(const QString& programme, const QString& notes) {
  setWindowTitle(QStringLiteral("À propos de %1...").arg(programme));
  // The title is rich text, so a name such as A&B must be escaped to A&amp;B, or its special
  // characters could be read as markup. The window title is plain text and takes the name as it
  // is.
  titre_->setText(QStringLiteral("<span style='color:#fbd204'>%1</span>").arg(programme.toHtmlEscaped()));
  Notes->setText(notes);
  nommerLiens(programme);
}

void TFormAPropos::nommerLiens(const QString& programme) {
  programme_ = programme;
  LabelWeb->setText(QStringLiteral("Page d'aide de %1").arg(programme));
  LabelEMail->setText(QStringLiteral("Écrire un courriel à propos de %1").arg(programme));
}

void TFormAPropos::habillerBilingue() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  // A new font rather than a copy of the title's, so the bold weight is not carried over.
  QFont italique(commun::familleSubstituee(QStringLiteral("Times New Roman")));
  italique.setItalic(true);
  italique.setPixelSize(24);
  versions_->habiller(italique, QColor(255, 0, 255), QColor(128, 0, 128));
  // The pixmaps are set before the labels are shown, so the row makes room for them at their full
  // size.
  ImageFR->setPixmap(drapeau(false, QSize(30, 20)));
  ImageKA->setPixmap(drapeau(true, QSize(30, 20)));
  ImageFR->show();
  ImageKA->show();
}

// Escape is handled here because QDialog would reject on it; this way the keys, a click and the
// timer all end the box with the same accepted result.
void TFormAPropos::keyPressEvent(QKeyEvent* evenement) {
  switch (evenement->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
      accept();
      return;
    default:
      QDialog::keyPressEvent(evenement);
  }
}

void TFormAPropos::mousePressEvent(QMouseEvent*) { accept(); }

// Acts on the press only; other events go on to the base class. Returning true for a link stops
// the press from reaching mousePressEvent, even when opening failed.
bool TFormAPropos::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::MouseButtonPress) {
    if (objet == LabelWeb) commun::ouvrirAide(this);  // says so itself when the page is missing
    if (objet == LabelEMail) {
      const QString message = QStringLiteral("mailto:?subject=") + programme_;
      // The error text is read only when the result reports a failure, and the warning takes the
      // current window title, so it follows a name set by definirTextes.
      if (const commun::Resultat ouvert = commun::ouvrirDocument(message); !ouvert)
        commun::avertir(this, QString::fromStdString(ouvert.erreur()), windowTitle());
    }
    if (objet == LabelWeb || objet == LabelEMail) return true;  // the box stays open
  }
  return QDialog::eventFilter(objet, evenement);
}

}  // namespace korventil
