/*
 * Hands the parent to QObject; the state starts from the member defaults.
 */
#include "core/session/Session.h"

namespace orv::core {

Session::Session(QObject* parent) : QObject(parent) {}

} // namespace orv::core
