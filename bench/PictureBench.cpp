// Making a 4000x3000 photo (a JPEG, as cameras give them) the TI-92's
// 240x128 picture, against its floor: decoding the photo alone (target
// 1.5x).
#include "FloorReporter.h"

#include "core/screen/ImagePicture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include "core/screen/StbHeaders.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// A photo-like picture: shaded, with grain, in colour.
const std::string& photo() {
    // Built once, at the first call, and then shared: both benchmarks take the photo before their
    // timed loops, so making it costs neither of them time and both work on identical bytes.
    static const std::string jpeg = [] {
        constexpr int w = 4000, h = 3000;
        std::vector<unsigned char> rgb(std::size_t(w) * h * 3);
        unsigned seed = 1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The unsigned arithmetic wraps by definition, and the fixed first seed gives the
                // same grain in each run.
                seed = seed * 1103515245 + 12345;
                const double shade = 0.5 + 0.5 * std::sin(x / 300.0) * std::cos(y / 200.0);
                // The shift leaves the top eight bits, 0 to 255, so the grain is 0 to 15.
                const int grain = int(seed >> 24) % 16;
                unsigned char* p = &rgb[(std::size_t(y) * w + x) * 3];
                // Shade lies between 0 and 1, so red peaks at 40 + 180 + 15 = 235, and green and
                // blue at 225: no channel overflows its byte.
                p[0] = static_cast<unsigned char>(40 + 180 * shade + grain);
                p[1] = static_cast<unsigned char>(60 + 150 * shade + grain);
                p[2] = static_cast<unsigned char>(90 + 120 * shade + grain);
            }
        std::string out;
        stbi_write_jpg_to_func(
            [](void* c, void* d, int n) {
                // The encoder may hand over its output in several pieces; `c` is the `&out` passed
                // below, and each piece is appended in order.
                static_cast<std::string*>(c)->append(static_cast<const char*>(d), std::size_t(n));
            },
            &out, w, h, 3, rgb.data(), 90);
        return out;
    }();
    return jpeg;
}

void MakeTheTi92Picture(benchmark::State& state) {
    const std::string& jpeg = photo();
    for (auto _ : state)
        benchmark::DoNotOptimize(drova::pictureOfImage(jpeg, {}));
}
BENCHMARK(MakeTheTi92Picture)->Unit(benchmark::kMillisecond)->UseRealTime();

void DecodeThePhotoAlone(benchmark::State& state) {
    const std::string& jpeg = photo();
    for (auto _ : state) {
        int w = 0, h = 0, n = 0;
        // The last 0 keeps the file's own number of channels, so no conversion is added to the
        // floor.
        unsigned char* pixels = stbi_load_from_memory(
            reinterpret_cast<const unsigned char*>(jpeg.data()), int(jpeg.size()), &w, &h, &n, 0);
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    }
}
BENCHMARK(DecodeThePhotoAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return drova::bench::runAgainstFloors(argc, argv,
                                          {{"making a 4000x3000 photo the TI-92's picture",
                                            "MakeTheTi92Picture", "DecodeThePhotoAlone", 1.5}});
}
