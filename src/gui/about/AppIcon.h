#pragma once

#include <QIcon>

namespace drova {

// The program's icon: a calculator whose screen shows a few lines of text.
QIcon appIcon();

} // namespace drova
