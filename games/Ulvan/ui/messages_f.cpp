// Log window: read-only lines, "&Continuer" ending the pause early.
#include "ui/messages_f.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace ulvan {

// Shows the game log in a small read-only dialog and runs a timed pause on it. afficherLignes
// keeps the text in step with the lines it is given, while pause blocks in a nested modal loop
// until finirPause accepts the dialog, whether the timer, the button or another object called it.
// They share enPause_: pause sets it before exec and clears it after, and finirPause accepts the
// dialog only while it is set.
TfrmMessages::TfrmMessages(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Messages"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(2);
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName(QStringLiteral("Memo"));
  memo_->setReadOnly(true);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setToolTip(QStringLiteral(
      "\"P+\"=Gain de points - \"P-\"=Perte de point(s) adverse - \"L-\"=Perte de lettre(s) adverse"));
  QFont police(QStringLiteral("Monospace"));
  police.setStyleHint(QFont::TypeWriter);
  police.setPointSize(8);
  memo_->setFont(police);
  disposition->addWidget(memo_, 1);
  bouton_ = new QPushButton(QStringLiteral("&Continuer"), this);
  bouton_->setObjectName(QStringLiteral("Button"));
  bouton_->setEnabled(false);
  bouton_->setDefault(true);
  disposition->addWidget(bouton_);
  resize(192, 422);
  move(646, 152);
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &TfrmMessages::TimerTimer);
  connect(bouton_, &QPushButton::clicked, this, &TfrmMessages::ButtonClick);
}

void TfrmMessages::afficherLignes(const std::vector<std::string>& lignes) {
  // The engine reports each change: one line added is appended, anything else rebuilds the text.
  if (lignes.size() == lignesAffichees_ + 1 && lignesAffichees_ > 0) {
    // With 4 lines shown, a vector of 5 adds just the last one; 4, 6 or 0 lines go to the rebuild
    // below.
    memo_->appendPlainText(QString::fromStdString(lignes.back()));
  } else {
    QStringList texte;
    for (const auto& l : lignes) texte << QString::fromStdString(l);
    memo_->setPlainText(texte.join('\n'));
  }
  lignesAffichees_ = lignes.size();
  memo_->verticalScrollBar()->setValue(memo_->verticalScrollBar()->maximum());
}

QString TfrmMessages::texte() const { return memo_->toPlainText(); }

void TfrmMessages::pause(int intervalleMs) {
  // exec keeps handling events, so a second call could arrive during a pause; it returns at once.
  if (enPause_) return;
  enPause_ = true;
  const bool visible = isVisible();
  // exec opens the window as modal, and modality takes effect only when a window is shown, so a
  // visible one is hidden first.
  if (visible) hide();
  bouton_->setEnabled(true);
  bouton_->setFocus();
  timer_.start(intervalleMs);
  exec();
  enPause_ = false;
  // The end of exec hides the dialog; this brings the log back, no longer modal.
  show();
}

void TfrmMessages::finirPause() {
  timer_.stop();
  bouton_->setEnabled(false);
  if (enPause_ && isVisible()) accept();
}

}  // namespace ulvan
