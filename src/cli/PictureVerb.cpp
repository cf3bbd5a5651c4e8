/*
 * Converts one picture per call, either from an image file to a calculator's picture variable or
 * from a calculator picture to PNG. Both directions read the whole input into memory, convert it,
 * settle the target with targetOf and store the result through write, which also serves standard
 * output. The conversion is finished before the target is touched, so an input that cannot be
 * converted leaves an existing file as it was.
 */
#include "cli/Verbs.h"

#include "core/files/Paths.h"
#include "core/messages/Translation.h"
#include "core/screen/CalcPicture.h"
#include "core/screen/ImagePicture.h"
#include "core/screen/ScreenLayout.h"
#include "core/screen/ScreenPng.h"
#include "core/text/TextFile.h"
#include "core/varfile/PictureVariableImage.h"

namespace drova::cli {

namespace {

// A file's bytes, or false having said why.
bool readWhole(CliContext& ctx, const std::string& input, std::string& bytes) {
    auto read = readFileBytes(pathOf(input));
    // The result holds either a failure or the bytes, so the failure is tested first: std::get
    // below would throw on it.
    if (const auto* failure = std::get_if<ReadFailure>(&read))
        return ctx.fail(input, failure->reason);
    bytes = std::move(std::get<std::string>(read));
    return true;
}

// `input` with its extension replaced, or -o.
std::string targetOf(const Options& o, const std::string& input, const std::string& extension) {
    // A name given with -o is taken as it stands, without the extension; otherwise scan.dat with
    // .png gives scan.png in the same folder.
    if (o.output)
        return *o.output;
    return nameOf(pathOf(input).replace_extension(extension));
}

bool write(CliContext& ctx, const std::string& target, std::string_view bytes) {
    // Standard output comes before mayWrite and wrote, which deal with files: there is nothing to
    // replace there.
    if (target == "-")
        return ctx.writeStandardOutput(bytes);
    if (!ctx.mayWrite(target))
        return false;
    if (auto why = replaceFile(pathOf(target), bytes, ctx.replacing()))
        return ctx.fail(target, *why);
    ctx.wrote(target);
    return true;
}

} // namespace

bool writePicture(CliContext& ctx, const std::string& input) {
    const Options& o = ctx.options();
    std::string bytes;
    if (!readWhole(ctx, input, bytes))
        return false;
    const ScreenSize screen = screenSizeOf(ctx.model());
    PictureOptions options;
    // The model's screen size counts only when neither side is given. A width of 100 alone gives
    // 100 and 0, a height of 50 alone gives 0 and 50, the 0 marking the side left open.
    options.width = o.picture.width.value_or(o.picture.height ? 0 : screen.width);
    options.height = o.picture.height.value_or(o.picture.width ? 0 : screen.height);
    // Any size asked for also sets enlarge; the default screen size does not.
    options.enlarge = o.picture.width || o.picture.height;
    options.threshold = o.picture.threshold;
    options.invert = o.picture.invert;
    const ImagePictureRead read = pictureOfImage(bytes, options);
    if (!read.picture)
        return ctx.fail(input, read.error);
    const std::string name = o.names.empty() ? defaultName(input, &ctx.err()) : o.names.front();
    const std::vector<unsigned char> file =
        pictureVariableImage(name, *read.picture, ctx.model(), o.group.folder);
    const std::string target = targetOf(o, input, pictureExtensionOf(ctx.model()));
    // The bytes are only viewed as char, not copied, so file has to live until write returns.
    if (!write(ctx, target, {reinterpret_cast<const char*>(file.data()), file.size()}))
        return false;
    (target == "-" ? ctx.err() : ctx.out())
        << printable(input) << " -> "
        << printable(target == "-" ? translate("standard output") : target) << " (" << shown(name)
        << ", " << read.picture->width() << "x" << read.picture->height() << ")\n";
    ctx.warnAboutName(name);
    return true;
}

bool writeImage(CliContext& ctx, const std::string& input) {
    std::string bytes;
    if (!readWhole(ctx, input, bytes))
        return false;
    const CalcPictureRead read = readCalcPicture(bytes);
    if (!read.picture)
        return ctx.fail(input, read.error);
    const auto png = screenPng(*read.picture);
    if (!png)
        return ctx.fail(input, translate("the picture could not be encoded"));
    const std::string target = targetOf(ctx.options(), input, ".png");
    if (!write(ctx, target, *png))
        return false;
    // With standard output as the target this verb prints no line about it, while writePicture
    // moves its line to the error stream.
    if (target != "-")
        ctx.out() << printable(input) << " -> " << printable(target) << "\n";
    return true;
}

} // namespace drova::cli
