#pragma once

#include <QString>

namespace drova {

// What the editor's highlighter asks of a spelling checker, so that the view
// does not depend on the spelling feature that provides one.
class WordCheck {
public:
    virtual bool active() const = 0;
    virtual bool isCorrect(const QString& word) const = 0;

protected:
    ~WordCheck() = default;
};

} // namespace drova
