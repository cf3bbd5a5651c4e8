// A stand-in calculator for the send tests: it opens the calculator's end of a
// virtual cable, answers a silent send as a TI-92, TI-89 or TI-92 Plus does
// (after the public link protocol guide), and keeps each variable it receives
// as NAME.var (the variable's data) in its folder. Told so, it refuses the
// variable, stays silent, reports a checksum error, answers garbage, short
// packets or another machine's id, or hangs up in the middle.
//
// Usage: drova-standin --cable vti|tie --model 92|89|92p --out DIR
//                      [--behave ok|refuse|silent|checksum|garbage|short|wrongid|hangup]
// Prints "ready" once its end of the cable is open; ends after a second
// without a new variable (or 20 s without any).
#define restrict __restrict
#include <ticables.h>
#undef restrict

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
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
    kEot = 0x92,
    kRts = 0xC9,
};

struct Options {
    CableModel cable = CABLE_VTI;
    std::uint8_t machine = 0x89; // the calculator's id, toward the computer
    std::string out = ".";
    std::string behave = "ok";
};

struct Packet {
    std::uint8_t machine = 0;
    std::uint8_t command = 0;
    std::vector<std::uint8_t> data;
};

bool carriesData(std::uint8_t command) {
    return command == kVar || command == kRts || command == kData || command == kSkip;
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

    // Waits up to `tenths` for a packet; false when none came whole.
    bool receive(Packet& p, int tenths) {
        for (int waited = 0; !ready(); ++waited) {
            if (waited >= tenths * 10)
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

// The variable's name from a VAR or RTS header: size (4), type, name length, name.
std::string nameOf(const Packet& p) {
    if (p.data.size() < 6)
        return "unnamed";
    const std::size_t length = std::min<std::size_t>(p.data[5], p.data.size() - 6);
    std::string name(p.data.begin() + 6, p.data.begin() + 6 + static_cast<long>(length));
    for (char& c : name)
        if (c == '\\' || c == '/')
            c = '_';
    return name;
}

int run(const Options& o) {
    Link link(o);
    if (!link.open()) {
        std::fprintf(stderr, "drova-standin: cannot open the cable\n");
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    std::string name;
    int received = 0;
    bool heard = false;
    for (;;) {
        Packet p;
        if (!link.receive(p, heard ? 10 : 200))
            break;
        heard = true;
        if (o.behave == "silent")
            continue;
        switch (p.command) {
        case kVar:
        case kRts:
            name = nameOf(p);
            if (o.behave == "refuse") {
                link.send(kAck);
                link.send(kSkip, {0x01, 0x00, 0x00});
            } else if (o.behave == "garbage") {
                link.raw({0x13, 0x37, 0xFF, 0xFF, 0xAB, 0xCD});
            } else if (o.behave == "short") {
                link.raw({o.machine, kAck});
            } else if (o.behave == "hangup") {
                link.send(kAck);
                link.close();
                std::printf("received 0\n");
                return 0;
            } else {
                link.send(kAck);
                link.send(kCts);
            }
            break;
        case kData:
            if (o.behave == "checksum" || !link.checksumOk) {
                link.send(kErr);
                break;
            }
            link.send(kAck);
            if (p.data.size() >= 4) {
                std::ofstream(o.out + "/" + name + ".var", std::ios::binary)
                    .write(reinterpret_cast<const char*>(p.data.data()) + 4,
                           static_cast<std::streamsize>(p.data.size() - 4));
                ++received;
            }
            break;
        case kEot:
        case kRdy: // "are you ready?"
            link.send(kAck);
            break;
        default:
            break; // the computer's ACKs
        }
    }
    std::printf("received %d\n", received);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--cable")
            o.cable = v == "tie" ? CABLE_TIE : CABLE_VTI;
        else if (a == "--model")
            o.machine = v == "92" ? 0x89 : v == "89" ? 0x98 : 0x88;
        else if (a == "--out")
            o.out = v;
        else if (a == "--behave")
            o.behave = v;
    }
    if (o.behave == "wrongid") // every answer from another machine
        o.machine = 0x23;
    ticables_library_init();
    const int status = run(o);
    ticables_library_exit();
    return status;
}
