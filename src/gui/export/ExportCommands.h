#pragma once

#include <QCoreApplication>

#include "core/calculator/CalcModel.h"
#include "core/export/SplitExport.h"
#include "gui/shared/Workspace.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace drova {

class Document;
class SplitOfferDialog;
class VariableNameDialog;
class CompressorDialog;

// Files, Export >92T and Compression Options, and the hand-off to the outside
// compressor. Owns the name dialog and the compression options dialog.
class ExportCommands {
    Q_DECLARE_TR_FUNCTIONS(drova::ExportCommands)

public:
    explicit ExportCommands(Workspace& ws) : ws_(ws) {}

    void exportText();
    void options();
    void launchCompressor(const QString& target);
    // Told the model of each file written.
    void onExported(std::function<void(CalcModel)> exported) { exported_ = std::move(exported); }

    // Built at their first use and kept.
    VariableNameDialog* nameDialog();
    CompressorDialog* compressorDialog();
    SplitOfferDialog* splitOffer();
    // The variable name export and send propose: an imported variable's own
    // until the text is saved under a file name, else the document's.
    static QString proposedVariableName(const Document& document);
    // What keeps the text from the calculator (a character without a code, a
    // NUL), or nothing.
    static QString whyNotForCalculator(const Workspace& ws);

private:
    bool checkExportable();
    void exportInParts();
    std::vector<NamedPart> partsFor(CalcModel model) const;
    // The text's lines as the calculator gets them.
    std::vector<std::string> textLines() const;
    // The name the parts are named after: the proposed variable name.
    std::string partsBaseName() const;
    bool mayReplaceParts(const std::vector<std::filesystem::path>& files,
                         const std::vector<std::filesystem::path>& stale);
    QString browseForCompressor();

    Workspace& ws_;
    VariableNameDialog* nameDialog_ = nullptr;
    CompressorDialog* compressorDialog_ = nullptr;
    SplitOfferDialog* splitOffer_ = nullptr;
    std::function<void(CalcModel)> exported_;
};

} // namespace drova
