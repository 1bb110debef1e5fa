/*
 * Picks the dialogs that callers reach through TableDialogs: the installed ones, or else one
 * shared PopupTableDialogs, built at the first call of instance() even when others are installed.
 */
#include "TableDialogs.h"

#include "PopupTableDialogs.h"

TableDialogs::~TableDialogs() = default;

TableDialogs& TableDialogs::instance()
{
    static PopupTableDialogs popups;
    return s_instance ? *s_instance : popups;
}
