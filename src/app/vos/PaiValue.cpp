/*
 * Turns a card id into its name and its suit frame.
 */
#include "PaiValue.h"

#include "net/VrellCommandSet.h"

QString PaiValue::pname() const
{
    return VrellCommandSet::getPai(id);
}

int PaiValue::findPokerColor(int n)
{
    if (n >= 0 && n <= 12)
        return 2;
    if (n >= 13 && n <= 25)
        return 1;
    if (n >= 26 && n <= 38)
        return 4;
    // Ids from 39 up and negative ones end here.
    return 3;
}
