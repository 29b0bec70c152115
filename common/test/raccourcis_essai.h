// Window tests: the keys a window answers to (its shortcuts and its Alt+letter mnemonics), and the
// keys that answer to two things, which Qt then reports as ambiguous and does nothing for.
#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace commun::test {

enum class SorteRaccourci {
  Raccourci,  // a QAction's or a QShortcut's key sequence
  Menu,       // the Alt+letter of a title of the menu bar
  Controle    // the Alt+letter of a button, a label with a buddy or a group box
};

struct Raccourci {
  QKeySequence touche;
  SorteRaccourci sorte;
  QString origine;  // what answers, as a test failure shows it ("action RubriqueNouvelle", "menu &Partie")
};

// Every key of `fenetre`, windows of their own among its children left out (a dialog parented to the
// main window answers only when it is the active window). Items inside a menu answer only while that
// menu is open, so their mnemonics are not listed.
std::vector<Raccourci> raccourcisFenetre(const QWidget& fenetre);

// One line per key that answers to two things where Qt gives up: two shortcuts, a shortcut and a
// mnemonic, a title of the menu bar and anything else. Two controls sharing a mnemonic are left out: Qt then
// moves the focus from one to the other, which is how a dialog is meant to work. Empty when there is none.
QStringList conflitsRaccourcis(const QWidget& fenetre);

// The same for `fenetre` and for every window it owns (its dialogs and tool windows, shown or not), each
// line headed by the window's name.
QStringList conflitsRaccourcisDesFenetres(const QWidget& fenetre);

}  // namespace commun::test
