#include "link/SendText.h"

#include "core/export/SplitExport.h"
#include "core/files/RemovedOnSignal.h"
#include "core/messages/Translation.h"
#include "core/varfile/WriteTextVariable.h"

#include <cerrno>
#include <cstring>
#include <stdlib.h>

namespace drova {

namespace fs = std::filesystem;

namespace {

LinkResult failed(int code, std::string message) {
    LinkResult r;
    r.status = LinkResult::Status::Failed;
    r.code = code;
    r.message = std::move(message);
    return r;
}

} // namespace

LinkResult sendText(const CableChoice& cable, CalcModel model, const std::string& name,
                    const std::vector<std::string>& lines, const PicturePlace& pictureFolder,
                    SendProgress* progress, const std::vector<ContentsEntry>& chapters,
                    const SendChoice& choice) {
    std::string folderName = (fs::temp_directory_path() / "drova-send-XXXXXX").string();
    if (!mkdtemp(folderName.data()))
        return failed(errno, formatMessage(translate("The file to send could not be made: %1."),
                                           {std::string(std::strerror(errno))}));
    struct Gone {
        fs::path path;
        ~Gone() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } gone{folderName};
    // A signal while the send is staged or under way takes the folder too.
    const RemovedOnSignal folderOnSignal(gone.path);
    auto parts = exportParts(lines, name, model, pictureFolder, chapters);
    // The pictures its tags name go with it: then it is sent as a group.
    const auto pictures = picturesOfText(lines, pictureFolder, model);
    const bool group = parts.size() > 1 || !pictures.empty();
    if (parts.size() == 1) // a text that fits keeps its own name, beside its pictures too
        parts.front().name = name;
    const fs::path file =
        gone.path / ("text" + (group ? groupExtensionOf(model) : textExtensionOf(model)));
    const RemovedOnSignal fileOnSignal(file);
    const WriteResult written = writeParts(file, parts, model, group, "main", {}, pictures);
    if (!written)
        return failed(0, written.message);
    return sendToCalculator(cable, model, file, progress, choice);
}

} // namespace drova
