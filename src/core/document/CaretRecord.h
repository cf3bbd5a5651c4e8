#pragma once

namespace drova {

// Where the caret was last seen, recorded as the status bar shows it: a tag is
// inserted there even after the editor lost its selection to a dialog.
struct CaretRecord {
    int line = 0;   // from 0
    int column = 0; // from 0
};

} // namespace drova
