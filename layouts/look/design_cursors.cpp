// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "layouts/look/design_cursors.h"

#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <QtGlobal>

namespace zorvick {

namespace {

// Gives the controls of a form the hand pointer that their designCursor property names.
// ApplyDesignCursors() makes both cursors once, then goes through the form's descendants and
// matches the property's text. The pictures come from Qt resources, which have to be registered by
// then, or the standard hand takes their place.
constexpr int kFingertipX = 12;
constexpr int kFingertipY = 1;

QCursor HandCursor(const char* resource)
{
    const QPixmap picture(QString::fromLatin1(resource));
    if (picture.isNull()) {
        qWarning("layouts: pointer picture %s is missing, using the standard hand", resource);
        return QCursor(Qt::PointingHandCursor);
    }
    return QCursor(picture, kFingertipX, kFingertipY);
}

} // namespace

QCursor PointingHandCursor()
{
    return HandCursor(":/pictures/pointing_hand.png");
}

QCursor LinkHandCursor()
{
    return HandCursor(":/pictures/link_hand.png");
}

void ApplyDesignCursors(QWidget* form)
{
    if (form == nullptr)
        return;
    const QCursor pointing = PointingHandCursor();
    const QCursor link = LinkHandCursor();
    const auto controls = form->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const QVariant name = control->property("designCursor");
        // A property that was never set comes back as an invalid QVariant, so ordinary controls
        // are passed over silently and only an unrecognised text reaches the warning below.
        if (!name.isValid())
            continue;
        const QString which = name.toString();
        if (which == QLatin1String("pointing-hand")) {
            control->setCursor(pointing);
        } else if (which == QLatin1String("link-hand")) {
            control->setCursor(link);
        } else {
            qWarning("layouts: unknown designCursor \"%s\" on %s", qPrintable(which),
                     qPrintable(control->objectName()));
        }
    }
}

} // namespace zorvick
