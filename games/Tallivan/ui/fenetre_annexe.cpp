// Side windows closed only through their toggle button.
#include "ui/fenetre_annexe.h"

#include <QCloseEvent>
#include <QHBoxLayout>

namespace tallivan {

// Keeps a non-modal tool window open until fermer() is called, and holds its labels by name so
// that their texts can be replaced in one go. Close events and reject() are ignored until fermer()
// raises the flag. Closing then deletes the window, so no pointer to it may be used later.
FenetreAnnexe::FenetreAnnexe(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowTitleHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
}

void FenetreAnnexe::fermer() {
  fermeturePermise_ = true;
  close();
}

void FenetreAnnexe::closeEvent(QCloseEvent* evenement) {
  if (fermeturePermise_)
    evenement->accept();
  else
    evenement->ignore();
}

void FenetreAnnexe::reject() {
  if (fermeturePermise_) QDialog::reject();
}

QLabel* FenetreAnnexe::ajouterLabel(const QString& nom, const QString& texteInitial) {
  auto* l = new QLabel(texteInitial, this);
  l->setObjectName(nom);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setMinimumWidth(70);
  // Names must be unique: a repeated one redirects later updates to the new label, while the old
  // one stays a child of the window.
  labels_[nom] = l;
  return l;
}

QString FenetreAnnexe::texteLabel(const QString& nom) const {
  auto it = labels_.find(nom);
  return it == labels_.end() ? QString() : it->second->text();
}

QWidget* FenetreAnnexe::note(const QIcon& icone) {
  auto* w = new QWidget(this);
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  auto* texte = new QLabel(QStringLiteral("Note : pour fermer cette fenêtre, appuyer sur le bouton "), w);
  auto* image = new QLabel(w);
  image->setPixmap(icone.pixmap(20, 20));
  h->addWidget(texte);
  h->addWidget(image);
  h->addStretch();
  return w;
}

// Names without a label are skipped, and labels not listed keep their text.
void FenetreAnnexe::appliquer(const std::vector<std::pair<std::string, std::string>>& textes) {
  for (const auto& [nom, texte] : textes) {
    auto it = labels_.find(QString::fromStdString(nom));
    if (it != labels_.end()) it->second->setText(QString::fromStdString(texte));
  }
}

}  // namespace tallivan
