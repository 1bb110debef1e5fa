#include "TableDialogs.h"

TableDialogs::~TableDialogs() = default;
