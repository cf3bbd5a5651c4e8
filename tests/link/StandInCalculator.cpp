// A stand-in calculator for the link tests: it opens the calculator's end of
// a virtual cable and answers as a TI-92, TI-89 or TI-92 Plus does (after the
// public link protocol guide): a silent send, which it keeps as NAME.var (the
// variable's data) in its folder and in its memory; a request for its
// directory, for a variable it holds, for its screen. Told so, it refuses a
// variable, stays silent, reports a checksum error, answers garbage, short
// packets or another machine's id, or hangs up in the middle, at the first
// packet of the exchange --when names (send, list, receive, screen).
//
// Usage: drova-standin --cable vti|tie --model 92|89|92p --out DIR
//                      [--behave ok|refuse|silent|checksum|garbage|short|wrongid|hangup]
//                      [--when send|list|receive|screen]
//                      [--hold folder\name:TYPE[:FILE]]...
// --hold puts a variable in its memory (TYPE in hex, FILE its data). Its
// screen shows columns 0-3 of every 16 dark. Prints "ready" once its end of
// the cable is open; ends after a second without a packet (or 20 s without
// any), or with --until-told once its standard input ends (at most after a
// minute), so that one stand-in answers sessions far apart. "silent"
// without --when answers nothing at all.
#define restrict __restrict
#include <ticables.h>
#undef restrict

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

enum Command : std::uint8_t {
    kVar = 0x06,
    kCts = 0x09,
    kData = 0x15,
    kSkip = 0x36,
    kAck = 0x56,
    kErr = 0x5A,
    kRdy = 0x68,
    kScreen = 0x6D,
    kContinue = 0x78,
    kEot = 0x92,
    kRequest = 0xA2,
    kRts = 0xC9,
};

// Types of the directory's exchanges.
constexpr std::uint8_t kDirRequest92 = 0x19;
constexpr std::uint8_t kDirRequest = 0x1A;
constexpr std::uint8_t kLocalDir = 0x1B;
constexpr std::uint8_t kFolderType = 0x1F;

struct Variable {
    std::string folder, name;
    std::uint8_t type = 0x0B;
    std::vector<std::uint8_t> data;
};

struct Options {
    CableModel cable = CABLE_VTI;
    std::uint8_t machine = 0x89; // the calculator's id, toward the computer
    bool ti92 = true;
    std::string out = ".";
    std::string behave = "ok";
    std::string when;
    std::vector<Variable> held;
    bool untilTold = false;
};

// Whether standard input has ended: the test is done with us.
bool told() {
    pollfd in{0, POLLIN, 0};
    if (::poll(&in, 1, 0) <= 0)
        return false;
    char c = 0;
    return ::read(0, &c, 1) <= 0;
}

struct Packet {
    std::uint8_t machine = 0;
    std::uint8_t command = 0;
    std::vector<std::uint8_t> data;
};

bool carriesData(std::uint8_t command) {
    return command == kVar || command == kRts || command == kData || command == kSkip ||
           command == kRequest;
}

class Link {
public:
    explicit Link(const Options& o) : o_(o), cable_(ticables_handle_new(o.cable, PORT_1)) {
        ticables_options_set_timeout(cable_, 10);
    }
    ~Link() {
        ticables_cable_close(cable_);
        ticables_handle_del(cable_);
    }
    bool open() { return ticables_cable_open(cable_) == 0; }
    void close() { ticables_cable_close(cable_); }

    // Waits up to `tenths` for a packet; false when none came whole, or
    // when told to end.
    bool receive(Packet& p, int tenths) {
        for (int waited = 0; !ready(); ++waited) {
            if (waited >= tenths * 10 || (o_.untilTold && told()))
                return false;
            struct timespec ten = {0, 10'000'000};
            nanosleep(&ten, nullptr);
        }
        std::uint8_t head[4];
        if (ticables_cable_recv(cable_, head, 4) != 0)
            return false;
        p.machine = head[0];
        p.command = head[1];
        const unsigned length = head[2] | head[3] << 8;
        p.data.assign(length, 0);
        if (!carriesData(p.command) || length == 0)
            return true;
        std::uint8_t sum[2];
        if (ticables_cable_recv(cable_, p.data.data(), length) != 0 ||
            ticables_cable_recv(cable_, sum, 2) != 0)
            return false;
        unsigned expected = 0;
        for (const std::uint8_t b : p.data)
            expected += b;
        checksumOk = (expected & 0xFFFF) == static_cast<unsigned>(sum[0] | sum[1] << 8);
        return true;
    }

    void send(std::uint8_t command, const std::vector<std::uint8_t>& data = {}) {
        std::vector<std::uint8_t> bytes = {o_.machine, command,
                                           static_cast<std::uint8_t>(data.size() & 0xFF),
                                           static_cast<std::uint8_t>(data.size() >> 8)};
        if (!data.empty()) {
            unsigned sum = 0;
            for (const std::uint8_t b : data)
                sum += b;
            bytes.insert(bytes.end(), data.begin(), data.end());
            bytes.push_back(sum & 0xFF);
            bytes.push_back((sum >> 8) & 0xFF);
        }
        raw(bytes);
    }

    void raw(std::vector<std::uint8_t> bytes) {
        ticables_cable_send(cable_, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }

    bool checksumOk = true;

private:
    bool ready() {
        CableStatus status = STATUS_NONE;
        return ticables_cable_check(cable_, &status) == 0 && (status & STATUS_RX);
    }

    const Options& o_;
    CableHandle* cable_;
};

// The variable's name from a VAR, RTS or REQ header: size (4), type, name
// length, name.
std::string nameOf(const Packet& p) {
    if (p.data.size() < 6)
        return "";
    const std::size_t length = std::min<std::size_t>(p.data[5], p.data.size() - 6);
    return std::string(p.data.begin() + 6, p.data.begin() + 6 + static_cast<long>(length));
}

std::pair<std::string, std::string> split(const std::string& path) {
    const std::size_t slash = path.find('\\');
    if (slash == std::string::npos)
        return {"main", path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

std::vector<std::uint8_t> littleEndian(std::uint32_t value, int bytes) {
    std::vector<std::uint8_t> out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return out;
}

// A directory entry: name (8, zero-padded), type, attribute, size.
std::vector<std::uint8_t> entry(const std::string& name, std::uint8_t type, std::uint32_t size,
                                int sizeBytes) {
    std::vector<std::uint8_t> e(8, 0);
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), 8), e.begin());
    e.push_back(type);
    e.push_back(0);
    const auto s = littleEndian(size, sizeBytes);
    e.insert(e.end(), s.begin(), s.end());
    return e;
}

// A variable header as the calculator sends it: size, type, name.
std::vector<std::uint8_t> header(std::uint32_t size, std::uint8_t type, const std::string& name) {
    std::vector<std::uint8_t> h = littleEndian(size, 4);
    h.push_back(type);
    h.push_back(static_cast<std::uint8_t>(name.size()));
    h.insert(h.end(), name.begin(), name.end());
    return h;
}

class Calculator {
public:
    explicit Calculator(Options& o) : o_(o), link_(o) {}

    int run() {
        if (!link_.open()) {
            std::fprintf(stderr, "drova-standin: cannot open the cable\n");
            return 2;
        }
        std::printf("ready\n");
        std::fflush(stdout);
        bool heard = false;
        for (;;) {
            Packet p;
            if (!link_.receive(p, heard && !o_.untilTold ? 10 : o_.untilTold ? 600 : 200))
                break;
            heard = true;
            if (!answer(p))
                return 0;
        }
        std::printf("received %d\n", received_);
        return 0;
    }

private:
    // Whether the misbehaviour starts at this packet, the first of `exchange`.
    bool misbehaves(const std::string& exchange) {
        if (o_.behave == "ok" || o_.behave == "wrongid")
            return false;
        const bool now = o_.when.empty() ? exchange == "send" : o_.when == exchange;
        silent_ = silent_ || (now && o_.behave == "silent");
        return now;
    }

    // The misbehaviour at an exchange's first packet; false when it hung up.
    bool misbehave() {
        if (o_.behave == "refuse") {
            link_.send(kAck);
            link_.send(kSkip, {0x01, 0x00, 0x00});
        } else if (o_.behave == "garbage") {
            link_.raw({0x13, 0x37, 0xFF, 0xFF, 0xAB, 0xCD});
        } else if (o_.behave == "short") {
            link_.raw({o_.machine, kAck});
        } else if (o_.behave == "hangup") {
            link_.send(kAck);
            link_.close();
            std::printf("received %d\n", received_);
            return false;
        } else if (o_.behave == "checksum") {
            link_.send(kAck);
            link_.send(kCts);
        }
        return true;
    }

    bool answer(const Packet& p) {
        if (silent_ || (o_.behave == "silent" && o_.when.empty()))
            return true;
        switch (p.command) {
        case kVar:
        case kRts:
            name_ = nameOf(p);
            type_ = p.data.size() > 4 ? p.data[4] : 0;
            if (misbehaves("send"))
                return misbehave();
            link_.send(kAck);
            link_.send(kCts);
            break;
        case kData:
            if ((o_.behave == "checksum" && (o_.when.empty() || o_.when == "send")) ||
                !link_.checksumOk) {
                link_.send(kErr);
                break;
            }
            link_.send(kAck);
            keep(p);
            break;
        case kRequest:
            return request(p);
        case kScreen:
            if (misbehaves("screen"))
                return misbehave();
            link_.send(kAck);
            sendData(screen());
            break;
        case kCts: // the computer is ready for what we announced
            if (!pending_.empty()) {
                link_.send(kAck);
                sendData(pending_.front());
                pending_.erase(pending_.begin());
                dataSent_ = true;
            }
            break;
        case kAck:
            // After our data: more (the TI-92's directory, entry by entry) or the end.
            if (dataSent_) {
                dataSent_ = false;
                link_.send(pending_.empty() ? kEot : kContinue);
            }
            break;
        case kEot:
        case kRdy: // "are you ready?"
            link_.send(kAck);
            break;
        default:
            break;
        }
        return true;
    }

    void sendData(const std::vector<std::uint8_t>& data) { link_.send(kData, data); }

    // A variable sent to it: kept in its memory and in its folder.
    void keep(const Packet& p) {
        if (p.data.size() < 4)
            return;
        auto [folder, name] = split(name_);
        std::string file = folder + "_" + name;
        for (char& c : file)
            if (c == '/')
                c = '_';
        std::ofstream(o_.out + "/" + file + ".var", std::ios::binary)
            .write(reinterpret_cast<const char*>(p.data.data()) + 4,
                   static_cast<std::streamsize>(p.data.size() - 4));
        Variable v{folder, name, type_, {p.data.begin() + 4, p.data.end()}};
        const auto same = std::find_if(o_.held.begin(), o_.held.end(), [&](const Variable& h) {
            return h.folder == v.folder && h.name == v.name;
        });
        if (same != o_.held.end())
            *same = v;
        else
            o_.held.insert(o_.held.begin(), v); // newest first, as a calculator lists them
        ++received_;
    }

    std::vector<std::string> folders() const {
        std::vector<std::string> out;
        for (const Variable& v : o_.held)
            if (std::find(out.begin(), out.end(), v.folder) == out.end())
                out.push_back(v.folder);
        if (std::find(out.begin(), out.end(), "main") == out.end())
            out.insert(out.begin(), "main");
        return out;
    }

    bool request(const Packet& p) {
        const std::uint8_t type = p.data.size() > 4 ? p.data[4] : 0;
        const bool directory = o_.ti92 ? type == kDirRequest92 : type == kDirRequest;
        if (misbehaves(directory ? "list" : "receive"))
            return misbehave();
        link_.send(kAck);
        if (directory)
            return listDirectory(p), true;
        const auto [folder, name] = split(nameOf(p));
        const auto held = std::find_if(o_.held.begin(), o_.held.end(), [&](const Variable& v) {
            return v.folder == folder && v.name == name;
        });
        if (held == o_.held.end())
            return true; // as the calculator: nothing more
        link_.send(kVar, header(static_cast<std::uint32_t>(held->data.size()), held->type,
                                folder + "\\" + name));
        std::vector<std::uint8_t> data(4, 0);
        data.insert(data.end(), held->data.begin(), held->data.end());
        pending_ = {data};
        return true;
    }

    void listDirectory(const Packet& p) {
        pending_.clear();
        if (o_.ti92) { // one entry a packet: each folder, then its variables
            for (const std::string& f : folders()) {
                std::vector<std::uint8_t> e(4, 0);
                const auto fe = entry(f, kFolderType, 0, 4);
                e.insert(e.end(), fe.begin(), fe.end());
                pending_.push_back(e);
                for (const Variable& v : o_.held)
                    if (v.folder == f) {
                        std::vector<std::uint8_t> ve(4, 0);
                        const auto x =
                            entry(v.name, v.type, static_cast<std::uint32_t>(v.data.size()), 4);
                        ve.insert(ve.end(), x.begin(), x.end());
                        pending_.push_back(ve);
                    }
            }
        } else { // the folders, or one folder's variables after its own entry
            const bool local = p.data.size() > 3 && p.data[3] == kLocalDir;
            const std::string wanted = nameOf(p);
            std::vector<std::uint8_t> data(4, 0);
            auto add = [&](const std::vector<std::uint8_t>& e) {
                data.insert(data.end(), e.begin(), e.end());
                data.push_back(0);
            };
            if (!local) {
                for (const std::string& f : folders())
                    add(entry(f, kFolderType, 0, 3));
            } else {
                add(entry(wanted, kFolderType, 0, 3));
                for (const Variable& v : o_.held)
                    if (v.folder == wanted)
                        add(entry(v.name, v.type, static_cast<std::uint32_t>(v.data.size()), 3));
            }
            pending_.push_back(data);
        }
        link_.send(kVar, header(0, o_.ti92 ? kFolderType : kDirRequest, ""));
    }

    // 240x128, a bit a pixel: columns 0-3 of every 16 dark.
    static std::vector<std::uint8_t> screen() {
        std::vector<std::uint8_t> bits(240 / 8 * 128, 0);
        for (std::size_t i = 0; i < bits.size(); i += 2)
            bits[i] = 0xF0;
        return bits;
    }

    Options& o_;
    Link link_;
    std::string name_;
    std::uint8_t type_ = 0;
    std::vector<std::vector<std::uint8_t>> pending_; // data to send at the next CTS
    bool dataSent_ = false;
    bool silent_ = false;
    int received_ = 0;
};

Variable heldFrom(const std::string& option) {
    // folder\name:TYPE[:FILE]
    Variable v;
    const std::size_t colon = option.find(':');
    std::tie(v.folder, v.name) = split(option.substr(0, colon));
    if (colon == std::string::npos)
        return v;
    const std::size_t second = option.find(':', colon + 1);
    v.type = static_cast<std::uint8_t>(
        std::stoi(option.substr(colon + 1, second - colon - 1), nullptr, 16));
    if (second != std::string::npos) {
        std::ifstream in(option.substr(second + 1), std::ios::binary);
        v.data.assign(std::istreambuf_iterator<char>(in), {});
    } else {
        v.data = {0x00, 0x05, 0x00, 0x01, 0x20, 0x00, 0xE0};
    }
    return v;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--cable")
            o.cable = v == "tie" ? CABLE_TIE : CABLE_VTI;
        else if (a == "--model") {
            o.machine = v == "92" ? 0x89 : v == "89" ? 0x98 : 0x88;
            o.ti92 = v == "92";
        } else if (a == "--out")
            o.out = v;
        else if (a == "--behave")
            o.behave = v;
        else if (a == "--when")
            o.when = v;
        else if (a == "--hold")
            o.held.push_back(heldFrom(v));
        else if (a == "--until-told")
            o.untilTold = v == "yes";
    }
    if (o.behave == "wrongid") // every answer from another machine
        o.machine = 0x23;
    ticables_library_init();
    const int status = Calculator(o).run();
    ticables_library_exit();
    return status;
}
