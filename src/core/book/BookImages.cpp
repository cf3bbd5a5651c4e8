#include "core/book/BookImages.h"

#include "core/calculator/CalcNames.h"
#include "core/files/InputFile.h"
#include "core/files/Paths.h"
#include "core/messages/Translation.h"
#include "core/parallel/InChunks.h"
#include "core/screen/ImagePicture.h"

#include <algorithm>

namespace drova {

namespace {

// An image larger than this is no illustration of a book's page.
constexpr std::size_t kLargestBookImage = 16u << 20;

// The file a source names, its fragment (as an href's) and query left out.
std::string_view fileOfSource(std::string_view src) {
    const std::string_view file = splitHref(src).first;
    return file.substr(0, file.find('?'));
}

// "manual" and 12 pictures: "manualp1" ... "manualp12", each in 8 characters.
std::string pictureName(std::string_view base, std::size_t number, std::size_t count) {
    const std::string digits = std::to_string(number);
    const std::size_t room = kVariableNameSize - 1 - std::to_string(count).size();
    std::string stem(base.substr(0, room));
    if (stem.empty() || !isCalcNameStart(static_cast<unsigned char>(stem.front())))
        stem = "pic";
    return stem + "p" + digits;
}

} // namespace

bool isOutsideSource(std::string_view src) {
    return src.empty() || src.front() == '/' || src.find(':') != std::string_view::npos ||
           src.find('\\') != std::string_view::npos;
}

ImageReader imagesBeside(const std::filesystem::path& folder) {
    ImageReader reader;
    reader.resolve = [folder](std::string_view src) -> std::string {
        const std::string path = urlDecoded(fileOfSource(src));
        if (isOutsideSource(path))
            return {};
        return nameOf((folder / pathOf(path)).lexically_normal());
    };
    reader.read = [folder](const std::string& source) {
        BookImage image;
        // Named in the report as the page names it, from the page's folder.
        image.source = nameOf(pathOf(source).lexically_relative(folder));
        const auto failure = readRegularFile(pathOf(source), [&](std::string_view piece) {
            image.bytes += piece;
            return image.bytes.size() <= kLargestBookImage;
        });
        if (failure) {
            image.error = failure->reason;
            image.bytes.clear();
        } else if (image.bytes.size() > kLargestBookImage) {
            image.error = formatMessage(translate("it is over %1 MB, no page's picture"),
                                        {std::to_string(kLargestBookImage >> 20)});
            image.bytes.clear();
        }
        return image;
    };
    return reader;
}

BookPictures picturesOfBook(const Book& book, std::string_view baseName, int screenWidth,
                            int screenHeight, const CancelFlag* cancel) {
    BookPictures out;
    out.nameOfImage.resize(book.images.size());
    PictureOptions options;
    options.width = screenWidth;
    options.height = screenHeight;
    // Decoding is most of an import's time in an illustrated book: the
    // images are made on every core, each on its own.
    std::vector<ImagePictureRead> reads(book.images.size());
    inChunks(book.images.size(), 1, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end && !(cancel && *cancel); ++i) {
            const BookImage& image = book.images[i];
            if (!image.error.empty())
                reads[i].error = image.error;
            else if (imageExtensionOf(image.bytes).empty()) // stb reads kinds we do not write
                reads[i].error = translate("it is no PNG, JPEG, GIF or BMP image");
            else
                reads[i] = pictureOfImage(image.bytes, options);
        }
    });
    if (cancel && *cancel)
        throw BookCancelled();
    std::vector<std::size_t> made; // the images that became pictures, in order
    for (std::size_t i = 0; i < book.images.size(); ++i) {
        const BookImage& image = book.images[i];
        if (!reads[i].picture) {
            out.leftOut.push_back(image.source + ": " + reads[i].error);
            continue;
        }
        made.push_back(i);
        out.pictures.push_back({{},
                                image.source,
                                imageExtensionOf(image.bytes),
                                image.bytes,
                                std::move(*reads[i].picture)});
    }
    for (std::size_t k = 0; k < made.size(); ++k) {
        out.pictures[k].name = pictureName(baseName, k + 1, made.size());
        out.nameOfImage[made[k]] = out.pictures[k].name;
    }
    return out;
}

} // namespace drova
