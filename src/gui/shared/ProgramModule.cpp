/*
 * Finds a shared library by its file name, loads it and calls its entry function for a pointer to
 * what the module offers. loadProgramModule takes the first existing file among the candidates and
 * reports failure as null with a reason. moduleEntryPoints calls it under a lock and keeps either
 * the pointer or the reason, so a failed load is not tried again.
 */
#include "gui/shared/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace drova {

namespace {

// Empty until setModuleFolder is called, and candidates() then leaves it out.
QString& chosenFolder() {
    static QString folder;
    return folder;
}

// A full path each, so that nothing is taken from the current folder.
QStringList candidates(const char* file) {
    // Qt knows this folder only once the application object exists, so no module can be looked for
    // before that.
    const QString programDir = QCoreApplication::applicationDirPath();
    QStringList folders;
    if (!chosenFolder().isEmpty())
        folders << chosenFolder();
    // A relative DROVA_MODULES_FROM_BIN is taken from the program's folder, and cleanPath below
    // removes any ".." it brings in.
    folders << programDir << QDir(programDir).filePath(QStringLiteral(DROVA_MODULES_FROM_BIN));
    QStringList files;
    for (const QString& f : folders)
        files << QDir::cleanPath(QDir(f).filePath(QString::fromLatin1(file)));
    return files;
}

} // namespace

std::string moduleOfAnotherBuild() {
    return QCoreApplication::translate("drova::ProgramModule",
                                       "it is not the one built with this program")
        .toStdString();
}

std::string moduleNotLoaded(const std::string& what, const std::string& why) {
    return QCoreApplication::translate("drova::ProgramModule", "%1 could not be loaded: %2")
        .arg(QString::fromStdString(what), QString::fromStdString(why))
        .toStdString();
}

// Call this before a module is first needed: moduleEntryPoints keeps its first result, so a later
// change does not move a module already loaded or refused. The folder has no lock of its own.
void setModuleFolder(const QString& folder) {
    chosenFolder() = folder;
}

const void* loadProgramModule(const char* file, const char* symbol, std::string& why) {
    void* module = nullptr;
    for (const QString& path : candidates(file)) {
        if (!QFileInfo(path).isFile())
            continue;
        // RTLD_NOW resolves the module's functions at once, so a missing one fails here with a
        // reason and not in the middle of a later call. RTLD_LOCAL keeps its symbols from serving
        // libraries loaded afterwards.
        module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        // A file that exists but does not load ends the search, so the reason shown is about that
        // file and a copy in a later folder is not tried.
        if (!module) {
            // dlerror clears its message when read, so it is called once and the result kept.
            const char* error = dlerror();
            why = error ? error
                        : QCoreApplication::translate("drova::ProgramModule", "unknown reason")
                              .toStdString();
            return nullptr;
        }
        break;
    }
    if (!module) {
        why = QCoreApplication::translate("drova::ProgramModule",
                                          "it is not installed beside the program")
                  .toStdString();
        return nullptr;
    }
    using Entry = const void* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(module, symbol));
    const void* points = entry ? entry() : nullptr;
    // A missing symbol and an entry function that answers null are treated alike. The module can
    // be closed here because no pointer into it is handed out.
    if (!points) {
        why = moduleOfAnotherBuild();
        dlclose(module);
    }
    return points; // kept loaded for the program's life
}

} // namespace drova
