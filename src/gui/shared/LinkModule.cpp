/*
 * Fetches the link module's entry points by its file, symbol and version, passing a translated
 * description of the module with the file name filled in.
 */
#include "gui/shared/LinkModule.h"

#include "gui/shared/ProgramModule.h"

#include <QCoreApplication>

namespace drova {

const LinkEntryPoints& linkModule() {
    return moduleEntryPoints<LinkEntryPoints>(
        kLinkModuleFile, kLinkEntrySymbol, kLinkEntryPointsVersion,
        QCoreApplication::translate("drova::LinkModule",
                                    "The link module %1, which sends to the calculator,")
            .arg(QLatin1String(kLinkModuleFile))
            .toStdString());
}

} // namespace drova
