/*
 * Gets the book module's entry points from the shared loader, giving it the file, symbol and
 * version expected and the words that name the module in an error.
 */
#include "gui/book/BookModule.h"

#include "gui/shared/ProgramModule.h"

#include <QCoreApplication>

namespace drova {

const BookEntryPoints& bookModule() {
    return moduleEntryPoints<BookEntryPoints>(
        kBookModuleFile, kBookEntrySymbol, kBookEntryPointsVersion,
        QCoreApplication::translate("drova::BookModule", "The book module %1, which reads books,")
            .arg(QLatin1String(kBookModuleFile))
            .toStdString());
}

} // namespace drova
