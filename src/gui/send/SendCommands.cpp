/*
 * Sends the edited text to a calculator through a cable, and keeps the choice of cable in the
 * stored settings. send gathers what does not depend on the variable's name into an Outgoing, then
 * loops: sendOnce makes one attempt on another thread, and a WouldReplace result goes to
 * askReplace, whose answer allows replacing, picks another name or gives up. Every other result
 * ends the loop in report. The name is kept in the calculator's bytes throughout and turned back
 * into a QString only to be shown.
 */
#include "gui/send/SendCommands.h"
#include "gui/shared/ObjectNames.h"

#include "core/book/BookText.h"
#include "core/calculator/PartNames.h"

#include "core/document/EditorSurface.h"
#include "core/files/Paths.h"
#include "core/screen/CalcPicture.h"
#include "core/varfile/TextVariableImage.h"
#include "gui/export/ExportCommands.h"
#include "gui/export/VariableNameDialog.h"
#include "gui/send/CableDialog.h"
#include "gui/shared/CalcText.h"
#include "gui/shared/Document.h"
#include "gui/shared/LinkModule.h"
#include "gui/shared/OffThread.h"
#include "gui/shared/StoredValues.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>

#include <exception>

namespace drova {

// Built at the first call as a child of the main window, which deletes it. Later calls return the
// same dialog with whatever it was last set to, so send sets its options anew each time.
VariableNameDialog* SendCommands::nameDialog() {
    if (!nameDialog_) {
        nameDialog_ = new VariableNameDialog(&ws_.window);
        nameDialog_->setWindowTitle(
            tr("Send to Calculator")); // export's dialog, for the command in hand
    }
    return nameDialog_;
}

CableDialog* SendCommands::cableDialog() {
    if (!cableDialog_)
        cableDialog_ = new CableDialog(&ws_.window);
    return cableDialog_;
}

// Empty when the stored text gives no cable, which send takes as a reason to ask for one.
std::optional<CableChoice> SendCommands::storedCable() const {
    return cableFromText(StoredValues::cable());
}

// Stores the cable only when the dialog is accepted, so Cancel leaves the earlier choice as it
// was.
bool SendCommands::cableSettings() {
    CableDialog* dialog = cableDialog();
    dialog->setCable(storedCable().value_or(CableChoice{}));
    if (dialog->exec() != QDialog::Accepted)
        return false;
    StoredValues::setCable(cableText(dialog->cable()));
    return true;
}

// Shows the reason itself when the text cannot go to a calculator, so the caller has only to
// return.
bool SendCommands::checkSendable() {
    const QString problem = ExportCommands::whyNotForCalculator(ws_);
    if (problem.isEmpty())
        return true;
    QMessageBox::critical(&ws_.window, tr("File Error"), tr("%1\nNothing was sent.").arg(problem));
    return false;
}

void SendCommands::send() {
    // One send at a time: the window answers while one runs.
    if (sending_ || !checkSendable())
        return;
    // Clears sending_ however send is left: by one of its many returns or by an exception that
    // sendOnce throws again. A flag left set would block every later send.
    const struct Busy {
        bool& flag;
        explicit Busy(bool& f) : flag(f) { flag = true; }
        ~Busy() { flag = false; }
    } busy(sending_);
    // The first send asks which cable; later ones take it from the settings.
    if (!storedCable() && !cableSettings())
        return;
    // Reached with no cable stored before only if cableSettings has just stored one, so what
    // cableText writes must be readable by cableFromText.
    const CableChoice cable = *storedCable();
    const CalcModel model =
        modelFromOptionName(StoredValues::screenModel()).value_or(CalcModel::TI92);
    const Document& d = ws_.document;
    // The name, as export asks for it: an untitled text has none to propose.
    VariableNameDialog* ask = nameDialog();
    ask->setCompressionAvailable(false);
    ask->setCalculator(model == CalcModel::TI92 ? QString("TI92")
                                                : QString::fromStdString(displayNameOf(model)));
    ask->setProposedName(ExportCommands::proposedVariableName(d));
    if (ask->exec() != QDialog::Accepted)
        return;
    std::string name = toCalcBytes(ask->name());
    std::vector<std::string> lines;
    // The lines are copied, so the worker thread reads this copy and not the editor, which belongs
    // to the window's thread.
    for (int i = 0; i < ws_.surface.lineCount(); ++i)
        lines.push_back(ws_.surface.line(i));
    Outgoing out{cable, model, lines, d.picturePlace(),
                 d.isBook() ? chaptersOfBookText(lines) : std::vector<ContentsEntry>()};
    SendChoice choice;
    std::vector<std::string> taken; // names the calculator holds, for Keep Both
    // Each round is one attempt, and only a WouldReplace result leads to another. The text in out
    // stays the same; name and choice are all that change between rounds.
    for (;;) {
        const LinkResult result = sendOnce(out, name, choice);
        if (result.status != LinkResult::Status::WouldReplace)
            return report(result, name, model);
        switch (askReplace(result.held)) {
        case ReplaceAnswer::Replace:
            choice.replace = true;
            break;
        case ReplaceAnswer::KeepBoth:
            // Another name, as long as the calculator holds that one too.
            for (const CalcVariable& h : result.held)
                taken.push_back(h.name);
            // taken grows over the rounds, so a name refused in the first round is still ruled out
            // in the third. The name just tried is added too, since held may list other variables
            // than that one.
            taken.push_back(name);
            name = otherName(name, taken);
            if (name.empty()) {
                QMessageBox::information(&ws_.window, tr("Send to Calculator"),
                                         tr("The calculator holds every name made from this "
                                            "one. Nothing was sent."));
                return;
            }
            break;
        case ReplaceAnswer::Cancel:
            ws_.view.showNote(tr("Nothing was sent"));
            return;
        }
    }
}

// Makes one attempt and returns its result once the worker has finished. An exception from the
// worker is thrown again here, on the calling thread.
LinkResult SendCommands::sendOnce(const Outgoing& out, const std::string& name,
                                  const SendChoice& choice) {
    const QString calculator = QString::fromStdString(displayNameOf(out.model));
    QProgressDialog bar(tr("Sending \"%1\" to the %2 through %3 on port %4...")
                            .arg(fromCalcBytes(name), calculator,
                                 QString::fromStdString(cableTitle(out.cable.kind)))
                            .arg(out.cable.port),
                        tr("Cancel"), 0, 100, &ws_.window);
    bar.setObjectName(names::sendProgress);
    bar.setWindowTitle(tr("Send to Calculator"));
    bar.setWindowModality(Qt::WindowModal);
    bar.setMinimumDuration(0);
    // Left on, these two would reset and hide the bar at 100 percent, though the worker may not
    // have returned yet.
    bar.setAutoClose(false);
    bar.setAutoReset(false);
    SendProgress progress;
    // The send stops before the next variable: one cut short would leave the
    // calculator waiting for the rest.
    QObject::connect(&bar, &QProgressDialog::canceled, [&] {
        // This only asks: the worker goes on until it acts on the flag, and sendOnce waits for it.
        progress.cancel = true;
        bar.setLabelText(tr("Stopping once the calculator has what is being sent..."));
        // QProgressDialog hides itself when Cancel is pressed; it is shown again so that the wait
        // stays visible.
        bar.show();
    });
    bar.show();
    LinkResult result;
    std::exception_ptr failure;
    runOffThread(
        [&] {
            try {
                // linkModule is called inside the try as well, so a module that cannot be loaded
                // is reported by the same path as a failed send.
                result = linkModule().sendText(out.cable, out.model, name, out.lines, out.pictures,
                                               &progress, out.chapters, choice);
            } catch (...) {
                // An exception that left a thread's function would end the program, so it is
                // carried over to the calling thread.
                failure = std::current_exception();
            }
        },
        [&] {
            // This touches a widget, so it must run on the window's thread. After Cancel the bar
            // no longer follows the percentage, and the stopping text stands alone.
            if (!progress.cancel)
                bar.setValue(progress.percent);
        });
    // Hidden before the exception is thrown again, so the bar does not stay up beside an error
    // box.
    bar.hide();
    if (failure)
        std::rethrow_exception(failure); // to the command's error boundary
    return result;
}

SendCommands::ReplaceAnswer SendCommands::askReplace(const std::vector<CalcVariable>& held) {
    QStringList shown;
    bool pictures = false;
    for (const CalcVariable& h : held) {
        shown << fromCalcBytes(h.folder + "\\" + h.name);
        // One picture among the held variables is enough to rule out Keep Both.
        pictures = pictures || h.type == kPictureVariableType;
    }
    QMessageBox box(QMessageBox::Question, tr("Send to Calculator"),
                    tr("The calculator holds %n variable(s) of these names already: %1. Sending "
                       "replaces them, and what they hold on the calculator is lost.",
                       "", static_cast<int>(held.size()))
                        .arg(shown.join(", ")),
                    QMessageBox::NoButton, &ws_.window);
    box.setObjectName(names::replaceOnCalculator);
    QPushButton* replace = box.addButton(tr("&Replace"), QMessageBox::DestructiveRole);
    QPushButton* keepBoth = box.addButton(tr("&Keep Both"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // The pictures' names are in the text's tags: only the text can take another.
    if (pictures) {
        keepBoth->setEnabled(false);
        keepBoth->setToolTip(tr("The text's pictures keep their names: its tags name them."));
    } else {
        keepBoth->setToolTip(tr("Send the text under a name the calculator does not hold."));
    }
    // Return never replaces anything: the default is Keep Both, or Cancel when pictures have
    // turned Keep Both off.
    box.setDefaultButton(pictures ? cancel : keepBoth);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == replace)
        return ReplaceAnswer::Replace;
    if (box.clickedButton() == keepBoth)
        return ReplaceAnswer::KeepBoth;
    // Cancel, Escape and the close box all end here, so only a click on Replace can lose what the
    // calculator holds.
    return ReplaceAnswer::Cancel;
}

void SendCommands::report(const LinkResult& result, const std::string& name, CalcModel model) {
    // Tested before the general failure below, so that stopping a send gives a quiet note and not
    // an error box. The final full stop goes because the other notes have none: "Nothing was
    // sent." would become "Nothing was sent".
    if (result.status == LinkResult::Status::Cancelled) {
        QString note = QString::fromStdString(result.message);
        if (note.endsWith('.'))
            note.chop(1);
        ws_.view.showNote(note);
        return;
    }
    if (!result) {
        // Our sentence; the link library's own paragraph under Show Details.
        QString message = QString::fromStdString(result.message);
        // Only a missing cable gets this hint, as it is the failure that another choice of cable
        // may cure.
        if (result.status == LinkResult::Status::NoCable)
            message += " " + tr("Files, Cable Settings chooses it.");
        QMessageBox box(QMessageBox::Critical, tr("Send to Calculator"), message, QMessageBox::Ok,
                        &ws_.window);
        box.setDetailedText(QString::fromStdString(result.details));
        box.exec();
        return;
    }
    ws_.view.showNote(tr("Sent \"%1\" to the %2")
                          .arg(fromCalcBytes(name), QString::fromStdString(displayNameOf(model))));
}

} // namespace drova
