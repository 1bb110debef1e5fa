#pragma once
// Captures the logger's lines for the lifetime of the object.

#include "utils/Logger.h"

#include <QStringList>

class LogCapture
{
public:
    LogCapture()
    {
        Logger::setSink([this](const QString& line) { lines << line; });
    }
    ~LogCapture() { Logger::setSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(const QString& text) const
    {
        for (const QString& l : lines) {
            if (l.contains(text))
                return true;
        }
        return false;
    }

    QStringList lines;
};
