#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace drova::test {

// Answers the modal dialogs a command shows, in order, as a user would. A modal
// that nobody expected is rejected and recorded, so a test fails instead of hanging.
class ModalAnswers {
public:
    using Answer = std::function<void(QWidget*)>;

    ModalAnswers() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    ModalAnswers& then(Answer answer) {
        answers_.push_back(std::move(answer));
        staysOpen_.push_back(false);
        return *this;
    }
    // A dialog that stays while work goes on (a progress bar): answered once,
    // then left alone until it goes.
    ModalAnswers& whileOpen(Answer answer) {
        answers_.push_back(std::move(answer));
        staysOpen_.push_back(true);
        return *this;
    }

    // Dialogs of this object name (a progress bar that may come and go too
    // quickly to be sure of) are seen, never answered.
    ModalAnswers& passing(const char* objectName) {
        passing_.push_back(QString::fromLatin1(objectName));
        return *this;
    }

    bool allUsed() const { return answers_.empty(); }
    // Window titles and texts of every modal seen, in order.
    const std::vector<std::string>& seen() const { return seen_; }
    const std::vector<std::string>& unexpected() const { return unexpected_; }

private:
    void poll() {
        if (open_ && !open_->isVisible())
            open_ = nullptr;
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == handled_ || w == open_ ||
            std::find(answering_.begin(), answering_.end(), w) != answering_.end())
            return;
        handled_ = w;
        std::string what = w->windowTitle().toStdString();
        if (auto* box = qobject_cast<QMessageBox*>(w))
            what += ": " + box->text().toStdString();
        seen_.push_back(what);
        if (passing_.contains(w->objectName()))
            return;
        if (answers_.empty()) {
            unexpected_.push_back(what);
            QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
            return;
        }
        Answer answer = std::move(answers_.front());
        answers_.pop_front();
        if (staysOpen_.front())
            open_ = w;
        staysOpen_.pop_front();
        QPointer<QWidget> target(w);
        // Run from the event loop, so a modal the answer opens is answered too.
        QTimer::singleShot(0, [answer, target, this] {
            if (!target)
                return;
            QWidget* w = target;
            answering_.push_back(w); // it may show again while its answer runs
            answer(w);
            answering_.erase(std::find(answering_.begin(), answering_.end(), w));
            handled_ = nullptr;
        });
    }

    QTimer timer_;
    std::deque<Answer> answers_;
    std::deque<bool> staysOpen_;
    // Guarded: a dialog made where the last one was (the same stack place)
    // is another dialog.
    QPointer<QWidget> handled_;
    QPointer<QWidget> open_;
    std::vector<QWidget*> answering_;
    std::vector<std::string> seen_;
    std::vector<std::string> unexpected_;
    QStringList passing_;
};

// A dialog's control by its name, as the user finds it by its place.
template <class Control> Control* child(QWidget* dialog, const char* name) {
    auto* c = dialog->findChild<Control*>(name);
    if (!c)
        throw std::logic_error(std::string("no control ") + name);
    return c;
}

// Common answers.
ModalAnswers::Answer pressButton(QMessageBox::StandardButton button);
ModalAnswers::Answer chooseFile(const QString& path);
ModalAnswers::Answer cancelDialog();

} // namespace drova::test
