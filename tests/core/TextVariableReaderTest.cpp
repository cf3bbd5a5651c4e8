/*
 * Builds calculator text files in memory, reads them back with readTextVariable and checks the
 * model, name, lines or error that come out. Good images are made from a text through imageOf;
 * hand-written data goes in through calcFileWithData, which allows forms such as command marks or
 * a missing end mark. Damaged files are good images with bytes overwritten at fixed offsets, so
 * those cases depend on the file layout. The tests share no state and need no order among them.
 */
#include "Bytes.h"
#include "CalcFileFixtures.h"

#include "core/calculator/CalcModel.h"
#include "core/document/MemorySurface.h"
#include "core/varfile/TextVariableImage.h"
#include "core/varfile/TextVariableReader.h"

#include <gtest/gtest.h>

namespace {

using drova::CalcModel;
using drova::ReadError;
using drova::readTextVariable;
using drova::test::hex;

std::string imageOf(const std::string& text, const std::string& name, CalcModel model) {
    return drova::test::calcFileOf(text, name, model);
}

// All 128 bytes from 0x80 to 0xFF in order. The counter is an int because an 8-bit one could never
// pass 0xFF and the loop would not end.
std::string latin1High() {
    std::string s;
    for (int b = 0x80; b <= 0xFF; ++b)
        s.push_back(static_cast<char>(b));
    return s;
}

// The texts of the writer's own tests, with the lines the calculator gets.
struct RoundTripCase {
    std::string text;
    std::string name;
    std::vector<std::string> lines;
};

// The expected lines differ from the text on purpose: blanks at both ends of a line go, a tab
// inside it stays, and LF and CR LF both end a line. The byte 0xA0 is not trimmed as a blank. An
// empty text gives no lines, while a lone line break gives one empty line.
std::vector<RoundTripCase> roundTripCases() {
    return {
        {"Hi", "story", {"Hi"}},
        {"", "empty", {}},
        {"\r\n", "blank", {""}},
        {"a\r\n\r\nb", "abcdefgh", {"a", "", "b"}},
        {"  #UHello#U  \n&C\tcentred\r\n#W", "tags", {"#UHello#U", "&C\tcentred", "#W"}},
        {"caf\xE9 " + latin1High(), "latin1", {"caf\xE9 " + latin1High()}},
        {std::string(5000, 'L') + "\n" + std::string(60000, 'M'),
         "big",
         {std::string(5000, 'L'), std::string(60000, 'M')}},
        {"\xA0x\xA0", "nbsp", {"\xA0x\xA0"}},
    };
}

TEST(TextVariableReader, ReadsBackWhatTheWriterWroteForEveryModel) {
    for (const CalcModel model : drova::allCalcModels()) {
        for (const auto& c : roundTripCases()) {
            SCOPED_TRACE(drova::displayNameOf(model) + " / " + c.name);
            // The extension has to go in with the image: TI92P and V200 files carry the same
            // signature, so without it a V200 file would come back as TI92P.
            const auto r =
                readTextVariable(imageOf(c.text, c.name, model), drova::textExtensionOf(model));
            ASSERT_TRUE(r) << r.message;
            EXPECT_EQ(r.variable.model, model);
            EXPECT_EQ(r.variable.folder, "main");
            EXPECT_EQ(r.variable.name, c.name);
            EXPECT_EQ(r.variable.lines, c.lines);
            // The writer starts its lines with a space, which is not counted as a command mark.
            EXPECT_EQ(r.variable.markedLines, 0u);
        }
    }
}

// The signature fills the first 8 bytes and is not part of the checksum, so two images of one text
// must agree from offset 8 to the end, checksum included.
TEST(TextVariableWriter, ModelsDifferOnlyInTheSignature) {
    const std::string ti92 = imageOf("Hello\nworld", "story", CalcModel::TI92);
    // No model is given here, which pins TI92 as the default of textVariableImage.
    const auto defaultImage =
        drova::textVariableImage("story", drova::MemorySurface("Hello\nworld"));
    EXPECT_EQ(ti92, std::string(defaultImage.begin(), defaultImage.end()));
    const struct {
        CalcModel model;
        const char* signature;
    } cases[] = {{CalcModel::TI92, "**TI92**"},
                 {CalcModel::TI89, "**TI89**"},
                 {CalcModel::TI92P, "**TI92P*"},
                 {CalcModel::V200, "**TI92P*"}};
    for (const auto& c : cases) {
        const std::string image = imageOf("Hello\nworld", "story", c.model);
        EXPECT_EQ(image.substr(0, 8), c.signature);
        EXPECT_EQ(image.substr(8), ti92.substr(8));
    }
}

// The extension decides only between models that share a signature, and its letter case does not
// matter. With no extension, the shared signature is read as TI92P.
TEST(TextVariableReader, TellsTheSharedSignatureApartByExtension) {
    const std::string image = imageOf("x", "x", CalcModel::V200);
    EXPECT_EQ(readTextVariable(image, ".v2t").variable.model, CalcModel::V200);
    EXPECT_EQ(readTextVariable(image, ".V2T").variable.model, CalcModel::V200);
    EXPECT_EQ(readTextVariable(image, ".9xt").variable.model, CalcModel::TI92P);
    EXPECT_EQ(readTextVariable(image, "").variable.model, CalcModel::TI92P);
    // An extension of another model does not override the signature.
    EXPECT_EQ(readTextVariable(imageOf("x", "x", CalcModel::TI89), ".92t").variable.model,
              CalcModel::TI89);
}

// The first character of a line is its mark and is dropped whatever it is; only 'C' and 0x0C raise
// markedLines, hence 2 here. A line holding just a space and a line with no mark at all both come
// back empty.
TEST(TextVariableReader, CountsLinesWithCommandMarksAndDropsEveryMark) {
    // 'C' and 0x0C mark command and page lines in the calculator's own editor.
    const std::string data = hex("00 0E") + " plain\r" + "Cpause 2\r" + "\x0Cpage\r" + " \r" +
                             "\r" + " end" + hex("00 E0");
    const auto r = readTextVariable(drova::test::calcFileWithData(data));
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(r.variable.lines,
              (std::vector<std::string>{"plain", "pause 2", "page", "", "", "end"}));
    EXPECT_EQ(r.variable.markedLines, 2u);

    // These four data bytes hold one empty line. The writer's data for an empty text, 00 00 E0,
    // gives no line at all.
    const auto empty = readTextVariable(drova::test::calcFileWithData(hex("00 01 00 E0")));
    ASSERT_TRUE(empty) << empty.message;
    EXPECT_EQ(empty.variable.lines, std::vector<std::string>{""});
}

TEST(TextVariableReader, RefusesDamagedOrForeignFilesWithTheReason) {
    const std::string good = imageOf("Hello\nworld", "story", CalcModel::TI92);
    // Overwrites bytes of the good image in place. The length stays the same as long as the bytes
    // fit, so a case breaks only the field it aims at and not the file's size as well.
    const auto with = [&](std::size_t at, const std::string& bytes) {
        std::string f = good;
        f.replace(at, bytes.size(), bytes);
        return f;
    };
    // The offsets used are 58 for the variable count, 60 for the data offset, 72 for the type, 76
    // for the file size, 86 for the text's length and 90 for the first line's mark. Putting "J"
    // over that space raises the byte sum from 1384 to 1426, while the stored checksum still says
    // 1384. The wrong data length of 5 instead of 17 alters the sum too, so the length must be
    // checked before the checksum to give LengthMismatch.
    const struct {
        const char* what;
        std::string bytes;
        ReadError error;
        // A part of the message that must appear, not the whole of it.
        const char* says;
    } cases[] = {
        {"nothing at all", "", ReadError::NotCalculatorFile, "not a calculator file"},
        {"a text file", "Hello world, this is plain text", ReadError::NotCalculatorFile,
         "not a calculator file"},
        {"another signature", with(0, "**TI83F*"), ReadError::NotCalculatorFile, "signature"},
        {"the header cut", good.substr(0, 60), ReadError::Truncated, "cut short"},
        {"the last byte cut", good.substr(0, good.size() - 1), ReadError::Truncated, "cut short"},
        {"a group of two", with(58, hex("02 00")), ReadError::GroupFile, "group file with 2"},
        {"no variable", with(58, hex("00 00")), ReadError::GroupFile, "no variable"},
        {"a picture variable", with(72, hex("10")), ReadError::NotText, "type is 0x10"},
        // Each names the field that disagrees, never two numbers that agree.
        {"a byte too many", good + "x", ReadError::LengthMismatch, "but its size field says"},
        {"data length wrong", with(86, hex("00 05")), ReadError::LengthMismatch,
         "its text's length field says 5 bytes of text data"},
        {"file size wrong", with(76, hex("10 00")), ReadError::LengthMismatch,
         "but its size field says 16"},
        {"data offset wrong", with(60, hex("53 00")), ReadError::LengthMismatch,
         "said to start at byte 83, where a text file's starts at byte 82"},
        {"a data byte changed", with(90, "J"), ReadError::BadChecksum, "checksum"},
        {"the checksum changed", with(good.size() - 2, hex("00 00")), ReadError::BadChecksum,
         "checksum"},
        {"empty data", drova::test::calcFileWithData(""), ReadError::EmptyData, "no text"},
        {"data without text", drova::test::calcFileWithData(hex("00 0E")), ReadError::EmptyData,
         "no text"},
        {"no end mark", drova::test::calcFileWithData(hex("00 0E 20 41 42")), ReadError::NoEndMark,
         "end mark"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = readTextVariable(c.bytes, ".92t");
        EXPECT_FALSE(r);
        EXPECT_EQ(r.error, c.error);
        EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
        // A refused file hands over no lines, even when its text could be read and only the
        // checksum disagrees.
        EXPECT_TRUE(r.variable.lines.empty());
    }
}

// Names and extensions must lead back to the model they came from, so no two models may share one,
// although two share a signature. An unknown name or extension gives nullopt rather than a default
// model.
TEST(CalcModelNames, MapOptionsAndExtensionsToModels) {
    for (const CalcModel m : drova::allCalcModels()) {
        EXPECT_EQ(drova::modelFromOptionName(drova::optionNameOf(m)), m);
        EXPECT_EQ(drova::modelFromExtension(drova::textExtensionOf(m)), m);
    }
    EXPECT_EQ(drova::modelFromOptionName("V200"), CalcModel::V200);
    EXPECT_EQ(drova::modelFromOptionName("92+"), std::nullopt);
    EXPECT_EQ(drova::modelFromExtension(".txt"), std::nullopt);
    EXPECT_EQ(drova::textExtensionOf(CalcModel::TI92P), ".9xt");
}

} // namespace
