/*
 * Builds stock answers for the ModalAnswers queue. What a lambda needs is captured by value, since
 * it runs later from the event loop, and each one casts the plain QWidget it gets.
 */
#include "ModalAnswers.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace drova::test {

ModalAnswers::Answer pressButton(QMessageBox::StandardButton button) {
    return [button](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // A message box without this button is rejected, like any other dialog.
        if (box && box->button(button))
            box->button(button)->click();
        else if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
    };
}

ModalAnswers::Answer chooseFile(const QString& path) {
    return [path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return qobject_cast<QDialog*>(w)->reject();
        // Typed into the name box, as a user would.
        const QFileInfo info(path);
        dialog->setDirectory(info.absolutePath());
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        name->setText(info.fileName());
        // QFileDialog::accept() is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

ModalAnswers::Answer cancelDialog() {
    return [](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
    };
}

} // namespace drova::test
