#pragma once
// Command 51: the server ended the game. Opens the application's exit message
// (title msg0, message msg4); the room connection stays open until the user exits.

#include "BaseCommandHandler.h"

class GameOverHandler : public BaseCommandHandler
{
public:
    bool handleCommand(BaseSocketTool& skt) override;
};
