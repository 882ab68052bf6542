// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Reads the challenge screen from a screenshot of the whole X screen, the way a pupil
// sees it: each control named is compared, pixel for pixel, with the same control of a
// challenge window this tool builds exactly as the program builds it (same design, shift,
// fonts, fit and look) and draws with the text expected.
//
//   challenge_pixels SHOT.png X,Y PAIR SCREEN [--drawn-elsewhere] [--caret NAME] [--disabled NAME] CHECK...
//
//   SHOT.png  a screenshot of the root window (import -window root)
//   X,Y       where the challenge window's client area lies on it
//   PAIR      wide | four-three
//   SCREEN    the WxH screen the design is fitted to, or "design" when the
//             screen has the layout's mode
//   --caret NAME      the text box NAME has the focus: its blinking caret may show
//   --disabled NAME   the control NAME is disabled (drawn in its disabled colours)
//   --drawn-elsewhere the screen was drawn by another build of the toolkit (the Windows
//                     program under Wine): the same fonts, rasterized otherwise. Up to
//                     40 % of the inked pixels may differ, so texts are best read (~)
//                     among their rivals rather than compared alone (=)
//   CHECK     NAME=TEXT       the control shows TEXT; TEXT empty: nothing at all
//             NAME~seconds    the control shows a whole number of seconds, below 200
//             NAME~hundredths the control shows two digits, 00 to 99
//             NAME~ending     the control shows one of the texts that end an attempt,
//                             or nothing
//             NAME~mark       the control shows the right or the wrong mark, or nothing
//                             (these print NAME=TEXT, the text read: the candidate whose
//                             drawing differs least from the screen)
//
// A control passes when its text is drawn in the control's text colour (for a text that
// is not empty), and when few of the pixels where either drawing has ink differ
// (the same text drawn twice by the same toolkit and fonts). Parts of a control that a
// control stacked above it covers are not compared. Exits 0 when every check passes,
// 1 when one fails (with the reason on standard error), 2 on bad usage. With
// ZORVICK_PIXELS_SAVE=DIR, each control's crop and drawing are saved there.
#include "challenge/challenge_window.h"
#include "challenge/rules/challenge_messages.h"
#include "challenge/rules/challenge_rules.h"
#include "layouts/design/design_fit.h"
#include "layouts/fonts/design_fonts.h"
#include "layouts/pair/layout_pair.h"
#include "startup/toolkit_environment.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegion>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace zorvick;

namespace {

// A pixel differs from another when one of its channels differs by more than this, or by
// more than half the contrast of the control's text against its background.
constexpr int kDiffers = 64;
// Of the pixels inked in either drawing, at most this share may differ; for a screen drawn
// by another build of the toolkit, whose glyphs' edges fall otherwise, at most the second.
constexpr double kMostDiffering = 0.12;
constexpr double kMostDifferingElsewhere = 0.4;
// Of the reference's pixels of the text colour, at least this share must be on screen.
constexpr double kLeastColoured = 0.6;

int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

struct Comparison {
    int inked = 0;       // pixels inked in the screenshot or the drawing
    int differing = 0;   // of those, pixels that differ between the two
    int coloured = 0;    // screenshot pixels of the text colour
    int refColoured = 0; // drawing pixels of the text colour

    double DifferingShare() const { return inked == 0 ? 0.0 : static_cast<double>(differing) / inked; }
};

struct ControlArea {
    QWidget* widget = nullptr;
    std::vector<char> visible; // per pixel, row by row: not covered by a control on top

    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(widget->width()) + static_cast<std::size_t>(x);
    }
    bool Visible(int x, int y) const { return visible[Index(x, y)] != 0; }
};

class Reader {
public:
    Reader(QWidget& window, QImage shot, QPoint origin) : window_(window), shot_(std::move(shot)), origin_(origin) {}

    std::optional<ControlArea> Find(const QString& name) const
    {
        auto* widget = window_.findChild<QWidget*>(name);
        if (widget == nullptr)
            return std::nullopt;
        // Siblings created later lie on top; the buttons and the text box are windows of
        // their own on the design's platform, and lie on top here too.
        QRegion visible(widget->rect());
        bool above = false;
        for (QObject* child : window_.children()) {
            auto* sibling = qobject_cast<QWidget*>(child);
            if (sibling == widget) {
                above = true;
                continue;
            }
            if (sibling == nullptr || sibling->isHidden())
                continue;
            const bool onTop = above || qobject_cast<QLabel*>(sibling) == nullptr;
            if (onTop && sibling->geometry().intersects(widget->geometry()))
                visible -= sibling->geometry().translated(-widget->pos());
        }
        ControlArea control{widget, {}};
        control.visible.resize(control.Index(0, widget->height()));
        for (int y = 0; y < widget->height(); ++y) {
            for (int x = 0; x < widget->width(); ++x)
                control.visible[control.Index(x, y)] = visible.contains(QPoint(x, y)) ? 1 : 0;
        }
        return control;
    }

    // The control drawn with `text`.
    QImage Draw(const ControlArea& control, const QString& text, bool disabled) const
    {
        QWidget* widget = control.widget;
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
        else if (auto* box = qobject_cast<QLineEdit*>(widget))
            box->setText(text);
        widget->setEnabled(!disabled);
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QImage Crop(const ControlArea& control) const
    {
        const QRect onShot(origin_ + control.widget->pos(), control.widget->size());
        return shot_.copy(onShot).convertToFormat(QImage::Format_RGB32);
    }

    static QColor TextColour(const QWidget* widget, bool disabled)
    {
        const QPalette::ColorGroup group = disabled ? QPalette::Disabled : QPalette::Active;
        const QPalette::ColorRole role =
            qobject_cast<const QLineEdit*>(widget) != nullptr ? QPalette::Text : QPalette::WindowText;
        return widget->palette().color(group, role);
    }

    static QColor BackgroundColour(const QWidget* widget, bool disabled)
    {
        const QPalette::ColorGroup group = disabled ? QPalette::Disabled : QPalette::Active;
        const QPalette::ColorRole role =
            qobject_cast<const QLineEdit*>(widget) != nullptr ? QPalette::Base : QPalette::Window;
        return widget->palette().color(group, role);
    }

    Comparison Compare(const ControlArea& control, const QImage& crop, const QImage& drawn, const QImage& blank,
                       bool disabled) const
    {
        Comparison c;
        const QRgb colour = TextColour(control.widget, disabled).rgb();
        const int contrast = ChannelDistance(colour, BackgroundColour(control.widget, disabled).rgb());
        const int differs = std::clamp(contrast / 2, 8, kDiffers);
        // A pixel is of the text colour when none of its channels is further from it than this.
        const int ofColour = differs;
        for (int y = 0; y < crop.height() && y < drawn.height(); ++y) {
            for (int x = 0; x < crop.width() && x < drawn.width(); ++x) {
                if (!control.Visible(x, y))
                    continue;
                const QRgb seen = crop.pixel(x, y);
                const QRgb want = drawn.pixel(x, y);
                const QRgb empty = blank.pixel(x, y);
                if (ChannelDistance(seen, empty) > differs || ChannelDistance(want, empty) > differs) {
                    ++c.inked;
                    if (ChannelDistance(seen, want) > differs)
                        ++c.differing;
                }
                if (ChannelDistance(seen, colour) <= ofColour && ChannelDistance(empty, colour) > ofColour)
                    ++c.coloured;
                if (ChannelDistance(want, colour) <= ofColour && ChannelDistance(empty, colour) > ofColour)
                    ++c.refColoured;
            }
        }
        return c;
    }

private:
    QWidget& window_;
    QImage shot_;
    QPoint origin_;
};

QStringList Candidates(const QString& kind)
{
    QStringList texts;
    if (kind == u"seconds") {
        for (int i = 0; i < 200; ++i)
            texts << QString::number(i);
    } else if (kind == u"hundredths") {
        for (int i = 0; i < 100; ++i)
            texts << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    } else if (kind == u"ending") {
        texts << QString();
        for (const char* ending : {messages::kBackspaceEnding, messages::kNonDigitEnding, messages::kWrongNumberEnding,
                                   messages::kKeyGapEnding, messages::kTimeOfDayEnding})
            texts << QString::fromUtf8(ending);
    } else if (kind == u"mark") {
        texts << QString() << QString::fromUtf8(messages::kRightMark) << QString::fromUtf8(messages::kWrongMark);
    }
    return texts;
}

void Save(const QString& dir, const QString& name, const QImage& crop, const QImage& drawn)
{
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    crop.save(QStringLiteral("%1/%2-screen.png").arg(dir, name));
    drawn.save(QStringLiteral("%1/%2-drawn.png").arg(dir, name));
}

int Usage()
{
    std::fprintf(stderr, "usage: challenge_pixels SHOT.png X,Y wide|four-three WxH|design [--drawn-elsewhere] "
                         "[--caret NAME] [--disabled NAME] NAME=TEXT|NAME~seconds|NAME~hundredths|NAME~ending|"
                         "NAME~mark...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    PrepareToolkitEnvironment();
    QApplication app(argc, argv);
    RegisterFontSubstitutions();

    QStringList args = QApplication::arguments();
    args.removeFirst();
    if (args.size() < 5)
        return Usage();
    const QImage shot(args.takeFirst());
    const QStringList originText = args.takeFirst().split(u',');
    const QString pairText = args.takeFirst();
    const QString screenText = args.takeFirst();
    if (shot.isNull() || originText.size() != 2 || (pairText != u"wide" && pairText != u"four-three"))
        return Usage();
    const QPoint origin(originText[0].toInt(), originText[1].toInt());
    const LayoutPair pair = pairText == u"wide" ? LayoutPair::Wide : LayoutPair::FourThree;
    DesignFit fit;
    if (screenText != u"design") {
        const QStringList size = screenText.split(u'x');
        if (size.size() != 2)
            return Usage();
        fit = FitDesignToScreen(DesignModeWidth(pair), kDesignModeHeight, size[0].toInt(), size[1].toInt());
    }

    ChallengeRules rules;
    ChallengeWindow window(pair, rules, ScreenTime{[] { return 0.0; }}, fit);
    Reader reader(window, shot, origin);
    const QString saveDir = qEnvironmentVariable("ZORVICK_PIXELS_SAVE");

    QStringList caret;
    QStringList disabledControls;
    double mostDiffering = kMostDiffering;
    bool allPassed = true;
    while (!args.isEmpty()) {
        const QString check = args.takeFirst();
        if (check == u"--drawn-elsewhere") {
            mostDiffering = kMostDifferingElsewhere;
            continue;
        }
        if (check == u"--caret" || check == u"--disabled") {
            if (args.isEmpty())
                return Usage();
            (check == u"--caret" ? caret : disabledControls) << args.takeFirst();
            continue;
        }
        const qsizetype sign = check.indexOf(QRegularExpression(QStringLiteral("[=~]")));
        if (sign <= 0)
            return Usage();
        const QString name = check.left(sign);
        const bool read = check[sign] == u'~';
        const QString value = check.mid(sign + 1);
        const std::optional<ControlArea> control = reader.Find(name);
        if (!control) {
            std::fprintf(stderr, "FAIL: no control %s on the challenge screen\n", qPrintable(name));
            return 2;
        }
        const bool disabled = disabledControls.contains(name);
        const QStringList texts = read ? Candidates(value) : QStringList{value};
        if (texts.isEmpty())
            return Usage();

        const QImage crop = reader.Crop(*control);
        const QImage blank = reader.Draw(*control, QString(), disabled);
        QString best;
        Comparison bestComparison;
        QImage bestDrawn;
        bool compared = false; // the empty text is a candidate too, so best may be empty
        for (const QString& text : texts) {
            const QImage drawn = reader.Draw(*control, text, disabled);
            const Comparison c = reader.Compare(*control, crop, drawn, blank, disabled);
            if (!compared || c.DifferingShare() < bestComparison.DifferingShare()
                || (c.DifferingShare() == bestComparison.DifferingShare() && c.differing < bestComparison.differing)) {
                best = text;
                bestComparison = c;
                bestDrawn = drawn;
                compared = true;
            }
        }
        Save(saveDir, name, crop, bestDrawn);

        const Comparison& c = bestComparison;
        // The caret is a line as high as the box, one or two pixels wide, in the text colour.
        const int caretAllowance = caret.contains(name) ? 3 * control->widget->height() : 0;
        const int differing = std::max(0, c.differing - caretAllowance);
        QString fault;
        if (best.trimmed().isEmpty()) {
            if (differing > 0)
                fault = QStringLiteral("%1 pixels inked where it shows nothing").arg(differing);
        } else if (c.refColoured == 0) {
            fault = QStringLiteral("the drawing of \"%1\" has no pixel of the text colour").arg(best);
        } else if (c.coloured < kLeastColoured * c.refColoured) {
            fault = QStringLiteral("%1 pixels of the text colour %2, the drawing has %3")
                        .arg(c.coloured)
                        .arg(Reader::TextColour(control->widget, disabled).name())
                        .arg(c.refColoured);
        } else if (static_cast<double>(differing) > mostDiffering * c.inked) {
            fault = QStringLiteral("%1 of %2 inked pixels differ from the drawing of \"%3\"")
                        .arg(differing)
                        .arg(c.inked)
                        .arg(best);
        }
        const QByteArray shown =
            (read ? QStringLiteral("%1=%2") : QStringLiteral("%1=\"%2\"")).arg(name, best).toUtf8();
        if (fault.isEmpty()) {
            std::printf("%s (%d inked, %d of colour, %d differ)\n", shown.constData(), c.inked, c.coloured,
                        c.differing);
        } else {
            std::fprintf(stderr, "FAIL: %s: %s\n", shown.constData(), qPrintable(fault));
            allPassed = false;
        }
    }
    return allPassed ? 0 : 1;
}
