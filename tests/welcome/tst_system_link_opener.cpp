// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The real link opener hands the exact address to the desktop's opener (here a handler
// that stands in for it), and an address nothing can open is harmless.
#include "layouts/design/maker_links.h"
#include "tests/support/stderr_capture.h"
#include "welcome/system_link_opener.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QList>
#include <QUrl>
#include <QTest>

using namespace zorvick;

// Stands in for the desktop's opener: records every address it is handed.
class DesktopOpener : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

class SystemLinkOpenerTest : public QObject {
    Q_OBJECT

private slots:
    void handsTheExactAddressToTheDesktop_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("the education portal") << QString::fromUtf8(kMakerLink1);
        QTest::newRow("the ministry") << QString::fromUtf8(kMakerLink2);
        QTest::newRow("shell characters stay text")
            << QStringLiteral("https://example.org/a b;touch pwned&x=$(id)|`id`'\"");
    }

    void handsTheExactAddressToTheDesktop()
    {
        QFETCH(QString, address);
        DesktopOpener desktop;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &desktop, "open");
        SystemLinkOpener().Open(address);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(desktop.opened.size(), 1);
        QCOMPARE(desktop.opened.front(), QUrl(address));
    }

    // An address nothing can open (not an address at all, or one the offscreen platform
    // has no opener for) is said in one line on stderr, and Open returns at once.
    void unopenableAddressIsSaid_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("not an address") << QStringLiteral("http://[broken");
        QTest::newRow("no opener on this platform") << QStringLiteral("https://www.moe.gov.cn/");
    }

    void unopenableAddressIsSaid()
    {
        QFETCH(QString, address);
        QElapsedTimer clock;
        clock.start();
        StderrCapture capture;
        SystemLinkOpener().Open(address);
        QCOMPARE(capture.Text(), QStringLiteral("zorvick: could not open %1\n").arg(address));
        QVERIFY(clock.elapsed() < 2000);
    }
};

QTEST_MAIN(SystemLinkOpenerTest)
#include "tst_system_link_opener.moc"
