#pragma once

#include "core/calc/CalcModel.h"
#include "gui/mainwindow/Workspace.h"

#include <QString>

#include <functional>
#include <string>

namespace drova {

class TInputFrm;
class TOptFrm;

// Files, Export >92T and Compression Options, and the hand-off to the outside
// compressor. Owns the name dialog and the compression options dialog.
class ExportCommands {
public:
    explicit ExportCommands(Workspace& ws) : ws_(ws) {}

    void ExportTo92t();
    void Options();
    void LaunchCompressor(const QString& target);
    // Told the model of each file written.
    void onExported(std::function<void(CalcModel)> exported) { exported_ = std::move(exported); }

    // Built at their first use and kept.
    TInputFrm* inputFrm();
    TOptFrm* optFrm();

private:
    bool checkExportable();
    QString browseForCompressor();

    Workspace& ws_;
    TInputFrm* InputFrm = nullptr;
    TOptFrm* OptFrm = nullptr;
    std::function<void(CalcModel)> exported_;
};

} // namespace drova
