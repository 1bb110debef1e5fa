#pragma once
// Numbers as the logs and record texts show them: the shortest decimal form,
// whole numbers without a decimal point, "NaN" and "Infinity" spelled out.

#include <QString>

QString numberText(double value);
