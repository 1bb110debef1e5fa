#pragma once
// Thrown by an operation on a socket that is not connected.

#include <stdexcept>

namespace rt {

class IOError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace rt
