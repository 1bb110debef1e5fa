#pragma once
// Command 1: a notice in up to three languages, one wire string whose parts are
// joined by "|||" (Chinese, Thai, English). Announces "UPDATE_MESSAGE" with the list
// [Chinese, English, Thai] as QVariantList of texts.

#include "BaseCommandHandler.h"
#include "net/SocketStringReader.h"

#include <QVariantList>

class UpdateMessageHandler : public BaseCommandHandler
{
public:
    bool handleCommand(BaseSocketTool& skt) override;
    void reset() override { curMessageReader = {}; }

    // The notice's parts 0, 2, 1; a missing part is empty, parts after the third are dropped.
    static QVariantList splitMessage(const QString& text);

    SocketStringReader curMessageReader;
};
