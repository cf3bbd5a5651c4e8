// Reads exported files back with libtifiles, the library Linux link software
// uses to send files to the calculator.
#include "Bytes.h"
#include "CalcFileFixtures.h"
#include "TempDir.h"

#include "core/document/MemorySurface.h"
#include "core/export/SplitExport.h"
#include "core/screen/CalcPicture.h"
#include "core/varfile/GroupFile.h"
#include "core/varfile/PictureVariableImage.h"
#include "core/varfile/TextVariableReader.h"
#include "core/varfile/WriteTextVariable.h"

#include <gtest/gtest.h>

// The library's C headers use C99 "restrict", which C++ spells differently.
#define restrict __restrict
#include <tifiles.h>
#undef restrict

#include <memory>

namespace {

using drova::test::TempDir;

// Each model as we name it and as the library does.
const struct {
    drova::CalcModel ours;
    ::CalcModel theirs;
} models[] = {{drova::CalcModel::TI92, CALC_TI92},
              {drova::CalcModel::TI89, CALC_TI89},
              {drova::CalcModel::TI92P, CALC_TI92P},
              {drova::CalcModel::V200, CALC_V200}};

// Lets the library free what it allocated, also when a failed ASSERT leaves the test early.
struct ContentDeleter {
    void operator()(FileContent* c) const { tifiles_content_delete_regular(c); }
};
using Content = std::unique_ptr<FileContent, ContentDeleter>;

// Writes files with our exporters and reads them with the library, so that both sides must agree
// on the format. The library is started once before the first test and closed after the last, and
// every Content must be gone by then.
class TifilesReadBack : public ::testing::Test {
protected:
    static void SetUpTestSuite() { tifiles_library_init(); }
    static void TearDownTestSuite() { tifiles_library_exit(); }

    // The model is the library's own enum, hence the leading colons; drova::CalcModel is a
    // different type. A failed read is reported but the content is still returned, so callers
    // check num_entries before they touch entries.
    Content read(const std::string& path, ::CalcModel model = CALC_TI92) {
        Content c(tifiles_content_create_regular(model));
        EXPECT_EQ(tifiles_file_read_regular(path.c_str(), c.get()), 0) << path;
        return c;
    }
};

TEST_F(TifilesReadBack, AcceptsExportsWithAValidChecksum) {
    std::string latin1;
    for (int b = 0x80; b <= 0xFF; ++b)
        latin1.push_back(static_cast<char>(b));
    const struct {
        std::string text;
        std::string name;
    } cases[] = {
        {"Hi", "story"},
        {"a\r\n\r\nb", "abcdefgh"},
        {"", "empty"},
        {"  #UHello#U  \n&C\tcentred\n" + latin1, "tags"},
        {std::string(5000, 'L') + "\n" + std::string(60000, 'M'), "big"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name + ".92t");
        const drova::MemorySurface doc(c.text);
        ASSERT_TRUE(drova::writeTextVariable(path, c.name, doc));
        const Content content = read(path);
        EXPECT_EQ(tifiles_file_get_model(path.c_str()), CALC_TI92);
        ASSERT_EQ(content->num_entries, 1u);
        const VarEntry* var = content->entries[0];
        EXPECT_STREQ(var->folder, "main");
        EXPECT_STREQ(var->name, c.name.c_str());
        EXPECT_EQ(var->type, 0x0B);
        // The library does not refuse a bad checksum; compare it ourselves.
        EXPECT_EQ(content->checksum, content->stored_checksum);
        EXPECT_EQ(content->checksum, tifiles_checksum(var->data, var->size));

        EXPECT_EQ(std::string(reinterpret_cast<const char*>(var->data), var->size),
                  drova::test::variableOf(drova::test::readBytes(path)))
            << "length and text data as written";
    }
}

// Group files: every text, in its folder, with a checksum the library agrees with.
TEST_F(TifilesReadBack, ReadsOurGroupFilesEveryEntryWithAValidChecksum) {
    // GroupText holds pointers to these surfaces, so they must outlive every writeGroupFile call
    // below.
    const drova::MemorySurface story("Hi\n#Ubold#U"), chapter("Yo"), notes(std::string(30000, 'n'));
    const std::vector<drova::GroupText> texts = {
        {"main", "story", &story}, {"books", "ch1", &chapter}, {"main", "notes", &notes}};
    const struct {
        drova::CalcModel ours;
        ::CalcModel theirs;
        const char* extension;
    } models[] = {{drova::CalcModel::TI92, CALC_TI92, ".92g"},
                  {drova::CalcModel::TI89, CALC_TI89, ".89g"},
                  {drova::CalcModel::TI92P, CALC_TI92P, ".9xg"}};
    TempDir dir;
    for (const auto& m : models) {
        SCOPED_TRACE(m.extension);
        const std::string path = dir.file(std::string("group") + m.extension);
        ASSERT_TRUE(drova::writeGroupFile(path, texts, m.ours));
        const Content content = read(path, m.theirs);
        ASSERT_EQ(content->num_entries, 3u);
        const std::string onDisk = drova::test::readBytes(path);
        // The file is ordered by folder, not as given: "notes" moves ahead of "ch1" to join
        // "story" in main, and books follows.
        const struct {
            const char* folder;
            const char* name;
        } expected[] = {{"main", "story"}, {"main", "notes"}, {"books", "ch1"}};
        // 60 + 80 + 6 = 146. The five 16-byte table entries are the two folders and the three
        // texts, so adding a text or a folder to the list above changes this number.
        std::size_t at = 0x3C + 16 * 5 + 6; // the first block
        for (std::size_t i = 0; i < 3; ++i) {
            const VarEntry* var = content->entries[i];
            EXPECT_STREQ(var->folder, expected[i].folder);
            EXPECT_STREQ(var->name, expected[i].name);
            EXPECT_EQ(var->type, 0x0B);
            // Our block: four zeros, the variable's bytes, the checksum.
            const std::string data = onDisk.substr(at + 4, var->size);
            EXPECT_EQ(data, std::string(reinterpret_cast<const char*>(var->data), var->size));
            // The checksum is stored low byte first: 0x34 then 0x12 means 0x1234. The casts keep
            // bytes of 0x80 and above from turning negative where char is signed.
            const auto low = static_cast<unsigned char>(onDisk[at + 4 + var->size]);
            const auto high = static_cast<unsigned char>(onDisk[at + 5 + var->size]);
            EXPECT_EQ(tifiles_checksum(var->data, var->size), low | high << 8);
            // Steps over the zeros, the data and the checksum. With a size of 19 the next block
            // would start at 146 + 4 + 19 + 2 = 171.
            at += 4 + var->size + 2;
        }
        // The last block must end exactly at the end of the file, so nothing may follow it.
        EXPECT_EQ(at, onDisk.size());
    }
}

// A long text split into parts: the group and each part file are read by the
// library, every part within the limit and with a valid checksum.
TEST_F(TifilesReadBack, ReadsTheSplitOfALongText) {
    // The 6000 lines have 46 to 49 characters each, 292,890 in all before line marks and
    // separators, which is what makes five parts. The #1 on the second line is not closed again in
    // these lines.
    std::vector<std::string> lines = {"&C#3A long text#3", "#1"};
    for (int i = 0; i < 6000; ++i)
        lines.push_back("#ULine " + std::to_string(i) + "#U of a text too long for one variable");
    const auto parts = drova::namedParts(lines, "story");
    ASSERT_EQ(parts.size(), 5u);
    TempDir dir;
    const std::string group = dir.file("story.9xg");
    ASSERT_TRUE(drova::writePartGroup(group, parts, drova::CalcModel::TI92P));
    // Gives one path per part, in the order of parts; the loop below relies on files[i] belonging
    // to parts[i].
    const auto files = drova::partFiles(dir.file("story.9xt"), parts, drova::CalcModel::TI92P);
    ASSERT_TRUE(drova::writePartFiles(files, parts, drova::CalcModel::TI92P));
    const Content content = read(group, CALC_TI92P);
    ASSERT_EQ(content->num_entries, parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const VarEntry* var = content->entries[i];
        // Parts are numbered from 1, so index 0 is "story1" and index 4 is "story5".
        EXPECT_STREQ(var->name, ("story" + std::to_string(i + 1)).c_str());
        // The size of the variable includes the two-byte length in front of the text data, which
        // the limit leaves out.
        EXPECT_LE(var->size, 2 + drova::kMaxTextDataSize);
        const Content single = read(files[i].string(), CALC_TI92P);
        ASSERT_EQ(single->num_entries, 1u);
        EXPECT_EQ(single->checksum, single->stored_checksum);
        // The group and the single file must carry the same bytes, so the checksum verified for
        // the single file vouches for this data as well.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(var->data), var->size),
                  std::string(reinterpret_cast<const char*>(single->entries[0]->data),
                              single->entries[0]->size));
    }
}

// The largest group we write is one the library reads; a larger text is
// refused before anything is written, with what to do instead.
TEST_F(TifilesReadBack, TheLargestGroupWeWriteIsOneTheLibraryReads) {
    const auto partsOf = [](std::size_t bytes) {
        std::vector<std::string> lines;
        std::size_t size = 0;
        for (int i = 0; size < bytes; ++i) {
            lines.push_back("#ULine " + std::to_string(i) + "#U of a book too long for a group");
            size += lines.back().size() + 2;
        }
        return drova::namedParts(lines, "book");
    };
    TempDir dir;
    const std::string group = dir.file("book.92g");
    const auto fits = partsOf(drova::kLargestGroupFile - 80000);
    ASSERT_TRUE(drova::writePartGroup(group, fits, drova::CalcModel::TI92));
    EXPECT_GT(std::filesystem::file_size(group), drova::kLargestGroupFile - 200000);
    EXPECT_EQ(read(group)->num_entries, fits.size());

    const auto over = partsOf(drova::kLargestGroupFile + 10000);
    const drova::WriteResult refused =
        drova::writePartGroup(dir.file("over.92g"), over, drova::CalcModel::TI92);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.message.find("more than the 8 MiB link software reads"), std::string::npos)
        << refused.message;
    EXPECT_FALSE(std::filesystem::exists(dir.file("over.92g")));
}

// The picture files the preview's tests draw from are files the link
// library takes as pictures, with the size our reader finds in them.
TEST_F(TifilesReadBack, PictureFixturesArePicturesToTheLibrary) {
    TempDir dir;
    const std::string path = dir.file("logo.92i");
    // Width and height differ, so a mix-up of the two would show. The picture is a diagonal, dark
    // only where x equals y.
    const std::string file =
        drova::test::pictureFileOf(20, 10, [](int x, int y) { return x == y; });
    drova::test::writeBytes(path, file);
    const Content content = read(path);
    ASSERT_EQ(content->num_entries, 1u);
    const VarEntry* var = content->entries[0];
    EXPECT_EQ(var->type, 0x10);
    EXPECT_EQ(content->checksum, content->stored_checksum);
    // The variable's data: size, height 10, width 20, the rows, the picture tag.
    ASSERT_GE(var->size, 6u);
    // High byte first, unlike the checksum: 0x00 0x0A is 10 and 0x00 0x14 is 20. The size check
    // above makes sure that bytes 2 to 5 exist.
    EXPECT_EQ(var->data[2] << 8 | var->data[3], 10);
    EXPECT_EQ(var->data[4] << 8 | var->data[5], 20);
    const auto picture = drova::readCalcPicture(file).picture;
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 20);
    EXPECT_EQ(picture->height(), 10);
    // The diagonal ends at (9, 9) in the last row; the pixel just above it must be light, which
    // catches rows shifted by one.
    EXPECT_TRUE(picture->dark(9, 9));
    EXPECT_FALSE(picture->dark(9, 8));
}

// The pictures the exporter and the window make, for every model: the
// library reads them as that model's picture, with a valid checksum, and
// holds the same data as the tests' own picture file.
TEST_F(TifilesReadBack, OurPicturesAreEveryModelsPicturesToTheLibrary) {
    drova::ScreenBitmap picture(21, 9);
    for (int x = 0; x < 21; ++x)
        picture.set(x, (x * 3) % 9, true);
    const std::string fixture =
        drova::test::pictureFileOf(21, 9, [](int x, int y) { return y == (x * 3) % 9; });
    TempDir dir;
    for (const auto& m : models) {
        SCOPED_TRACE(drova::displayNameOf(m.ours));
        const std::string path = dir.file("logo" + drova::pictureExtensionOf(m.ours));
        const auto bytes = drova::pictureVariableImage("logo", picture, m.ours);
        drova::test::writeBytes(path, std::string(bytes.begin(), bytes.end()));
        EXPECT_EQ(tifiles_file_get_model(path.c_str()), m.theirs);
        const Content content = read(path, m.theirs);
        ASSERT_EQ(content->num_entries, 1u);
        const VarEntry* var = content->entries[0];
        EXPECT_STREQ(var->name, "logo");
        EXPECT_EQ(var->type, 0x10);
        EXPECT_EQ(content->checksum, content->stored_checksum);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(var->data), var->size),
                  fixture.substr(0x56, var->size));
    }
}

TEST_F(TifilesReadBack, NoticesACorruptedByte) {
    TempDir dir;
    const std::string path = dir.file("story.92t");
    ASSERT_TRUE(drova::writeTextVariable(path, "story", drova::MemorySurface("Hello")));
    std::string bytes = drova::test::readBytes(path);
    bytes[92] ^= 0x01;
    drova::test::writeBytes(path, bytes);
    const Content content = read(path);
    EXPECT_NE(content->checksum, content->stored_checksum);
}

// Every model of the family: the library knows each file as its model, the
// checksum holds, and our reader gives back the same lines and name.
TEST_F(TifilesReadBack, ReadsEveryModelsExportAsThatModel) {
    const std::string text = "&C#UTitle#U\n\ncaf\xE9 au lait\n" + std::string(3000, 'x');
    TempDir dir;
    for (const auto& m : models) {
        SCOPED_TRACE(drova::displayNameOf(m.ours));
        const std::string path = dir.file("story" + drova::textExtensionOf(m.ours));
        ASSERT_TRUE(drova::writeTextVariable(path, "story", drova::MemorySurface(text), m.ours));
        EXPECT_EQ(tifiles_file_get_model(path.c_str()), m.theirs);
        const Content content = read(path, m.theirs);
        ASSERT_EQ(content->num_entries, 1u);
        const VarEntry* var = content->entries[0];
        EXPECT_STREQ(var->name, "story");
        EXPECT_EQ(var->type, 0x0B);
        EXPECT_EQ(content->checksum, content->stored_checksum);
        EXPECT_EQ(content->checksum, tifiles_checksum(var->data, var->size));

        const auto back =
            drova::readTextVariable(drova::test::readBytes(path), drova::textExtensionOf(m.ours));
        ASSERT_TRUE(back) << back.message;
        EXPECT_EQ(back.variable.model, m.ours);
        EXPECT_EQ(back.variable.name, "story");
        EXPECT_EQ(back.variable.lines,
                  (std::vector<std::string>{"&C#UTitle#U", "", "caf\xE9 au lait",
                                            std::string(3000, 'x')}));
    }
}

} // namespace
