#pragma once
// Command 55: no payload and no effect; the base consumes it.

#include "BaseCommandHandler.h"

class AllowReturnGameRoomHandler : public BaseCommandHandler
{};
