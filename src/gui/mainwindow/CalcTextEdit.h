#pragma once

#include <QPlainTextEdit>

namespace drova {

// The editor: a plain text editor whose characters are the calculator's.
// Text pasted or dropped in has its typographic quotes, dashes and no-break
// spaces made plain; whatever still has no calculator code is underlined,
// so the user sees it before saving.
class CalcTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CalcTextEdit(QWidget* parent = nullptr);

signals:
    // Pasted or dropped text had `count` characters made plain.
    void charactersReplaced(int count);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace drova
