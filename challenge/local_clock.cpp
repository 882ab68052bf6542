#include "local_clock.h"

#include <QTime>

namespace zorvick {

double LocalTimeStamp()
{
    return static_cast<double>(QTime::currentTime().msecsSinceStartOfDay());
}

} // namespace zorvick
