#include "grade.h"

namespace zorvick {

std::int64_t GradeOf(std::int64_t score)
{
    if (score > 1000)
        return 10;
    return score / 100;
}

} // namespace zorvick
