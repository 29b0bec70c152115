// The turn dialogs.
#include "ui/dialogues_tour.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/edition.h"

namespace htwoc {

namespace {

// Runs the small dialogs of a turn: message, dice, password, price, chest choice and drawn card.
// The constructors build the widgets and wire the buttons; the outcome stays in a member or a
// field that the caller reads after closing. Dialogs of a computer's turn may close on a timer,
// with a negative delay meaning stay open in the message and card dialogs. A message also refuses
// to close while its callback reports a moving pawn. The dice dialog shares the caller's
// LancerDes, which decides the faces while a timer here sets the pace.
QPixmap imageDe(int valeur) {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRoundedRect(1, 1, 30, 30, 5, 5);
  p.setBrush(Qt::black);
  // The row is the face value and row 0 is empty, so 0 gives a blank die. The value must stay
  // within 0 to 6, since the loop below indexes with it unchecked.
  static const int points[7][6][2] = {{},
                                      {{16, 16}},
                                      {{8, 8}, {24, 24}},
                                      {{8, 8}, {16, 16}, {24, 24}},
                                      {{8, 8}, {24, 8}, {8, 24}, {24, 24}},
                                      {{8, 8}, {24, 8}, {16, 16}, {8, 24}, {24, 24}},
                                      {{8, 8}, {24, 8}, {8, 16}, {24, 16}, {8, 24}, {24, 24}}};
  for (int i = 0; i < valeur; ++i) p.drawEllipse(QPoint(points[valeur][i][0], points[valeur][i][1]), 3, 3);
  return pm;
}

QPushButton* nouveauBouton(QWidget* parent, const QString& texte, QBoxLayout* rangee) {
  auto* b = new QPushButton(texte, parent);
  // Inside a QDialog push buttons are auto-default unless told otherwise, and Enter could then
  // trigger whichever Qt picks. Dialogs that want Enter to confirm call setDefault(true) on one
  // button.
  b->setAutoDefault(false);
  rangee->addWidget(b);
  return b;
}

}  // namespace

// A delaiInfo of 0 does not mean "at once": with infoAutomate non-zero it gives -1 and the dialog
// waits for a click, while 2000 gives 2000 ms. Only infoAutomate == 0 yields 0.
int delaiFermeture(const Options& options, bool automate) {
  if (!automate) return -1;
  if (options.infoAutomate == 0) return 0;
  return options.delaiInfo != 0 ? options.delaiInfo : -1;
}

// ---------------------------------------------------------------------------------------------

TFormMessage::TFormMessage(QWidget* parent, const TextesFenetres& tu, const Message& m, int fermeture,
                           std::function<bool()> pionEnMouvement, bool focusNon)
    : QDialog(parent),
      message_(m),
      fermeture_(m.style == Style::Question ? -1 : fermeture),
      pionEnMouvement_(std::move(pionEnMouvement)),
      focusNon_(focusNon) {
  setObjectName(QStringLiteral("AffMsg"));
  setWindowTitle(QString::fromStdString(m.titre));
  auto* v = new QVBoxLayout(this);
  auto* h = new QHBoxLayout;
  auto* icone = new QLabel(this);
  const QStyle::StandardPixmap sp = m.style == Style::Question      ? QStyle::SP_MessageBoxQuestion
                                    : m.style == Style::Exclamation ? QStyle::SP_MessageBoxWarning
                                                                    : QStyle::SP_MessageBoxInformation;
  icone->setPixmap(style()->standardIcon(sp).pixmap(32, 32));
  h->addWidget(icone, 0, Qt::AlignTop);
  auto* texte = new QLabel(QString::fromStdString(m.texte).trimmed(), this);
  texte->setObjectName(QStringLiteral("texte"));
  texte->setAlignment(Qt::AlignCenter);
  texte->setMinimumWidth(260);
  h->addWidget(texte, 1);
  v->addLayout(h);
  auto* rangee = new QHBoxLayout;
  rangee->addStretch();
  // The second button has two roles: "No" for a question, "Help" for the other styles. The style
  // decides the label here and the action at each click.
  const bool question = m.style == Style::Question;
  ok_ = nouveauBouton(this, question ? tu.ocQuestion : tu.ocMaj, rangee);
  non_ = nouveauBouton(this, question ? tu.non : tu.ajuda, rangee);
  rangee->addStretch();
  v->addLayout(rangee);
  ok_->setObjectName(QStringLiteral("ok"));
  non_->setObjectName(QStringLiteral("non"));
  connect(ok_, &QPushButton::clicked, this, &TFormMessage::valider);
  connect(non_, &QPushButton::clicked, this, [this] {
    if (message_.style != Style::Question) {
      if (aide_) aide_();
      return;
    }
    // "No" is held back by a moving pawn just as valider() is, so a question cannot be answered
    // either way before the pawn stops.
    if (pionEnMouvement_ && pionEnMouvement_()) return;
    reponse_ = Reponse::Non;
    accept();
  });
  // Help has nothing to open until definirAide() supplies a callback.
  if (!question) non_->setEnabled(false);
}

void TFormMessage::definirAide(std::function<void()> aide) {
  aide_ = std::move(aide);
  // Passing an empty function greys Help again. A question is left out because its second button
  // must stay usable as "No".
  if (message_.style != Style::Question) non_->setEnabled(static_cast<bool>(aide_));
}

void TFormMessage::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  (focusNon_ ? non_ : ok_)->setFocus();
  // The constructor forces fermeture_ to -1 for a question, so neither branch below can answer one
  // by itself.
  if (fermeture_ == 0 && !(pionEnMouvement_ && pionEnMouvement_())) {
    // Posting the call through the event loop lets showEvent() finish before accept() hides the
    // dialog.
    QTimer::singleShot(0, this, &TFormMessage::valider);
  } else if (fermeture_ >= 0) {
    // Also reached with a delay of 0 when a pawn is moving; the period then becomes 1 ms, so the
    // dialog closes soon after the pawn stops.
    auto* t = new QTimer(this);
    connect(t, &QTimer::timeout, this, [this, t] {
      // The timer repeats, so a blocked tick only postpones the closing by one more period: with
      // 2000 ms and a pawn still moving at 2000, the next try comes at 4000.
      if (pionEnMouvement_ && pionEnMouvement_()) return;
      t->stop();
      valider();
    });
    t->start(std::max(fermeture_, 1));
  }
}

void TFormMessage::valider() {
  if (pionEnMouvement_ && pionEnMouvement_()) return;  // the pawn must stop first
  reponse_ = message_.style == Style::Question ? Reponse::Oui : Reponse::Ok;
  accept();
}

void TFormMessage::keyPressEvent(QKeyEvent* e) {
  // Escape takes the path of the first button instead of QDialog's reject(), so a question closed
  // this way answers Oui, and a moving pawn blocks it too.
  if (e->key() == Qt::Key_Escape) {
    valider();
    return;
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Enter presses the button that has the focus, since none is default here; showEvent()
    // therefore decides what a bare Enter does. click() has no effect on a disabled button.
    if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
    return;
  }
  QDialog::keyPressEvent(e);
}

// ---------------------------------------------------------------------------------------------

TFormDes::TFormDes(QWidget* parent, const TextesFenetres& tu, LancerDes& lancer, const std::string& nomJoueur,
                   int delaiInfo)
    : QDialog(parent), tu_(tu), lancer_(lancer), delai_(delaiInfo) {
  setObjectName(QStringLiteral("Des"));
  setWindowTitle(QString::fromStdString(nomJoueur));
  auto* v = new QVBoxLayout(this);
  auto* h = new QHBoxLayout;
  vue1_ = new QLabel(this);
  vue2_ = new QLabel(this);
  h->addStretch();
  h->addWidget(vue1_);
  h->addWidget(vue2_);
  h->addStretch();
  v->addLayout(h);
  auto* rangee = new QHBoxLayout;
  rangee->addStretch();
  bouton_ = nouveauBouton(this, tu.arrestar, rangee);
  bouton_->setObjectName(QStringLiteral("ok"));
  rangee->addStretch();
  v->addLayout(rangee);
  // Nobody may stop a computer's throw, so its button stays grey until montrerArret() enables it.
  bouton_->setEnabled(!lancer_.automate());
  connect(bouton_, &QPushButton::clicked, this, &TFormDes::clicBouton);
  afficher();
  // The timer must exist before the test below, because montrerArret() stops it even when the
  // throw was already fixed on opening. Otherwise the faces roll every 10 ms.
  roulement_ = new QTimer(this);
  connect(roulement_, &QTimer::timeout, this, &TFormDes::rouler);
  if (lancer_.arrete())
    montrerArret();
  else
    roulement_->start(10);
  setMinimumWidth(200);
}

void TFormDes::rouler() {
  // pas() advances the throw by one step and answers true once it is fixed, which also ends the
  // ticks.
  if (lancer_.pas()) montrerArret();
  afficher();
}

void TFormDes::afficher() {
  vue1_->setPixmap(imageDe(lancer_.de1()));
  vue2_->setPixmap(imageDe(lancer_.de2()));
}

// The throw is fixed: OK closes; a computer's dialog closes by itself after the message delay.
void TFormDes::montrerArret() {
  roulement_->stop();
  afficher();
  bouton_->setText(tu_.ocMaj);
  bouton_->setEnabled(true);
  bouton_->setFocus();
  // A delay of 0 or less becomes 1 ms, so a computer's dialog closes by itself whatever the
  // setting. A person's dialog waits for the button.
  if (lancer_.automate()) QTimer::singleShot(std::max(delai_, 1), this, &QDialog::accept);
}

// One button, two stages: the first click fixes a person's throw, the next one closes. During a
// computer's roll the click does nothing.
void TFormDes::clicBouton() {
  if (lancer_.arrete()) {
    accept();
  } else if (!lancer_.automate()) {
    lancer_.arreter();
    montrerArret();
  }
}

void TFormDes::keyPressEvent(QKeyEvent* e) {
  // Escape acts as the button and is swallowed during a computer's roll; passed on to QDialog it
  // would close the dialog before the throw is fixed.
  if (e->key() == Qt::Key_Escape) {
    if (!lancer_.automate() || lancer_.arrete()) clicBouton();
    return;
  }
  QDialog::keyPressEvent(e);
}

void TFormDes::mouseReleaseEvent(QMouseEvent* e) { lancer_.choisir(e->button() == Qt::RightButton ? 1 : 0); }

// ---------------------------------------------------------------------------------------------

TFormMotDePasse::TFormMotDePasse(QWidget* parent, const TextesFenetres& tu, const std::string& nomJoueur,
                                 ModeMotDePasse mode)
    : QDialog(parent) {
  setObjectName(QStringLiteral("Mdp"));
  // The mode serves directly as an index into modesMdp, so the order of the enum and of the texts
  // must agree.
  setWindowTitle(QStringLiteral("%1 (%2)").arg(tu.modesMdp[static_cast<size_t>(mode)],
                                               QString::fromStdString(nomJoueur)));
  auto* v = new QVBoxLayout(this);
  v->addWidget(new QLabel(tu.texteMdp, this));
  champ_ = new QLineEdit(this);
  champ_->setEchoMode(QLineEdit::Password);
  champ_->setMaxLength(15);
  v->addWidget(champ_);
  auto* rangee = new QHBoxLayout;
  auto* annuler = nouveauBouton(this, tu.anullar, rangee);
  auto* ok = nouveauBouton(this, tu.oc, rangee);
  ok->setDefault(true);
  ok->setObjectName(QStringLiteral("ok"));
  v->addLayout(rangee);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  champ_->setFocus();
  setMinimumWidth(280);
}

// Spaces are kept as typed. The text can still be read after a cancel, so the caller must look at
// the dialog's result first.
QString TFormMotDePasse::saisie() const { return champ_->text().left(15); }

// ---------------------------------------------------------------------------------------------

TFormPrix::TFormPrix(QWidget* parent, const TextesFenetres& tu, const std::string& nomJoueur, int defaut,
                     const std::string& objet)
    : QDialog(parent), defaut_(defaut), prix_(defaut) {
  // prix_ starts at the default and changes only through the buttons or a valid entry. Cancel does
  // not restore it, so prix() counts only when the dialog was accepted.
  setObjectName(QStringLiteral("DmdPrix"));
  setWindowTitle(QString::fromStdString(nomJoueur));
  auto* v = new QVBoxLayout(this);
  auto* o = new QLabel(QString::fromStdString(objet).trimmed(), this);
  o->setWordWrap(true);
  v->addWidget(o);
  auto* h = new QHBoxLayout;
  auto* etiquette = new QLabel(tu.proposicion, this);
  champ_ = new QLineEdit(this);
  champ_->setMaxLength(8);
  etiquette->setBuddy(champ_);
  h->addWidget(etiquette);
  h->addWidget(champ_);
  moins_ = nouveauBouton(this, tu.moins, h);
  plus_ = nouveauBouton(this, tu.plus, h);
  auto* def = nouveauBouton(this, tu.defaut, h);
  v->addLayout(h);
  auto* rangee = new QHBoxLayout;
  rangee->addStretch();
  auto* annuler = nouveauBouton(this, tu.anullar, rangee);
  auto* ok = nouveauBouton(this, tu.oc, rangee);
  ok->setDefault(true);
  ok->setObjectName(QStringLiteral("ok"));
  v->addLayout(rangee);
  connect(moins_, &QPushButton::clicked, this, &TFormPrix::moins);
  connect(plus_, &QPushButton::clicked, this, &TFormPrix::plus);
  connect(def, &QPushButton::clicked, this, [this] {
    prix_ = defaut_;
    montrer();
  });
  // The typed text reaches prix_ only through lire(), hence the call before closing. An invalid
  // entry does not hold the dialog open: the last good price is kept.
  connect(ok, &QPushButton::clicked, this, [this] {
    lire();
    accept();
  });
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  montrer();
  setMinimumWidth(340);
}

void TFormPrix::lire() {
  bool bon = false;
  // Integer division rounds down to a multiple of 50: "1234" gives 1200 and "49" gives 0, which
  // the range test below refuses. Text that is not a number leaves bon false and prix_ untouched.
  const int valeur = champ_->text().left(8).trimmed().toInt(&bon) / 50 * 50;
  if (bon && valeur >= 50 && valeur <= 999950) prix_ = valeur;
}

void TFormPrix::plus() {
  // Reading first makes the step start from what was typed: "1234" becomes 1200, then 1250. In
  // moins() the same text ends at 1150.
  lire();
  if (prix_ < 999950) prix_ += 50;
  montrer();
}

void TFormPrix::moins() {
  lire();
  if (prix_ > 50) prix_ -= 50;
  montrer();
}

// Writing prix_ back replaces a rounded or refused entry with the value really held. The selection
// lets the next key typed overwrite it.
void TFormPrix::montrer() {
  champ_->setText(QString::number(prix_));
  moins_->setEnabled(prix_ > 50);
  plus_->setEnabled(prix_ < 999950);
  champ_->setFocus();
  champ_->selectAll();
}

// ---------------------------------------------------------------------------------------------

TFormChoixCdc::TFormChoixCdc(QWidget* parent, const TextesFenetres& tu) : QDialog(parent) {
  // The header overrides reject() with an empty body, so Escape and the window's close box leave
  // this dialog open; only the two buttons end it.
  setObjectName(QStringLiteral("ChxCdc"));
  setWindowTitle(tu.titreCdc);
  auto* v = new QVBoxLayout(this);
  v->addWidget(new QLabel(tu.questionCdc, this), 0, Qt::AlignHCenter);
  auto* rangee = new QHBoxLayout;
  auto* payer = nouveauBouton(this, tu.payerAmende, rangee);
  auto* tirer = nouveauBouton(this, tu.tirerChance, rangee);
  payer->setObjectName(QStringLiteral("payer"));
  tirer->setObjectName(QStringLiteral("tirer"));
  v->addLayout(rangee);
  connect(payer, &QPushButton::clicked, this, [this] {
    payer_ = true;
    accept();
  });
  connect(tirer, &QPushButton::clicked, this, [this] {
    payer_ = false;
    accept();
  });
  payer->setFocus();
}

// ---------------------------------------------------------------------------------------------

TFormCarte::TFormCarte(QWidget* parent, const TextesFenetres& tu, int paquet, const std::string& texte,
                       int fermeture)
    : QDialog(parent) {
  setObjectName(QStringLiteral("CdcChc"));
  // Deck 0 takes the community-chest title, any other number the chance title.
  setWindowTitle(paquet == 0 ? tu.titreCdc : tu.titreChance);
  auto* v = new QVBoxLayout(this);
  auto* t = new QLabel(QString::fromStdString(texte).trimmed(), this);
  t->setObjectName(QStringLiteral("texte"));
  t->setAlignment(Qt::AlignCenter);
  t->setWordWrap(true);
  t->setMinimumWidth(280);
  v->addWidget(t);
  auto* rangee = new QHBoxLayout;
  rangee->addStretch();
  auto* ok = nouveauBouton(this, tu.oc, rangee);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);
  rangee->addStretch();
  v->addLayout(rangee);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // A negative delay leaves the card until OK. The delay runs from construction, not from display
  // as in TFormMessage, and 0 closes on the first pass of the event loop.
  if (fermeture >= 0) QTimer::singleShot(fermeture, this, &QDialog::accept);
}

}  // namespace htwoc
