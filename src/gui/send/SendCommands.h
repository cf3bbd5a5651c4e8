#pragma once

#include <QCoreApplication>

#include "core/calculator/CalcModel.h"
#include "core/export/SplitExport.h"
#include "gui/shared/Workspace.h"
#include "link/Cables.h"

#include <optional>

namespace drova {

class CableDialog;
class VariableNameDialog;

// Files, Send to Calculator and Cable Settings: the text goes through the
// cable as export would write it, on a thread of its own, with a progress bar
// and Cancel; a variable the calculator holds is replaced only when the user
// says so. Owns the cable dialog.
class SendCommands {
    Q_DECLARE_TR_FUNCTIONS(drova::SendCommands)

public:
    explicit SendCommands(Workspace& ws) : ws_(ws) {}

    void send();
    // Answers false when the user cancelled.
    bool cableSettings();
    CableDialog* cableDialog();
    VariableNameDialog* nameDialog();

private:
    // What a send carries, whatever name it goes under.
    struct Outgoing {
        CableChoice cable;
        CalcModel model;
        std::vector<std::string> lines;
        PicturePlace pictures;
        std::vector<ContentsEntry> chapters;
    };
    enum class ReplaceAnswer { Replace, KeepBoth, Cancel };

    LinkResult sendOnce(const Outgoing& out, const std::string& name, const SendChoice& choice);
    // The question when the calculator holds variables of the names sent.
    ReplaceAnswer askReplace(const std::vector<CalcVariable>& held);
    void report(const LinkResult& result, const std::string& name, CalcModel model);
    bool checkSendable();
    std::optional<CableChoice> storedCable() const;

    Workspace& ws_;
    CableDialog* cableDialog_ = nullptr;
    VariableNameDialog* nameDialog_ = nullptr;
    bool sending_ = false;
};

} // namespace drova
