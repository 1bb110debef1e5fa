#pragma once
// MD5 of a text whose characters are taken one byte each (their low 8 bits), as
// 32 lower-case hex digits. The password travels only in this form.

#include <QString>

class MD5
{
public:
    static QString hash(const QString& text);
    MD5() = delete;
};
