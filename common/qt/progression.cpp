/*
 * Shows progress from inside work that blocks the event loop: each new caption or percentage is
 * painted on the spot by repeindreMaintenant. The list-loading window turns raw positions into
 * percentages, so etape sets the bounds that avancer divides by, and conclure ends the run.
 */
#include "progression.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace commun {

FenetreProgression::FenetreProgression(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint),
      libelle_(new QLabel(this)),
      jauge_(new QProgressBar(this)) {
  setWindowModality(Qt::ApplicationModal);
  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(libelle_);
  disposition->addWidget(jauge_);
  libelle_->setAlignment(Qt::AlignCenter);
  jauge_->setRange(0, 100);
  jauge_->setFormat(QStringLiteral("%p %"));
  jauge_->setAlignment(Qt::AlignCenter);
}

void FenetreProgression::definirTexte(const QString& texte) {
  libelle_->setText(texte);
  repeindreMaintenant();
}

void FenetreProgression::definirPourcentage(int p) {
  p = std::clamp(p, 0, 100);
  // A long run of positions that give the same percentage costs one repaint.
  if (p == jauge_->value()) return;
  jauge_->setValue(p);
  repeindreMaintenant();
}

int FenetreProgression::pourcentage() const { return jauge_->value(); }

QString FenetreProgression::texte() const { return libelle_->text(); }

void FenetreProgression::afficher() {
  // The size must be settled first, since the centring below uses rect().
  adjustSize();
  const QRect zone = parentWidget() ? parentWidget()->window()->frameGeometry()
                                    : QGuiApplication::primaryScreen()->availableGeometry();
  move(zone.center() - rect().center());
  show();
  raise();
  repeindreMaintenant();
}

void FenetreProgression::repeindreMaintenant() {
  if (!isVisible()) return;
  repaint();
  // Clicks and keys stay queued, so the player cannot start anything in the middle of the work.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

FenetreChargementListe::FenetreChargementListe(QWidget* parent) : FenetreProgression(parent) {
  setWindowTitle(QStringLiteral("Chargement du dictionnaire"));
  setWindowModality(Qt::NonModal);
  setMinimumWidth(260);
}

void FenetreChargementListe::etape(const std::string& texte, int minimum, int maximum) {
  minimum_ = minimum;
  // Keeps the span at 1 or more, since avancer divides by it.
  maximum_ = maximum > minimum ? maximum : minimum + 1;
  definirTexte(QString::fromStdString(texte));
  definirPourcentage(0);
}

void FenetreChargementListe::avancer(int position) {
  // With bounds 200 and 600, position 300 gives 100 * 100 / 400 = 25. The wider type keeps the
  // product from overflowing.
  definirPourcentage(
      static_cast<int>((static_cast<long long>(position) - minimum_) * 100 / (maximum_ - minimum_)));
}

void FenetreChargementListe::conclure(const Resultat& chargement) {
  if (chargement) {
    close();
    return;
  }
  const bool visible = isVisible();
  // Changing the flags hides a window, hence the visibility noted before and the show() after.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  definirTexte(QString::fromStdString(chargement.erreur()));
  if (visible) show();
}

}  // namespace commun
