#pragma once

class QLabel;
class QString;
class QLineEdit;

namespace drova {

// Keeps a name field to the calculator's characters (one without a code is
// refused with a message, never turned into "?") and shows on the line under
// it what the calculator will make of the name, or why it may refuse it.
// Warns only: what the user typed stays as typed.
void watchCalcName(QLineEdit* field, QLabel* verdict);
// Puts a name in the field as a proposal, which is not checked until edited.
void proposeCalcName(QLineEdit* field, const QString& name);
// On OK: whether the calculator takes the name; if not, says why under it
// and gives the field the keyboard again.
bool calcNameTaken(QLineEdit* field, QLabel* verdict);

} // namespace drova
