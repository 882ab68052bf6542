#include "link_opener.h"

LinkOpener::~LinkOpener() = default;
