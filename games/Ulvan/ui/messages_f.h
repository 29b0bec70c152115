// The game log window and its pause after each word found.
#pragma once

#include <QDialog>
#include <QTimer>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;
class QStatusBar;

namespace ulvan {

class TfrmMessages : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmMessages(QWidget* parent = nullptr);

  // Shows the log's lines, scrolled to the end.
  void afficherLignes(const std::vector<std::string>& lignes);
  // The pause: the window is shown modally until Continue or the end of `intervalleMs`.
  void pause(int intervalleMs);
  // Ends a running pause at once (the main window closing).
  void finirPause();
  bool enPause() const { return enPause_; }
  QString texte() const;
  QPushButton* boutonContinuer() const { return bouton_; }

 private:
  void TimerTimer() { finirPause(); }
  void ButtonClick() { finirPause(); }

  QPlainTextEdit* memo_;
  QPushButton* bouton_;
  QTimer timer_;
  bool enPause_ = false;
  size_t lignesAffichees_ = 0;
};

}  // namespace ulvan
