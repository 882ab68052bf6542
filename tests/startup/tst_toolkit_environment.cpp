// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The toolkit's environment as the program sets it before the application exists: no
// toolkit scaling whatever the desktop asks for, the platform of the session, window
// pictures over the X connection; and under that environment the challenge screen still
// draws every one of its large texts.
#include "challenge/challenge_window.h"
#include "challenge/rules/challenge_rules.h"
#include "layouts/fonts/design_fonts.h"
#include "startup/toolkit_environment.h"
#include "tests/support/stderr_capture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace zorvick;

namespace {

// Runs PrepareToolkitEnvironment on the given variables (an empty value: unset) and
// gives back what it wrote on standard error; the earlier values are put back after.
class PreparedEnvironment {
public:
    explicit PreparedEnvironment(const QList<QPair<QByteArray, QByteArray>>& variables)
    {
        for (const auto& [name, value] : variables)
            Set(name, value);
        StderrCapture capture;
        PrepareToolkitEnvironment();
        said_ = capture.Text();
    }
    ~PreparedEnvironment()
    {
        for (auto it = saved_.cbegin(); it != saved_.cend(); ++it) {
            if (it.value().isNull())
                qunsetenv(it.key().constData());
            else
                qputenv(it.key().constData(), it.value());
        }
    }
    Q_DISABLE_COPY_MOVE(PreparedEnvironment)

    void Set(const QByteArray& name, const QByteArray& value)
    {
        if (!saved_.contains(name))
            saved_.insert(name, qEnvironmentVariableIsSet(name.constData()) ? qgetenv(name.constData()) : QByteArray());
        if (value.isEmpty())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(), value);
    }
    const QString& Said() const { return said_; }

private:
    QMap<QByteArray, QByteArray> saved_;
    QString said_;
};

// Pixels of `colour` in a picture (each channel within 48).
int PixelsOf(const QImage& picture, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor seen = picture.pixelColor(x, y);
            if (std::abs(seen.red() - colour.red()) <= 48 && std::abs(seen.green() - colour.green()) <= 48
                && std::abs(seen.blue() - colour.blue()) <= 48)
                ++count;
        }
    }
    return count;
}

} // namespace

class ToolkitEnvironmentTest : public QObject {
    Q_OBJECT

private slots:
    void scalingRequestsAreIgnoredAndSaid_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("scale factor") << QByteArray("QT_SCALE_FACTOR") << QByteArray("2");
        QTest::newRow("per screen") << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("DUMMY0=2");
        QTest::newRow("automatic") << QByteArray("QT_AUTO_SCREEN_SCALE_FACTOR") << QByteArray("1");
        QTest::newRow("rounding") << QByteArray("QT_SCALE_FACTOR_ROUNDING_POLICY") << QByteArray("PassThrough");
        QTest::newRow("physical dpi") << QByteArray("QT_USE_PHYSICAL_DPI") << QByteArray("1");
    }

    void scalingRequestsAreIgnoredAndSaid()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        PreparedEnvironment environment({{name, value}, {"QT_ENABLE_HIGHDPI_SCALING", "1"}, {"QT_FONT_DPI", "144"}});
        QVERIFY(!qEnvironmentVariableIsSet(name.constData()));
        QCOMPARE(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), QByteArray("0"));
        QCOMPARE(qgetenv("QT_FONT_DPI"), QByteArray("96"));
        QCOMPARE(environment.Said(),
                 QStringLiteral("zorvick: %1=%2 is ignored: the screens are drawn in screen pixels\n")
                     .arg(QString::fromLatin1(name), QString::fromLatin1(value)));
    }

    void platformOfTheSession_data()
    {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("asked");
        QTest::addColumn<QByteArray>("platform");
        QTest::newRow("X11") << QByteArray(":0") << QByteArray() << QByteArray() << QByteArray("xcb");
        QTest::newRow("XWayland") << QByteArray(":0") << QByteArray("wayland-0") << QByteArray() << QByteArray("xcb");
        QTest::newRow("Wayland only") << QByteArray() << QByteArray("wayland-0") << QByteArray()
                                      << QByteArray("wayland");
        QTest::newRow("neither") << QByteArray() << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("asked for") << QByteArray(":0") << QByteArray() << QByteArray("offscreen")
                                   << QByteArray("offscreen");
    }

    void platformOfTheSession()
    {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, asked);
        QFETCH(QByteArray, platform);
        PreparedEnvironment environment(
            {{"DISPLAY", display}, {"WAYLAND_DISPLAY", wayland}, {"QT_QPA_PLATFORM", asked}});
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), platform);
        QVERIFY2(environment.Said().isEmpty(), qPrintable(environment.Said()));
    }

    // Shared memory would make every repaint of the clocks wait for the server; a user's
    // own choice is kept.
    void windowPicturesOverTheConnection_data()
    {
        QTest::addColumn<QByteArray>("asked");
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("not asked") << QByteArray() << QByteArray("1");
        QTest::newRow("shared memory asked for") << QByteArray("0") << QByteArray("0");
    }

    void windowPicturesOverTheConnection()
    {
        QFETCH(QByteArray, asked);
        QFETCH(QByteArray, result);
        const PreparedEnvironment environment({{"QT_XCB_NO_MITSHM", asked}});
        QCOMPARE(qgetenv("QT_XCB_NO_MITSHM"), result);
    }

    // Under the program's environment (set up in main below, before the application) the
    // largest texts of the challenge screen come out in their colours. Raising the
    // toolkit's glyph cache limit once left every text above 64 px undrawn.
    void largeTextsAreDrawn_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("elapsed seconds, 80 px") << "Label14"
                                                << "0999";
        QTest::newRow("key-gap hundredths, 80 px") << "Label11"
                                                   << "57";
        QTest::newRow("last number, 133 px") << "Label4"
                                             << " 105";
        QTest::newRow("mark, 133 px") << "Label9"
                                      << "×";
        QTest::newRow("grade, 213 px") << "Label3"
                                       << "10";
        QTest::newRow("typed digits, 267 px") << "Text1"
                                              << "12";
    }

    void largeTextsAreDrawn()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        ChallengeRules rules;
        ChallengeWindow window(LayoutPair::Wide, rules, ScreenTime{[] { return 0.0; }});
        auto* widget = window.findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        QColor colour;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(text);
            colour = label->palette().color(QPalette::WindowText);
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            box->setText(text);
            colour = box->palette().color(QPalette::Text);
        }
        const QImage picture = widget->grab().toImage();
        // A bold glyph of 80 px or more fills hundreds of pixels with its colour.
        const int inked = PixelsOf(picture, colour);
        QVERIFY2(inked > 400, qPrintable(QStringLiteral("%1 pixels of %2").arg(inked).arg(colour.name())));
    }
};

int main(int argc, char** argv)
{
    PrepareToolkitEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterFontSubstitutions();
    ToolkitEnvironmentTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_toolkit_environment.moc"
