// A line of text that behaves like a link in about boxes: web address, e-mail address.
#pragma once

#include <QLabel>
#include <functional>

namespace commun {

// Underlined, blue, a pointing hand over it; a click runs `action` (usually opening the address
// through the shell). Plain text, so an address is never read as markup.
class LienCliquable : public QLabel {
 public:
  LienCliquable(const QString& texte, std::function<void()> action, QWidget* parent = nullptr);

 protected:
  void mouseReleaseEvent(QMouseEvent* evenement) override;

 private:
  std::function<void()> action_;
};

}  // namespace commun
