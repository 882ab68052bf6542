// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The real link opener starts the desktop's opener as a detached process with
// the address as its only argument: no shell in between, no waiting.

#include "system_link_opener.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace zorvick;

namespace {

// A stand-in for xdg-open: writes its arguments, one a line, then stays busy,
// as a browser start can, until the test releases it (at most 10 s).
constexpr const char* kFakeOpener =
    "#!/bin/sh\n"
    "for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done > \"$0.args.tmp\"\n"
    "mv \"$0.args.tmp\" \"$0.args\"\n"
    "i=0; while [ ! -e \"$0.release\" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n"
    "touch \"$0.done\"\n";

} // namespace

class SystemLinkOpenerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void passesTheAddressAsOneArgumentWithoutWaiting_data();
    void passesTheAddressAsOneArgumentWithoutWaiting();
    void missingOpenerIsHarmless();

private:
    QString WriteFakeOpener();

    std::unique_ptr<QTemporaryDir> dir_;
};

void SystemLinkOpenerTest::init()
{
#ifdef Q_OS_WIN
    QSKIP("the stand-in opener is a shell script");
#endif
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

QString SystemLinkOpenerTest::WriteFakeOpener()
{
    const QString path = dir_->filePath(QStringLiteral("fake-opener"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write(kFakeOpener);
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

void SystemLinkOpenerTest::passesTheAddressAsOneArgumentWithoutWaiting_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("plain address") << QStringLiteral("https://www.zxx.edu.cn/");
    QTest::newRow("shell characters stay text")
        << QStringLiteral("https://example.org/a b;touch pwned&x=$(id)|`id`'\"");
}

void SystemLinkOpenerTest::passesTheAddressAsOneArgumentWithoutWaiting()
{
    QFETCH(QString, address);
    const QString opener = WriteFakeOpener();
    QVERIFY(!opener.isEmpty());

    SystemLinkOpener links(opener);
    QElapsedTimer clock;
    clock.start();
    links.Open(address);
    QVERIFY2(clock.elapsed() < 2000, "Open waited for the started program");

    QFile written(opener + QStringLiteral(".args"));
    QTRY_VERIFY_WITH_TIMEOUT(written.exists(), 5000);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), address + QLatin1Char('\n'));
    QVERIFY(!QFileInfo::exists(dir_->filePath(QStringLiteral("pwned"))));
    QVERIFY(!QFileInfo::exists(QStringLiteral("pwned")));

    // Open returned while the opener was still busy; let it end.
    QVERIFY(!QFileInfo::exists(opener + QStringLiteral(".done")));
    QFile release(opener + QStringLiteral(".release"));
    QVERIFY(release.open(QIODevice::WriteOnly));
    release.close();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(opener + QStringLiteral(".done")), 5000);
}

void SystemLinkOpenerTest::missingOpenerIsHarmless()
{
    SystemLinkOpener links(dir_->filePath(QStringLiteral("no-such-opener")));
    QElapsedTimer clock;
    clock.start();
    links.Open(QStringLiteral("https://www.moe.gov.cn/"));
    QVERIFY(clock.elapsed() < 2000);
}

QTEST_GUILESS_MAIN(SystemLinkOpenerTest)
#include "tst_system_link_opener.moc"
