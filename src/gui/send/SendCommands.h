#pragma once

#include <QCoreApplication>

#include "gui/shared/Workspace.h"
#include "link/Cables.h"

#include <optional>

namespace drova {

class CableDialog;
class VariableNameDialog;

// Files, Send to Calculator and Cable Settings: the text goes through the
// cable as export would write it, on a thread of its own, with a progress bar
// and Cancel. Owns the cable dialog.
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
    bool checkSendable();
    std::optional<CableChoice> storedCable() const;

    Workspace& ws_;
    CableDialog* cableDialog_ = nullptr;
    VariableNameDialog* nameDialog_ = nullptr;
    bool sending_ = false;
};

} // namespace drova
