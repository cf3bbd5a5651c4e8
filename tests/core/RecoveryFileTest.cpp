// The recovery file keeps an unsaved document whole: its path, its text and
// how its file is kept, whatever bytes they hold.
#include "core/document/RecoveryFile.h"

#include <gtest/gtest.h>

namespace {

using drova::decodeRecovery;
using drova::encodeRecovery;
using drova::RecoveredText;

RecoveredText recovered(std::string path, std::string text, bool utf8, bool bom, bool lf) {
    RecoveredText r{std::move(path), std::move(text)};
    r.utf8 = utf8;
    r.utf8Bom = bom;
    r.lfOnly = lf;
    return r;
}

TEST(RecoveryFile, KeepsPathTextAndEncodingWhole) {
    // The third text passes its length, 8, because a plain literal would end at the NUL; its line
    // "12" also looks like a length field, which must be read as text.
    const RecoveredText cases[] = {
        recovered("", "", false, false, false),
        recovered("/home/me/caf\xC3\xA9.txt", "caf\xC3\xA9 \xCF\x80\nline", true, false, true),
        recovered("/odd\nname.txt", std::string("a\0b\r\n12\n", 8), true, true, false),
        recovered("/latin/caf\xE9.txt", "\x8C\x16", false, false, false),
    };
    for (const RecoveredText& c : cases) {
        SCOPED_TRACE(c.documentPath);
        const auto back = decodeRecovery(encodeRecovery(c));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, c);
    }
}

TEST(RecoveryFile, ReadsTheFirstLayoutAsAnEightBitDocument) {
    // Each field is its byte count, a newline and then the bytes, so "3" follows "/a/b.txt"
    // directly; this layout has no encoding flags, and all three come back false.
    const auto back = decodeRecovery("DROVA-RECOVERY 1\n8\n/a/b.txt3\nabc");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, recovered("/a/b.txt", "abc", false, false, false));
}

TEST(RecoveryFile, RefusesWhatIsNotAWholeFile) {
    const std::string whole = encodeRecovery(recovered("/p", "text", true, false, false));
    // The cuts run from the empty string to one byte short of the whole.
    for (std::size_t cut = 0; cut < whole.size(); ++cut)
        EXPECT_FALSE(decodeRecovery(whole.substr(0, cut))) << cut;
    EXPECT_FALSE(decodeRecovery(whole + "x"));
    // The lengths are right here, so only the "x" among the flags can cause the refusal.
    EXPECT_FALSE(decodeRecovery("DROVA-RECOVERY 2\n2\n/p\n4\ntext\n3\n1x0"));
    EXPECT_FALSE(decodeRecovery("DROVA-RECOVERY 9\n2\n/p\n4\ntext\n3\n100"));
}

} // namespace
