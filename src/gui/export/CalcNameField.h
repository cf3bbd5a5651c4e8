#pragma once

class QLabel;
class QLineEdit;

namespace drova {

// Keeps a name field to the calculator's characters (one without a code is
// refused with a message, never turned into "?") and shows on the line under
// it what the calculator will make of the name, or why it may refuse it.
// Warns only: what the user typed stays as typed.
void watchCalcName(QLineEdit* field, QLabel* verdict);

} // namespace drova
