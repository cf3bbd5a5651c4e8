#pragma once

#include <stdexcept>

namespace drova {

// A file the program will not read or write, for a reason it foresaw (not a
// regular file, too large): shown in a "File Error" box, nothing changes.
class FileRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace drova
