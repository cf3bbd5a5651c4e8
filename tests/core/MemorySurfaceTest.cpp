/*
 * Runs the shared SurfaceContract suite on MemorySurface through a factory that builds a surface
 * and sets its selection. Also checks that line breaks normalise to LF and are saved as CR LF.
 */
#include "SurfaceContractTests.h"

#include "core/document/LineBreaks.h"
#include "core/document/MemorySurface.h"

namespace {

struct MemoryFactory {
    static std::unique_ptr<drova::EditorSurface> make(std::string_view bytes) {
        return std::make_unique<drova::MemorySurface>(bytes);
    }
    static void select(drova::EditorSurface& s, int anchor, int caret) {
        static_cast<drova::MemorySurface&>(s).select(anchor, caret);
    }
};

TEST(LineBreaks, EveryFormEndsALineAndSavesAsCrLf) {
    // The ending "\r\r\n" is a lone CR and then a CR LF pair, so it gives two breaks.
    EXPECT_EQ(drova::normalizeLineBreaks("a\r\nb\nc\rd\r\r\n"), "a\nb\nc\nd\n\n");
    EXPECT_EQ(drova::withCrLf("a\nb\n\n"), "a\r\nb\r\n\r\n");
    EXPECT_EQ(drova::withCrLf(drova::normalizeLineBreaks("x\ry")), "x\r\ny");
}

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Memory, SurfaceContract, MemoryFactory);
