#include "lien.h"

#include <QMouseEvent>

namespace commun {

LienCliquable::LienCliquable(const QString& texte, std::function<void()> action, QWidget* parent)
    : QLabel(texte, parent), action_(std::move(action)) {
  setCursor(Qt::PointingHandCursor);
  setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
  setTextFormat(Qt::PlainText);
}

void LienCliquable::mouseReleaseEvent(QMouseEvent* evenement) {
  // Like a link: only a left click released over the text follows it.
  if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint()) && action_)
    action_();
}

}  // namespace commun
