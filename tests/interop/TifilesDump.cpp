// Reads a calculator text-variable file with libtifiles and prints what the
// library sees, for scripts: a header line, then the text's lines.
// Exit status: 0 read with a valid checksum, 1 otherwise, 2 bad usage.
#include <algorithm>
#include <cstdio>
#include <string>

#define restrict __restrict
#include <tifiles.h>
#undef restrict

namespace {

int dump(const char* path) {
    const CalcModel model = tifiles_file_get_model(path);
    if (model == CALC_NONE) {
        std::fprintf(stderr, "%s: not a calculator file\n", path);
        return 1;
    }
    FileContent* content = tifiles_content_create_regular(model);
    int status = 1;
    if (tifiles_file_read_regular(path, content) != 0 || content->num_entries != 1) {
        std::fprintf(stderr, "%s: not a single-variable file\n", path);
    } else {
        const VarEntry* var = content->entries[0];
        const bool checksumOk = content->checksum == content->stored_checksum &&
                                content->checksum == tifiles_checksum(var->data, var->size);
        std::printf("model=%s folder=%s name=%s type=0x%02X checksum=%s\n",
                    tifiles_model_to_string(model), var->folder, var->name, var->type,
                    checksumOk ? "ok" : "bad");
        // Length (2), cursor (2), lines of mark byte + text separated by 0x0D, 0x00 0xE0.
        const std::string data(reinterpret_cast<const char*>(var->data), var->size);
        const std::string text = data.size() >= 6 ? data.substr(4, data.size() - 6) : "";
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = std::min(text.find('\r', start), text.size());
            const std::string line = text.substr(start, end - start);
            std::printf("%s\n", line.empty() ? "" : line.c_str() + 1); // without the mark
            if (end == text.size())
                break;
            start = end + 1;
        }
        status = checksumOk ? 0 : 1;
    }
    tifiles_content_delete_regular(content);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tifiles-dump FILE\n");
        return 2;
    }
    tifiles_library_init();
    const int status = dump(argv[1]);
    tifiles_library_exit();
    return status;
}
