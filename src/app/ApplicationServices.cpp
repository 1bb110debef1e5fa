/*
 * Anchors the interface's virtual destructor in a single translation unit.
 */
#include "ApplicationServices.h"

ApplicationServices::~ApplicationServices() = default;
