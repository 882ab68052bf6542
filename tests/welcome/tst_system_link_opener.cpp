// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The real link opener hands the exact address to the desktop's opener (here a handler
// that stands in for it), and an address nothing can open is harmless.
#include "maker_links.h"
#include "system_link_opener.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QList>
#include <QUrl>
#include <QtTest>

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

    // The offscreen platform has no opener: Open says so on stderr and returns at once.
    void noOpenerIsHarmless()
    {
        QElapsedTimer clock;
        clock.start();
        SystemLinkOpener().Open(QStringLiteral("https://www.moe.gov.cn/"));
        SystemLinkOpener().Open(QStringLiteral("http://[broken"));
        QVERIFY(clock.elapsed() < 2000);
    }
};

QTEST_MAIN(SystemLinkOpenerTest)
#include "tst_system_link_opener.moc"
