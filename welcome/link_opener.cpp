#include "link_opener.h"

namespace zorvick {

LinkOpener::~LinkOpener() = default;

} // namespace zorvick
