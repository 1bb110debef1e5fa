#pragma once
// Thrown by a read that asks for more bytes than are waiting.

#include <stdexcept>

namespace rt {

class EOFError : public std::runtime_error
{
public:
    EOFError() : std::runtime_error("End of file was encountered.") {}
};

} // namespace rt
