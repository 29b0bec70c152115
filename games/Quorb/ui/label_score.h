// A score label of the sheet that the player can click to choose its category.
#pragma once

#include <QLabel>

namespace quorb {

class LabelScore : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clique();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace quorb
