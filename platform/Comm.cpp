#include "Comm.h"

namespace platform {

TComm::TComm(QObject* parent) : QObject(parent) {}
TComm::~TComm() = default;

} // namespace platform
