// The keypad of a proposed draw: six tiles within the pool, then the three digits of the target.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "engine/partie.h"
#include "engine/pave_numerique.h"

class QPushButton;

namespace tallivan {

class TfrmPaveNumerique : public QDialog {
  Q_OBJECT
 public:
  // Writes straight into the game's tiles and target; `repeindre` redraws the main window.
  TfrmPaveNumerique(Partie& jeu, std::function<void()> repeindre, QWidget* parent = nullptr);

  QPushButton* bouton(int tag) const { return boutons_[static_cast<size_t>(tag)]; }
  const PaveNumerique& pave() const { return pave_; }

 public slots:
  void Button1Click(int tag);
  void ButtonRetourClick();

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;

 private:
  void majBoutons();

  PaveNumerique pave_;
  std::function<void()> repeindre_;
  std::array<QPushButton*, PaveNumerique::NB_TOUCHES> boutons_{};
  QPushButton* retour_ = nullptr;
};

}  // namespace tallivan
