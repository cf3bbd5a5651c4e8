/*
 * Runs the TiEmu emulator with a PedroM system image on an X server of its own, and exchanges
 * variables and keys with it through the ticalcs libraries. The constructor starts the programs,
 * watches the screen until PedroM is up and only then opens the link. A failure noted in problem_
 * stays there, and send, typeKeys and receive then return its text without touching the link. The
 * screen is read through the X server and needs no link. The cable's state belongs to the whole
 * machine, so only one such calculator may run at a time.
 */
#include "PedromCalculator.h"

#include "core/screen/ScreenPng.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <signal.h>
#include <spawn.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

// C++ has no restrict keyword, while C headers may use it. The macro covers just these three
// headers and is removed again before the code below.
#define restrict __restrict
#include <ticables.h>
#include <ticalcs.h>
#include <tifiles.h>
#undef restrict

extern char** environ;

namespace drova::test {

namespace fs = std::filesystem;

namespace {

// The TiEmu cable's machine-wide state: a shared-memory count and two pipes.
constexpr key_t kCableSegment = 0x3400c51a;
const char* const kCablePipes[] = {"/tmp/.vlc_0_1", "/tmp/.vlc_1_0"};
// The message at the end of waitForBoot speaks of a minute and has to change along with this.
constexpr auto kBootLimit = std::chrono::seconds(60);
// The emulator is on port 1; its clients, this one and the program, on 2.
constexpr int kClientPort = 2;

// What differs between models: the system image, the file extension TiEmu imports it under, the
// device byte for the FLASH header, and the model in the library's own global enum, which is not
// drova's CalcModel.
struct Image {
    const char* tib;
    const char* extension;
    std::uint8_t device;
    ::CalcModel library;
};

Image imageOf(CalcModel model) {
    switch (model) {
    case CalcModel::TI89:
        return {"/usr/share/tiemu/pedrom/pedrom89.tib", ".89u", 0x98, CALC_TI89};
    case CalcModel::V200:
        return {"/usr/share/tiemu/pedrom/pedromv2.tib", ".v2u", 0x88, CALC_V200};
    default:
        return {"/usr/share/tiemu/pedrom/pedrom9x.tib", ".9xu", 0x88, CALC_TI92P};
    }
}

// Removes what an earlier run may have left. shmget without a create flag only finds an existing
// segment, and a missing segment or pipe is simply passed over.
void clearCable() {
    if (const int id = shmget(kCableSegment, 0, 0); id >= 0)
        shmctl(id, IPC_RMID, nullptr);
    for (const char* pipe : kCablePipes)
        ::unlink(pipe);
}

// A file that cannot be opened gives an empty string.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Debian's libtifiles does not take a bare .tib as an OS; in a FLASH header
// TiEmu imports it at once.
std::string flashFileOf(const Image& image) {
    const std::string tib = readAll(image.tib);
    // The header is 0x4E bytes, zero wherever nothing is set. The byte 8 at 0x10 is the length of
    // the name that follows it, and the last four bytes hold the image's size, low byte first:
    // 0x12345 becomes 45 23 01 00.
    std::string header(0x4E, '\0');
    std::memcpy(header.data(), "**TIFL**", 8);
    header[0x10] = 8;
    std::memcpy(header.data() + 0x11, "basecode", 8);
    header[0x30] = static_cast<char>(image.device);
    header[0x31] = 0x23; // an OS
    for (int i = 0; i < 4; ++i)
        header[0x4A + i] = static_cast<char>((tib.size() >> (8 * i)) & 0xFF);
    return header + tib;
}

// Starts args[0], looked up in PATH, and returns its process id, or -1 if it could not be started.
// The child gets env plus this process's variables without HOME and DISPLAY, so those two come
// from env or are not set at all. Any other name given in env would appear twice if it is already
// set here.
int spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
          int outFd = -1) {
    std::vector<std::string> all = env;
    for (char** e = environ; *e; ++e) {
        const std::string var = *e;
        const std::string key = var.substr(0, var.find('='));
        if (key != "HOME" && key != "DISPLAY")
            all.push_back(var);
    }
    // These arrays point into the strings of copy and all, which must not change or go away before
    // the spawn. Both end with a null pointer, as posix_spawnp requires.
    std::vector<char*> argv, envp;
    auto copy = args;
    for (auto& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : all)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made on standard output stays open in the child even when outFd itself is marked
    // close-on-exec. With no outFd, the child shares this process's standard output.
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, copy[0].c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void end(int& pid) {
    // kill with 0 or -1 would signal a whole group of processes, so an id that stands for no
    // process stops here. Setting it to -1 afterwards makes a second call do nothing.
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}

// Lets a unique_ptr free the library's content on each way out of receive.
struct ContentDeleter {
    void operator()(FileContent* c) const { tifiles_content_delete_regular(c); }
};

// The library's words for an error.
std::string wordsFor(int code) {
    char* text = nullptr;
    // Each library knows only its own codes and returns nonzero for others, so they are asked in
    // turn. If none knows the code, text stays null and the number itself is reported.
    if (ticalcs_error_get(code, &text) != 0 && ticables_error_get(code, &text) != 0)
        tifiles_error_get(code, &text);
    std::string out = text ? text : "error " + std::to_string(code);
    g_free(text);
    return out;
}

} // namespace

bool PedromCalculator::available() {
    return ::access("/usr/bin/tiemu", X_OK) == 0 && ::access("/usr/bin/Xvfb", X_OK) == 0 &&
           fs::exists(imageOf(CalcModel::TI92P).tib);
}

PedromCalculator::PedromCalculator(CalcModel model, const fs::path& folder)
    : model_(model), folder_(folder) {
    // The libraries are set up once per process, by the first calculator made, however many
    // follow.
    static const bool once = [] {
        tifiles_library_init();
        ticables_library_init();
        ticalcs_library_init();
        return true;
    }();
    (void)once;
    if (start() && waitForBoot())
        openLink();
}

PedromCalculator::~PedromCalculator() {
    stop();
}

// Leaves the emulator running but not yet booted. TiEmu runs twice: first to turn the system image
// into its own .img file, then with a settings file that names that .img.
bool PedromCalculator::start() {
    const Image image = imageOf(model_);
    const fs::path home = folder_ / "home";
    fs::create_directories(home);
    const fs::path flash = folder_ / (std::string("pedrom") + image.extension);
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // importer opens it.
    std::ofstream(flash, std::ios::binary) << flashFileOf(image);
    const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // HOME points into the test's folder, so TiEmu keeps its settings and images there and not in
    // the user's home.
    int importer =
        spawn({"tiemu", "--import", "-tib=" + flash.string()}, {"HOME=" + home.string()}, quiet);
    ::close(quiet);
    // The import must have ended before its result is looked for. Its exit status is not used; the
    // .img file is what counts.
    int status = 0;
    ::waitpid(importer, &status, 0);
    fs::path img;
    for (const auto& e : fs::directory_iterator(home / ".tiemu" / "images"))
        if (e.path().extension() == ".img")
            img = e.path();
    if (img.empty()) {
        problem_ = "no boot: TiEmu made no image of " + std::string(image.tib);
        return false;
    }
    // Written after the import, when the image's name is known. Port 1 here goes with kClientPort
    // 2 on the other side of the cable.
    std::ofstream(home / ".tiemu" / "tiemu.ini")
        << "cable_model=TiEmu\ncable_port=#1\ncable_timeout=20\ncable_delay=10\n"
        << "img_file=" << img.string() << "\ntib_file=\nsav_file=\nskin=0\nRC_END\n";
    // Must come before the emulator starts, since afterwards this would take away the state it is
    // using.
    clearCable();
    // An X server of its own, which says its display number once it is ready.
    int ready[2];
    if (::pipe(ready) != 0)
        return false;
    // The pipe's write end is left inheritable, because Xvfb gets its number as text and writes
    // the display number there.
    xServer_ = spawn({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", "640x480x24",
                      "-nolisten", "tcp"},
                     {});
    ::close(ready[1]);
    // The parent has closed its own write end, so if Xvfb ends without writing, the read meets the
    // end of the pipe instead of waiting forever. "99" and a newline give the display ":99".
    std::string number;
    char c = 0;
    while (::read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(ready[0]);
    if (number.empty()) {
        problem_ = "no boot: the X server did not start";
        return false;
    }
    display_ = ":" + number;
    const int silent = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    emulator_ = spawn({"tiemu"}, {"HOME=" + home.string(), "DISPLAY=" + display_}, silent);
    ::close(silent);
    // Says only that the process was started; waitForBoot finds out whether it keeps running.
    return emulator_ > 0;
}

// Opens a new X connection for each picture. When the connection or the picture fails, the bitmap
// is returned with no pixel set from it.
ScreenBitmap PedromCalculator::screen() const {
    // The LCD's own size: the TI-89's is smaller.
    const int kLcdWidth = model_ == CalcModel::TI89 ? 160 : 240;
    const int kLcdHeight = model_ == CalcModel::TI89 ? 100 : 128;
    ScreenBitmap bitmap(kLcdWidth, kLcdHeight);
    xcb_connection_t* x = xcb_connect(display_.c_str(), nullptr);
    // xcb_connect returns an object even on failure, and that too has to be disconnected.
    if (xcb_connection_has_error(x)) {
        xcb_disconnect(x);
        return bitmap;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Without a skin, the emulator's window is the LCD, at the corner.
    auto* reply = xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, 0, kLcdWidth, kLcdHeight, ~0u),
        nullptr);
    // Four bytes a pixel: 240 * 128 * 4 = 122880. A shorter reply would be read past its end
    // below.
    if (reply && xcb_get_image_data_length(reply) >= kLcdWidth * kLcdHeight * 4) {
        const std::uint8_t* p = xcb_get_image_data(reply);
        for (int y = 0; y < kLcdHeight; ++y)
            for (int xx = 0; xx < kLcdWidth; ++xx) {
                const std::uint8_t* px = p + 4 * (y * kLcdWidth + xx);
                // Dark means that the three colour bytes average below 100: a sum of 299 is dark,
                // 300 is light. As they are only added up, their order does not matter.
                bitmap.set(xx, y, (px[0] + px[1] + px[2]) < 3 * 100);
            }
    }
    free(reply);
    xcb_disconnect(x);
    return bitmap;
}

// Booted: the LCD is up, mostly light, with PedroM's banner and prompt on it.
// Looked at, not probed over the link: probes during the boot confuse it.
bool PedromCalculator::waitForBoot() {
    // A steady clock, so a change of the system time neither shortens nor stretches the wait.
    const auto deadline = std::chrono::steady_clock::now() + kBootLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        const ScreenBitmap lcd = screen();
        int dark = 0;
        for (int y = 0; y < lcd.height(); ++y)
            for (int x = 0; x < lcd.width(); ++x)
                dark += lcd.dark(x, y) ? 1 : 0;
        // On 240 by 128 pixels this means 301 to 6143 dark ones. An all-dark picture, as before
        // the window appears, has 30720 and fails, and so does an empty light one.
        if (dark > 300 && dark < lcd.width() * lcd.height() / 5)
            return true;
        int status = 0;
        // With WNOHANG this returns 0 while the emulator runs. Once it returns the id, the process
        // is gone and the number may be given to another, so it is cleared before stop could
        // signal it.
        if (::waitpid(emulator_, &status, WNOHANG) == emulator_) {
            emulator_ = -1;
            problem_ = "no boot: the emulator ended";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    problem_ = "no boot: PedroM's prompt did not appear within a minute";
    return false;
}

bool PedromCalculator::openLink() {
    // The hold comes before any library handle, so without it nothing has been created and the
    // message can name the pipe concerned.
    pipeHold_.take({CableKind::TiEmu, kClientPort});
    if (!pipeHold_.held()) {
        problem_ =
            std::string("no link: the emulator does not read ") + emulatorReadPipe(kClientPort);
        return false;
    }
    cable_ = ticables_handle_new(CABLE_TIE, static_cast<CablePort>(kClientPort));
    ticables_options_set_timeout(cable_, 50);
    // Both handles are kept in members as soon as they exist, so releaseLink can free them even
    // when a later step here fails.
    calc_ = ticalcs_handle_new(imageOf(model_).library);
    if (ticalcs_cable_attach(calc_, cable_) != 0) {
        problem_ = "no link: the TiEmu cable did not open";
        return false;
    }
    // Up to ten tries; the first ready answer ends them.
    for (int attempt = 0; attempt < 10; ++attempt)
        if (ticalcs_calc_isready(calc_) == 0)
            return true;
    problem_ = "no link: the calculator did not say it was ready";
    return false;
}

// A failed send fills why but leaves problem_ alone, so later calls still try the link. The first
// words of why tell the kind of failure.
bool PedromCalculator::send(const fs::path& file, std::string& why) {
    if (!problem_.empty()) {
        why = problem_;
        return false;
    }
    if (const int code = ticalcs_calc_send_var2(calc_, MODE_NORMAL, file.c_str()); code != 0) {
        why = "refused: the send failed: " + wordsFor(code);
        return false;
    }
    return true;
}

bool PedromCalculator::typeKeys(const std::string& keys, std::string& why) {
    if (!problem_.empty()) {
        why = problem_;
        return false;
    }
    // Keys go one at a time and the first refusal stops the rest; those before it have already
    // been typed. The cast keeps codes above 127 from turning negative.
    for (const char c : keys) {
        // PedroM takes a key's ASCII code; ENTER is 13 on both models.
        if (const int code = ticalcs_calc_send_key(calc_, static_cast<unsigned char>(c));
            code != 0) {
            why = std::string("the key '") + c + "' was not taken: " + wordsFor(code);
            return false;
        }
    }
    return true;
}

std::optional<std::string> PedromCalculator::receive(const std::string& name, std::string& why,
                                                     unsigned char type) {
    if (!problem_.empty()) {
        why = problem_;
        return std::nullopt;
    }
    // Starts all zero and copies at most one byte less than each field holds, so both names always
    // end in a zero. A longer name is cut.
    VarRequest request{};
    std::strncpy(request.folder, "main", sizeof request.folder - 1);
    std::strncpy(request.name, name.c_str(), sizeof request.name - 1);
    request.type = type;
    std::unique_ptr<FileContent, ContentDeleter> back(
        tifiles_content_create_regular(imageOf(model_).library));
    if (const int code = ticalcs_calc_recv_var(calc_, MODE_NORMAL, back.get(), &request);
        code != 0) {
        why = "no link: " + name + " did not come back: " + wordsFor(code);
        return std::nullopt;
    }
    if (back->num_entries < 1 || !back->entries[0]) {
        why = "differs: nothing came back for " + name;
        return std::nullopt;
    }
    // Only the first entry is returned. Its size is passed along because the data may contain zero
    // bytes, and the string is copied before back frees the entry.
    const VarEntry* v = back->entries[0];
    return std::string(reinterpret_cast<const char*>(v->data), v->size);
}

// The calculator handle uses the cable, so it is detached and deleted first. Cleared pointers make
// a repeated call harmless, which stop relies on after an earlier release. pipeHold_ is left as it
// is.
void PedromCalculator::releaseLink() {
    if (calc_) {
        ticalcs_cable_detach(calc_);
        ticalcs_handle_del(calc_);
        calc_ = nullptr;
    }
    if (cable_) {
        ticables_handle_del(cable_);
        cable_ = nullptr;
    }
}

// Call releaseLink first: openLink stores new handles over the old ones without freeing them.
// Nothing here clears problem_, so after one noted failure this keeps returning false.
bool PedromCalculator::takeLink() {
    return problem_.empty() && openLink();
}

// Needs only the X server, so it can also picture a calculator whose link failed. If no PNG can be
// made, no file is written.
void PedromCalculator::saveScreen(const fs::path& png) const {
    if (const auto bytes = screenPng(screen()))
        std::ofstream(png, std::ios::binary) << *bytes;
}

// The order matters: the link is let go while the emulator still runs, the emulator ends before
// the X server it draws on, and the cable's state is removed once neither side uses it.
void PedromCalculator::stop() {
    releaseLink();
    end(emulator_);
    end(xServer_);
    clearCable();
}

} // namespace drova::test
