#include "PaisMC.h"

#include "runtime/display/TextField.h"

PaisMC::PaisMC(QGraphicsItem* parent) : ZoomMC(parent), _info_txt(new rt::TextField(this)) {}

PaisMC::~PaisMC() = default;
