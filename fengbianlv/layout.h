#pragma once

namespace zorvick {

// The two layouts of the game's screens, one per display mode: Wide for
// 1366 x 768 (welcome screen A0, challenge screen A1), FourThree for
// 1024 x 768 (B0, B1). The layout chosen at start holds for the whole run.
enum class Layout { Wide, FourThree };

} // namespace zorvick
