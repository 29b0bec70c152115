// Click on a score label.
#include "ui/label_score.h"

#include <QMouseEvent>

namespace quorb {

void LabelScore::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clique();
  QLabel::mouseReleaseEvent(e);
}

}  // namespace quorb
