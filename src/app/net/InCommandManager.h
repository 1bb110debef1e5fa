#pragma once
// The room connection's command pump: on each data event it reads signed 16-bit
// command ids and runs their registered handlers until the bytes run out or a
// handler waits for more; that handler stays pending and is resumed first on the
// next data event. It buffers and copies nothing. Main thread only.

#include <QString>

#include <memory>

class BaseCommandHandler;
class BaseSocketTool;

class InCommandManager
{
public:
    explicit InCommandManager(BaseSocketTool& skt);

    // Runs every complete command that has arrived. When the run ends the
    // connection, skt.session() has moved on.
    void update();
    // Drops the pending handler and the progress it had made.
    void reset();

    bool hasPending() const { return cmdHandler != nullptr; }

private:
    // A handler failed mid-command: the stream cannot be trusted any more.
    void fail(const QString& reason);

    BaseSocketTool& skt;
    int cmd = -1;
    std::shared_ptr<BaseCommandHandler> cmdHandler;
};
