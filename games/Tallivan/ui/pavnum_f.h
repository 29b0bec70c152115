// The keypad of a proposed draw: six tiles within the pool, then the three digits of the target.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "engine/pave.h"
#include "engine/partie.h"

class QPushButton;

namespace tallivan {

class TfrmPaveNumerique : public QDialog {
  Q_OBJECT
 public:
  // Writes straight into the game's tiles and target; `repeindre` redraws the main window.
  TfrmPaveNumerique(partie& jeu, std::function<void()> repeindre, QWidget* parent = nullptr);

  QPushButton* bouton(int tag) const { return boutons_[static_cast<size_t>(tag)]; }
  QPushButton* boutonRetour() const { return retour_; }
  const pave_numerique& pave() const { return pave_; }

 public slots:
  void Button1Click(int tag);
  void ButtonRetourClick();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void majBoutons();

  pave_numerique pave_;
  std::function<void()> repeindre_;
  std::array<QPushButton*, pave_numerique::NB_TOUCHES> boutons_{};
  QPushButton* retour_ = nullptr;
};

}  // namespace tallivan
