#include "gui/send/LinkModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

#include <mutex>
#include <stdexcept>
#include <string>

namespace drova {

namespace {

QString& chosenFolder() {
    static QString folder;
    return folder;
}

// A full path each, so that nothing is taken from the current folder.
QStringList candidates() {
    const QString programDir = QCoreApplication::applicationDirPath();
    QStringList folders;
    if (!chosenFolder().isEmpty())
        folders << chosenFolder();
    folders << programDir << QDir(programDir).filePath(QStringLiteral(DROVA_LINK_MODULE_FROM_BIN));
    QStringList files;
    for (const QString& f : folders)
        files << QDir::cleanPath(QDir(f).filePath(QString::fromLatin1(kLinkModuleFile)));
    return files;
}

const LinkEntryPoints* load(std::string& why) {
    void* module = nullptr;
    for (const QString& file : candidates()) {
        if (!QFileInfo(file).isFile())
            continue;
        module = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* error = dlerror();
            why = error ? error : "unknown reason";
            return nullptr;
        }
        break;
    }
    if (!module) {
        why = "it is not installed beside the program";
        return nullptr;
    }
    using Entry = const LinkEntryPoints* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(module, kLinkEntrySymbol));
    const LinkEntryPoints* points = entry ? entry() : nullptr;
    if (!points || points->version != kLinkEntryPointsVersion) {
        why = "it is not the one built with this program";
        dlclose(module);
        return nullptr;
    }
    return points; // kept loaded for the program's life
}

} // namespace

void setLinkModuleFolder(const QString& folder) {
    chosenFolder() = folder;
}

const LinkEntryPoints& linkModule() {
    static std::mutex guard;
    static const LinkEntryPoints* points = nullptr;
    static std::string why;
    const std::lock_guard lock(guard);
    if (!points && why.empty())
        points = load(why);
    if (!points)
        throw std::runtime_error(std::string("The link module ") + kLinkModuleFile +
                                 ", which sends to the calculator, could not be loaded: " + why);
    return *points;
}

} // namespace drova
