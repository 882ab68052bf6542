#include "layout_resources.h"

#include <QtCore/qglobal.h>

void InitLayoutResources() {
  // Registering the same resource data twice is a no-op in Qt.
  Q_INIT_RESOURCE(pictures);
}
