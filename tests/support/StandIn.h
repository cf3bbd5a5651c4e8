#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace drova::test {

// The stand-in calculator (drova-standin) at the other end of a virtual
// cable, as a process of its own. Started, it is ready to receive: its end of
// the cable is open. Its folder gets NAME.var for each variable received.
class StandIn {
public:
    // `more`: further options (--when, --hold).
    StandIn(const std::string& cable, const std::string& model, const std::string& behave,
            const std::filesystem::path& folder, const std::vector<std::string>& more = {});
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    bool ready() const { return ready_; }
    // Waits until it has ended (a second after the last variable, or at
    // once with --until-told yes) and answers how many variables it received.
    int finish();
    // The data of a variable it received ("main\notes" is kept as main_notes).
    std::string received(const std::string& name) const;

private:
    std::filesystem::path folder_;
    int pid_ = -1;
    int out_ = -1;
    int in_ = -1; // its standard input, closed to tell it to end
    bool ready_ = false;
    std::string said_;
};

} // namespace drova::test
